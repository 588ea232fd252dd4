#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/model/process_snapshot.h"
#include "core/model/system_snapshot.h"

namespace kavo::providers {

// Process tables and capability rows of released snapshots, handed back to the sampling thread
// so that the next pass refills their records (strings included) instead of allocating new
// ones. A snapshot is
// released on whichever thread drops it last, so the hand-back goes through a mutex; the
// pool is shared by the snapshots in flight and outlives the platform object if it must.
class ProcessRecordPool {
  public:
    // Keeps the table of a snapshot that no one reads any more. Only the latest is kept:
    // one table holds about as many records as the next pass needs.
    void Return(std::vector<core::ProcessSnapshot>&& table);
    // The table last returned, or an empty one.
    std::vector<core::ProcessSnapshot> Take();

    using CollectorStatusMap = std::map<std::string, core::CollectorStatus>;
    // The same for the capability rows, which every pass writes in full again.
    void ReturnCollectorStatus(CollectorStatusMap&& rows);
    CollectorStatusMap TakeCollectorStatus();

  private:
    std::mutex mutex_;
    std::vector<core::ProcessSnapshot> returned_;
    CollectorStatusMap returnedRows_;
};

// A new, empty snapshot whose process table and capability rows go back to `pool` when its last
// reader drops it.
std::shared_ptr<core::SystemSnapshot> MakePooledSnapshot(std::shared_ptr<ProcessRecordPool> pool);

// Makes `process` what a default-made record is while keeping the room of the strings that
// sampling fills in every pass, so that refilling it allocates nothing. The control-group text
// stays present but empty: sampling sets that figure on every record.
void ClearKeepingCapacity(core::ProcessSnapshot& process);

}  // namespace kavo::providers
