#include "host/linux_client/widgets/elided_label.h"

#include <QFontMetrics>
#include <QResizeEvent>

namespace kavo::host::linux_client {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    SetFullText(text);
}

void ElidedLabel::SetFullText(const QString& text) {
    if (text == fullText_ && !text.isEmpty()) return;
    fullText_ = text;
    setToolTip(text);
    setAccessibleName(text);
    UpdateShownText();
    updateGeometry();
    update();
}

QSize ElidedLabel::minimumSizeHint() const {
    // Any width will do: the text shortens to fit.
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    UpdateShownText();
}

void ElidedLabel::UpdateShownText() {
    const int width = contentsRect().width();
    setText(width > 0 ? fontMetrics().elidedText(fullText_, Qt::ElideRight, width) : fullText_);
}

}  // namespace kavo::host::linux_client
