#pragma once

#include <utility>

#include "core/settings/settings_record.h"

namespace kavo::host::linux_client {

// The stored sort of the Processes table as (column, descending); an unknown column id gives
// Memory, descending.
std::pair<int, bool> ProcessSortFromSettings(const core::SettingsRecord& settings);
// Stores the sort of a column 0..12; any other column is ignored. Saving is the caller's.
void StoreProcessSort(int column, bool descending, core::SettingsRecord& settings);

}  // namespace kavo::host::linux_client
