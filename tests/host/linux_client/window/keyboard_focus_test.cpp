#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <set>
#include <string>
#include <vector>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "tests/host/linux_client/support/contrast.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_access.h"

// A keyboard user tabs on from the command bar's Refresh button: every stop shows that it has
// the focus, and the process table is reached and answers the arrow keys; on every page Tab runs
// from the command bar through the page to the status bar, and no table keeps it.
namespace kavo::host::linux_client {
namespace {

using testing::Shot;

constexpr std::int64_t kSecond = 1'000'000'000;

std::string Describe(const QWidget* widget) {
    return widget ? std::string(widget->metaObject()->className()) + " \"" +
                        widget->objectName().toStdString() + "\""
                  : std::string("nothing");
}

class KeyboardFocus : public testing::QuietWindowTest {
  protected:
    void Open() {
        StartupOptions options;
        options.systemColorScheme = false;
        options.systemContrastHigh = false;
        window_ = MakeWindow(options);
        window_->resize(1200, 800);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    // Presses Tab once; the widget it reaches must look different with the focus than without.
    QWidget* TabAndCheckShown(const std::string& where) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        EXPECT_NE(focused, nullptr) << where << " left no focus";
        if (!focused) return nullptr;
        EXPECT_TRUE(focused->isVisible()) << where << ": " << Describe(focused);
        const QImage with = Shot(focused);
        focused->clearFocus();
        QApplication::processEvents();
        const QImage without = Shot(focused);
        focused->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_NE(with, without) << where << ": " << Describe(focused) << " shows no focus";
        return focused;
    }
    void TearDown() override {
        window_.reset();
        CurrentDesignMetrics() = DesignMetrics{};
        CurrentHighContrastPalette() = HighContrastPalette{};
        qApp->setStyleSheet(QString());
    }
    void Deliver(std::int64_t second) {
        test::SnapshotBuilder builder;
        builder.SampledAt(second * kSecond).Generation(std::uint64_t(second)).Cadence(kSecond);
        builder.LogicalProcessors(2).CpuDevice(10.0, "cpu0");
        for (std::uint32_t pid = 100; pid < 106; ++pid)
            builder.Process(pid, "worker-" + std::to_string(pid))
                .Cpu(double(pid % 7))
                .Memory(std::uint64_t(pid) << 20);
        window_->EnqueueSnapshot(builder.Share());
        QApplication::processEvents();
    }

    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(KeyboardFocus, TabFromRefreshShowsEachStopAndReachesTheProcessTable) {
    Open();
    window_->ShowPage(kProcessesPage);
    Deliver(1);
    Deliver(2);

    auto* refresh = window_->findChild<QPushButton*>(QStringLiteral("RefreshButton"));
    auto* tree = testing::WidgetsOf<ProcessTreeView>(window_.get()).front();
    ASSERT_NE(refresh, nullptr);
    refresh->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(refresh->hasFocus());

    bool reached = false;
    for (int press = 1; press <= 6 && !reached; ++press)
        reached = TabAndCheckShown("Tab " + std::to_string(press)) == tree;
    ASSERT_TRUE(reached) << "the process table was not reached by Tab";

    const QModelIndex before = tree->currentIndex();
    ASSERT_TRUE(before.isValid()) << "the table took the focus without a current row";
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_TRUE(tree->currentIndex().isValid());
    EXPECT_NE(tree->currentIndex(), before) << "Down did not move the current row";
}

// Pages whose table is still empty, and pages with nothing of their own to focus, hand Tab on
// to the status bar's health dot: none of these stops may look unfocused.
TEST_F(KeyboardFocus, EveryStopAfterRefreshShowsItsFocusOnEveryPage) {
    Open();
    Deliver(1);
    auto* refresh = window_->findChild<QPushButton*>(QStringLiteral("RefreshButton"));
    for (int page :
         {kPerformancePage, kSystemInfoPage, kStartupPage, kUsersPage, kServicesPage, kPowerPage}) {
        window_->ShowPage(page);
        QApplication::processEvents();
        refresh->setFocus(Qt::TabFocusReason);
        for (int press = 1; press <= 3; ++press)
            TabAndCheckShown("page " + std::to_string(page) + ", Tab " + std::to_string(press));
    }
}

// Where a Tab stop is: the command bar, the page shown, the status bar, or elsewhere.
enum class Region { commandBar, body, statusBar, other };

const char* RegionName(Region region) {
    switch (region) {
        case Region::commandBar:
            return "command bar";
        case Region::body:
            return "page";
        case Region::statusBar:
            return "status bar";
        default:
            return "elsewhere";
    }
}

bool Under(const QWidget* widget, const QString& objectName) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->objectName() == objectName) return true;
    return false;
}

// Gives each empty table or tree on the page a few rows of several cells, as a machine with
// startup apps, services, sockets and modules would.
void FillEmptyViews(QWidget* page) {
    for (auto* table : page->findChildren<QTableWidget*>()) {
        if (table->rowCount() > 0 || table->columnCount() == 0) continue;
        table->setRowCount(3);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                table->setItem(row, column, new QTableWidgetItem(QStringLiteral("cell")));
    }
    for (auto* tree : page->findChildren<QTreeWidget*>()) {
        if (tree->topLevelItemCount() > 0 || tree->columnCount() == 0) continue;
        for (int row = 0; row < 3; ++row) {
            auto* item = new QTreeWidgetItem(tree);
            for (int column = 0; column < tree->columnCount(); ++column)
                item->setText(column, QStringLiteral("cell"));
        }
    }
}

// The views with rows that Tab may stop at.
std::vector<QAbstractItemView*> ViewsWithRows(QWidget* page) {
    std::vector<QAbstractItemView*> views;
    for (auto* view : page->findChildren<QAbstractItemView*>()) {
        if (!view->isVisible() || !view->isEnabled() || !(view->focusPolicy() & Qt::TabFocus))
            continue;
        if (view->model() && view->model()->rowCount() > 0) views.push_back(view);
    }
    return views;
}

bool HasTabStops(QWidget* page) {
    for (auto* w : page->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return true;
    return false;
}

class TabWalk : public KeyboardFocus {
  protected:
    Region RegionOf(const QWidget* widget) const {
        if (!widget) return Region::other;
        if (Under(widget, QStringLiteral("CommandBar"))) return Region::commandBar;
        if (Under(widget, QStringLiteral("StatusBar"))) return Region::statusBar;
        QWidget* page = Page();
        if (page && page->isAncestorOf(widget)) return Region::body;
        return Region::other;
    }
    QWidget* Page() const {
        auto* stack = window_->findChild<QStackedWidget*>(QStringLiteral("PageStack"));
        return stack ? stack->currentWidget() : nullptr;
    }
    // Presses the key until the focus is in `goal`; the widgets passed on the way, in order.
    // Empty when the goal was not reached in `limit` presses.
    std::vector<QWidget*> WalkTo(Region goal, bool forward, int limit) {
        std::vector<QWidget*> passed;
        for (int press = 0; press < limit; ++press) {
            QWidget* from = QApplication::focusWidget();
            if (!from) return {};
            QTest::keyClick(from, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget* to = QApplication::focusWidget();
            passed.push_back(to);
            if (RegionOf(to) == goal) return passed;
        }
        return {};
    }
};

// Tab from the command bar passes through the page's tables and on to the status bar, and
// Shift+Tab from there goes back through them to the command bar: a table is one stop.
TEST_F(TabWalk, TabLeavesEveryTableAndRunsCommandBarPageStatusBar) {
    Open();
    Deliver(1);
    Deliver(2);
    auto* refresh = window_->findChild<QPushButton*>(QStringLiteral("RefreshButton"));
    ASSERT_NE(refresh, nullptr);
    // Every stop of the longest page, a table once, twice over.
    constexpr int kLimit = 160;
    for (int page = kSummaryPage; page <= kSettingsPage; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        window_->ShowPage(page);
        QApplication::processEvents();
        FillEmptyViews(Page());
        QApplication::processEvents();
        const std::vector<QAbstractItemView*> views = ViewsWithRows(Page());

        refresh->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(refresh->hasFocus());
        const std::vector<QWidget*> forward = WalkTo(Region::statusBar, true, kLimit);
        ASSERT_FALSE(forward.empty())
            << "Tab never reached the status bar from " << Describe(QApplication::focusWidget());
        // Nothing but the page comes between the command bar and the status bar.
        std::set<QWidget*> passed;
        bool bodySeen = false;
        for (QWidget* w : forward) {
            passed.insert(w);
            const Region region = RegionOf(w);
            if (region == Region::body) bodySeen = true;
            if (region == Region::statusBar) break;
            EXPECT_TRUE(region == Region::body || region == Region::commandBar)
                << Describe(w) << " is " << RegionName(region);
        }
        if (HasTabStops(Page())) EXPECT_TRUE(bodySeen) << "the status bar came before the page";
        for (QAbstractItemView* view : views)
            EXPECT_TRUE(passed.count(view)) << Describe(view) << " was not reached by Tab";

        const std::vector<QWidget*> back = WalkTo(Region::commandBar, false, kLimit);
        ASSERT_FALSE(back.empty()) << "Shift+Tab never reached the command bar from "
                                   << Describe(QApplication::focusWidget());
        std::set<QWidget*> passedBack(back.begin(), back.end());
        for (QAbstractItemView* view : views)
            EXPECT_TRUE(passedBack.count(view))
                << Describe(view) << " was not reached by Shift+Tab";
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
