#pragma once

#include <QEvent>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "core/model/system_snapshot.h"

namespace kavo::host::linux_client {

// Carries snapshots from the sampling thread to the GUI thread. At most `capacity` wait; the
// oldest give way. `event_posted` keeps exactly one drain event on its way per batch.
struct SnapshotMailbox {
    std::mutex mutex;
    std::deque<std::shared_ptr<const core::SystemSnapshot>> pending;
    std::size_t capacity = 32;
    bool event_posted = false;
};

// The event that tells the window a batch waits; it carries no data.
QEvent::Type SnapshotsPendingEventType();

// Empties the mailbox, oldest first, and lets the next push post a new event.
std::vector<std::shared_ptr<const core::SystemSnapshot>> TakeSnapshotBatch(
    SnapshotMailbox& mailbox);

}  // namespace kavo::host::linux_client
