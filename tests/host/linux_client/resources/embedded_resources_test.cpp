#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QImage>
#include <QTranslator>

#include "host/linux_client/app/program_entry.h"

namespace kavo::host::linux_client {
namespace {

TEST(EmbeddedResourcesTest, SixFontsRegisterUnderTheirFamilies) {
    const std::pair<const char*, const char*> fonts[] = {
        {":/kavo/fonts/Michroma-Regular.ttf", "Michroma"},
        {":/kavo/fonts/LED Dot-Matrix.ttf", "LED Dot-Matrix"},
        {":/kavo/fonts/Selawik-Regular.woff2", "Selawik"},
        {":/kavo/fonts/Selawik-SemiBold.woff2", "Selawik"},
        {":/kavo/fonts/Selawik-SemiLight.woff2", "Selawik"},
        {":/kavo/fonts/Selawik-Bold.woff2", "Selawik"},
    };
    for (const auto& [path, family] : fonts) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
        ASSERT_GE(id, 0) << path;
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QString::fromUtf8(family)))
            << path;
    }
}

TEST(EmbeddedResourcesTest, AppIconIsEmbedded) {
    const QImage icon(QStringLiteral(":/kavo/app-icon.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(256, 256));
}

TEST(EmbeddedResourcesTest, EnglishCatalogueCarriesThePlural) {
    QTranslator translator;
    // An unknown locale falls back to English.
    ASSERT_TRUE(LoadTranslation(translator, QLocale(QStringLiteral("xx")), QStringLiteral("kavo"),
                                QStringLiteral(":/i18n")));
    EXPECT_EQ(translator.translate("QWidget", "%n file(s)", nullptr, 1), QStringLiteral("%n file"));
    EXPECT_EQ(translator.translate("QWidget", "%n file(s)", nullptr, 2),
              QStringLiteral("%n files"));
}

}  // namespace
}  // namespace kavo::host::linux_client
