#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/observed_value.h"
#include "core/remote/payloads.h"

// Every translated word and every value printed with a unit reaches the phone through this
// interface; the core never localises or formats a unit itself. The host implements it with
// its translation catalogue and keeps the one instance alive longer than its users.
namespace kavo::core::remote {

enum class RemoteLabel : std::uint32_t {
    utilizationOver60Seconds = 0,
    memoryInUse = 1,
    activeTime = 2,
    networkThroughput = 3,
    gpuUtilization = 4,
    neuralEngineActivity = 5,
    socPackagePower = 6,
    cpuPackagePower = 7,
    systemPowerConsumption = 8,
    hotspotTemperature = 9,
    utilization = 10,
    active = 11,
    idle = 12,
    lowPower = 13,
    normal = 14,
    yes = 15,
    no = 16,
    lowPowerMode = 17,
    socPackage = 18,
    cpuPackage = 19,
};

// All answers are UTF-8; no operation fails or changes anything the core can see.
class RemoteText {
  public:
    virtual ~RemoteText() = default;
    // An unknown label gives the empty text.
    virtual std::string Label(RemoteLabel label) const = 0;
    virtual std::string LogicalProcessorsText(std::int64_t count) const = 0;
    virtual std::string ThermalStateText(std::string_view text) const = 0;
    virtual std::string ThermalLevelText(std::string_view text) const = 0;
    virtual std::string PowerSourceText(std::string_view text) const = 0;
    // Empty for valid and zero.
    virtual std::string StatusText(ObservedValueStatus status) const = 0;
    // Appended by the caller, without a separator, to the text of a stale value.
    virtual std::string StaleSuffix() const = 0;
    // A finite value with its unit.
    virtual std::string FormatValue(DetailUnit unit, double value) const = 0;
};

}  // namespace kavo::core::remote
