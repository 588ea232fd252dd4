/*
 * Reads the NVMe health log once per controller and turns it into telemetry rows for each disk on
 * that controller. CollectNvmeSmart groups the snapshot's disks by controller name, and
 * BeginSmartPass decides whether this call reads the devices. If so, ReadNvmeHealthLog fills one
 * shared buffer, DecodeNvmeHealthLog writes rows under each disk's id, and FinishSmartRead takes
 * the rows over. MergeCachedSmartRows runs on every call, read or not, so its place after the read
 * matters. The state kept between calls is in state.nvme.
 */
#include "providers/smart/nvme_smart.h"

#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>

#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

using core::TelemetryMetricGroup;
using core::TelemetrySemantics;
using core::TelemetryUnit;

// The ioctl request number has the struct size encoded in it, so a struct of another size would
// produce a request the driver does not recognise.
static_assert(sizeof(nvme_admin_cmd) == 72, "the admin ioctl takes the 72-byte command");

constexpr const char* kNvmeSourceId = "linux.nvme.smart";

// Bundles what stays the same for all rows of one disk; it holds references and is meant to live
// only as long as one decode call.
struct NvmeRowContext {
    HardwareTelemetryInventory& target;
    const std::string& deviceId;
    const core::ValueProvenance& provenance;
};

// Fixes the source, the detail text and the read period, so that NVMe rows differ only in the
// values passed here.
void AddNvmeSmartReading(const NvmeRowContext& context, const std::string& metricId,
                         const std::string& displayName, TelemetryUnit unit, bool keepStatistics,
                         TelemetryMetricGroup group, double value, TelemetrySemantics semantics) {
    AddTelemetryReading(context.target, context.deviceId, metricId,
                        {displayName, group, unit, semantics, "NVMe controller", kNvmeSmartPeriodNs,
                         keepStatistics},
                        {kNvmeSourceId, "NVMe SMART / Health Information Log"}, value,
                        context.provenance);
}

// Counters go to the smart group without statistics.
void AddNvmeSmartCounter(const NvmeRowContext& context, const std::string& metricId,
                         const std::string& displayName, TelemetryUnit unit, double value) {
    AddNvmeSmartReading(context, metricId, displayName, unit, false, TelemetryMetricGroup::smart,
                        value, TelemetrySemantics::monotonicCounter);
}

// Assembled byte by byte, so the field may start at an odd offset, as the composite temperature
// does at 1. Bytes 2C 01 give 0x012C, which is 300.
std::uint16_t Le16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// Each byte is widened before its shift; without that, a top byte of 0x80 or more would be shifted
// into the sign bit of an int.
std::uint32_t Le32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) |
           (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Kelvin inside the plausible range as Celsius; outside it the field is not reported.
std::optional<double> NvmeCelsius(std::uint16_t kelvin) {
    // Both limits are accepted. A field of 0 falls out here and so yields no row, while 300 K
    // becomes 26.85 °C.
    if (kelvin < 200 || kelvin > 500) {
        return std::nullopt;
    }
    return static_cast<double>(kelvin) - 273.15;
}

}  // namespace

std::optional<std::string_view> NvmeControllerOfNamespace(std::string_view name) {
    // The length test guarantees at least one character after the prefix, so the scan can start at
    // index 4.
    if (name.size() <= 4 || !name.starts_with("nvme")) {
        return std::nullopt;
    }
    std::size_t at = 4;
    while (at < name.size() && name[at] >= '0' && name[at] <= '9') {
        ++at;
    }
    // There must be at least one digit and then an n. In nvme0n1 the scan stops at index 5 on n
    // and the result is nvme0; nvme0 runs to the end and nvme0c0n1 stops on c, so both give none.
    if (at == 4 || at >= name.size() || name[at] != 'n') {
        return std::nullopt;
    }
    // The view points into the caller's characters, which is why CollectNvmeSmart copies it into a
    // string for its map key.
    return name.substr(0, at);
}

double NvmeCounterToDouble(std::span<const std::uint8_t, 16> bytes) {
    unsigned __int128 value = 0;
    // Goes from byte 15 down to byte 0, because the last byte is the most significant. The test
    // comes before the decrement, so the unsigned index ends cleanly at 0. Bytes 01 02 followed by
    // zeros give 0x0201, or 513.
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = (value << 8) | bytes[i];
    }
    // Values above 2^53 may be rounded, as a double has a 53-bit significand.
    return static_cast<double>(value);
}

// Has no way to tell a failed read from a real one: an all-zero log would still yield counters of
// 0. Call it only after ReadNvmeHealthLog has returned true.
void DecodeNvmeHealthLog(std::span<const std::uint8_t, kNvmeHealthLogBytes> log,
                         const std::string& telemetryDeviceId,
                         const core::ValueProvenance& provenance,
                         HardwareTelemetryInventory& target) {
    using enum TelemetryUnit;
    const NvmeRowContext context{target, telemetryDeviceId, provenance};
    // A temperature outside the accepted range adds no row at all, rather than a row with a
    // made-up value.
    const auto temperature = [&context](const std::string& id, const std::string& name,
                                        std::uint16_t kelvin) {
        if (const auto celsius = NvmeCelsius(kelvin)) {
            AddNvmeSmartReading(context, id, name, TelemetryUnit::celsius, true,
                                TelemetryMetricGroup::temperatures, *celsius,
                                TelemetrySemantics::gauge);
        }
    };
    const auto gauge = [&context](const std::string& id, const std::string& name,
                                  TelemetryUnit unit, bool keep, double value) {
        AddNvmeSmartReading(context, id, name, unit, keep, TelemetryMetricGroup::smart, value,
                            TelemetrySemantics::gauge);
    };
    // Takes 16 bytes at the offset, so offset + 16 must stay within the log; the last use ends at
    // 192. The scale converts the drive's unit to the row's unit.
    const auto counter = [&context, &log](const std::string& id, const std::string& name,
                                          TelemetryUnit unit, std::size_t offset, double scale) {
        AddNvmeSmartCounter(context, id, name, unit,
                            NvmeCounterToDouble(log.subspan(offset).first<16>()) * scale);
    };

    temperature("storage.temperature.composite_c", "Composite Temperature", Le16(&log[1]));
    gauge("storage.health.critical_warning", "Critical Warning", count, false, log[0]);
    // Spare values above 100 are no valid percentage and are left out. Percentage Used below has
    // no such limit, since a drive may report more than 100 once past its rated life.
    if (log[3] <= 100) {
        gauge("storage.health.available_spare_pct", "Available Spare", percent, true, log[3]);
    }
    if (log[4] <= 100) {
        gauge("storage.health.available_spare_threshold_pct", "Available Spare Threshold", percent,
              true, log[4]);
    }
    gauge("storage.life_used_pct", "Percentage Used", percent, true, log[5]);
    // The drive counts in units of 1,000 blocks of 512 bytes, so a count of 2 becomes 1,024,000
    // bytes.
    counter("storage.smart.data_read_bytes", "Data Read", bytes, 32, 512'000.0);
    counter("storage.smart.data_written_bytes", "Data Written", bytes, 48, 512'000.0);
    counter("storage.smart.host_read_commands", "Host Read Commands", count, 64, 1.0);
    counter("storage.smart.host_write_commands", "Host Write Commands", count, 80, 1.0);
    // Busy time is in minutes and power-on time in hours, hence the scales 60 and 3600: 10
    // power-on hours become 36,000 s.
    counter("storage.smart.controller_busy_seconds", "Controller Busy Time", seconds, 96, 60.0);
    counter("storage.power_cycle_count", "Power Cycles", count, 112, 1.0);
    counter("storage.smart.power_on_seconds", "Power-on Time", seconds, 128, 3600.0);
    counter("storage.smart.unsafe_shutdowns", "Unsafe Shutdowns", count, 144, 1.0);
    counter("storage.smart.media_errors", "Media and Data Errors", count, 160, 1.0);
    counter("storage.smart.error_log_entries", "Error Log Entries", count, 176, 1.0);
    // The two temperature times are 32-bit minute counts, so they cannot go through the counter
    // lambda, which reads 16 bytes.
    AddNvmeSmartCounter(context, "storage.smart.warning_temperature_seconds",
                        "Warning Temperature Time", seconds,
                        static_cast<double>(Le32(&log[192])) * 60.0);
    AddNvmeSmartCounter(context, "storage.smart.critical_temperature_seconds",
                        "Critical Temperature Time", seconds,
                        static_cast<double>(Le32(&log[196])) * 60.0);
    // Eight 16-bit fields follow each other from offset 200, so sensor 1 is at 200 and sensor 8 at
    // 214. Sensors that read 0 get no row.
    for (std::size_t n = 1; n <= 8; ++n) {
        const std::string number = std::to_string(n);
        temperature("storage.temperature.sensor." + number + "_c", "Temperature Sensor " + number,
                    Le16(&log[200 + 2 * (n - 1)]));
    }
}

bool ReadNvmeHealthLog(SmartDeviceAccess& access, const std::string& controller,
                       std::span<std::uint8_t, kNvmeHealthLogBytes> log) {
    SmartDeviceHandle node(*access.io, access.devRoot / controller, O_RDONLY | O_CLOEXEC);
    if (!node.IsOpen()) {
        return false;
    }
    // The caller reuses one buffer for all controllers; clearing it keeps bytes of the previous
    // controller from showing up in this one's log.
    std::fill(log.begin(), log.end(), std::uint8_t{0});
    nvme_admin_cmd command{};
    command.opcode = 0x02;  // Get Log Page
    // All ones addresses the controller instead of a single namespace, so one log can serve all
    // its disks.
    command.nsid = 0xFFFFFFFFu;
    command.addr = reinterpret_cast<std::uintptr_t>(log.data());
    command.data_len = static_cast<std::uint32_t>(log.size());
    // The upper half holds the dword count minus one: 0x7F means 128 dwords of 4 bytes, or 512. It
    // must change together with kNvmeHealthLogBytes.
    command.cdw10 = 0x007F0002u;  // log 02h, 128 dwords
    // timeout_ms stays 0, the driver's default: a shorter one makes the kernel reset a
    // controller that is merely slow.
    const int result = node.Io().Ioctl(node.Fd(), NVME_IOCTL_ADMIN_CMD, &command);
    node.Close();
    // The ioctl gives -1 on a system error and a positive NVMe status when the controller rejects
    // the command, so only 0 means the log was filled.
    return result == 0;
}

void CollectNvmeSmart(SmartCollectorState& state, const core::SystemSnapshot& snapshot,
                      const core::SampleRequest& request, std::uint64_t sampleTimeNs,
                      HardwareTelemetryInventory& inventory) {
    // The vectors point into snapshot.devices, which the const snapshot keeps in place for the
    // whole call.
    std::map<std::string, std::vector<const core::DeviceSnapshot*>> controllers;
    SmartPassDisks disks;
    for (const core::DeviceSnapshot& device : snapshot.devices) {
        if (device.key.kind != core::DeviceKind::disk) {
            continue;
        }
        const auto controller = NvmeControllerOfNamespace(device.name);
        if (!controller) {
            continue;
        }
        controllers[std::string(*controller)].push_back(&device);
        disks.byName[device.name].push_back(&device);
        disks.deviceIds.insert(core::TelemetryDeviceIdFor(device));
    }

    const SmartReaderSchedule schedule{kNvmeSmartPeriodNs, SmartRoute::nvmeAdmin};
    // Only the device access depends on this; a call that reads nothing still reaches the merge at
    // the end.
    if (BeginSmartPass(state.nvme, disks, schedule, sampleTimeNs)) {
        DirectSmartRead read;
        const core::ValueProvenance provenance =
            MakeSampleProvenance(kNvmeSourceId, request, sampleTimeNs);
        std::array<std::uint8_t, kNvmeHealthLogBytes> log{};
        for (const auto& [controller, devices] : controllers) {
            // Checked between controllers, so a stop waits for at most the command in progress;
            // rows decoded so far are still passed to FinishSmartRead.
            if (request.stopToken.stop_requested()) {
                break;
            }
            // One failing controller adds no rows for its disks and does not keep the others from
            // being read.
            if (!ReadNvmeHealthLog(state.devices, controller, log)) {
                continue;
            }
            // nvme0n1 and nvme0n2 share one read, and each gets the full set of rows under its own
            // id.
            for (const core::DeviceSnapshot* device : devices) {
                const std::string id = core::TelemetryDeviceIdFor(*device);
                DecodeNvmeHealthLog(log, id, provenance, read.rows[id]);
            }
        }
        FinishSmartRead(state, state.nvme, disks, schedule, request, sampleTimeNs, std::move(read));
    }
    MergeCachedSmartRows(state.nvme, disks, inventory);
}

}  // namespace kavo::providers
