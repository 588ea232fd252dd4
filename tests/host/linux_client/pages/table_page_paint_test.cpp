#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <memory>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/connections/connections_widget_fixture.h"
#include "tests/host/linux_client/pages/drivers/drivers_test_support.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/paint_regions.h"
#include "tests/host/linux_client/window/window_test_support.h"

// The table pages in the window, under the application's style sheet: what a repaint of a few
// cells repaints, and that it leaves the picture a full repaint would. The pages that collect on
// threads of their own (Connections, Drivers) read fixed rows once and are then held, so neither
// this machine nor a later collection changes the table while the test looks at it.
namespace kavo::host::linux_client {
namespace {

struct TablePageCase {
    const char* name;
    int page;
    bool collects = false;  // fills its table from a collection of its own
};

class TablePagePaintTest : public testing::TemporaryHome,
                           public ::testing::WithParamInterface<TablePageCase> {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        WindowSeams seams;
        connections_.SetRows(connections_testing::Share(
            {{"tcp-1", "sshd", {}, true}, {"tcp-2", "curl", {}, false, true}}));
        connections_.Hold(true);
        connections_.Release();  // the first pass, and no other
        seams.connections.pass = connections_.AsPass();
        drivers_.Set(drivers_test::Inventory(
            {drivers_test::Module("ext4", providers::KernelModuleState::loaded, 1 << 20, 2),
             drivers_test::Module("loop", providers::KernelModuleState::loaded, 40960, 0)}));
        seams.drivers = drivers_.Seams();
        window_ = testing::MakeWindow({}, std::move(seams));
        window_->resize(1200, 700);
        window_->ShowPage(GetParam().page);
        window_->show();
        ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
        ASSERT_TRUE(testing::WaitFor([&] { return (view_ = ShownTable()) != nullptr; }));
        if (GetParam().collects) {
            ASSERT_TRUE(testing::WaitFor([&] { return view_->model()->rowCount() == 2; }));
            drivers_.Close();
        }
        // Let the first paints and whatever they queue settle.
        testing::WaitFor([] { return false; }, std::chrono::milliseconds(100));
    }
    void TearDown() override {
        connections_.Hold(false);
        drivers_.Open();
        window_.reset();
    }

    // The largest table the page shows.
    QAbstractItemView* ShownTable() const {
        QAbstractItemView* largest = nullptr;
        for (auto* view : window_->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || view->viewport()->width() < 400) continue;
            if (!largest || view->viewport()->height() > largest->viewport()->height())
                largest = view;
        }
        return largest;
    }
    QWidget* Viewport() const { return view_->viewport(); }
    QImage Shown() const {
        return test::ShownOnScreen(
            *window_, QRect(Viewport()->mapTo(window_.get(), QPoint()), Viewport()->size()));
    }
    QImage FullyRepainted() const {
        window_->repaint();
        return Shown();
    }

    connections_testing::HeldPass connections_;
    drivers_test::FakeCollector drivers_;
    std::unique_ptr<TaskManagerWindow> window_;
    QAbstractItemView* view_ = nullptr;
};

// A repaint of a few cells, as a sample that changes them asks for, stops at the table: neither
// the table's frame nor any widget behind it is painted again, and the cells show what a repaint
// of the whole window shows.
TEST_P(TablePagePaintTest, ACellRepaintStopsAtTheTableAndMatchesAFullRepaint) {
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    const QImage before = FullyRepainted();

    test::PaintRegions table, window, cells;
    view_->installEventFilter(&table);
    window_->installEventFilter(&window);
    Viewport()->installEventFilter(&cells);
    const QRect band(0, 10, Viewport()->width(), 30);
    Viewport()->update(band);
    ASSERT_TRUE(testing::WaitFor([&] { return !cells.region.isEmpty(); }));
    const QRect area(Viewport()->mapTo(window_.get(), QPoint()), Viewport()->size());
    EXPECT_TRUE(table.region.isEmpty());
    EXPECT_FALSE(window.region.intersects(area));
    const QImage repainted = Shown();
    Viewport()->removeEventFilter(&cells);
    view_->removeEventFilter(&table);
    window_->removeEventFilter(&window);

    EXPECT_EQ(repainted, before);
}

// The ground the table fills itself is the one the widgets behind it would paint there.
TEST_P(TablePagePaintTest, TheTablesGroundMatchesWhatLiesBehindIt) {
    ASSERT_TRUE(Viewport()->autoFillBackground());
    const QImage own = FullyRepainted();
    Viewport()->setAutoFillBackground(false);
    const QImage behind = FullyRepainted();
    Viewport()->setAutoFillBackground(true);
    EXPECT_EQ(own, behind);
}

INSTANTIATE_TEST_SUITE_P(Pages, TablePagePaintTest,
                         ::testing::Values(TablePageCase{"Services", kServicesPage},
                                           TablePageCase{"Users", kUsersPage},
                                           TablePageCase{"Startup", kStartupPage},
                                           TablePageCase{"Connections", kConnectionsPage, true},
                                           TablePageCase{"Drivers", kDriversPage, true},
                                           TablePageCase{"InstalledApps", kInstalledAppsPage}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavo::host::linux_client
