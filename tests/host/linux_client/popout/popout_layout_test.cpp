/*
 * Checks how the popout shares out its size among meter tiles, the processor map and the process
 * rows, and how it takes a saved size. The fixture replaces the screen list with one fixed area
 * and resizes the window, then runs the reflow directly through the peer. Expected heights are
 * taken from the window's own preferred height, minimum height and spacing, and the tests step one
 * pixel across each limit. A readout has to be applied before rows or the map can appear.
 */
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <string>
#include <vector>

#include "host/linux_client/popout/popout_readout.h"
#include "host/linux_client/popout/popout_window.h"
#include "tests/host/linux_client/popout/popout_window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using Peer = PopoutWindowTestPeer;
using test_support::ShippedSkin;

// Pids start at 1 and differ from row to row. The readout can hold more processes than fit, so the
// window's height decides how many are shown.
PopoutReadout Busy(int processes, int cores) {
    PopoutReadout readout;
    for (int i = 0; i < processes; ++i) {
        PopoutProcessRow row;
        row.name = QStringLiteral("p%1").arg(i);
        row.key.pid = std::uint32_t(i + 1);
        readout.processes.push_back(row);
    }
    readout.cores.assign(std::size_t(cores), 30.0);
    return readout;
}

class PopoutLayoutTest : public ::testing::Test {
  protected:
    PopoutLayoutTest() {
        PopoutSeams seams;
        // A fixed screen of 1280 by 1000 keeps the real display out of the results; the 1280 is
        // what an oversized saved width is cut to.
        seams.screenAreas = [] { return std::vector<QRect>{QRect(0, 0, 1280, 1000)}; };
        popout.SetSeams(seams);
    }
    void ResizeTo(int width, int height) {
        popout.resize(width, height);
        Peer::Reflow(popout);
    }
    int Margins() const {
        const QMargins m = popout.layout()->contentsMargins();
        return m.left() + m.right();
    }
    PopoutWindow popout{ShippedSkin("com.kavo.console"), {}};
};

TEST_F(PopoutLayoutTest, TwoColumnsOfTilesOnlyFromTheWidthThatHoldsThem) {
    // The widths below hold only for a skin with two meter columns and this padding, so a changed
    // skin stops the test here.
    ASSERT_EQ(popout.Skin().meterColumns, 2);
    ASSERT_EQ(popout.Skin().padding, 10.0F);
    QGridLayout* grid = Peer::MeterGrid(popout);
    QWidget* second = Peer::Tiles(popout).at(1).surface;
    struct Case {
        int layoutWidth;
        int row;
        int column;
    };
    // The widths exclude the margins, which are added back for the resize. At 202 the second tile
    // sits beside the first; one pixel less moves it to row 1, column 0.
    for (const Case c : {Case{202, 0, 1}, Case{201, 1, 0}, Case{400, 0, 1}}) {
        ResizeTo(c.layoutWidth + Margins(), 600);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(second), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, c.row) << c.layoutWidth;
        EXPECT_EQ(column, c.column) << c.layoutWidth;
    }
}

TEST_F(PopoutLayoutTest, EachRowHeightMoreShowsOneMoreRow) {
    popout.ApplyReadout(Busy(20, 8));
    const int width = popout.width();
    const int five = popout.PreferredHeight(width, 5, true);
    ResizeTo(width, five);
    EXPECT_EQ(Peer::VisibleRows(popout), 5);
    const auto& rows = Peer::ProcessRows(popout);
    // One more row costs its own height plus the spacing, so the limits below are whole multiples
    // of this.
    const int pitch = rows.front().surface->height() + 3;  // the list's spacing
    // For more = 1, one pixel short of a full pitch still shows 5 rows and the full pitch shows 6.
    // The heading's number has to follow.
    for (int more = 1; more <= 3; ++more) {
        ResizeTo(width, five + more * pitch - 1);
        EXPECT_EQ(Peer::VisibleRows(popout), 4 + more);
        ResizeTo(width, five + more * pitch);
        EXPECT_EQ(Peer::VisibleRows(popout), 5 + more);
        ASSERT_GE(rows.size(), std::size_t(5 + more)) << "rows are made as they fit";
        EXPECT_FALSE(rows[std::size_t(4 + more)].surface->isHidden());
        EXPECT_EQ(Peer::ProcessHeading(popout)->text(),
                  QStringLiteral("TOP %1 PROCESSES").arg(5 + more));
    }
    // Shrinking hides rows and keeps them.
    ResizeTo(width, five);
    // Eight is the most that were shown, 5 + 3; the rows beyond the fifth are hidden, not deleted.
    EXPECT_EQ(rows.size(), 8U);
    EXPECT_TRUE(rows[5].surface->isHidden());
    EXPECT_EQ(Peer::VisibleRows(popout), 5);
}

TEST_F(PopoutLayoutTest, TheHeatMapGoesFirstAndTooLowLeavesNoRows) {
    popout.ApplyReadout(Busy(20, 256));
    // The narrowest window gives the fewest squares per row, so 256 of them make the map tall.
    const int width = popout.minimumWidth();
    ResizeTo(width, 800);
    ASSERT_FALSE(Peer::CoreBlock(popout)->isHidden());
    const int minimum = popout.minimumHeight();
    const int spacing = Peer::BodyLayout(popout)->spacing();
    const int block = Peer::CoreBlock(popout)->height();
    ASSERT_GT(block, 60) << "256 processors take many rows at this width";

    // This height is exactly enough for the map and its spacing, with nothing left for rows. One
    // pixel less hides the map, and the rows then take the room.
    ResizeTo(width, minimum + spacing + block);
    EXPECT_FALSE(Peer::CoreBlock(popout)->isHidden());
    EXPECT_EQ(Peer::VisibleRows(popout), 0);
    ResizeTo(width, minimum + spacing + block - 1);
    EXPECT_TRUE(Peer::CoreBlock(popout)->isHidden());
    EXPECT_GT(Peer::VisibleRows(popout), 0) << "the map's height goes to the rows";
    EXPECT_FALSE(Peer::ProcessTile(popout)->isHidden());

    ResizeTo(width, minimum);
    EXPECT_EQ(popout.height(), minimum);
    EXPECT_EQ(Peer::VisibleRows(popout), 0);
    EXPECT_TRUE(Peer::ProcessTile(popout)->isHidden());
    EXPECT_EQ(Peer::ProcessHeading(popout)->text(), QStringLiteral("TOP 0 PROCESSES"));
    EXPECT_FALSE(Peer::Tiles(popout).front().surface->isHidden()) << "the tiles always stay";
}

TEST_F(PopoutLayoutTest, ASavedSizeIsReadStrictlyAndKeptOnTheScreen) {
    const QSize initial = popout.size();
    // In turn: no comma, a zero width, a number out of range, letters, a third number and an empty
    // text. Each is ignored whole and the size stays as it was.
    for (const char* text : {"300", "0,200", "10001,200", "a,b", "300,200,1", ""}) {
        popout.RestoreSize(QString::fromLatin1(text));
        EXPECT_EQ(popout.size(), initial) << text;
    }
    popout.RestoreSize(QStringLiteral("300,200"));
    EXPECT_EQ(popout.size(), QSize(300, 200));
    // A restored size is the user's: the first readout does not grow the window.
    popout.ApplyReadout(Busy(20, 8));
    EXPECT_EQ(popout.size(), QSize(300, 200));
    // A well-formed size that does not fit is adjusted, not refused: 5000 comes down to the
    // screen's 1280 and 20 goes up to 146.
    popout.RestoreSize(QStringLiteral("5000,200"));
    EXPECT_EQ(popout.width(), 1280);
    popout.RestoreSize(QStringLiteral("20,200"));
    EXPECT_EQ(popout.width(), 146);

    // This skin's window keeps its own width of 289 whatever width was saved.
    PopoutWindow fixed(ShippedSkin("retro"), {});
    fixed.RestoreSize(QStringLiteral("300,200"));
    EXPECT_EQ(fixed.width(), 289);
}

TEST_F(PopoutLayoutTest, TheFirstReadoutGrowsAnUnrestoredWindowToItsRows) {
    // Starting from the minimum height, with no size restored, means the growth can come only from
    // the first readout.
    ResizeTo(popout.width(), popout.minimumHeight());
    popout.ApplyReadout(Busy(20, 8));
    EXPECT_EQ(popout.height(), popout.PreferredHeight(popout.width(), 5, true));
    EXPECT_EQ(Peer::VisibleRows(popout), 5);
}

}  // namespace
}  // namespace kavo::host::linux_client
