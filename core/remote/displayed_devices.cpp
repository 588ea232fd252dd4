/*
 * Finds a displayed device by linear search; the result points into the caller's vector and must
 * not outlive its elements.
 */
#include "core/remote/displayed_devices.h"

namespace kavo::core::remote {

const DisplayedDevice* FindDisplayedDevice(const std::vector<DisplayedDevice>& devices,
                                           std::string_view deviceId) noexcept {
    for (const DisplayedDevice& device : devices) {
        if (device.entry.id == deviceId) return &device;
    }
    return nullptr;
}

}  // namespace kavo::core::remote
