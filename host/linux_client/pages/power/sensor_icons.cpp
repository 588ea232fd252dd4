#include "host/linux_client/pages/power/sensor_icons.h"

#include <QCoreApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <array>
#include <map>
#include <utility>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

constexpr double kSensorIconDesignSize = 16.0;
constexpr double kSensorIconPenWidth = 1.35;

void RoundedBox(QPainter& p, double x, double y, double w, double h, double r) {
    p.drawRoundedRect(QRectF(x, y, w, h), r, r, Qt::AbsoluteSize);
}
void Box(QPainter& p, double x, double y, double w, double h) { p.drawRect(QRectF(x, y, w, h)); }
void Oval(QPainter& p, double x, double y, double w, double h) {
    p.drawEllipse(QRectF(x, y, w, h));
}
void Line(QPainter& p, double x1, double y1, double x2, double y2) {
    p.drawLine(QLineF(x1, y1, x2, y2));
}
// Angles in degrees, counter-clockwise from 3 o'clock.
void Arc(QPainter& p, double x, double y, double w, double h, int start, int span) {
    p.drawArc(QRectF(x, y, w, h), start * 16, span * 16);
}

void DrawChip(QPainter& p, double die, double dieSize) {
    RoundedBox(p, 4, 4, 8, 8, 1);
    Box(p, die, die, dieSize, dieSize);
    for (const double v : {5.7, 8.0, 10.3}) {
        Line(p, v, 4, v, 2);
        Line(p, v, 12, v, 14);
        Line(p, 4, v, 2, v);
        Line(p, 12, v, 14, v);
    }
}

void DrawRingWithDot(QPainter& p) {
    Oval(p, 2.2, 2.2, 11.6, 11.6);
    Oval(p, 6.4, 6.4, 3.2, 3.2);
    Line(p, 8, 2.2, 8, 4.4);
    Line(p, 8, 11.6, 8, 13.8);
}

// The shapes of one icon, in design pixels, in the order they are listed for the kind.
void DrawSensorIconShapes(QPainter& p, int kind) {
    switch (kind) {
        case kSensorIconSystem:
            RoundedBox(p, 1.5, 2, 13, 9.5, 1.2);
            Line(p, 8, 11.5, 8, 13.6);
            Line(p, 5, 13.6, 11, 13.6);
            break;
        case kSensorIconCpuPackage:
            DrawChip(p, 6.2, 3.6);
            break;
        case kSensorIconCpuCore:
            DrawChip(p, 6.7, 2.6);
            break;
        case kSensorIconMemory:
            RoundedBox(p, 1.5, 4.1, 13, 7.4, 1.2);
            for (const double x : {4.0, 6.7, 9.4, 12.1}) Line(p, x, 11.5, x, 13.5);
            break;
        case kSensorIconGpu:
            RoundedBox(p, 1.4, 3.1, 11.5, 8.7, 1.1);
            Oval(p, 4.6, 5.1, 4.8, 4.8);
            Line(p, 12.9, 5.3, 14.6, 5.3);
            Line(p, 12.9, 9.6, 14.6, 9.6);
            Line(p, 3, 11.8, 3, 13.8);
            break;
        case kSensorIconNpu: {
            static constexpr std::array<QPointF, 5> kNodes = {QPointF(3.2, 4), QPointF(3.2, 12),
                                                              QPointF(8, 8), QPointF(12.8, 4),
                                                              QPointF(12.8, 12)};
            for (const QPointF& c : kNodes) Oval(p, c.x() - 1.1, c.y() - 1.1, 2.2, 2.2);
            Line(p, 4.3, 4.6, 6.9, 7.4);
            Line(p, 4.3, 11.4, 6.9, 8.6);
            Line(p, 9.1, 7.4, 11.7, 4.6);
            Line(p, 9.1, 8.6, 11.7, 11.4);
            break;
        }
        case kSensorIconStorage:
            RoundedBox(p, 2, 1.5, 12, 13, 1.5);
            Oval(p, 4.7, 3.5, 6.6, 6.6);
            Line(p, 8, 6.8, 10.4, 4.6);
            Oval(p, 10.8, 11.3, 1.4, 1.4);
            break;
        case kSensorIconVolume:
            RoundedBox(p, 1.5, 4, 13, 8, 1.4);
            Line(p, 3.5, 6.3, 12.5, 6.3);
            Oval(p, 11, 8.8, 1.4, 1.4);
            break;
        case kSensorIconNetwork:
            Oval(p, 1.9, 1.9, 12.2, 12.2);
            Oval(p, 5.4, 1.9, 5.2, 12.2);
            Line(p, 1.9, 8, 14.1, 8);
            break;
        case kSensorIconBattery:
            RoundedBox(p, 1.5, 4, 12, 8, 1);
            Line(p, 13.5, 6.3, 15, 6.3);
            Line(p, 13.5, 9.7, 15, 9.7);
            p.fillRect(QRectF(3.5, 6, 6.8, 4), p.pen().brush());
            break;
        case kSensorIconMotherboard:
            RoundedBox(p, 2, 2, 12, 12, 1.2);
            Box(p, 4, 4, 4.2, 4.2);
            Oval(p, 10.3, 4, 2, 2);
            Line(p, 4, 11, 12, 11);
            break;
        case kSensorIconOtherDevice:
        case kSensorIconGeneral:
            DrawRingWithDot(p);
            break;
        case kSensorIconVoltages: {
            static constexpr std::array<QPointF, 6> kBolt = {QPointF(9.2, 1.5),  QPointF(3.8, 8.7),
                                                             QPointF(7.4, 8.7),  QPointF(6.3, 14.5),
                                                             QPointF(12.2, 6.7), QPointF(8.6, 6.7)};
            p.drawPolygon(kBolt.data(), int(kBolt.size()));
            break;
        }
        case kSensorIconTemperatures:
            RoundedBox(p, 6.4, 1.7, 3.2, 9.8, 1.6);
            Oval(p, 5, 8.6, 6, 6);
            Line(p, 8, 4, 8, 11.5);
            break;
        case kSensorIconPowers:
            Arc(p, 2, 2, 12, 12, 35, 290);
            Line(p, 8, 1.3, 8, 8);
            break;
        case kSensorIconLevels:
            for (int i = 0; i < 4; ++i)
                RoundedBox(p, 2 + 3.2 * i, 3 + 2.2 * i, 2, 11 - 2.2 * i, 0.5);
            break;
        case kSensorIconUtilization:
            for (int i = 0; i < 4; ++i) {
                if (i % 2 == 0)
                    RoundedBox(p, 2 + 3.2 * i, 9, 2, 5, 0.5);
                else
                    RoundedBox(p, 2 + 3.2 * i, 4, 2, 10, 0.5);
            }
            break;
        case kSensorIconClocks:
            Oval(p, 2, 2, 12, 12);
            Line(p, 8, 8, 8, 4.1);
            Line(p, 8, 8, 11.2, 9.7);
            break;
        case kSensorIconCounters:
            Line(p, 5.2, 2, 3.7, 14);
            Line(p, 11.2, 2, 9.7, 14);
            Line(p, 2, 6, 14, 6);
            Line(p, 1.5, 10, 13.5, 10);
            break;
        case kSensorIconSpeed:
            Arc(p, 1.8, 3, 12.4, 12.4, 0, 180);
            Line(p, 8, 9.2, 12, 5.6);
            Oval(p, 7, 8.2, 2, 2);
            break;
        case kSensorIconSmart:
            RoundedBox(p, 2, 2, 12, 12, 2);
            Line(p, 4.5, 8.2, 7, 10.5);
            Line(p, 7, 10.5, 11.8, 5.4);
            break;
        case kSensorIconThroughput:
            Line(p, 2, 5, 12.5, 5);
            Line(p, 10, 2.5, 12.5, 5);
            Line(p, 12.5, 5, 10, 7.5);
            Line(p, 14, 11, 3.5, 11);
            Line(p, 6, 8.5, 3.5, 11);
            Line(p, 3.5, 11, 6, 13.5);
            break;
        default:
            break;
    }
}

struct SensorColorEntry {
    int number;
    QRgb rgb;
};

constexpr QRgb kSensorCyan = qRgb(49, 209, 255);
constexpr QRgb kSensorGreen = qRgb(54, 211, 102);
constexpr QRgb kSensorViolet = qRgb(190, 105, 255);
constexpr QRgb kSensorBlue = qRgb(57, 177, 255);
constexpr QRgb kSensorOrange = qRgb(255, 157, 64);
constexpr QRgb kSensorYellow = qRgb(255, 214, 10);
constexpr QRgb kSensorRed = qRgb(255, 69, 58);

// Indexed by TelemetryDeviceKind 0..12; kind 13 takes the palette's text colour.
constexpr std::array<QRgb, 13> kSensorDeviceColors = {
    kSensorCyan,   kSensorGreen,  kSensorGreen,  kSensorGreen, kSensorGreen,
    kSensorViolet, kSensorBlue,   kSensorOrange, kSensorGreen, kSensorGreen,
    kSensorCyan,   kSensorYellow, kSensorViolet};

// Indexed by TelemetryMetricGroup 1..11 (slot 0 unused: general takes the text colour).
constexpr std::array<QRgb, 12> kSensorGroupColors = {
    0,          kSensorYellow, kSensorOrange, kSensorYellow, kSensorViolet, kSensorGreen,
    kSensorRed, kSensorViolet, kSensorBlue,   kSensorGreen,  kSensorViolet, kSensorCyan};

class SensorIconStore final : public QObject {
  public:
    using QObject::QObject;
    std::map<std::pair<int, QRgb>, QIcon> icons;
};

}  // namespace

QIcon RenderSensorIcon(int kind, const QColor& color) {
    QIcon icon;
    for (const int ratio : {1, 2}) {
        const int side = int(kSensorIconDesignSize) * ratio;
        QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QBrush(color, Qt::SolidPattern), kSensorIconPenWidth, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            DrawSensorIconShapes(painter, kind);
        }
        // An image keeps the paint engine that drew it, with the stroker's buffers, for as
        // long as it lives: the icon keeps a copy of the pixels alone.
        icon.addPixmap(QPixmap::fromImage(drawn.copy()), QIcon::Normal, QIcon::Off);
    }
    return icon;
}

QIcon SharedSensorIcon(int kind, const QColor& color) {
    // Lives and goes with the application object, as the pixmaps must.
    static QPointer<SensorIconStore> store;
    if (!store) store = new SensorIconStore(QCoreApplication::instance());
    std::map<std::pair<int, QRgb>, QIcon>& drawn = store->icons;
    const auto key = std::make_pair(kind, color.rgba());
    auto found = drawn.find(key);
    if (found == drawn.end()) found = drawn.emplace(key, RenderSensorIcon(kind, color)).first;
    return found->second;
}

QColor SensorDeviceColor(int deviceKind, const QPalette& palette) {
    QColor color;
    if (deviceKind >= 0 && deviceKind < int(kSensorDeviceColors.size()))
        color = QColor::fromRgb(kSensorDeviceColors[std::size_t(deviceKind)]);
    else if (deviceKind == int(kSensorDeviceColors.size()))
        color = palette.color(QPalette::Text);
    return AdaptSensorIconColor(color, palette);
}

QColor SensorGroupColor(int group, const QPalette& palette) {
    QColor color;
    if (group == 0)
        color = palette.color(QPalette::Text);
    else if (group > 0 && group < int(kSensorGroupColors.size()))
        color = QColor::fromRgb(kSensorGroupColors[std::size_t(group)]);
    return AdaptSensorIconColor(color, palette);
}

QColor AdaptSensorIconColor(const QColor& color, const QPalette& palette) {
    if (!color.isValid()) return color;
    const HighContrastPalette& highContrast = CurrentHighContrastPalette();
    if (highContrast.active) return MapToHighContrast(color, highContrast);
    const int mode = CurrentDesignMetrics().displayMode;
    const bool tinted = mode >= 2 && mode <= 6;
    if (palette.color(QPalette::Window).lightness() > 127 && !tinted) return color.darker(128);
    return color;
}

}  // namespace kavo::host::linux_client
