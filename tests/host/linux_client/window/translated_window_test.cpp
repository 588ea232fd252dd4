#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTranslator>
#include <QTreeView>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/program/program_entry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/vfd_meter.h"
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

// The languages and text sizes the cut-text walk covers: every catalogue, at the default and
// the largest text size.
struct Language {
    const char* tag;
    const char* catalogue;
};
constexpr Language kLanguages[] = {{"en", "en"},         {"cs", "cs"},        {"de", "de"},
                                   {"es", "es"},         {"fr", "fr"},        {"nl", "nl"},
                                   {"zh-hans", "zh_CN"}, {"zh-hant", "zh_TW"}};
constexpr std::uint32_t kTextSizes[] = {100, 200};

class TranslatedWindowTest : public testing::QuietWindowTest {
  protected:
    void SetUp() override {
        testing::QuietWindowTest::SetUp();
        savedPalette_ = QApplication::palette();
        savedFont_ = QApplication::font();
    }
    void TearDown() override {
        RemoveTranslators();
        ResetLook();
        testing::QuietWindowTest::TearDown();
    }

    // What a text size change leaves behind in the process.
    void ResetLook() {
        CurrentDesignMetrics() = DesignMetrics{};
        qApp->setStyleSheet(QString());
        QApplication::setPalette(savedPalette_);
        QApplication::setFont(savedFont_);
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

    // Shows a window in each language at each text size, runs `check` on it, then puts the
    // translators and the look back for the next.
    void ForEachLanguageAndSize(
        const std::function<void(const Language&, std::uint32_t, TaskManagerWindow&)>& check) {
        for (const Language& language : kLanguages) {
            for (const std::uint32_t percent : kTextSizes) {
                SCOPED_TRACE(std::string(language.tag) + " at " + std::to_string(percent) + " %");
                Install(language.tag);
                auto window = MakeWindow();
                window->show();
                window->SetTextSizePercent(percent);
                QCoreApplication::processEvents();
                check(language, percent, *window);
                window.reset();
                RemoveTranslators();
                ResetLook();
            }
        }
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
        window.Settings()->EnsureBuilt();
        shown.settings =
            VisibleTexts(TaskManagerWindowTestAccess::PageStack(window)->widget(kSettingsPage));
        return shown;
    }

    std::vector<QTranslator*> translators_;
    QPalette savedPalette_;
    QFont savedFont_;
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

// The catalogue's translations as shown, without their access keys.
std::set<QString> CatalogueTexts(const char* catalogue) {
    std::set<QString> texts;
    for (const auto& entry : testing::ReadCatalogue(
             QStringLiteral(KAVO_SOURCE_DIR "/resources/i18n/kavo_%1.ts").arg(catalogue)))
        for (const QString& translation : entry.translations)
            texts.insert(WithoutMnemonic(translation));
    return texts;
}

// Every page of the window in turn; the texts of `catalogue` that a label, button, column
// header, tab or combo box shows cut short. A text an elided label shortens counts
// as cut at the default text size; at the largest it may elide, its tool tip holding the whole
// text.
std::vector<Cut> CutTexts(TaskManagerWindow& window, const std::set<QString>& catalogue,
                          bool mayElide, int& measured) {
    auto* rail = window.findChild<QListWidget*>(QStringLiteral("NavigationList"));
    EXPECT_NE(rail, nullptr);
    if (!rail) return {};
    std::vector<Cut> cuts;
    // An unnamed widget is told apart by its page: a like button on another page is a cut of
    // its own.
    std::set<std::tuple<QString, QString, QString>> seen;
    const auto check = [&](const QString& page, const QString& where, const QString& shown,
                           int needed, int width) {
        const QString text = WithoutMnemonic(shown);
        if (!catalogue.count(text)) return;
        ++measured;
        if (needed <= width) return;
        if (seen.insert({page, where, text}).second)
            cuts.push_back({page, where, text, needed, width});
    };
    const auto measureWindow = [&](const QString& page) {
        // A page's worker can fill it while the events above run (the Drivers details pane
        // shows its buttons once the modules arrive); on a busy machine that lands after the
        // last layout pass, so the widths read would be the ones before it. Lay out first.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&window) || label->wordWrap()) continue;
            const auto* elided = dynamic_cast<ElidedLabel*>(label);
            if (elided && mayElide) continue;
            const QString text = elided ? elided->FullText() : label->text();
            if (text.isEmpty() || text.contains(u'\n') || Qt::mightBeRichText(text)) continue;
            const int room =
                label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
            check(page, QStringLiteral("label ") + label->objectName(), text,
                  label->fontMetrics().horizontalAdvance(WithoutMnemonic(text)), room);
        }
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
            check(page, QStringLiteral("button ") + button->objectName(), button->text(),
                  button->sizeHint().width(), button->width());
        }
        for (QHeaderView* header : window.findChildren<QHeaderView*>()) {
            if (!header->isVisibleTo(&window) || header->orientation() != Qt::Horizontal ||
                !header->model())
                continue;
            const int margin =
                2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section)) continue;
                const QString text =
                    header->model()->headerData(section, Qt::Horizontal).toString();
                // The header elides a title; its tool tip reads it whole.
                if (header->model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole) == text)
                    continue;
                check(page, QStringLiteral("column of ") + header->parentWidget()->objectName(),
                      text, header->fontMetrics().horizontalAdvance(text) + margin,
                      header->sectionSize(section));
            }
        }
        for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
            if (!tabs->isVisibleTo(&window)) continue;
            for (int tab = 0; tab < tabs->count(); ++tab)
                check(page, QStringLiteral("tab ") + tabs->objectName(), tabs->tabText(tab),
                      tabs->fontMetrics().horizontalAdvance(WithoutMnemonic(tabs->tabText(tab))),
                      tabs->tabRect(tab).width());
        }
        for (QComboBox* box : window.findChildren<QComboBox*>()) {
            if (!box->isVisibleTo(&window) || box->isEditable()) continue;
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.currentText = box->currentText();
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxEditField, box);
            check(page, QStringLiteral("combo box ") + box->objectName(), box->currentText(),
                  box->fontMetrics().horizontalAdvance(box->currentText()), field.width());
        }
    };
    const auto visit = [&](int index, const QString& name) {
        window.ShowPage(index);
        EXPECT_TRUE(testing::WaitFor([&] {
            return TaskManagerWindowTestAccess::PageStack(window)->currentIndex() == index;
        }));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        measureWindow(name);
    };
    for (int row = 0; row < rail->count(); ++row) {
        rail->setCurrentRow(row);
        EXPECT_TRUE(testing::WaitFor([&] { return rail->currentRow() == row; }));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QString page = rail->item(row)->text();
        const int room = rail->viewport()->width() - rail->iconSize().width() - 24;
        check(page, QStringLiteral("navigation rail"), page,
              rail->fontMetrics().horizontalAdvance(page), room);
        measureWindow(page);
    }
    // Settings opens from the rail's footer.
    visit(kSettingsPage, QStringLiteral("Settings"));
    return cuts;
}

// The narrow meters of the Summary page show their whole caption in every language.
TEST_F(TranslatedWindowTest, SummaryMeterCaptionsFitTheirMetersInEveryLanguage) {
    ForEachLanguageAndSize([](const Language&, std::uint32_t, TaskManagerWindow& window) {
        int captions = 0;
        // The meter has no meta-object of its own, so findChildren cannot pick it out.
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const auto* meter = dynamic_cast<VfdMeterWidget*>(widget);
            if (!meter) continue;
            const VfdMeterLayout layout = meter->Layout();
            if (meter->Title().isEmpty() || layout.titleRect.isEmpty()) continue;
            ++captions;
            QFont font = meter->font();
            font.setPixelSize(std::max(1, int(std::lround(11 * CurrentDesignMetrics().uiScale))));
            EXPECT_LE(QFontMetrics(font).horizontalAdvance(meter->Title()),
                      layout.titleRect.width())
                << meter->Title().toStdString();
        }
        EXPECT_GE(captions, 4);
    });
}

TEST_F(TranslatedWindowTest, NoTextIsCutShortInAnyLanguageAtTheDefaultWindowSize) {
    QString table;
    std::map<std::string, std::set<QString>> catalogues;
    ForEachLanguageAndSize(
        [&](const Language& language, std::uint32_t percent, TaskManagerWindow& window) {
            auto [found, added] = catalogues.try_emplace(language.catalogue);
            if (added) found->second = CatalogueTexts(language.catalogue);
            const std::set<QString>& catalogue = found->second;
            int measured = 0;
            for (const Cut& cut : CutTexts(window, catalogue, percent != 100, measured))
                table += QStringLiteral("%1 %2 % | %3 | %4 | %5 | needs %6 px | has %7 px\n")
                             .arg(QLatin1StringView(language.tag))
                             .arg(percent)
                             .arg(cut.page, cut.where, cut.text)
                             .arg(cut.needed)
                             .arg(cut.width);
            // The walk must have reached the pages' own texts, not only the rail.
            EXPECT_GT(measured, 100);
        });
    EXPECT_TRUE(table.isEmpty()) << "language | page | widget | text | needed | width\n"
                                 << table.toStdString();
}

// Another user's process shows its disk figures as "Access denied": the disk columns' default
// widths hold that word in every language.
TEST_F(TranslatedWindowTest, DiskColumnsHoldTheAccessDeniedWordInEveryLanguage) {
    constexpr int kDiskRead = 6, kDiskWrite = 7, kCellPadding = 12;
    ForEachLanguageAndSize([](const Language&, std::uint32_t, TaskManagerWindow& window) {
        const double scale = CurrentDesignMetrics().uiScale;
        const ProcessTreeView* view = nullptr;
        for (QTreeView* tree : window.findChildren<QTreeView*>())
            if (!view) view = dynamic_cast<const ProcessTreeView*>(tree);
        ASSERT_TRUE(view);
        const QString word = ObservedValueStatusText(core::ObservedValueStatus::accessDenied);
        const int needed = int(std::ceil(QFontMetricsF(view->font()).horizontalAdvance(word))) +
                           int(std::lround(kCellPadding * scale));
        for (const int column : {kDiskRead, kDiskWrite})
            EXPECT_GE(view->header()->sectionSize(column), needed)
                << word.toStdString() << " in column " << column;
    });
}

}  // namespace
}  // namespace kavo::host::linux_client
