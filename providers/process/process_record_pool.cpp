#include "providers/process/process_record_pool.h"

#include <optional>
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

void ProcessRecordPool::ReturnCollectorStatus(CollectorStatusMap&& rows) {
    if (rows.empty()) return;
    CollectorStatusMap older;  // freed after the lock is let go
    const std::lock_guard lock(mutex_);
    older.swap(returnedRows_);
    returnedRows_ = std::move(rows);
}

ProcessRecordPool::CollectorStatusMap ProcessRecordPool::TakeCollectorStatus() {
    CollectorStatusMap taken;
    const std::lock_guard lock(mutex_);
    taken.swap(returnedRows_);
    return taken;
}

std::shared_ptr<core::SystemSnapshot> MakePooledSnapshot(std::shared_ptr<ProcessRecordPool> pool) {
    struct ReturnTable {
        std::shared_ptr<ProcessRecordPool> pool;
        void operator()(core::SystemSnapshot* snapshot) const noexcept {
            try {
                pool->Return(std::move(snapshot->processes));
                pool->ReturnCollectorStatus(std::move(snapshot->collectorStatus));
            } catch (...) {
                // A table that cannot be kept is freed with its snapshot.
            }
            delete snapshot;
        }
    };
    return std::shared_ptr<core::SystemSnapshot>(new core::SystemSnapshot(),
                                                 ReturnTable{std::move(pool)});
}

// A field added to the record must be added here too, or a refilled record could carry the
// figure of the process that had it before. This size check points there; the size is the one
// x86-64 with libstdc++ gives, so other targets build without it.
#if defined(__x86_64__) && defined(__GLIBCXX__)
static_assert(sizeof(core::ProcessSnapshot) == 2848,
              "ClearKeepingCapacity must clear every field of ProcessSnapshot");
#endif

void ClearKeepingCapacity(core::ProcessSnapshot& process) {
    // Cleared in place rather than replaced: the record is large, and most of it is written
    // again by sampling anyway.
    process.key = core::ProcessKey{};
    process.parent.reset();
    process.parentPid = 0;
    process.name.clear();
    process.executablePath.text.clear();
    process.executablePath.status = core::ObservedValueStatus::notYetAvailable;
    process.userName.text.clear();
    process.userName.status = core::ObservedValueStatus::notYetAvailable;
    process.processClass = core::ProcessClass::background;
    process.detailText.clear();
    process.searchText.clear();
    process.sessionId.reset();
    process.state = core::ProcessState::unknown;
    process.architecture = core::ProcessArchitecture::unknown;
    process.architectureStatus = core::ObservedValueStatus::notYetAvailable;
    process.threadCount = 0;
    const auto clear = [](auto& figure) {
        figure.status = core::ObservedValueStatus::notYetAvailable;
        figure.value.reset();
        figure.provenance.sourceId.clear();
        figure.provenance.generation = 0;
        figure.provenance.sampledAtNs = 0;
        figure.provenance.elapsedNs = 0;
        figure.provenance.quality = core::ValueQuality::unknown;
    };
    using P = core::ProcessSnapshot;
    for (auto member :
         {&P::cpuTimeNs, &P::userCpuTimeNs, &P::kernelCpuTimeNs, &P::residentMemoryBytes,
          &P::peakResidentMemoryBytes, &P::privateMemoryBytes, &P::commitMemoryBytes,
          &P::pageFaultCount, &P::handleCount, &P::ioReadOperations, &P::ioWriteOperations,
          &P::ioOtherOperations, &P::ioReadBytes, &P::ioWriteBytes, &P::ioOtherBytes,
          &P::linuxVirtualMemoryBytes, &P::linuxSharedMemoryBytes, &P::linuxSwapMemoryBytes,
          &P::linuxFileDescriptorCount}) {
        clear(process.*member);
    }
    for (auto member : {&P::cpuPercent, &P::diskReadBytesPerSecond, &P::diskWriteBytesPerSecond,
                        &P::networkBytesPerSecond, &P::gpuPercent, &P::npuPercent}) {
        clear(process.*member);
    }
    for (auto member : {&P::priority, &P::basePriority, &P::linuxNiceValue}) {
        clear(process.*member);
    }
    // The text stays present but empty, keeping its room: sampling sets this figure on every
    // record.
    std::optional<std::string> text = std::move(process.linuxCgroup.value);
    clear(process.linuxCgroup);
    if (text) {
        text->clear();
    } else {
        text.emplace();
    }
    process.linuxCgroup.value = std::move(text);
    process.kernelThread = false;
}

}  // namespace kavo::providers
