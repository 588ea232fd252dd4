#include "host/linux_client/pages/flight_recorder/flight_stroke.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kavo::host::linux_client {
namespace {

struct StrokePoint {
    double x;
    double y;
};

// Rows touched in each strip of columns, so that only the curve's neighbourhood is blended.
constexpr int kStrokeStripWidth = 32;

struct StrokeRows {
    int top;
    int bottom;
};

// One coverage byte per device pixel of the drawn area.
struct StrokeCoverage {
    std::uint8_t* bytes = nullptr;
    int width = 0;
    int height = 0;
    std::vector<StrokeRows>* strips = nullptr;
};

// Device-space polylines of a path of lines and cubics; a cubic becomes chords about a pixel
// long, far finer than the curves bend between two samples.
std::vector<std::vector<StrokePoint>> FlattenStrokePath(const QPainterPath& path,
                                                        const QTransform& toDevice) {
    std::vector<std::vector<StrokePoint>> polylines;
    const auto map = [&](const QPointF& point) {
        const QPointF mapped = toDevice.map(point);
        return StrokePoint{mapped.x(), mapped.y()};
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo() || polylines.empty()) {
            polylines.push_back({map(element)});
            continue;
        }
        if (element.isLineTo()) {
            polylines.back().push_back(map(element));
            continue;
        }
        // A cubic: this element and the next two hold its controls and end point.
        const StrokePoint p0 = polylines.back().back();
        const StrokePoint p1 = map(element);
        const StrokePoint p2 = map(path.elementAt(i + 1));
        const StrokePoint p3 = map(path.elementAt(i + 2));
        i += 2;
        const double hull = std::hypot(p1.x - p0.x, p1.y - p0.y) +
                            std::hypot(p2.x - p1.x, p2.y - p1.y) +
                            std::hypot(p3.x - p2.x, p3.y - p2.y);
        const int steps = std::clamp(int(std::ceil(hull)), 1, 256);
        for (int k = 1; k <= steps; ++k) {
            const double t = double(k) / steps;
            const double u = 1 - t;
            const double a = u * u * u;
            const double b = 3 * u * u * t;
            const double c = 3 * u * t * t;
            const double d = t * t * t;
            polylines.back().push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x,
                                        a * p0.y + b * p1.y + c * p2.y + d * p3.y});
        }
    }
    return polylines;
}

// Coverage of a pixel whose centre lies `distance` from the pen's centre line: the share of the
// pixel inside a band `radius` wide on each side (exact for edges along the pixel grid). Where
// several segments reach a pixel the largest share counts, so a curve's joints do not darken.
// The share on the antialiased rim of a round pen, looked up by squared distance: a square root
// per pixel would cost more than everything else here.
struct StrokePen {
    static constexpr int kSteps = 1024;
    double reach = 0;
    double rimStart = 0;
    double toStep = 0;
    std::array<std::uint8_t, kSteps + 1> rim{};

    explicit StrokePen(double radius) : reach(radius + 0.5) {
        const double full = std::max(0.0, reach - 1.0);
        rimStart = full * full;
        const double span = reach * reach - rimStart;
        toStep = kSteps / span;
        for (int k = 0; k <= kSteps; ++k)
            rim[std::size_t(k)] = std::uint8_t(std::clamp(
                int((reach - std::sqrt(rimStart + span * k / kSteps)) * 255.0 + 0.5), 0, 255));
    }
};

void CoverSegment(StrokeCoverage& coverage, StrokePoint a, StrokePoint b, const StrokePen& pen) {
    const int width = coverage.width;
    const int height = coverage.height;
    const double reach = pen.reach;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    const double rimStart = pen.rimStart;
    const double toStep = pen.toStep;
    const std::uint8_t* rim = pen.rim.data();
    const double inverse = lengthSquared > 0 ? 1.0 / lengthSquared : 0.0;
    const int firstRow = std::max(0, int(std::ceil(std::min(a.y, b.y) - reach - 0.5)));
    const int lastRow = std::min(height - 1, int(std::floor(std::max(a.y, b.y) + reach - 0.5)));
    for (int row = firstRow; row <= lastRow; ++row) {
        const double cy = row + 0.5;
        // The part of the segment within `reach` of this row bounds the columns to visit.
        double t0 = 0;
        double t1 = 1;
        if (std::abs(dy) > 1e-12) {
            t0 = std::clamp((cy - reach - a.y) / dy, 0.0, 1.0);
            t1 = std::clamp((cy + reach - a.y) / dy, 0.0, 1.0);
        }
        const double xa = a.x + dx * t0;
        const double xb = a.x + dx * t1;
        const int firstColumn = std::max(0, int(std::ceil(std::min(xa, xb) - reach - 0.5)));
        const int lastColumn = std::min(width - 1, int(std::floor(std::max(xa, xb) + reach - 0.5)));
        if (firstColumn > lastColumn) continue;
        std::uint8_t* line = coverage.bytes + std::size_t(row) * std::size_t(width);
        const double py = cy - a.y;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const double px = column + 0.5 - a.x;
            const double t = std::clamp((px * dx + py * dy) * inverse, 0.0, 1.0);
            const double ex = px - dx * t;
            const double ey = py - dy * t;
            const double squared = ex * ex + ey * ey;
            if (squared >= reach * reach) continue;
            const int value =
                squared <= rimStart ? 255 : rim[int((squared - rimStart) * toStep + 0.5)];
            if (value > line[column]) line[column] = std::uint8_t(value);
        }
        // The visited columns bound the touched ones closely enough for the blend below.
        for (int strip = firstColumn / kStrokeStripWidth; strip <= lastColumn / kStrokeStripWidth;
             ++strip) {
            StrokeRows& rows = (*coverage.strips)[std::size_t(strip)];
            rows.top = std::min(rows.top, row);
            rows.bottom = std::max(rows.bottom, row);
        }
    }
}

void FallbackStrokes(QPainter& painter, const QRect& area,
                     std::initializer_list<FlightStroke> strokes) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    for (const FlightStroke& stroke : strokes) {
        painter.setPen(
            QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(*stroke.path);
    }
    painter.restore();
}

}  // namespace

void DrawFlightStrokes(QPainter& painter, const QRect& area,
                       std::initializer_list<FlightStroke> strokes) {
    const QTransform toDevice = painter.deviceTransform();
    const bool rasterOneToOne =
        painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
        toDevice.type() <= QTransform::TxScale &&
        std::abs(toDevice.m11() - toDevice.m22()) < 1e-9 && toDevice.m11() > 0;
    if (!rasterOneToOne) {
        FallbackStrokes(painter, area, strokes);
        return;
    }
    const double scale = toDevice.m11();
    const QRect device = toDevice.mapRect(QRectF(area)).toAlignedRect();
    const int width = device.width();
    const int height = device.height();
    if (width <= 0 || height <= 0) return;
    const QTransform toArea = toDevice * QTransform::fromTranslate(-device.x(), -device.y());

    // Painting runs on the GUI thread only; the scratch memory is kept between paints so that a
    // repaint allocates nothing.
    static std::vector<std::vector<std::uint8_t>> scratchCoverage;
    static std::vector<StrokeRows> strips;
    static QImage scratchImage;
    const std::size_t count = strokes.size();
    if (scratchCoverage.size() < count) scratchCoverage.resize(count);
    strips.assign(std::size_t((width + kStrokeStripWidth - 1) / kStrokeStripWidth),
                  StrokeRows{height, -1});
    std::vector<QRgb> colours;
    colours.reserve(count);
    std::size_t index = 0;
    for (const FlightStroke& stroke : strokes) {
        std::vector<std::uint8_t>& bytes = scratchCoverage[index++];
        bytes.assign(std::size_t(width) * std::size_t(height), 0);
        colours.push_back(qPremultiply(stroke.colour.rgba()));
        if (!stroke.path || stroke.colour.alpha() == 0) continue;
        StrokeCoverage coverage{bytes.data(), width, height, &strips};
        const StrokePen pen(stroke.width * scale / 2);
        for (const std::vector<StrokePoint>& polyline : FlattenStrokePath(*stroke.path, toArea))
            for (std::size_t k = 1; k < polyline.size(); ++k)
                CoverSegment(coverage, polyline[k - 1], polyline[k], pen);
    }

    if (scratchImage.width() < width || scratchImage.height() < height)
        scratchImage =
            QImage(std::max(width, scratchImage.width()), std::max(height, scratchImage.height()),
                   QImage::Format_ARGB32_Premultiplied);
    const QTransform toLogical = toDevice.inverted();
    uchar* const pixels = scratchImage.bits();
    const auto stride = std::size_t(scratchImage.bytesPerLine());
    const auto mix = [](int value, int by) { return (value * by + 127) / 255; };
    for (std::size_t strip = 0; strip < strips.size(); ++strip) {
        const StrokeRows rows = strips[strip];
        if (rows.bottom < rows.top) continue;
        const int left = int(strip) * kStrokeStripWidth;
        const int right = std::min(width, left + kStrokeStripWidth);
        // The strokes blended over each other in order, premultiplied, as the painter would
        // have laid them down one after the other.
        for (int row = rows.top; row <= rows.bottom; ++row) {
            auto* target = reinterpret_cast<QRgb*>(pixels + std::size_t(row) * stride);
            std::fill(target + left, target + right, QRgb(0));
            for (std::size_t layer = 0; layer < count; ++layer) {
                const std::uint8_t* source =
                    scratchCoverage[layer].data() + std::size_t(row) * std::size_t(width);
                const QRgb colour = colours[layer];
                for (int column = left; column < right; ++column) {
                    const int amount = source[column];
                    if (amount == 0) continue;
                    if (amount == 255 && qAlpha(colour) == 255) {
                        target[column] = colour;
                        continue;
                    }
                    const int alpha = mix(qAlpha(colour), amount);
                    const QRgb under = target[column];
                    const int keep = 255 - alpha;
                    target[column] = qRgba(mix(qRed(colour), amount) + mix(qRed(under), keep),
                                           mix(qGreen(colour), amount) + mix(qGreen(under), keep),
                                           mix(qBlue(colour), amount) + mix(qBlue(under), keep),
                                           alpha + mix(qAlpha(under), keep));
                }
            }
        }
        const QRect source(left, rows.top, right - left, rows.bottom - rows.top + 1);
        painter.drawImage(toLogical.mapRect(QRectF(source.translated(device.topLeft()))),
                          scratchImage, source);
    }
}

}  // namespace kavo::host::linux_client
