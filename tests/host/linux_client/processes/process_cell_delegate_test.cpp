/*
 * Compares the process table's cell delegate with Qt's QStyledItemDelegate, the reference for both
 * painted pixels and filled style options, and checks what the delegate keeps between paints:
 * shaped texts, a recoloured palette and cell layouts. The tests put items in a small model set on
 * a view, take a style option from that view, adjust it, and hand it with an index to one or both
 * delegates. Comparisons with the standard delegate tolerate a few differing pixels. The fade test
 * compares two instances of the same delegate, one with kept layouts and one new, and demands
 * equal images.
 */
#include "host/linux_client/processes/process_cell_delegate.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTreeView>
#include <utility>
#include <vector>

#include "tests/host/linux_client/support/item_pixels.h"

namespace kavo::host::linux_client {
namespace {

// Opens the protected initViewItemOption of the view, so that an option starts with a real view's
// font, palette and widget. The cell's rectangle is not part of that; tests that paint set it
// themselves.
class OptionView : public QTreeView {
  public:
    QStyleOptionViewItem Option() const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
    }
};

test::PaintedCell PaintCell(const QAbstractItemDelegate& delegate,
                            const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Only the size of the rectangle reaches the helper, while the delegate paints at the
    // rectangle's own position, so callers pass one that starts at (0, 0).
    return test::PaintOnGround(option.rect.size(),
                               [&](QPainter& painter) { delegate.paint(&painter, option, index); });
}

TEST(ProcessCellDelegate, PaintsPlainCellsAsTheStandardDelegateDoes) {
    struct Case {
        const char* name;
        QString text;
        int alignment;
        int width;
        bool selected;
        bool active;
        // An invalid foreground or background means the item gets no such role, and the colours
        // then come from the option's palette.
        QVariant foreground;
        QVariant background;
    };
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    // Right-aligned and centred texts are placed from the room left beside them, so they are tried
    // at odd and even widths. Centring halves that room: a text 15 pixels wide leaves 46 at width
    // 61 but 45 at width 60, where the half has to be rounded.
    const Case cases[] = {
        {"left", "systemd-journald", left, 220, false, true, {}, {}},
        {"right", "12.5 MB", right, 90, false, true, {}, {}},
        {"right, odd width", "12.5 MB", right, 91, false, true, {}, {}},
        {"right, other width", "0.3%", right, 73, false, true, {}, {}},
        {"right, another width", "1,024 KB/s", right, 100, false, true, {}, {}},
        {"right, narrow", "17", right, 41, false, true, {}, {}},
        {"centred, odd", "Rw", Qt::AlignHCenter | Qt::AlignVCenter, 61, false, true, {}, {}},
        {"centred", "R", Qt::AlignHCenter | Qt::AlignVCenter, 60, false, true, {}, {}},
        {"elided left",
         "/usr/lib/systemd/systemd-logind --some --arguments",
         left,
         90,
         false,
         true,
         {},
         {}},
        {"elided right", "1234567890123456", right, 50, false, true, {}, {}},
        {"selected", "bash", left, 120, true, true, {}, {}},
        {"selected, window inactive", "bash", left, 120, true, false, {}, {}},
        {"muted exited row", "sleep", left, 120, false, true, QColor(160, 160, 160), {}},
        {"highlighted change", "3.2%", right, 70, false, true, {}, QColor(255, 200, 0, 120)},
        {"markup shown as text", "<b>x</b>", left, 120, false, true, {}, {}},
        {"empty with ground", "", left, 70, false, true, {}, QColor(40, 120, 220)},
    };
    OptionView view;
    QStandardItemModel model(1, 1);
    view.setModel(&model);
    ProcessCellDelegate fast;
    QStyledItemDelegate standard;
    for (const Case& c : cases) {
        auto* item = new QStandardItem(c.text);
        item->setData(c.alignment, Qt::TextAlignmentRole);
        if (c.foreground.isValid()) item->setData(c.foreground, Qt::ForegroundRole);
        if (c.background.isValid()) item->setData(c.background, Qt::BackgroundRole);
        // The model takes ownership of the item and deletes the one it replaces, so each case
        // starts with no roles left over from the case before.
        model.setItem(0, 0, item);
        QStyleOptionViewItem option = view.Option();
        option.rect = QRect(0, 0, c.width, 26);
        option.state |= QStyle::State_Enabled;
        // The view is not shown, so the window and selection states are set by hand. State_Active
        // decides between the active and inactive palette groups, which may colour a selection
        // differently.
        option.state.setFlag(QStyle::State_Active, c.active);
        option.state.setFlag(QStyle::State_Selected, c.selected);
        option.state &= ~QStyle::State_HasFocus;
        const QModelIndex index = model.index(0, 0);

        // Both delegates get the same option and index, so a difference in the images can come
        // only from the delegates.
        const auto expected = PaintCell(standard, option, index);
        const auto actual = PaintCell(fast, option, index);
        // The image check lets a few pixels differ, which a slightly moved short text might pass,
        // so the extent of the ink is compared as well.
        EXPECT_LE(test::DifferingPixels(expected.image, actual.image), 6) << c.name;
        EXPECT_TRUE(test::InkWithinAPixel(expected.ink, actual.ink)) << c.name;
    }
}

// The option a cell is painted from is the one the standard delegate fills.
TEST(ProcessCellDelegate, FillsItsOptionAsTheStandardDelegateDoes) {
    // The using-declaration makes the protected initStyleOption callable from the test and changes
    // nothing else.
    struct Filling : ProcessCellDelegate {
        using ProcessCellDelegate::initStyleOption;
    };
    struct Standard : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    QFont bold;
    bold.setBold(true);
    QPixmap icon(8, 8);
    icon.fill(Qt::red);
    const struct {
        const char* name;
        // Role and value pairs, set in this order on a new item; roles not listed stay unset.
        std::vector<std::pair<int, QVariant>> roles;
    } cases[] = {
        {"plain", {{Qt::DisplayRole, QStringLiteral("bash")}}},
        {"figure", {{Qt::DisplayRole, 12.5}, {Qt::TextAlignmentRole, int(Qt::AlignRight)}}},
        {"typed alignment",
         {{Qt::DisplayRole, QStringLiteral("x")},
          {Qt::TextAlignmentRole, QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter)}}},
        {"two lines", {{Qt::DisplayRole, QStringLiteral("a\nb")}}},
        {"group row", {{Qt::DisplayRole, QStringLiteral("Apps")}, {Qt::FontRole, bold}}},
        {"dimmed", {{Qt::DisplayRole, QStringLiteral("x")}, {Qt::ForegroundRole, QColor(9, 9, 9)}}},
        {"dimmed again",
         {{Qt::DisplayRole, QStringLiteral("x")}, {Qt::ForegroundRole, QColor(200, 9, 9)}}},
        {"ground", {{Qt::DisplayRole, QString()}, {Qt::BackgroundRole, QColor(255, 87, 95, 60)}}},
        {"check box", {{Qt::DisplayRole, QStringLiteral("x")}, {Qt::CheckStateRole, Qt::Checked}}},
        {"icon", {{Qt::DisplayRole, QStringLiteral("x")}, {Qt::DecorationRole, icon}}},
    };
    OptionView view;
    QStandardItemModel model(1, 1);
    view.setModel(&model);
    // One delegate serves all cases, so whatever it keeps from one case meets the next. "dimmed"
    // asks for text in (9, 9, 9) and "dimmed again" for (200, 9, 9): a palette reused without
    // comparing the colour would fail the second.
    const Filling filling;
    const Standard standard;
    for (const auto& c : cases) {
        auto* item = new QStandardItem;
        for (const auto& [role, value] : c.roles) item->setData(value, role);
        model.setItem(0, 0, item);
        const QModelIndex index = model.index(0, 0);
        QStyleOptionViewItem expected = view.Option();
        // Both options start as copies of one, so fields that neither delegate touches compare
        // equal.
        QStyleOptionViewItem actual = expected;
        standard.initStyleOption(&expected, index);
        filling.initStyleOption(&actual, index);
        EXPECT_EQ(actual.text, expected.text) << c.name;
        EXPECT_EQ(actual.font, expected.font) << c.name;
        EXPECT_EQ(actual.displayAlignment, expected.displayAlignment) << c.name;
        EXPECT_EQ(actual.features, expected.features) << c.name;
        EXPECT_EQ(actual.checkState, expected.checkState) << c.name;
        // An icon made from a pixmap gets a cache key of its own, so two equal-looking icons have
        // different keys. A null icon has key 0, which leaves "has an icon" as the part that can
        // be compared.
        EXPECT_EQ(actual.icon.cacheKey() != 0, expected.icon.cacheKey() != 0) << c.name;
        EXPECT_EQ(actual.backgroundBrush, expected.backgroundBrush) << c.name;
        EXPECT_EQ(actual.index, expected.index) << c.name;
        EXPECT_EQ(actual.styleObject, expected.styleObject) << c.name;
        // A foreground role recolours Text in all three groups; Base and HighlightedText are
        // compared to show that the recolouring does not spill over into other roles.
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const auto role : {QPalette::Text, QPalette::Base, QPalette::HighlightedText})
                EXPECT_EQ(actual.palette.brush(group, role), expected.palette.brush(group, role))
                    << c.name << ' ' << group << ' ' << role;
    }
}

// An exited row dims every cell's text; recolouring a copy of the palette for each cell copied
// the whole palette hundreds of times per frame.
TEST(ProcessCellDelegate, DimmedCellsShareOnePalette) {
    struct Filling : ProcessCellDelegate {
        using ProcessCellDelegate::initStyleOption;
    };
    OptionView view;
    QStandardItemModel model(1, 3);
    view.setModel(&model);
    for (int column = 0; column < 3; ++column) {
        auto* item = new QStandardItem(QStringLiteral("sleep"));
        // Columns 0 and 1 ask for the same colour and column 2 for none.
        if (column < 2) item->setData(QColor(160, 160, 160), Qt::ForegroundRole);
        model.setItem(0, column, item);
    }
    const Filling delegate;
    QStyleOptionViewItem options[3];
    for (int column = 0; column < 3; ++column) {
        options[column] = view.Option();
        delegate.initStyleOption(&options[column], model.index(0, column));
    }
    // Equal cache keys mean that both options share one palette's data; recolouring two separate
    // copies would give two keys. Two untouched copies of the view's palette would match as well,
    // so the next check makes sure the colour was really applied.
    EXPECT_EQ(options[0].palette.cacheKey(), options[1].palette.cacheKey());
    EXPECT_EQ(options[0].palette.color(QPalette::Text), QColor(160, 160, 160));
    // This cell is filled after the dimmed ones, so the kept palette must not reach a cell without
    // a foreground.
    EXPECT_EQ(options[2].palette.color(QPalette::Text), view.palette().color(QPalette::Text));
}

TEST(ProcessCellDelegate, ANarrowedFigureKeepsItsUnitFocusedOrNot) {
    OptionView view;
    QStandardItemModel model(1, 1);
    view.setModel(&model);
    ProcessCellDelegate fast;
    QStyledItemDelegate standard;
    // The text expected in the narrow cell: the ellipsis takes the place of the last digits of
    // 1023, and the unit stays whole.
    const QString shown = QStringLiteral("1\u2026 MB/sec");
    const QFontMetrics metrics(view.font());
    // Qt's common style leaves this margin on each side of an item's text, so the width below has
    // to include it twice.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    for (const bool focused : {false, true}) {
        QStyleOptionViewItem option = view.Option();
        // Just wide enough for the shortened text, with one spare pixel. If that text takes 60
        // pixels and the margin is 3, the cell is 60 + 6 + 1 = 67 wide.
        option.rect = QRect(0, 0, metrics.horizontalAdvance(shown) + 2 * margin + 1, 26);
        option.state |= QStyle::State_Enabled | QStyle::State_Active;
        option.state.setFlag(QStyle::State_HasFocus, focused);
        // Puts the text in the one cell and paints it with the option of the current round, so
        // both delegates share width and focus state.
        const auto paintText = [&](const QAbstractItemDelegate& delegate, const QString& text) {
            auto* item = new QStandardItem(text);
            item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
            model.setItem(0, 0, item);
            return PaintCell(delegate, option, model.index(0, 0));
        };
        // The standard delegate is given the text already shortened, because its own eliding is
        // not the wanted result; the tested delegate gets the full figure and has to shorten it
        // itself.
        const auto expected = paintText(standard, shown);
        const auto actual = paintText(fast, QStringLiteral("1023 MB/sec"));
        EXPECT_LE(test::DifferingPixels(expected.image, actual.image), 6) << focused;
    }
}

TEST(ProcessCellDelegate, KeepsABoundedSetOfShapedTextsPerFont) {
    OptionView view;
    QStandardItemModel model(1, 1);
    view.setModel(&model);
    ProcessCellDelegate delegate;
    QImage image(100, 26, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QStyleOptionViewItem option = view.Option();
    option.rect = QRect(0, 0, 100, 26);
    const auto paint = [&](const QString& text, const QFont& font) {
        model.setItem(0, 0, new QStandardItem(text));
        // The item has no font role, so the font of the option is the one the text is shaped in.
        option.font = font;
        delegate.paint(&painter, option, model.index(0, 0));
    };
    const QFont font = view.font();
    // Counting from 0 up to and including kLimit paints kLimit + 1 different texts, one more than
    // may be kept.
    for (int i = 0; i <= CachedItemText::kLimit; ++i) paint(QString::number(i), font);
    EXPECT_LE(delegate.TextCache().Count(), CachedItemText::kLimit);
    // The two bounds leave open how room is made, whether by dropping one text or all of them, but
    // the cache may not end up empty.
    EXPECT_GE(delegate.TextCache().Count(), 1);

    paint(QStringLiteral("again"), font);
    paint(QStringLiteral("again"), font);
    const qsizetype before = delegate.TextCache().Count();
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * 2);
    paint(QStringLiteral("again"), larger);
    // Texts shaped in the old font are useless in the new one, so the font change drops them all
    // and leaves just the text painted last. The count from before appears only in the failure
    // message.
    EXPECT_EQ(delegate.TextCache().Count(), 1) << "a new font starts afresh, was " << before;
}

// A model whose cells' ground fades without a word to the view, as the process table's exit
// fades and change highlights step on their own clock.
class FadingModel : public QStandardItemModel {
  public:
    using QStandardItemModel::QStandardItemModel;
    // Gives the first `fading` rows a translucent ground, 10 less opaque with each column: at
    // alpha 40 the three columns get 40, 30 and 20. With three columns, alpha must be 0 or at
    // least 20, or the last column's value turns negative.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::BackgroundRole && index.row() < fading && alpha > 0)
            return QColor(0xE0, 0x40, 0x40, alpha - 10 * index.column());
        return QStandardItemModel::data(index, role);
    }
    int fading = 2;
    // Written directly by the test, so no dataChanged signal tells the view or delegate about a
    // step; 0 ends the fade.
    int alpha = 0;
};

// Step after step of a fade, cells painted from their kept layouts look exactly as a delegate
// with nothing kept paints them, for left and right, whole and elided texts in both palettes;
// a change the model announces, a fade's end and another rectangle lay the cell out afresh.
TEST(ProcessCellDelegate, FadingCellsFromKeptLayoutsMatchAFullRepaint) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        OptionView view;
        QPalette palette = view.palette();
        if (dark) {
            palette.setColor(QPalette::Base, QColor(20, 24, 30));
            palette.setColor(QPalette::Text, QColor(225, 230, 236));
        }
        view.setPalette(palette);
        FadingModel model(3, 3);
        view.setModel(&model);
        // Listed row by row. The empty text is the last cell of the middle row, so a fading cell
        // with ground but no text is covered.
        const char* texts[] = {"systemd-journald --some --long --arguments",
                               "12.5 MB",
                               "0.3%",
                               "bash",
                               "1,024 KB/s",
                               "",
                               "sleep",
                               "17",
                               "4 MB"};
        for (int i = 0; i < 9; ++i) {
            auto* item = new QStandardItem(QString::fromUtf8(texts[i]));
            item->setData(int((i % 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                          Qt::TextAlignmentRole);
            // The middle row fades and has a text colour of its own, so kept layouts are also
            // checked with a recoloured palette.
            if (i / 3 == 1) item->setData(QColor(150, 150, 150), Qt::ForegroundRole);
            model.setItem(i / 3, i % 3, item);
        }
        ProcessCellDelegate kept;
        const int widths[] = {120, 70, 61};
        const auto paintAll = [&](const ProcessCellDelegate& delegate) {
            QImage image(260, 3 * 26, QImage::Format_ARGB32_Premultiplied);
            // The fading grounds are translucent, so both images need the same base underneath to
            // be comparable.
            image.fill(palette.color(QPalette::Base));
            QPainter painter(&image);
            for (int row = 0; row < 3; ++row) {
                int left = 0;
                for (int column = 0; column < 3; ++column) {
                    QStyleOptionViewItem option = view.Option();
                    option.rect = QRect(left, row * 26, widths[column], 26);
                    option.state &= ~QStyle::State_HasFocus;
                    delegate.paint(&painter, option, model.index(row, column));
                    left += widths[column];
                }
            }
            return image;
        };
        const std::size_t before = kept.KeptPaints();
        // The first step has nothing kept to paint from and lays the cells out; the other four can
        // use those layouts.
        for (const int alpha : {255, 200, 150, 90, 40}) {
            SCOPED_TRACE(alpha);
            model.alpha = alpha;
            const QImage stepped = paintAll(kept);
            // A new delegate for each step has no layouts from earlier steps, so its image shows
            // what a full repaint gives.
            ProcessCellDelegate fresh;
            EXPECT_EQ(stepped, paintAll(fresh));
        }
        // Two rows fade, one of their cells without text: 6 cells kept over 4 later steps.
        EXPECT_EQ(kept.KeptPaints() - before, 24u);

        model.item(0, 1)->setText(QStringLiteral("13.1 MB"));
        model.alpha = 30;
        // Read after the text change and before the repaint. Just one cell changed, yet the count
        // must stand still for all six fading cells: an announced change lets none of them use its
        // old layout.
        const std::size_t changed = kept.KeptPaints();
        const QImage afterChange = paintAll(kept);
        ProcessCellDelegate fresh;
        EXPECT_EQ(afterChange, paintAll(fresh));
        EXPECT_EQ(kept.KeptPaints(), changed) << "a change the model announced lays out afresh";
        // Without a fade the model falls back to the items' own data, which holds no background,
        // so the cells are painted plain.
        model.alpha = 0;
        EXPECT_EQ(paintAll(kept), paintAll(fresh));
        EXPECT_EQ(kept.KeptCells(), 0) << "cells whose fade ended are let go";
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
