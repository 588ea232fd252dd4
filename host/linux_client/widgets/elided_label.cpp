/*
 * Shows one line of text cut to the label's width. The text lives in `fullText_`, not in QLabel's
 * own text, so the size hints and painting are done here. Both painting and the tool tip check go
 * through ElidedText, which recuts only when text, font or width has changed.
 */
#include "host/linux_client/widgets/elided_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>

#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    SetFullText(text);
}

ElidedLabel::ElidedLabel(QWidget* parent, QPalette::ColorRole foreground) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setForegroundRole(foreground);
}

void ElidedLabel::SetFullText(const QString& text) {
    if (!StoreIfChanged(fullText_, text)) return;
    // Paths and names shown here may come from other programs: the tip shows them literally.
    setToolTip(PlainToolTip(text));
    setAccessibleName(text);
    // Without size-to-text the hint does not depend on the text, so the layout need not run again.
    if (sizeToText_) updateGeometry();
    update();
}

void ElidedLabel::SetSizeToText(bool sizeToText) {
    if (StoreIfChanged(sizeToText_, sizeToText)) updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
    const QFontMetricsF metrics(font());
    // Rounded up with a pixel to spare, so a label given its hint has room for the whole text.
    const int width = sizeToText_ ? int(std::ceil(metrics.horizontalAdvance(fullText_))) + 1 : 0;
    return {width, fontMetrics().height()};
}

// Zero width lets a layout squeeze the label below its text, which is then elided.
QSize ElidedLabel::minimumSizeHint() const { return {0, fontMetrics().height()}; }

const QString& ElidedLabel::ElidedText() const {
    Elided& kept = elided_;
    // The kept width starts at -1, so the first call always cuts. A new input that affects the cut
    // must join this test.
    if (kept.width != width() || kept.fullText != fullText_ || kept.font != font()) {
        kept.width = width();
        kept.fullText = fullText_;
        kept.font = font();
        kept.text = QFontMetrics(kept.font).elidedText(fullText_, Qt::ElideRight, kept.width);
        ++elideCount_;
    }
    return kept.text;
}

bool ElidedLabel::event(QEvent* event) {
    // A text shown whole needs no tool tip repeating it.
    if (event->type() == QEvent::ToolTip && ElidedText() == fullText_) {
        // Returning true keeps QLabel from showing the tip, while ignoring the event marks it as
        // not handled here.
        event->ignore();
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    line_.Draw(&painter, QRectF(rect()), alignment() | Qt::Alignment(QFlag(Qt::TextSingleLine)),
               ElidedText(), font());
}

}  // namespace kavo::host::linux_client
