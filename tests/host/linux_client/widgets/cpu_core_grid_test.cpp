/*
 * Checks how the grid packs its square tiles, which pixels its paints cover and where its hover
 * label goes. Layout tests resize a hidden grid, call UpdateCellLayout themselves and read the
 * outcome from gridSize and the viewport's geometry. Paint and hover tests need a shown window and
 * then a turn of the event loop, so that items are laid out and the viewport's opaque-paint
 * attribute is up to date. The design metrics are shared by the process, so the tests that paint
 * set the defaults first.
 */
#include "host/linux_client/widgets/cpu_core_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainterPath>
#include <QTest>
#include <optional>

#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/cpu_core_grid_delegate.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/timeline_repaint.h"
#include "tests/host/linux_client/support/paint_regions.h"
#include "tests/host/linux_client/widgets/shown_pixels.h"

namespace kavo::host::linux_client {
namespace {

// A grid whose contents rectangle is exactly the requested size.
struct BareGrid {
    explicit BareGrid(int tiles) {
        grid.setFrameStyle(0);
        for (int i = 0; i < tiles; ++i) grid.addItem(QString());
    }
    // The viewport margins, read from where they put the viewport.
    QMargins Margins() const {
        const QRect contents = grid.contentsRect();
        const QRect viewport = grid.viewport()->geometry();
        // QRect's right and bottom name the last pixel inside, so the differences are plain gaps:
        // contents 0 to 400 and a viewport 100 to 300 give 100 on each side.
        return QMargins(viewport.left() - contents.left(), viewport.top() - contents.top(),
                        contents.right() - viewport.right(), contents.bottom() - viewport.bottom());
    }
    CpuCoreGridWidget grid;
};

// For 8 tiles in 401 x 100, two rows allow 50 pixels each and 4 columns use 200. Halving the 201
// left over gives margins of 100, and the odd pixel stays in the viewport, which is 201 wide.
// Likewise 3 tiles of 31 take 93 of 100, leaving 3 on each side.
TEST(CpuCoreGridTest, PacksTheLargestSquaresAndCentresThem) {
    const struct {
        int tiles;
        QSize contents;
        int tile;
        std::optional<QMargins> margins;  // unset where the viewport cannot shrink that far
    } cases[] = {
        {8, {401, 100}, 50, QMargins(100, 0, 100, 0)},  // 4 x 2 beats every wider tie
        {5, {11, 1}, 1, std::nullopt},                  // nothing fits: one column of 1-pixel tiles
        {1, {2, 1}, 1, QMargins(0, 0, 0, 0)},
        {3, {100, 31}, 31, QMargins(3, 0, 3, 0)},
    };
    for (const auto& c : cases) {
        BareGrid bare(c.tiles);
        bare.grid.resize(c.contents);
        bare.grid.UpdateCellLayout();
        EXPECT_EQ(bare.grid.gridSize(), QSize(c.tile, c.tile)) << c.tiles;
        EXPECT_EQ(bare.grid.item(c.tiles - 1)->sizeHint(), QSize(c.tile, c.tile)) << c.tiles;
        if (c.margins) EXPECT_EQ(bare.Margins(), *c.margins) << c.tiles;
    }
}

TEST(CpuCoreGridTest, LeavesLayoutAloneWithoutItemsOrRoom) {
    BareGrid empty(0);
    empty.grid.resize(200, 100);
    const QRect before = empty.grid.viewport()->geometry();
    empty.grid.UpdateCellLayout();
    EXPECT_EQ(empty.grid.viewport()->geometry(), before);

    // A width of 1 or a height of 0 counts as no room, while the 2 x 1 grid of the packing test is
    // still laid out. Each size starts from a valid 50-pixel layout, so a skipped call can be told
    // from one that reset the values.
    for (const QSize size : {QSize(1, 100), QSize(100, 0)}) {
        BareGrid bare(8);
        bare.grid.resize(401, 100);
        bare.grid.UpdateCellLayout();
        const QRect laidOut = bare.grid.viewport()->geometry();
        ASSERT_EQ(laidOut.left(), 100);
        bare.grid.resize(size);
        // Qt holds back the resize event of a hidden widget, so only new margins set by this call
        // could move the viewport.
        bare.grid.UpdateCellLayout();
        EXPECT_EQ(bare.grid.gridSize(), QSize(50, 50)) << size.width();
        EXPECT_EQ(bare.grid.viewport()->geometry(), laidOut) << "margins untouched";
    }
}

TEST(CpuCoreGridTest, FillsTheGroundOnlyBesideOpaqueTiles) {
    CurrentDesignMetrics() = DesignMetrics{};
    BareGrid bare(5);  // three columns of tiles on two rows: the sixth cell stays empty
    bare.grid.setItemDelegate(new CpuCoreGridDelegate(&bare.grid, [](int row, const QRectF& plot) {
        CoreTileGraph graph;
        graph.series_color = QColor(0x30, 0xA0, 0xFF);
        graph.series_path.moveTo(plot.left(), plot.bottom() - row * 5);
        graph.series_path.lineTo(plot.right(), plot.top() + row * 3);
        graph.grid_x = {plot.center().x()};
        return graph;
    }));
    QWidget* viewport = bare.grid.viewport();
    QPalette palette = viewport->palette();
    const QColor ground(0x12, 0x34, 0x56);
    palette.setColor(viewport->backgroundRole(), ground);
    viewport->setPalette(palette);
    viewport->setAutoFillBackground(true);
    bare.grid.resize(211, 140);
    bare.grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare.grid));
    bare.grid.UpdateCellLayout();
    QApplication::processEvents();
    // 211 / 3 and 140 / 2 both give 70, so the empty cell spans x 140 to 209 and y 70 to 139, with
    // its centre at (175, 105).
    ASSERT_EQ(bare.grid.gridSize(), QSize(70, 70));

    const auto render = [&] {
        // Anything the grid leaves unpainted shows as magenta.
        QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        viewport->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    // With the attribute off, Qt fills the viewport's background before the paint event; with it
    // on, Qt skips that and the grid has to paint the ground itself. Clearing it here makes the
    // first image the reference for the second.
    viewport->setAttribute(Qt::WA_OpaquePaintEvent, false);
    const QImage filledFirst = render();
    QApplication::processEvents();  // the grid marks its viewport as painting all of itself
    ASSERT_TRUE(viewport->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage besideTiles = render();
    EXPECT_EQ(besideTiles.pixelColor(175, 105), ground) << "the empty cell";
    EXPECT_EQ(besideTiles, filledFirst);

    // Smaller tiles leave an empty cell where a tile was.
    bare.grid.resize(151, 100);
    bare.grid.UpdateCellLayout();
    QApplication::processEvents();
    ASSERT_EQ(bare.grid.gridSize(), QSize(50, 50));
    ASSERT_TRUE(viewport->testAttribute(Qt::WA_OpaquePaintEvent));
    const QImage smaller = render();
    // The empty cell is now centred on (125, 75), which lay inside the fifth tile at 70 pixels, so
    // ground filled for the old layout would miss it.
    EXPECT_EQ(smaller.pixelColor(125, 75), ground) << "the empty cell";
    viewport->setAttribute(Qt::WA_OpaquePaintEvent, false);
    EXPECT_EQ(smaller, render());
    // Lets the grid set the attribute again, as after the first render; otherwise the final check
    // could pass on the value cleared by hand.
    QApplication::processEvents();

    // A ground that is no longer solid is filled under everything again.
    viewport->setAutoFillBackground(false);
    render();
    QApplication::processEvents();
    EXPECT_FALSE(viewport->testAttribute(Qt::WA_OpaquePaintEvent));
}

// A step of the timeline repaints the shown tiles' cells and no more, and leaves the window as
// a repaint of the whole grid would.
TEST(CpuCoreGridTest, TimelineRepaintsTheTilesAlone) {
    CurrentDesignMetrics() = DesignMetrics{};
    BareGrid bare(5);  // three columns on two rows: the sixth cell stays empty
    double phase = 0;
    // The lambda holds phase by reference, so changing it alters the next paint without any call
    // to the delegate.
    bare.grid.setItemDelegate(new CpuCoreGridDelegate(&bare.grid, [&](int row, const QRectF& plot) {
        CoreTileGraph graph;
        graph.series_color = QColor(0x30, 0xA0, 0xFF);
        graph.series_path.moveTo(plot.left() + phase, plot.bottom() - row * 5);
        graph.series_path.lineTo(plot.right(), plot.top() + row * 3 + phase);
        graph.grid_x = {plot.left() + 20 - phase};
        graph.caret = QPointF(plot.right(), plot.bottom());
        graph.caret_visible = true;
        return graph;
    }));
    QWidget* viewport = bare.grid.viewport();
    QPalette palette = viewport->palette();
    palette.setColor(viewport->backgroundRole(), QColor(0x12, 0x34, 0x56));
    viewport->setPalette(palette);
    viewport->setAutoFillBackground(true);
    bare.grid.resize(211, 140);
    bare.grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare.grid));
    bare.grid.UpdateCellLayout();
    QApplication::processEvents();
    ASSERT_EQ(bare.grid.gridSize(), QSize(70, 70));
    EXPECT_EQ(bare.grid.TimelineRect(), QRect(0, 0, 210, 140));

    test_support::ShownPixels(bare.grid);  // the first paint marks the viewport opaque
    test::PaintRegions painted;
    viewport->installEventFilter(&painted);
    for (const double step : {0.4, 1.7}) {
        SCOPED_TRACE(step);
        phase = step;
        painted.region = QRegion();
        RepaintTimeline(bare.grid);
        const QImage stepped = test_support::ShownPixels(bare.grid);
        // The region takes in the empty sixth cell but not the grid's spare pixel column at x 210.
        // It is read before update() asks for the whole viewport.
        EXPECT_EQ(painted.region, QRegion(0, 0, 210, 140));
        viewport->update();
        EXPECT_EQ(stepped, test_support::ShownPixels(bare.grid));
    }
    viewport->removeEventFilter(&painted);
}

// Eight tiles in 401 x 100 make 4 columns and 2 rows of 50-pixel tiles, in a viewport that starts
// at x 100 and is 201 wide.
class CpuCoreGridHoverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CurrentDesignMetrics() = DesignMetrics{};
        for (int i = 0; i < 8; ++i) bare.grid.addItem(QString());
        bare.grid.SetCellNameProvider(
            [](int i) { return QStringLiteral("Logical processor %1").arg(i); });
        bare.grid.resize(401, 100);
        bare.grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare.grid));
        bare.grid.UpdateCellLayout();
        QApplication::processEvents();  // let the list lay its items out
    }
    // Sends the move straight to the viewport, so no real pointer is needed. The item must already
    // be laid out, which SetUp ensures, and the position is in viewport coordinates like
    // visualItemRect.
    void HoverTile(int row) {
        const QPoint at = bare.grid.visualItemRect(bare.grid.item(row)).center();
        QMouseEvent move(QEvent::MouseMove, at, bare.grid.viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bare.grid.viewport(), &move);
    }
    BareGrid bare{0};
};

TEST_F(CpuCoreGridHoverTest, LabelStaysInsideTheViewportAndDropsBelowTopTiles) {
    HoverTile(0);
    const QRect tile = bare.grid.visualItemRect(bare.grid.item(0));
    const QRect label = bare.grid.HoverLabelRect();
    ASSERT_FALSE(label.isNull());
    // The tile covers y 0 to 49, four pixel rows stay free and the label starts at 54.
    EXPECT_EQ(label.top(), tile.top() + tile.height() + 4) << "no room above a top-row tile";
    EXPECT_GE(label.left(), 0);
    EXPECT_LE(label.right(), bare.grid.viewport()->width() - 1);

    HoverTile(7);
    const QRect last = bare.grid.visualItemRect(bare.grid.item(7));
    const QRect below = bare.grid.HoverLabelRect();
    // The tile starts at y 50, so a label whose last pixel row is 45 leaves rows 46 to 49 free.
    EXPECT_EQ(below.bottom(), last.top() - 4 - 1) << "room above a second-row tile";
    EXPECT_LE(below.right(), bare.grid.viewport()->width() - 1);

    bare.grid.SetCellNameProvider([](int) { return QString(); });
    EXPECT_TRUE(bare.grid.HoverLabelRect().isNull()) << "an empty name draws no label";
    bare.grid.SetCellNameProvider(
        [](int) { return QStringLiteral("A name far wider than the whole viewport of the grid"); });
    // Tile 7 is still hovered. A label wider than the viewport cannot stay inside, so its left
    // edge is held at 0 and the start of the name remains visible.
    EXPECT_EQ(bare.grid.HoverLabelRect().left(), 0);
}

TEST_F(CpuCoreGridHoverTest, CellsReadTheProvidersInWidgetCoordinates) {
    bare.grid.SetCellDescriptionProvider([](int i) { return QStringLiteral("%1%").arg(i * 10); });
    EXPECT_FALSE(bare.grid.HasCellValues());
    EXPECT_EQ(bare.grid.CellCount(), 8);
    EXPECT_EQ(bare.grid.CellName(3), QStringLiteral("Logical processor 3"));
    EXPECT_EQ(bare.grid.CellDescription(3), QStringLiteral("30%"));
    // Text descriptions do not count as cell values, so even a valid index has none here.
    EXPECT_FALSE(bare.grid.CellValue(3).has_value());
    // visualItemRect is relative to the viewport and CellRect to the grid, so the two differ by
    // the viewport's position.
    EXPECT_EQ(bare.grid.CellRect(0).topLeft(),
              bare.grid.visualItemRect(bare.grid.item(0)).topLeft() + bare.grid.viewport()->pos());
    EXPECT_EQ(bare.grid.CellRect(0).topLeft(), QPoint(100, 0));
    EXPECT_TRUE(bare.grid.CellRect(8).isNull());
}

}  // namespace
}  // namespace kavo::host::linux_client
