#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/process_actions.h"
#include "core/engine/snapshot_source.h"
#include "core/model/process_snapshot.h"
#include "providers/apps/census_environment.h"
#include "providers/apps/census_roots.h"
#include "providers/background_reads.h"
#include "providers/capability_report.h"
#include "providers/collector_outcome.h"
#include "providers/gpu/nvml_binding.h"
#include "providers/gpu/nvml_devices.h"
#include "providers/network/primary_route.h"
#include "providers/network/wifi_link_cache.h"
#include "providers/process/process_details.h"
#include "providers/services/unit_file_census.h"
#include "providers/sessions/logind_sessions.h"
#include "providers/storage/block_device_identity.h"

namespace kavo::providers {

// Where the platform services read from. Tests point the roots at a fixture tree; the
// defaults are the running machine's.
struct LinuxPlatformOptions {
    std::filesystem::path procRoot = "/proc";
    std::filesystem::path sysRoot = "/sys";
    // Steady clock in ns, never negative; empty: the system's steady clock.
    std::function<std::int64_t()> steadyClock;
    // Where mount sources such as /dev/mapper/root resolve, for the system-disk flag.
    std::filesystem::path devRoot = "/dev";
    // Device number of "/"; empty: stat("/") of the running system.
    RootDeviceQuery rootDevice;
    // Interface of the primary route per address family; empty: the kernel's choice.
    PrimaryRouteProbe routeProbe;
    // Wi-Fi links of the wireless interfaces; empty: NetworkManager on the system bus.
    WifiLinkReader wifiLinkReader;
    // Mount point of the unified cgroup hierarchy, for the per-process network counters.
    std::filesystem::path cgroupRoot = "/sys/fs/cgroup";
    // Where the service manager is detected and init scripts are read.
    std::filesystem::path serviceRoot = "/";
    // What the autostart scan and the installed-application census read of the environment;
    // empty: the process's.
    EnvironmentLookup environment;
    // Where the installed-application census looks; empty: built from `environment`.
    std::optional<InstalledAppCensusRoots> installedAppRoots;
    // The background readers; empty: the real init-script, unit-file and account readers.
    InitServiceReader initServiceReader;
    std::function<SystemdUnitFileInventory()> unitFileCensus;
    SessionAccountResolver accountResolver;
    // Where the session fallback reads utmp records; empty: the C library's default.
    UtmpFallbackSource utmp;
    // The NVIDIA library and the paths its reads use; null: the system's library.
    std::shared_ptr<detail::NvmlBinding> nvmlBinding;
    NvmlReadPaths nvmlPaths;
    // Whether a render node's driver reports engine counters; empty: open the node and look.
    std::function<std::optional<bool>(const std::filesystem::path&)> drmEngineProbe;
};

// Health bookkeeping of one provider across passes.
struct ProviderCounters {
    std::uint64_t lastGoodGeneration = 0;
    std::int64_t lastGoodTime = 0;
    std::uint32_t consecutiveFailures = 0;  // held at the maximum, never wraps
};

inline void CountSuccess(ProviderCounters& counters, std::uint64_t generation,
                         std::int64_t sampledAt) noexcept {
    counters = ProviderCounters{generation, sampledAt, 0};
}

inline void CountFailure(ProviderCounters& counters) noexcept {
    if (counters.consecutiveFailures != UINT32_MAX) ++counters.consecutiveFailures;
}

// The platform as the rest of the program sees it.
class PlatformServices {
  public:
    virtual ~PlatformServices() = default;
    virtual core::ISnapshotSource& SnapshotSource() = 0;
    virtual core::IProcessResolver& ProcessResolver() = 0;
    virtual core::IActionBackend& ActionBackend() = 0;
    // The capability rows every pass starts from; reads the census state the pass keeps, so
    // only the sampling thread calls it.
    virtual CapabilityMap DescribeCapabilities() const = 0;
    // Arguments, environment and descriptors of exactly the process `key` names. Any thread.
    virtual ProcessDetails ReadProcessDetails(const core::ProcessKey& key) const = 0;
    // Asks for a new installed-application census at the next pass. Any thread.
    virtual void RequestInstalledAppsRefresh() = 0;
};

// The one implementation on Linux. Collect and ResetBaselines run on the sampling thread,
// one at a time, and keep the state that must outlive a pass (rate baselines, caches,
// provider counters) without locks.
// Resolve, Execute and ReadProcessDetails run on worker threads and read only procfs.
class LinuxPlatformServices final : public PlatformServices,
                                    public core::ISnapshotSource,
                                    public core::IProcessResolver,
                                    public core::IActionBackend {
  public:
    // Sets up state only: no file is opened, no thread started, no library loaded.
    explicit LinuxPlatformServices(LinuxPlatformOptions options = {});
    ~LinuxPlatformServices() override;
    LinuxPlatformServices(const LinuxPlatformServices&) = delete;
    LinuxPlatformServices& operator=(const LinuxPlatformServices&) = delete;

    core::ISnapshotSource& SnapshotSource() override { return *this; }
    core::IProcessResolver& ProcessResolver() override { return *this; }
    core::IActionBackend& ActionBackend() override { return *this; }
    CapabilityMap DescribeCapabilities() const override;
    ProcessDetails ReadProcessDetails(const core::ProcessKey& key) const override;
    void RequestInstalledAppsRefresh() override;

    std::shared_ptr<core::SystemSnapshot> Collect(const core::SampleRequest& request) override;
    void ResetBaselines() override;

    core::ProcessResolution Resolve(const core::ProcessKey& target) override;
    core::ActionResult Execute(const core::ResolvedProcess& process,
                               const core::ActionRequest& request) override;

    std::int64_t ClockTicksPerSecond() const noexcept;
    std::int64_t PageSizeBytes() const noexcept;
    // The counters of a provider id such as "linux.process"; zeros for an unknown id.
    ProviderCounters CountersOf(std::string_view providerId) const noexcept;

    // Everything kept between passes; defined with the stages that use it.
    struct State;

  private:
    std::unique_ptr<State> state_;
};

std::unique_ptr<PlatformServices> CreateLinuxPlatformServices(LinuxPlatformOptions options = {});

// Nanoseconds since boot from a boot-time clock reading; the maximum when it does not fit,
// 0 for a negative part.
std::uint64_t TimeSinceBootNs(std::int64_t seconds, std::int64_t nanoseconds) noexcept;

// Time the D-Bus stages of one pass may spend: an eighth of the cadence within 40..200 ms.
std::uint64_t DbusBudgetNs(std::int64_t cadenceNs) noexcept;

// A system query's answer, or the fallback when it failed or is not positive.
std::int64_t PositiveOr(long queried, std::int64_t fallback) noexcept;

}  // namespace kavo::providers
