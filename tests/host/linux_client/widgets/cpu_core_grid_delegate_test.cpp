#include "host/linux_client/widgets/cpu_core_grid_delegate.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <optional>
#include <vector>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"
#include "tests/host/linux_client/widgets/delegate_painting_test.h"
#include "tests/host/linux_client/widgets/shown_pixels.h"

namespace kavo::host::linux_client {
namespace {

class CpuCoreGridDelegateTest : public DelegatePaintingTest {};

TEST_F(CpuCoreGridDelegateTest, TileHeaderAppearsFrom38By32AndPlotStaysPositive) {
    const struct {
        QSize cell;  // the tile is the cell inset by 2 on every side
        double plotOffset;
        QSizeF plot;
    } cases[] = {
        {{41, 44}, 2, {31, 35}},   // 37 × 40 tile: no header
        {{42, 44}, 10, {32, 27}},  // 38 × 40 tile: a quarter of 40
        {{42, 35}, 2, {32, 26}},   // 38 × 31 tile: too low for a header
        {{104, 104}, 15, {94, 82}}, {{3, 3}, 2, {1, 1}},
    };
    for (const auto& c : cases) {
        std::optional<QRectF> plot;
        CpuCoreGridDelegate delegate(nullptr, [&](int, const QRectF& rect) {
            plot = rect;
            return CoreTileGraph{};
        });
        Paint(delegate, QRect(QPoint(0, 0), c.cell));
        ASSERT_TRUE(plot.has_value());
        EXPECT_DOUBLE_EQ(plot->top() - 2, c.plotOffset) << c.cell.width() << "x" << c.cell.height();
        EXPECT_EQ(plot->size(), c.plot) << c.cell.width() << "x" << c.cell.height();
    }
}

TEST_F(CpuCoreGridDelegateTest, LongTileTitleIsElidedInsideTheHeader) {
    const QString longTitle = QStringLiteral("AMD Ryzen Threadripper PRO 7995WX 96-Cores");
    const QRect cell(0, 0, 104, 64);
    const auto paintWithTitle = [&](const QString& title) {
        CpuCoreGridDelegate delegate(nullptr, [&](int, const QRectF&) {
            CoreTileGraph graph;
            graph.title = title;
            graph.series_color = QColor(0x31, 0xD1, 0xFF);
            return graph;
        });
        return Paint(delegate, cell);
    };
    const QString elided =
        QFontMetrics(MakeDisplayFont(8)).elidedText(longTitle, Qt::ElideRight, 100 - 8);
    ASSERT_NE(elided, longTitle);
    EXPECT_EQ(paintWithTitle(longTitle), paintWithTitle(elided));
    EXPECT_NE(paintWithTitle(longTitle), paintWithTitle(QString()));
}

// A tile's ground and outline are drawn once per size and colour, and look as drawn in place.
TEST_F(CpuCoreGridDelegateTest, TileFrameIsKeptPerSizeAndColour) {
    std::optional<QRectF> plot;
    CpuCoreGridDelegate delegate(nullptr, [&](int, const QRectF& rect) {
        plot = rect;
        CoreTileGraph graph;
        graph.series_color = QColor(0x31, 0xD1, 0xFF);
        return graph;
    });
    const QSize tileSize(60, 44);
    QImage grid(4 * tileSize.width(), tileSize.height(), QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 2; ++pass) {
        grid.fill(Qt::black);
        QPainter painter(&grid);
        for (int i = 0; i < 4; ++i)
            delegate.paint(&painter, Option(QRect(QPoint(i * tileSize.width(), 0), tileSize)), {});
    }
    EXPECT_EQ(delegate.TileFrameBuildCount(), 1u);

    // As drawn in place: the rounded ground, then the outline, over an opaque ground.
    for (const bool dark : {false, true}) {
        if (dark) UseDarkPalette();
        const QRect cell(QPoint(0, 0), tileSize);
        const QImage kept = Paint(delegate, cell, {}, Qt::black);
        QImage direct(kept.size(), QImage::Format_ARGB32);
        direct.fill(Qt::black);
        {
            QPainter painter(&direct);
            painter.setRenderHint(QPainter::Antialiasing, true);
            QColor fill(0x31, 0xD1, 0xFF), outline = fill;
            if (dark)
                fill.setAlphaF(0.055f);
            else
                fill = Qt::white;
            outline.setAlphaF(0.72f);
            const QRectF tile = QRectF(cell).adjusted(2, 2, -2, -2);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(tile, 3, 3);
            painter.setPen(QPen(outline, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(tile, 3, 3);
        }
        ASSERT_TRUE(plot.has_value());
        int compared = 0;
        for (int y = 0; y < kept.height(); ++y) {
            for (int x = 0; x < kept.width(); ++x) {
                if (plot->adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5))) continue;
                const QColor a = kept.pixelColor(x, y), b = direct.pixelColor(x, y);
                // Composed through a layer, a translucent edge may round one step apart.
                EXPECT_LE(std::abs(a.red() - b.red()), 1) << dark << " " << x << "," << y;
                EXPECT_LE(std::abs(a.green() - b.green()), 1) << dark << " " << x << "," << y;
                EXPECT_LE(std::abs(a.blue() - b.blue()), 1) << dark << " " << x << "," << y;
                ++compared;
            }
        }
        EXPECT_GT(compared, 400);
    }
    // The dark ground is a new colour; another size is a new frame.
    EXPECT_EQ(delegate.TileFrameBuildCount(), 2u);
    Paint(delegate, QRect(0, 0, 70, 44));
    EXPECT_EQ(delegate.TileFrameBuildCount(), 3u);
}

// In its own view over the viewport's solid ground, a tile's frame is kept composed over that
// ground, and the view looks exactly as with the frame blended on each paint.
// With its horizontal grid lines kept in the frame too, and a title over the first line.
TEST_F(CpuCoreGridDelegateTest, TileFrameOverTheViewportGroundLooksAsBlended) {
    for (const bool dark : {false, true}) {
        if (dark) UseDarkPalette();
        QListWidget list;
        const QColor ground = dark ? QColor(14, 19, 25) : QColor(250, 251, 252);
        QPalette palette = list.palette();
        palette.setColor(QPalette::Base, ground);
        palette.setColor(QPalette::Window, ground);
        list.setPalette(palette);
        list.setAutoFillBackground(true);
        list.setFlow(QListView::LeftToRight);
        list.resize(300, 120);
        for (int i = 0; i < 3; ++i) {
            auto* item = new QListWidgetItem(&list);
            item->setSizeHint(QSize(60, i == 0 ? 44 : 90));
        }
        auto* delegate = new CpuCoreGridDelegate(&list, [](int row, const QRectF& plot) {
            CoreTileGraph graph;
            graph.series_color = QColor(0x31, 0xD1, 0xFF);
            graph.title = QStringLiteral("CPU %1 gjpqy").arg(row);
            graph.grid_x = {plot.left() + 7.5, plot.left() + 31};
            return graph;
        });
        list.setItemDelegate(delegate);
        list.viewport()->setAutoFillBackground(false);
        const QImage blended = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(delegate->TileFrameBuildCount(), 1u);
        list.viewport()->setAutoFillBackground(true);
        const QImage kept = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(delegate->TileFrameBuildCount(), 2u) << dark;
        EXPECT_EQ(kept, blended) << dark;
    }
}

// On the window, each tile's title and first grid line are kept with its frame and the moving
// grid lines are written straight into the surface; the grid looks exactly as when every part
// is drawn through the painter, and the kept tile follows a new title.
TEST_F(CpuCoreGridDelegateTest, TileLookOnTheWindowMatchesTheTileDrawnThroughThePainter) {
    UseDarkPalette();
    QListWidget list;
    list.setFrameShape(QFrame::NoFrame);
    const QColor ground(14, 19, 25);
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, ground);
    palette.setColor(QPalette::Window, ground);
    list.setPalette(palette);
    list.setFlow(QListView::LeftToRight);
    list.resize(300, 120);
    for (int i = 0; i < 3; ++i) {
        auto* item = new QListWidgetItem(&list);
        item->setSizeHint(QSize(i == 2 ? 97 : 90, 104));
    }
    QString name = QStringLiteral("CPU %1 gjpqy");
    double phase = 0.25;
    auto* delegate = new CpuCoreGridDelegate(&list, [&](int row, const QRectF& plot) {
        CoreTileGraph graph;
        graph.series_color = QColor(0x31, 0xD1, 0xFF);
        graph.title = name.arg(row);
        graph.series_path.moveTo(plot.left(), plot.bottom() - 3 * row);
        graph.series_path.lineTo(plot.right(), plot.top() + 9);
        // The first and last lie on the plot's edges, one just outside it.
        graph.grid_x = {plot.left() + phase, plot.left() + 30.5 + phase, plot.right() - 1 + phase,
                        plot.right() + phase};
        return graph;
    });
    list.setItemDelegate(delegate);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    const auto throughThePainter = [&] {
        list.viewport()->setAutoFillBackground(false);
        const QImage image = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
        list.viewport()->setAutoFillBackground(true);
        return image;
    };
    const auto onTheWindow = [&] {
        list.viewport()->update();
        return test_support::ShownPixels(list);
    };
    list.viewport()->setAutoFillBackground(true);
    for (const double p : {0.25, 0.0, 0.75}) {
        SCOPED_TRACE(p);
        phase = p;
        const QImage shown = onTheWindow();
        EXPECT_EQ(shown, throughThePainter());
    }
    EXPECT_EQ(delegate->TileLookBuildCount(), 3u) << "one per tile, kept while it holds";

    name = QStringLiteral("Kern %1");
    const QImage renamed = onTheWindow();
    EXPECT_EQ(renamed, throughThePainter());
    EXPECT_EQ(delegate->TileLookBuildCount(), 6u);
}

// Step after step, in every theme and at several tile sizes, the tiles drawn on the window from
// their kept looks are exactly what a delegate with nothing kept draws through the painter.
TEST_F(CpuCoreGridDelegateTest, KeptTilesMatchAFullRepaintOverStepsSizesAndThemes) {
    enum class Theme { light, dark, highContrast };
    const struct {
        Theme theme;
        std::vector<QSize> cells;
    } cases[] = {
        {Theme::light, {{90, 104}, {97, 104}, {60, 44}}},
        {Theme::dark, {{90, 104}, {97, 104}, {60, 44}}},
        {Theme::dark, {{140, 120}, {41, 44}}},
        {Theme::highContrast, {{90, 104}, {97, 104}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.theme));
        QApplication::setPalette(savedPalette_);
        CurrentHighContrastPalette() = savedContrast_;
        if (c.theme != Theme::light) UseDarkPalette();
        if (c.theme == Theme::highContrast) {
            HighContrastPalette& contrast = CurrentHighContrastPalette();
            contrast.active = true;
            contrast.background = Qt::black;
            contrast.foreground = Qt::white;
            contrast.accent = QColor(0x00, 0xFF, 0xFF);
            contrast.highlightedText = Qt::black;
            contrast.dim = QColor(0xC0, 0xC0, 0xC0);
            contrast.faint = QColor(0x60, 0x60, 0x60);
        }
        QListWidget list;
        list.setFrameShape(QFrame::NoFrame);
        const QColor ground = c.theme == Theme::light ? QColor(250, 251, 252) : QColor(14, 19, 25);
        QPalette palette = list.palette();
        palette.setColor(QPalette::Base, ground);
        palette.setColor(QPalette::Window, ground);
        list.setPalette(palette);
        list.setFlow(QListView::LeftToRight);
        list.resize(420, 130);
        for (const QSize& cell : c.cells) (new QListWidgetItem(&list))->setSizeHint(cell);
        double step = 0;
        const auto tile = [&step](int row, const QRectF& plot) {
            CoreTileGraph graph;
            graph.series_color = row % 2 ? QColor(0xFF, 0x9F, 0x0A) : QColor(0x31, 0xD1, 0xFF);
            graph.title = QStringLiteral("CPU %1").arg(row);
            // Both curves move by a fraction of a pixel each step, as the timeline moves them.
            const double shift = 0.37 * step;
            graph.series_path.moveTo(plot.left() - shift, plot.bottom() - 2);
            graph.series_path.lineTo(plot.center().x() - shift, plot.top() + 5 + row);
            graph.series_path.lineTo(plot.right() + 2 - shift, plot.center().y());
            graph.kernel_path.moveTo(plot.left() - shift, plot.bottom() - 1);
            graph.kernel_path.lineTo(plot.right() + 2 - shift, plot.bottom() - 6 - step);
            graph.caret = QPointF(plot.right(), plot.center().y());
            graph.caret_visible = true;
            graph.kernel_caret = QPointF(plot.right(), plot.bottom() - 6 - step);
            graph.kernel_caret_visible = true;
            graph.grid_x = {plot.left() + 3 - shift, plot.left() + 30.5 - shift,
                            plot.right() - 1 - shift};
            graph.glow = 1.0;
            return graph;
        };
        auto* kept = new CpuCoreGridDelegate(&list, tile);
        list.setItemDelegate(kept);
        list.viewport()->setAutoFillBackground(true);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(s);
            step = s;
            list.viewport()->update();
            const QImage shown = test_support::ShownPixels(list);
            // The same state drawn whole by a delegate that keeps nothing yet, blended over
            // the ground Qt lays.
            CpuCoreGridDelegate fresh(nullptr, tile);
            list.setItemDelegate(&fresh);
            list.viewport()->setAutoFillBackground(false);
            const QImage full = list.grab().toImage().convertToFormat(QImage::Format_RGB32);
            list.viewport()->setAutoFillBackground(true);
            list.setItemDelegate(kept);
            EXPECT_EQ(shown, full);
        }
        EXPECT_EQ(kept->TileLookBuildCount(), c.cells.size()) << "one look per tile, kept";
    }
}

TEST_F(CpuCoreGridDelegateTest, CaretsAreSmallBelowThirtyPixelTiles) {
    UseDarkPalette();
    for (const auto& [tileHeight, large] : {std::pair{29, false}, {30, true}}) {
        CpuCoreGridDelegate delegate(nullptr, [](int, const QRectF&) {
            CoreTileGraph graph;
            graph.series_color = QColor(0x31, 0xD1, 0xFF);
            graph.caret = QPointF(0, 14.5);
            graph.caret_visible = true;
            return graph;
        });
        const QRect cell(0, 0, 64, tileHeight + 4);
        const QImage image = Paint(delegate, cell, {}, Qt::black);
        const int tipX = 2 + 60 - 1;  // the caret's tip sits on the tile's right edge
        // A size-6 caret reaches 4 px left of its tip; a size-3 one does not.
        const QColor inside = image.pixelColor(tipX - 4, 14);
        EXPECT_EQ(inside.lightness() > 200, large) << tileHeight;
        EXPECT_GT(image.pixelColor(tipX - 1, 14).lightness(), 200) << tileHeight;
    }
}

TEST_F(CpuCoreGridDelegateTest, TileGridLinesLieWhereTheStrokerPutsThem) {
    UseDarkPalette();
    std::optional<QRectF> plot;
    std::vector<double> gridX;
    const auto tile = [&](int, const QRectF& rect) {
        plot = rect;
        CoreTileGraph graph;
        graph.series_color = QColor(0x31, 0xD1, 0xFF);
        graph.grid_x = gridX;
        return graph;
    };
    const QRect cell(0, 0, 104, 84);
    CpuCoreGridDelegate bare(nullptr, tile);
    const QImage ground = Paint(bare, cell, {}, Qt::black);
    ASSERT_TRUE(plot.has_value());
    for (const double phase : {0.0, 0.25, 0.5, 0.93}) {
        SCOPED_TRACE(phase);
        gridX = {plot->left() + 7 + phase, plot->left() + 30.5, plot->left() + 61 - phase};
        CpuCoreGridDelegate delegate(nullptr, tile);
        const QImage drawn = Paint(delegate, cell, {}, Qt::black);
        const QColor line = drawn.pixelColor(int(std::floor(gridX[1])), int(plot->center().y()));
        ASSERT_NE(line, ground.pixelColor(int(std::floor(gridX[1])), int(plot->center().y())));
        QImage expected = ground;
        {
            QPainter painter(&expected);
            painter.setClipRect(*plot);
            painter.setPen(QPen(line, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            for (double x : gridX)
                painter.drawLine(QPointF(x, plot->top()), QPointF(x, plot->bottom()));
            for (double y = plot->top(); y <= plot->bottom(); y += 18)
                painter.drawLine(QPointF(plot->left(), y), QPointF(plot->right(), y));
        }
        EXPECT_EQ(drawn, expected);
    }
}

// The timeline repaints a device list's graphs and the reach of their carets; a repaint of
// only those leaves each row's icon and texts as they are, and a full one draws them.

}  // namespace
}  // namespace kavo::host::linux_client
