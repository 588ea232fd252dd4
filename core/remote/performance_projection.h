#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/remote/displayed_devices.h"
#include "core/remote/payloads.h"
#include "core/remote/remote_text.h"

// The phone's device detail page: its numeric layout, the full page and its value updates,
// with a short history of one headline figure per displayed device.
namespace kavo::core::remote {

class PerformanceProjection {
  public:
    virtual ~PerformanceProjection() = default;
    virtual void Update(const SystemSnapshot& snapshot, const DisplayedDevices& displayed);
    virtual std::optional<std::vector<DetailRow>> DetailLayout(const SystemSnapshot& snapshot,
                                                               std::string_view deviceId) = 0;
    virtual std::optional<DeviceDetailPayload> DeviceDetail(const SystemSnapshot& snapshot,
                                                            std::string_view deviceId,
                                                            std::uint64_t serial) = 0;
    virtual std::optional<DeviceSeriesPayload> DeviceSeries(const SystemSnapshot& snapshot,
                                                            std::string_view deviceId,
                                                            std::uint64_t serial) = 0;
};

// An invalid sample is a gap in the graph; its value means nothing.
struct HistorySample {
    double value = 0.0;
    bool valid = false;
};

inline constexpr std::size_t kDeviceHistoryLength = 240;

struct DeviceHistory {
    std::map<std::string, std::vector<HistorySample>, std::less<>> samples;
    std::uint64_t lastGeneration = 0;
    bool hasLast = false;
    std::int64_t lastSampledAt = 0;
};

// The one figure a device's graph and series update carry.
std::optional<double> DeviceHeadlineValue(const DisplayedDevices& displayed,
                                          const DisplayedDevice& device);

class StandardPerformanceProjection final : public PerformanceProjection {
  public:
    // The text provider is not owned and must outlive the projection.
    explicit StandardPerformanceProjection(const RemoteText* text);

    void Update(const SystemSnapshot& snapshot, const DisplayedDevices& displayed) override;
    std::optional<std::vector<DetailRow>> DetailLayout(const SystemSnapshot& snapshot,
                                                       std::string_view deviceId) override;
    std::optional<DeviceDetailPayload> DeviceDetail(const SystemSnapshot& snapshot,
                                                    std::string_view deviceId,
                                                    std::uint64_t serial) override;
    std::optional<DeviceSeriesPayload> DeviceSeries(const SystemSnapshot& snapshot,
                                                    std::string_view deviceId,
                                                    std::uint64_t serial) override;

    // The newest samples of a device, oldest first, rounded to tenths; gaps are absent.
    std::vector<std::optional<double>> HistoryTail(
        std::string_view deviceId, std::size_t maxCount = kDeviceHistoryLength) const;

  private:
    void RecordHistory(const SystemSnapshot& snapshot);

    const RemoteText* text_;
    DisplayedDevices displayed_;
    DeviceHistory history_;
};

}  // namespace kavo::core::remote
