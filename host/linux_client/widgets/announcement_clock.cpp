/*
 * Reads milliseconds from the override when one is set, otherwise from a timer started once and
 * kept.
 */
#include "host/linux_client/widgets/announcement_clock.h"

#include <QElapsedTimer>

namespace kavo::host::linux_client {
namespace {

AnnouncementClockFunction announcementClockOverride = nullptr;

}  // namespace

qint64 AnnouncementClockNow() {
    if (announcementClockOverride) return announcementClockOverride();
    // Starts on the first call that finds no override, so elapsed time counts from there.
    static QElapsedTimer clock = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return clock.elapsed();
}

void SetAnnouncementClock(AnnouncementClockFunction clock) { announcementClockOverride = clock; }

}  // namespace kavo::host::linux_client
