/*
 * Checks the delegate that paints a device row, with its texts at the left and a small graph at
 * the right, both by its pixels and by how often it lays out text. Rows reach the delegate through
 * a callback, so a test changes the captured data and paints again to see whether kept layouts are
 * reused or renewed. The later tests put the delegate in a shown list and check the region that a
 * timeline step repaints: it must cover the graphs, leave the texts out and follow the rows as
 * they move.
 */
#include "host/linux_client/widgets/mini_graph_delegate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <functional>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/timeline_repaint.h"
#include "tests/host/linux_client/widgets/delegate_painting_test.h"
#include "tests/host/linux_client/widgets/shown_pixels.h"

namespace kavo::host::linux_client {
namespace {

class MiniGraphDelegateTest : public DelegatePaintingTest {};

TEST_F(MiniGraphDelegateTest, MiniGraphFillIsTranslucentOnlyOnDark) {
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

    // The same delegate paints again after the palette switch, so colours kept from the light
    // paint would show up here.
    UseDarkPalette();
    const QColor dark = Paint(delegate, cell).pixelColor(sample);
    EXPECT_EQ(dark.alpha(), 235);
    const QColor expected = BlendColors(QColor(0x0E, 0x13, 0x19), series, 0.1);
    // The tolerance of 2 leaves room for rounding in the translucent blend.
    EXPECT_NEAR(dark.red(), expected.red(), 2);
    EXPECT_NEAR(dark.green(), expected.green(), 2);
    EXPECT_NEAR(dark.blue(), expected.blue(), 2);
}

// A device row's texts are elided and laid out once and kept while its title, lines, width and
// fonts stay; they look as texts centred in rectangles of their line height, and a change of
// any of them lays them out again as a new delegate would.
TEST_F(MiniGraphDelegateTest, MiniGraphRowTextsAreKeptAndLookAsRectangleText) {
    DeviceRowGraph row;
    row.title = QStringLiteral("Disk 0 (nvme0n1)");
    row.lines = {QStringLiteral("SSD · NVMe"), QStringLiteral("3 % · 12.5 MB/s, ÿ 漢字 g·j·q·y")};
    row.series_color = QColor(0x36, 0xD3, 0x66);
    // The row is captured by reference, so later edits reach the kept delegate without any notice;
    // it has to spot the change itself when it paints.
    const auto rowGraph = [&](int, const QRectF&) { return row; };
    const auto textless = [&](int, const QRectF&) {
        DeviceRowGraph empty = row;
        empty.title.clear();
        // The lines are emptied, not removed, so the row keeps its line count and differs from the
        // real one in its texts alone.
        for (QString& line : empty.lines) line.clear();
        return empty;
    };
    // What the texts looked like drawn into their rectangles, elided to the column.
    const auto reference = [&](const QRect& cell) {
        QImage image = Paint(MiniGraphDelegate(nullptr, textless), cell);
        const double m = CurrentDesignMetrics().uiScale;
        // At scale 1 the text starts at 10 + 28 + 9 = 47. In a 320 px cell the graph starts at 319
        // - 72 - 9 = 238, which leaves 238 - 8 - 47 = 183 px for the text; a 220 px cell leaves
        // 83. The scale is read on each call, so the reference follows the scale change below.
        const double textLeft = cell.left() + 10 * m + 28 * m + 9 * m;
        const double graphLeft = cell.right() - 72 * m - 9 * m;
        const double width = std::max(graphLeft - 8 * m - textLeft, 1.0);
        const QFont titleFont = MakeDisplayFont(10);
        QFont detailFont = QApplication::font();
        detailFont.setPointSizeF(9 * m);
        const double titleHeight = QFontMetricsF(titleFont).height();
        const double lineHeight = QFontMetricsF(detailFont).height();
        // The title, the gap of 3 and all the lines are centred as one block, so removing a line
        // moves the title down too.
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
    // Changes add up: the scale step still has the long title, the single line and the narrow
    // cell. Each step paints the kept delegate twice but may add only one layout, so the second
    // paint has to reuse the first one's.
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

TEST_F(MiniGraphDelegateTest, DeviceListTimelineRepaintLeavesIconAndTextsAlone) {
    QListWidget list;
    list.resize(420, 260);
    QString title = QStringLiteral("Disk 0 (nvme0n1)");
    // The list is the delegate's parent and so frees it; setItemDelegate takes no ownership.
    auto* delegate = new MiniGraphDelegate(&list, [&](int row, const QRectF& plot) {
        DeviceRowGraph graph;
        graph.title = title + QString::number(row);
        graph.lines = {QStringLiteral("SSD")};
        graph.series_color = QColor(0x36, 0xD3, 0x66);
        graph.has_marker = true;
        // A marker at the very top of the plot makes the caret stick out above the graph, the
        // furthest up the region has to reach.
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
    // Pending events are handled first and this repaint is immediate, so the count read next
    // already includes the three rows and no late paint adds to it.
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
        // The strip from the row's left edge to 2 px short of the graph holds the icon and texts,
        // and must stay out of the region.
        EXPECT_FALSE(timeline.intersects(
            QRect(rect.left(), rect.top(), int(graph.left()) - 2 - rect.left(), rect.height())))
            << row;
    }

    // The new title makes every kept layout stale. Repainting just the timeline must not notice,
    // while the full repaint lays out each of the three rows once.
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
TEST_F(MiniGraphDelegateTest, DeviceListTimelineColumnFollowsTheRows) {
    QListWidget list;
    list.setSpacing(3);
    list.resize(420, 200);
    // The rows carry no data because the region depends on where they lie, not on what they show.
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
        // Without this, two empty regions would pass as equal.
        EXPECT_FALSE(kept.isEmpty());
    };
    check("first");
    check("kept");
    const QRect twoRows = delegate->TimelineRegion(list).boundingRect();
    addRow();
    addRow();
    check("rows added");
    // Two rows of 62 px leave space in the 200 px list, so a third must lengthen the column; a
    // stale one would keep its old bottom.
    EXPECT_GT(delegate->TimelineRegion(list).boundingRect().bottom(), twoRows.bottom());
    list.item(0)->setSizeHint(QSize(400, 90));
    // No events are processed between the new size hint and this check, so the region must be
    // right at once.
    check("row resized");
    list.resize(360, 150);
    QApplication::processEvents();
    check("viewport resized");
    // Scrolling moves the rows within the viewport without changing their number or size.
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    check("scrolled");
    // takeItem hands the item over to the caller, hence the delete. The last row goes first, so
    // index 2 still names the row it did before.
    delete list.takeItem(3);
    delete list.takeItem(2);
    check("rows removed");
}

}  // namespace
}  // namespace kavo::host::linux_client
