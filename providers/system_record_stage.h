#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/engine/snapshot_source.h"
#include "core/model/device_snapshot.h"
#include "core/model/system_record.h"
#include "providers/cpu/cpu_identity.h"
#include "providers/cpu/cpu_times.h"
#include "providers/memory/memory_info.h"
#include "providers/memory/smbios_memory.h"
#include "providers/os/os_facts.h"
#include "providers/os/os_release.h"

namespace kavo::providers {

// Where the stage reads from; tests point the roots at a fixture tree.
struct SystemRecordSources {
    std::filesystem::path procRoot = "/proc";
    std::filesystem::path sysRoot = "/sys";
    std::filesystem::path osReleasePath = "/etc/os-release";
    std::optional<std::string> (*kernelRelease)() = &ReadKernelRelease;
    std::int64_t (*steadyNowNs)() = nullptr;  // null: the steady clock
};

inline constexpr std::int64_t kSmbiosRetryDelayNs = 60000000000;

// The DMI table is read once; a failed read is tried again at most once a minute.
struct SmbiosProbeCache {
    std::optional<SmbiosMemoryProbe> probe;
    std::int64_t retryAt = 0;
};

// What the stage keeps between samples; one per platform services object, used only on the
// sampling thread.
struct SystemRecordStageState {
    CpuTimesBaseline cpuTimes;
    ProcCpuInfo cpuIdentityCache;
    std::map<std::uint32_t, std::uint64_t> currentFrequencyKhzByProcessor;
    CpuAttributeFiles currentFrequencyFiles;
    MemoryReadState memory;
    // Copy of the identity's map for the telemetry assembly, refreshed every sample.
    std::map<std::uint32_t, std::int64_t> packageOfProcessor;
    OsFactsCache osFacts;
    SmbiosProbeCache smbios;
    SystemRecordSources sources;

    // Forgets the processor counters only; cached facts and the SMBIOS probe stay.
    void ResetBaselines() noexcept { cpuTimes.Reset(); }
};

struct SystemRecordStageResult {
    bool processorTimesRead = false;
    std::int32_t processorTimesError = 0;
    bool memoryRead = false;
    std::int32_t memoryError = 0;
};

// Fills the system record: processor load and logical processors, clocks and identity, CPU
// details, memory figures and modules, operating-system facts and load average, and the power
// and battery figures a later stage may know better. Never fails as a whole.
SystemRecordStageResult CollectSystemRecord(SystemRecordStageState& state,
                                            core::SystemRecord& record,
                                            const core::SampleRequest& request,
                                            std::uint64_t sampledAt,
                                            const SmbiosMemoryProbe& smbiosProbe);

// The probe of this pass: the cached one, or a fresh read of sysRoot's DMI table when none
// is cached or a failed one is due again.
const SmbiosMemoryProbe& RefreshSmbiosMemoryProbe(SmbiosProbeCache& cache, std::int64_t passStart,
                                                  const std::filesystem::path& sysRoot);

inline constexpr const char* kSmbiosCapabilityId = "system.memory.hardware";

// The "system.memory.hardware" capability row for a probe.
core::CollectorStatus SmbiosCapabilityRow(const SmbiosMemoryProbe& probe);

}  // namespace kavo::providers
