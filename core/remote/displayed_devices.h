#pragma once

#include <string_view>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/observed_value.h"
#include "core/remote/payloads.h"

// The devices the remote content shows: the host window's devices followed by the synthetic
// energy and thermals devices, each with the full device record it was made from.
namespace kavo::core::remote {

struct DisplayedDevice {
    ContentDevice entry;
    DeviceSnapshot device;
};

struct DisplayedDevices {
    std::vector<DisplayedDevice> devices;
    ObservedValue<double> power;  // watts
    bool powerIsCpuPackage = false;
    bool powerIsSocOnly = false;
};

// The first device whose entry id equals `deviceId` byte for byte; null when none does.
const DisplayedDevice* FindDisplayedDevice(const std::vector<DisplayedDevice>& devices,
                                           std::string_view deviceId) noexcept;

}  // namespace kavo::core::remote
