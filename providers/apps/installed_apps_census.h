#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/inventory_records.h"
#include "providers/apps/census_roots.h"
#include "providers/apps/dpkg_inventory.h"

namespace kavo::providers {

struct InstalledAppCensusResult {
    std::vector<core::InstalledAppSnapshot> apps;  // sorted by (source, id); empty if cancelled
    bool cancelled = false;
    std::string summary;
};

inline constexpr char kInstalledAppsCancelledText[] = "installed-apps refresh cancelled";

// One census of dpkg, Flatpak, snap and the XDG desktop entries. `collectionTimeNs` is the
// steady-clock start of the collection that runs it; a stop gives no rows at all.
InstalledAppCensusResult CollectInstalledApps(const core::SampleRequest& request,
                                              std::int64_t collectionTimeNs, DpkgInventory& dpkg,
                                              const InstalledAppCensusRoots& roots,
                                              const std::stop_token& stop);

std::string DescribeInstalledAppSources(bool dpkgValid, bool anyFlatpak, bool anySnap,
                                        std::size_t rows, std::size_t desktopEntries);

}  // namespace kavo::providers
