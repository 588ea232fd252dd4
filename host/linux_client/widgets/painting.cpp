#include "host/linux_client/widgets/painting.h"

#include <QImage>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {

void ApplyDisplayTint(QWidget* widget, const QColor& color) {
    if (!widget) return;
    widget->setProperty("kavoDisplayTint", QVariant::fromValue(color));
    widget->setStyleSheet(
        QStringLiteral("color: %1").arg(AdjustColorForDisplay(color).name(QColor::HexRgb)));
}

void MarkPaintedWidget(QWidget* widget) {
    if (widget) widget->setProperty(kPaintedWidgetProperty, true);
}

void DrawImageInBands(QPainter* painter, const QPointF& point, const QImage& image) {
    // Qt's raster engine splits a blend of 96 or more rows across its threads.
    constexpr int kBandRows = 64;
    const double dpr = image.devicePixelRatio();
    for (int top = 0; top < image.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, image.height() - top);
        painter->drawImage(QPointF(point.x(), point.y() + top / dpr), image,
                           QRectF(0, top, image.width(), rows));
    }
}

QColor BlendColors(const QColor& base, const QColor& target, double t) {
    const auto mix = [t](int from, int to) { return int((to - from) * t + from + 0.5); };
    const int red = mix(base.red(), target.red());
    const int green = mix(base.green(), target.green());
    const int blue = mix(base.blue(), target.blue());
    for (int channel : {red, green, blue}) {
        if (channel < 0 || channel > 255) return {};
    }
    return QColor(red, green, blue);
}

// Headings and delegate titles share one family cache, read from the application font once.
QFont MakeDisplayFont(double points) { return DisplayHeadingFont(points); }

QStringList RelaunchExecutableCandidates(int packageKind, const QString& applicationPath,
                                         const QString& appImage) {
    QStringList candidates;
    if (packageKind == 1 && !appImage.isEmpty()) candidates << appImage;
    if (!applicationPath.isEmpty() && applicationPath != appImage) candidates << applicationPath;
    return candidates;
}

}  // namespace kavo::host::linux_client
