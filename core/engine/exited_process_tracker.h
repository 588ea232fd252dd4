#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/validation/process_key_index.h"

namespace kavo::core {

// One process of a snapshot with the class it had there.
struct ProcessClassRecord {
    ProcessKey key;
    ProcessClass processClass = ProcessClass::background;
};

// The sampling engine's memory between samples; touched only by its sampling thread.
struct ExitedProcessTracker {
    std::shared_ptr<const SystemSnapshot> previous;  // latest snapshot that passed
    // The classes of the snapshot that passed before `previous`, in its order: all an exit
    // needs of it, where the whole snapshot would stay a megabyte or more.
    std::vector<ProcessClassRecord> classesBeforePrevious;
    ProcessKeyIndex classIndex;  // over classesBeforePrevious, built when an exit asks
    bool classIndexBuilt = false;
    std::vector<ExitedProcessSnapshot> retained;  // oldest first, at most 64
};

// Carries processes that vanished since the previous passing snapshot into the snapshot's
// recentlyExited list for five seconds, and moves the tracker on. Null does nothing.
void MergeRecentlyExited(ExitedProcessTracker& tracker,
                         const std::shared_ptr<SystemSnapshot>& snapshot);

// Whether a retained exit leaves the list: its key is live again or it is over five seconds old.
bool IsRetiredExitedEntry(const ExitedProcessSnapshot& entry, const ProcessKeyIndex& live,
                          std::int64_t sampledAt);

}  // namespace kavo::core
