/*
 * Drives the window's menu bar by triggering entries and pressing shortcuts, then checks the page,
 * setting or clipboard text that results. Menus and entries are found by their exact text,
 * ampersands included, through two small lookup helpers that give null when nothing matches. Where
 * a menu brings its entries up to date as it opens, the tests emit aboutToShow themselves and then
 * read the check marks and enabled states, so no popup has to open. The design metrics and the
 * high contrast palette live outside the window, so the tests that change them put them back at
 * the end.
 */
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "host/linux_client/diskspace/disk_space_page.h"
#include "host/linux_client/pages/benchmarks/benchmarks_page.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {
namespace {

using Access = TaskManagerWindowTestAccess;

// Compares the whole text, so the title must be given with its accelerator ampersand. The result
// is also null when the matching entry has no menu attached.
QMenu* MenuTitled(TaskManagerWindow& window, const QString& title) {
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == title) return action->menu();
    }
    return nullptr;
}

// Searches the menu's direct entries; those of a submenu need a second call on that submenu.
// `menu` must not be null, and the first match wins.
QAction* ActionTitled(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

class MenuBarTest : public testing::QuietWindowTest {};

TEST_F(MenuBarTest, AutomationRunHidesTheMenuBar) {
    StartupOptions options;
    options.automation = true;
    options.page = 0;
    auto automated = MakeWindow(options);
    // isHidden() reports an explicit hide, so it can tell the two windows apart whether or not
    // they are on screen. isVisible() is false for any child of a window that is not shown.
    EXPECT_TRUE(automated->menuBar()->isHidden());
    auto plain = MakeWindow();
    EXPECT_FALSE(plain->menuBar()->isHidden());
}

TEST_F(MenuBarTest, PageMenusShowOnlyOnTheirPages) {
    auto window = MakeWindow();
    QMenu* performance = MenuTitled(*window, QStringLiteral("&Performance"));
    QMenu* diskSpace = MenuTitled(*window, QStringLiteral("&Disk Space"));
    QMenu* benchmarks = MenuTitled(*window, QStringLiteral("&Benchmarks"));
    ASSERT_TRUE(performance && diskSpace && benchmarks);
    for (int page = 0; page < kPageCount; ++page) {
        window->ShowPage(page);
        // menuAction() is the entry in the bar. The visibility of the QMenu itself would only say
        // whether its popup is open.
        EXPECT_EQ(performance->menuAction()->isVisible(), page == 1) << page;
        EXPECT_EQ(diskSpace->menuAction()->isVisible(), page == 12) << page;
        EXPECT_EQ(benchmarks->menuAction()->isVisible(), page == 13) << page;
    }
}

TEST_F(MenuBarTest, BenchmarksMenuShowsTheChosenCategory) {
    auto window = MakeWindow();
    QMenu* menu = MenuTitled(*window, QStringLiteral("&Benchmarks"));
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    std::vector<QAction*> entries;
    for (QAction* action : menu->actions()) {
        // What has been collected when the separator comes up is what stands above it, so this
        // comparison fixes the separator's place as well as the order.
        if (action->isSeparator()) {
            // The internet test stands apart from the scored three.
            EXPECT_EQ(titles, QStringList({"CPU", "GPU", "Disk"}));
            continue;
        }
        titles << action->text();
        entries.push_back(action);
    }
    // Titles and entries grow together, so a match here also ties each entry's index to the
    // category row it must select.
    ASSERT_EQ(titles, BenchmarkCategoryTitles());
    // Counts down so that the first trigger has to move to row 4; a list that merely starts on row
    // 0 cannot pass. No page is shown beforehand, so the trigger itself must bring the Benchmarks
    // page up, which the visible menu confirms.
    for (int row = 4; row >= 0; --row) {
        entries[row]->trigger();
        EXPECT_TRUE(menu->menuAction()->isVisible()) << row;
        auto* list = window->findChild<QListWidget*>(QStringLiteral("BenchmarkCategories"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentRow(), row);
    }
}

TEST_F(MenuBarTest, DiskSpaceMenuDrivesThePage) {
    auto window = MakeWindow();
    QMenu* menu = MenuTitled(*window, QStringLiteral("&Disk Space"));
    ASSERT_NE(menu, nullptr);
    window->ShowPage(12);
    emit menu->aboutToShow();
    ASSERT_EQ(menu->actions().size(), 10);  // three commands, three groupings, two views, 2 lines
    EXPECT_TRUE(ActionTitled(menu, QStringLiteral("&Start Scan"))->isEnabled());
    EXPECT_FALSE(ActionTitled(menu, QStringLiteral("&Pause Scan"))->isEnabled());
    EXPECT_FALSE(ActionTitled(menu, QStringLiteral("S&top Scan"))->isEnabled());
    QAction* fileSize = ActionTitled(menu, QStringLiteral("File Size"));
    EXPECT_TRUE(fileSize->isChecked());
    // The digit is the grouping's index plus one: Folder Size is group 1 further down, so File
    // Size, the third grouping, has the 3.
    EXPECT_EQ(fileSize->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+3")));

    ActionTitled(menu, QStringLiteral("Folder Size"))->trigger();
    ActionTitled(menu, QStringLiteral("Blocks"))->trigger();
    // The page is built into its holder in the page stack when first shown.
    QWidget* holder = Access::PageStack(*window)->widget(12);
    ASSERT_TRUE(holder->layout() && holder->layout()->count() == 1);
    QWidget* page = holder->layout()->itemAt(0)->widget();
    EXPECT_EQ(DiskSpacePageGroup(page), 1);
    EXPECT_EQ(DiskSpacePageView(page), 1);
    // The choices were read back from the page above; this refresh checks the other direction,
    // that the menu takes its marks from the page.
    emit menu->aboutToShow();
    EXPECT_TRUE(ActionTitled(menu, QStringLiteral("Folder Size"))->isChecked());
    EXPECT_TRUE(ActionTitled(menu, QStringLiteral("Blocks"))->isChecked());

    // Start, pause and stop; the stop asks nothing once the user said not to be asked.
    SetDiskSpacePageStopConfirmationHooks(
        page, [] { return true; }, [] {});
    ActionTitled(menu, QStringLiteral("&Start Scan"))->trigger();
    ASSERT_TRUE(IsDiskSpaceScanRunning(page));
    // A disabled action ignores trigger(), and Pause was disabled when the menu was last read
    // without a scan. The refresh lets the menu see the running scan first.
    emit menu->aboutToShow();
    ActionTitled(menu, QStringLiteral("&Pause Scan"))->trigger();
    EXPECT_TRUE(IsDiskSpaceScanPaused(page));
    emit menu->aboutToShow();
    // Entries are looked up by their text, so finding this title shows that the menu now offers to
    // resume. Stop has to stay available while the scan is paused.
    ASSERT_NE(ActionTitled(menu, QStringLiteral("Res&ume Scan")), nullptr);
    EXPECT_TRUE(ActionTitled(menu, QStringLiteral("S&top Scan"))->isEnabled());
    ActionTitled(menu, QStringLiteral("S&top Scan"))->trigger();
    EXPECT_FALSE(IsDiskSpaceScanRunning(page));
}

TEST_F(MenuBarTest, PageMenuShortcutsWorkBeforeTheirMenuIsFirstOpened) {
    auto window = MakeWindow();
    window->show();
    window->activateWindow();
    // Qt matches shortcuts against the active window, so key presses sent before activation would
    // trigger nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Sends the keys to the window. No step in this test opens a menu or emits aboutToShow, so the
    // shortcuts must already be in place.
    const auto press = [&](Qt::Key digit) {
        QTest::keyClick(window.get(), digit, Qt::ControlModifier | Qt::AltModifier);
    };
    const auto deliver = [&](test::SnapshotBuilder builder) {
        window->EnqueueSnapshot(builder.SampledAt(1'000'000'000).Share());
        // Lets the window take in the queued snapshot before the next step reads its device list.
        QCoreApplication::processEvents();
    };
    deliver(test::SnapshotBuilder().Disk("sda", 1, 2).NetworkInterface("eth0", 1, 1));
    window->ShowPage(1);
    QListWidget* list = Access::DeviceList(*window);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->count(), 3);
    press(Qt::Key_2);
    // Digits count from one and rows from zero, so Ctrl+Alt+2 selects row 1.
    EXPECT_EQ(list->currentRow(), 1);

    // A device that arrives later is reachable at once as well.
    deliver(
        test::SnapshotBuilder().Disk("sda", 1, 2).Disk("sdb", 1, 2).NetworkInterface("eth0", 1, 1));
    QMenu* performance = MenuTitled(*window, QStringLiteral("&Performance"));
    // The menu has one entry per device in the same order, so the last device's index also finds
    // its entry and its digit.
    ASSERT_EQ(performance->actions().size(), qsizetype(window->Devices().size()));
    const int last = int(window->Devices().size()) - 1;
    EXPECT_EQ(performance->actions()[last]->text(),
              QString::fromStdString(window->Devices()[std::size_t(last)].name));
    // The digit keys have consecutive codes: with five devices `last` is 4 and the key is 5. This
    // works for `last` up to 8, where the digits end at 9.
    press(Qt::Key(Qt::Key_1 + last));
    EXPECT_EQ(list->currentRow(), last);

    // The same Ctrl+Alt digits now have to reach the groupings. If the Performance entries still
    // answered them, Qt would find the shortcut ambiguous and trigger neither action.
    window->ShowPage(12);
    QWidget* holder = Access::PageStack(*window)->widget(12);
    ASSERT_TRUE(holder->layout() && holder->layout()->count() == 1);
    QWidget* page = holder->layout()->itemAt(0)->widget();
    for (const int group : {0, 1}) {
        press(Qt::Key(Qt::Key_1 + group));
        EXPECT_EQ(DiskSpacePageGroup(page), group);
    }
}

TEST_F(MenuBarTest, PageEntriesShowTitlesLiterallyWithDigitShortcuts) {
    auto window = MakeWindow();
    QMenu* view = MenuTitled(*window, QStringLiteral("&View"));
    ASSERT_NE(view, nullptr);
    const QList<QAction*> actions = view->actions();
    // The page entries come first, so for these 14 an action's index is also its page number.
    ASSERT_GE(actions.size(), 14);
    // Doubled in the menu text, so the menu draws one ampersand and takes no accelerator.
    EXPECT_EQ(actions[7]->text(), QStringLiteral("Power && Freq"));
    // Qt derives the icon text by stripping accelerators, which turns the doubled ampersand back
    // into one.
    EXPECT_EQ(actions[7]->iconText(), QStringLiteral("Power & Freq"));
    EXPECT_EQ(actions[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    EXPECT_EQ(actions[8]->shortcut(), QKeySequence(QStringLiteral("Ctrl+9")));
    // Pages 0 to 8 take the digit one above their index, page 9 takes 0, and the later page
    // entries have no digit left.
    EXPECT_EQ(actions[9]->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    for (int page = 10; page < 14; ++page) EXPECT_TRUE(actions[page]->shortcut().isEmpty()) << page;
    actions[9]->trigger();
    EXPECT_EQ(Access::PageStack(*window)->currentIndex(), 9);

    // Page 14 lies beyond the 14 page entries, so no mark may stay behind from the page shown
    // before.
    window->ShowPage(14);
    emit view->aboutToShow();
    for (int page = 0; page < 14; ++page) EXPECT_FALSE(actions[page]->isChecked()) << page;
    window->ShowPage(2);
    emit view->aboutToShow();
    EXPECT_TRUE(actions[2]->isChecked());
}

TEST_F(MenuBarTest, TextSizeStepsThroughThePresets) {
    auto window = MakeWindow();
    QMenu* view = MenuTitled(*window, QStringLiteral("&View"));
    QAction* bigger = ActionTitled(view, QStringLiteral("Make Text Bigger"));
    QAction* smaller = ActionTitled(view, QStringLiteral("Make Text Smaller"));
    ASSERT_TRUE(bigger && smaller);
    struct Case {
        std::uint32_t from;
        bool biggerEnabled, smallerEnabled;
        std::uint32_t afterBigger, afterSmaller;
    };
    // A step goes to the next preset in its direction, so 120 leads to 125 or 110. At the ends,
    // 100 and 200, one direction is disabled, and its value in the table is not compared.
    const Case cases[] = {
        {120, true, true, 125, 110},  // a stored value between presets
        {110, true, true, 125, 100},
        {100, true, false, 110, 100},
        {200, false, true, 200, 175},
    };
    for (const Case& c : cases) {
        // Writes the setting directly, so the sync is needed to bring the two actions' enabled
        // states in line with it.
        window->LiveSettings().textSizePercent = c.from;
        window->SyncTextSizeSelector();
        EXPECT_EQ(bigger->isEnabled(), c.biggerEnabled) << c.from;
        EXPECT_EQ(smaller->isEnabled(), c.smallerEnabled) << c.from;
        bigger->trigger();
        if (c.biggerEnabled) {
            EXPECT_EQ(window->LiveSettings().textSizePercent, c.afterBigger) << c.from;
        }
        // The first trigger moved the setting. Without this reset, the 110 case would step down
        // from 125 and end at 110 instead of 100.
        window->LiveSettings().textSizePercent = c.from;
        window->SyncTextSizeSelector();
        smaller->trigger();
        if (c.smallerEnabled) {
            EXPECT_EQ(window->LiveSettings().textSizePercent, c.afterSmaller) << c.from;
        }
    }
    // Stepping the text size changes the shared scale, which would otherwise carry over into later
    // tests in this process.
    CurrentDesignMetrics().uiScale = 1.0;
}

TEST_F(MenuBarTest, DisplayColoursAreDisabledButCheckedUnderHighContrast) {
    auto window = MakeWindow();
    QMenu* view = MenuTitled(*window, QStringLiteral("&View"));
    QAction* colorMenu = ActionTitled(view, QStringLiteral("Displa&y Color"));
    ASSERT_TRUE(colorMenu && colorMenu->menu());
    const QList<QAction*> colors = colorMenu->menu()->actions();
    ASSERT_EQ(colors.size(), 7);
    // Set once before the loop, so the same entry must stay checked in both rounds while the
    // enabled state flips.
    Access::TextMap(*window).displayMode = 3;
    for (bool highContrast : {false, true}) {
        CurrentHighContrastPalette().active = highContrast;
        emit view->aboutToShow();
        for (int mode = 0; mode < 7; ++mode) {
            EXPECT_EQ(colors[mode]->isChecked(), mode == 3) << mode;
            EXPECT_EQ(colors[mode]->isEnabled(), !highContrast) << mode;
        }
    }
    CurrentHighContrastPalette().active = false;
}

TEST_F(MenuBarTest, RunAsAdministratorIsOffWhenAlreadyRoot) {
    auto window = MakeWindow();
    QAction* elevate = ActionTitled(MenuTitled(*window, QStringLiteral("&File")),
                                    QStringLiteral("Run as &administrator"));
    ASSERT_NE(elevate, nullptr);
    // The expectation follows the user running the tests, so it holds both as root and as an
    // ordinary user.
    EXPECT_EQ(elevate->isEnabled(), ::geteuid() != 0);
}

TEST_F(MenuBarTest, WithoutABrowserTheAddressGoesToTheClipboardAndABox) {
    QString opened;
    WindowSeams seams;
    seams.openUrl = [&opened](const QString& url) {
        opened = url;
        // Returning false reports that no browser could be opened, which leads to the clipboard
        // and the box.
        return false;
    };
    auto window = MakeWindow({}, seams);
    QAction* feedback = ActionTitled(MenuTitled(*window, QStringLiteral("&Help")),
                                     QStringLiteral("&Provide Feedback…"));
    ASSERT_NE(feedback, nullptr);
    // Starts from an empty clipboard so that text left by something else cannot pass for the
    // address.
    QApplication::clipboard()->clear();
    QString boxTitle, boxText;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxTitle = box->windowTitle();
            boxText = box->text();
            box->accept();
        }
    });
    // Has to run before the trigger, which does not return until the box closes. The box's own
    // event loop keeps the timer ticking, and a repeating timer also copes with a tick that comes
    // before the box is up.
    closer.start(10);
    feedback->trigger();
    EXPECT_TRUE(opened.endsWith(u"/feedback.html")) << opened.toStdString();
    EXPECT_TRUE(opened.startsWith(u"https://"));
    EXPECT_EQ(QApplication::clipboard()->text(), opened);
    EXPECT_EQ(boxTitle, QStringLiteral("Open in a browser"));
    EXPECT_TRUE(boxText.endsWith(QStringLiteral("\n\n") + opened)) << boxText.toStdString();
}

}  // namespace
}  // namespace kavo::host::linux_client
