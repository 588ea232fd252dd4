/*
 * Drives a real task manager window through test peers to check the Summary page: what the top
 * process table lists, how its rows glow, which panels and columns give way, and how the window
 * grows to fit. The fixture hands the window a clock it controls, so a test advances the time and
 * then steps or reads the fade. Snapshots are fed directly to the top lists, and tests that depend
 * on laid-out sizes show the page first. The fitting arithmetic is also checked on its own,
 * without a window.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QComboBox>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_fitting.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/summary/summary_window_test_peer.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = SummaryWindowTestPeer;
using test::SnapshotBuilder;
constexpr std::int64_t kSecond = 1'000'000'000;

class SummaryWindowTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        window_ = testing::MakeWindow();
        // The window reads its time from now_ through `this`, so nothing fades until Advance is
        // called, however long the test really takes.
        Peer::SetClock(*window_, [this] { return now_; });
    }
    void TearDown() override { window_.reset(); }

    // The top table and its panels come with the Summary panels' builders.
    bool PanelsBuilt() { return Peer::TopTable(*window_) != nullptr; }
    // A fixed size and a wait for exposure give the table a laid-out height, which its row
    // capacity depends on.
    void ShowOnSummary() {
        window_->resize(1400, 900);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->ShowPage(kSummaryPage);
    }
    void Advance(std::chrono::milliseconds ms) { now_ += ms; }
    // `count` processes, pid 100 + i at `count - i` percent, so pid 100 leads.
    static SnapshotBuilder Machine(int count, std::int64_t at) {
        SnapshotBuilder builder;
        builder.SampledAt(at);
        // CPU and memory rank in opposite orders: with 20 processes pid 100 has 20 % and 1 MiB,
        // pid 119 has 1 % and 20 MiB. The leading pid therefore tells which figure a list was
        // ranked by.
        for (int i = 0; i < count; ++i)
            builder.Process(std::uint32_t(100 + i), "p" + std::to_string(i))
                .Cpu(double(count - i))
                .Memory(std::uint64_t(i + 1) << 20);
        return builder;
    }
    QTableWidget* Table() { return Peer::TopTable(*window_); }

    std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(SummaryWindowTest, TopTableReusesItemsAndWritesRowIdentity) {
    if (!PanelsBuilt()) GTEST_SKIP() << "the Summary panels are not built";
    ShowOnSummary();
    QTableWidget* table = Table();
    ASSERT_NE(table, nullptr);
    auto machine = Machine(30, kSecond);
    machine.Process(7, "gone", 70).Cpu(99.0).ExitedAt(kSecond);
    window_->Summary()->TopLists().RefreshSummaryTopLists(machine.Get());
    const int rows = table->rowCount();
    ASSERT_GT(rows, 0);
    EXPECT_LE(rows, window_->Summary()->TopLists().TopListRowCapacity());
    QTableWidgetItem* first = table->item(0, 0);

    // The exited process leads, muted, by its last share.
    EXPECT_EQ(first->data(Qt::UserRole).toUInt(), 7u);
    // Qt::UserRole carries the pid, the next role the start identity and the one after it the
    // departing flag; a separate role joins pid and start as text. A pid alone would not tell two
    // processes apart once it is reused.
    EXPECT_EQ(first->data(Qt::UserRole + 1).toULongLong(), 70u);
    EXPECT_TRUE(first->data(Qt::UserRole + 2).toBool());
    EXPECT_EQ(first->data(23313).toString(), QStringLiteral("7:70"));
    EXPECT_TRUE(table->item(0, 4)->data(Qt::ForegroundRole).value<QColor>().isValid());
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("30.0%"));
    EXPECT_EQ(table->item(1, 3)->text(), QStringLiteral("—"));

    window_->Summary()->TopLists().RefreshSummaryTopLists(machine.Get());
    // The same pointer means the second refresh rewrote the existing items; setting new ones would
    // have deleted this one.
    EXPECT_EQ(table->item(0, 0), first);
    EXPECT_EQ(Peer::ItemsKept(*window_), true);

    // The GPU note names what fdinfo cannot see, except to root, who sees everything.
    auto withGpu = Machine(3, 2 * kSecond);
    withGpu.Gpu(5.0);
    withGpu.Last().gpuPercent.provenance.sourceId = "linux.gpu.drm.fdinfo.process";
    window_->Summary()->TopLists().RefreshSummaryTopLists(withGpu.Get());
    const QString note = table->horizontalHeaderItem(3)->toolTip();
    // Written as an equality so that the test holds both for root, where the tip is empty, and for
    // other users, where it is not.
    EXPECT_EQ(note.isEmpty(), ::geteuid() == 0) << note.toStdString();
    window_->Summary()->TopLists().RefreshSummaryTopLists(Machine(3, 3 * kSecond).Get());
    EXPECT_TRUE(table->horizontalHeaderItem(3)->toolTip().isEmpty());
}

TEST_F(SummaryWindowTest, InspectionListsTheHistoryAndGlowsItsRows) {
    if (!PanelsBuilt()) GTEST_SKIP() << "the Summary panels are not built";
    ShowOnSummary();
    Peer::SetFrameRate(*window_, 60);
    // These entries are what the inspection at two seconds reads; the live snapshot passed later
    // only serves to trigger the refresh.
    for (int s = 1; s <= 3; ++s) Peer::Record(*window_, Machine(20, s * kSecond).Get());
    const auto live = Machine(20, 3 * kSecond);
    window_->Summary()->TopLists().RefreshSummaryTopLists(live.Get());

    // Hovering the memory graph ranks by bytes; every row of the first list is new.
    Peer::Begin(*window_, std::uint64_t(2 * kSecond), 1);
    // Without a displayed snapshot the inspection refreshes nothing: drive the list directly.
    window_->Summary()->TopLists().RefreshSummaryTopLists(live.Get());
    QTableWidget* table = Table();
    ASSERT_GT(table->rowCount(), 0);
    EXPECT_EQ(table->item(0, 0)->data(Qt::UserRole).toUInt(), 119u);
    EXPECT_EQ(Peer::TopTitle(*window_)->property("vfdTitle").toString(),
              QStringLiteral("Top %1 Mem Processes").arg(table->rowCount()));
    EXPECT_EQ(window_->Summary()->TopLists().RankGlowColor(0).alpha(), 117);
    // The glow's colour follows the display's colour settings from one step to the next.
    const DesignMetrics savedMetrics = CurrentDesignMetrics();
    // The last pair repeats the first, so a colour kept from the previous settings would be
    // noticed on the way back too.
    for (const auto& [mode, strength] : {std::pair{0, 1.0}, {3, 1.0}, {3, 0.4}, {0, 1.0}}) {
        CurrentDesignMetrics().displayMode = mode;
        CurrentDesignMetrics().colorStrength = strength;
        EXPECT_EQ(window_->Summary()->TopLists().RankGlowColor(0).rgb(),
                  AdjustColorForDisplay(QColor(0x57, 0xFF, 0x73)).rgb())
            << mode << " " << strength;
    }
    CurrentDesignMetrics() = savedMetrics;
    ASSERT_NE(Peer::GlowTimer(*window_), nullptr);
    EXPECT_TRUE(Peer::GlowTimer(*window_)->isActive());

    // Once faded, the clock stops; with animations off it never runs.
    Advance(std::chrono::milliseconds(1300));
    // Moving now_ fires no timer, so the step that notices the end of the fade is run by hand.
    Peer::Animate(*window_);
    EXPECT_FALSE(window_->Summary()->TopLists().RankGlowColor(0).isValid());
    EXPECT_FALSE(Peer::GlowTimer(*window_)->isActive());

    EXPECT_TRUE(Peer::End(*window_));
    EXPECT_FALSE(Peer::End(*window_));
    Peer::SetFrameRate(*window_, 0);
    Peer::Begin(*window_, std::uint64_t(kSecond), 0);
    window_->Summary()->TopLists().RefreshSummaryTopLists(live.Get());
    // With a frame rate of 0 the rows still get their glow colour; only the timer stays off.
    EXPECT_TRUE(window_->Summary()->TopLists().RankGlowColor(0).isValid());
    EXPECT_FALSE(Peer::GlowTimer(*window_)->isActive());
}

// While the graphs scroll, the fade steps on their clock's ticks, so both share one repaint;
// when the graphs stop, the fade's own clock takes over.
TEST_F(SummaryWindowTest, TheGlowStepsOnTheGraphClockWhileTheGraphsScroll) {
    if (!PanelsBuilt()) GTEST_SKIP() << "the Summary panels are not built";
    ShowOnSummary();
    Peer::SetFrameRate(*window_, 60);
    // The graph clock has to run before the inspection begins, because the new glow then relies on
    // its ticks instead of starting its own timer.
    Peer::StartGraphClock(*window_);
    QTimer* graphClock = Peer::GraphClock(*window_);
    ASSERT_TRUE(graphClock->isActive());
    ASSERT_LE(graphClock->interval(), 33);
    for (int s = 1; s <= 3; ++s) Peer::Record(*window_, Machine(20, s * kSecond).Get());
    const auto live = Machine(20, 3 * kSecond);
    window_->Summary()->TopLists().RefreshSummaryTopLists(live.Get());
    Peer::Begin(*window_, std::uint64_t(2 * kSecond), 1);
    window_->Summary()->TopLists().RefreshSummaryTopLists(live.Get());
    ASSERT_EQ(Peer::PaintedGlowAlpha(*window_, 119), 117);
    QTimer* glowClock = Peer::GlowTimer(*window_);
    EXPECT_TRUE(glowClock == nullptr || !glowClock->isActive());

    // A tick well past the fade's interval steps it; one soon after does not.
    Advance(std::chrono::milliseconds(600));
    Peer::TickGraphClock(*window_);
    const int stepped = Peer::PaintedGlowAlpha(*window_, 119);
    EXPECT_GT(stepped, 0);
    EXPECT_LT(stepped, 117);
    EXPECT_EQ(stepped, window_->Summary()->TopLists().RankGlowColor(0).alpha());
    Advance(std::chrono::milliseconds(5));
    // Only 5 ms after the last step, this tick is too early for another, so the painted value
    // stays although the time has moved.
    Peer::TickGraphClock(*window_);
    EXPECT_EQ(Peer::PaintedGlowAlpha(*window_, 119), stepped);

    // Stopping the graphs midway must hand the fade over, or the rows would keep their half-faded
    // glow.
    Peer::StopGraphClock(*window_);
    ASSERT_FALSE(graphClock->isActive());
    ASSERT_NE(Peer::GlowTimer(*window_), nullptr);
    EXPECT_TRUE(Peer::GlowTimer(*window_)->isActive());
    Advance(std::chrono::milliseconds(1300));
    Peer::Animate(*window_);
    EXPECT_FALSE(Peer::GlowTimer(*window_)->isActive());
}

TEST_F(SummaryWindowTest, ExitedRowsFadeRedOverFiveSeconds) {
    if (!PanelsBuilt()) GTEST_SKIP() << "the Summary panels are not built";
    ShowOnSummary();
    auto machine = Machine(2, kSecond);
    machine.Process(7, "gone", 70).Cpu(99.0).ExitedAt(kSecond);
    const std::int64_t exitedMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(now_.time_since_epoch()).count();
    Peer::SetExitedAt(*window_, core::ProcessKey{7, 70, std::nullopt}, exitedMs);
    window_->Summary()->TopLists().RefreshSummaryTopLists(machine.Get());
    ASSERT_TRUE(Table()->item(0, 0)->data(Qt::UserRole + 2).toBool());
    EXPECT_EQ(window_->Summary()->TopLists().RankGlowColor(0).alpha(), 77);
    // No refresh or step runs in between: the colour follows the clock when it is asked for. Half
    // of the starting 77 is 38.5, and after 5000 ms the colour is invalid, which means no glow.
    Advance(std::chrono::milliseconds(2500));
    // Halfway, give or take the step of the fade it is in.
    EXPECT_NEAR(window_->Summary()->TopLists().RankGlowColor(0).alpha(), 38, 3);
    Advance(std::chrono::milliseconds(2500));
    EXPECT_FALSE(window_->Summary()->TopLists().RankGlowColor(0).isValid());
}

TEST_F(SummaryWindowTest, TopPanelAndColumnsGiveWayAsThePageNarrows) {
    if (!PanelsBuilt()) GTEST_SKIP() << "the Summary panels are not built";
    ShowOnSummary();
    Peer::ShowContentWithTile(*window_);
    auto* area = qobject_cast<QScrollArea*>(Peer::Content(*window_));
    ASSERT_NE(area, nullptr);
    QFrame* top = Peer::TopPanel(*window_);
    QFrame* meters = Peer::MetersPanel(*window_);
    ASSERT_TRUE(top && meters);
    // The area's own frame and scroll bar beside the viewport.
    const int chrome = area->width() - area->viewport()->width();
    // Computed from the widgets because size hints vary with font and style. At 243 pixels beyond
    // this sum the panel is still hidden, at 244 it shows.
    const int threshold =
        meters->sizeHint().width() + window_->Summary()->TopLists().TopPanelMinimumWidth();
    for (const auto& [extra, shown] : {std::pair{243, false}, std::pair{244, true}}) {
        area->resize(threshold + extra + chrome, area->height());
        ASSERT_EQ(area->viewport()->width(), threshold + extra);
        Peer::Relayout(*window_);
        // isVisibleTo asks whether the panel would show along with its window, apart from whether
        // that window is on screen.
        EXPECT_EQ(top->isVisibleTo(window_.get()), shown) << extra;
    }

    QTableWidget* table = Table();
    window_->Summary()->TopLists().RefreshSummaryTopLists(Machine(5, kSecond).Get());
    const int tableChrome = table->width() - table->viewport()->width();
    const auto hidden = [table] {
        std::vector<int> columns;
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->isColumnHidden(c)) columns.push_back(c);
        return columns;
    };
    table->resize(4000, table->height());
    window_->Summary()->TopLists().FitTopListColumns();
    EXPECT_TRUE(hidden().empty());
    std::vector<std::vector<int>> seen;
    // Narrows in 5-pixel steps and notes the hidden set only when it changes. A column that came
    // back on the way down would add an entry, so the four expected sets also prove a fixed order:
    // 3 goes first, then 0, then 4.
    for (int width = 2000; width > 0; width -= 5) {
        table->resize(width + tableChrome, table->height());
        window_->Summary()->TopLists().FitTopListColumns();
        if (seen.empty() || seen.back() != hidden()) seen.push_back(hidden());
    }
    const std::vector<std::vector<int>> expected{{}, {3}, {0, 3}, {0, 3, 4}};
    EXPECT_EQ(seen, expected);
}

TEST_F(SummaryWindowTest, RowCapacityFollowsTheTableHeight) {
    if (!PanelsBuilt()) GTEST_SKIP() << "the Summary panels are not built";
    QTableWidget* table = Table();
    ASSERT_NE(table, nullptr);
    QWidget* viewport = table->viewport();
    const int row = table->verticalHeader()->defaultSectionSize();
    // A height of 0 falls back to 8 rows, a height below one row still gives 1, and three and a
    // half rows are rounded down to 3.
    for (const auto& [height, rows] :
         {std::pair{0, 8}, std::pair{1, 1}, std::pair{3 * row + row / 2, 3}}) {
        viewport->resize(viewport->width(), height);
        EXPECT_EQ(window_->Summary()->TopLists().TopListRowCapacity(), rows) << height;
    }
}

TEST(SummaryFitting, TilesAndGrowGeometry) {
    // The second argument takes room from the tiles: raising it from 0 to 10 leaves space for
    // three in 300 pixels instead of four. At 24 pixels the result is empty rather than a count of
    // zero.
    EXPECT_EQ(SummaryTilesThatFit(300, 0), 4);
    EXPECT_EQ(SummaryTilesThatFit(300, 10), 3);
    EXPECT_EQ(SummaryTilesThatFit(60, 0), 1);
    EXPECT_FALSE(SummaryTilesThatFit(24, 0).has_value());
    // Tiles widened to hold their texts count at their own widths, in strip order; narrower
    // ones still take the tile width, and the first tile always shows.
    const int wide[] = {120, 100};
    // The widths describe only the first tiles and do not limit the count, as the narrow case
    // below shows by reaching 4 with two widths. Here 120 + 100 leaves too little for a third.
    EXPECT_EQ(SummaryTilesThatFit(300, 0, wide), 2);
    const int narrow[] = {50, 50};
    EXPECT_EQ(SummaryTilesThatFit(300, 0, narrow), 4);
    const int tooWide[] = {400, 70};
    EXPECT_EQ(SummaryTilesThatFit(300, 0, tooWide), 1);
    const int fitsExactly[] = {216, 70};
    EXPECT_EQ(SummaryTilesThatFit(300, 0, fitsExactly), 2);

    // A 1920 x 1080 screen with a 40-pixel panel on top; a 30-pixel title bar.
    const QRect available(0, 40, 1920, 1040);
    // The window grows by what the viewport lacks: 700 - 600 = 100 makes 800 into 900. A frame
    // that would pass the bottom edge at 1080 moves up: 800 needed gives a height of 1000 and a
    // frame of 1030, so its top goes to 1080 - 1030 = 50. The most the area allows is 1040 - 30 =
    // 1010, with the top at 40.
    struct Case {
        const char* name;
        QRect frame;
        int windowHeight, viewportHeight, needed;
        std::optional<QPoint> topLeft;
        int height;
    } cases[] = {
        {"fits", QRect(100, 100, 1200, 830), 800, 600, 500, std::nullopt, 0},
        {"grows in place", QRect(100, 100, 1200, 830), 800, 600, 700, QPoint(100, 100), 900},
        {"moves up", QRect(100, 300, 1200, 830), 800, 600, 800, QPoint(100, 50), 1000},
        {"capped at the area's top", QRect(100, 300, 1200, 830), 800, 600, 2000, QPoint(100, 40),
         1010},
        {"no room", QRect(0, 40, 1200, 1040), 1010, 600, 2000, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const auto grown =
            SummaryGrowGeometry(c.frame, c.windowHeight, c.viewportHeight, c.needed, available);
        // Compared first, so the fields below are read only when both sides hold a value.
        ASSERT_EQ(grown.has_value(), c.topLeft.has_value()) << c.name;
        if (!grown) continue;
        EXPECT_EQ(grown->topLeft, *c.topLeft) << c.name;
        EXPECT_EQ(grown->height, c.height) << c.name;
    }
}

TEST_F(SummaryWindowTest, TheWindowGrowsOnlyOnceAndOnlyOnTheSummary) {
    // Another page first cancels the grow for good.
    window_->ShowPage(kProcessesPage);
    window_->show();
    window_->GrowWindowToFit(100000);
    EXPECT_FALSE(TaskManagerWindowTestPeer::MayGrowToFitSummary(*window_));

    // The earlier request spent the one chance to grow, so it is armed again for each case. Asking
    // while maximized spends it too, even on the Summary.
    Peer::SetGrowPending(*window_, true);
    window_->showMaximized();
    window_->ShowPage(kSummaryPage);
    window_->GrowWindowToFit(100000);
    EXPECT_FALSE(TaskManagerWindowTestPeer::MayGrowToFitSummary(*window_));

    window_->showNormal();
    window_->resize(900, 300);
    // Lets the return from maximized and the resize take effect, so the growth starts from a low
    // height with room above it.
    QCoreApplication::processEvents();
    Peer::SetGrowPending(*window_, true);
    // Not laid out yet: the grow waits for the content and its tiles.
    window_->GrowWindowToFit(100000);
    EXPECT_TRUE(TaskManagerWindowTestPeer::MayGrowToFitSummary(*window_));
    Peer::ShowContentWithTile(*window_);
    window_->GrowWindowToFit(100000);
    ASSERT_FALSE(TaskManagerWindowTestPeer::MayGrowToFitSummary(*window_));
    const QRect available = window_->screen()->availableGeometry();
    EXPECT_GT(window_->height(), 300);
    EXPECT_GE(window_->frameGeometry().top(), available.top());
    const int grown = window_->height();
    // The chance is spent, so even a larger request leaves the height alone.
    window_->GrowWindowToFit(200000);
    EXPECT_EQ(window_->height(), grown);
}

}  // namespace
}  // namespace kavo::host::linux_client
