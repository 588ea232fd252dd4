/*
 * Converts between sample positions in time and x positions on a graph, and turns a series of
 * samples into the path of its curve. On the compressed timeline the plot is cut into four
 * quarters, counted from the newest edge at the right, and each covers `b` times the time scale of
 * the one before. To build a curve, the samples in view are picked, their positions converted in
 * blocks, thinned per pixel column and then joined into lines or cubics. The remaining functions
 * place grid lines and the current value, and choose colours and repaint intervals. Series must be
 * sorted by sequence, since they are searched by bisection.
 */
#include "host/linux_client/widgets/graph_timeline.h"

#include <QLinearGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {

namespace {

constexpr quint64 kGraphTimelineMaxU64 = std::numeric_limits<quint64>::max();

// Finds b with 1 + b + b^2 + b^3 = `multiplier` by bisection; the sum grows with b, so there is
// one root. A multiplier of 4 gives b = 1, plain linear time, and 15 gives b = 2. After 64
// halvings the bracket is as narrow as a double can usefully make it.
double GraphTimelineSolveBase(double multiplier) {
    double lo = 0, hi = multiplier;
    for (int i = 0; i < 64; ++i) {
        const double mid = (lo + hi) / 2;
        if (1 + mid + mid * mid + mid * mid * mid < multiplier)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

// Filled once, on first use. Entries 0 and 1 stay 0, the same value Base gives for multipliers up
// to 1.
const std::array<double, 64>& GraphTimelineBaseTable() {
    static const std::array<double, 64> table = [] {
        std::array<double, 64> roots{};
        for (int m = 2; m < 64; ++m) roots[m] = GraphTimelineSolveBase(m);
        return roots;
    }();
    return table;
}

// The time covered by the first k quarters: T(k) = sum of b^j / 4 for j < k.
double GraphTimelineQuarterStart(double b, int k) {
    // With b = 2 and k = 3 this is 1/4 + 2/4 + 4/4 = 1.75 uncompressed plot widths of time.
    double t = 0, scale = 1;
    for (int j = 0; j < k; ++j, scale *= b) t += scale / 4;
    return t;
}

// The quarter's curve with its two end scales o = b^(k-1) and r = b^k given, so a caller that
// steps along one quarter raises b to a power once.
double GraphTimelineShapeAt(double o, double r, double w) {
    // Rises from 0 at w = 0 to r at w = 1, with slope o at the start and r at the end. The next
    // quarter starts with this quarter's r as its o, so the time scale passes from one quarter to
    // the next without a jump.
    return o * w + (r - o) * (1.5 * w * w - 0.5 * w * w * w * w);
}

// The derivative of GraphTimelineShapeAt by w, which the Newton steps divide by; the two must be
// changed together.
double GraphTimelineSlopeAt(double o, double r, double w) {
    return o + (r - o) * (3 * w - 2 * w * w * w);
}

double GraphTimelineShape(int k, double b, double w) {
    // The newest quarter has no quarter before it to blend from and stays linear.
    if (k == 0) return w;
    return GraphTimelineShapeAt(std::pow(b, k - 1), std::pow(b, k), w);
}

// Time fractions to pixel fractions on the compressed timeline of base b, written over `t`;
// negative times stay linear. The Newton solves run step by step across the whole batch, so
// the solves of neighbouring samples overlap in the processor instead of waiting on each other.
template <std::size_t N>
void GraphTimelineTimesToPixels(std::array<double, N>& t, std::size_t count, double b) {
    std::array<double, N> target, w, o, r;
    std::array<int, N> quarter;
    for (std::size_t i = 0; i < count; ++i) {
        int k = 0;
        double start = 0, scale = 1, previousScale = 1;
        // Walks to the quarter holding the time; k = 4 means older than the whole plot. With b =
        // 2, t = 1 passes 0.25 and 0.75 but not 1.75, so k = 2, start = 0.75 and the target is 4 *
        // 0.25 = 1. A time exactly on a boundary stays in the newer quarter, at its far end.
        while (k < 4 && t[i] > start + scale / 4) {
            start += scale / 4;
            previousScale = scale;
            scale *= b;
            ++k;
        }
        quarter[i] = t[i] < 0 ? -1 : k;
        // Past the oldest edge the timeline goes on in a straight line at the last quarter's end
        // scale b^3, so samples just outside the plot still get sensible positions. The floor
        // avoids dividing by zero when b is 0.
        target[i] = k == 4 ? (t[i] - start) / std::max(b * b * b, 1e-12) : 4 * (t[i] - start);
        w[i] = std::clamp(target[i] / scale, 0.0, 1.0);
        // The first quarter is linear: with both end scales 1 each step lands on the target.
        o[i] = previousScale;
        r[i] = scale;
    }
    // Eight Newton steps on the quarter's shape, its end scales b^(k-1) and b^k taken from the
    // walk above instead of two calls to pow.
    for (int step = 0; step < 8; ++step) {
        for (std::size_t i = 0; i < count; ++i) {
            // The clamp holds an overshooting step inside the quarter, and the floor keeps the
            // divisor off zero.
            w[i] = std::clamp(w[i] - (GraphTimelineShapeAt(o[i], r[i], w[i]) - target[i]) /
                                         std::max(GraphTimelineSlopeAt(o[i], r[i], w[i]), 1e-12),
                              0.0, 1.0);
        }
    }
    // Times marked -1 are left as they came in. The example above solves to w = 0.336 in quarter
    // 2, so t = 1 becomes (2 + 0.336) / 4 = 0.584.
    for (std::size_t i = 0; i < count; ++i) {
        if (quarter[i] == 4)
            t[i] = 1 + target[i];
        else if (quarter[i] >= 0)
            t[i] = (quarter[i] + w[i]) / 4;
    }
}

quint64 GraphTimelineSaturatingProduct(quint64 a, quint64 b) {
    quint64 out = 0;
    // On overflow the largest value is returned instead of a wrapped, far too small one.
    if (__builtin_mul_overflow(a, b, &out)) return kGraphTimelineMaxU64;
    return out;
}

bool GraphTimelineIsValid(const GraphSample& sample) { return sample.value.has_value(); }

// Larger values lie higher, at smaller y, and values outside the range sit on the plot's edge.
// With top 10, height 100 and a range of 0 to 50, a value of 20 gives 10 + 100 - 40 = 70. Needs
// `max` above `min`.
double GraphTimelineY(double value, const QRectF& plot, double max, double min) {
    return plot.top() + plot.height() -
           std::clamp((value - min) / (max - min), 0.0, 1.0) * plot.height();
}

// Emits the points of one run, joining them by lines or monotone cubic segments. A segment's
// end tangent needs the following point, so each segment is written one point late.
class GraphTimelineRunWriter {
  public:
    GraphTimelineRunWriter(QPainterPath& path, bool smooth) : path_(path), smooth_(smooth) {}

    void Add(const QPointF& p) {
        if (count_ == 0) {
            path_.moveTo(p);
            b_ = p;
        } else if (count_ == 1) {
            c_ = p;
        } else {
            // When the third point arrives `count_` is 2 and `a_` is not yet set, so the run's
            // first segment is written without a previous point.
            WriteSegment(count_ >= 3, &p);
            a_ = b_;
            b_ = c_;
            c_ = p;
        }
        ++count_;
    }

    void End() {
        // The last segment has no following point to take a tangent from. A run of one point
        // leaves only its move in the path, and resetting the count makes the next Add open a new
        // subpath.
        if (count_ >= 2) WriteSegment(count_ >= 3, nullptr);
        count_ = 0;
    }

  private:
    static double SlopeOf(const QPointF& from, const QPointF& to) {
        const double dx = to.x() - from.x();
        // Points almost on the same x count as flat, which keeps a tiny dx from giving a huge
        // slope.
        return dx <= 0.001 ? 0.0 : (to.y() - from.y()) / dx;
    }

    // The segment b_ → c_, with a_ before it when `hasPrevious` and `next` after it.
    void WriteSegment(bool hasPrevious, const QPointF* next) {
        const double dx = c_.x() - b_.x();
        if (!smooth_ || dx <= 0.001) {
            path_.lineTo(c_);
            return;
        }
        const double v = (c_.y() - b_.y()) / dx;
        // An end without a neighbour takes the segment's own slope.
        double start = v, end = v;
        if (hasPrevious) {
            const double c = SlopeOf(a_, b_);
            // The harmonic mean of the slopes on both sides leans to the flatter one: 1 and 3 give
            // 1.5. Where the slopes differ in sign the point is a peak or a dip and its tangent is
            // flat, so the curve does not shoot past it.
            start = c * v > 0 ? 2 * c * v / (c + v) : 0.0;
        }
        if (next) {
            const double e = SlopeOf(c_, *next);
            end = e * v > 0 ? 2 * v * e / (e + v) : 0.0;
        }
        if (std::abs(v) <= 1e-4) {
            start = end = 0;
        } else {
            // Drops a tangent that runs against the segment and holds the rest to three times its
            // slope, the bound within which a cubic stays monotone.
            const auto limit = [v](double t) {
                if (t * v <= 0) return 0.0;
                return std::clamp(t, -3 * std::abs(v), 3 * std::abs(v));
            };
            start = limit(start);
            end = limit(end);
        }
        // Control points a third of the way along turn the end slopes into a Bezier segment. A
        // Bezier stays within the hull of its points, so clamping them between the two end values
        // means the curve shows no value beyond its samples.
        const double h = dx / 3;
        const double lo = std::min(b_.y(), c_.y()), hi = std::max(b_.y(), c_.y());
        path_.cubicTo(QPointF(b_.x() + h, std::clamp(b_.y() + start * h, lo, hi)),
                      QPointF(c_.x() - h, std::clamp(c_.y() - end * h, lo, hi)), c_);
    }

    QPainterPath& path_;
    bool smooth_;
    int count_ = 0;
    // The newest points of the run, oldest first; `b_` to `c_` is the segment still to be written.
    QPointF a_, b_, c_;
};

// Keeps at most four points of each pixel column: the first, the highest, the lowest and the
// last, in arrival order.
class GraphTimelineColumnDecimator {
  public:
    explicit GraphTimelineColumnDecimator(GraphTimelineRunWriter& writer) : writer_(writer) {}

    void Add(const QPointF& p) {
        const double column = std::floor(p.x());
        // A column is complete once a point falls in another one, so points have to arrive column
        // by column.
        if (size_ > 0 && column != column_) Flush();
        if (size_ == 0) {
            column_ = column;
            first_ = minY_ = maxY_ = last_ = {p, order_};
        } else {
            // Strict comparisons keep the earliest of equal extremes. The smallest y is the
            // highest point on screen.
            if (p.y() < minY_.point.y()) minY_ = {p, order_};
            if (p.y() > maxY_.point.y()) maxY_ = {p, order_};
            last_ = {p, order_};
        }
        ++order_;
        ++size_;
    }

    void Flush() {
        if (size_ == 0) return;
        std::array<Kept, 4> kept{first_, minY_, maxY_, last_};
        // Sorting by arrival restores the order in time and puts repeats of one point side by
        // side, where the loop skips them. A column whose first point is also its lowest thus
        // gives at most three points.
        std::sort(kept.begin(), kept.end(),
                  [](const Kept& l, const Kept& r) { return l.order < r.order; });
        long previous = -1;
        for (const Kept& k : kept) {
            if (k.order == previous) continue;
            previous = k.order;
            writer_.Add(k.point);
        }
        size_ = 0;
    }

    void EndRun() {
        // The held column goes out first; after End its points would open the next run instead.
        Flush();
        writer_.End();
    }

  private:
    struct Kept {
        QPointF point;
        long order = 0;
    };
    GraphTimelineRunWriter& writer_;
    double column_ = 0;
    long order_ = 0;
    long size_ = 0;
    Kept first_, minY_, maxY_, last_;
};

}  // namespace

double CompressedTimeline::Base(double multiplier) {
    // No positive b solves the equation for multipliers up to 1, so these and non-finite ones give
    // 0.
    if (!std::isfinite(multiplier) || multiplier <= 1) return 0;
    const double integral = std::floor(multiplier);
    if (integral == multiplier && multiplier < 64) return GraphTimelineBaseTable()[int(integral)];
    return GraphTimelineSolveBase(multiplier);
}

double CompressedTimeline::PixelToTime(double f, bool compressed, double multiplier) {
    // The fraction counts from the newest edge, and anything outside the plot is taken as its
    // edge.
    f = std::clamp(f, 0.0, 1.0);
    if (!compressed) return f;
    const double b = Base(multiplier);
    int k = 0;
    while (k < 3 && f > (k + 1) / 4.0) ++k;
    // With b = 2 and f = 0.75, k stops at 2 and w is 1, giving 0.75 + 4 / 4 = 1.75, the start of
    // the last quarter.
    const double w = std::clamp(4 * (f - k / 4.0), 0.0, 1.0);
    return GraphTimelineQuarterStart(b, k) + GraphTimelineShape(k, b, w) / 4;
}

double CompressedTimeline::TimeToPixel(double t, bool compressed, double multiplier) {
    // Negative times, newer than the newest edge, pass through unchanged. Nothing is clamped, so
    // times older than the plot give fractions above 1.
    if (!compressed || t < 0) return t;
    std::array<double, 1> times{t};
    GraphTimelineTimesToPixels(times, 1, Base(multiplier));
    return times[0];
}

std::optional<quint64> TimelinePositionAtFraction(double pixelFraction, quint64 newest,
                                                  quint64 timePerPixel, double plotWidth,
                                                  bool compressed, double multiplier) {
    const long double t = CompressedTimeline::PixelToTime(pixelFraction, compressed, multiplier);
    // Positions use up to 64 bits, more than a double's 53-bit mantissa holds, hence the long
    // double.
    const long double age = t * (long double)timePerPixel * (long double)plotWidth;
    // Written as a negation so that a NaN age also ends here.
    if (!(age > 0)) return newest;
    const long double rounded = std::floor(age + 0.5L);
    // An age reaching back to position 0 or beyond has no position; the check also keeps the cast
    // and the subtraction below in range. With newest 80000 and an age of 50000 the result is
    // 30000.
    if (rounded >= (long double)newest || rounded > (long double)kGraphTimelineMaxU64)
        return std::nullopt;
    return newest - quint64(rounded);
}

double TimelineXOfPosition(quint64 position, const QRectF& plot, quint64 newest,
                           quint64 timePerPixel, bool compressed, double multiplier) {
    const double span = double(timePerPixel) * plot.width();
    // Callers get NaN when the plot or the time scale has no usable extent.
    if (!std::isfinite(span) || span <= 0) return std::numeric_limits<double>::quiet_NaN();
    // The smaller position is taken from the larger because unsigned subtraction would wrap.
    // Positions after `newest` get a negative age and land right of the plot.
    const double age = position <= newest ? double(newest - position) : -double(position - newest);
    return plot.left() + plot.width() -
           plot.width() * CompressedTimeline::TimeToPixel(age / span, compressed, multiplier);
}

std::vector<double> TimeGridLinePositions(const QRectF& plot, quint64 newest, quint64 timePerPixel,
                                          bool compressed, int multiplier) {
    std::vector<double> xs;
    const double W = plot.width();
    if (!std::isfinite(W) || W <= 0 || newest == 0 || timePerPixel == 0) return xs;
    quint64 spacing = GraphTimelineSaturatingProduct(36, timePerPixel);
    if (spacing == 0) spacing = 1;
    const double uw = double(timePerPixel) * W;
    // The view covers m / 4 uncompressed widths, so 4 stands for plain linear time.
    const int m = compressed && multiplier > 3 ? std::min(multiplier, 63) : 4;
    const double span = uw * m / 4;
    // Lines sit at whole multiples of the spacing in absolute time, so they travel with the curve.
    // With spacing 360 and newest 1000 the first line has age 280, which is position 720.
    const double first = double(newest % spacing);
    for (int i = 0; i < 4096; ++i) {
        const double age = first + double(spacing) * i;
        if (age > span + double(spacing)) break;
        const double f = std::isfinite(uw) && uw > 0
                             ? CompressedTimeline::TimeToPixel(age / uw, compressed, multiplier)
                             : 0.0;
        const double x = plot.left() + W - W * f;
        if (x >= plot.left() - 0.5 && x <= plot.left() + W + 0.5) xs.push_back(x);
    }
    return xs;
}

std::pair<std::size_t, std::size_t> VisibleSampleRange(const GraphSampleSeries& series,
                                                       quint64 from, quint64 to) {
    const auto bySequence = [](const GraphSample& s, quint64 q) { return s.sequence < q; };
    std::size_t first =
        std::lower_bound(series.begin(), series.end(), from, bySequence) - series.begin();
    // Goes two valued samples past each edge, so the curve runs on beyond the plot and its
    // outermost visible segments have neighbours for their tangents. Samples without a value are
    // taken along but not counted.
    for (int taken = 0; first > 0 && taken < 2;) {
        --first;
        if (GraphTimelineIsValid(series[first])) ++taken;
    }
    std::size_t end =
        std::upper_bound(series.begin(), series.end(), to,
                         [](quint64 q, const GraphSample& s) { return q < s.sequence; }) -
        series.begin();
    for (int taken = 0; end < series.size() && taken < 2; ++end) {
        if (GraphTimelineIsValid(series[end])) ++taken;
    }
    return {std::min(first, end), end};
}

QPainterPath BuildHistoryPath(const GraphSampleSeries& series, const QRectF& plot, quint64 newest,
                              quint64 timePerPixel, bool compressed, double max, double min,
                              int multiplier, bool smooth) {
    QPainterPath path;
    BuildHistoryPathInto(path, series, plot, newest, timePerPixel, compressed, max, min, multiplier,
                         smooth);
    // A path holding nothing but a move also counts as empty and is replaced by a fresh one.
    return path.isEmpty() ? QPainterPath() : path;
}

void BuildHistoryPathInto(QPainterPath& path, const GraphSampleSeries& series, const QRectF& plot,
                          quint64 newest, quint64 timePerPixel, bool compressed, double max,
                          double min, int multiplier, bool smooth) {
    // Clearing keeps the path's memory for reuse; the checks below then leave it empty when there
    // is nothing to draw.
    path.clear();
    if (newest == 0 || timePerPixel == 0 || series.size() < 2 || !std::isfinite(max) || max <= 0 ||
        !std::isfinite(min) || max <= min || !(plot.width() > 0) || !(plot.height() > 0))
        return;
    // The width is capped just below 2^64 so that its cast stays defined.
    const quint64 span = GraphTimelineSaturatingProduct(
        timePerPixel, quint64(std::min<double>(std::ceil(plot.width()), 1.8e19)));
    const int m = compressed ? std::clamp(multiplier, 4, 63) : 4;
    quint64 scaled = 0, oldest = 0;
    // Multiplies before dividing so that no quarter is lost: a span of 200000 with m = 15 reaches
    // back 750000. If the product overflows or reaches past zero, the view starts at 0.
    if (!__builtin_mul_overflow(quint64(m), span, &scaled) && scaled / 4 < newest)
        oldest = newest - scaled / 4;
    const auto [first, end] = VisibleSampleRange(series, oldest, newest);

    const double W = plot.width();
    const double right = plot.left() + W;
    ClearUpperVectorState();
    const double base = compressed ? CompressedTimeline::Base(m) : 0;
    GraphTimelineRunWriter writer(path, smooth);
    GraphTimelineColumnDecimator decimator(writer);
    bool breakPending = false, started = false;
    // The samples' x positions are found a block at a time, apart from the path writing.
    constexpr std::size_t kBlock = 128;
    // Each slot holds in turn a sample's age in plot widths, its fraction of the plot and its x.
    std::array<double, kBlock> xs;
    for (std::size_t blockFirst = first; blockFirst < end; blockFirst += kBlock) {
        const std::size_t blockEnd = std::min(end, blockFirst + kBlock);
        for (std::size_t i = blockFirst; i < blockEnd; ++i) {
            const quint64 sequence = series[i].sequence;
            const double age =
                sequence <= newest ? double(newest - sequence) : -double(sequence - newest);
            xs[i - blockFirst] = age / double(span);
        }
        if (compressed) GraphTimelineTimesToPixels(xs, blockEnd - blockFirst, base);
        for (std::size_t i = 0; i < blockEnd - blockFirst; ++i) xs[i] = right - W * xs[i];
        for (std::size_t i = blockFirst; i < blockEnd; ++i) {
            const GraphSample& sample = series[i];
            if (!sample.value) {
                // The run ends only when the next value arrives, so several missing samples in a
                // row make one gap. A marker also ends the run, and its own sample, if it has a
                // value, begins the next.
                breakPending = true;
                continue;
            }
            if (started && (breakPending || sample.marker)) decimator.EndRun();
            started = true;
            breakPending = false;
            decimator.Add(
                QPointF(xs[i - blockFirst], GraphTimelineY(*sample.value, plot, max, min)));
        }
    }
    // Writes out the last column and the pending segment, without which the newest end of the
    // curve would be missing.
    decimator.EndRun();
}

std::optional<QPointF> ProjectNewestValuePoint(const GraphSampleSeries& series, const QRectF& plot,
                                               quint64 newest, quint64 timePerPixel, double max,
                                               double min) {
    if (newest == 0 || timePerPixel == 0 || series.empty() || !std::isfinite(max) ||
        !std::isfinite(min) || max <= min || !(plot.height() > 0))
        return std::nullopt;
    const std::size_t after =
        std::upper_bound(series.begin(), series.end(), newest,
                         [](quint64 q, const GraphSample& s) { return q < s.sequence; }) -
        series.begin();
    // Steps back over samples without a value to the last one known at `newest`.
    std::size_t u = after;
    while (u > 0 && !series[u - 1].value) --u;
    if (u == 0) return std::nullopt;
    const GraphSample& held = series[u - 1];
    bool markerSeen = false;
    const GraphSample* next = nullptr;
    for (std::size_t i = after; i < series.size(); ++i) {
        // A marker on the way to the next value, or on that value itself, rules out interpolating
        // towards it.
        markerSeen = markerSeen || series[i].marker;
        if (series[i].value) {
            next = &series[i];
            break;
        }
    }
    double value = *held.value;
    const double elapsed = double(newest - held.sequence);
    if (!markerSeen && next) {
        // `next` is later than `newest` and `held` is not, so the divisor is above zero. Between
        // 10 at position 100 and 30 at 200, newest 150 gives 20.
        value += std::min(1.0, elapsed / double(next->sequence - held.sequence)) *
                 (*next->value - *held.value);
    } else if (elapsed / double(timePerPixel) > 6) {
        // With nothing to interpolate towards, the last value is held for six pixels' worth of
        // time and then dropped.
        return std::nullopt;
    }
    return QPointF(plot.left() + plot.width(), GraphTimelineY(value, plot, max, min));
}

QBrush ColorKeyBrush(const QRectF& rect, int alpha) {
    // Runs from the bottom edge up, so stop 0 is the low end of the scale and 1 the high end.
    QLinearGradient gradient(QPointF(rect.left(), rect.top() + rect.height()),
                             QPointF(rect.left(), rect.top()));
    const struct {
        double at;
        QColor color;
    } stops[] = {{0, QColor(48, 209, 88)}, {0.75, QColor(255, 214, 10)}, {1, QColor(255, 69, 58)}};
    for (const auto& stop : stops) {
        QColor c = AdjustColorForDisplay(stop.color);
        // Set after the display adjustment, so the caller's alpha is the one that counts.
        c.setAlpha(alpha);
        gradient.setColorAt(stop.at, c);
    }
    return QBrush(gradient);
}

double GridLineAlpha(double fraction, double base) {
    // Squaring keeps lines faint for most of the range: with base 0.2, fraction 0.5 gives 0.06 +
    // 0.14 * 0.25 = 0.095.
    const double g = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction * fraction;
    return 0.06 + (base - 0.06) * g;
}

bool IsIntervalDue(quint64 now, quint64 last, quint64 interval) {
    // A clock that went backwards counts as due. That test has to come before the subtraction,
    // which would otherwise wrap.
    return interval == 0 || now < last || now - last >= interval;
}

int AnimationFrameIntervalMs(quint64 timePerPixelNs, int framesPerSecond) {
    if (framesPerSecond <= 0) return 0;
    // Rounds 1000 / `framesPerSecond` up to whole milliseconds: 60 gives 17.
    const quint64 frame = quint64((framesPerSecond + 999) / framesPerSecond);
    // Milliseconds in which the graph moves half a pixel; repainting sooner would hardly show. At
    // 100000000 ns per pixel this is 50, which wins over 17.
    const quint64 halfPixel = timePerPixelNs / 2000000;
    if (frame >= halfPixel) return int(frame);
    // From 134000000 ns per pixel the half pixel would take 67 ms or more, so the interval stops
    // growing there, which also keeps the cast to int in range.
    return timePerPixelNs < 134000000 ? int(halfPixel) : 67;
}

}  // namespace kavo::host::linux_client
