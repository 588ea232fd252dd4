#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/model/system_snapshot.h"

namespace kavo::test {

// Builds SystemSnapshots for GUI tests: processes with the figures the pages read, added by
// chained calls on the last process.
class SnapshotBuilder {
public:
    SnapshotBuilder& SampledAt(std::int64_t ns) {
        snapshot_.sampledAt = ns;
        return *this;
    }
    SnapshotBuilder& PhysicalMemoryTotal(std::uint64_t bytes) {
        snapshot_.system.physicalMemoryTotalBytes.status = core::ObservedValueStatus::valid;
        snapshot_.system.physicalMemoryTotalBytes.value = bytes;
        return *this;
    }
    // A background process started at `start`, sleeping, with 1 thread.
    SnapshotBuilder& Process(std::uint32_t pid, std::string name, std::uint64_t start = 1) {
        core::ProcessSnapshot process;
        process.key = core::ProcessKey{pid, start, std::nullopt};
        process.name = std::move(name);
        process.state = core::ProcessState::sleeping;
        process.threadCount = 1;
        snapshot_.processes.push_back(std::move(process));
        return *this;
    }
    SnapshotBuilder& App(std::string identity = {}) {
        Last().processClass = core::ProcessClass::apps;
        Last().detailText = std::move(identity);
        return *this;
    }
    SnapshotBuilder& Parent(std::uint32_t pid, std::uint64_t start = 1) {
        Last().parent = core::ProcessKey{pid, start, std::nullopt};
        Last().parentPid = pid;
        return *this;
    }
    SnapshotBuilder& Cpu(double percent, std::int64_t sampledAtNs = 0,
                         core::ObservedValueStatus status = core::ObservedValueStatus::valid) {
        Last().cpuPercent.status = status;
        Last().cpuPercent.value = percent;
        Last().cpuPercent.provenance.sampledAtNs = sampledAtNs;
        return *this;
    }
    SnapshotBuilder& Memory(std::uint64_t bytes) {
        Last().residentMemoryBytes.status = core::ObservedValueStatus::valid;
        Last().residentMemoryBytes.value = bytes;
        return *this;
    }
    SnapshotBuilder& DiskRead(double rate) {
        Last().diskReadBytesPerSecond.status = core::ObservedValueStatus::valid;
        Last().diskReadBytesPerSecond.value = rate;
        return *this;
    }
    SnapshotBuilder& User(std::string name,
                          core::ObservedValueStatus status = core::ObservedValueStatus::valid) {
        Last().userName = core::ObservedText{std::move(name), status};
        return *this;
    }
    SnapshotBuilder& KernelThread() {
        Last().kernelThread = true;
        return *this;
    }
    // Moves the last process to the recently exited list.
    SnapshotBuilder& ExitedAt(std::int64_t ns) {
        core::ExitedProcessSnapshot exited;
        static_cast<core::ProcessSnapshot&>(exited) = std::move(Last());
        exited.exitedAt = ns;
        snapshot_.processes.pop_back();
        snapshot_.recentlyExited.push_back(std::move(exited));
        return *this;
    }
    core::ProcessSnapshot& Last() {
        return snapshot_.processes.back();
    }
    const core::SystemSnapshot& Get() const { return snapshot_; }
    core::SystemSnapshot& Mutable() { return snapshot_; }
    std::shared_ptr<const core::SystemSnapshot> Share() const {
        return std::make_shared<const core::SystemSnapshot>(snapshot_);
    }

private:
    core::SystemSnapshot snapshot_;
};

}  // namespace kavo::test
