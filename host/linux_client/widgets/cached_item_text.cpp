#include "host/linux_client/widgets/cached_item_text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <cmath>

#include "host/linux_client/widgets/kept_text_line.h"

namespace kavo::host::linux_client {
namespace {

QStaticText PreparedText(const QString& text, const QFont& font) {
    QStaticText prepared(text);
    // A process may name itself with markup; it is shown as the characters it is.
    prepared.setTextFormat(Qt::PlainText);
    prepared.prepare(QTransform(), font);
    return prepared;
}

// Length of the number at the start of `text`: an optional sign, digits and at most one
// decimal point; 0 when the text does not start with a digit.
qsizetype LeadingNumberLength(const QString& text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
    const qsizetype digitsFrom = i;
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit()) continue;
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        break;
    }
    if (i == digitsFrom || !text[digitsFrom].isDigit()) return 0;
    // A point with no digit after it belongs to what follows.
    if (text[i - 1] == u'.') --i;
    return i;
}

// Where a figure's note starts after its number ends at `from`: a closing " (…)" such as
// " (stale)" in any language; the text's end when it has none.
qsizetype NoteStart(const QString& text, qsizetype from) {
    if (!text.endsWith(u')')) return text.size();
    const qsizetype open = text.lastIndexOf(QStringLiteral(" ("));
    return open >= from ? open : text.size();
}

}  // namespace

QString ElideFigure(const QString& text, const QFontMetricsF& metrics, qreal width) {
    if (metrics.horizontalAdvance(text) <= width) return text;
    const qsizetype length = LeadingNumberLength(text);
    if (length == 0 || length == text.size())
        return metrics.elidedText(text, Qt::ElideRight, width);
    const QString number = text.left(length);
    const QString unit = text.mid(length, NoteStart(text, length) - length);
    const QString note = text.mid(length + unit.size());

    // Fewer decimals first: a rounded figure is still a true one.
    QString shortest = number;
    const qsizetype point = number.indexOf(u'.');
    if (point >= 0) {
        const double value = number.toDouble();
        for (qsizetype decimals = number.size() - point - 2; decimals >= 0; --decimals) {
            shortest = QString::number(value, 'f', int(decimals));
            if (number.startsWith(u'+')) shortest.prepend(u'+');
            const QString rounded = shortest + unit + note;
            if (metrics.horizontalAdvance(rounded) <= width) return rounded;
        }
    }

    // Then the note gives way, its word shortened ("(st…)", "(…)") and at last left out: the
    // figure is what the cell is for, and the tool tip still holds the whole text.
    const QString figure = shortest + unit;
    if (!note.isEmpty()) {
        const QString open = note.left(note.indexOf(u'(') + 1);
        const QString word = note.mid(open.size(), note.size() - open.size() - 1);
        const qreal room = width - metrics.horizontalAdvance(figure + open + u')');
        const QString cut = room > 0 ? metrics.elidedText(word, Qt::ElideRight, room) : QString();
        if (!cut.isEmpty()) return figure + open + cut + u')';
        if (metrics.horizontalAdvance(figure) <= width) return figure;
    }

    const qreal room = width - metrics.horizontalAdvance(unit);
    const QString cut = metrics.elidedText(shortest, Qt::ElideRight, room);
    if (!cut.isEmpty()) return cut + unit;
    const QString ellipsis = QStringLiteral("\u2026");
    return metrics.horizontalAdvance(ellipsis) <= width ? ellipsis : QString();
}

QColor ItemTextColor(const QStyleOptionViewItem& option) {
    QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return option.palette.color(group, (option.state & QStyle::State_Selected)
                                           ? QPalette::HighlightedText
                                           : QPalette::Text);
}

bool CachedItemText::Handles(const QStyleOptionViewItem& option) {
    using Feature = QStyleOptionViewItem::ViewItemFeature;
    const auto unhandled = Feature::HasDecoration | Feature::HasCheckIndicator;
    // Centred text rounds to the pixel differently in the style's layout; no table centres.
    return !(option.features & unhandled) && !(option.state & QStyle::State_HasFocus) &&
           !(option.state & QStyle::State_Editing) && option.direction == Qt::LeftToRight &&
           !(option.displayAlignment & (Qt::AlignHCenter | Qt::AlignJustify)) &&
           !BreaksLines(option.text);
}

CachedItemText::Shaped& CachedItemText::Shape(const QString& text, const QFont& font) const {
    if (!fontKnown_ || font != font_) {
        texts_.clear();
        font_ = font;
        fontKnown_ = true;
        const QFontMetricsF metrics(font);
        lineHeight_ = int(std::ceil(metrics.ascent() + metrics.descent()));
    }
    if (const auto found = texts_.find(text); found != texts_.end()) return *found;
    if (texts_.size() >= limit_) texts_.clear();
    Shaped shaped;
    shaped.whole = PreparedText(text, font);
    shaped.wholeWidth = shaped.whole.size().width();
    shaped.wholeWithinFont = WithinFont(text, font);
    return *texts_.insert(text, std::move(shaped));
}

int CachedItemText::TextMargin(const QStyleOptionViewItem& option) {
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

void CachedItemText::Elide(Shaped& entry, const QStyleOptionViewItem& option, int width) const {
    if (entry.elidedFor == width) return;
    const QFontMetricsF metrics(option.font);
    const bool figure =
        keepsUnits_ &&
        (QStyle::visualAlignment(option.direction, option.displayAlignment) & Qt::AlignRight);
    entry.elidedText = figure ? ElideFigure(option.text, metrics, width)
                              : metrics.elidedText(option.text, option.textElideMode, width);
    entry.elided = PreparedText(entry.elidedText, option.font);
    entry.elidedWidth = entry.elided.size().width();
    entry.elidedWithinFont = WithinFont(entry.elidedText, option.font);
    entry.elidedFor = width;
}

void CachedItemText::PaintItem(QPainter* painter, const QStyleOptionViewItem& option) const {
    if (Handles(option) && Paint(painter, option)) return;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int width = option.rect.width() - 2 * TextMargin(option);
    if (keepsUnits_ && !option.text.isEmpty() && width > 0 &&
        !(option.features & QStyleOptionViewItem::HasDecoration)) {
        // The style would cut a figure's unit: it is handed the text already fitted.
        Shaped& entry = Shape(option.text, option.font);
        if (entry.wholeWidth > width) {
            Elide(entry, option, width);
            QStyleOptionViewItem fitted(option);
            fitted.text = entry.elidedText;
            style->drawControl(QStyle::CE_ItemViewItem, &fitted, painter, widget);
            return;
        }
    }
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
}

bool CachedItemText::LayOut(const QStyleOptionViewItem& option, LaidOutItem& item) const {
    return !StylePanelled(option) && LayOutText(option, item);
}

bool CachedItemText::StylePanelled(const QStyleOptionViewItem& option) {
    return (option.state & QStyle::State_Selected) ||
           (option.features & QStyleOptionViewItem::Alternate);
}

bool CachedItemText::LayOutText(const QStyleOptionViewItem& option, LaidOutItem& item) const {
    const int margin = TextMargin(option);
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    item.hasText = false;
    if (option.text.isEmpty() || textRect.width() <= 0) return true;
    Shaped& entry = Shape(option.text, option.font);
    const bool fits = entry.wholeWidth <= textRect.width();
    if ((option.features & QStyleOptionViewItem::WrapText) && !fits) return false;
    if (!fits) Elide(entry, option, textRect.width());
    if (!(fits ? entry.wholeWithinFont : entry.elidedWithinFont)) return false;
    // One line, placed as the style's layout places it: centred on whole pixels vertically,
    // against the left or the right of the text rectangle.
    const int top =
        QStyle::alignedRect(Qt::LeftToRight, option.displayAlignment & Qt::AlignVertical_Mask,
                            QSize(textRect.width(), lineHeight_), textRect)
            .top();
    qreal left = textRect.left();
    if (QStyle::visualAlignment(Qt::LeftToRight, option.displayAlignment) & Qt::AlignRight)
        left += textRect.width() - (fits ? entry.wholeWidth : entry.elidedWidth);
    item.hasText = true;
    item.text = fits ? entry.whole : entry.elided;
    item.at = QPointF(left, top);
    item.color = ItemTextColor(option);
    item.font = option.font;
    return true;
}

void CachedItemText::PaintLaidOut(QPainter* painter, const QRect& rect, const QBrush& ground,
                                  const LaidOutItem& item) {
    // An unselected item's own ground is its brush over the item, laid from the item's corner: a
    // fading highlight repaints many cells a second, and the style's panel looks up its rules
    // for every one.
    if (ground.style() != Qt::NoBrush) {
        const QPointF origin = painter->brushOrigin();
        painter->setBrushOrigin(rect.topLeft());
        painter->fillRect(rect, ground);
        painter->setBrushOrigin(origin);
    }
    if (!item.hasText) return;
    const QPen oldPen = painter->pen();
    painter->setPen(item.color);
    // Setting a font resolves it for the device again even when the painter already holds it,
    // and the cells of a table nearly always share the table's font: twice per cell, on every
    // frame of a fade, that was a good part of the cell's cost.
    if (painter->font() == item.font) {
        painter->drawStaticText(item.at, item.text);
    } else {
        const QFont oldFont = painter->font();
        painter->setFont(item.font);
        painter->drawStaticText(item.at, item.text);
        painter->setFont(oldFont);
    }
    painter->setPen(oldPen);
}

bool CachedItemText::Paint(QPainter* painter, const QStyleOptionViewItem& option) const {
    LaidOutItem item;
    if (!LayOutText(option, item)) return false;
    // With no ground, no selection and no alternate row the style's panel draws nothing.
    if (StylePanelled(option)) {
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
        PaintLaidOut(painter, option.rect, QBrush(), item);
        return true;
    }
    PaintLaidOut(painter, option.rect, option.backgroundBrush, item);
    return true;
}

}  // namespace kavo::host::linux_client
