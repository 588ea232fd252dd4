#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/enumerations.h"
#include "core/model/observed_value.h"
#include "core/model/process_snapshot.h"

namespace kavo::core {

struct ServiceSnapshot {
    std::string key;
    std::string displayName;
    std::string unitName;
    std::string location;
    std::string description;
    ServiceState state = ServiceState::running;
    std::optional<ProcessKey> mainProcess;
    std::string extraText;
};

// Keyed by (source, location, entryName).
struct StartupItemSnapshot {
    StartupSource source = StartupSource::userRun;
    std::string location;
    std::string entryName;
    std::string name;
    std::string fileName;
    std::string extraText;
    StartupState state = StartupState::enabled;
    std::string command;
    ObservedValue<bool> runningNow;
};

// Keyed by (source, id).
struct InstalledAppSnapshot {
    InstalledAppSource source = InstalledAppSource::windowsUninstallRegistry;
    std::string id;
    std::string name;
    InstallScope scope = InstallScope::machine;
    std::string command;
    ObservedValue<std::string> version;
    ObservedValue<std::string> publisher;
    ObservedValue<std::uint64_t> installedAtWallClockNs;
    ObservedValue<std::string> installDate;
    ObservedValue<std::uint64_t> sizeBytes;
    ObservedValue<std::uint64_t> lastUsedWallClockNs;
    ObservedValue<bool> hasDesktopEntry;
};

struct AppHistorySnapshot {
    std::string key;
    std::string name;
    ObservedValue<std::uint64_t> foregroundCpuCycles;
    ObservedValue<std::uint64_t> backgroundCpuCycles;
    ObservedValue<std::uint64_t> networkBytesSent;
    ObservedValue<std::uint64_t> networkBytesReceived;
    ObservedValue<std::uint64_t> firstSeenWallClockNs;
    ObservedValue<std::uint64_t> lastSeenWallClockNs;
};

// Startup items: source as a signed number, then location and entry name byte-wise.
struct StartupItemKeyLess {
    bool operator()(const StartupItemSnapshot& a, const StartupItemSnapshot& b) const noexcept;
};

// Installed applications: source as a signed number, then id byte-wise.
struct InstalledAppKeyLess {
    bool operator()(const InstalledAppSnapshot& a, const InstalledAppSnapshot& b) const noexcept;
};

// An inventory list shared between snapshots and the collectors. A list that a published
// snapshot holds never changes: writers go through DetachSharedList first.
template <typename T>
using SharedList = std::shared_ptr<const std::vector<T>>;

template <typename T>
SharedList<T> MakeSharedList(std::vector<T> items = {}) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

// Makes `list` the caller's own and returns it for writing: when anybody else holds it (owner
// count not exactly 1) the pointer is replaced by a new list holding copies in the same order.
// A null list becomes a new empty one. Lists are always allocated as mutable vectors (see
// MakeSharedList and the snapshot's own defaults), which is what makes writing through the
// sole owner's pointer sound.
template <typename T>
std::vector<T>& DetachSharedList(SharedList<T>& list) {
    if (!list) {
        list = MakeSharedList<T>();
    } else if (list.use_count() != 1) {
        list = MakeSharedList<T>(std::vector<T>(*list));
    }
    return const_cast<std::vector<T>&>(*list);
}

}  // namespace kavo::core
