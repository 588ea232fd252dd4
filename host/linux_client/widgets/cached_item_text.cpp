#include "host/linux_client/widgets/cached_item_text.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <cmath>

namespace kavo::host::linux_client {
namespace {

QStaticText PreparedText(const QString& text, const QFont& font) {
    QStaticText prepared(text);
    // A process may name itself with markup; it is shown as the characters it is.
    prepared.setTextFormat(Qt::PlainText);
    prepared.prepare(QTransform(), font);
    return prepared;
}

// Characters the style lays out over several lines.
bool BreaksLines(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029) return true;
    }
    return false;
}

}  // namespace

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
    if (texts_.size() >= kLimit) texts_.clear();
    Shaped shaped;
    shaped.whole = PreparedText(text, font);
    shaped.wholeWidth = shaped.whole.size().width();
    return *texts_.insert(text, std::move(shaped));
}

void CachedItemText::PaintItem(QPainter* painter, const QStyleOptionViewItem& option) const {
    if (Handles(option) && Paint(painter, option)) return;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
}

bool CachedItemText::Paint(QPainter* painter, const QStyleOptionViewItem& option) const {
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    Shaped* entry = nullptr;
    if (!option.text.isEmpty() && textRect.width() > 0) {
        entry = &Shape(option.text, option.font);
        if ((option.features & QStyleOptionViewItem::WrapText) &&
            entry->wholeWidth > textRect.width())
            return false;
    }

    const bool selected = option.state & QStyle::State_Selected;
    // With no ground, no selection and no alternate row the style's panel draws nothing.
    if (selected || option.backgroundBrush.style() != Qt::NoBrush ||
        (option.features & QStyleOptionViewItem::Alternate)) {
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    }
    if (!entry) return true;

    const QStaticText* shown = &entry->whole;
    qreal shownWidth = entry->wholeWidth;
    if (entry->wholeWidth > textRect.width()) {
        if (entry->elidedFor != textRect.width()) {
            const QString elided =
                QFontMetricsF(option.font)
                    .elidedText(option.text, option.textElideMode, textRect.width());
            entry->elided = PreparedText(elided, option.font);
            entry->elidedWidth = entry->elided.size().width();
            entry->elidedFor = textRect.width();
        }
        shown = &entry->elided;
        shownWidth = entry->elidedWidth;
    }

    // One line, placed as the style's layout places it: centred on whole pixels vertically,
    // against the left or the right of the text rectangle.
    const int top =
        QStyle::alignedRect(Qt::LeftToRight, option.displayAlignment & Qt::AlignVertical_Mask,
                            QSize(textRect.width(), lineHeight_), textRect)
            .top();
    qreal left = textRect.left();
    if (QStyle::visualAlignment(Qt::LeftToRight, option.displayAlignment) & Qt::AlignRight)
        left += textRect.width() - shownWidth;

    QPalette::ColorGroup group =
        (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QPen oldPen = painter->pen();
    const QFont oldFont = painter->font();
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawStaticText(QPointF(left, top), *shown);
    painter->setFont(oldFont);
    painter->setPen(oldPen);
    return true;
}

}  // namespace kavo::host::linux_client
