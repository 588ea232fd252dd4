#include "host/linux_client/widgets/history_graph.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/glow_painting.h"
#include "host/linux_client/widgets/history_graph_state.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {

namespace {

double HistoryGraphScale() { return CurrentDesignMetrics().uiScale; }

bool HistoryGraphSeriesIndexValid(int series) {
    return series >= 0 && series < GraphWidget::kSeriesCount;
}

QColor HistoryGraphTint(const QColor& base, const QColor& toward, double f) {
    const auto channel = [f](int b, int s) { return int((s - b) * f + b + 0.5); };
    return QColor(channel(base.red(), toward.red()), channel(base.green(), toward.green()),
                  channel(base.blue(), toward.blue()));
}

// Applies the sample rules to a queue: zero and older positions skipped, repeats merged,
// non-finite values invalid, trimmed to the capacity.
GraphSampleSeries HistoryGraphSanitise(GraphSampleSeries given, quint64 capacity) {
    GraphSampleSeries out;
    for (GraphSample& sample : given) {
        if (sample.sequence == 0) continue;
        if (sample.value && !std::isfinite(*sample.value)) sample.value.reset();
        if (out.empty() || sample.sequence > out.back().sequence) {
            out.push_back(sample);
        } else if (sample.sequence == out.back().sequence) {
            out.back().value = sample.value;
            out.back().marker = out.back().marker || sample.marker;
        }
    }
    while (out.size() > capacity) out.pop_front();
    return out;
}

// The device pixels of the curves' layer: the plot's clip, or inside a kept frame the pixels
// within it (the frame's right column and bottom row left out).
QRect CurveLayerRect(const QRectF& plot, double dpr, bool insideFrame) {
    const QPoint origin(qRound(plot.left() * dpr), qRound(plot.top() * dpr));
    const int frameCut = insideFrame ? 1 : 0;
    return QRect(origin, QSize(qRound(plot.right() * dpr) - origin.x() - frameCut,
                               qRound(plot.bottom() * dpr) - origin.y() - frameCut));
}

// Marks every pixel a stroke of `path` reaching `reach` beyond it may touch, with room for
// its antialiased edge, in the coordinates of a layer whose top left is `origin`. A curve
// stays within the hull of its points, so each element's box widened by the reach holds it.
void MarkPathReach(TouchedStrips& touched, const QPainterPath& path, QPoint origin, double reach) {
    const double margin = reach + 2;
    const int count = path.elementCount();
    QPointF previous;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        double left = element.x, right = element.x, top = element.y, bottom = element.y;
        const auto include = [&](const QPointF& point) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        };
        if (!element.isMoveTo()) include(previous);
        if (element.isCurveTo()) {
            for (int j = 1; j <= 2 && i + 1 < count; ++j) include(path.elementAt(++i));
        }
        const QPainterPath::Element& end = path.elementAt(i);
        previous = QPointF(end.x, end.y);
        touched.Mark(
            QRectF(QPointF(left - margin, top - margin), QPointF(right + margin, bottom + margin))
                .toAlignedRect()
                .translated(-origin));
    }
}

// `count` pixels of `colour` from `pixels`, four at a time where the processor allows: the
// compiler leaves the plain loop one pixel a store, slower than the copy it replaces.
void FillPixels(QRgb* pixels, int count, QRgb colour) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(int(colour));
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), four);
#endif
    for (; i < count; ++i) pixels[i] = colour;
}

// Each row's one colour of `area` of `ground` into `rows`; false, leaving `rows` empty, when
// the area leaves the image or a row holds more than one colour.
bool FindUniformRows(const QImage& ground, const QRect& area, std::vector<QRgb>& rows) {
    rows.clear();
    if (area.isEmpty() || !ground.rect().contains(area) || ground.depth() != 32) return false;
    rows.reserve(std::size_t(area.height()));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(ground.constScanLine(y)) + area.left();
        const QRgb first = pixels[0];
        if (!std::all_of(pixels, pixels + area.width(), [first](QRgb p) { return p == first; })) {
            rows.clear();
            return false;
        }
        rows.push_back(first);
    }
    return true;
}

// The time grid's lines that fall on a layer of `width` columns starting at device x
// `originX`: their column there and their colour as it is written, and with `indexes` where
// each is in `lines`.
void AppendLayerLines(std::vector<std::pair<int, QRgb>>& out,
                      const std::vector<std::pair<double, QColor>>& lines, int originX, int width,
                      std::vector<std::size_t>* indexes = nullptr) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const double column = std::floor(lines[k].first) - originX;
        if (!(column >= 0 && column < width)) continue;
        out.emplace_back(int(column), HairlinePixel(lines[k].second));
        if (indexes) indexes->push_back(k);
    }
}

}  // namespace

void TimeGridSplit::Split(const std::vector<std::pair<int, QRgb>>& before,
                          const std::vector<std::pair<double, QColor>>& lines, int originX,
                          int width) {
    movedColumns.clear();
    movedLines.clear();
    keptLines.clear();
    now_.clear();
    nowIndex_.clear();
    AppendLayerLines(now_, lines, originX, width, &nowIndex_);
    const auto descending = [](const std::vector<std::pair<int, QRgb>>& v) {
        return std::is_sorted(v.begin(), v.end(),
                              [](const auto& a, const auto& b) { return a.first > b.first; });
    };
    if (!descending(now_) || !descending(before)) {
        // Not the grid's order from the newest line on: every line is laid again.
        for (const auto& line : before) movedColumns.push_back(line.first);
        movedLines = lines;
        return;
    }
    // The lines of each column are compared as a group, walking both grids right to left.
    std::size_t i = 0, j = 0;
    while (i < before.size() || j < now_.size()) {
        const int column = std::max(i < before.size() ? before[i].first : -1,
                                    j < now_.size() ? now_[j].first : -1);
        std::size_t iEnd = i, jEnd = j;
        while (iEnd < before.size() && before[iEnd].first == column) ++iEnd;
        while (jEnd < now_.size() && now_[jEnd].first == column) ++jEnd;
        const auto b = before.cbegin();
        const auto n = now_.cbegin();
        if (iEnd - i == jEnd - j &&
            std::equal(b + qsizetype(i), b + qsizetype(iEnd), n + qsizetype(j))) {
            keptLines.insert(keptLines.end(), n + qsizetype(j), n + qsizetype(jEnd));
        } else {
            if (iEnd > i) movedColumns.push_back(column);
            for (std::size_t k = j; k < jEnd; ++k) movedLines.push_back(lines[nowIndex_[k]]);
        }
        i = iEnd;
        j = jEnd;
    }
}

GraphWidget::GraphWidget(QWidget* parent) : QWidget(parent), impl_(std::make_unique<Impl>()) {
    SetDesignGeometry(this, 1, 90);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
    MarkPaintedWidget(this);
    setAttribute(Qt::WA_MouseTracking);
    setAccessibleName(QWidget::tr("Performance history graph"));
    impl_->readoutTimer.setSingleShot(true);
    QObject::connect(&impl_->readoutTimer, &QTimer::timeout, this, [this] { OnReadoutTick(); });
    // An interface cached before the accessible name and owner's texts exist would go stale.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

GraphWidget::~GraphWidget() = default;

QSize GraphWidget::minimumSizeHint() const {
    const double s = HistoryGraphScale();
    return QSize(int(std::lround(180 * s)), int(std::lround(90 * s)));
}

QMarginsF GraphWidget::PlotMargins() const {
    return QMarginsF(1.5, 1.5, 1.5, std::lround(19 * HistoryGraphScale()) + 1.5);
}

QRectF GraphWidget::PlotRect() const {
    return QRectF(0, 0, width(), height()).marginsRemoved(PlotMargins());
}

void GraphWidget::AppendSeriesSample(int series, quint64 sequence, bool valid, bool marker,
                                     double value) {
    if (!HistoryGraphSeriesIndexValid(series) || sequence == 0) return;
    auto& samples = impl_->series[series].samples;
    const bool isValid = valid && std::isfinite(value);
    if (!samples.empty()) {
        if (samples.back().sequence > sequence) return;
        if (samples.back().sequence == sequence) {
            samples.back().value = isValid ? std::optional<double>(value) : std::nullopt;
            samples.back().marker = samples.back().marker || marker;
            return;
        }
    }
    samples.push_back({sequence, isValid ? std::optional<double>(value) : std::nullopt, marker});
    while (samples.size() > impl_->capacity) samples.pop_front();
    update();
    if (series == 0) AnnounceSummary();
}

void GraphWidget::AppendSample(quint64 sequence, bool valid, bool marker, double value) {
    AppendSeriesSample(0, sequence, valid, marker, value);
}

void GraphWidget::ReplaceHistory(GraphSampleSeries samples) {
    for (auto& s : impl_->series) s.samples.clear();
    impl_->newest = 0;
    impl_->series[0].samples = HistoryGraphSanitise(std::move(samples), impl_->capacity);
    update();
}

void GraphWidget::ReplaceSeriesHistory(int series, GraphSampleSeries samples) {
    if (!HistoryGraphSeriesIndexValid(series)) return;
    impl_->series[series].samples = HistoryGraphSanitise(std::move(samples), impl_->capacity);
    update();
}

void GraphWidget::ClearHistory() {
    for (auto& s : impl_->series) s.samples.clear();
    impl_->newest = 0;
    update();
}

std::size_t GraphWidget::SeriesSampleCount(int series) const {
    return HistoryGraphSeriesIndexValid(series) ? impl_->series[series].samples.size() : 0;
}

std::size_t GraphWidget::SampleCount() const { return SeriesSampleCount(0); }

const GraphSampleSeries& GraphWidget::SeriesSamples(int series) const {
    return impl_->series[std::clamp(series, 0, kSeriesCount - 1)].samples;
}

void GraphWidget::SetSeriesColor(int series, const QColor& color) {
    if (!HistoryGraphSeriesIndexValid(series) || impl_->series[series].color == color) return;
    impl_->series[series].color = color;
    update();
}

void GraphWidget::SetColor(const QColor& color) { SetSeriesColor(0, color); }

void GraphWidget::SetSeriesRange(int series, double min, double max) {
    if (!HistoryGraphSeriesIndexValid(series)) return;
    auto& s = impl_->series[series];
    // NaN never compares equal, so a NaN bound always counts as a change.
    if (s.rangeMin == min && s.rangeMax == max) return;
    s.rangeMin = min;
    s.rangeMax = max;
    update();
}

void GraphWidget::SetSeriesMaximum(int series, double max) {
    if (std::isfinite(max) && max > 0)
        SetSeriesRange(series, 0, max);
    else
        SetSeriesRange(series, 0, 1);
}

void GraphWidget::SetMaximum(double max) { SetSeriesMaximum(0, max); }

void GraphWidget::SetRange(double min, double max) {
    if (std::isfinite(min) && std::isfinite(max) && min < max) SetSeriesRange(0, min, max);
}

double GraphWidget::Minimum() const { return impl_->series[0].rangeMin; }
double GraphWidget::Maximum() const { return impl_->series[0].rangeMax; }

void GraphWidget::SetCaption(const QString& caption) {
    if (StoreIfChanged(impl_->caption, caption)) update();
}

void GraphWidget::SetAnnotation(const QString& a, const QString& b, const QColor& color) {
    if (impl_->annotationA == a && impl_->annotationB == b && impl_->annotationColor == color)
        return;
    impl_->annotationA = a;
    impl_->annotationB = b;
    impl_->annotationColor = color;
    update();
}

void GraphWidget::SetTimePerPixel(quint64 timePerPixel) {
    timePerPixel = std::max<quint64>(timePerPixel, 1);
    if (StoreIfChanged(impl_->timePerPixel, timePerPixel)) update();
}

void GraphWidget::SetNewestSequence(quint64 position) {
    if (!StoreIfChanged(impl_->newest, position)) return;
    // A hidden graph is painted whole when it is shown again: no step to work out for it.
    if (!isVisible()) return;
    const Impl& d = *impl_;
    if (d.readoutVisible || d.inspection || d.inspected || d.hover || d.rangeEnd) {
        update();
        return;
    }
    // A scroll step moves only what lies in the plot, the curves and the time grid, and the
    // newest values' carets, which reach past the plot's edge by their size and outline: the
    // captions and the frame around stay as they are.
    const QRectF plot = PlotRect();
    QRegion changed = CaretArea(plot);
    changed += d.paintedCarets;
    changed += d.scrolledArea.isValid() ? d.scrolledArea : plot.toAlignedRect();
    changed &= rect();
    impl_->requestedStep += changed;
    update(changed);
}

void GraphWidget::SetHistoryCompression(bool compressed, unsigned multiplier) {
    const int m = int(std::clamp(multiplier, 4u, 63u));
    if (impl_->compressed == compressed && impl_->multiplier == m) return;
    impl_->compressed = compressed;
    impl_->multiplier = m;
    update();
}

void GraphWidget::SetHistoryCapacity(quint64 capacity) {
    capacity = std::max<quint64>(capacity, 2);
    if (!StoreIfChanged(impl_->capacity, capacity)) return;
    for (auto& s : impl_->series)
        while (s.samples.size() > capacity) s.samples.pop_front();
    update();
}

void GraphWidget::SetBloomStrength(double strength) {
    strength = std::isnan(strength) ? 0.0 : std::clamp(strength, 0.0, 1.0);
    if (StoreIfChanged(impl_->glowStrength, strength)) update();
}

void GraphWidget::SetBloomEnabled(bool enabled) {
    if (StoreIfChanged(impl_->offsetGlow, enabled)) update();
}

void GraphWidget::SetColorKeyed(bool keyed) {
    if (StoreIfChanged(impl_->colorKeyed, keyed)) update();
}

void GraphWidget::SetSmoothCurves(bool smooth) {
    if (StoreIfChanged(impl_->smoothCurves, smooth)) update();
}

void GraphWidget::SetDashedSeries(bool dashed) {
    impl_->dashedSeries = dashed;
    update();
}

quint64 GraphWidget::TimePerPixel() const { return impl_->timePerPixel; }
quint64 GraphWidget::NewestSequence() const { return impl_->newest; }
bool GraphWidget::HistoryCompressed() const { return impl_->compressed; }
int GraphWidget::HistoryMultiplier() const { return impl_->multiplier; }
quint64 GraphWidget::HistoryCapacity() const { return impl_->capacity; }
bool GraphWidget::BloomEnabled() const { return impl_->offsetGlow; }
double GraphWidget::BloomStrength() const { return impl_->glowStrength; }
bool GraphWidget::DashedSeries() const { return impl_->dashedSeries; }

void GraphWidget::FitRangeToVisibleSamples(double ceiling, double minimumSpan) {
    if (!std::isfinite(ceiling) || ceiling <= 0 || !std::isfinite(minimumSpan) || minimumSpan <= 0)
        return;
    const auto& samples = impl_->series[0].samples;
    const double plotWidth = width() - 3.0;
    bool found = false;
    double lo = 0, hi = 0;
    if (plotWidth > 0 && impl_->newest != 0 && !samples.empty()) {
        const int k =
            impl_->compressed && impl_->multiplier > 3 ? std::min(impl_->multiplier, 63) : 4;
        const double span = plotWidth * double(impl_->timePerPixel) * k / 4;
        const quint64 oldest = span >= double(impl_->newest) ? 0 : impl_->newest - quint64(span);
        auto it = std::lower_bound(samples.begin(), samples.end(), oldest,
                                   [](const GraphSample& s, quint64 q) { return s.sequence < q; });
        for (; it != samples.end() && it->sequence <= impl_->newest; ++it) {
            if (!it->value || !std::isfinite(*it->value)) continue;
            lo = found ? std::min(lo, *it->value) : *it->value;
            hi = found ? std::max(hi, *it->value) : *it->value;
            found = true;
        }
    }
    if (!found) {
        SetSeriesRange(0, 0, ceiling);
        return;
    }
    const double pad = std::max(0.18 * (hi - lo), 0.25 * minimumSpan);
    double bottom = lo - pad, top = hi + pad;
    if (top - bottom < minimumSpan) {
        const double mid = (top + bottom) / 2;
        bottom = mid - minimumSpan / 2;
        top = mid + minimumSpan / 2;
    }
    if (bottom < 0) {
        top -= bottom;
        bottom = 0;
        if (top >= ceiling) {
            SetSeriesRange(0, 0, ceiling);
            return;
        }
    }
    if (top <= ceiling) {
        SetSeriesRange(0, bottom, top);
        return;
    }
    bottom -= top - ceiling;
    SetSeriesRange(0, bottom > 0 ? bottom : 0, ceiling);
}

void GraphWidget::paintEvent(QPaintEvent* event) {
    const Impl& d = *impl_;
    const double s = HistoryGraphScale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const bool light = QApplication::palette().color(QPalette::Window).lightness() > 127;
    QColor background = light ? QColor(Qt::white) : QColor(14, 19, 25);
    QColor grid = light ? QColor(211, 221, 230) : QColor(45, 57, 68);
    QColor frame = light ? QColor(174, 187, 199) : QColor(75, 88, 100);
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    if (contrast.active) {
        background = contrast.background;
        grid = contrast.faint;
        frame = contrast.foreground;
    } else {
        const QColor tint = d.series[0].color;
        if (tint.isValid()) {
            if (!light) background = HistoryGraphTint(background, tint, 0.10);
            grid = HistoryGraphTint(grid, tint, light ? 0.16 : 0.22);
            frame = HistoryGraphTint(frame, tint, light ? 0.26 : 0.34);
        }
        background = AdjustColorForDisplay(background);
        grid = AdjustColorForDisplay(grid);
        frame = AdjustColorForDisplay(frame);
    }

    // Where the graph's own ground is see-through, the ground under it goes into the static
    // layer, so a repaint of the graph does not repaint every ancestor's ground first.
    std::optional<QColor> under;
    if (palette().color(QPalette::Window).alpha() != 255) under = SolidGroundUnder(this);
    // Under a see-through graph Qt has laid the ground of the widgets below over the region
    // being repainted.
    const bool paintedOpaque = testAttribute(Qt::WA_OpaquePaintEvent);
    KeepOpaquePaint(this, palette().color(QPalette::Window).alpha() == 255 || under);

    const QRectF plot = PlotRect();
    PrepareFonts(painter);
    const auto half = [](double v) { return v - std::floor(v) == 0.5; };
    const bool frameKept = frame.alpha() == 255 && PaintsWholeDevicePixels(&painter) &&
                           half(plot.left()) && half(plot.top()) && half(plot.right()) &&
                           half(plot.bottom());
    const QImage& kept =
        StaticLayer(painter, plot, under.value_or(QColor()), background, grid, frame, frameKept);
    // Inside a kept frame over an opaque plot ground the curves' layer starts as the kept
    // layer's pixels and covers the plot whole, so the kept layer is drawn only around it and
    // the plot's pixels are copied once rather than copied and then blended over.
    const bool gridInLayer = d.newest != 0 && frameKept;
    const QRect inner = CurveLayerRect(plot, 1.0, true);
    const bool layerOverKept =
        gridInLayer && background.alpha() == 255 && !inner.isEmpty() && kept.rect().contains(inner);
    // The frame's own rows and columns then stay as they are on a scroll step: redrawn, each
    // column of a side costs a trip to memory for every row.
    impl_->scrolledArea = layerOverKept ? inner : QRect();
    if (layerOverKept) {
        // Only the parts of the frame being repainted: on a scroll step that is the plot's
        // edge and the carets' places, not a ring all around it.
        for (const QRect& exposed : event->region())
            DrawImageAround(&painter, kept, inner,
                            DevicePixelsOf(exposed, kept.devicePixelRatio()));
    } else
        DrawImageInBands(&painter, QPointF(0, 0), kept);

    // The time grid scrolls with the newest sample, so it is drawn on every step.
    std::vector<std::pair<double, QColor>>& gridLines = impl_->timeGridLines;
    gridLines.clear();
    const double gridAlpha = grid.alphaF();
    for (double x :
         TimeGridLinePositions(plot, d.newest, d.timePerPixel, d.compressed, d.multiplier)) {
        QColor c = grid;
        c.setAlphaF(float(
            plot.width() > 0
                ? std::clamp(GridLineAlpha((x - plot.left()) / plot.width(), gridAlpha), 0.0, 1.0)
                : gridAlpha));
        gridLines.emplace_back(x, c);
    }
    // With its edges halfway between pixels an opaque frame covers whole rows and columns of
    // pixels, and the kept layer holds it: the curves' layer then stays inside the frame, the
    // frame is not drawn again on each step, and the time grid is written into that layer
    // under the curves, which gives the pixels Qt's clipped lines gave at a fraction of the
    // cost.
    if (!gridInLayer) {
        painter.save();
        painter.setClipRect(plot);
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (const auto& [x, c] : gridLines) {
            painter.setPen(QPen(c, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        }
        painter.restore();
    }

    // A paint that only a scroll step asked for finds the surface as the last paint left it,
    // unless the graph was see-through for it.
    const bool stepOnly = paintedOpaque && !impl_->requestedStep.isEmpty() &&
                          (event->region() - impl_->requestedStep).isEmpty();
    impl_->requestedStep = QRegion();
    if (d.newest != 0) {
        PaintCurves(painter, plot, contrast.active, gridInLayer ? &gridLines : nullptr, frameKept,
                    layerOverKept ? &kept : nullptr, stepOnly);
        DrawValueCarets(painter, plot);
        if (d.inspected) DrawInspection(painter, plot, light);
    } else if (PaintsOnWindowSurface(painter)) {
        impl_->touchedValid = false;
    }

    if (!d.annotationA.isEmpty() || !d.annotationB.isEmpty()) {
        painter.save();
        painter.setPen(AdjustColorForDisplay(d.annotationColor));
        DrawAnnotations(painter, QRectF(plot.left() + 5 * s, plot.top() + 3 * s,
                                        plot.width() - 10 * s, plot.height() - 7 * s));
        painter.restore();
    }

    // Otherwise the curves' layer reaches under the frame's inner half pixel, so the frame goes
    // on top again.
    if (!frameKept) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(frame, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawRect(plot);
    }
    if (!d.staticKey.captionInLayer) DrawCaption(painter);

    DrawHoverReadout(painter, plot);
    if (impl_->marking) MarkOverlays(inner);
    impl_->marking = false;
}

void GraphWidget::MarkOverlays(const QRect& inner) {
    Impl& d = *impl_;
    // Glyphs may reach a little past their box.
    constexpr int kTextMargin = 3;
    for (const QRect& caret : d.paintedCarets) d.touched.Mark(caret.translated(-inner.topLeft()));
    const bool annotated = !d.annotationA.isEmpty() || !d.annotationB.isEmpty();
    for (const KeptTextLine& line : d.annotationLines)
        if (annotated && !line.Reach().isEmpty())
            d.touched.Mark(line.Reach()
                               .toAlignedRect()
                               .adjusted(-kTextMargin, -kTextMargin, kTextMargin, kTextMargin)
                               .translated(-inner.topLeft()));
    // What the pointer and an inspection draw is not followed piece by piece.
    if (d.inspected || d.readoutVisible || d.inspection || d.hover || d.rangeEnd)
        d.touched.MarkAll();
}

void GraphWidget::PrepareFonts(const QPainter& painter) {
    Impl& fonts = *impl_;
    const QString family = font().family();
    const double s = HistoryGraphScale();
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    if (fonts.fontFamily == family && fonts.fontScale == s && fonts.fontDpi == dpi) return;
    fonts.fontFamily = family;
    fonts.fontScale = s;
    fonts.fontDpi = dpi;
    fonts.annotationFont = QFont(family);
    fonts.annotationFont.setPointSizeF(8 * s);
    fonts.captionFont = QFont(family);
    fonts.captionFont.setPointSizeF(9 * s);
    fonts.captionLine = KeptTextLine();
}

const QImage& GraphWidget::StaticLayer(const QPainter& painter, const QRectF& plot,
                                       const QColor& under, const QColor& background,
                                       const QColor& grid, const QColor& frame, bool frameKept) {
    Impl& d = *impl_;
    const QPaintDevice* device = painter.device();
    Impl::StaticLayerKey key;
    key.size = size();
    key.devicePixelRatio = device ? device->devicePixelRatio() : 1.0;
    key.dpiX = device ? device->logicalDpiX() : 96;
    key.dpiY = device ? device->logicalDpiY() : 96;
    key.window = palette().color(QPalette::Window);
    key.under = under;
    key.background = background;
    key.grid = grid;
    key.frame = frame;
    key.captionColor = palette().color(QPalette::PlaceholderText);
    key.caption = d.caption;
    // Over a see-through ground the caption is drawn on every paint instead: text kept in a
    // layer with nothing under it would lose its subpixel smoothing.
    key.captionInLayer = key.window.alpha() == 255 || key.under.isValid();
    key.fontFamily = d.fontFamily;
    key.fontScale = d.fontScale;
    key.frameKept = frameKept;
    if (!d.staticLayer.isNull() && d.staticKey == key) return d.staticLayer;

    d.staticKey = key;
    ++d.staticLayerBuilds;
    const double dpr = key.devicePixelRatio;
    QImage& layer = d.staticLayer;
    // Over a solid ground every pixel of the layer is opaque: kept without alpha, each paint
    // copies it rather than blending it.
    const bool opaque = key.under.isValid() || key.window.alpha() == 255;
    layer = QImage(QSize(qCeil(width() * dpr), qCeil(height() * dpr)),
                   opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(dpr);
    // Text is sized by the resolution of what it is drawn on: the widget's, not an image's.
    layer.setDotsPerMeterX(qRound(key.dpiX / 0.0254));
    layer.setDotsPerMeterY(qRound(key.dpiY / 0.0254));
    if (key.under.isValid())
        layer.fill(key.under);
    else
        layer.fill(Qt::transparent);

    QPainter out(&layer);
    out.setRenderHint(QPainter::Antialiasing, true);
    out.fillRect(rect(), key.window);
    out.fillRect(plot, background);
    out.save();
    out.setClipRect(plot);
    out.setRenderHint(QPainter::Antialiasing, false);
    out.setPen(QPen(grid, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (double y = plot.top(); y <= plot.top() + plot.height(); y += 18)
        out.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    out.restore();
    out.setBrush(Qt::NoBrush);
    out.setPen(QPen(frame, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    out.drawRect(plot);
    // A frame drawn only here stands for the one every step used to draw over the layer's: the
    // whole rows and columns look the same, and the corners, which the bevel covers by three
    // quarters, take the second stroke too.
    if (key.frameKept) out.drawRect(plot);
    if (key.captionInLayer) DrawCaption(out);
    return layer;
}

void GraphWidget::DrawCaption(QPainter& painter) {
    Impl& d = *impl_;
    const double s = HistoryGraphScale();
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(d.captionFont);
    const QRectF captionRect(std::lround(4 * s), height() - std::lround(19 * s),
                             width() - std::lround(8 * s), std::lround(17 * s));
    d.captionLine.Draw(&painter, captionRect, Qt::AlignLeft | Qt::AlignVCenter, d.caption,
                       d.captionFont);
}

void GraphWidget::DrawAnnotations(QPainter& painter, const QRectF& area) {
    Impl& d = *impl_;
    d.annotationLines[0].Draw(&painter, area, Qt::AlignLeft | Qt::AlignTop, d.annotationA,
                              d.annotationFont);
    d.annotationLines[1].Draw(&painter, area, Qt::AlignLeft | Qt::AlignBottom, d.annotationB,
                              d.annotationFont);
}

std::size_t GraphWidget::StaticLayerBuildCount() const { return impl_->staticLayerBuilds; }
std::size_t GraphWidget::CurvesComposedInPlaceCount() const { return impl_->curvesComposedInPlace; }
std::size_t GraphWidget::GroundPixelsLaid() const { return impl_->groundPixelsLaid; }

void GraphWidget::PaintCurves(QPainter& painter, const QRectF& plot, bool highContrast,
                              const std::vector<std::pair<double, QColor>>* gridLines,
                              bool insideFrame, const QImage* ground, bool stepOnly) {
    Impl& d = *impl_;
    // The curves and their glows are composed in a layer the size of the plot's clip, so the
    // glows can be written straight into its pixels between the curves Qt strokes.
    const double dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QRect area = CurveLayerRect(plot, dpr, insideFrame);
    const QPoint origin = area.topLeft();
    const QSize size = area.size();
    if (size.isEmpty()) return;
    // Over an opaque ground, when this paint may change every pixel of the layer's area of
    // the surface being painted, the layer is that area itself: the curves are composed in
    // place, and the plot is not copied out once more.
    QImage inPlace = ground ? SurfaceArea(painter, area) : QImage();
    // The view of the surface is kept from paint to paint while the surface stays where it
    // was: a new one would take a new paint engine, with all its buffers, on every step.
    if (!inPlace.isNull()) {
        if (d.surfaceView.constBits() != inPlace.constBits() ||
            d.surfaceView.size() != inPlace.size() ||
            d.surfaceView.bytesPerLine() != inPlace.bytesPerLine())
            d.surfaceView = inPlace;
        inPlace = QImage();
    } else {
        d.surfaceView = QImage();
    }
    const bool composedInPlace = !d.surfaceView.isNull();
    QImage& layer = composedInPlace ? d.surfaceView : d.curveLayer;
    if (!composedInPlace) {
        if (layer.format() != QImage::Format_ARGB32_Premultiplied)
            layer.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        if (layer.size() != size || layer.devicePixelRatio() != dpr) {
            layer = QImage(size, QImage::Format_ARGB32_Premultiplied);
            layer.setDevicePixelRatio(dpr);
        }
    } else {
        ++d.curvesComposedInPlace;
    }
    // In place on the surface the last paint in place left, the ground lies everywhere but
    // under what that paint drew over it. Marks are kept for the window's own surface only: a
    // paint into a picture of its own leaves that surface as it was.
    const bool onSurface = PaintsOnWindowSurface(painter);
    const bool groundOnlyUnderMarks =
        composedInPlace && stepOnly && onSurface && d.touchedValid &&
        d.touchedAt == layer.constBits() && d.touchedStride == layer.bytesPerLine() &&
        d.touched.Size() == size && d.touchedLayerBuild == d.staticLayerBuilds;
    if (ground) {
        if (d.groundRowsBuild != d.staticLayerBuilds || d.groundRowsArea != area) {
            d.groundRowsBuild = d.staticLayerBuilds;
            d.groundRowsArea = area;
            FindUniformRows(*ground, area, d.groundRows);
        }
        const QRgb* rowColors = d.groundRows.empty() ? nullptr : d.groundRows.data();
        // Both are 32-bit pixels, and opaque ones look the same with or without alpha.
        uchar* const bits = layer.bits();
        const qsizetype stride = layer.bytesPerLine();
        const auto groundRow = [&](int row) {
            return ground->constScanLine(origin.y() + row) + origin.x() * sizeof(QRgb);
        };
        const auto layGround = [&](int row, int left, int columns) {
            auto* pixels = reinterpret_cast<QRgb*>(bits + row * stride) + left;
            if (rowColors)
                FillPixels(pixels, columns, rowColors[row]);
            else
                std::memcpy(pixels, groundRow(row) + left * sizeof(QRgb),
                            std::size_t(columns) * sizeof(QRgb));
        };
        if (groundOnlyUnderMarks) {
            static const std::vector<std::pair<double, QColor>> kNoLines;
            const auto& lines = gridLines ? *gridLines : kNoLines;
            TimeGridSplit& split = d.gridSplit;
            split.Split(d.touchedLines, lines, origin.x(), size.width());
            const std::vector<std::pair<int, QRgb>>& kept = split.keptLines;
            d.touched.ForEachRun([&](int row, int left, int columns) {
                auto* pixels = reinterpret_cast<QRgb*>(bits + row * stride);
                layGround(row, left, columns);
                d.groundPixelsLaid += std::size_t(columns);
                // Kept lines run right to left, as the grid does.
                auto line = std::lower_bound(
                    kept.begin(), kept.end(), left + columns - 1,
                    [](const std::pair<int, QRgb>& l, int column) { return l.first > column; });
                for (; line != kept.end() && line->first >= left; ++line)
                    pixels[line->first] = OverHairline(pixels[line->first], line->second);
            });
            // The last paint's lines that moved or changed colour, one column a line (marked by
            // strip, each would take a whole strip of rows with it), go as their new ones are
            // written; a line that stayed keeps its pixels.
            d.groundPixelsLaid += split.movedColumns.size() * std::size_t(size.height());
            WriteVerticalHairlines(layer, origin.x(), split.movedLines,
                                   HairlineGround{ground, origin, &split.movedColumns, rowColors});
        } else {
            // The time grid goes onto each band of rows just copied, while it is in the cache.
            constexpr int kBand = 16;
            for (int band = 0; band < size.height(); band += kBand) {
                const int rows = std::min(kBand, size.height() - band);
                for (int row = band; row < band + rows; ++row) layGround(row, 0, size.width());
                if (gridLines) WriteVerticalHairlines(layer, origin.x(), *gridLines, band, rows);
            }
            d.groundPixelsLaid += std::size_t(size.width()) * std::size_t(size.height());
        }
    } else {
        layer.fill(Qt::transparent);
        if (gridLines) WriteVerticalHairlines(layer, origin.x(), *gridLines);
    }

    if (onSurface) d.touchedValid = composedInPlace && ground;
    d.marking = onSurface && d.touchedValid;
    if (d.marking) {
        d.touchedAt = layer.constBits();
        d.touchedStride = layer.bytesPerLine();
        d.touchedLayerBuild = d.staticLayerBuilds;
        d.touched.Reset(size);
        d.touchedLines.clear();
        if (gridLines) AppendLayerLines(d.touchedLines, *gridLines, origin.x(), size.width());
    }

    const double G =
        GlowStrengthFactor(CurrentDesignMetrics().colorStrength) * d.glowStrength * 1.5;
    const bool dashedMode = d.dashedSeries || highContrast;
    const double coreWidth = highContrast ? 2 : 1;
    QPainter curves;
    const auto beginCurves = [&] {
        curves.begin(&layer);
        curves.setRenderHint(QPainter::Antialiasing, true);
        curves.translate(-origin.x() / dpr, -origin.y() / dpr);
        curves.setBrush(Qt::NoBrush);
    };
    beginCurves();
    for (int i = 0; i < kSeriesCount; ++i) {
        const auto& series = d.series[i];
        if (series.samples.size() < 2) continue;
        QPainterPath& path = d.curvePaths[std::size_t(i)];
        BuildHistoryPathInto(path, series.samples, plot, d.newest, d.timePerPixel, d.compressed,
                             series.rangeMax, series.rangeMin, d.multiplier, d.smoothCurves);
        if (path.isEmpty()) continue;
        const QColor color = AdjustColorForDisplay(series.color);
        const bool keyed = d.colorKeyed && i == 0;
        const auto strokeBrush = [&](int alpha) {
            if (keyed) return ColorKeyBrush(plot, alpha);
            QColor c = color;
            c.setAlpha(alpha);
            return QBrush(c);
        };
        if (dashedMode && i > 0) {
            if (d.marking) MarkPathReach(d.touched, path, origin, coreWidth / 2);
            curves.setPen(QPen(strokeBrush(255), coreWidth, i == 1 ? Qt::DashLine : Qt::DotLine,
                               Qt::RoundCap, Qt::RoundJoin));
            curves.drawPath(path);
            continue;
        }
        double reach = coreWidth / 2;
        if (G > 0) {
            const std::array<GlowStrokePass, 2> offsetPasses = {
                GlowStrokePass{4 * G, 5 * G, int(46 * G + 0.5)},
                GlowStrokePass{2 * G, 3 * G, int(107 * G + 0.5)}};
            const std::array<GlowStrokePass, 2> haloPasses = {
                GlowStrokePass{0, 7 * G, int(40 * G + 0.5)},
                GlowStrokePass{0, 3.5 * G, int(105 * G + 0.5)}};
            const auto& passes = d.offsetGlow ? offsetPasses : haloPasses;
            for (const GlowStrokePass& pass : passes)
                reach = std::max(reach, std::abs(pass.offset) + pass.width / 2);
            // Written into the layer's pixels while the painter is on it, which the raster
            // engine allows: it draws each call through at once.
            d.glow.Composite(layer, origin, path, strokeBrush(255), passes);
        }
        if (d.marking) MarkPathReach(d.touched, path, origin, reach);
        curves.setPen(
            QPen(strokeBrush(255), coreWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        curves.drawPath(path);
    }
    curves.end();
    if (composedInPlace) return;
    // Over an opaque ground every pixel is opaque: drawn as such it is copied, not blended.
    if (ground) layer.reinterpretAsFormat(QImage::Format_RGB32);
    DrawImageInBands(&painter, QPointF(origin.x() / dpr, origin.y() / dpr), layer);
}

namespace {

// How far a caret of size 6 reaches from its point, outline included.
constexpr int kCaretReach = 10;

QRect CaretBox(const QPointF& point) {
    return QRectF(point.x() - kCaretReach, point.y() - kCaretReach, 2 * kCaretReach,
                  2 * kCaretReach)
        .toAlignedRect();
}

}  // namespace

QRegion GraphWidget::CaretArea(const QRectF& plot) const {
    const Impl& d = *impl_;
    QRegion area;
    if (d.newest == 0) return area;
    for (const auto& series : d.series) {
        if (series.samples.size() < 2) continue;
        if (const auto point = ProjectNewestValuePoint(
                series.samples, plot, d.newest, d.timePerPixel, series.rangeMax, series.rangeMin))
            area += CaretBox(*point);
    }
    return area;
}

void GraphWidget::DrawValueCarets(QPainter& painter, const QRectF& plot) {
    Impl& d = *impl_;
    d.paintedCarets = QRegion();
    for (const auto& series : d.series) {
        if (series.samples.size() < 2) continue;
        if (const auto point = ProjectNewestValuePoint(
                series.samples, plot, d.newest, d.timePerPixel, series.rangeMax, series.rangeMin)) {
            d.carets.Draw(&painter, *point, 6);
            d.paintedCarets += CaretBox(*point);
        }
    }
}

bool GraphWidget::SelfCheckSmoothCurveBounds() {
    GraphSampleSeries series;
    const std::optional<double> values[] = {20, 80, std::nullopt, 35, 65};
    for (int i = 0; i < 5; ++i) series.push_back({quint64(100 * (i + 1)), values[i], false});
    const QPainterPath path =
        BuildHistoryPath(series, QRectF(0, 0, 500, 100), 500, 1, false, 100, 0, 1, true);
    int moves = 0, cubics = 0;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) ++moves;
        if (e.type != QPainterPath::CurveToElement) continue;
        ++cubics;
        if (i < 1 || i + 2 >= path.elementCount()) return false;
        const double y0 = path.elementAt(i - 1).y, y1 = path.elementAt(i + 2).y;
        const double lo = std::min(y0, y1) - 1e-9, hi = std::max(y0, y1) + 1e-9;
        for (int c = i; c <= i + 1; ++c) {
            const double y = path.elementAt(c).y;
            if (y < lo || y > hi) return false;
        }
    }
    return moves == 2 && cubics == 2;
}

bool GraphWidget::SelfCheckCurveReachesEdges() {
    GraphSampleSeries series;
    for (int i = 1; i <= 7; ++i) series.push_back({quint64(100 * i), 10.0 * i, false});
    const QRectF plot(0, 0, 2, 100);
    const QPainterPath path = BuildHistoryPath(series, plot, 500, 100, false, 100, 0, 1, false);
    const int n = path.elementCount();
    if (n <= 4 || path.elementAt(0).type != QPainterPath::MoveToElement) return false;
    return path.elementAt(0).x < plot.left() && path.elementAt(1).x < plot.left() &&
           path.elementAt(n - 1).x > plot.right();
}

}  // namespace kavo::host::linux_client
