#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/model/enumerations.h"
#include "core/model/observed_value.h"

namespace kavo::core {

// Identity of a device across samples; two devices are the same exactly when all three
// members are equal.
struct DeviceKey {
    DeviceKind kind = DeviceKind::other;
    std::string id;
    std::uint64_t discriminator = 0;

    bool operator==(const DeviceKey&) const = default;
};

// Status of one collector, or of the route by which a disk's SMART data is read.
struct CollectorStatus {
    CapabilityStatus status = CapabilityStatus::supported;
    std::string source;
    FailureClass failureClass = FailureClass::unclassified;
    std::string impact;
    std::string detail;

    bool operator==(const CollectorStatus&) const = default;
};

struct DiskDetails {
    ObservedValue<std::uint64_t> totalReadBytes;
    ObservedValue<std::uint64_t> totalWrittenBytes;
    ObservedValue<double> averageResponseTimeMs;
    ObservedValue<std::uint64_t> formattedCapacityBytes;
    ObservedValue<bool> systemDisk;
    ObservedValue<std::string> type;
    ObservedValue<bool> linuxRotational;
    ObservedValue<std::uint64_t> linuxLogicalBlockSizeBytes;
    ObservedValue<std::string> linuxScheduler;
    std::optional<CollectorStatus> smartRoute;
};

struct NetworkDetails {
    ObservedValue<std::uint64_t> totalReceivedBytes;
    ObservedValue<std::uint64_t> totalSentBytes;
    ObservedValue<std::string> interfaceName;
    ObservedValue<std::string> connectionType;
    ObservedValue<std::string> hardwareAddress;
    ObservedValue<std::string> ipv4Address;
    ObservedValue<std::string> ipv6Address;
    ObservedValue<bool> defaultRoute;
    ObservedValue<std::string> ssid;
    ObservedValue<double> signalStrengthPercent;
    ObservedValue<std::uint64_t> frequencyHz;
    ObservedValue<std::uint64_t> linkSpeedBitsPerSecond;
    ObservedValue<std::uint64_t> linuxLinkSpeedBitsPerSecond;
    ObservedValue<std::uint64_t> linuxMtuBytes;
    ObservedValue<std::string> linuxOperationalState;
};

struct GpuDetails {
    ObservedValue<std::uint64_t> currentClockHz;
    ObservedValue<std::uint64_t> maximumClockHz;
    ObservedValue<double> powerDrawWatts;
    ObservedValue<double> maximumPowerWatts;
    ObservedValue<std::uint64_t> currentMemoryClockHz;
    ObservedValue<std::uint64_t> maximumMemoryClockHz;
    ObservedValue<double> videoEncodePercent;
    ObservedValue<double> videoDecodePercent;
    ObservedValue<double> temperatureCelsius;
    ObservedValue<double> fanSpeedRpm;
    ObservedValue<double> fanSpeedPercent;
    ObservedValue<std::string> graphicsApi;
    ObservedValue<std::string> openGlVersion;
    ObservedValue<std::string> vulkanVersion;
    ObservedValue<std::string> pciExpressLink;
    ObservedValue<std::string> pciBusAddress;
    ObservedValue<std::string> driverVersion;
};

struct NpuDetails {
    ObservedValue<double> powerDrawWatts;
    ObservedValue<double> intervalEnergyJoules;
    ObservedValue<bool> activeResidencyAvailable;
};

// One engine of a device (a video encoder, say); identified by (device, engineId, engineIndex).
struct DeviceEngineRecord {
    DeviceKey device;
    std::string engineId;
    std::uint32_t engineIndex = 0;
    std::string displayName;
    ObservedValue<double> utilizationPercent;
};

// One device of one sample. The detail groups that do not fit the device's kind keep their
// default state.
struct DeviceSnapshot {
    DeviceKey key;
    std::string name;
    std::string detail;
    ObservedValue<double> utilizationPercent;
    ObservedValue<double> activityPercent;
    ObservedValue<double> readBytesPerSecond;
    ObservedValue<double> writeBytesPerSecond;
    ObservedValue<std::uint64_t> capacityBytes;
    ObservedValue<std::uint64_t> usedBytes;
    ObservedValue<std::uint64_t> dedicatedMemoryBytes;
    ObservedValue<std::uint64_t> sharedMemoryBytes;
    DiskDetails diskDetails;
    NetworkDetails networkDetails;
    GpuDetails gpuDetails;
    NpuDetails npuDetails;
    std::vector<DeviceEngineRecord> engines;
};

// Order of every sort and ordered map over devices: kind as a signed number, then id
// byte-wise, then discriminator unsigned.
struct DeviceKeyLess {
    using is_transparent = void;
    bool operator()(const DeviceKey& a, const DeviceKey& b) const noexcept;
    bool operator()(const DeviceSnapshot& a, const DeviceSnapshot& b) const noexcept {
        return (*this)(a.key, b.key);
    }
    bool operator()(const DeviceSnapshot& a, const DeviceKey& b) const noexcept {
        return (*this)(a.key, b);
    }
    bool operator()(const DeviceKey& a, const DeviceSnapshot& b) const noexcept {
        return (*this)(a, b.key);
    }
};

// An engine key: owning device, engine id, engine index.
using DeviceKeyText = std::tuple<DeviceKey, std::string, std::uint32_t>;

// Engine keys: the device key by DeviceKeyLess, then the text byte-wise, then the index.
struct DeviceKeyTextLess {
    bool operator()(const DeviceKeyText& a, const DeviceKeyText& b) const noexcept;
    bool operator()(const DeviceEngineRecord& a, const DeviceEngineRecord& b) const noexcept;
};

}  // namespace kavo::core
