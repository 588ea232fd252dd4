#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRectF>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "core/flight/flight_trace.h"

// One chart card of the Flight Recorder page: a headline curve over the sample window, its
// current value, and a grid of small charts, one per core, engine or sensor.
namespace kavo::host::linux_client {

enum class FlightPanelKind : int {
    PerformanceCores = 0,
    EfficiencyCores = 1,
    Gpu = 2,
    Npu = 3,
    MediaEngines = 4,
    Memory = 5,
    Thermals = 6,
};

using FlightSeries = std::vector<std::optional<double>>;

struct FlightPanelSeries {
    FlightSeries series;
    std::vector<FlightSeries> itemSeries;
};

// What the panel's data-independent layer depends on; a change of any of it redraws the layer.
struct FlightPanelFrameKey {
    QSize size;
    double pixelRatio = 1.0;
    QRgb cardPen = 0;
    QRgb cardFill = 0;
    QRect chart;
    QRgb chartBase = 0;
    QRgb chartTint = 0;
    QRgb chartBorder = 0;
    QRgb minor = 0;
    QRgb major = 0;
    QRgb tilePen = 0;
    QRgb tileFill = 0;
    QRgb tileTint = 0;
    int tiles = 0;
    int tileCharts = 0;
    int columns = 1;
    int gap = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    int tileLeft = 0;
    int tileTop = 0;
    int chartInset = 0;
    int chartTop = 0;
    bool operator==(const FlightPanelFrameKey&) const = default;
};

class FlightPanel final : public QWidget {
  public:
    FlightPanel(const QString& title, const QColor& accent, FlightPanelKind kind,
                QWidget* parent = nullptr);
    ~FlightPanel() override;

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

    void SetSmoothCurves(bool smooth);
    void SetSaturation(double saturation);
    void UpdateAccessibleText();

    FlightPanelKind kind() const { return kind_; }
    const QString& title() const { return title_; }
    const QString& subtitle() const { return subtitle_; }
    const QString& caption() const { return caption_; }
    std::optional<double> currentValue() const { return currentValue_; }
    const FlightSeries& series() const { return series_; }
    const std::vector<QString>& itemLabels() const { return itemLabels_; }
    const std::vector<FlightSeries>& itemSeries() const { return itemSeries_; }
    bool isTemperature() const { return isTemperature_; }
    // Whether the card's drawn layer is kept; a hidden panel gives it up.
    bool KeepsFrame() const { return !frame_.isNull(); }
    bool smoothCurves() const { return smoothCurves_; }
    double saturation() const { return saturation_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    friend void UpdatePanel(FlightPanel& panel, const core::FlightTraceHeader& header,
                            const std::vector<core::FlightTraceSample>& window);

    QString title_;
    QString subtitle_;
    QString caption_;
    QColor accent_;
    FlightPanelKind kind_;
    std::optional<double> currentValue_;
    FlightSeries series_;
    std::vector<QString> itemLabels_;
    std::vector<FlightSeries> itemSeries_;
    bool isTemperature_ = false;
    bool smoothCurves_ = false;
    double saturation_ = 1.0;
    QImage frame_;
    FlightPanelFrameKey frameKey_;
    std::array<QImage, 4> frameCorners_;
};

// The headline and per-item series of `count` samples for one panel kind.
FlightPanelSeries BuildFlightPanelSeries(const std::vector<core::FlightTraceSample>& samples,
                                         std::size_t count, FlightPanelKind kind);

// Fills the panel from a window of samples (oldest first) and decides whether it shows.
void UpdatePanel(FlightPanel& panel, const core::FlightTraceHeader& header,
                 const std::vector<core::FlightTraceSample>& window);

// "42.0%", or "41.5 °C" ("°F" when the application asks for Fahrenheit).
QString FormatFlightValue(bool isTemperature, double value);

// The curve through the newest 180 points in `rect`; a gap starts a new subpath.
QPainterPath BuildFlightCurvePath(const FlightPanel& panel, const QRectF& rect,
                                  const FlightSeries& points);

// The alpha of the curve's glow for the display saturation and the panel's colour strength;
// 0 draws no glow.
int FlightGlowAlpha(double displaySaturation, double panelSaturation);

}  // namespace kavo::host::linux_client
