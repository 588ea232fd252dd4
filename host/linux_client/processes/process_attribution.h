#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/model/process_snapshot.h"

namespace kavo::host {

// One process as the Summary top lists and the history's range averages name it.
struct ProcessAttributionRow {
    core::ProcessKey key;
    std::string name;  // empty when no name is known
    std::optional<double> cpu;
    std::optional<std::uint64_t> memory;
    std::optional<double> gpu;
    // Shown muted: the process left the list or exited.
    bool departing = false;
};

}  // namespace kavo::host

namespace kavo::host::linux_client {

// Nearer the top first: a present figure (CPU for series 0, resident bytes otherwise) before an
// absent one, the larger before the smaller, then pid and start identity, both unsigned.
bool AttributionRowLess(const ProcessAttributionRow& a, const ProcessAttributionRow& b, int series);

// Exited rows merge into a live list by their last CPU share (-1 when unknown), then by pid.
bool ExitedMergeLess(const ProcessAttributionRow& a, const ProcessAttributionRow& b);

}  // namespace kavo::host::linux_client
