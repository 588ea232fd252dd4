#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/remote/displayed_devices.h"
#include "core/remote/payloads.h"
#include "core/remote/performance_projection.h"
#include "core/remote/remote_text.h"
#include "core/remote/server_interfaces.h"

// The server's content, projected from the newest snapshot the host publishes together with
// its own facts and the devices its window lists.
namespace kavo::core::remote {

struct RemoteHostInfo {
    std::string hostName;
    std::string hardwareModel;
    std::string operatingSystem;
    std::string edition;
    std::string appVersion;
    std::string providerHealth;
    double sampleIntervalSeconds = 0.0;  // 0 while sampling is paused
    std::optional<std::int32_t> processId{};
    bool showOwnProcess = false;
};

inline constexpr std::size_t kSampleHistoryLength = 240;

// Oldest first, at most kSampleHistoryLength entries each.
struct SampleHistory {
    std::vector<std::optional<double>> cpuPercent;
    std::vector<std::optional<double>> cpuKernelPercent;
    std::vector<std::optional<double>> hotspotCelsius;
    std::vector<std::optional<double>> memoryPercent;
};

// The id the phone knows a snapshot device by: "disk.abc", or the kind word and 16 hex
// characters of the id's SHA-256 when the plain form is too long or not valid UTF-8.
std::string RemoteDeviceId(const DeviceSnapshot& device);

class SnapshotServerContent final : public ServerContent {
  public:
    // Neither pointer is owned; both may be null, and both must outlive the content.
    SnapshotServerContent(PerformanceProjection* projection, const RemoteText* text);

    void SetPaused(bool paused) { paused_ = paused; }

    void Update(std::shared_ptr<const SystemSnapshot> snapshot, RemoteHostInfo info);
    // Throws std::logic_error, changing nothing, when the content has no text provider.
    void Update(std::shared_ptr<const SystemSnapshot> snapshot, RemoteHostInfo info,
                const std::vector<DeviceSnapshot>& displayed);

    ContentPayload CurrentContent() override;
    std::vector<std::vector<std::optional<double>>> History() override;
    bool IsPaused() override { return paused_; }
    PerformancePayload Performance(std::int64_t revision) override;
    std::optional<std::vector<DetailRow>> DetailLayout(std::string_view deviceId) override;
    std::optional<DeviceDetailPayload> DeviceDetail(std::string_view deviceId,
                                                    std::uint64_t serial) override;
    std::optional<DeviceSeriesPayload> DeviceSeries(std::string_view deviceId,
                                                    std::uint64_t serial) override;

    const std::optional<DisplayedDevices>& Displayed() const noexcept { return displayed_; }

  private:
    struct ProcessRank {
        double key;
        std::uint32_t pid;
        std::uint32_t index;
        std::optional<double> cpu;
    };

    void AppendHistory(const SystemSnapshot& snapshot);
    DisplayedDevices BuildDisplayed(const SystemSnapshot& snapshot,
                                    const std::vector<DeviceSnapshot>& source) const;
    // The content message's devices, at most one per kind: indexes into the displayed devices
    // when there are some, else into the snapshot's devices. The performance message lists
    // the same devices in the same order, so the phone pairs them by position.
    struct ChosenDevices {
        std::array<std::size_t, 8> index{};
        std::size_t count = 0;
    };
    ChosenDevices ChooseDevices(const SystemSnapshot& snapshot) const;
    const DeviceSnapshot& SourceDevice(const SystemSnapshot& snapshot, std::size_t index) const;
    void AddBusiestProcesses(const SystemSnapshot& snapshot, PerformancePayload& payload);

    PerformanceProjection* projection_;
    const RemoteText* text_;
    std::shared_ptr<const SystemSnapshot> snapshot_;
    RemoteHostInfo info_;
    SampleHistory history_;
    std::optional<DisplayedDevices> displayed_;
    bool paused_ = false;
    std::vector<ProcessRank> ranks_;  // reused so a warm broadcast allocates nothing for it
};

}  // namespace kavo::core::remote
