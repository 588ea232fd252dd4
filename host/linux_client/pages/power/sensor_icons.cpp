/*
 * Draws the small sensor icons from tables of strokes and picks the category colours they are
 * drawn in. A colour is looked up by device kind or metric group and then adapted to the palette
 * and display settings; the adapted colour and an icon kind together form the key under which
 * SharedSensorIcon keeps a finished icon. On a miss RenderSensorIcon paints the listed strokes and
 * the parts drawn by rule at two resolutions. The tables are indexed by enum value, so their order
 * must match the enumerations, and the shared store belongs to the GUI thread.
 */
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
#include <cstdint>
#include <map>
#include <span>
#include <utility>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

constexpr double kSensorIconDesignSize = 16.0;
// In design pixels like the strokes, so the line is 2.7 device pixels wide in the pixmap of ratio
// 2.
constexpr double kSensorIconPenWidth = 1.35;

enum StrokeShape : std::uint8_t { kBox, kRoundedBox, kOval, kLine, kArc };

// One stroke in design pixels. Boxes, ovals and arcs take x, y, width and height, then a rounded
// box its radius and an arc its start and span in degrees, counter-clockwise from 3 o'clock;
// a line takes x1, y1, x2, y2.
struct IconStroke {
    StrokeShape shape;
    // The last two default to 0, so shapes that need four numbers can leave them out of the
    // tables.
    double a, b, c, d, e = 0, f = 0;
};

// Sets no pen or brush of its own: colour, width and the missing fill come from the painter
// RenderSensorIcon prepared.
void DrawStroke(QPainter& p, const IconStroke& s) {
    // For a line, c and d are an end point and not a size, so its case below ignores this
    // rectangle.
    const QRectF box(s.a, s.b, s.c, s.d);
    switch (s.shape) {
        case kBox:
            p.drawRect(box);
            break;
        case kRoundedBox:
            // AbsoluteSize makes the radius a length in design pixels; relative mode would read it
            // as a percentage of the box.
            p.drawRoundedRect(box, s.e, s.e, Qt::AbsoluteSize);
            break;
        case kOval:
            p.drawEllipse(box);
            break;
        case kLine:
            p.drawLine(QLineF(s.a, s.b, s.c, s.d));
            break;
        case kArc:
            // Qt counts arc angles in sixteenths of a degree, so the speed icon's 0 and 180 become
            // 0 and 2880, the upper half of the oval. The casts drop fractions, so the tables must
            // give whole degrees.
            p.drawArc(box, int(s.e) * 16, int(s.f) * 16);
            break;
    }
}

// The listed strokes of each icon; the parts drawn by rule follow in DrawSensorIconShapes.
constexpr IconStroke kSystemStrokes[] = {
    {kRoundedBox, 1.5, 2, 13, 9.5, 1.2}, {kLine, 8, 11.5, 8, 13.6}, {kLine, 5, 13.6, 11, 13.6}};
constexpr IconStroke kCpuPackageStrokes[] = {{kRoundedBox, 4, 4, 8, 8, 1},
                                             {kBox, 6.2, 6.2, 3.6, 3.6}};
constexpr IconStroke kCpuCoreStrokes[] = {{kRoundedBox, 4, 4, 8, 8, 1}, {kBox, 6.7, 6.7, 2.6, 2.6}};
constexpr IconStroke kMemoryStrokes[] = {{kRoundedBox, 1.5, 4.1, 13, 7.4, 1.2}};
constexpr IconStroke kGpuStrokes[] = {{kRoundedBox, 1.4, 3.1, 11.5, 8.7, 1.1},
                                      {kOval, 4.6, 5.1, 4.8, 4.8},
                                      {kLine, 12.9, 5.3, 14.6, 5.3},
                                      {kLine, 12.9, 9.6, 14.6, 9.6},
                                      {kLine, 3, 11.8, 3, 13.8}};
constexpr IconStroke kStorageStrokes[] = {{kRoundedBox, 2, 1.5, 12, 13, 1.5},
                                          {kOval, 4.7, 3.5, 6.6, 6.6},
                                          {kLine, 8, 6.8, 10.4, 4.6},
                                          {kOval, 10.8, 11.3, 1.4, 1.4}};
constexpr IconStroke kVolumeStrokes[] = {
    {kRoundedBox, 1.5, 4, 13, 8, 1.4}, {kLine, 3.5, 6.3, 12.5, 6.3}, {kOval, 11, 8.8, 1.4, 1.4}};
constexpr IconStroke kNetworkStrokes[] = {
    {kOval, 1.9, 1.9, 12.2, 12.2}, {kOval, 5.4, 1.9, 5.2, 12.2}, {kLine, 1.9, 8, 14.1, 8}};
constexpr IconStroke kBatteryStrokes[] = {
    {kRoundedBox, 1.5, 4, 12, 8, 1}, {kLine, 13.5, 6.3, 15, 6.3}, {kLine, 13.5, 9.7, 15, 9.7}};
constexpr IconStroke kMotherboardStrokes[] = {{kRoundedBox, 2, 2, 12, 12, 1.2},
                                              {kBox, 4, 4, 4.2, 4.2},
                                              {kOval, 10.3, 4, 2, 2},
                                              {kLine, 4, 11, 12, 11}};
// Used twice in the table below, for other devices and for the general group.
constexpr IconStroke kRingWithDotStrokes[] = {{kOval, 2.2, 2.2, 11.6, 11.6},
                                              {kOval, 6.4, 6.4, 3.2, 3.2},
                                              {kLine, 8, 2.2, 8, 4.4},
                                              {kLine, 8, 11.6, 8, 13.8}};
constexpr IconStroke kTemperaturesStrokes[] = {
    {kRoundedBox, 6.4, 1.7, 3.2, 9.8, 1.6}, {kOval, 5, 8.6, 6, 6}, {kLine, 8, 4, 8, 11.5}};
constexpr IconStroke kPowersStrokes[] = {{kArc, 2, 2, 12, 12, 35, 290}, {kLine, 8, 1.3, 8, 8}};
constexpr IconStroke kClocksStrokes[] = {
    {kOval, 2, 2, 12, 12}, {kLine, 8, 8, 8, 4.1}, {kLine, 8, 8, 11.2, 9.7}};
constexpr IconStroke kCountersStrokes[] = {{kLine, 5.2, 2, 3.7, 14},
                                           {kLine, 11.2, 2, 9.7, 14},
                                           {kLine, 2, 6, 14, 6},
                                           {kLine, 1.5, 10, 13.5, 10}};
constexpr IconStroke kSpeedStrokes[] = {
    {kArc, 1.8, 3, 12.4, 12.4, 0, 180}, {kLine, 8, 9.2, 12, 5.6}, {kOval, 7, 8.2, 2, 2}};
constexpr IconStroke kSmartStrokes[] = {
    {kRoundedBox, 2, 2, 12, 12, 2}, {kLine, 4.5, 8.2, 7, 10.5}, {kLine, 7, 10.5, 11.8, 5.4}};
constexpr IconStroke kThroughputStrokes[] = {{kLine, 2, 5, 12.5, 5},    {kLine, 10, 2.5, 12.5, 5},
                                             {kLine, 12.5, 5, 10, 7.5}, {kLine, 14, 11, 3.5, 11},
                                             {kLine, 6, 8.5, 3.5, 11},  {kLine, 3.5, 11, 6, 13.5}};

// Indexed by SensorIconKind.
constexpr std::array<std::span<const IconStroke>, kSensorIconGeneral + 1> kIconStrokes = {
    kSystemStrokes,
    kCpuPackageStrokes,
    kCpuCoreStrokes,
    kMemoryStrokes,
    kGpuStrokes,
    {},  // NPU: nodes and links, by rule
    kStorageStrokes,
    kVolumeStrokes,
    kNetworkStrokes,
    kBatteryStrokes,
    kMotherboardStrokes,
    kRingWithDotStrokes,
    {},  // voltages: a bolt polygon
    kTemperaturesStrokes,
    kPowersStrokes,
    {},  // levels: rising bars
    {},  // utilization: alternating bars
    kClocksStrokes,
    kCountersStrokes,
    kSpeedStrokes,
    kSmartStrokes,
    kThroughputStrokes,
    kRingWithDotStrokes};

// The shapes of one icon, in design pixels: its listed strokes, then what it draws by rule.
void DrawSensorIconShapes(QPainter& p, int kind) {
    // Must come before the table lookup; an unknown kind leaves the image transparent.
    if (kind < 0 || kind >= int(kIconStrokes.size())) return;
    for (const IconStroke& stroke : kIconStrokes[std::size_t(kind)]) DrawStroke(p, stroke);
    // Kinds with an empty stroke list get their whole picture here, while CPU, memory and battery
    // add to what their list has drawn.
    switch (kind) {
        case kSensorIconCpuPackage:
        case kSensorIconCpuCore:
            // Three pins a side, 2.3 apart around the centre 8, each running from the package edge
            // at 4 or 12 outwards to 2 or 14.
            for (const double v : {5.7, 8.0, 10.3}) {
                DrawStroke(p, {kLine, v, 4, v, 2});
                DrawStroke(p, {kLine, v, 12, v, 14});
                DrawStroke(p, {kLine, 4, v, 2, v});
                DrawStroke(p, {kLine, 12, v, 14, v});
            }
            break;
        case kSensorIconMemory:
            // The contacts start at 11.5, the lower edge of the listed box (4.1 + 7.4), so moving
            // that box means moving these too.
            for (const double x : {4.0, 6.7, 9.4, 12.1}) DrawStroke(p, {kLine, x, 11.5, x, 13.5});
            break;
        case kSensorIconNpu: {
            static constexpr std::array<QPointF, 5> kNodes = {QPointF(3.2, 4), QPointF(3.2, 12),
                                                              QPointF(8, 8), QPointF(12.8, 4),
                                                              QPointF(12.8, 12)};
            // The table holds centres, while an oval takes its corner: the node at (3.2, 4) is
            // drawn from (2.1, 2.9), 2.2 wide.
            for (const QPointF& c : kNodes)
                DrawStroke(p, {kOval, c.x() - 1.1, c.y() - 1.1, 2.2, 2.2});
            // Each link ends about 1.25 from a node's centre, just outside its radius of 1.1, so
            // no line runs into a circle.
            for (const IconStroke& link :
                 {IconStroke{kLine, 4.3, 4.6, 6.9, 7.4}, IconStroke{kLine, 4.3, 11.4, 6.9, 8.6},
                  IconStroke{kLine, 9.1, 7.4, 11.7, 4.6}, IconStroke{kLine, 9.1, 8.6, 11.7, 11.4}})
                DrawStroke(p, link);
            break;
        }
        case kSensorIconBattery:
            // The painter has no brush, so the fill borrows the pen's; this is what makes the
            // block solid in the icon's own colour.
            p.fillRect(QRectF(3.5, 6, 6.8, 4), p.pen().brush());
            break;
        case kSensorIconVoltages: {
            static constexpr std::array<QPointF, 6> kBolt = {QPointF(9.2, 1.5),  QPointF(3.8, 8.7),
                                                             QPointF(7.4, 8.7),  QPointF(6.3, 14.5),
                                                             QPointF(12.2, 6.7), QPointF(8.6, 6.7)};
            // drawPolygon joins the last point to the first, so the bolt closes without repeating
            // its start.
            p.drawPolygon(kBolt.data(), int(kBolt.size()));
            break;
        }
        case kSensorIconLevels:
            // Top and height change by the same 2.2 a step, which keeps every bar's foot at 14:
            // heights 11, 8.8, 6.6 and 4.4.
            for (int i = 0; i < 4; ++i)
                DrawStroke(p, {kRoundedBox, 2 + 3.2 * i, 3 + 2.2 * i, 2, 11 - 2.2 * i, 0.5});
            break;
        case kSensorIconUtilization:
            // Even bars are 5 high from 9 and odd ones 10 high from 4, so all four stand on 14.
            for (int i = 0; i < 4; ++i) {
                if (i % 2 == 0)
                    DrawStroke(p, {kRoundedBox, 2 + 3.2 * i, 9, 2, 5, 0.5});
                else
                    DrawStroke(p, {kRoundedBox, 2 + 3.2 * i, 4, 2, 10, 0.5});
            }
            break;
        default:
            break;
    }
}

struct SensorColorEntry {
    int number;
    QRgb rgb;
};

// Base colours for the two tables below; AdaptSensorIconColor adjusts them after the lookup.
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

// A QObject so that the application can own it as a child and delete the icons along with itself.
class SensorIconStore final : public QObject {
  public:
    using QObject::QObject;
    // Keyed by icon kind and 32-bit colour including alpha. Entries are not removed, so a palette
    // change adds new icons beside the old ones.
    std::map<std::pair<int, QRgb>, QIcon> icons;
};

}  // namespace

QIcon RenderSensorIcon(int kind, const QColor& color) {
    QIcon icon;
    for (const int ratio : {1, 2}) {
        const int side = int(kSensorIconDesignSize) * ratio;
        QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
        // Set before painting starts, so the painter works in the same 16 design units at both
        // ratios: at ratio 2, x = 8 lands on pixel 16.
        drawn.setDevicePixelRatio(ratio);
        // A new QImage has uninitialised pixels, and the strokes cover just part of them.
        drawn.fill(Qt::transparent);
        {
            // The inner block ends the painter before the finished image is copied.
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QBrush(color, Qt::SolidPattern), kSensorIconPenWidth, Qt::SolidLine,
                                Qt::RoundCap, Qt::RoundJoin));
            // Closed shapes stay outlines, so the strokes inside them remain visible.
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
    // The QPointer turns null when the application object deletes the store, so a later
    // application object gets a fresh one and not a dangling pointer.
    if (!store) store = new SensorIconStore(QCoreApplication::instance());
    std::map<std::pair<int, QRgb>, QIcon>& drawn = store->icons;
    const auto key = std::make_pair(kind, color.rgba());
    auto found = drawn.find(key);
    // Renders on a miss alone; emplace returns the iterator of the new entry, so both paths end
    // with a valid one.
    if (found == drawn.end()) found = drawn.emplace(key, RenderSensorIcon(kind, color)).first;
    return found->second;
}

QColor SensorDeviceColor(int deviceKind, const QPalette& palette) {
    // Starts invalid and stays so for a negative kind or one above 13; AdaptSensorIconColor passes
    // such a colour through.
    QColor color;
    if (deviceKind >= 0 && deviceKind < int(kSensorDeviceColors.size()))
        color = QColor::fromRgb(kSensorDeviceColors[std::size_t(deviceKind)]);
    else if (deviceKind == int(kSensorDeviceColors.size()))
        color = palette.color(QPalette::Text);
    return AdaptSensorIconColor(color, palette);
}

QColor SensorGroupColor(int group, const QPalette& palette) {
    QColor color;
    // Group 0 must be caught before the table, whose slot 0 holds a filler and not a colour.
    if (group == 0)
        color = palette.color(QPalette::Text);
    else if (group > 0 && group < int(kSensorGroupColors.size()))
        color = QColor::fromRgb(kSensorGroupColors[std::size_t(group)]);
    return AdaptSensorIconColor(color, palette);
}

QColor AdaptSensorIconColor(const QColor& color, const QPalette& palette) {
    // Comes first so that a number past the tables still yields an invalid colour under high
    // contrast.
    if (!color.isValid()) return color;
    const HighContrastPalette& highContrast = CurrentHighContrastPalette();
    // Returns before the lightness test, so a high-contrast colour is not darkened afterwards.
    if (highContrast.active) return MapToHighContrast(color, highContrast);
    const int mode = CurrentDesignMetrics().displayMode;
    const bool tinted = mode >= 2 && mode <= 6;
    // Lightness runs from 0 to 255, so above 127 is the lighter half. A factor of 128 divides the
    // HSV value by 1.28: the cyan's 255 falls to about 199, with hue and saturation kept.
    if (palette.color(QPalette::Window).lightness() > 127 && !tinted) return color.darker(128);
    return color;
}

}  // namespace kavo::host::linux_client
