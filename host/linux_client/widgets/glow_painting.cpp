#include "host/linux_client/widgets/glow_painting.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace kavo::host::linux_client {

#if defined(__x86_64__) || defined(__i386__)
namespace {

// The same sums as below, sixteen channels a multiply: each step of a fade mixes every
// glowing cell's text, and most processors running this have the wider registers.
__attribute__((target("avx2"))) inline __m256i MixWideChannels(__m256i px, __m256i py,
                                                               __m256i weightX, __m256i weightY) {
    const __m256i half = _mm256_set1_epi16(0x80);
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(px, weightX), _mm256_mullo_epi16(py, weightY));
    t = _mm256_add_epi16(t, _mm256_add_epi16(_mm256_srli_epi16(t, 8), half));
    return _mm256_srli_epi16(t, 8);
}

__attribute__((target("avx2"))) int MixPixelRowWide(QRgb* out, const QRgb* x, std::uint32_t a,
                                                    const QRgb* y, std::uint32_t b, int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i weightX = _mm256_set1_epi16(short(a));
    const __m256i weightY = _mm256_set1_epi16(short(b));
    int i = 0;
    // Unpacking and packing both work within each 128-bit half, so the pixels keep their order.
    for (; i + 8 <= count; i += 8) {
        const __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x + i));
        const __m256i py = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y + i));
        const __m256i low = MixWideChannels(_mm256_unpacklo_epi8(px, zero),
                                            _mm256_unpacklo_epi8(py, zero), weightX, weightY);
        const __m256i high = MixWideChannels(_mm256_unpackhi_epi8(px, zero),
                                             _mm256_unpackhi_epi8(py, zero), weightX, weightY);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(low, high));
    }
    _mm256_zeroupper();
    return i;
}

}  // namespace
#endif

void MixPixelRow(QRgb* out, const QRgb* x, std::uint32_t a, const QRgb* y, std::uint32_t b,
                 int count) {
    int i = 0;
#if defined(__x86_64__) || defined(__i386__)
    static const bool hasAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    if (hasAvx2 && count >= 8) i = MixPixelRowWide(out, x, a, y, b, count);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightX = _mm_set1_epi16(short(a));
    const __m128i weightY = _mm_set1_epi16(short(b));
    const __m128i half = _mm_set1_epi16(0x80);
    const auto mix = [&](__m128i px, __m128i py) {
        // Each channel's x * a + y * b fits 16 bits; (t + (t >> 8) + 0x80) >> 8 divides by 255.
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(px, weightX), _mm_mullo_epi16(py, weightY));
        t = _mm_add_epi16(t, _mm_add_epi16(_mm_srli_epi16(t, 8), half));
        return _mm_srli_epi16(t, 8);
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + i));
        const __m128i py = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y + i));
        const __m128i low = mix(_mm_unpacklo_epi8(px, zero), _mm_unpacklo_epi8(py, zero));
        const __m128i high = mix(_mm_unpackhi_epi8(px, zero), _mm_unpackhi_epi8(py, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) out[i] = MixPixels(x[i], a, y[i], b);
}

void GlowMixRows::Build(const QImage& full, const QImage& none, int firstRow, int rows) {
    // Shorter stretches cost less mixed than split off.
    constexpr int kLeastPlainRun = 8;
    runs_.clear();
    rowStarts_.assign(1, 0);
    firstRow_ = firstRow;
    const int width = std::min(full.width(), none.width());
    for (int row = 0; row < rows; ++row) {
        const auto* f = reinterpret_cast<const QRgb*>(full.constScanLine(firstRow + row));
        const auto* n = reinterpret_cast<const QRgb*>(none.constScanLine(firstRow + row));
        int mixedFrom = 0;
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && f[end] == f[x] && n[end] == n[x]) ++end;
            if (end - x >= kLeastPlainRun) {
                if (x > mixedFrom) runs_.push_back({mixedFrom, x - mixedFrom, false, 0, 0});
                runs_.push_back({x, end - x, true, f[x], n[x]});
                mixedFrom = end;
            }
            x = end;
        }
        if (width > mixedFrom) runs_.push_back({mixedFrom, width - mixedFrom, false, 0, 0});
        rowStarts_.push_back(int(runs_.size()));
    }
}

void GlowMixRows::MixRow(QRgb* out, const QImage& full, const QImage& none, int row,
                         std::uint32_t a) const {
    const auto* f = reinterpret_cast<const QRgb*>(full.constScanLine(firstRow_ + row));
    const auto* n = reinterpret_cast<const QRgb*>(none.constScanLine(firstRow_ + row));
    const std::uint32_t b = 255 - a;
    for (int i = rowStarts_[std::size_t(row)]; i < rowStarts_[std::size_t(row) + 1]; ++i) {
        const Run& run = runs_[std::size_t(i)];
        if (run.plain)
            std::fill_n(out + run.start, run.length, MixPixels(run.full, a, run.none, b));
        else
            MixPixelRow(out + run.start, f + run.start, a, n + run.start, b, run.length);
    }
}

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

#if defined(__x86_64__) || defined(__i386__)
namespace {
__attribute__((target("avx"))) void GlowZeroUpperVectorHalves() { _mm256_zeroupper(); }
}  // namespace

void ClearUpperVectorState() {
    static const bool hasAvx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    if (hasAvx) GlowZeroUpperVectorHalves();
}
#else
void ClearUpperVectorState() {}
#endif

namespace {

// Steps per device pixel in which a caret stamp places its tip.
constexpr int kCaretPhases = 32;

QBrush CaretFill() { return AdjustColorForDisplay(Qt::white); }
QPen CaretOutline() {
    return QPen(AdjustColorForDisplay(Qt::black), 1.3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
}

void DrawCaretPolygon(QPainter* painter, const QPointF& point, double size) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(CaretFill());
    painter->setPen(CaretOutline());
    const QPolygonF caret{QPointF(point.x(), point.y() - size),
                          QPointF(point.x() - size, point.y()),
                          QPointF(point.x(), point.y() + size)};
    painter->drawPolygon(caret);
}

// Whole device pixels and the step within one, of a device coordinate.
std::pair<int, int> CaretPixelAndPhase(double device) {
    const double pixel = std::floor(device);
    int phase = int(std::lround((device - pixel) * kCaretPhases));
    int whole = int(pixel);
    if (phase == kCaretPhases) {
        phase = 0;
        ++whole;
    }
    return {whole, phase};
}

}  // namespace

void DrawValueCaret(QPainter* painter, const QPointF& point, double size) {
    if (!painter || size <= 0) return;
    painter->save();
    DrawCaretPolygon(painter, point, size);
    painter->restore();
}

void ValueCaretStamps::Draw(QPainter* painter, const QPointF& point, double size) {
    if (!painter || size <= 0) return;
    const QPaintDevice* device = painter->device();
    const double dpr = device ? device->devicePixelRatio() : 1.0;
    const QTransform world = painter->worldTransform();
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    const double deviceX = point.x() * dpr, deviceY = point.y() * dpr;
    constexpr double kFar = 1e6;
    if (!device || world.type() > QTransform::TxTranslate || !whole(world.dx() * dpr) ||
        !whole(world.dy() * dpr) || !(std::abs(deviceX) < kFar) || !(std::abs(deviceY) < kFar)) {
        DrawValueCaret(painter, point, size);
        return;
    }
    const auto [pixelX, phaseX] = CaretPixelAndPhase(deviceX);
    const auto [pixelY, phaseY] = CaretPixelAndPhase(deviceY);
    const QRgb fill = CaretFill().color().rgba();
    const QRgb outline = CaretOutline().color().rgba();
    const Stamp* found = nullptr;
    for (const Stamp& stamp : stamps_) {
        if (stamp.size == size && stamp.devicePixelRatio == dpr && stamp.fill == fill &&
            stamp.outline == outline && stamp.phaseX == phaseX && stamp.phaseY == phaseY) {
            found = &stamp;
            break;
        }
    }
    if (!found) {
        // A moving caret visits a few dozen steps; a change of size or colours starts afresh.
        if (stamps_.size() >= 4 * kCaretPhases) stamps_.clear();
        ++builds_;
        Stamp& stamp = stamps_.emplace_back();
        stamp.size = size;
        stamp.devicePixelRatio = dpr;
        stamp.fill = fill;
        stamp.outline = outline;
        stamp.phaseX = phaseX;
        stamp.phaseY = phaseY;
        // The caret reaches `size` from its tip, and its outline half a pen width further.
        stamp.margin = int(std::ceil((size + 2) * dpr)) + 1;
        const int side = 2 * stamp.margin + 1;
        stamp.image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
        stamp.image.setDevicePixelRatio(dpr);
        stamp.image.fill(Qt::transparent);
        QPainter out(&stamp.image);
        DrawCaretPolygon(&out,
                         QPointF((stamp.margin + double(phaseX) / kCaretPhases) / dpr,
                                 (stamp.margin + double(phaseY) / kCaretPhases) / dpr),
                         size);
        found = &stamp;
    }
    painter->drawImage(QPointF((pixelX - found->margin) / dpr, (pixelY - found->margin) / dpr),
                       found->image);
}

namespace {

// Sub-columns per device pixel: the horizontal resolution of a glow's soft edge.
constexpr int kGlowSubcolumns = 2;
// Finite, so sums with it never turn into NaN.
constexpr float kGlowEmpty = 1e30f;

int GlowMultiply255(int a, int b) { return (a * b + 127) / 255; }

// std::floor and std::ceil to int. Without SSE4.1 they are library calls, and the band loops
// below make several per pixel column of every tile's glow, many times a second. Values are
// first held inside a range where the conversion is exact; a curve far outside the layer still
// lands outside it.
constexpr float kGlowFarPixels = 1e9f;
inline int GlowFloor(float v) {
    v = std::clamp(v, -kGlowFarPixels, kGlowFarPixels);
    const int i = int(v);
    return i - (float(i) > v ? 1 : 0);
}
inline int GlowCeil(float v) {
    v = std::clamp(v, -kGlowFarPixels, kGlowFarPixels);
    const int i = int(v);
    return i + (float(i) < v ? 1 : 0);
}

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
            const auto length = [](const QPointF& d) {
                return std::sqrt(QPointF::dotProduct(d, d));
            };
            const double hull = length(p1 - p0) + length(p2 - p1) + length(p3 - p2);
            const int pieces = std::clamp(int(hull / 2) + 1, 1, 32);
            for (int k = 1; k <= pieces; ++k) {
                const double t = double(k) / pieces, u = 1 - t;
                points_.push_back(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 +
                                  t * t * t * p3);
            }
        }
    }
}

bool GlowStrokeRasterizer::TraceRun(std::size_t first, std::size_t end, int width) {
    const int S = kGlowSubcolumns;
    const int reach = reach_;
    const int subcolumns = width * S;
    // Sub-column j (index j + reach) spans device x in [j / S, (j + 1) / S).
    // floor(j) held to the padded sub-columns; the bounds are whole, so clamping first gives
    // the same index and keeps the conversion exact.
    const auto clampIndex = [&](double j) {
        const double held = std::clamp(j, double(-reach), double(subcolumns + reach - 1));
        const int i = int(held);
        return i - (double(i) > held ? 1 : 0);
    };
    double minX = points_[first].x(), maxX = minX;
    for (std::size_t i = first; i < end; ++i) {
        minX = std::min(minX, points_[i].x());
        maxX = std::max(maxX, points_[i].x());
    }
    const double radius = double(reach + 1) / S;
    if (maxX + radius < 0 || minX - radius > width) return false;
    runFirst_ = clampIndex(minX * S);
    runLast_ = clampIndex(maxX * S);
    std::fill(low_.begin() + runFirst_ + reach, low_.begin() + runLast_ + reach + 1, kGlowEmpty);
    std::fill(high_.begin() + runFirst_ + reach, high_.begin() + runLast_ + reach + 1, -kGlowEmpty);

    for (std::size_t i = first + 1; i < end; ++i) {
        QPointF a = points_[i - 1], b = points_[i];
        if (a.x() > b.x()) std::swap(a, b);
        const double dx = b.x() - a.x();
        const int j0 = clampIndex(a.x() * S);
        const int j1 = clampIndex(b.x() * S);
        const double slope = dx > 1e-9 ? (b.y() - a.y()) / dx : 0.0;
        for (int j = j0; j <= j1; ++j) {
            double y0 = a.y(), y1 = b.y();
            if (dx > 1e-9) {
                y0 = a.y() + slope * (std::max(a.x(), double(j) / S) - a.x());
                y1 = a.y() + slope * (std::min(b.x(), double(j + 1) / S) - a.x());
            }
            float& lo = low_[std::size_t(j + reach)];
            float& hi = high_[std::size_t(j + reach)];
            lo = std::min(lo, float(std::min(y0, y1)));
            hi = std::max(hi, float(std::max(y0, y1)));
        }
    }
    return true;
}

void GlowStrokeRasterizer::CoverBand(int pass, double radius, double offset, int height) {
    const int S = kGlowSubcolumns;
    const int reach = std::min(int(std::floor(radius * S)), reach_);
    const int subcolumns = int(top_.size());
    discHalfHeights_.resize(std::size_t(2 * reach + 1));
    for (int k = -reach; k <= reach; ++k) {
        const double d = double(k) / S;
        discHalfHeights_[std::size_t(k + reach)] =
            float(std::sqrt(std::max(0.0, radius * radius - d * d)));
    }

    // The stroke's extent per sub-column: the curve's extent widened by the disc, one disc
    // offset at a time so the inner loop runs over independent sub-columns.
    const int bandFirst = std::max(runFirst_ - reach, 0);
    const int bandLast = std::min(runLast_ + reach, subcolumns - 1);
    if (bandFirst > bandLast) return;
    float* __restrict top = top_.data();
    float* __restrict bottom = bottom_.data();
    const float* __restrict low = low_.data() + reach_;
    const float* __restrict high = high_.data() + reach_;
    const float shift = float(offset);
    std::fill(top + bandFirst, top + bandLast + 1, kGlowEmpty);
    std::fill(bottom + bandFirst, bottom + bandLast + 1, -kGlowEmpty);
    for (int k = -reach; k <= reach; ++k) {
        const float above = shift - discHalfHeights_[std::size_t(k + reach)];
        const float below = shift + discHalfHeights_[std::size_t(k + reach)];
        const int jFirst = std::max(bandFirst, runFirst_ - k);
        const int jLast = std::min(bandLast, runLast_ - k);
        int j = jFirst;
#if defined(__SSE__)
        // The compiler leaves this loop one sub-column at a time; minps and maxps pick exactly
        // as the comparisons below do, NaN included, so four at a time give the same bands.
        const __m128 aboveFour = _mm_set1_ps(above), belowFour = _mm_set1_ps(below);
        for (; j + 4 <= jLast + 1; j += 4) {
            const __m128 t = _mm_add_ps(_mm_loadu_ps(low + j + k), aboveFour);
            const __m128 b = _mm_add_ps(_mm_loadu_ps(high + j + k), belowFour);
            _mm_storeu_ps(top + j, _mm_min_ps(t, _mm_loadu_ps(top + j)));
            _mm_storeu_ps(bottom + j, _mm_max_ps(b, _mm_loadu_ps(bottom + j)));
        }
#endif
        for (; j <= jLast; ++j) {
            const float t = low[j + k] + above, b = high[j + k] + below;
            top[j] = t < top[j] ? t : top[j];
            bottom[j] = b > bottom[j] ? b : bottom[j];
        }
    }

    // Fill the bands pixel column by pixel column; a second run over the same pixel keeps the
    // larger coverage. A row's coverage is the share of its sub-columns' bands inside it.
    auto& coverage = coverage_[std::size_t(pass)];
    for (int px = bandFirst / S; px <= bandLast / S; ++px) {
        std::array<float, kGlowSubcolumns> tops{}, bottoms{};
        int bands = 0;
        float columnTop = kGlowEmpty, columnBottom = -kGlowEmpty;
        for (int s = 0; s < S; ++s) {
            const int j = px * S + s;
            if (j < bandFirst || j > bandLast || !(top[j] <= bottom[j])) continue;
            tops[std::size_t(bands)] = top[j];
            bottoms[std::size_t(bands)] = bottom[j];
            columnTop = std::min(columnTop, top[j]);
            columnBottom = std::max(columnBottom, bottom[j]);
            ++bands;
        }
        if (bands == 0) continue;
        const int rowFirst = std::max(0, GlowFloor(columnTop));
        const int rowLast = std::min(height - 1, GlowCeil(columnBottom) - 1);
        if (rowFirst > rowLast) continue;
        int kept = 0;
        for (int i = 0; i < bands; ++i) {
            const float t = std::max(tops[std::size_t(i)], float(rowFirst));
            const float b = std::min(bottoms[std::size_t(i)], float(rowLast + 1));
            if (!(t < b)) continue;
            tops[std::size_t(kept)] = t;
            bottoms[std::size_t(kept)] = b;
            ++kept;
        }
        // Rows inside every sub-column's band are fully covered.
        int fullFirst = height, fullLast = -1;
        if (kept == S) {
            fullFirst = GlowCeil(*std::max_element(tops.begin(), tops.end()));
            fullLast = GlowFloor(*std::min_element(bottoms.begin(), bottoms.end())) - 1;
        }
        std::uint8_t* column = coverage.data() + std::size_t(px) * std::size_t(height);
        for (int y = rowFirst; y <= rowLast; ++y) {
            if (y == fullFirst && fullFirst <= fullLast) {
                std::fill(column + fullFirst, column + fullLast + 1, std::uint8_t(255));
                y = fullLast;
                continue;
            }
            float share = 0;
            for (int i = 0; i < kept; ++i) {
                const float inside = std::min(bottoms[std::size_t(i)], float(y + 1)) -
                                     std::max(tops[std::size_t(i)], float(y));
                share += inside > 0 ? inside : 0.f;
            }
            const int c = std::clamp(int(share * (255.f / S) + 0.5f), 0, 255);
            column[y] = std::uint8_t(std::max<int>(column[y], c));
        }
        int& first = firstRow_[std::size_t(pass)][std::size_t(px)];
        int& last = lastRow_[std::size_t(pass)][std::size_t(px)];
        first = std::min(first, rowFirst);
        last = std::max(last, rowLast);
    }
}

const QRgb* GlowStrokeRasterizer::PrepareRowColors(const QBrush& opaqueBrush, QPoint deviceOrigin,
                                                   double dpr, int height) {
    if (opaqueBrush.style() == Qt::SolidPattern) {
        // Kept apart from the gradient's colours: a graph strokes a keyed curve and plain ones
        // in turn on every paint, and the gradient's would be drawn afresh each time.
        solidRowColors_.assign(std::size_t(height), opaqueBrush.color().rgb());
        return solidRowColors_.data();
    }
    if (rowColors_.size() == std::size_t(height) && rowColorsBrush_ == opaqueBrush &&
        rowColorsOrigin_ == deviceOrigin && rowColorsDpr_ == dpr)
        return rowColors_.data();
    rowColors_.resize(std::size_t(height));
    rowColorsBrush_ = opaqueBrush;
    rowColorsOrigin_ = deviceOrigin;
    rowColorsDpr_ = dpr;
    // The brush's colour per row, from Qt's own fill so gradients match stroked ones exactly.
    if (brushStrip_.size() != QSize(1, height))
        brushStrip_ = QImage(1, height, QImage::Format_ARGB32_Premultiplied);
    brushStrip_.fill(Qt::transparent);
    {
        QPainter strip(&brushStrip_);
        strip.translate(-deviceOrigin.x(), -deviceOrigin.y());
        strip.scale(dpr, dpr);
        strip.fillRect(
            QRectF(deviceOrigin.x() / dpr, deviceOrigin.y() / dpr, 1 / dpr, height / dpr),
            opaqueBrush);
    }
    // The glow's own alpha replaces the brush's.
    for (int y = 0; y < height; ++y)
        rowColors_[std::size_t(y)] =
            reinterpret_cast<const QRgb*>(brushStrip_.constScanLine(y))[0] | 0xff000000u;
    return rowColors_.data();
}

void GlowStrokeRasterizer::Composite(QImage& layer, QPoint deviceOrigin, const QPainterPath& path,
                                     const QBrush& opaqueBrush,
                                     const std::array<GlowStrokePass, 2>& passes) {
    if (layer.isNull() || layer.format() != QImage::Format_ARGB32_Premultiplied || path.isEmpty())
        return;
    const int width = layer.width(), height = layer.height();
    const double dpr = layer.devicePixelRatio();
    ClearUpperVectorState();
    Flatten(path, dpr, deviceOrigin);
    if (points_.size() < 2) return;

    for (std::size_t p = 0; p < 2; ++p) {
        coverage_[p].resize(std::size_t(width) * std::size_t(height));
        firstRow_[p].assign(std::size_t(width), height);
        lastRow_[p].assign(std::size_t(width), -1);
    }
    std::array<bool, 2> active{};
    std::array<double, 2> radius{}, offset{};
    reach_ = 0;
    for (std::size_t p = 0; p < 2; ++p) {
        active[p] = passes[p].alpha > 0 && passes[p].width > 0;
        radius[p] = passes[p].width * dpr / 2;
        offset[p] = passes[p].offset * dpr;
        if (active[p]) reach_ = std::max(reach_, int(std::floor(radius[p] * kGlowSubcolumns)));
    }
    low_.resize(std::size_t(width * kGlowSubcolumns + 2 * reach_));
    high_.resize(low_.size());
    top_.resize(std::size_t(width * kGlowSubcolumns));
    bottom_.resize(top_.size());
    // The curve's extent is traced once per subpath and widened for each pass.
    for (std::size_t r = 0; r < runStarts_.size(); ++r) {
        const std::size_t first = runStarts_[r];
        const std::size_t end = r + 1 < runStarts_.size() ? runStarts_[r + 1] : points_.size();
        if (end - first < 2 || !TraceRun(first, end, width)) continue;
        for (int p = 0; p < 2; ++p)
            if (active[std::size_t(p)])
                CoverBand(p, radius[std::size_t(p)], offset[std::size_t(p)], height);
    }
    const QRgb* colors = PrepareRowColors(opaqueBrush, deviceOrigin, dpr, height);

    // Two translucent strokes of one colour, one over the other.
    const int a1 = std::clamp(passes[0].alpha, 0, 255), a2 = std::clamp(passes[1].alpha, 0, 255);
    std::array<std::uint8_t, 256> clear1{}, clear2{};
    for (int c = 0; c < 256; ++c) {
        clear1[std::size_t(c)] = std::uint8_t(255 - GlowMultiply255(a1, c));
        clear2[std::size_t(c)] = std::uint8_t(255 - GlowMultiply255(a2, c));
    }
    // A plain colour's share of a pixel depends on that pixel's keep alone.
    const bool plain = opaqueBrush.style() == Qt::SolidPattern;
    if (plain)
        for (int keep = 0; keep < 255; ++keep)
            plainShares_[std::size_t(keep)] =
                keep == 0 ? colors[0] : GlowScalePixel(colors[0], std::uint32_t(255 - keep));
    const qsizetype stride = layer.bytesPerLine() / qsizetype(sizeof(QRgb));
    QRgb* pixels = reinterpret_cast<QRgb*>(layer.bits());
    // A few columns at a time, row by row: each row's pixels of a group share a cache line,
    // where a walk down one column would fetch a line for every pixel. Rows of a group beyond
    // a column's band have no coverage there and are passed over.
    constexpr int kGroup = 16;
    for (int groupLeft = 0; groupLeft < width; groupLeft += kGroup) {
        const int columns = std::min(kGroup, width - groupLeft);
        int rowFirst = height, rowLast = -1;
        // Each column's own rows: a row of the group outside them has no coverage there, and
        // is passed over without reading the column's coverage, which lies a whole column away
        // from its neighbour's.
        std::array<int, kGroup> columnFirst, columnLast;
        for (int i = 0; i < columns; ++i) {
            const std::size_t column = std::size_t(groupLeft + i);
            columnFirst[std::size_t(i)] = std::min(firstRow_[0][column], firstRow_[1][column]);
            columnLast[std::size_t(i)] = std::max(lastRow_[0][column], lastRow_[1][column]);
            rowFirst = std::min(rowFirst, columnFirst[std::size_t(i)]);
            rowLast = std::max(rowLast, columnLast[std::size_t(i)]);
        }
        std::uint8_t* c1 = coverage_[0].data() + std::size_t(groupLeft) * std::size_t(height);
        std::uint8_t* c2 = coverage_[1].data() + std::size_t(groupLeft) * std::size_t(height);
        for (int y = rowFirst; y <= rowLast; ++y) {
            QRgb* target = pixels + qsizetype(y) * stride + groupLeft;
            const QRgb color = colors[y];
            for (int i = 0; i < columns; ++i) {
                if (y < columnFirst[std::size_t(i)] || y > columnLast[std::size_t(i)]) continue;
                const std::size_t at = std::size_t(i) * std::size_t(height) + std::size_t(y);
                const std::uint8_t cover1 = c1[at], cover2 = c2[at];
                if ((cover1 | cover2) == 0) continue;
                c1[at] = 0;
                c2[at] = 0;
                const int keep = GlowMultiply255(clear1[cover1], clear2[cover2]);
                if (keep == 255) continue;
                const QRgb share = plain       ? plainShares_[std::size_t(keep)]
                                   : keep == 0 ? color
                                               : GlowScalePixel(color, std::uint32_t(255 - keep));
                target[i] =
                    keep == 0 ? share : share + GlowScalePixel(target[i], std::uint32_t(keep));
            }
        }
    }
}

void GlowingPathLayer::Begin(QPainter* painter, const QRectF& area) {
    if (core_.isActive()) core_.end();
    painter_ = painter;
    drawn_ = false;
    layered_ = false;
    if (!painter || !painter->device()) return;
    dpr_ = painter->device()->devicePixelRatio();
    const QTransform world = painter->worldTransform();
    const auto whole = [](double v) { return std::abs(v - std::round(v)) < 1e-9; };
    if (world.type() > QTransform::TxTranslate || !whole(world.dx() * dpr_) ||
        !whole(world.dy() * dpr_))
        return;
    // The layer covers every device pixel the area touches; the painter's clip trims the rest.
    origin_ = QPoint(int(std::floor(area.left() * dpr_)), int(std::floor(area.top() * dpr_)));
    const QSize size(int(std::ceil(area.right() * dpr_)) - origin_.x(),
                     int(std::ceil(area.bottom() * dpr_)) - origin_.y());
    if (size.isEmpty()) return;
    if (layer_.size() != size || layer_.devicePixelRatio() != dpr_) {
        layer_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        layer_.setDevicePixelRatio(dpr_);
    }
    layer_.fill(Qt::transparent);
    layered_ = true;
}

void GlowingPathLayer::Add(const QPainterPath& path, const QColor& color, double size,
                           double strength) {
    if (!painter_) return;
    if (!layered_) {
        DrawGlowingPath(painter_, path, color, size, strength);
        return;
    }
    if (path.isEmpty()) return;
    drawn_ = true;
    if (strength > 0) {
        const auto alpha = [&](double a) { return std::clamp(int(a * strength + 0.5), 0, 255); };
        // The glow strokes take their own alpha in place of the colour's.
        QColor opaque = color;
        opaque.setAlpha(255);
        const std::array<GlowStrokePass, 2> passes = {
            GlowStrokePass{4 * size, 5 * size, alpha(46)},
            GlowStrokePass{2 * size, 3 * size, alpha(107)}};
        rasterizer_.Composite(layer_, origin_, path, QBrush(opaque), passes);
    }
    // One painter serves every curve of the layer; the rasterizer above writes the layer's
    // pixels directly, which the raster engine allows while it paints.
    if (!core_.isActive()) {
        core_.begin(&layer_);
        core_.setRenderHint(QPainter::Antialiasing, true);
        core_.translate(-origin_.x() / dpr_, -origin_.y() / dpr_);
        core_.setBrush(Qt::NoBrush);
    }
    core_.setPen(QPen(color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    core_.drawPath(path);
}

void GlowingPathLayer::End() {
    if (core_.isActive()) core_.end();
    if (painter_ && layered_ && drawn_)
        DrawImageInBands(painter_, QPointF(origin_.x() / dpr_, origin_.y() / dpr_), layer_);
    painter_ = nullptr;
    layered_ = false;
    drawn_ = false;
}

double GlowStrengthFactor(double colorStrength) {
    if (colorStrength < 0) return 0;
    if (colorStrength <= 1) return colorStrength;
    if (colorStrength <= 2) return 1 + (colorStrength - 1) * 0.2;
    return 1.2;
}

}  // namespace kavo::host::linux_client
