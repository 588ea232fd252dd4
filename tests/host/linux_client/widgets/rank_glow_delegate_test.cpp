#include "host/linux_client/widgets/rank_glow_delegate.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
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
#include "tests/host/linux_client/widgets/delegate_painting_test.h"
#include "tests/host/linux_client/widgets/shown_pixels.h"

namespace kavo::host::linux_client {
namespace {

class RankGlowDelegateTest : public DelegatePaintingTest {};

TEST_F(RankGlowDelegateTest, RankGlowBandOnlyForVisibleColours) {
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

TEST_F(RankGlowDelegateTest, RankGlowCellsOfARowPaintOneRoundedBand) {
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

// A table of process rows, three columns each, in `text` on one `ground`.
void FillOnGround(QTableWidget& table, const QColor& ground, const QColor& text) {
    QPalette palette = table.palette();
    palette.setColor(QPalette::Base, ground);
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::Text, text);
    table.setPalette(palette);
    table.setAutoFillBackground(true);
    const char* texts[] = {"firefox", "12.5%", "1.2 GB", "bash", "0.1%",
                           "4 MB",    "sh",    "0%",     "1 MB"};
    for (int i = 0; i < table.rowCount() * 3 && i < 9; ++i)
        table.setItem(i / 3, i % 3, new QTableWidgetItem(texts[i]));
}

// The same on the dark ground of the Summary page.
void FillOnDarkGround(QTableWidget& table) {
    FillOnGround(table, QColor(30, 34, 40), QColor(220, 230, 240));
}

// Painted into its own viewport over the viewport's solid ground, a glowing row mixes each
// cell's two kept renderings; it looks as the band and text painted directly do, within two
// rounding steps (painted directly, the band's colour, its ends' coverage and the blend are
// rounded apart), at every strength, and a cell whose text changes is rendered afresh.
TEST_F(RankGlowDelegateTest, RankGlowMixedCellsLookAsPaintedDirectly) {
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
TEST_F(RankGlowDelegateTest, RankGlowKeptCellsFollowTheModelTheViewAndTheBand) {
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
TEST_F(RankGlowDelegateTest, RankGlowStepsOnTheWindowLookAsRepaintsThroughTheView) {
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

// Fade after fade, the steps mixed from the kept cells look exactly as a delegate with nothing
// kept paints the same state through the view, on a light and a dark ground and at two row
// heights.
TEST_F(RankGlowDelegateTest, RankGlowStepsMatchAFullRepaintOverFadesGroundsAndSizes) {
    const struct {
        QColor ground, text;
        int rowHeight;
    } cases[] = {
        {QColor(30, 34, 40), QColor(220, 230, 240), 22},
        {QColor(250, 251, 252), QColor(20, 24, 28), 22},
        {QColor(30, 34, 40), QColor(220, 230, 240), 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rowHeight);
        QTableWidget table(3, 3);
        FillOnGround(table, c.ground, c.text);
        table.setShowGrid(false);
        table.setSelectionMode(QAbstractItemView::NoSelection);
        table.setFocusPolicy(Qt::NoFocus);
        table.verticalHeader()->setDefaultSectionSize(c.rowHeight);
        table.viewport()->setAutoFillBackground(true);
        int alpha = 0;
        const auto glowOf = [&](int row) {
            return row < 2 ? QColor(0x57, 0xFF, 0x73, std::max(alpha - 20 * row, 1)) : QColor();
        };
        auto* delegate = new RankGlowDelegate(&table, glowOf);
        table.setItemDelegate(delegate);
        delegate->FollowView(&table);
        table.resize(360, 140);
        table.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
        test_support::ShownPixels(table);
        // Two fades through the same steps, and a step shown twice.
        for (const int a : {255, 200, 117, 40, 255, 200, 117, 117, 40}) {
            SCOPED_TRACE(a);
            alpha = a;
            QRegion bands;
            for (int row = 0; row < 2; ++row) {
                const int inset =
                    RankGlowDelegate::BandInset(table.rowHeight(row), table.fontMetrics().height());
                bands += QRect(0, table.rowViewportPosition(row) + inset, table.viewport()->width(),
                               table.rowHeight(row) - 2 * inset);
            }
            delegate->ExpectGlowStep(bands);
            table.viewport()->update(bands);
            const QImage stepped = test_support::ShownPixels(table);
            RankGlowDelegate fresh(nullptr, glowOf);
            table.setItemDelegate(&fresh);
            const QImage full = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
            table.setItemDelegate(delegate);
            EXPECT_EQ(stepped, full);
        }
        EXPECT_GT(delegate->DirectGlowSteps(), 0u);
    }
}

TEST_F(RankGlowDelegateTest, RankGlowSizeHintIsTheStandardOneKeptPerText) {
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

}  // namespace
}  // namespace kavo::host::linux_client
