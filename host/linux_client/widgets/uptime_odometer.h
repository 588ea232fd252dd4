#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstdint>

// A running uptime readout that keeps counting between samples: the sampled uptime is its base
// and its own clock adds the time since, ticking just after each whole second (and faster, at
// the set rate, just after a second turns over).
namespace kavo::host::linux_client {

class UptimeOdometerWidget : public QWidget {
  public:
    explicit UptimeOdometerWidget(QWidget* parent = nullptr);

    double baseSeconds = 0;
    QElapsedTimer elapsed;
    int ticksPerSecond = 0;  // 0: whole seconds only
    QTimer tickTimer;

    // Base seconds plus what the widget's clock measured since the base was set.
    double CurrentSeconds() const;
    // The milliseconds until the next tick for a current time of `seconds`.
    static int TickDelayMs(double seconds, int ticksPerSecond);
    // Stops the tick timer while unseen, else arms it for the next tick.
    void RearmTick();

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Sets the odometer's base from a sampled uptime; nothing for any other widget.
void UpdateUptimeOdometer(QWidget* widget, std::uint64_t uptimeNs);
// Changes how often the odometer ticks after a whole second; nothing for another widget or an
// unchanged rate.
void SetUptimeOdometerRate(QWidget* widget, int ticksPerSecond);

}  // namespace kavo::host::linux_client
