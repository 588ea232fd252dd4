#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <set>
#include <string>
#include <vector>

#include "host/linux_client/pages/connections/connections_widget.h"
#include "host/linux_client/pages/connections/connections_widget_impl.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "tests/host/linux_client/pages/connections/connections_widget_fixture.h"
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
    void Open(WindowSeams seams = {}) {
        StartupOptions options;
        options.systemColorScheme = false;
        options.systemContrastHigh = false;
        window_ = MakeWindow(options, std::move(seams));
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
    // A sample of six processes; with `inventories`, also the startup apps, services, a user
    // and installed applications of a machine that has them.
    void Deliver(std::int64_t second, bool inventories = false) {
        test::SnapshotBuilder builder;
        builder.SampledAt(second * kSecond).Generation(std::uint64_t(second)).Cadence(kSecond);
        builder.LogicalProcessors(2).CpuDevice(10.0, "cpu0");
        for (std::uint32_t pid = 100; pid < 106; ++pid)
            builder.Process(pid, "worker-" + std::to_string(pid))
                .Cpu(double(pid % 7))
                .Memory(std::uint64_t(pid) << 20);
        if (inventories) {
            builder.Session(2, "ann", 1.0);
            core::SystemSnapshot& snapshot = builder.Mutable();
            snapshot.collectorStatus["services"].status = core::CapabilityStatus::supported;
            std::vector<core::ServiceSnapshot> services(3);
            std::vector<core::StartupItemSnapshot> items(3);
            std::vector<core::InstalledAppSnapshot> apps(3);
            for (std::size_t i = 0; i < 3; ++i) {
                const std::string name = "entry-" + std::to_string(i);
                services[i].key = services[i].displayName = name;
                items[i].name = items[i].entryName = items[i].command = name;
                apps[i].source = core::InstalledAppSource::linuxDpkg;
                apps[i].id = apps[i].name = apps[i].command = name;
                apps[i].hasDesktopEntry = builder.Valid(true);
            }
            snapshot.services = core::MakeSharedList(std::move(services));
            snapshot.startupItems = core::MakeSharedList(std::move(items));
            snapshot.installedApps = core::MakeSharedList(std::move(apps));
        }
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

// Every Tab stop of every page shows that it has the focus, by one rule: its own look, or the
// focus ring that tables and trees wear. A page's tables empty, with rows that cannot be chosen
// (the history placeholders), and full; a stop that could not show the focus takes none.
TEST_F(TabWalk, EveryStopOnEveryPageDrawsItsFocus) {
    Open();
    Deliver(1);
    auto* refresh = window_->findChild<QPushButton*>(QStringLiteral("RefreshButton"));
    ASSERT_NE(refresh, nullptr);
    constexpr int kLimit = 80;
    for (const bool filled : {false, true}) {
        for (int page = kSummaryPage; page <= kSettingsPage; ++page) {
            const std::string where =
                "page " + std::to_string(page) + (filled ? ", filled" : ", as it starts");
            SCOPED_TRACE(where);
            window_->ShowPage(page);
            QApplication::processEvents();
            if (filled) FillEmptyViews(Page());
            QApplication::processEvents();
            refresh->setFocus(Qt::TabFocusReason);
            for (int press = 1; press <= kLimit; ++press) {
                QWidget* stop = TabAndCheckShown(where + ", Tab " + std::to_string(press));
                if (!stop || RegionOf(stop) == Region::statusBar) break;
            }
            EXPECT_EQ(RegionOf(QApplication::focusWidget()), Region::statusBar)
                << "Tab never reached the status bar";
        }
    }
}

// Counts the context menus that open: those the window runs through its menu seam, with the
// point they open at, and those a view runs itself, which close again at once.
class MenuCount : public QObject {
  public:
    MenuCount() { qApp->installEventFilter(this); }
    ~MenuCount() override { qApp->removeEventFilter(this); }
    QAction* Run(QMenu&, const QPoint& global) {
        points.push_back(global);
        return nullptr;
    }
    std::vector<QPoint> points;  // a null point for a menu a view ran itself
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                points.push_back(QPoint());
                QTimer::singleShot(0, menu, &QMenu::close);
            }
        return false;
    }
};

// Every view with a context menu opens it on Shift+F10 and on the Menu key (which the window
// system hands over as a keyboard menu request besides the key itself), once, at its current
// row.
TEST_F(TabWalk, BothKeysOpenTheMenuOnceAtTheCurrentRowOnEveryViewThatHasOne) {
    MenuCount menus;
    WindowSeams seams;
    seams.execMenu = [&menus](QMenu& menu, const QPoint& global) {
        return menus.Run(menu, global);
    };
    Open(std::move(seams));
    Deliver(1, true);
    Deliver(2, true);
    // The socket table's rows, as its collector hands them over; its own passes held off.
    const auto connections = [this]() -> ConnectionsWidget* {
        for (QWidget* w : window_->findChildren<QWidget*>())
            if (auto* page = dynamic_cast<ConnectionsWidget*>(w)) return page;
        return nullptr;
    };
    const auto pressed = [](QAbstractItemView* view, const char* key) {
        if (key[0] == 'S') {
            QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(), QPoint());
            QCoreApplication::sendEvent(view->window()->windowHandle(), &request);
            QTest::keyClick(view, Qt::Key_Menu);
        }
        QApplication::processEvents();
    };
    std::set<QString> served;
    for (int page = kSummaryPage; page <= kSettingsPage; ++page) {
        window_->ShowPage(page);
        QApplication::processEvents();
        if (page == kConnectionsPage) {
            ConnectionsWidget* widget = connections();
            ASSERT_NE(widget, nullptr);
            widget->SetUpdateSpeed(4);
            ConnectionsWidget::Impl& d = widget->State();
            d.ApplyCollectionResult(
                d.collector.requestGeneration,
                connections_testing::Result(connections_testing::Share(
                    {{"one", "app", {{1234, "app", 777}}}, {"two"}, {"three"}})));
            QApplication::processEvents();
        }
        for (QAbstractItemView* view : Page()->findChildren<QAbstractItemView*>()) {
            if (view->contextMenuPolicy() != Qt::CustomContextMenu || !view->isVisible() ||
                qobject_cast<QHeaderView*>(view))
                continue;
            const QString name =
                view->objectName().isEmpty() ? view->accessibleName() : view->objectName();
            SCOPED_TRACE("page " + std::to_string(page) + ": " + name.toStdString());
            // The last row it shows: in a tree, a leaf such as a process or a property.
            if (auto* tree = qobject_cast<QTreeView*>(view)) tree->expandAll();
            QModelIndex row;
            const int rows = view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
            if (auto* tree = qobject_cast<QTreeView*>(view); tree && rows > 0) {
                for (QModelIndex at = view->model()->index(0, 0, view->rootIndex()); at.isValid();
                     at = tree->indexBelow(at))
                    row = at;
            } else if (rows > 0) {
                row = view->model()->index(rows - 1, 0, view->rootIndex());
            }
            if (row.isValid()) view->setCurrentIndex(row);
            // Both keys open what the view offers at that row (some rows offer nothing), once,
            // at the row.
            std::vector<std::size_t> opened;
            for (const char* key : {"Shift+F10", "Menu"}) {
                SCOPED_TRACE(key);
                // Back from the last menu, as the focus comes back when it closes.
                QApplication::setActiveWindow(view->window());
                view->setFocus(Qt::TabFocusReason);
                ASSERT_TRUE(testing::WaitFor([&] { return view->hasFocus(); }));
                menus.points.clear();
                pressed(view, key);
                opened.push_back(menus.points.size());
                EXPECT_LE(menus.points.size(), 1u);
                if (menus.points.size() != 1 || menus.points[0].isNull()) continue;
                const QModelIndex at =
                    view->indexAt(view->viewport()->mapFromGlobal(menus.points[0]));
                EXPECT_EQ(at.row(), view->currentIndex().row());
                EXPECT_EQ(at.parent(), view->currentIndex().parent());
            }
            EXPECT_EQ(opened[0], opened[1]) << "the keys differ";
            if (opened[0] == 1 && row.isValid()) served.insert(name);
        }
    }
    for (const char* table :
         {"ProcessTree", "StartupTable", "UsersTable", "ServicesTable", "SystemInfoTree",
          "Open network connections", "InstalledAppsTable", "BenchmarkHistory"})
        EXPECT_TRUE(served.count(QString::fromLatin1(table))) << table << " was not served";
}

}  // namespace
}  // namespace kavo::host::linux_client
