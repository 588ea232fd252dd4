#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "host/linux_client/format/system_info_rows.h"

// The System Info catalogue: every fact of one snapshot as rows, in a fixed list of sections and
// categories. Captions and titles are translated in the context "SystemInfoCatalog"; category
// ids never are.
namespace kavo::host::linux_client {

struct SystemInfoCategory {
    QString id;  // as the --system-info-category option names it
    QString title;
    std::vector<SystemInfoRow> rows;
};

struct SystemInfoSection {
    QString title;
    std::vector<SystemInfoCategory> categories;
};

// The catalogue of the System Info page for one snapshot, sections in display order. Categories
// without rows and sections without categories are left out; the snapshot category always has
// rows, so the catalogue is never empty.
std::vector<SystemInfoSection> BuildSystemInfoCatalog(const core::SystemSnapshot& snapshot);

// words[index] translated in the context "SystemInfoCatalog"; "Unknown" outside the list.
QString CatalogWord(std::span<const char* const> words, std::int64_t index);
// The word of a capability status (a collector's, a disk's SMART support).
QString CapabilityStatusWord(core::CapabilityStatus status);

// Every category id of the catalogue, in catalogue order.
QStringList SystemInfoCategoryIds(const std::vector<SystemInfoSection>& catalog);

// The detail rows of one graphics adapter, one disk and one network interface.
SystemInfoRows BuildGpuRows(const core::DeviceSnapshot& device);
SystemInfoRows BuildDiskRows(const core::DeviceSnapshot& device);
SystemInfoRows BuildNetworkInterfaceRows(const core::DeviceSnapshot& device);

// The rows of the software and diagnostics categories. `runningAs` is the elevation text of
// the "Running as" row, empty when the program runs unelevated.
SystemInfoRows BuildOperatingSystemRows(const core::SystemSnapshot& snapshot,
                                        const QString& runningAs);
SystemInfoRows BuildProviderRows(const core::SystemSnapshot& snapshot);
SystemInfoRows BuildCapabilityRows(const core::SystemSnapshot& snapshot);
SystemInfoRows BuildSnapshotRows(const core::SystemSnapshot& snapshot);

// A collector or capability id as a caption: "linux.gpu.nvml" reads "GPU NVML",
// "installedApps" reads "Installed apps". An id with no words comes back unchanged.
QString PrettifyCollectorId(const QString& id);

}  // namespace kavo::host::linux_client
