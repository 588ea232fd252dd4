#include <gtest/gtest.h>

#include <QTranslator>

#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/program/program_entry.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {
namespace {

class LanguageRelaunchTest : public testing::QuietWindowTest {
  protected:
    std::unique_ptr<TaskManagerWindow> Window() {
        WindowSeams seams;
        seams.about.packageKind = [] { return kPlainBuild; };
        seams.about.quitApplication = [] {};
        seams.about.startDetached = [this](const QString&, const QStringList& arguments) {
            successorArguments_ = arguments;
            return true;
        };
        return MakeWindow({}, std::move(seams));
    }

    // What start-up does with the successor's command line: the "--language" value, lower-cased,
    // else the settings file; then the catalogue lookup.
    QString CatalogueTheSuccessorLoads() const {
        QString language;
        for (qsizetype i = 0; i + 1 < successorArguments_.size(); ++i)
            if (successorArguments_[i] == u"--language")
                language = successorArguments_[i + 1].toLower();
        QTranslator translator;
        if (!LoadTranslation(translator, ChooseInterfaceLocale(language, SettingsFile()),
                             QStringLiteral("kavo"), QStringLiteral(":/i18n")))
            return {};
        return translator.language();
    }

    QStringList successorArguments_;
};

TEST_F(LanguageRelaunchTest, EachChoiceOfTheSelectorStartsTheSuccessorInItsCatalogue) {
    // Positions of the Settings page's language selector and the catalogue each must load.
    const std::pair<int, const char*> choices[] = {{1, "en"},    {2, "es"},   {3, "de"},
                                                   {4, "fr"},    {5, "nl"},   {6, "cs"},
                                                   {7, "zh_CN"}, {8, "zh_TW"}};
    for (const auto& [index, catalogue] : choices) {
        auto window = Window();
        successorArguments_.clear();
        window->RelaunchForLanguage(index);
        ASSERT_TRUE(successorArguments_.contains(QStringLiteral("--language-relaunch"))) << index;
        EXPECT_EQ(CatalogueTheSuccessorLoads(), QLatin1StringView(catalogue)) << index;
        // Started without the option, the successor finds the same choice in the settings file.
        successorArguments_.clear();
        EXPECT_EQ(CatalogueTheSuccessorLoads(), QLatin1StringView(catalogue)) << index;
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
