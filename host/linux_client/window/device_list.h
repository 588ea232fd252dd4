#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"

// The window's own device list: what every device-showing part of the window reads, rebuilt
// from each displayed snapshot.
namespace kavo::host::linux_client {

struct DeviceOrderRecord {
    core::DeviceKind kind = core::DeviceKind::other;
    std::string orderKey;
};

// Which kinds the user asked to see merged, and the order the user dragged devices into.
struct DeviceListChoices {
    bool combineDisks = false;
    bool combineNetwork = false;
    bool combineGpus = false;
    const std::vector<std::string>* savedOrder = nullptr;
};

// The indices of `records` in display order: saved entries first claim the first unclaimed
// device with their key; every other device lands after the last one of its kind, else after
// the last one of a lower kind, else at the front.
std::vector<std::size_t> ComputeDeviceOrder(const std::vector<DeviceOrderRecord>& records,
                                            const std::vector<std::string>& savedOrder);
void ApplyDeviceOrder(std::vector<core::DeviceSnapshot>& devices,
                      const std::vector<std::string>& savedOrder);

// The whole-machine energy device ("Energy" or "CPU Power") and the thermals device.
core::DeviceSnapshot BuildEnergyDevice(const core::SystemSnapshot& snapshot);
core::DeviceSnapshot BuildThermalsDevice(const core::SystemSnapshot& snapshot);

// Overlay, disk order, merged kinds, the two synthetic devices and the saved order into
// `devices`; `networkSummary` gets the merged interfaces while they are shown apart.
void BuildWindowDeviceList(const core::SystemSnapshot& snapshot, const DeviceListChoices& choices,
                           std::vector<core::DeviceSnapshot>& devices,
                           std::optional<core::DeviceSnapshot>& networkSummary);

}  // namespace kavo::host::linux_client
