#include "providers/process/process_record_pool.h"

#include <string>
#include <utility>

namespace kavo::providers {

void ProcessRecordPool::Return(std::vector<core::ProcessSnapshot>&& table) {
    if (table.capacity() == 0) return;
    std::vector<core::ProcessSnapshot> older;  // freed after the lock is let go
    const std::lock_guard lock(mutex_);
    older.swap(returned_);
    returned_ = std::move(table);
}

std::vector<core::ProcessSnapshot> ProcessRecordPool::Take() {
    std::vector<core::ProcessSnapshot> taken;
    const std::lock_guard lock(mutex_);
    taken.swap(returned_);
    return taken;
}

std::shared_ptr<core::SystemSnapshot> MakePooledSnapshot(std::shared_ptr<ProcessRecordPool> pool) {
    struct ReturnTable {
        std::shared_ptr<ProcessRecordPool> pool;
        void operator()(core::SystemSnapshot* snapshot) const noexcept {
            try {
                pool->Return(std::move(snapshot->processes));
            } catch (...) {
                // A table that cannot be kept is freed with its snapshot.
            }
            delete snapshot;
        }
    };
    return std::shared_ptr<core::SystemSnapshot>(new core::SystemSnapshot(),
                                                 ReturnTable{std::move(pool)});
}

void ClearKeepingCapacity(core::ProcessSnapshot& process) {
    core::ProcessSnapshot cleared;
    const auto keep = [](std::string& from, std::string& to) {
        from.clear();
        to.swap(from);
    };
    keep(process.name, cleared.name);
    keep(process.executablePath.text, cleared.executablePath.text);
    keep(process.userName.text, cleared.userName.text);
    cleared.linuxCgroup.value.emplace();
    if (process.linuxCgroup.value) keep(*process.linuxCgroup.value, *cleared.linuxCgroup.value);
    // Source ids too long to be kept inside the string itself.
    keep(process.residentMemoryBytes.provenance.sourceId,
         cleared.residentMemoryBytes.provenance.sourceId);
    keep(process.networkBytesPerSecond.provenance.sourceId,
         cleared.networkBytesPerSecond.provenance.sourceId);
    process = std::move(cleared);
}

}  // namespace kavo::providers
