#include "host/linux_client/widgets/item_delegates.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"
#include "tests/host/linux_client/widgets/shown_pixels.h"

namespace kavo::host::linux_client {
namespace {

class ItemDelegatesTest : public ::testing::Test {
  protected:
    void TearDown() override {
        QApplication::setPalette(savedPalette_);
        CurrentDesignMetrics() = savedMetrics_;
        CurrentHighContrastPalette() = savedContrast_;
    }

    static void UseDarkPalette() {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        QApplication::setPalette(palette);
    }

    static QStyleOptionViewItem Option(const QRect& rect) {
        QStyleOptionViewItem option;
        option.rect = rect;
        option.palette = QApplication::palette();
        option.font = QApplication::font();
        option.fontMetrics = QFontMetrics(option.font);
        option.state = QStyle::State_Enabled;
        return option;
    }

    // Paints one cell onto a transparent (or `fill`) image of the cell's size.
    static QImage Paint(const QStyledItemDelegate& delegate, const QRect& rect,
                        const QModelIndex& index = {}, QColor fill = Qt::transparent) {
        QImage image(rect.right() + 1, rect.bottom() + 1, QImage::Format_ARGB32);
        image.fill(fill);
        QPainter painter(&image);
        delegate.paint(&painter, Option(rect), index);
        painter.end();
        return image;
    }

    static bool HasInk(const QImage& image, QRect area) {
        area = area.intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0) return true;
        return false;
    }

    QPalette savedPalette_ = QApplication::palette();
    DesignMetrics savedMetrics_ = CurrentDesignMetrics();
    HighContrastPalette savedContrast_ = CurrentHighContrastPalette();
};

TEST_F(ItemDelegatesTest, TileHeaderAppearsFrom38By32AndPlotStaysPositive) {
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

TEST_F(ItemDelegatesTest, LongTileTitleIsElidedInsideTheHeader) {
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
TEST_F(ItemDelegatesTest, TileFrameIsKeptPerSizeAndColour) {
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
TEST_F(ItemDelegatesTest, TileFrameOverTheViewportGroundLooksAsBlended) {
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
TEST_F(ItemDelegatesTest, TileLookOnTheWindowMatchesTheTileDrawnThroughThePainter) {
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

TEST_F(ItemDelegatesTest, CaretsAreSmallBelowThirtyPixelTiles) {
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

TEST_F(ItemDelegatesTest, MiniGraphFillIsTranslucentOnlyOnDark) {
    const QColor series(0x36, 0xD3, 0x66);
    MiniGraphDelegate delegate(nullptr, [&](int, const QRectF&) {
        DeviceRowGraph row;
        row.title = QStringLiteral("Memory");
        row.series_color = series;
        return row;
    });
    const QRect cell(0, 0, 320, 70);
    // Graph 72 × 50 at the right, 9 px from the edge; sample its middle, off the grid lines.
    const QPoint sample(319 - 81 + 36, 10 + 1 + 9);
    const QColor light = Paint(delegate, cell).pixelColor(sample);
    EXPECT_EQ(light.alpha(), 255);
    EXPECT_EQ(light.rgb(), QColor(Qt::white).rgb());

    UseDarkPalette();
    const QColor dark = Paint(delegate, cell).pixelColor(sample);
    EXPECT_EQ(dark.alpha(), 235);
    const QColor expected = BlendColors(QColor(0x0E, 0x13, 0x19), series, 0.1);
    EXPECT_NEAR(dark.red(), expected.red(), 2);
    EXPECT_NEAR(dark.green(), expected.green(), 2);
    EXPECT_NEAR(dark.blue(), expected.blue(), 2);
}

// A device row's texts are elided and laid out once and kept while its title, lines, width and
// fonts stay; they look as texts centred in rectangles of their line height, and a change of
// any of them lays them out again as a new delegate would.
TEST_F(ItemDelegatesTest, MiniGraphRowTextsAreKeptAndLookAsRectangleText) {
    DeviceRowGraph row;
    row.title = QStringLiteral("Disk 0 (nvme0n1)");
    row.lines = {QStringLiteral("SSD · NVMe"), QStringLiteral("3 % · 12.5 MB/s, ÿ 漢字 g·j·q·y")};
    row.series_color = QColor(0x36, 0xD3, 0x66);
    const auto rowGraph = [&](int, const QRectF&) { return row; };
    const auto textless = [&](int, const QRectF&) {
        DeviceRowGraph empty = row;
        empty.title.clear();
        for (QString& line : empty.lines) line.clear();
        return empty;
    };
    // What the texts looked like drawn into their rectangles, elided to the column.
    const auto reference = [&](const QRect& cell) {
        QImage image = Paint(MiniGraphDelegate(nullptr, textless), cell);
        const double m = CurrentDesignMetrics().uiScale;
        const double textLeft = cell.left() + 10 * m + 28 * m + 9 * m;
        const double graphLeft = cell.right() - 72 * m - 9 * m;
        const double width = std::max(graphLeft - 8 * m - textLeft, 1.0);
        const QFont titleFont = MakeDisplayFont(10);
        QFont detailFont = QApplication::font();
        detailFont.setPointSizeF(9 * m);
        const double titleHeight = QFontMetricsF(titleFont).height();
        const double lineHeight = QFontMetricsF(detailFont).height();
        double y = cell.top() + cell.height() / 2.0 -
                   (titleHeight + 3 * m + row.lines.size() * lineHeight) / 2;
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        QPainter painter(&image);
        painter.setFont(titleFont);
        painter.setPen(QApplication::palette().color(QPalette::Text));
        painter.drawText(QRectF(textLeft, y, width, titleHeight), flags,
                         QFontMetricsF(titleFont).elidedText(row.title, Qt::ElideRight, width));
        y += titleHeight + 3 * m;
        painter.setFont(detailFont);
        painter.setPen(QApplication::palette().color(QPalette::PlaceholderText));
        for (const QString& line : row.lines) {
            painter.drawText(QRectF(textLeft, y, width, lineHeight), flags,
                             QFontMetricsF(detailFont).elidedText(line, Qt::ElideRight, width));
            y += lineHeight;
        }
        return image;
    };

    MiniGraphDelegate kept(nullptr, rowGraph);
    QRect cell(0, 0, 320, 70);
    EXPECT_EQ(Paint(kept, cell), reference(cell));
    EXPECT_EQ(Paint(kept, cell), reference(cell));
    EXPECT_EQ(kept.TextLayoutCount(), 1u);

    std::size_t layouts = 1;
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"title", [&] { row.title = QStringLiteral("Ethernet (enp3s0) with a long name"); }},
        {"lines", [&] { row.lines.removeLast(); }},
        {"width", [&] { cell.setWidth(220); }},
        {"scale", [&] { CurrentDesignMetrics().uiScale = 1.25; }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        change.apply();
        EXPECT_EQ(Paint(kept, cell), reference(cell));
        EXPECT_EQ(Paint(kept, cell), Paint(MiniGraphDelegate(nullptr, rowGraph), cell));
        EXPECT_EQ(kept.TextLayoutCount(), ++layouts);
    }
}

// Grid lines fall on the pixels Qt's aliased stroker gives them, wherever they fall within a
// pixel.
TEST_F(ItemDelegatesTest, TileGridLinesLieWhereTheStrokerPutsThem) {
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
TEST_F(ItemDelegatesTest, DeviceListTimelineRepaintLeavesIconAndTextsAlone) {
    QListWidget list;
    list.resize(420, 260);
    QString title = QStringLiteral("Disk 0 (nvme0n1)");
    auto* delegate = new MiniGraphDelegate(&list, [&](int row, const QRectF& plot) {
        DeviceRowGraph graph;
        graph.title = title + QString::number(row);
        graph.lines = {QStringLiteral("SSD")};
        graph.series_color = QColor(0x36, 0xD3, 0x66);
        graph.has_marker = true;
        graph.marker_y = plot.top();
        return graph;
    });
    list.setItemDelegate(delegate);
    for (int row = 0; row < 3; ++row) {
        auto* item = new QListWidgetItem(&list);
        item->setSizeHint(QSize(400, 70));
    }
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QApplication::processEvents();
    list.viewport()->repaint();
    const std::size_t layouts = delegate->TextLayoutCount();
    ASSERT_GE(layouts, 3u);

    const QRegion timeline = delegate->TimelineRegion(list);
    const double m = CurrentDesignMetrics().uiScale;
    for (int row = 0; row < 3; ++row) {
        const QRect rect = list.visualItemRect(list.item(row));
        const QRectF graph(rect.right() - 81 * m, rect.top() + (rect.height() - 50 * m) / 2, 72 * m,
                           50 * m);
        EXPECT_TRUE(timeline.contains(graph.toAlignedRect())) << row;
        // The caret on the right edge reaches 6 px past the graph's top.
        EXPECT_TRUE(timeline.contains(QPoint(int(graph.right()) - 2, int(graph.top()) - 5))) << row;
        EXPECT_FALSE(timeline.intersects(
            QRect(rect.left(), rect.top(), int(graph.left()) - 2 - rect.left(), rect.height())))
            << row;
    }

    title = QStringLiteral("Ethernet (enp3s0)");
    list.viewport()->repaint(timeline);
    EXPECT_EQ(delegate->TextLayoutCount(), layouts);
    list.viewport()->repaint();
    EXPECT_EQ(delegate->TextLayoutCount(), layouts + 3);
    // Painted anywhere but in its viewport, a row is drawn whole.
    const QImage alone = Paint(*delegate, QRect(0, 0, 400, 70), list.model()->index(0, 0));
    EXPECT_TRUE(HasInk(alone, QRect(10, 0, 120, 70)));
}

// The timeline's column is kept between steps and follows whatever moves the rows: new or
// removed rows, a row's new size, the viewport's size and the scroll.
TEST_F(ItemDelegatesTest, DeviceListTimelineColumnFollowsTheRows) {
    QListWidget list;
    list.setSpacing(3);
    list.resize(420, 200);
    auto* delegate =
        new MiniGraphDelegate(&list, [](int, const QRectF&) { return DeviceRowGraph{}; });
    list.setItemDelegate(delegate);
    const auto addRow = [&] {
        auto* item = new QListWidgetItem(&list);
        item->setSizeHint(QSize(400, 62));
    };
    for (int row = 0; row < 2; ++row) addRow();
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QApplication::processEvents();

    // Found afresh by a delegate that has kept nothing.
    const auto expected = [&] { return MiniGraphDelegate(nullptr, {}).TimelineRegion(list); };
    const auto check = [&](const char* step) {
        SCOPED_TRACE(step);
        const QRegion kept = delegate->TimelineRegion(list);
        EXPECT_EQ(kept, expected());
        EXPECT_FALSE(kept.isEmpty());
    };
    check("first");
    check("kept");
    const QRect twoRows = delegate->TimelineRegion(list).boundingRect();
    addRow();
    addRow();
    check("rows added");
    EXPECT_GT(delegate->TimelineRegion(list).boundingRect().bottom(), twoRows.bottom());
    list.item(0)->setSizeHint(QSize(400, 90));
    check("row resized");
    list.resize(360, 150);
    QApplication::processEvents();
    check("viewport resized");
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    check("scrolled");
    delete list.takeItem(3);
    delete list.takeItem(2);
    check("rows removed");
}

TEST_F(ItemDelegatesTest, SwitchCellDrawsBoxTickOrDash) {
    QStandardItemModel model(1, 1);
    EnabledStateDelegate delegate;
    const QRect cell(0, 0, 60, 30);
    // The 14 px box spans rows 8..22; an unknown state draws a dash at mid-height instead.
    const QRect boxTop(22, 7, 16, 3);
    const auto paint = [&](std::optional<int> value) {
        model.setData(model.index(0, 0), value ? QVariant(*value) : QVariant(), Qt::UserRole);
        return Paint(delegate, cell, model.index(0, 0));
    };
    const QImage unchecked = paint(0);
    EXPECT_TRUE(HasInk(unchecked, boxTop));
    EXPECT_FALSE(HasInk(unchecked, QRect(26, 12, 8, 6)));  // an empty box
    EXPECT_EQ(paint(std::nullopt), unchecked);             // no value reads as 0
    EXPECT_EQ(Paint(delegate, cell, QModelIndex()), unchecked);

    const QImage checked = paint(1);
    EXPECT_TRUE(HasInk(checked, QRect(26, 12, 8, 6)));
    for (int unknown : {2, -1}) {
        const QImage dash = paint(unknown);
        EXPECT_FALSE(HasInk(dash, boxTop)) << unknown;
        EXPECT_TRUE(HasInk(dash, cell)) << unknown;
    }
}

TEST_F(ItemDelegatesTest, CheckedTickIsWhiteUnlessHighContrast) {
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 1, Qt::UserRole);
    EnabledStateDelegate delegate;
    const QRect cell(0, 0, 60, 30);
    // A point on the tick's long stroke, halfway along it.
    const QPoint tick(31, 14);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Highlight, QColor(0, 0, 160));
    palette.setColor(QPalette::HighlightedText, QColor(255, 220, 0));
    QApplication::setPalette(palette);
    const QColor plain = Paint(delegate, cell, model.index(0, 0)).pixelColor(tick);
    EXPECT_GT(std::min({plain.red(), plain.green(), plain.blue()}), 230);
    CurrentHighContrastPalette().active = true;
    const QColor contrast = Paint(delegate, cell, model.index(0, 0)).pixelColor(tick);
    EXPECT_GT(contrast.red(), 200);
    EXPECT_GT(contrast.green(), 180);
    EXPECT_LT(contrast.blue(), 60);
}

TEST_F(ItemDelegatesTest, ServiceSwitchTakesOnlyLeftReleasesOnItsSquare) {
    QStandardItemModel model(1, 1);
    std::vector<int> toggled;
    ServiceToggleDelegate delegate(nullptr, [&](int row) { toggled.push_back(row); });
    const QRect cell(0, 0, 60, 30);
    const struct {
        QVariant value;
        QEvent::Type type;
        Qt::MouseButton button;
        QPointF at;
        bool toggles;
    } cases[] = {
        {1, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 15}, true},
        {0, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 15}, true},
        {0, QEvent::MouseButtonRelease, Qt::LeftButton, {21, 6}, true},  // widened by 3 px
        {0, QEvent::MouseButtonRelease, Qt::LeftButton, {19, 15}, false},
        {2, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 15}, false},
        {QVariant(), QEvent::MouseButtonRelease, Qt::LeftButton, {30, 15}, true},
        {1, QEvent::MouseButtonRelease, Qt::RightButton, {30, 15}, false},
        {1, QEvent::MouseButtonPress, Qt::LeftButton, {30, 15}, false},
    };
    for (const auto& c : cases) {
        toggled.clear();
        model.setData(model.index(0, 0), c.value, Qt::UserRole);
        QMouseEvent event(c.type, c.at, c.at, c.button, c.button, Qt::NoModifier);
        const bool consumed = delegate.editorEvent(&event, &model, Option(cell), model.index(0, 0));
        EXPECT_EQ(consumed, c.toggles) << c.value.toInt() << " at " << c.at.x();
        EXPECT_EQ(toggled.size(), c.toggles ? 1u : 0u) << c.value.toInt() << " at " << c.at.x();
    }
}

TEST_F(ItemDelegatesTest, ServicesSwitchActsOnlyOnTheCurrentRow) {
    QStandardItemModel model(3, 1);
    QTableView view;
    view.setModel(&model);
    int toggles = 0;
    const auto toggle = ToggleWhenCurrentRow(&view, [&] { ++toggles; });
    toggle(1);
    EXPECT_EQ(toggles, 0);  // nothing is current yet
    view.setCurrentIndex(model.index(1, 0));
    toggle(2);
    EXPECT_EQ(toggles, 0);
    toggle(1);
    EXPECT_EQ(toggles, 1);
}

TEST_F(ItemDelegatesTest, RankGlowBandOnlyForVisibleColours) {
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QBrush(QColor(200, 0, 0)), Qt::BackgroundRole);
    const QRect cell(0, 0, 80, 36);
    const struct {
        std::optional<QColor> glow;
        QColor top, middle;  // expected colours at the cell's first row and its middle
    } cases[] = {
        {QColor(0, 200, 0, 0), QColor(200, 0, 0), QColor(200, 0, 0)},  // background stays
        {std::nullopt, QColor(Qt::transparent), QColor(200, 0, 0)},    // band of the brush
        {QColor(0, 200, 0), QColor(Qt::transparent), QColor(0, 200, 0)},
    };
    for (const auto& c : cases) {
        RankGlowDelegate delegate(nullptr,
                                  c.glow ? std::function<QColor(int)>([&](int) { return *c.glow; })
                                         : std::function<QColor(int)>());
        const QImage image = Paint(delegate, cell, model.index(0, 0));
        EXPECT_EQ(image.pixelColor(40, 0).rgba(), c.top.rgba());
        EXPECT_EQ(image.pixelColor(40, 18).rgba(), c.middle.rgba());
    }
}

TEST_F(ItemDelegatesTest, RankGlowCellsOfARowPaintOneRoundedBand) {
    QTableWidget table(1, 4);
    // Narrow and wide columns; the header may hold a section to its minimum width.
    int widths[] = {50, 31, 70, 60};
    int rowWidth = 0;
    for (int column = 0; column < 4; ++column) {
        table.setColumnWidth(column, widths[column]);
        widths[column] = table.columnWidth(column);
        rowWidth += widths[column];
    }
    // Opaque and see-through glows, over nothing and over a panel's ground.
    const struct {
        QColor glow;
        QColor ground;
    } cases[] = {
        {QColor(0, 160, 90), Qt::transparent},
        {QColor(0x57, 0xFF, 0x73, 29), QColor(0xec, 0xec, 0xec)},
        {QColor(0xFF, 0x5F, 0x57, 77), QColor(30, 34, 40)},
    };
    for (const auto& [glow, ground] : cases) {
        SCOPED_TRACE(glow.name(QColor::HexArgb).toStdString());
        RankGlowDelegate delegate(nullptr, [&](int) { return glow; });
        const int rowHeight = 30;
        QImage cells(rowWidth, rowHeight, QImage::Format_ARGB32);
        cells.fill(ground);
        QPainter painter(&cells);
        QStyleOptionViewItem option;
        option.widget = &table;
        option.font = table.font();
        option.fontMetrics = QFontMetrics(option.font);
        for (int column = 0, left = 0; column < 4; left += widths[column++]) {
            option.rect = QRect(left, 0, widths[column], rowHeight);
            delegate.paint(&painter, option, table.model()->index(0, column));
        }
        painter.end();

        // The band as one shape over the whole row.
        QImage band(rowWidth, rowHeight, QImage::Format_ARGB32);
        band.fill(ground);
        QPainter reference(&band);
        reference.setRenderHint(QPainter::Antialiasing, true);
        reference.setPen(Qt::NoPen);
        reference.setBrush(glow);
        const int inset = std::max(0, (rowHeight - (option.fontMetrics.height() + 2)) / 2);
        reference.drawRoundedRect(QRectF(0, inset, rowWidth, rowHeight - 2 * inset), 3, 3);
        reference.end();
        EXPECT_EQ(cells, band);
    }
}

// A table of process rows, three columns each, on one dark ground.
void FillOnDarkGround(QTableWidget& table) {
    const QColor ground(30, 34, 40);
    QPalette palette = table.palette();
    palette.setColor(QPalette::Base, ground);
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::Text, QColor(220, 230, 240));
    table.setPalette(palette);
    table.setAutoFillBackground(true);
    const char* texts[] = {"firefox", "12.5%", "1.2 GB", "bash", "0.1%",
                           "4 MB",    "sh",    "0%",     "1 MB"};
    for (int i = 0; i < table.rowCount() * 3 && i < 9; ++i)
        table.setItem(i / 3, i % 3, new QTableWidgetItem(texts[i]));
}

// Painted into its own viewport over the viewport's solid ground, a glowing row mixes each
// cell's two kept renderings; it looks as the band and text painted directly do, within two
// rounding steps (painted directly, the band's colour, its ends' coverage and the blend are
// rounded apart), at every strength, and a cell whose text changes is rendered afresh.
TEST_F(ItemDelegatesTest, RankGlowMixedCellsLookAsPaintedDirectly) {
    QTableWidget table(2, 3);
    FillOnDarkGround(table);
    table.item(0, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QColor glow;
    auto* delegate =
        new RankGlowDelegate(&table, [&](int row) { return row == 0 ? glow : QColor(); });
    table.setItemDelegate(delegate);
    table.resize(360, 120);

    const auto paint = [&](bool viewportGround) {
        table.viewport()->setAutoFillBackground(viewportGround);
        return table.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto near = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                for (const int shift : {0, 8, 16})
                    if (std::abs(int((a.pixel(x, y) >> shift) & 0xff) -
                                 int((b.pixel(x, y) >> shift) & 0xff)) > 2)
                        return false;
        return true;
    };
    for (const int alpha : {1, 29, 77, 200, 255}) {
        SCOPED_TRACE(alpha);
        glow = QColor(0x57, 0xFF, 0x73, alpha);
        const QImage direct = paint(false);
        ASSERT_EQ(delegate->KeptGlowCells(), 0);
        const QImage mixed = paint(true);
        EXPECT_EQ(delegate->KeptGlowCells(), 3);
        EXPECT_TRUE(near(mixed, direct));
        table.item(0, 0)->setText(alpha % 2 ? "chromium" : "firefox");
        EXPECT_TRUE(near(paint(true), paint(false)));
        // Cells that stop glowing are let go.
        glow = QColor();
        paint(true);
        EXPECT_EQ(delegate->KeptGlowCells(), 0);
    }
}

// Between two changes of a glowing row's cells, each step of its fade is painted from the kept
// renderings alone; a change of the model, of the cell's state, of the band's place or of the
// view's font draws it afresh. Every paint looks as a delegate with nothing kept paints.
TEST_F(ItemDelegatesTest, RankGlowKeptCellsFollowTheModelTheViewAndTheBand) {
    QTableWidget table(3, 3);
    FillOnDarkGround(table);
    table.viewport()->setAutoFillBackground(true);
    int alpha = 40;
    const auto glowOf = [&](int row) {
        return row < 2 ? QColor(0x57, 0xFF, 0x73, alpha + 30 * row) : QColor();
    };
    auto* delegate = new RankGlowDelegate(&table, glowOf);
    table.setItemDelegate(delegate);
    table.resize(360, 140);
    // Rendered onto an image, as onto the window's surface, the glowing cells are mixed in
    // place; the fresh delegate's are drawn through a pixmap.
    const auto grab = [&] {
        QImage image(table.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        table.render(&image);
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const auto fresh = [&] {
        table.setItemDelegate(new RankGlowDelegate(&table, glowOf));
        const QImage image = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
        delete table.itemDelegate();
        table.setItemDelegate(delegate);
        return image;
    };
    grab();
    const struct {
        const char* what;
        std::function<void()> change;
        std::size_t kept;  // how many glowing cells come from their kept renderings
    } steps[] = {
        {"a step of the fade", [&] { alpha = 90; }, 6},
        {"another step", [&] { alpha = 117; }, 6},
        {"a new text", [&] { table.item(0, 0)->setText("chromium"); }, 0},
        {"a step after it", [&] { alpha = 60; }, 6},
        {"a new text colour", [&] { table.item(1, 2)->setForeground(QColor(255, 0, 0)); }, 0},
        {"a selected row", [&] { table.selectRow(1); }, 3},
        {"no selection", [&] { table.clearSelection(); }, 3},
        {"a wider column", [&] { table.setColumnWidth(2, table.columnWidth(2) + 17); }, 0},
        {"a larger font",
         [&] {
             QFont font = table.font();
             font.setPointSizeF(font.pointSizeF() + 2);
             table.setFont(font);
         },
         0},
        {"a last step", [&] { alpha = 20; }, 6},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const std::size_t before = delegate->KeptGlowPaints();
        const QImage painted = grab();
        EXPECT_EQ(delegate->KeptGlowPaints() - before, step.kept);
        EXPECT_EQ(painted, fresh());
    }
    EXPECT_GT(delegate->GlowCellsMixedInPlace(), 0u);
}

// Shown in a window, a step of the fade that repaints nothing but the glowing rows' bands is
// mixed from the kept cells without the view: the window then shows what a repaint through the
// view shows. A row that stops glowing, or a repaint of more, goes through the view.
TEST_F(ItemDelegatesTest, RankGlowStepsOnTheWindowLookAsRepaintsThroughTheView) {
    QTableWidget table(3, 3);
    FillOnDarkGround(table);
    // As the Summary page's top list: no grid, no selection, no focused cell.
    table.setShowGrid(false);
    table.setSelectionMode(QAbstractItemView::NoSelection);
    table.setFocusPolicy(Qt::NoFocus);
    table.viewport()->setAutoFillBackground(true);
    int alpha = 40;
    bool secondGlows = true;
    const auto glowOf = [&](int row) {
        return row == 0 || (row == 1 && secondGlows) ? QColor(0x57, 0xFF, 0x73, alpha + 30 * row)
                                                     : QColor();
    };
    auto* delegate = new RankGlowDelegate(&table, glowOf);
    table.setItemDelegate(delegate);
    delegate->FollowView(&table);
    table.resize(360, 140);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    const auto shown = [&] { return test_support::ShownPixels(table); };
    const auto step = [&] {
        QRegion bands;
        for (int row = 0; row < 2; ++row)
            bands += QRect(0, table.rowViewportPosition(row) + 3, table.viewport()->width(),
                           table.rowHeight(row) - 6);
        delegate->ExpectGlowStep(bands);
        table.viewport()->update(bands);
        return shown();
    };
    shown();
    const struct {
        const char* what;
        std::function<void()> change;
        bool direct;
    } steps[] = {
        {"a step", [&] { alpha = 80; }, true},
        {"another", [&] { alpha = 117; }, true},
        // Every cell is drawn through the view once after a change of the model.
        {"a new text, shown", [&] { table.item(0, 2)->setText("9 GB"), shown(); }, false},
        {"a step after it", [&] { alpha = 60; }, true},
        {"a row that stops glowing", [&] { secondGlows = false; }, false},
        {"a last step", [&] { alpha = 5; }, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        const std::size_t before = delegate->DirectGlowSteps();
        const QImage stepped = step();
        EXPECT_EQ(delegate->DirectGlowSteps() - before, s.direct ? 1U : 0U);
        table.viewport()->update();
        EXPECT_EQ(stepped, shown());
        EXPECT_EQ(delegate->DirectGlowSteps() - before, s.direct ? 1U : 0U);
    }
}

TEST_F(ItemDelegatesTest, RankGlowSizeHintIsTheStandardOneKeptPerText) {
    QStandardItemModel model(1, 1);
    QTableView view;
    view.setModel(&model);
    RankGlowDelegate glow(nullptr, {});
    QStyledItemDelegate standard;
    QStyleOptionViewItem option;
    option.widget = &view;
    option.font = view.font();
    QFont larger = option.font;
    larger.setPointSizeF(option.font.pointSizeF() * 1.8);
    const struct {
        QString text;
        QFont font;
    } cases[] = {{"4242", option.font}, {"12.5%", option.font}, {"4242", option.font},
                 {"—", option.font},    {"4242", larger},       {"12.5%", larger}};
    for (const auto& c : cases) {
        model.setData(model.index(0, 0), c.text);
        option.font = c.font;
        option.fontMetrics = QFontMetrics(c.font);
        EXPECT_EQ(glow.sizeHint(option, model.index(0, 0)),
                  standard.sizeHint(option, model.index(0, 0)))
            << c.text.toStdString();
    }
    // An item that states its own size keeps it.
    model.setData(model.index(0, 0), QSize(300, 40), Qt::SizeHintRole);
    EXPECT_EQ(glow.sizeHint(option, model.index(0, 0)), QSize(300, 40));

    // A top list's figures change every sample: the texts it keeps stay a few samples' worth,
    // and a text measured again after the cache started afresh still gets the standard size.
    model.setData(model.index(0, 0), QVariant(), Qt::SizeHintRole);
    option.font = view.font();
    option.fontMetrics = QFontMetrics(option.font);
    for (int i = 0; i < 3 * RankGlowDelegate::kRankGlowKeptTexts; ++i) {
        model.setData(model.index(0, 0), QString::number(i * 0.1, 'f', 1) + QStringLiteral("%"));
        glow.sizeHint(option, model.index(0, 0));
        ASSERT_LE(glow.KeptTexts(), RankGlowDelegate::kRankGlowKeptTexts) << i;
    }
    model.setData(model.index(0, 0), QStringLiteral("12.5%"));
    EXPECT_EQ(glow.sizeHint(option, model.index(0, 0)),
              standard.sizeHint(option, model.index(0, 0)));
}

TEST(GlowStrengthFactorTest, AtMostTwentyPercentAboveFullStrength) {
    const std::pair<double, double> cases[] = {{-0.5, 0},  {0, 0},   {0.5, 0.5}, {1, 1},
                                               {1.5, 1.1}, {2, 1.2}, {3, 1.2}};
    for (const auto& [strength, factor] : cases)
        EXPECT_DOUBLE_EQ(GlowStrengthFactor(strength), factor) << strength;
}

}  // namespace
}  // namespace kavo::host::linux_client
