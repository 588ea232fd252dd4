/*
 * Checks that the fonts, the icon and the translations compiled into the program can be reached
 * under their resource paths and hold what is expected. Fonts are tested twice: once through
 * registration with Qt's font database, and once as raw bytes compared with what QFile reads from
 * the same path. Missing paths are tried as well, so the failure values of the font helpers are
 * fixed here too.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QResource>
#include <QTranslator>

#include "host/linux_client/app/embedded_fonts.h"
#include "host/linux_client/program/program_entry.h"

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
        const int id = RegisterEmbeddedFont(QString::fromUtf8(path));
        ASSERT_GE(id, 0) << path;
        // Several files share the family Selawik, so the check asks whether the family is among
        // those of this id, not whether it is new to the database.
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QString::fromUtf8(family)))
            << path;
    }
    EXPECT_EQ(RegisterEmbeddedFont(QStringLiteral(":/kavo/fonts/Missing.ttf")), -1);
}

TEST(EmbeddedResourcesTest, FontBytesAreTheProgramsOwnWhereStoredAsTheyAre) {
    int shared = 0;
    for (const char* path :
         {":/kavo/fonts/Michroma-Regular.ttf", ":/kavo/fonts/LED Dot-Matrix.ttf",
          ":/kavo/fonts/Selawik-Regular.woff2", ":/kavo/fonts/Selawik-Bold.woff2"}) {
        const QString name = QString::fromUtf8(path);
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        const QByteArray bytes = EmbeddedFontBytes(name);
        EXPECT_EQ(bytes, file.readAll()) << path;
        const QResource resource(name);
        // The addresses can be compared only for an uncompressed resource, as data() of a
        // compressed one points at the packed bytes and not at the font.
        if (resource.compressionAlgorithm() == QResource::NoCompression) {
            // No copy: the database and every face Qt opens share these bytes.
            EXPECT_EQ(static_cast<const void*>(bytes.constData()),
                      static_cast<const void*>(resource.data()))
                << path;
            ++shared;
        }
    }
    // The packed web fonts are stored as they are; squeezing them gains nothing.
    EXPECT_GE(shared, 2);
    EXPECT_TRUE(EmbeddedFontBytes(QStringLiteral(":/kavo/fonts/Missing.ttf")).isEmpty());
    // A directory inside the resources has no bytes of its own and must give the same empty result
    // as a missing file.
    EXPECT_TRUE(EmbeddedFontBytes(QStringLiteral(":/kavo/fonts")).isEmpty());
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
    // Asking the translator directly picks the plural form by the number but leaves %n in the
    // text; QCoreApplication::translate is what would replace it.
    EXPECT_EQ(translator.translate("QWidget", "%n file(s)", nullptr, 1), QStringLiteral("%n file"));
    EXPECT_EQ(translator.translate("QWidget", "%n file(s)", nullptr, 2),
              QStringLiteral("%n files"));
}

}  // namespace
}  // namespace kavo::host::linux_client
