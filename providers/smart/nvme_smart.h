#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"
#include "providers/sensors/telemetry_inventory.h"
#include "providers/smart/smart_reader_state.h"

namespace kavo::core {
struct SystemSnapshot;
}

// NVMe health straight from the controller: the SMART / Health Information log page, read
// with the admin ioctl on /dev/nvmeN at most every 30 s.
namespace kavo::providers {

inline constexpr std::uint64_t kNvmeSmartPeriodNs = 30'000'000'000ULL;
inline constexpr std::size_t kNvmeHealthLogBytes = 512;

// The controller of a namespace name (nvme0 of nvme0n1); none for anything else, including
// the multipath form nvme0c0n1 and a bare controller.
std::optional<std::string_view> NvmeControllerOfNamespace(std::string_view name);

void CollectNvmeSmart(SmartCollectorState& state, const core::SystemSnapshot& snapshot,
                      const core::SampleRequest& request, std::uint64_t sampleTimeNs,
                      HardwareTelemetryInventory& inventory);

// Rows of one 512-byte log for one disk.
void DecodeNvmeHealthLog(std::span<const std::uint8_t, kNvmeHealthLogBytes> log,
                         const std::string& telemetryDeviceId,
                         const core::ValueProvenance& provenance,
                         HardwareTelemetryInventory& target);

// A little-endian 128-bit counter as the double nearest to it.
double NvmeCounterToDouble(std::span<const std::uint8_t, 16> bytes);

// Get Log Page 02h for the whole controller; false when the node does not open or the
// command fails.
bool ReadNvmeHealthLog(SmartDeviceAccess& access, const std::string& controller,
                       std::span<std::uint8_t, kNvmeHealthLogBytes> log);

}  // namespace kavo::providers
