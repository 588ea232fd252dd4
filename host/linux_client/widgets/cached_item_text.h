#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QStaticText>
#include <QString>
#include <QStyleOptionViewItem>
#include <algorithm>

class QPainter;

namespace kavo::host::linux_client {

// `text` as it fits `width` in `metrics`' font when it is a figure: a number followed by its
// unit and any note in parentheses ("438.8 MB", "12.3% (stale)"). A figure too wide first gives
// up decimals, rounding ("439 MB"), then its note shortens ("5005 (st…)", "5005 (…)") and goes,
// and only then the end of its number gives way to "…" ("43… MB"); the unit is never cut, and
// when not even "… MB" fits, only "…" is left. Any other text (no leading number, or a bare
// number) is cut at its end as item views cut it.
QString ElideFigure(const QString& text, const QFontMetricsF& metrics, qreal width);

// The colour of a view item's text as the style picks it: the option's palette's text, or
// highlighted text when selected, in the group its enabled and active states give.
QColor ItemTextColor(const QStyleOptionViewItem& option);

// Paints a view item's ground and its one line of text as the style does, with the text shaped
// once and kept: the style lays out every visible cell's text three times on each repaint, and
// the tables that repaint every sample spend most of their time there.
class CachedItemText {
  public:
    // Whether `option`, filled as the standard delegate fills it, can be drawn the same way
    // here: plain text without line breaks, left or right aligned, left to right, with no icon,
    // check box or focus frame. The callers' style sheets give their items no rules of their own.
    static bool Handles(const QStyleOptionViewItem& option);

    // Paints an option `Handles` accepts. Text that may wrap and does not fit on one line is
    // laid out over lines by the style, and text that needs a fallback font's glyphs is placed
    // by the style; then nothing is painted and the result is false.
    bool Paint(QPainter* painter, const QStyleOptionViewItem& option) const;

    // What `Paint` draws of an item with no selection and no alternate row: its own ground, then
    // its one line of text, shaped and placed.
    struct LaidOutItem {
        bool hasText = false;
        QStaticText text;
        QPointF at;
        QColor color;
        QFont font;
    };
    // Lays out what `Paint` would draw of an option `Handles` accepts, without drawing it; false
    // where `Paint` would refuse it, or where the style's panel lays the ground (a selected or
    // alternate row).
    bool LayOut(const QStyleOptionViewItem& option, LaidOutItem& item) const;
    // Draws a laid-out item in `rect` over `ground` (none: the ground is left as it is), as
    // `Paint` draws it.
    static void PaintLaidOut(QPainter* painter, const QRect& rect, const QBrush& ground,
                             const LaidOutItem& item);

    // Paints an option filled as the standard delegate fills it: here when it can, otherwise
    // through the style's item drawing, as the standard delegate would.
    void PaintItem(QPainter* painter, const QStyleOptionViewItem& option) const;

    // The size the standard delegate would give `option`, asked of `measure` once per text and
    // kept while the option's other particulars stay the same.
    template <typename Measure>
    QSize SizeHint(const QStyleOptionViewItem& option, Measure&& measure) const {
        Shaped& entry = Shape(option.text, option.font);
        if (!entry.hint.isValid() || entry.hintFeatures != option.features ||
            entry.hintAlignment != option.displayAlignment ||
            entry.hintRect != option.rect.size()) {
            entry.hint = measure();
            entry.hintFeatures = option.features;
            entry.hintAlignment = option.displayAlignment;
            entry.hintRect = option.rect.size();
        }
        return entry.hint;
    }

    // With this set, right-aligned texts are figures: one too wide for its cell keeps its unit
    // whole and gives up decimals and digits instead (`ElideFigure`).
    void SetKeepsUnits(bool keepsUnits) { keepsUnits_ = keepsUnits; }

    // How many texts are kept shaped; for tests of the bound.
    qsizetype Count() const { return texts_.size(); }

    // Texts kept at most by default; a new text past the limit starts the cache afresh. A
    // table whose columns are fitted to their contents measures every row's text on each
    // sample, so the limit must hold all of them at once.
    static constexpr qsizetype kLimit = 4096;
    // A smaller limit for a table of a few rows, whose figures change every sample and would
    // otherwise fill the cache with texts long gone from the screen.
    void SetLimit(qsizetype limit) { limit_ = std::max<qsizetype>(limit, 1); }

  private:
    struct Shaped {
        QStaticText whole;
        qreal wholeWidth = 0;
        bool wholeWithinFont = false;
        // The elided form for the width it was made for; -1 when none is made.
        QString elidedText;
        QStaticText elided;
        qreal elidedWidth = 0;
        bool elidedWithinFont = false;
        int elidedFor = -1;
        // The standard delegate's size for the text, and what it was measured with.
        QSize hint;
        QStyleOptionViewItem::ViewItemFeatures hintFeatures;
        Qt::Alignment hintAlignment;
        QSize hintRect;
    };

    // The kept shaping of `text`, made now when it is new; a font other than the last one
    // starts the cache afresh.
    Shaped& Shape(const QString& text, const QFont& font) const;
    // Makes `entry`'s elided form for a text rectangle `width` wide, unless it is made already.
    void Elide(Shaped& entry, const QStyleOptionViewItem& option, int width) const;
    // Whether the style's panel lays the item's ground: a selected or alternate row.
    static bool StylePanelled(const QStyleOptionViewItem& option);
    // `LayOut` for any item `Handles` accepts, its text coloured as the item's state asks.
    bool LayOutText(const QStyleOptionViewItem& option, LaidOutItem& item) const;
    // The left and right room the style keeps around an item's text.
    static int TextMargin(const QStyleOptionViewItem& option);

    mutable QHash<QString, Shaped> texts_;
    mutable QFont font_;
    mutable bool fontKnown_ = false;
    // Height of one line in `font_`, rounded up as the style's text layout rounds it.
    mutable int lineHeight_ = 0;
    bool keepsUnits_ = false;
    qsizetype limit_ = kLimit;
};

}  // namespace kavo::host::linux_client
