#pragma once

#include <QString>
#include <string>

#include "core/model/device_snapshot.h"
#include "core/model/observed_value.h"

// Small value operations over a device's figures that the Performance page and the Summary
// tiles share with the GPU panel.
namespace kavo::host::linux_client {

// The graphics interfaces: the API text, else "OpenGL x · Vulkan y", else the API's status word.
QString GraphicsApiText(const core::GpuDetails& gpu);

// The status standing for the device's main figure when that figure cannot be shown: the
// thermals reading's, the utilization's, the transfer rates' combined, else the worst of the
// three by severity (transientError when none of them says why).
core::ObservedValueStatus DeviceHeadlineStatus(const core::DeviceSnapshot& device);

// "12.5%": one decimal, no stale mark, the same in every locale.
std::string FormatPercentString(double percent);

}  // namespace kavo::host::linux_client
