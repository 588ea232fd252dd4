#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QWidget>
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
    bool smoothCurves() const { return smoothCurves_; }
    double saturation() const { return saturation_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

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
