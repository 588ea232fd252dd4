#pragma once

#include <QColor>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host/linux_client/widgets/graph_timeline.h"

class QPainter;

namespace kavo::host::linux_client {

// The scrolling history graph: up to three series of timed samples on one shared timeline
// whose right edge is the present, older time optionally compressed towards the left.
class GraphWidget : public QWidget {
  public:
    using HoverChanged = std::function<void(std::optional<quint64>)>;
    using BeginInspection = std::function<void(quint64)>;
    using PickSample = std::function<void(quint64)>;
    using RangeSelected = std::function<void(quint64 press, quint64 current)>;
    using EndInspection = std::function<void()>;
    using ValueFormatter = std::function<QString(double)>;

    static constexpr int kSeriesCount = 3;

    explicit GraphWidget(QWidget* parent = nullptr);
    ~GraphWidget() override;

    QSize minimumSizeHint() const override;
    QMarginsF PlotMargins() const;
    QRectF PlotRect() const;

    // Series contents. Zero and out-of-order positions are ignored; a repeated position
    // updates the last sample in place.
    void AppendSeriesSample(int series, quint64 sequence, bool valid, bool marker, double value);
    void AppendSample(quint64 sequence, bool valid, bool marker, double value);
    void ReplaceHistory(GraphSampleSeries samples);
    void ReplaceSeriesHistory(int series, GraphSampleSeries samples);
    void ClearHistory();
    std::size_t SeriesSampleCount(int series) const;
    std::size_t SampleCount() const;
    const GraphSampleSeries& SeriesSamples(int series) const;

    // Appearance and timeline; each repaints only when something changed.
    void SetSeriesColor(int series, const QColor& color);
    void SetColor(const QColor& color);
    void SetSeriesRange(int series, double min, double max);
    void SetSeriesMaximum(int series, double max);
    void SetMaximum(double max);
    void SetRange(double min, double max);
    double Minimum() const;
    double Maximum() const;
    void SetCaption(const QString& caption);
    void SetAnnotation(const QString& a, const QString& b, const QColor& color);
    void SetTimePerPixel(quint64 timePerPixel);
    void SetNewestSequence(quint64 position);
    void SetHistoryCompression(bool compressed, unsigned multiplier);
    void SetHistoryCapacity(quint64 capacity);
    void SetBloomStrength(double strength);
    void SetBloomEnabled(bool enabled);
    void SetColorKeyed(bool keyed);
    void SetSmoothCurves(bool smooth);
    void SetDashedSeries(bool dashed);

    quint64 TimePerPixel() const;
    quint64 NewestSequence() const;
    bool HistoryCompressed() const;
    int HistoryMultiplier() const;
    quint64 HistoryCapacity() const;
    bool BloomEnabled() const;
    double BloomStrength() const;
    bool DashedSeries() const;

    // Fits series 0's range to the samples in view, padded, within [0, ceiling].
    void FitRangeToVisibleSamples(double ceiling, double minimumSpan);

    // Interaction: the owner decides what positions mean; the graph only reports them.
    void SetInteractionCallbacks(HoverChanged hoverChanged, BeginInspection beginInspection,
                                 PickSample pickSample, RangeSelected rangeSelected,
                                 EndInspection endInspection);
    void SetHistoryInspectionEnabled(bool enabled);
    void SetSharedHoverSample(std::optional<quint64> inspected);
    void SetSharedSelection(std::optional<quint64> inspected, std::optional<quint64> rangeEnd);
    std::optional<quint64> PositionAtPoint(const QPointF& point) const;
    void ShowHoverReadout(const QPointF& anchor);
    void HideHoverReadout();
    bool HoverReadoutVisible() const;

    // Spoken texts.
    void SetSeriesAccessibleText(int series, QString name, ValueFormatter formatter);
    QString AccessibleSummary() const;

    // How many times the layers that stay put between pixel steps were drawn afresh.
    std::size_t StaticLayerBuildCount() const;
    // How many times the curves were composed straight into the surface being painted.
    std::size_t CurvesComposedInPlaceCount() const;
    // How many of the plot's pixels were given their ground again, over all paints.
    std::size_t GroundPixelsLaid() const;

    static bool SelfCheckSmoothCurveBounds();
    static bool SelfCheckCurveReachesEdges();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    struct Impl;
    void UpdateHover(const QPointF& point);
    void PrepareFonts(const QPainter& painter);
    // `under` is the solid ground under a see-through graph, invalid when there is none.
    const QImage& StaticLayer(const QPainter& painter, const QRectF& plot, const QColor& under,
                              const QColor& background, const QColor& grid, const QColor& frame,
                              bool frameKept);
    void DrawCaption(QPainter& painter);
    void DrawAnnotations(QPainter& painter, const QRectF& area);
    // With `gridLines`, the time grid goes into the curves' layer under the curves; with
    // `insideFrame`, the layer stops short of the kept frame. With `ground`, the layer starts as
    // that image's pixels, which must be opaque there, and is copied over the plot rather than
    // blended. With `stepOnly`, nothing but a scroll step asked for this paint.
    void PaintCurves(QPainter& painter, const QRectF& plot, bool highContrast,
                     const std::vector<std::pair<double, QColor>>* gridLines, bool insideFrame,
                     const QImage* ground, bool stepOnly);
    // Marks what the last paint drew over the plot after its curves: carets, annotations and
    // the inspection's marks. `inner` is the plot within its frame.
    void MarkOverlays(const QRect& inner);
    void DrawValueCarets(QPainter& painter, const QRectF& plot);
    // The area the newest values' carets cover at the current scroll position.
    QRegion CaretArea(const QRectF& plot) const;
    void DrawInspection(QPainter& painter, const QRectF& plot, bool lightTheme);
    void DrawHoverReadout(QPainter& painter, const QRectF& plot);
    void OnReadoutTick();
    void AnnounceSummary();
    bool Interactive() const;

    std::unique_ptr<Impl> impl_;
};

// Replaces every "%1".."%9" whose argument exists in one pass; inserted text is not rescanned.
QString FillPlaceholders(const QString& pattern, const QStringList& arguments);

}  // namespace kavo::host::linux_client
