#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTranslator>
#include <QTreeView>
#include <map>
#include <memory>
#include <set>

#include "host/linux_client/app/program_entry.h"
#include "host/linux_client/widgets/elided_label.h"
#include "tests/host/linux_client/resources/translation_catalogue_reader.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {
namespace {

// The window's own texts in one area, as the user reads them.
struct Shown {
    QStringList menus;
    QStringList rail;
    QStringList processHeaders;
    QStringList statusLine;
    QStringList settings;
};

QString WithoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    // Chinese catalogues put the mnemonic in brackets after the text.
    static const QRegularExpression bracketed(QStringLiteral(R"(\s*\([A-Za-z]\)$)"));
    return text.remove(bracketed);
}

QStringList VisibleTexts(QWidget* root) {
    QStringList texts;
    if (!root) return texts;
    for (QLabel* label : root->findChildren<QLabel*>())
        if (!label->text().isEmpty() && label->textFormat() != Qt::RichText) texts << label->text();
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty()) texts << button->text();
    return texts;
}

class TranslatedWindowTest : public testing::QuietWindowTest {
  protected:
    void TearDown() override {
        RemoveTranslators();
        testing::QuietWindowTest::TearDown();
    }

    // Through the same installation start-up uses.
    void Install(const char* tag) {
        translators_ = InstallTranslators(LocaleForLanguage(QLatin1StringView(tag)));
    }

    void RemoveTranslators() {
        for (QTranslator* translator : translators_) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        translators_.clear();
    }

    Shown Read(TaskManagerWindow& window) {
        Shown shown;
        for (QAction* action : window.menuBar()->actions())
            if (!action->text().isEmpty()) shown.menus << action->text();
        if (auto* rail = window.findChild<QListWidget*>(QStringLiteral("NavigationList")))
            for (int row = 0; row < rail->count(); ++row) shown.rail << rail->item(row)->text();
        for (QTreeView* view : window.findChildren<QTreeView*>()) {
            QAbstractItemModel* model = view->model();
            if (!model || !view->objectName().contains(u"Process")) continue;
            for (int column = 0; column < model->columnCount(); ++column)
                shown.processHeaders << model->headerData(column, Qt::Horizontal).toString();
            break;
        }
        QLabel* dot = TaskManagerWindowTestAccess::ProviderDot(window);
        shown.statusLine = {TaskManagerWindowTestAccess::StatusLabel(window)->text(),
                            dot->toolTip(), dot->accessibleName()};
        shown.settings =
            VisibleTexts(TaskManagerWindowTestAccess::PageStack(window)->widget(kSettingsPage));
        return shown;
    }

    std::vector<QTranslator*> translators_;
};

// Every text of `english` that the catalogue translates must show its translation in `local`.
void ExpectTranslated(const char* area, const QStringList& english, const QStringList& local,
                      const std::map<QString, std::set<QString>>& translations) {
    ASSERT_EQ(english.size(), local.size()) << area;
    int translated = 0;
    QStringList untranslated;
    for (qsizetype i = 0; i < english.size(); ++i) {
        const auto found = translations.find(english[i]);
        if (found == translations.end()) continue;
        if (found->second.count(local[i]) && local[i] != english[i]) {
            ++translated;
        } else if (!found->second.count(english[i])) {
            untranslated << english[i] + QStringLiteral(" → ") + local[i];
        }
    }
    EXPECT_GT(translated, 0) << area;
    EXPECT_TRUE(untranslated.isEmpty()) << area << ":\n" << untranslated.join(u'\n').toStdString();
}

TEST_F(TranslatedWindowTest, GermanAndSimplifiedChineseWindowsShowTranslatedTexts) {
    Shown english;
    {
        auto window = MakeWindow();
        window->show();
        english = Read(*window);
    }
    ASSERT_FALSE(english.menus.isEmpty());
    ASSERT_FALSE(english.rail.isEmpty());
    ASSERT_FALSE(english.processHeaders.isEmpty());
    ASSERT_FALSE(english.statusLine.isEmpty());
    ASSERT_FALSE(english.settings.isEmpty());

    for (const auto& [tag, catalogue] : {std::pair{"de", "de"}, std::pair{"zh-hans", "zh_CN"}}) {
        SCOPED_TRACE(tag);
        std::map<QString, std::set<QString>> translations;
        for (const auto& entry : testing::ReadCatalogue(
                 QStringLiteral(KAVO_SOURCE_DIR "/resources/i18n/kavo_%1.ts").arg(catalogue)))
            for (const QString& translation : entry.translations)
                translations[entry.source].insert(translation);
        Install(tag);
        auto window = MakeWindow();
        window->show();
        const Shown local = Read(*window);
        ExpectTranslated("menu bar", english.menus, local.menus, translations);
        ExpectTranslated("navigation rail", english.rail, local.rail, translations);
        ExpectTranslated("Processes headers", english.processHeaders, local.processHeaders,
                         translations);
        ExpectTranslated("status line", english.statusLine, local.statusLine, translations);
        ExpectTranslated("Settings page", english.settings, local.settings, translations);
        window.reset();
        RemoveTranslators();
    }
}

// The key after "&" in a menu text, lower-cased; none for a text without one.
QString AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text.mid(i + 1, 1).toLower();
        ++i;
    }
    return {};
}

// Two entries of one menu on the same key make Alt+key pick one at random for the reader.
TEST_F(TranslatedWindowTest, NoMenuRepeatsAnAccessKeyInAnyLanguage) {
    for (const char* tag : {"en", "cs", "de", "es", "fr", "nl", "zh-hans", "zh-hant"}) {
        SCOPED_TRACE(tag);
        Install(tag);
        auto window = MakeWindow();
        QStringList clashes;
        const auto check = [&](const QString& menu, const QList<QAction*>& actions) {
            std::map<QString, QStringList> byKey;
            for (QAction* action : actions) {
                const QString key = AccessKey(action->text());
                if (!action->isSeparator() && !key.isEmpty()) byKey[key] << action->text();
            }
            for (const auto& [key, texts] : byKey)
                if (texts.size() > 1) clashes << menu + QStringLiteral(": ") + texts.join(u" | ");
        };
        check(QStringLiteral("menu bar"), window->menuBar()->actions());
        for (QMenu* menu : window->findChildren<QMenu*>()) check(menu->title(), menu->actions());
        EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
        window.reset();
        RemoveTranslators();
    }
}

// One text the window shows cut short: where, what, and how much room it had.
struct Cut {
    QString page;
    QString where;
    QString text;
    int needed;
    int width;
};

TEST_F(TranslatedWindowTest, NoGermanTextIsCutShortAtTheDefaultWindowSize) {
    std::set<QString> german;
    for (const auto& entry :
         testing::ReadCatalogue(QStringLiteral(KAVO_SOURCE_DIR "/resources/i18n/kavo_de.ts")))
        for (const QString& translation : entry.translations)
            german.insert(WithoutMnemonic(translation));
    Install("de");
    auto window = MakeWindow();
    window->show();
    auto* rail = window->findChild<QListWidget*>(QStringLiteral("NavigationList"));
    ASSERT_NE(rail, nullptr);

    std::vector<Cut> cuts;
    std::set<std::pair<QString, QString>> seen;
    int measured = 0;
    const auto check = [&](const QString& page, const QString& where, const QString& shown,
                           int needed, int width) {
        const QString text = WithoutMnemonic(shown);
        if (!german.count(text)) return;
        ++measured;
        if (needed <= width) return;
        if (seen.insert({where, text}).second) cuts.push_back({page, where, text, needed, width});
    };
    const auto measureWindow = [&](const QString& page) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window.get()) || label->wordWrap()) continue;
            const auto* elided = dynamic_cast<ElidedLabel*>(label);
            const QString text = elided ? elided->FullText() : label->text();
            if (text.isEmpty() || text.contains(u'\n') || Qt::mightBeRichText(text)) continue;
            const int room =
                label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            check(page, QStringLiteral("label ") + label->objectName(), text,
                  label->fontMetrics().horizontalAdvance(WithoutMnemonic(text)), room);
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(window.get()) || button->text().isEmpty()) continue;
            check(page, QStringLiteral("button ") + button->objectName(), button->text(),
                  button->sizeHint().width(), button->width());
        }
        for (QHeaderView* header : window->findChildren<QHeaderView*>()) {
            if (!header->isVisibleTo(window.get()) || header->orientation() != Qt::Horizontal ||
                !header->model())
                continue;
            const int margin =
                2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section)) continue;
                const QString text =
                    header->model()->headerData(section, Qt::Horizontal).toString();
                check(page, QStringLiteral("column of ") + header->parentWidget()->objectName(),
                      text, header->fontMetrics().horizontalAdvance(text) + margin,
                      header->sectionSize(section));
            }
        }
        for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
            if (!tabs->isVisibleTo(window.get())) continue;
            for (int tab = 0; tab < tabs->count(); ++tab)
                check(page, QStringLiteral("tab ") + tabs->objectName(), tabs->tabText(tab),
                      tabs->fontMetrics().horizontalAdvance(WithoutMnemonic(tabs->tabText(tab))),
                      tabs->tabRect(tab).width());
        }
    };
    for (int row = 0; row < rail->count(); ++row) {
        rail->setCurrentRow(row);
        ASSERT_TRUE(testing::WaitFor([&] { return rail->currentRow() == row; }));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QString page = rail->item(row)->text();
        const int room = rail->viewport()->width() - rail->iconSize().width() - 24;
        check(page, QStringLiteral("navigation rail"), page,
              rail->fontMetrics().horizontalAdvance(page), room);
        measureWindow(page);
    }

    QString table;
    for (const Cut& cut : cuts)
        table += QStringLiteral("%1 | %2 | %3 | needs %4 px | has %5 px\n")
                     .arg(cut.page, cut.where, cut.text)
                     .arg(cut.needed)
                     .arg(cut.width);
    // The walk must have reached the pages' own texts, not only the rail.
    EXPECT_GT(measured, 100);
    EXPECT_TRUE(cuts.empty()) << "page | widget | text | needed | width\n" << table.toStdString();
}

}  // namespace
}  // namespace kavo::host::linux_client
