#include "host/linux_client/widgets/branding_widget.h"

#include <QPainter>
#include <algorithm>

#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {

QImage RecolourArtwork(const QImage& source) {
    if (source.isNull()) return {};
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const int m = std::max({r, g, b});
            if (m <= 16) {
                line[x] = 0;
                continue;
            }
            const int alpha = (m - 16) * 255 / 239;
            const QColor shown =
                AdjustColorForDisplay(QColor(std::min(r * 255 / m, 255), std::min(g * 255 / m, 255),
                                             std::min(b * 255 / m, 255)));
            line[x] = qRgba(shown.red(), shown.green(), shown.blue(), alpha);
        }
    }
    return image;
}

BrandingWidget::BrandingWidget(QWidget* parent)
    : QWidget(parent), stillImage_(QStringLiteral(":/kavo/logo.jpg")) {
    shownImage_ = RecolourArtwork(stillImage_);
}

void BrandingWidget::RefreshForPalette() {
    shownImage_ = RecolourArtwork(stillImage_);
    update();
}

void BrandingWidget::paintEvent(QPaintEvent*) {
    if (shownImage_.isNull() || shownImage_.width() == 0 || shownImage_.height() == 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double W = width(), H = height();
    const double w = shownImage_.width(), h = shownImage_.height();
    QSizeF drawn(W, h * W / w);
    if (drawn.height() > H) drawn = QSizeF(w * H / h, H);
    const QPointF topLeft((W - drawn.width()) * 0.5, (H - drawn.height()) * 0.5);
    painter.drawImage(QRectF(topLeft, drawn), shownImage_, QRectF(0, 0, w, h));
}

}  // namespace kavo::host::linux_client
