#pragma once

#include <QtGlobal>

namespace kavo::host::linux_client {

// The monotonic millisecond clock that the once-a-second limits on screen-reader announcements
// read. Tests put their own clock in place so that throttling is checked without waiting.
using AnnouncementClockFunction = qint64 (*)();

qint64 AnnouncementClockNow();
// Null brings back the steady clock.
void SetAnnouncementClock(AnnouncementClockFunction clock);

}  // namespace kavo::host::linux_client
