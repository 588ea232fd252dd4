#pragma once

#include <QString>

#include "core/model/system_snapshot.h"

namespace kavo::host::linux_client {

// A process of the snapshot by key, live ones first, then recently exited; null when absent.
const core::ProcessSnapshot* FindProcess(const core::SystemSnapshot* snapshot,
                                         const core::ProcessKey& key);
// The name of a live process; a null text when absent or exited.
QString ProcessDisplayName(const core::SystemSnapshot* snapshot, const core::ProcessKey& key);

}  // namespace kavo::host::linux_client
