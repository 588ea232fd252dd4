#include "host/linux_client/widgets/glow_painting.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {

void DrawGlowingPath(QPainter* painter, const QPainterPath& path, const QColor& color, double size,
                     double strength) {
    if (!painter || path.isEmpty()) return;
    painter->setBrush(Qt::NoBrush);
    if (strength > 0) {
        const struct { double alpha, width, offset; } strokes[] = {{46, 5, 4}, {107, 3, 2}};
        for (const auto& stroke : strokes) {
            QColor glow = color;
            glow.setAlpha(std::clamp(int(stroke.alpha * strength + 0.5), 0, 255));
            painter->save();
            painter->translate(0, stroke.offset * size);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(
                QPen(glow, stroke.width * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->drawPath(path);
            painter->restore();
        }
    }
    // The core pen stays on the painter so callers can keep stroking in the curve's colour.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
}

void DrawValueCaret(QPainter* painter, const QPointF& point, double size) {
    if (!painter || size <= 0) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(AdjustColorForDisplay(Qt::white));
    painter->setPen(QPen(AdjustColorForDisplay(Qt::black), 1.3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    const QPolygonF caret{QPointF(point.x(), point.y() - size),
                          QPointF(point.x() - size, point.y()),
                          QPointF(point.x(), point.y() + size)};
    painter->drawPolygon(caret);
    painter->restore();
}

namespace {

// Sub-columns per device pixel: the horizontal resolution of a glow's soft edge.
constexpr int kGlowSubcolumns = 2;
// Finite, so sums with it never turn into NaN.
constexpr float kGlowEmpty = 1e30f;

int GlowMultiply255(int a, int b) { return (a * b + 127) / 255; }

}  // namespace

void GlowStrokeRasterizer::Flatten(const QPainterPath& path, double dpr, QPoint deviceOrigin) {
    points_.clear();
    runStarts_.clear();
    const auto device = [&](double x, double y) {
        return QPointF(x * dpr - deviceOrigin.x(), y * dpr - deviceOrigin.y());
    };
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            runStarts_.push_back(points_.size());
            points_.push_back(device(e.x, e.y));
        } else if (e.type == QPainterPath::LineToElement) {
            if (runStarts_.empty()) runStarts_.push_back(points_.size());
            points_.push_back(device(e.x, e.y));
        } else if (e.type == QPainterPath::CurveToElement && i + 2 < count && !points_.empty()) {
            const QPointF p0 = points_.back();
            const QPointF p1 = device(e.x, e.y);
            const QPainterPath::Element e2 = path.elementAt(i + 1);
            const QPainterPath::Element e3 = path.elementAt(i + 2);
            const QPointF p2 = device(e2.x, e2.y);
            const QPointF p3 = device(e3.x, e3.y);
            i += 2;
            // The history's curves span a few pixels; a piece per two pixels of control
            // polygon keeps them within a small fraction of a pixel.
            const double hull = QLineF(p0, p1).length() + QLineF(p1, p2).length() +
                                QLineF(p2, p3).length();
            const int pieces = std::clamp(int(hull / 2) + 1, 1, 32);
            for (int k = 1; k <= pieces; ++k) {
                const double t = double(k) / pieces, u = 1 - t;
                points_.push_back(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 +
                                  t * t * t * p3);
            }
        }
    }
}

void GlowStrokeRasterizer::CoverRun(int pass, std::size_t first, std::size_t end, double radius,
                                    double offset, int width, int height) {
    const int S = kGlowSubcolumns;
    const int reach = int(std::floor(radius * S));
    const int subcolumns = width * S;
    // Sub-column j (index j + reach) spans device x in [j / S, (j + 1) / S).
    const auto clampIndex = [&](double j) {
        return int(std::clamp(j, double(-reach), double(subcolumns + reach - 1)));
    };
    double minX = points_[first].x(), maxX = minX;
    for (std::size_t i = first; i < end; ++i) {
        minX = std::min(minX, points_[i].x());
        maxX = std::max(maxX, points_[i].x());
    }
    if (maxX + radius < 0 || minX - radius > width) return;
    const int runFirst = clampIndex(std::floor(minX * S));
    const int runLast = clampIndex(std::floor(maxX * S));
    std::fill(low_.begin() + runFirst + reach, low_.begin() + runLast + reach + 1, kGlowEmpty);
    std::fill(high_.begin() + runFirst + reach, high_.begin() + runLast + reach + 1, -kGlowEmpty);

    for (std::size_t i = first + 1; i < end; ++i) {
        QPointF a = points_[i - 1], b = points_[i];
        if (a.x() > b.x()) std::swap(a, b);
        const double dx = b.x() - a.x();
        const int j0 = clampIndex(std::floor(a.x() * S));
        const int j1 = clampIndex(std::floor(b.x() * S));
        for (int j = j0; j <= j1; ++j) {
            double y0 = a.y(), y1 = b.y();
            if (dx > 1e-9) {
                const double x0 = std::max(a.x(), double(j) / S);
                const double x1 = std::min(b.x(), double(j + 1) / S);
                y0 = a.y() + (b.y() - a.y()) * ((x0 - a.x()) / dx);
                y1 = a.y() + (b.y() - a.y()) * ((x1 - a.x()) / dx);
            }
            float& lo = low_[std::size_t(j + reach)];
            float& hi = high_[std::size_t(j + reach)];
            lo = std::min(lo, float(std::min(y0, y1) + offset));
            hi = std::max(hi, float(std::max(y0, y1) + offset));
        }
    }

    // The stroke's extent per sub-column: the curve's extent widened by the disc, one disc
    // offset at a time so the inner loop runs over independent sub-columns.
    const int bandFirst = std::max(runFirst - reach, 0);
    const int bandLast = std::min(runLast + reach, subcolumns - 1);
    if (bandFirst > bandLast) return;
    float* __restrict top = top_.data();
    float* __restrict bottom = bottom_.data();
    const float* __restrict low = low_.data() + reach;
    const float* __restrict high = high_.data() + reach;
    std::fill(top + bandFirst, top + bandLast + 1, kGlowEmpty);
    std::fill(bottom + bandFirst, bottom + bandLast + 1, -kGlowEmpty);
    for (int k = -reach; k <= reach; ++k) {
        const float h = discHalfHeights_[std::size_t(k + reach)];
        const int jFirst = std::max(bandFirst, runFirst - k);
        const int jLast = std::min(bandLast, runLast - k);
        for (int j = jFirst; j <= jLast; ++j) {
            const float t = low[j + k] - h, b = high[j + k] + h;
            top[j] = t < top[j] ? t : top[j];
            bottom[j] = b > bottom[j] ? b : bottom[j];
        }
    }

    // Fill the bands pixel column by pixel column; a second run over the same pixel keeps the
    // larger coverage.
    auto& coverage = coverage_[std::size_t(pass)];
    for (int px = bandFirst / S; px <= bandLast / S; ++px) {
        float top = kGlowEmpty, bottom = -kGlowEmpty;
        for (int s = 0; s < S; ++s) {
            const int j = px * S + s;
            if (j < bandFirst || j > bandLast || top_[std::size_t(j)] > bottom_[std::size_t(j)])
                continue;
            top = std::min(top, top_[std::size_t(j)]);
            bottom = std::max(bottom, bottom_[std::size_t(j)]);
        }
        if (!(top <= bottom)) continue;
        const int rowFirst = std::max(0, int(std::floor(top)));
        const int rowLast = std::min(height - 1, int(std::ceil(bottom)) - 1);
        if (rowFirst > rowLast) continue;
        // Each sub-column adds its partial end rows directly and its whole rows through a
        // running difference, so a tall band costs one pass over its rows.
        std::fill(columnCoverage_.begin() + rowFirst, columnCoverage_.begin() + rowLast + 2, 0.f);
        std::fill(wholeRows_.begin() + rowFirst, wholeRows_.begin() + rowLast + 2, 0.f);
        for (int s = 0; s < S; ++s) {
            const int j = px * S + s;
            if (j < bandFirst || j > bandLast) continue;
            const float t = std::max(top_[std::size_t(j)], float(rowFirst));
            const float b = std::min(bottom_[std::size_t(j)], float(rowLast + 1));
            if (!(t < b)) continue;
            const int y0 = int(t), y1 = int(b);
            if (y0 == y1) {
                columnCoverage_[std::size_t(y0)] += b - t;
                continue;
            }
            columnCoverage_[std::size_t(y0)] += float(y0 + 1) - t;
            columnCoverage_[std::size_t(y1)] += b - float(y1);
            wholeRows_[std::size_t(y0 + 1)] += 1.f;
            wholeRows_[std::size_t(y1)] -= 1.f;
        }
        float whole = 0;
        for (int y = rowFirst; y <= rowLast; ++y) {
            whole += wholeRows_[std::size_t(y)];
            columnCoverage_[std::size_t(y)] += whole;
        }
        std::uint8_t* column = coverage.data() + std::size_t(px) * std::size_t(height);
        for (int y = rowFirst; y <= rowLast; ++y) {
            const int c = std::clamp(int(columnCoverage_[std::size_t(y)] * (255.f / S) + 0.5f), 0,
                                     255);
            column[y] = std::uint8_t(std::max<int>(column[y], c));
        }
        int& first = firstRow_[std::size_t(pass)][std::size_t(px)];
        int& last = lastRow_[std::size_t(pass)][std::size_t(px)];
        first = std::min(first, rowFirst);
        last = std::max(last, rowLast);
    }
}

void GlowStrokeRasterizer::CoverPass(int pass, double radius, double offset, int width,
                                     int height) {
    const int S = kGlowSubcolumns;
    const int reach = int(std::floor(radius * S));
    const std::size_t span = std::size_t(width * S + 2 * reach);
    low_.resize(span);
    high_.resize(span);
    top_.resize(std::size_t(width * S));
    bottom_.resize(std::size_t(width * S));
    discHalfHeights_.resize(std::size_t(2 * reach + 1));
    for (int k = -reach; k <= reach; ++k) {
        const double d = double(k) / S;
        discHalfHeights_[std::size_t(k + reach)] = float(std::sqrt(std::max(0.0, radius * radius - d * d)));
    }
    for (std::size_t r = 0; r < runStarts_.size(); ++r) {
        const std::size_t first = runStarts_[r];
        const std::size_t end = r + 1 < runStarts_.size() ? runStarts_[r + 1] : points_.size();
        if (end - first >= 2) CoverRun(pass, first, end, radius, offset, width, height);
    }
}

void GlowStrokeRasterizer::Composite(QImage& layer, QPoint deviceOrigin, const QPainterPath& path,
                                     const QBrush& opaqueBrush,
                                     const std::array<GlowStrokePass, 2>& passes) {
    if (layer.isNull() || layer.format() != QImage::Format_ARGB32_Premultiplied || path.isEmpty())
        return;
    const int width = layer.width(), height = layer.height();
    const double dpr = layer.devicePixelRatio();
    Flatten(path, dpr, deviceOrigin);
    if (points_.size() < 2) return;

    for (std::size_t p = 0; p < 2; ++p) {
        coverage_[p].resize(std::size_t(width) * std::size_t(height));
        firstRow_[p].assign(std::size_t(width), height);
        lastRow_[p].assign(std::size_t(width), -1);
    }
    columnCoverage_.resize(std::size_t(height) + 1);
    wholeRows_.resize(std::size_t(height) + 1);
    for (int p = 0; p < 2; ++p) {
        const GlowStrokePass& pass = passes[std::size_t(p)];
        if (pass.alpha <= 0 || !(pass.width > 0)) continue;
        CoverPass(p, pass.width * dpr / 2, pass.offset * dpr, width, height);
    }

    // The brush's colour per row, from Qt's own fill so gradients match stroked ones exactly.
    rowColors_.resize(std::size_t(height));
    if (opaqueBrush.style() == Qt::SolidPattern) {
        std::fill(rowColors_.begin(), rowColors_.end(), opaqueBrush.color().rgb());
    } else {
        if (brushStrip_.size() != QSize(1, height))
            brushStrip_ = QImage(1, height, QImage::Format_ARGB32_Premultiplied);
        brushStrip_.fill(Qt::transparent);
        {
            QPainter strip(&brushStrip_);
            strip.translate(-deviceOrigin.x(), -deviceOrigin.y());
            strip.scale(dpr, dpr);
            strip.fillRect(QRectF(deviceOrigin.x() / dpr, deviceOrigin.y() / dpr, 1 / dpr,
                                  height / dpr),
                           opaqueBrush);
        }
        for (int y = 0; y < height; ++y)
            rowColors_[std::size_t(y)] =
                reinterpret_cast<const QRgb*>(brushStrip_.constScanLine(y))[0];
    }

    const int a1 = std::clamp(passes[0].alpha, 0, 255), a2 = std::clamp(passes[1].alpha, 0, 255);
    const qsizetype stride = layer.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* pixels = reinterpret_cast<QRgb*>(layer.bits());
    for (int px = 0; px < width; ++px) {
        const std::size_t column = std::size_t(px);
        const int rowFirst = std::min(firstRow_[0][column], firstRow_[1][column]);
        const int rowLast = std::max(lastRow_[0][column], lastRow_[1][column]);
        std::uint8_t* c1 = coverage_[0].data() + column * std::size_t(height);
        std::uint8_t* c2 = coverage_[1].data() + column * std::size_t(height);
        for (int y = rowFirst; y <= rowLast; ++y) {
            // Two translucent strokes of one colour, one over the other.
            const int t1 = GlowMultiply255(a1, c1[y]), t2 = GlowMultiply255(a2, c2[y]);
            c1[y] = 0;
            c2[y] = 0;
            const int alpha = 255 - GlowMultiply255(255 - t1, 255 - t2);
            if (alpha == 0) continue;
            const QRgb color = rowColors_[std::size_t(y)];
            QRgb& target = pixels[qsizetype(y) * stride + px];
            const int keep = 255 - alpha;
            target = qRgba(GlowMultiply255(qRed(color), alpha) + GlowMultiply255(qRed(target), keep),
                           GlowMultiply255(qGreen(color), alpha) +
                               GlowMultiply255(qGreen(target), keep),
                           GlowMultiply255(qBlue(color), alpha) +
                               GlowMultiply255(qBlue(target), keep),
                           alpha + GlowMultiply255(qAlpha(target), keep));
        }
    }
}

}  // namespace kavo::host::linux_client
