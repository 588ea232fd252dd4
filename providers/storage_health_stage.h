#pragma once

#include "core/model/system_snapshot.h"
#include "providers/smart/smart_reader_state.h"

namespace kavo::providers {

// Explains for every disk how its SMART data is read, or why it cannot be, and writes the
// machine's row "storage.smart". Runs after the SMART readers of the pass.
void PublishSmartStatus(const SmartRouteMap& routes, core::SystemSnapshot& snapshot);

}  // namespace kavo::providers
