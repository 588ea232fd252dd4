/*
 * Turns processor clocks and per-package frequency policy into telemetry readings. The clocks come
 * from a map the caller supplies, while the policy values are read through CpuAttributeFiles. For
 * those, the processors are first grouped by package, then handed to Track, and only then does
 * AddPackagePolicyReadings ask ReadFirstProcessorValue for one attribute after another.
 * CpuPolicyFiles carries the files and lists from one sample to the next.
 */
#include "providers/sensors/cpu_policy_telemetry.h"

#include "core/model/system_snapshot.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

using Group = core::TelemetryMetricGroup;
using Unit = core::TelemetryUnit;
using Semantics = core::TelemetrySemantics;

}  // namespace

void CollectLogicalProcessorClocks(
    const core::SystemSnapshot& snapshot,
    const std::map<std::uint32_t, std::uint64_t>& currentFrequencyKhzByProcessor,
    const core::SampleRequest& request, const core::ValueProvenance& provenance,
    HardwareTelemetryInventory& inventory) {
    const std::uint64_t period = CadencePeriod(request);
    for (const auto& processor : snapshot.system.logicalProcessors) {
        const auto khz = currentFrequencyKhzByProcessor.find(processor.number);
        // A processor without a known frequency gets no reading, rather than one of zero.
        if (khz == currentFrequencyKhzByProcessor.end()) {
            continue;
        }
        const std::string group = std::to_string(processor.group);
        const std::string number = std::to_string(processor.number);
        // The device id has the same form as the node ids of AddLogicalProcessorNodes, so the two
        // must change together. The map holds kHz: 3400000 becomes 3.4e9 Hz.
        AddTelemetryReading(inventory, "cpu:logical:" + group + ":" + number,
                            "cpu.logical." + group + "." + number + ".frequency.reported_hz",
                            {"CPU " + number + " Clock", Group::clocks, Unit::hertz,
                             Semantics::gauge, "logical processor " + number, period, true},
                            {"linux.cpu.cpufreq", "scaling_cur_freq"},
                            static_cast<double>(khz->second) * 1000.0, provenance);
    }
}

void CollectCpuPolicyTelemetry(const core::SystemSnapshot& snapshot,
                               const std::optional<CpuPackageMap>& packageMap,
                               const std::filesystem::path& processorDirectory,
                               const core::SampleRequest& request,
                               const core::ValueProvenance& provenance,
                               HardwareTelemetryInventory& inventory) {
    // This state lives for one call, so nothing carries over to the next sample.
    CpuPolicyFiles kept;
    CollectCpuPolicyTelemetry(snapshot, packageMap, processorDirectory, request, provenance, kept,
                              inventory);
}

void CollectCpuPolicyTelemetry(const core::SystemSnapshot& snapshot,
                               const std::optional<CpuPackageMap>& packageMap,
                               const std::filesystem::path& processorDirectory,
                               const core::SampleRequest& request,
                               const core::ValueProvenance& provenance, CpuPolicyFiles& kept,
                               HardwareTelemetryInventory& inventory) {
    // The lists are refilled in place, so that a steady processor set keeps their room.
    std::size_t packageCount = 0;
    if (!packageMap) {
        const auto& processors = snapshot.system.logicalProcessors;
        // With neither a map nor a processor there is nothing to read, and kept stays as it was.
        if (processors.empty()) {
            return;
        }
        packageCount = 1;
    } else {
        packageCount = packageMap->packageIds.size();
    }
    // The outer list grows but never shrinks, so it may hold more lists than there are packages
    // now; the later loops therefore stop at packageCount, not at its size.
    if (kept.packages.size() < packageCount) {
        kept.packages.resize(packageCount);
    }
    // Clears the lists beyond packageCount too, so no processors from an earlier, larger topology
    // linger there.
    for (auto& package : kept.packages) {
        package.clear();
    }
    // Without a map the whole machine is treated as package 0, and its first listed processor
    // alone speaks for it.
    if (!packageMap) {
        kept.packages[0].push_back(snapshot.system.logicalProcessors.front().number);
    } else {
        for (const auto& entry : packageMap->cpus) {
            // Ordinals from BuildCpuPackageMap always pass; the check keeps the index in range for
            // a map filled in some other way.
            if (entry.packageOrdinal < packageCount) {
                kept.packages[entry.packageOrdinal].push_back(entry.logicalProcessor);
            }
        }
    }
    kept.processors.clear();
    for (std::size_t ordinal = 0; ordinal < packageCount; ++ordinal) {
        kept.processors.insert(kept.processors.end(), kept.packages[ordinal].begin(),
                               kept.packages[ordinal].end());
    }
    // Must come before the readings below, since it gives the files their directory and the
    // processors of all packages at once. Calling it per package would name only a part of the set
    // each time.
    kept.files.Track(processorDirectory, kept.processors);

    if (!packageMap) {
        AddPackagePolicyReadings(kept.files, kept.packages[0], "cpu:package:0",
                                 "CPU package policy", request, provenance, inventory);
        return;
    }
    for (std::size_t ordinal = 0; ordinal < packageCount; ++ordinal) {
        const std::string text = std::to_string(ordinal);
        AddPackagePolicyReadings(kept.files, kept.packages[ordinal], "cpu:package:" + text,
                                 "CPU package " + text + " policy", request, provenance, inventory);
    }
}

void AddPackagePolicyReadings(CpuAttributeFiles& files,
                              const std::vector<std::uint32_t>& processors,
                              const std::string& packageId, const std::string& packageName,
                              const core::SampleRequest& request,
                              const core::ValueProvenance& provenance,
                              HardwareTelemetryInventory& inventory) {
    struct PolicyRow {
        CpuAttribute attribute;
        const char* metricId;
        const char* displayName;
        Unit unit;
        double scale;
        const char* sourceId;
        const char* methodSuffix;
    };
    // The cpufreq files hold kHz, hence the factor 1000 to reach hertz; the energy bias is a bare
    // number and keeps its value.
    static const PolicyRow kRows[] = {
        {CpuAttribute::minimumFrequency, "cpu.policy.minimum_frequency_hz",
         "Minimum requested clock", Unit::hertz, 1000.0, "linux.cpu.cpufreq",
         "/cpufreq/scaling_min_freq"},
        {CpuAttribute::maximumFrequency, "cpu.policy.maximum_frequency_hz",
         "Maximum requested clock", Unit::hertz, 1000.0, "linux.cpu.cpufreq",
         "/cpufreq/scaling_max_freq"},
        {CpuAttribute::energyPerfBias, "cpu.policy.energy_performance_bias",
         "Energy performance bias", Unit::none, 1.0, "linux.cpu.sysfs",
         "/power/energy_perf_bias; 0 is performance, 15 is energy saving"},
    };
    const std::uint64_t period = CadencePeriod(request);
    for (const auto& row : kRows) {
        // Each attribute is looked up on its own, so the minimum clock may come from cpu0 and the
        // bias from cpu2. The method text names the processor that answered, such as
        // "cpu0/cpufreq/scaling_min_freq".
        const FirstProcessorValue first = ReadFirstProcessorValue(files, processors, row.attribute);
        if (!first.present) {
            continue;
        }
        AddTelemetryReading(
            inventory, packageId, row.metricId,
            {row.displayName, Group::levels, row.unit, Semantics::policyValue, packageName, period,
             false},
            {row.sourceId, "cpu" + std::to_string(first.logicalProcessor) + row.methodSuffix},
            static_cast<double>(first.value) * row.scale, provenance);
    }
}

FirstProcessorValue ReadFirstProcessorValue(CpuAttributeFiles& files,
                                            const std::vector<std::uint32_t>& processors,
                                            CpuAttribute attribute) {
    for (const std::uint32_t processor : processors) {
        // Tests whether a value was read, not its size, so a bias of 0 counts and ends the search.
        if (const auto value = files.ReadUnsigned(processor, attribute)) {
            return {*value, processor, true};
        }
    }
    // An empty list or one without any readable file ends here with present false, which makes the
    // caller drop the row.
    return {};
}

}  // namespace kavo::providers
