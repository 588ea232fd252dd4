/*
 * Checks the popout's grid of processor squares: where each cell sits, what it says to screen
 * readers, how its load is coloured and how often changes are announced. The first three tests use
 * the widget alone. The last one feeds readouts to a whole popout and moves a recorder's clock by
 * hand, so the order of clock steps and readouts decides what is announced.
 */
#include "host/linux_client/popout/popout_core_grid.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "host/linux_client/popout/popout_readout.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "tests/host/linux_client/popout/popout_window_test_peer.h"
#include "tests/host/linux_client/widgets/accessibility_recorder.h"

namespace kavo::host::linux_client {
namespace {

using Peer = PopoutWindowTestPeer;
using test_support::ShippedSkin;

std::vector<std::optional<double>> Loads(int count, double value = 50.0) {
    return std::vector<std::optional<double>>(std::size_t(count), value);
}

TEST(PopoutCoreGridTest, CellsSitInCentredRowsOfFourPixelSquares) {
    struct Case {
        int width;
        int cells;
        int index;
        QRect rect;
    };
    // Squares are 4 pixels with 2 between them, a pitch of 6, so 17 take 17 * 4 + 16 * 2 = 100
    // pixels. The 3 cells left over from 20 take 16, so they start at (100 - 16) / 2 = 42 and the
    // last is at 42 + 2 * 6 = 54.
    const Case cases[] = {
        {100, 16, 0, QRect(3, 0, 4, 4)},  // 17 fit a row; 16 leave (100 - 94) / 2
        {100, 16, 15, QRect(93, 0, 4, 4)},
        {100, 20, 16, QRect(96, 0, 4, 4)},  // the full first row of 17
        {100, 20, 17, QRect(42, 6, 4, 4)},  // a second row of 3, centred
        {100, 20, 19, QRect(54, 6, 4, 4)},
        {9, 3, 2, QRect(2, 12, 4, 4)},  // under 10 pixels: one per row
        {100, 20, 20, QRect()},         // no such cell
    };
    for (const Case& c : cases) {
        PopoutCoreGridWidget grid;
        grid.resize(c.width, 40);
        grid.SetCells(Loads(c.cells));
        EXPECT_EQ(grid.CellRect(c.index), c.rect) << c.width << " " << c.index;
    }
    EXPECT_EQ(PopoutCoreGridWidget::CellsPerRow(100), 17);
}

TEST(PopoutCoreGridTest, CellsAreNamedAndDescribedForScreenReaders) {
    PopoutCoreGridWidget grid;
    grid.SetCells({42.5, std::nullopt, 100.0});
    EXPECT_TRUE(grid.HasCellValues());
    EXPECT_EQ(grid.CellCount(), 3);
    EXPECT_EQ(grid.CellName(0), QStringLiteral("CPU 0"));
    EXPECT_EQ(grid.CellDescription(0), QStringLiteral("42.5%"));
    EXPECT_EQ(grid.CellDescription(1), QStringLiteral("Unavailable"));
    EXPECT_EQ(grid.CellDescription(3), QStringLiteral("Unavailable"));
    EXPECT_EQ(grid.CellDescription(-1), QStringLiteral("Unavailable"));
    EXPECT_EQ(grid.CellValue(2), 100.0);
    EXPECT_FALSE(grid.CellValue(3).has_value());
}

TEST(PopoutCoreGridTest, AnUnknownLoadPaintsIdleAndColoursBlendWithAlpha) {
    PopoutCoreGridWidget grid;
    grid.resize(40, 10);
    // The two alphas differ so that blending shows: a load of 50 % lies halfway between 255 and
    // 55, at 155.
    grid.SetColors(QColor(0, 0, 200, 255), QColor(200, 100, 0, 55));
    grid.SetCells({std::nullopt, 0.0, 100.0, 50.0, 250.0});
    QImage image(grid.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, so the transparent fill survives
    // wherever the grid paints nothing.
    grid.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto at = [&](int cell) {
        return QColor::fromRgba(image.pixel(grid.CellRect(cell).center()));
    };
    EXPECT_EQ(at(0), QColor(0, 0, 200, 255));
    EXPECT_EQ(at(1), at(0));
    EXPECT_EQ(at(2).alpha(), 55);
    EXPECT_EQ(at(4), at(2)) << "over 100 % paints as full";
    EXPECT_EQ(at(3).alpha(), 155) << "alpha moves with the load";
    // Nothing between the squares.
    EXPECT_EQ(qAlpha(image.pixel(grid.CellRect(0).right() + 1, 1)), 0);
}

// Value changes reach screen readers at most once a second.
TEST(PopoutCoreGridTest, ValueNotificationsComeAtMostOncePerSecond) {
    InstallAccessibilityFactory();
    test::AccessibilityRecorder recorder;
    if (!test::AccessibilityRecorder::Listening())
        GTEST_SKIP() << test::AccessibilityRecorder::kNotListening;
    PopoutWindow popout(ShippedSkin("retro"), {});
    PopoutReadout readout;
    readout.cores = Loads(4, 10.0);
    popout.ApplyReadout(readout);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Peer::CoreGrid(popout));
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->childCount(), 4);
    // Each cell's interface is asked for once, so it exists before the values change.
    for (int i = 0; i < 4; ++i) face->child(i);

    const auto announced = [&] {
        const std::size_t n = recorder.Count(QAccessible::ValueChanged);
        // Clearing the events makes each count cover just the time since the previous call.
        recorder.Events().clear();
        return n;
    };
    // Five seconds put the next readout well clear of the one second limit after the first.
    recorder.Advance(5000);
    readout.cores = Loads(4, 20.0);
    popout.ApplyReadout(readout);
    EXPECT_EQ(announced(), 4U);
    recorder.Advance(500);
    readout.cores = Loads(4, 30.0);
    popout.ApplyReadout(readout);
    EXPECT_EQ(announced(), 0U);
    // This makes a full second since the last announcement. The readout is the same as before, so
    // the four events are for the change to 30 % that was held back at 500 ms.
    recorder.Advance(500);
    popout.ApplyReadout(readout);
    EXPECT_EQ(announced(), 4U);
}

}  // namespace
}  // namespace kavo::host::linux_client
