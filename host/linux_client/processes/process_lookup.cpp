/*
 * Finds processes in a snapshot by key with a plain linear search, taking a null snapshot as an
 * empty one.
 */
#include "host/linux_client/processes/process_lookup.h"

namespace kavo::host::linux_client {

// The pointer reaches into the snapshot's own lists, so it is valid only while they stand
// unchanged.
const core::ProcessSnapshot* FindProcess(const core::SystemSnapshot* snapshot,
                                         const core::ProcessKey& key) {
    if (!snapshot) return nullptr;
    for (const auto& process : snapshot->processes) {
        if (process.key == key) return &process;
    }
    for (const auto& exited : snapshot->recentlyExited) {
        if (exited.key == key) return &exited;
    }
    return nullptr;
}

QString ProcessDisplayName(const core::SystemSnapshot* snapshot, const core::ProcessKey& key) {
    if (!snapshot) return {};
    for (const auto& process : snapshot->processes) {
        if (process.key == key) return QString::fromStdString(process.name);
    }
    return {};
}

}  // namespace kavo::host::linux_client
