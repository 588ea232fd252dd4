/*
 * Reads the power supply class directory and fills in the battery and power source fields of the
 * system record. Supplies are visited in path order; external ones only update a running summary,
 * while each system battery also adds a device and readings to the inventory. Figures that depend
 * on more than one supply, such as total discharge power and the power source, collect in the
 * summary and are stored after the last supply. Per-battery fields in the record take the first
 * usable value.
 */
#include "providers/sensors/power_supplies.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/model/system_snapshot.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/provenance/sample_provenance.h"
#include "providers/sensors/stable_slug_id.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
using core::ObservedValueStatus;

const std::string kPowerSupplySource = "linux.power_supply";

// Compared with the trimmed type text as a whole and with case; other types are treated as a
// battery or skipped.
constexpr std::array<std::string_view, 5> kExternalSupplyTypes = {"Mains", "USB", "USB_C", "USB_PD",
                                                                  "Wireless"};

// A missing present file counts as present; only an explicit 0 excludes the battery. The scope
// Device marks the battery of a peripheral, which does not power the machine.
bool IsSystemBatteryOfType(const fs::path& directory, std::string_view type) {
    if (type != "Battery") {
        return false;
    }
    const auto present = ReadUnsignedFile(directory / "present");
    if (present && *present == 0) {
        return false;
    }
    return ReadTrimmedTextFile(directory / "scope") != "Device";
}

// Prefers the direct power value and falls back to voltage times current. The sign is dropped, so
// the direction must come from the status file. Microvolts times microamperes need a divisor of
// 10^12: 11400000 times 1500000 gives 17.1 W.
std::optional<double> BatteryWatts(const fs::path& directory) {
    if (const auto power = ReadSignedFile(directory / "power_now")) {
        return std::fabs(static_cast<double>(*power)) / 1'000'000.0;
    }
    const auto voltage = ReadSignedFile(directory / "voltage_now");
    const auto current = ReadSignedFile(directory / "current_now");
    if (voltage && current) {
        return std::fabs(static_cast<double>(*voltage)) * std::fabs(static_cast<double>(*current)) /
               1'000'000'000'000.0;
    }
    return std::nullopt;
}

// Compares today's full capacity with the design capacity, using the energy pair first and the
// charge pair if that one is missing or has a zero design value. A ratio of 40 to 52, about 0.77,
// recommends service; exactly 0.8 is still normal.
std::optional<std::string> BatteryCondition(const fs::path& directory) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kPairs = {{
        {"energy_full", "energy_full_design"},
        {"charge_full", "charge_full_design"},
    }};
    for (const auto& [fullName, designName] : kPairs) {
        const auto full = ReadUnsignedFile(directory / fullName);
        const auto design = ReadUnsignedFile(directory / designName);
        if (full && design && *design != 0) {
            const long double ratio =
                static_cast<long double>(*full) / static_cast<long double>(*design);
            return ratio < 0.8L ? "Service Recommended" : "Normal";
        }
    }
    return std::nullopt;
}

}  // namespace

void CollectPowerSupplies(core::SystemSnapshot& snapshot, const core::SampleRequest& request,
                          std::uint64_t sampledAt, const fs::path& classDirectory,
                          HardwareTelemetryInventory& inventory) {
    std::error_code ec;
    fs::directory_iterator it(classDirectory, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        return;
    }
    // The whole listing is collected before anything is written, so an error halfway through
    // leaves the snapshot and inventory unchanged.
    std::vector<fs::path> supplies;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        supplies.push_back(it->path());
    }
    if (ec) {
        return;
    }
    // The order matters beyond tidiness: with several batteries, the first usable one supplies the
    // charge level, charging state and cycle count.
    std::sort(supplies.begin(), supplies.end());

    const core::ValueProvenance provenance =
        MakeSampleProvenance(kPowerSupplySource, request, sampledAt);
    PowerSupplySummary summary;
    for (const auto& supply : supplies) {
        // Stopping here skips the summary, so totals from only some of the supplies are not
        // stored. Batteries already handled keep their entries.
        if (request.stopToken.stop_requested()) {
            return;
        }
        const std::string type = ReadTrimmedTextFile(supply / "type");
        const bool external = std::find(kExternalSupplyTypes.begin(), kExternalSupplyTypes.end(),
                                        type) != kExternalSupplyTypes.end();
        if (external) {
            // One supply that is online settles the question, so later external supplies are not
            // read. A supply with an unreadable online file counts as offline.
            if (!summary.externalPowerOnline) {
                const auto online = ReadUnsignedFile(supply / "online");
                summary.externalPowerOnline = online && *online != 0;
            }
        } else if (IsSystemBatteryOfType(supply, type)) {
            CollectBattery(supply, snapshot, request, provenance, inventory, summary);
        }
    }
    StorePowerSupplySummary(snapshot, summary, provenance);
}

bool IsSystemBattery(const fs::path& directory) {
    return IsSystemBatteryOfType(directory, ReadTrimmedTextFile(directory / "type"));
}

// Called once per system battery. Readings go in under the battery's own device id, while the
// system record and the summary are shared by all batteries.
void CollectBattery(const fs::path& directory, core::SystemSnapshot& snapshot,
                    const core::SampleRequest& request, const core::ValueProvenance& provenance,
                    HardwareTelemetryInventory& inventory, PowerSupplySummary& summary) {
    summary.batteryPresent = true;
    core::SystemRecord& system = snapshot.system;
    const std::string name = directory.filename().string();
    const std::string deviceId = "system/battery/" + StableSlugId(name);

    core::HardwareTelemetryDevice device;
    device.id = deviceId;
    device.parentId = "system";
    device.kind = core::TelemetryDeviceKind::battery;
    device.displayName = name;
    device.detail = "Battery power supply";
    device.properties.emplace("sysfs", directory.string());
    inventory.devices.push_back(std::move(device));

    const std::uint64_t period = CadencePeriod(request);
    // A capacity above 100 is dropped, not clamped, so a later battery can still supply the
    // system's charge level.
    if (const auto capacity = ReadUnsignedFile(directory / "capacity");
        capacity && *capacity <= 100) {
        const auto percent = static_cast<double>(*capacity);
        AddTelemetryReading(
            inventory, deviceId, "battery.charge_pct",
            {"Charge", core::TelemetryMetricGroup::levels, core::TelemetryUnit::percent,
             core::TelemetrySemantics::gauge, "battery", period, true},
            {kPowerSupplySource, "capacity"}, percent, provenance);
        if (!core::HasUsableFiniteValue(system.batteryChargePercent)) {
            system.batteryChargePercent = core::MakeObservedDouble(provenance, percent);
        }
    }

    const std::string status = ReadTrimmedTextFile(directory / "status");
    if (const auto watts = BatteryWatts(directory)) {
        // Only discharging batteries add to the system power, since a charging one takes power in.
        // The separate flag tells a measured 0 W from no measurement.
        if (status == "Discharging") {
            summary.dischargeWatts += *watts;
            summary.hasDischargeWatts = true;
        }
        AddTelemetryReading(
            inventory, deviceId, "battery.power_w",
            {"Power", core::TelemetryMetricGroup::powers, core::TelemetryUnit::watts,
             core::TelemetrySemantics::gauge, "battery", period, true},
            {kPowerSupplySource, "power_now or voltage_now * current_now"}, *watts, provenance);
    }

    // Without a status text the field stays open for the next battery. Any text other than
    // Charging, for example Full, stores false with the zero status.
    if (!status.empty() && !core::HasUsableValue(system.batteryIsCharging)) {
        const bool charging = status == "Charging";
        system.batteryIsCharging = {
            charging ? ObservedValueStatus::valid : ObservedValueStatus::zero, charging,
            provenance};
    }

    if (const auto cycles = ReadUnsignedFile(directory / "cycle_count");
        cycles && !core::HasUsableValue(system.batteryCycleCount)) {
        // Zero cycles is a real reading, marked with the zero status and not as missing.
        system.batteryCycleCount = {
            *cycles == 0 ? ObservedValueStatus::zero : ObservedValueStatus::valid, *cycles,
            provenance};
    }

    if (auto condition = BatteryCondition(directory)) {
        // The worse verdict wins whatever the order: Service Recommended replaces Normal, but
        // Normal never replaces it.
        if (!summary.condition || *condition == "Service Recommended") {
            summary.condition = std::move(condition);
        }
    }
}

// Expects the summary of all supplies, because it decides between AC and battery and whether the
// battery fields apply at all.
void StorePowerSupplySummary(core::SystemSnapshot& snapshot, const PowerSupplySummary& summary,
                             const core::ValueProvenance& provenance) {
    core::SystemRecord& system = snapshot.system;
    // The discharge sum is a fallback; a usable system power already in the record is kept.
    if (summary.hasDischargeWatts && !core::HasUsableFiniteValue(system.systemPowerWatts)) {
        StoreSystemPower(summary.dischargeWatts, system, provenance);
    }
    // External power wins when a battery is present too. With neither, the power source keeps what
    // it had.
    if (summary.externalPowerOnline || summary.batteryPresent) {
        system.powerSource = {ObservedValueStatus::valid,
                              std::string(summary.externalPowerOnline ? "AC Power" : "Battery"),
                              provenance};
    }
    if (summary.condition) {
        system.batteryCondition = {ObservedValueStatus::valid, *summary.condition, provenance};
    }
    // Marks the battery fields as not applicable, so that a machine without a battery differs from
    // one whose battery could not be read.
    if (!summary.batteryPresent) {
        system.batteryChargePercent = {ObservedValueStatus::notApplicable, std::nullopt,
                                       provenance};
        system.batteryIsCharging = {ObservedValueStatus::notApplicable, std::nullopt, provenance};
        system.batteryTimeRemainingSeconds = {ObservedValueStatus::notApplicable, std::nullopt,
                                              provenance};
        system.batteryCycleCount = {ObservedValueStatus::notApplicable, std::nullopt, provenance};
        system.batteryCondition = {ObservedValueStatus::notApplicable, std::nullopt, provenance};
    }
}

// Writes both fields with the same provenance so that they describe the same sample. The figure
// covers the whole system, hence the false SoC-only flag with its zero status.
void StoreSystemPower(double watts, core::SystemRecord& system,
                      const core::ValueProvenance& provenance) {
    system.systemPowerWatts = core::MakeObservedDouble(provenance, watts);
    system.systemPowerIsSocOnly = {ObservedValueStatus::zero, false, provenance};
}

}  // namespace kavo::providers
