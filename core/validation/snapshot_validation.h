#pragma once

#include <string_view>

namespace kavo::core {

struct SystemSnapshot;

// The key of the first incoherence of the snapshot ("processes.duplicateKey",
// "device.gpuDetails.powerDrawWatts", ...), or an empty view when it may be shown. The checks
// run in a fixed order, so a snapshot with several problems always reports the same key.
// Reads only; safe on one snapshot from several threads at once.
std::string_view ValidateSnapshot(const SystemSnapshot& snapshot);

}  // namespace kavo::core
