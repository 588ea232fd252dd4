/*
 * Turns a system snapshot into a tree of sections, categories and captioned rows for display.
 * BuildSystemInfoCatalog walks the constant table kCategories in order; an entry either has a
 * function that builds rows from the whole snapshot, or names a device kind and the function that
 * describes one such device. A category that ends up without rows is left out, and a section
 * without filled categories gets no heading. Nothing is kept between calls, so the catalogue is
 * built anew from each snapshot. Section and category titles are stored as source text and
 * translated during the build.
 */
#include "host/linux_client/pages/system_info/system_info_catalog.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>

#include "core/model/device_ordering.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/format/number_text.h"
#include "host/linux_client/format/value_texts.h"

// The catalogue's frame (which categories, in which sections) and the rows of the hardware
// categories. The network, software and diagnostics rows live in system_info_software_rows.cpp.
namespace kavo::host::linux_client {
namespace {

using core::ObservedValue;
using core::ObservedValueStatus;

// A named function rather than a lambda, because both the disk activity rows and the GPU engine
// rows pass it as their formatter.
QString PercentText(double percent) { return NumberWithSuffix(percent, 1, "%"); }

// A short selection across the hardware. The processor facts are read from the same fields as in
// ProcessorRows and the memory total from the same field as in MemoryRows, so a change to how one
// of them is presented usually belongs in both places.
SystemInfoRows OverviewRows(const core::SystemSnapshot& snapshot) {
    const core::SystemRecord& system = snapshot.system;
    SystemInfoRows rows;
    // QT_TRANSLATE_NOOP only marks the literal for extraction and returns it unchanged, so this
    // helper receives the caption as source text. AppendSystemInfoRow and AppendFormattedRow are
    // instead given captions already translated at the call. Keep to the form each helper is given
    // here, and to the same translation context.
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Processor"),
                  system.cpuDetails.modelName);
    // This is a plain number with no status beside it. A running machine has at least one logical
    // processor, so zero can only mean that the count is not known, and the row is left out.
    if (system.logicalProcessorCount != 0)
        AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Logical processors"),
                            system.logicalProcessorCount);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Physical cores"),
                   system.cpuDetails.physicalCoreCount);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Sockets"),
                   system.cpuDetails.socketCount);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Memory"),
                   system.physicalMemoryTotalBytes);
    for (const core::DeviceSnapshot& device : snapshot.devices) {
        // Only the first GPU with a name appears in the overview: unnamed ones are passed over and
        // the break ends the search. With an unnamed GPU followed by two named ones, the second
        // GPU is shown. The graphics category is where the others are described.
        if (device.key.kind != core::DeviceKind::gpu || device.name.empty()) continue;
        AppendSystemInfoRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Graphics"),
                            QString::fromStdString(device.name));
        break;
    }
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Distribution"),
                  system.linuxDistribution);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Kernel"),
                  system.linuxKernelRelease);
    AppendYesNoRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Virtual machine"),
                   system.cpuDetails.virtualMachine);
    // A zero uptime is treated as not known, so no row claims that the machine has just started.
    if (system.uptimeNs != 0)
        AppendSystemInfoRow(rows,
                            QCoreApplication::translate("SystemInfoCatalog", "Time since boot"),
                            FormatUptime(system.uptimeNs));
    return rows;
}

SystemInfoRows ProcessorRows(const core::SystemSnapshot& snapshot) {
    const core::SystemRecord& system = snapshot.system;
    const core::CpuDetails& cpu = system.cpuDetails;
    SystemInfoRows rows;
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Model"), cpu.modelName);
    if (system.logicalProcessorCount != 0)
        AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Logical processors"),
                            system.logicalProcessorCount);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Physical cores"),
                   cpu.physicalCoreCount);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Sockets"), cpu.socketCount);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Performance cores"),
                   cpu.performanceCoreCount);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Efficiency cores"),
                   cpu.efficiencyCoreCount);
    // The set counts distinct nodes, not processors: eight processors spread over nodes 0 and 1
    // give 2. Processors without a node are skipped, and if none has one the row is left out
    // instead of showing 0.
    std::set<std::uint32_t> nodes;
    for (const core::LogicalProcessorSnapshot& processor : system.logicalProcessors) {
        if (processor.numaNode) nodes.insert(*processor.numaNode);
    }
    if (!nodes.empty())
        AppendPlainCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "NUMA nodes"),
                            nodes.size());
    AppendFrequencyRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Base frequency"),
                       cpu.baseFrequencyHz);
    AppendFrequencyRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Current frequency"),
                       cpu.currentFrequencyHz);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "L1 cache"), cpu.l1CacheBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "L2 cache"), cpu.l2CacheBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "L3 cache"), cpu.l3CacheBytes);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Frequency driver"),
                  cpu.frequencyDriver);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Frequency governor"),
                  cpu.frequencyGovernor);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Power preference"),
                  cpu.powerPreference);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Virtualization"),
                  cpu.virtualization);
    AppendYesNoRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Virtual machine"),
                   cpu.virtualMachine);
    return rows;
}

// Reads two records: usage, swap, pressure and paging come from the system record, while the
// commit totals and the facts about the memory modules come from its memoryDetails.
SystemInfoRows MemoryRows(const core::SystemSnapshot& snapshot) {
    const core::SystemRecord& system = snapshot.system;
    const core::MemoryDetails& memory = system.memoryDetails;
    SystemInfoRows rows;
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Physical memory"),
                   system.physicalMemoryTotalBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "In use"),
                   system.physicalMemoryInUseBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Available"),
                   system.physicalMemoryAvailableBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Cached"),
                   system.cachedMemoryBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Buffers"),
                   system.linuxBufferMemoryBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Shared"),
                   system.linuxSharedMemoryBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Kernel slab"),
                   system.linuxSlabMemoryBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Swap in use"),
                   system.swapUsedBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Swap total"),
                   system.swapTotalBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Committed"),
                   memory.committedBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Commit limit"),
                   memory.commitLimitBytes);
    AppendPercentRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Memory pressure"),
                     system.memoryPressurePercent);
    // PSI is the kernel's pressure stall information. The "some" average over ten seconds is the
    // share of time in which at least one task was waiting for memory, so it is a separate measure
    // from the memory pressure row above it.
    AppendPercentRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Stall (PSI some, 10s)"),
                     system.linuxMemoryPsiSomeAvg10Percent);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Page ins"), system.pageIns);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Page outs"), system.pageOuts);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Type"), memory.type);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Form factor"), memory.formFactor);
    // The module speed is a rating, not a reading: an older one is still the module's speed.
    if (const std::uint64_t* speed = core::ShownValue(memory.speedTransfersPerSecond)) {
        // The stored figure is in single transfers per second, and the integer division drops any
        // fraction: 3,200,000,000 becomes 3200 MT/s, and 2,666,666,666 becomes 2666 MT/s.
        AppendSystemInfoRow(
            rows, QCoreApplication::translate("SystemInfoCatalog", "Speed"),
            QCoreApplication::translate("SystemInfoCatalog", "%1 MT/s").arg(*speed / 1'000'000ULL));
    }
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Populated slots"),
                   memory.populatedSlotCount);
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Total slots"),
                   memory.totalSlotCount);
    return rows;
}

SystemInfoRows PowerRows(const core::SystemSnapshot& snapshot) {
    const core::SystemRecord& system = snapshot.system;
    SystemInfoRows rows;
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Power source"), system.powerSource);
    // ShownValue returns a pointer that can be null, so it is tested before it is read. Only a
    // shown value of true changes the caption to package power; false and unknown both keep
    // "System power". The wattage passed is the same in either case. Each caption has its own
    // marker so that both literals are extracted for translation.
    const bool* socOnly = core::ShownValue(system.systemPowerIsSocOnly);
    AppendWattsRow(rows,
                   socOnly && *socOnly ? QT_TRANSLATE_NOOP("SystemInfoCatalog", "Package power")
                                       : QT_TRANSLATE_NOOP("SystemInfoCatalog", "System power"),
                   system.systemPowerWatts);
    AppendPercentRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Battery charge"),
                     system.batteryChargePercent);
    AppendYesNoRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Charging"),
                   system.batteryIsCharging);
    // Shown as hours and minutes, with the minutes padded to two digits and the leftover seconds
    // dropped: 3900 seconds gives 3900 / 3600 = 1 and 3900 / 60 % 60 = 5, so "1:05". Anything
    // under a minute reads "0:00". Hours are not wrapped into days, so 90000 seconds reads
    // "25:00".
    AppendFormattedRow(
        rows, QCoreApplication::translate("SystemInfoCatalog", "Time remaining"),
        system.batteryTimeRemainingSeconds, [](std::uint64_t seconds) {
            return QCoreApplication::translate("SystemInfoCatalog", "%1:%2")
                .arg(QString::number(seconds / 3600),
                     QStringLiteral("%1").arg(seconds / 60 % 60, 2, 10, QLatin1Char('0')));
        });
    AppendCountRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Cycle count"),
                   system.batteryCycleCount);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Condition"),
                  system.batteryCondition);
    AppendYesNoRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Low power mode"),
                   system.lowPowerModeEnabled);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Thermal state"),
                  system.thermalState);
    return rows;
}

// A pending or failed activity figure reads as its status word once the disk reports any
// activity at all; a disk that reports none shows no activity rows.
template <typename T>
bool ReportsActivity(const ObservedValue<T>& figure) {
    // A transient error counts even without a value, since it shows that the figure is normally
    // read. With any other status, a figure without a shown value does not count as activity.
    return core::ShownValue(figure) || figure.status == ObservedValueStatus::transientError;
}

void AppendDiskActivityRows(SystemInfoRows& rows, const core::DeviceSnapshot& device) {
    const core::DiskDetails& disk = device.diskDetails;
    // Worked out over all six figures before the first row is added, because every row below needs
    // the same answer. One readable figure, such as the read rate, is enough to turn the flag on
    // for the other five. A figure added to the rows below should be added here as well.
    const bool showGaps =
        ReportsActivity(disk.totalReadBytes) || ReportsActivity(disk.totalWrittenBytes) ||
        ReportsActivity(disk.averageResponseTimeMs) || ReportsActivity(device.utilizationPercent) ||
        ReportsActivity(device.readBytesPerSecond) || ReportsActivity(device.writeBytesPerSecond);
    AppendActivityBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Read since boot"),
                           disk.totalReadBytes, showGaps);
    AppendActivityBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Written since boot"),
                           disk.totalWrittenBytes, showGaps);
    AppendActivityRow(
        rows, QCoreApplication::translate("SystemInfoCatalog", "Average response time"),
        disk.averageResponseTimeMs,
        [](double ms) {
            // The suffix is left empty because the unit is translated separately and joined on,
            // including its leading space.
            return NumberWithSuffix(ms, 2, "") +
                   QCoreApplication::translate("SystemInfoCatalog", " ms");
        },
        showGaps);
    // For a disk, the device's general utilization figure is what is presented as active time.
    AppendActivityRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Active time"),
                      device.utilizationPercent, PercentText, showGaps);
    AppendActivityRateRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Read rate"),
                          device.readBytesPerSecond, showGaps);
    AppendActivityRateRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Write rate"),
                          device.writeBytesPerSecond, showGaps);
}

// A category that lists every device of one kind, each under its name.
struct DeviceCategory {
    // These defaults describe no device category. Entries that build their rows from the whole
    // snapshot leave them untouched, and the kind is then never looked at.
    core::DeviceKind kind = core::DeviceKind::cpu;
    const char* fallbackCaption = nullptr;
    SystemInfoRows (*builder)(const core::DeviceSnapshot&) = nullptr;
};

// Adapts BuildOperatingSystemRows, which needs a second argument, to the one-argument function
// type that the category table stores.
SystemInfoRows OperatingSystemRows(const core::SystemSnapshot& snapshot) {
    return BuildOperatingSystemRows(snapshot, RunningAsDescription());
}

// The section names stay untranslated here: the marker returns the literal itself, which a
// constexpr can hold, while a translation can only be looked up at run time.
// BuildSystemInfoCatalog also compares these source texts to find where a section begins.
constexpr const char* kHardwareSection = QT_TRANSLATE_NOOP("SystemInfoCatalog", "Hardware");
constexpr const char* kNetworkSection = QT_TRANSLATE_NOOP("SystemInfoCatalog", "Network");
constexpr const char* kSoftwareSection = QT_TRANSLATE_NOOP("SystemInfoCatalog", "Software");
constexpr const char* kDiagnosticsSection = QT_TRANSLATE_NOOP("SystemInfoCatalog", "Diagnostics");

// The sections and categories in display order, each with the builder of its rows or, for a
// device category, the kind it lists from the catalogue's ordered copy of the device list.
struct CategoryEntry {
    const char* section;
    // Copied into the catalogue as it stands and never translated, unlike the title, so it
    // identifies the category in every language. SystemInfoCategoryIds returns these values, and
    // they should stay unique and plain Latin-1.
    const char* id;
    const char* title;
    // Decides which half of the entry is used: when it is set, devices is ignored. When it is
    // null, devices must name a builder, because that pointer is passed on without a test.
    SystemInfoRows (*rows)(const core::SystemSnapshot& snapshot) = nullptr;
    DeviceCategory devices{};
};

// Entries of one section must stand next to each other, because a heading is started whenever the
// section differs from the last one written. If memory were moved below network, a second Hardware
// heading would appear after Network.
constexpr CategoryEntry kCategories[] = {
    {kHardwareSection, "hardware-overview",
     QT_TRANSLATE_NOOP("SystemInfoCatalog", "Hardware Overview"), OverviewRows},
    {kHardwareSection, "processor", QT_TRANSLATE_NOOP("SystemInfoCatalog", "Processor"),
     ProcessorRows},
    {kHardwareSection, "memory", QT_TRANSLATE_NOOP("SystemInfoCatalog", "Memory"), MemoryRows},
    {kHardwareSection,
     "graphics",
     QT_TRANSLATE_NOOP("SystemInfoCatalog", "Graphics"),
     nullptr,
     {core::DeviceKind::gpu, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Graphics"), BuildGpuRows}},
    {kHardwareSection,
     "storage",
     QT_TRANSLATE_NOOP("SystemInfoCatalog", "Storage"),
     nullptr,
     {core::DeviceKind::disk, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Disk"), BuildDiskRows}},
    {kHardwareSection, "power", QT_TRANSLATE_NOOP("SystemInfoCatalog", "Power"), PowerRows},
    {kNetworkSection,
     "network",
     QT_TRANSLATE_NOOP("SystemInfoCatalog", "Network"),
     nullptr,
     {core::DeviceKind::network, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Interface"),
      BuildNetworkInterfaceRows}},
    {kSoftwareSection, "operating-system",
     QT_TRANSLATE_NOOP("SystemInfoCatalog", "Operating System"), OperatingSystemRows},
    {kDiagnosticsSection, "providers", QT_TRANSLATE_NOOP("SystemInfoCatalog", "Native Providers"),
     BuildProviderRows},
    {kDiagnosticsSection, "capabilities", QT_TRANSLATE_NOOP("SystemInfoCatalog", "Capabilities"),
     BuildCapabilityRows},
    {kDiagnosticsSection, "snapshot", QT_TRANSLATE_NOOP("SystemInfoCatalog", "Snapshot"),
     BuildSnapshotRows},
};

}  // namespace

// Binds the lookup to this catalogue's translation context and supplies "Unknown" as the fallback
// word. The words passed in must be marked for that same context, or their translations will not
// be found.
QString CatalogWord(std::span<const char* const> words, std::int64_t index) {
    return TranslatedWord("SystemInfoCatalog", words, index,
                          QT_TRANSLATE_NOOP("SystemInfoCatalog", "Unknown"));
}

QString CapabilityStatusWord(core::CapabilityStatus status) {
    // The status's numeric value is used as the index, so the words must stand in the order of the
    // enum's values: 0 is "Supported" and 4 is "Access denied". A status inserted into the middle
    // of the enum needs its word at the same place here, or the later ones read wrongly.
    static constexpr const char* kWords[] = {
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Supported"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Degraded"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Unsupported"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Not applicable"),
        QT_TRANSLATE_NOOP("SystemInfoCatalog", "Access denied"),
    };
    return CatalogWord(kWords, static_cast<std::int32_t>(status));
}

// Describes one GPU. The kCategories entry for graphics refers to this function by pointer, so its
// signature has to match DeviceCategory::builder.
SystemInfoRows BuildGpuRows(const core::DeviceSnapshot& device) {
    const core::GpuDetails& gpu = device.gpuDetails;
    SystemInfoRows rows;
    AppendSystemInfoRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Description"),
                        QString::fromStdString(device.detail));
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Bus"), gpu.pciBusAddress);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Link"), gpu.pciExpressLink);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Memory"), device.capacityBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Memory in use"), device.usedBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Dedicated memory"),
                   device.dedicatedMemoryBytes);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Shared memory"),
                   device.sharedMemoryBytes);
    AppendFrequencyRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Clock"), gpu.currentClockHz);
    AppendFrequencyRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Maximum clock"),
                       gpu.maximumClockHz);
    AppendFrequencyRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Memory clock"),
                       gpu.currentMemoryClockHz);
    AppendFrequencyRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Maximum memory clock"),
                       gpu.maximumMemoryClockHz);
    AppendWattsRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Power draw"), gpu.powerDrawWatts);
    AppendWattsRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Power limit"),
                   gpu.maximumPowerWatts);
    // The lambda fixes the second argument of FormatTemperature, leaving the one-argument
    // formatter that is wanted here.
    AppendFormattedRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Temperature"),
                       gpu.temperatureCelsius,
                       [](double celsius) { return FormatTemperature(celsius, 2); });
    AppendPercentRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Utilization"),
                     device.utilizationPercent);
    AppendPercentRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Video encode"),
                     gpu.videoEncodePercent);
    AppendPercentRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Video decode"),
                     gpu.videoDecodePercent);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Graphics API"), gpu.graphicsApi);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "OpenGL"), gpu.openGlVersion);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Vulkan"), gpu.vulkanVersion);
    // Engine rows are gathered separately because they become children of a single "Engines" row
    // that has no value of its own. The test is on the rows produced, not on the device's engine
    // list, so the parent never appears without children.
    SystemInfoRows engines;
    for (const core::DeviceEngineRecord& engine : device.engines) {
        AppendFormattedRow(engines, QString::fromStdString(engine.displayName),
                           engine.utilizationPercent, PercentText);
    }
    if (!engines.empty())
        rows.push_back(
            {QCoreApplication::translate("SystemInfoCatalog", "Engines"), {}, std::move(engines)});
    return rows;
}

SystemInfoRows BuildDiskRows(const core::DeviceSnapshot& device) {
    const core::DiskDetails& disk = device.diskDetails;
    SystemInfoRows rows;
    AppendSystemInfoRow(rows, QCoreApplication::translate("SystemInfoCatalog", "Description"),
                        QString::fromStdString(device.detail));
    // Linux reports no formatted capacity; the disk's size from sysfs is what it knows.
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Capacity"),
                   core::ShownValue(disk.formattedCapacityBytes) ? disk.formattedCapacityBytes
                                                                 : device.capacityBytes);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Type"), disk.type);
    AppendYesNoRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Rotational"),
                   disk.linuxRotational);
    AppendYesNoRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "System disk"), disk.systemDisk);
    AppendBytesRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Logical block size"),
                   disk.linuxLogicalBlockSizeBytes);
    AppendTextRow(rows, QT_TRANSLATE_NOOP("SystemInfoCatalog", "Scheduler"), disk.linuxScheduler);
    // The SMART row is added only when a route is recorded. Its own value is the status word,
    // while the reason and the remedy rows are nested beneath it, with the reason first.
    if (const auto& smart = disk.smartRoute) {
        SystemInfoRows children;
        AppendSystemInfoRow(children, QCoreApplication::translate("SystemInfoCatalog", "Reason"),
                            QString::fromStdString(smart->source));
        AppendRemedyRows(children, smart->failureClass, smart->impact, smart->detail);
        rows.push_back({QCoreApplication::translate("SystemInfoCatalog", "SMART"),
                        CapabilityStatusWord(smart->status), std::move(children)});
    }
    AppendDiskActivityRows(rows, device);
    return rows;
}

std::vector<SystemInfoSection> BuildSystemInfoCatalog(const core::SystemSnapshot& snapshot) {
    // Disks are listed by device name; every other kind keeps the snapshot's order.
    std::vector<core::DeviceSnapshot> ordered = snapshot.devices;
    // Sorting needs a copy because the snapshot is const. Only device categories read the copy;
    // functions that take the whole snapshot, such as OverviewRows, still see its original order.
    core::OrderDisksByName(ordered);

    std::vector<SystemInfoSection> sections;
    // Holds the source text of the section last opened, not its translation, and is null until the
    // first filled category is reached.
    const char* lastSection = nullptr;
    for (const CategoryEntry& entry : kCategories) {
        SystemInfoRows rows;
        if (entry.rows) {
            rows = entry.rows(snapshot);
        } else {
            AppendDeviceRows(rows, ordered, entry.devices.kind, entry.devices.fallbackCaption,
                             entry.devices.builder);
        }
        // This must come before the heading is added; otherwise a section whose categories are all
        // empty would still leave a bare heading. On a machine with no network devices the Network
        // section is therefore missing altogether.
        if (rows.empty()) continue;
        // The null test comes first because strcmp must not be given a null pointer. Comparing the
        // text, not the address, means entries match even if they do not share one constant.
        if (!lastSection || std::strcmp(lastSection, entry.section) != 0) {
            sections.push_back(
                {QCoreApplication::translate("SystemInfoCatalog", entry.section), {}});
            lastSection = entry.section;
        }
        // A section is sure to exist here, since the first filled category always opens one.
        // Moving the rows out is harmless because each pass of the loop starts with a new, empty
        // list.
        sections.back().categories.push_back(
            {QString::fromLatin1(entry.id),
             QCoreApplication::translate("SystemInfoCatalog", entry.title), std::move(rows)});
    }
    return sections;
}

// Lists the ids in display order across all sections. Since empty categories were left out of the
// catalogue, the result can differ from one snapshot to the next, and an id seen earlier may be
// absent.
QStringList SystemInfoCategoryIds(const std::vector<SystemInfoSection>& catalog) {
    QStringList ids;
    for (const auto& section : catalog) {
        for (const auto& category : section.categories) ids.append(category.id);
    }
    return ids;
}

}  // namespace kavo::host::linux_client
