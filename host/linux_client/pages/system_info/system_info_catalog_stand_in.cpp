/*
 * Turns one snapshot into a small catalogue of three sections, Hardware, Software and Diagnostics.
 * Each category is a local that starts with its id and translated title, gathers rows by direct
 * push or through the Append helpers, and is moved into its section at the end. One pass over the
 * devices shares them out between graphics, storage and network by their kind. The code keeps
 * nothing between calls, so a new snapshot means a whole new catalogue.
 */
#include <QCoreApplication>

#include "core/model/enumeration_words.h"
#include "host/linux_client/pages/system_info/system_info_catalog.h"

// A small catalogue: every category the page offers, with a few facts of the snapshot, until
// the full catalogue with its value formatting replaces this file.
namespace kavo::host::linux_client {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("SystemInfoCatalog", text); }

// The id goes in as it stands and just the title is translated, so a category keeps its id in
// every language. Rows start empty and are filled by the caller.
SystemInfoCategory Category(const char* id, const char* title) {
    return {QString::fromLatin1(id), Tr(title), {}};
}

}  // namespace

std::vector<SystemInfoSection> BuildSystemInfoCatalog(const core::SystemSnapshot& snapshot) {
    const auto& system = snapshot.system;

    SystemInfoCategory overview = Category("hardware-overview", "Hardware Overview");
    overview.rows.push_back(
        {Tr("Logical processors"), QString::number(system.logicalProcessorCount), {}});
    overview.rows.push_back({Tr("Devices"), QString::number(snapshot.devices.size()), {}});

    SystemInfoCategory processor = Category("processor", "Processor");
    SystemInfoRows processorRows;
    AppendTextRow(processorRows, "Model", system.cpuDetails.modelName);
    AppendCountRow(processorRows, "Cores", system.cpuDetails.physicalCoreCount);
    AppendPlainCountRow(processorRows, "Logical processors", system.logicalProcessorCount);
    // The processor facts become children of one row without a value. The tree draws such a row in
    // bold as a group, and the first visit of the category opens it.
    processor.rows.push_back({Tr("Processor"), {}, std::move(processorRows)});

    SystemInfoCategory memory = Category("memory", "Memory");
    AppendBytesRow(memory.rows, "Installed", system.physicalMemoryTotalBytes);

    SystemInfoCategory graphics = Category("graphics", "Graphics");
    SystemInfoCategory storage = Category("storage", "Storage");
    SystemInfoCategory network = Category("network", "Network");
    for (const auto& device : snapshot.devices) {
        // The pointer picks one of the three locals above, so this loop has to run before they are
        // moved into their sections. A device of another kind gives null and no row, though the
        // "Devices" count of the overview includes it.
        SystemInfoCategory* target = device.key.kind == core::DeviceKind::gpu       ? &graphics
                                     : device.key.kind == core::DeviceKind::disk    ? &storage
                                     : device.key.kind == core::DeviceKind::network ? &network
                                                                                    : nullptr;
        if (target)
            target->rows.push_back(
                {QString::fromStdString(device.name), QString::fromStdString(device.detail), {}});
    }

    SystemInfoCategory power = Category("power", "Power");
    AppendTextRow(power.rows, "Power source", system.powerSource);

    SystemInfoCategory os = Category("operating-system", "Operating System");
    AppendTextRow(os.rows, "Distribution", system.linuxDistribution);
    AppendTextRow(os.rows, "Kernel", system.linuxKernelRelease);

    SystemInfoCategory providers = Category("providers", "Providers");
    for (const auto& record : snapshot.providerHealth) {
        providers.rows.push_back(
            {QString::fromStdString(record.id),
             QString::fromStdString(core::ProviderHealthStatusName(record.status)),
             {}});
    }

    SystemInfoCategory capabilities = Category("capabilities", "Capabilities");
    for (const auto& [id, status] : snapshot.collectorStatus) {
        (void)status;
        // The row carries the bare id, with neither value nor children.
        capabilities.rows.push_back({QString::fromStdString(id), {}, {}});
    }

    SystemInfoCategory snapshotCategory = Category("snapshot", "Snapshot");
    snapshotCategory.rows.push_back({Tr("Generation"), QString::number(snapshot.generation), {}});
    snapshotCategory.rows.push_back(
        {Tr("Processes"), QString::number(snapshot.processes.size()), {}});

    // Moving comes last because it leaves the locals without their rows. The order inside the
    // braces is the display order, which is why network follows power here although it was filled
    // earlier.
    std::vector<SystemInfoSection> sections;
    sections.push_back(
        {Tr("Hardware"),
         {std::move(overview), std::move(processor), std::move(memory), std::move(graphics),
          std::move(storage), std::move(power), std::move(network)}});
    sections.push_back({Tr("Software"), {std::move(os)}});
    sections.push_back(
        {Tr("Diagnostics"),
         {std::move(providers), std::move(capabilities), std::move(snapshotCategory)}});
    return sections;
}

}  // namespace kavo::host::linux_client
