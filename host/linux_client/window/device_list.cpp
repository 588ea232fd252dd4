/*
 * Turns a system snapshot into the device list the window displays. BuildWindowDeviceList overlays
 * telemetry on the snapshot's devices, merges the kinds the user chose, adds an energy and a
 * thermals device, and sorts the result last. The sorting works on indices and short records, and
 * ApplyDeviceOrder then moves the real devices into place. RebuildDeviceList feeds it the window's
 * settings, stores the result in the window and refreshes the menu that depends on it.
 */
#include "host/linux_client/window/device_list.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/model/device_ordering.h"
#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/performance/device_order.h"
#include "host/linux_client/readings/telemetry_overlay.h"
#include "host/linux_client/window/combined_devices.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// Every kind above thermals sorts after all others as one group.
int DeviceListKindRank(core::DeviceKind kind) {
    const int number = int(kind);
    const int thermals = int(core::DeviceKind::thermals);
    return number > thermals ? thermals + 1 : number;
}

// One mergeable kind. `flag` points to the member of DeviceListChoices that switches the merge on,
// so a single loop serves all rows, and `name` serves as part of the id as well as the translation
// key.
struct DeviceListCombineRow {
    core::DeviceKind kind;
    bool DeviceListChoices::*flag;
    const char* name;
    const char* phrase;
};

// The names double as the merged devices' ids, which saved device orders refer to, so they stay
// English; CombineAndName shows them translated.
constexpr DeviceListCombineRow kDeviceListCombineRows[] = {
    {core::DeviceKind::disk, &DeviceListChoices::combineDisks, QT_TRANSLATE_NOOP("QWidget", "Disk"),
     "physical disks combined"},
    {core::DeviceKind::network, &DeviceListChoices::combineNetwork,
     QT_TRANSLATE_NOOP("QWidget", "Network"), "network interfaces combined"},
    {core::DeviceKind::gpu, &DeviceListChoices::combineGpus, QT_TRANSLATE_NOOP("QWidget", "GPU"),
     "graphics processors combined"},
};

const DeviceListCombineRow& CombineRowOf(core::DeviceKind kind) {
    for (const DeviceListCombineRow& row : kDeviceListCombineRows)
        if (row.kind == kind) return row;
    // A kind outside the table falls back to the disk row; the call in BuildWindowDeviceList asks
    // for network, which is in the table.
    return kDeviceListCombineRows[0];
}

// Merges the devices of the row's kind and names the merged one in the user's language, as the
// tiles beside it are.
void CombineAndName(std::vector<core::DeviceSnapshot>& devices, const DeviceListCombineRow& row) {
    // The merge runs with the English name, so the id is the same in every language, such as
    // "kavo.combined.Disk"; only the display name is translated afterwards. With fewer than two
    // devices nothing is merged, the id is not found and a lone device keeps its own name.
    CombineDevicesOfKind(devices, row.kind, row.name, row.phrase);
    const std::string id = kCombinedDeviceIdPrefix + std::string(row.name);
    for (core::DeviceSnapshot& device : devices) {
        if (device.key.kind != row.kind || device.key.id != id) continue;
        device.name = QCoreApplication::translate("QWidget", row.name).toStdString();
        break;
    }
}

QString DeviceListStatusOrDash(core::ObservedValueStatus status) {
    const QString text = ObservedValueStatusText(status);
    return text.isEmpty() ? QStringLiteral("\u2014") : text;
}

}  // namespace

// Returns each index exactly once. Take records gpu "g", disk "a", disk "b" and the saved order
// "b", "g". The saved pass gives 2, 0; disk "a" then goes right after the last disk, and the
// result is 2, 1, 0.
std::vector<std::size_t> ComputeDeviceOrder(const std::vector<DeviceOrderRecord>& records,
                                            const std::vector<std::string>& savedOrder) {
    const std::size_t count = records.size();
    std::vector<bool> used(count, false);
    std::vector<std::size_t> result;
    result.reserve(count);
    for (const std::string& entry : savedOrder) {
        for (std::size_t i = 0; i < count; ++i) {
            // An entry without a device is skipped, and a key that appears twice claims the next
            // unclaimed record with that key.
            if (!used[i] && records[i].orderKey == entry) {
                used[i] = true;
                result.push_back(i);
                break;
            }
        }
    }
    std::vector<std::size_t> byKind(count);
    for (std::size_t i = 0; i < count; ++i) byKind[i] = i;
    // The stable sort keeps devices of equal rank in input order. Going from low to high rank
    // means that lower kinds are already placed when a higher one looks for its position.
    std::stable_sort(byKind.begin(), byKind.end(), [&](std::size_t a, std::size_t b) {
        return DeviceListKindRank(records[a].kind) < DeviceListKindRank(records[b].kind);
    });
    const int thermals = int(core::DeviceKind::thermals);
    // The lists stay small (tens of devices), so a search from the back is cheaper than an
    // index that would have to follow every insertion.
    for (const std::size_t device : byKind) {
        if (used[device]) continue;
        const core::DeviceKind kind = records[device].kind;
        const int rank = DeviceListKindRank(kind);
        auto lastMatching = [&](auto matches) -> std::optional<std::size_t> {
            // The test comes before the decrement takes effect, so the unsigned counter visits
            // position 0 and the loop ends there, also for an empty list.
            for (std::size_t k = result.size(); k-- > 0;) {
                if (matches(records[result[k]].kind)) return k;
            }
            return std::nullopt;
        };
        // Compares the kind itself, not its rank, because all kinds above thermals share one rank
        // and would otherwise count as the same.
        std::optional<std::size_t> after =
            lastMatching([&](core::DeviceKind other) { return other == kind; });
        if (!after) {
            // Without a device of its own kind, one above thermals goes after the last device
            // whose kind lies from 0 through thermals; any other goes after the last device of
            // lower rank.
            after = lastMatching([&](core::DeviceKind other) {
                return rank > thermals ? int(other) >= 0 && int(other) <= thermals
                                       : DeviceListKindRank(other) < rank;
            });
        }
        // With nothing to follow, the device goes to the front.
        const std::size_t at = after ? *after + 1 : 0;
        result.insert(result.begin() + std::ptrdiff_t(at), device);
        used[device] = true;
    }
    return result;
}

void ApplyDeviceOrder(std::vector<core::DeviceSnapshot>& devices,
                      const std::vector<std::string>& savedOrder) {
    // The keys match the devices by position, so they are taken before any device is moved.
    const std::vector<std::string> keys = DeviceOrderKeys(devices.data(), devices.size());
    std::vector<DeviceOrderRecord> records;
    records.reserve(devices.size());
    for (std::size_t i = 0; i < devices.size(); ++i)
        records.push_back({devices[i].key.kind, keys[i]});
    const std::vector<std::size_t> order = ComputeDeviceOrder(records, savedOrder);
    std::vector<core::DeviceSnapshot> ordered;
    ordered.reserve(devices.size());
    // Every index occurs once in the order, so no device is lost or moved from twice.
    for (const std::size_t index : order) ordered.push_back(std::move(devices[index]));
    devices = std::move(ordered);
}

// Tries the telemetry input power first, then the system record, then the CPU package reading. If
// none is usable, the system record's value stays, along with its status.
core::DeviceSnapshot BuildEnergyDevice(const core::SystemSnapshot& snapshot) {
    const core::SystemRecord& system = snapshot.system;
    core::ObservedValue<double> power;
    if (const core::ObservedValue<double>* reading =
            FindUsableTelemetryValue(snapshot, "system", "system.power.input_w")) {
        power = *reading;
    } else {
        power = system.systemPowerWatts;
    }
    bool cpuOnly = false;
    if (core::HasUsableFiniteValue(power)) {
        // The flag is checked whichever of the first two sources supplied the power, so a
        // telemetry reading can be labelled as CPU power too.
        const bool* socOnly = core::UsableValue(system.systemPowerIsSocOnly);
        cpuOnly = socOnly && *socOnly;
    } else if (snapshot.hardwareTelemetry) {
        const core::HardwareTelemetryReading* package =
            snapshot.hardwareTelemetry->FindReading("cpu:package:0", "cpu.package.power_w");
        if (package && core::HasUsableFiniteValue(package->current)) {
            power = package->current;
            cpuOnly = true;
        }
    }

    core::DeviceSnapshot device;
    device.key = core::DeviceKey{core::DeviceKind::energy, "system.energy", 0};
    device.name = (cpuOnly ? QCoreApplication::translate("WholeMachineTile", "CPU Power")
                           : QCoreApplication::translate("WholeMachineTile", "Energy"))
                      .toStdString();
    // Only usable texts are added, so the separator stands just between parts that exist, and the
    // detail is empty when there are none.
    QStringList parts;
    for (const core::ObservedValue<std::string>* text : {&system.thermalState, &system.powerSource})
        if (core::HasUsableValue(*text)) parts.push_back(FormatTextReading(*text));
    if (cpuOnly) parts.push_back(QCoreApplication::translate("QMainWindow", "CPU package"));
    device.detail = parts.join(QStringLiteral(" \u2022 ")).toStdString();
    // For this device the field holds watts, despite its name; code that reads it must look at the
    // device kind first.
    device.utilizationPercent = std::move(power);
    return device;
}

core::DeviceSnapshot BuildThermalsDevice(const core::SystemSnapshot& snapshot) {
    core::ObservedValue<double> hotspot = core::FindThermalHotspot(snapshot);
    core::DeviceSnapshot device;
    device.key = core::DeviceKey{core::DeviceKind::thermals, "system.thermals", 0};
    device.name = QCoreApplication::translate("QMainWindow", "Thermals").toStdString();
    // The detail has to be built while the hotspot still holds its value, before the move below.
    // An old but usable reading is marked as stale; an unusable one shows its status or a dash.
    device.detail = (core::HasUsableFiniteValue(hotspot)
                         ? AppendStaleSuffix(FormatTemperature(*hotspot.value, 0), hotspot.status)
                         : DeviceListStatusOrDash(hotspot.status))
                        .toStdString();
    // For this device the field carries a temperature, not a percentage.
    device.activityPercent = std::move(hotspot);
    return device;
}

void BuildWindowDeviceList(const core::SystemSnapshot& snapshot, const DeviceListChoices& choices,
                           std::vector<core::DeviceSnapshot>& devices,
                           std::optional<core::DeviceSnapshot>& networkSummary) {
    std::vector<core::DeviceSnapshot> overlaid;
    // The two extra places are for the energy and thermals devices added further down.
    overlaid.reserve(snapshot.devices.size() + 2);
    for (const core::DeviceSnapshot& device : snapshot.devices)
        overlaid.push_back(OverlayDeviceTelemetry(snapshot, device));
    devices = std::move(overlaid);

    // Comes before merging and the final order because disks without a saved place keep the order
    // they have here.
    core::OrderDisksByName(devices);

    for (const DeviceListCombineRow& row : kDeviceListCombineRows) {
        if (choices.*row.flag) CombineAndName(devices, row);
    }

    // Clears the summary of the previous rebuild, so none remains when interfaces are merged or
    // fewer than two are left.
    networkSummary.reset();
    if (!choices.combineNetwork) {
        // Works on copies, so the separate interfaces stay in `devices`. From two interfaces on,
        // the merge leaves a single device at the front; a lone one would stay unmerged and is no
        // summary.
        std::vector<core::DeviceSnapshot> interfaces;
        for (const core::DeviceSnapshot& device : devices)
            if (device.key.kind == core::DeviceKind::network) interfaces.push_back(device);
        if (interfaces.size() >= 2) {
            CombineAndName(interfaces, CombineRowOf(core::DeviceKind::network));
            networkSummary = std::move(interfaces.front());
        }
    }

    // Added before the final order so that the user's saved order can place these two as well.
    devices.push_back(BuildEnergyDevice(snapshot));
    devices.push_back(BuildThermalsDevice(snapshot));

    static const std::vector<std::string> kNoSavedOrder;
    ApplyDeviceOrder(devices, choices.savedOrder ? *choices.savedOrder : kNoSavedOrder);
}

// The choices only borrow the saved order from the live settings for the length of the call.
// `devices_` is replaced as a whole, so references into the old list do not survive a rebuild.
void TaskManagerWindow::RebuildDeviceList(const core::SystemSnapshot& snapshot) {
    DeviceListChoices choices;
    choices.combineDisks = textMapState_.combinedDisks;
    choices.combineNetwork = textMapState_.combinedNetwork;
    choices.combineGpus = textMapState_.combinedGpus;
    choices.savedOrder = &liveSettings_.performanceDeviceOrder;
    BuildWindowDeviceList(snapshot, choices, devices_, combinedNetworkSummary_);
    // The Performance menu's shortcuts follow the list without waiting for the menu to open.
    RebuildPerformanceMenu();
}

}  // namespace kavo::host::linux_client
