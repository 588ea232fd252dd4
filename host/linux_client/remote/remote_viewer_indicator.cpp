/*
 * Draws the eye and phone glyphs as icons and keeps the viewer button in step with the list of
 * viewers. Both glyphs go through IndicatorGridIcon, which sets up the painter so that their code
 * can use fixed 16-unit coordinates at any size. The button starts hidden; each UpdateFromStatus
 * call shows or hides it and, with viewers present, rebuilds icon, count, colour and texts from
 * the current scale and display colour.
 */
#include "host/linux_client/remote/remote_viewer_indicator.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>
#include <cmath>
#include <functional>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kIndicatorDesignIconSize = 16;
constexpr double kGlyphGrid = 16.0;
constexpr double kGlyphPenWidth = 1.3;
const QColor kWatchingGreen(0x34, 0xc7, 0x59);

// Rounds to the nearest whole pixel: a uiScale of 1.25 gives 20, and 1.1 gives 18 from 17.6.
int ScaledIconSize() {
    return static_cast<int>(std::lround(kIndicatorDesignIconSize * CurrentDesignMetrics().uiScale));
}

// One pixmap per device pixel ratio 1 and 2, each drawn on a 16 × 16 grid with a round pen
// 1.3 logical pixels wide.
QIcon IndicatorGridIcon(const QColor& color, int size, const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    // A size of zero or less gives an empty icon and also keeps the pen width below from being
    // divided by zero.
    if (size <= 0) return icon;
    const double scale = size / kGlyphGrid;
    for (const int ratio : {1, 2}) {
        QPixmap pixmap(size * ratio, size * ratio);
        // With the ratio set, the painter works in logical pixels, so the same scale serves both
        // pixmaps. At size 24 the second one holds 48 × 48 pixels but is still drawn as 24 × 24.
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        // The painter's scale also widens the pen, so the width is divided by it first. At size 24
        // the scale is 1.5: 1.3 / 1.5 is about 0.87 grid units, which comes out as 1.3 logical
        // pixels again.
        painter.setPen(QPen(QBrush(color), kGlyphPenWidth / scale, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        draw(painter);
        // Painting has to end before the pixmap is handed to the icon, while the painter would
        // still be active on it.
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    return icon;
}

QIcon EyeIcon(const QColor& color, int size) {
    return IndicatorGridIcon(color, size, [&color](QPainter& painter) {
        // The control points at y 1 and 15 are not on the curve. Each arc reaches halfway to its
        // own, so the eye spans y 4.5 to 11.5 before the stroke is added.
        QPainterPath outline(QPointF(1.2, 8.0));
        outline.quadTo(QPointF(8.0, 1.0), QPointF(14.8, 8.0));
        outline.quadTo(QPointF(8.0, 15.0), QPointF(1.2, 8.0));
        painter.setBrush(color);
        painter.drawPath(outline);
        // The ring between outline and pupil is cut out, stroke and all.
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setBrush(Qt::transparent);
        painter.drawEllipse(QRectF(4.9, 4.9, 6.2, 6.2));
        // Without the return to normal drawing the pupil would be erased too. It is drawn without
        // a pen, so its diameter stays 3.4 and the cleared ring around it stays open.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setBrush(color);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(6.3, 6.3, 3.4, 3.4));
    });
}

}  // namespace

RemoteViewerIndicator::RemoteViewerIndicator(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("RemoteViewerIndicator"));
    setFlat(true);
    // The property holds the unscaled 16, while the icon size set below is already scaled.
    setProperty("kavoDesignIconSize", kIndicatorDesignIconSize);
    const int iconSize = ScaledIconSize();
    setIconSize(QSize(iconSize, iconSize));
    setCursor(Qt::PointingHandCursor);
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    setProperty("kavoBodyRelativePoints", 0.0);
    const DesignMetrics& metrics = CurrentDesignMetrics();
    bold.setPointSizeF(metrics.basePointSize * metrics.uiScale);
    setFont(bold);
    hide();
}

RemoteViewerIndicator::~RemoteViewerIndicator() = default;

void RemoteViewerIndicator::UpdateFromStatus(
    const std::vector<core::remote::ViewerEntry>& viewers) {
    setVisible(!viewers.empty());
    if (viewers.empty()) return;
    const QString text = WatchingPhonesText(viewers);
    const int size = ScaledIconSize();
    // The adjusted colour goes into both icon and text so that they match; the property below
    // keeps the unadjusted green.
    const QColor shown = AdjustColorForDisplay(kWatchingGreen);
    setIcon(EyeIcon(shown, size));
    // A single viewer shows the eye alone; the number appears from two viewers on.
    setText(viewers.size() >= 2 ? QString::number(viewers.size()) : QString());
    setProperty("kavoDisplayTint", kWatchingGreen);
    setStyleSheet(QStringLiteral("color: %1").arg(shown.name(QColor::HexRgb)));
    // The tags make the tool tip rich text, so device names are escaped: one containing "<b>" is
    // shown literally. The accessible name takes the plain sentence instead.
    setToolTip(QStringLiteral("<qt>%1</qt>").arg(text.toHtmlEscaped()));
    setAccessibleName(text);
}

QString WatchingPhonesText(const std::vector<core::remote::ViewerEntry>& viewers) {
    if (viewers.empty())
        return QCoreApplication::translate("RemoteSettings", "No phone is connected");
    if (viewers.size() == 1) {
        return QCoreApplication::translate("RemoteSettings",
                                           "%1 is watching this computer. Click to see details.")
            .arg(QString::fromStdString(viewers.front().deviceName));
    }
    QStringList names;
    names.reserve(static_cast<qsizetype>(viewers.size()));
    for (const core::remote::ViewerEntry& viewer : viewers)
        names.append(QString::fromStdString(viewer.deviceName));
    // One substitution for both places, so a name holding "%2" is not expanded again.
    return QCoreApplication::translate(
               "RemoteSettings", "%1 phones are watching this computer (%2). Click to see details.")
        .arg(QString::number(viewers.size()), names.join(QStringLiteral(", ")));
}

QIcon RemoteGlyphIcon(const QColor& color, int size) {
    return IndicatorGridIcon(color, size, [](QPainter& painter) {
        // No fill, so the phone body remains an outline and the short line near its bottom stays
        // visible.
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(2.2, 1.6, 7.0, 12.8), 1.6, 1.6);
        painter.drawLine(QPointF(4.9, 12.2), QPointF(6.5, 12.2));
        painter.drawLine(QPointF(10.6, 8.0), QPointF(14.6, 8.0));
        // Both strokes of the arrowhead end at (14.6, 8), the tip of the shaft drawn above.
        painter.drawLine(QPointF(12.6, 6.0), QPointF(14.6, 8.0));
        painter.drawLine(QPointF(12.6, 10.0), QPointF(14.6, 8.0));
    });
}

}  // namespace kavo::host::linux_client
