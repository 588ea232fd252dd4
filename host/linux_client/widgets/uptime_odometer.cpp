/*
 * Works out the shown time at each paint from a sampled base and the widget's own clock, so a late
 * timer delays a repaint but adds no error to the time. A tick repaints and arms the single-shot
 * timer again; a new sample moves the base and restarts the clock together. Once the widget is
 * unseen, the next RearmTick stops the timer, and ticking resumes only with a later call of it.
 */
#include "host/linux_client/widgets/uptime_odometer.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/widgets/surface_presence.h"

namespace kavo::host::linux_client {

UptimeOdometerWidget::UptimeOdometerWidget(QWidget* parent) : QWidget(parent) {
    tickTimer.setSingleShot(true);
    QObject::connect(&tickTimer, &QTimer::timeout, this, [this] {
        update();
        RearmTick();
    });
}

double UptimeOdometerWidget::CurrentSeconds() const {
    return baseSeconds + (elapsed.isValid() ? double(elapsed.nsecsElapsed()) / 1e9 : 0.0);
}

int UptimeOdometerWidget::TickDelayMs(double seconds, int ticksPerSecond) {
    if (seconds <= 0) return 1001;
    const double fraction = seconds - std::floor(seconds);
    // At 30 ticks a second, 12.1 s waits 34 ms and 12.5 s waits 501 ms; the added millisecond puts
    // the tick past the turn of the second.
    if (ticksPerSecond != 0 && seconds >= 1 && fraction < 0.24)
        return int(std::ceil(1000.0 / ticksPerSecond));
    return int((1 - fraction) * 1000) + 1;
}

void UptimeOdometerWidget::RearmTick() {
    if (!isVisible() || !IsSurfacePresent(this)) {
        tickTimer.stop();
        return;
    }
    tickTimer.start(TickDelayMs(CurrentSeconds(), ticksPerSecond));
}

void UptimeOdometerWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double seconds = std::max(0.0, CurrentSeconds());
    painter.drawText(rect(), Qt::AlignCenter,
                     FormatUptime(std::uint64_t(seconds) * 1'000'000'000ull));
}

void UpdateUptimeOdometer(QWidget* widget, std::uint64_t uptimeNs) {
    auto* odometer = dynamic_cast<UptimeOdometerWidget*>(widget);
    if (!odometer) return;
    odometer->baseSeconds = double(uptimeNs) / 1e9;
    odometer->elapsed.restart();
    odometer->update();
    odometer->RearmTick();
}

void SetUptimeOdometerRate(QWidget* widget, int ticksPerSecond) {
    auto* odometer = dynamic_cast<UptimeOdometerWidget*>(widget);
    if (!odometer || odometer->ticksPerSecond == ticksPerSecond) return;
    odometer->ticksPerSecond = ticksPerSecond;
    odometer->update();
    odometer->RearmTick();
}

}  // namespace kavo::host::linux_client
