#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "core/model/enumerations.h"
#include "core/model/observed_value.h"

namespace kavo::core {

// Identity of a process across samples. `extraIdentity` is a platform's optional third part:
// it takes no part in equality or order here; only the action executor compares it.
struct ProcessKey {
    std::uint32_t pid = 0;
    std::uint64_t startIdentity = 0;
    std::optional<std::uint64_t> extraIdentity;

    friend bool operator==(const ProcessKey& a, const ProcessKey& b) noexcept {
        return a.pid == b.pid && a.startIdentity == b.startIdentity;
    }
    friend std::strong_ordering operator<=>(const ProcessKey& a, const ProcessKey& b) noexcept {
        if (const auto byPid = a.pid <=> b.pid; byPid != 0) return byPid;
        return a.startIdentity <=> b.startIdentity;
    }
};

// Order of process keys: pid, then start identity, both unsigned.
struct ProcessKeyLess {
    bool operator()(const ProcessKey& a, const ProcessKey& b) const noexcept { return a < b; }
};

// One live process.
struct ProcessSnapshot {
    ProcessKey key;
    std::optional<ProcessKey> parent;
    std::uint32_t parentPid = 0;
    std::string name;
    ObservedText executablePath;
    ObservedText userName;
    ProcessClass processClass = ProcessClass::background;
    std::string detailText;
    std::string searchText;
    std::optional<std::uint32_t> sessionId;
    ProcessState state = ProcessState::unknown;
    ProcessArchitecture architecture = ProcessArchitecture::unknown;
    // valid exactly when `architecture` is known; zero and stale are never used.
    ObservedValueStatus architectureStatus = ObservedValueStatus::notYetAvailable;
    std::uint32_t threadCount = 0;  // a count that does not fit is stored as the maximum
    ObservedValue<double> cpuPercent;
    ObservedValue<std::uint64_t> cpuTimeNs;
    ObservedValue<std::uint64_t> userCpuTimeNs;
    ObservedValue<std::uint64_t> kernelCpuTimeNs;
    ObservedValue<std::uint64_t> residentMemoryBytes;
    ObservedValue<std::uint64_t> peakResidentMemoryBytes;
    ObservedValue<std::uint64_t> privateMemoryBytes;
    ObservedValue<std::uint64_t> commitMemoryBytes;
    ObservedValue<std::uint64_t> pageFaultCount;
    ObservedValue<std::uint64_t> handleCount;
    ObservedValue<std::uint64_t> ioReadOperations;
    ObservedValue<std::uint64_t> ioWriteOperations;
    ObservedValue<std::uint64_t> ioOtherOperations;
    ObservedValue<std::uint64_t> ioReadBytes;
    ObservedValue<std::uint64_t> ioWriteBytes;
    ObservedValue<std::uint64_t> ioOtherBytes;
    ObservedValue<double> diskReadBytesPerSecond;
    ObservedValue<double> diskWriteBytesPerSecond;
    ObservedValue<double> networkBytesPerSecond;
    ObservedValue<double> gpuPercent;
    ObservedValue<double> npuPercent;
    ObservedValue<std::int32_t> priority;
    ObservedValue<std::int32_t> basePriority;
    ObservedValue<std::uint64_t> linuxVirtualMemoryBytes;
    ObservedValue<std::uint64_t> linuxSharedMemoryBytes;
    ObservedValue<std::uint64_t> linuxSwapMemoryBytes;
    ObservedValue<std::uint64_t> linuxFileDescriptorCount;
    ObservedValue<std::int32_t> linuxNiceValue;
    ObservedValue<std::string> linuxCgroup;
    bool kernelThread = false;
};

// A process as last seen alive, with when it was found gone.
struct ExitedProcessSnapshot : ProcessSnapshot {
    std::int64_t exitedAt = 0;  // sampledAt of the first sample without it; 0: not observed
    std::uint64_t lastLiveGeneration = 0;  // 0: never observed alive
};

}  // namespace kavo::core
