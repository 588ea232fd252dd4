#pragma once

#include <QString>
#include <string_view>

#include "core/model/device_snapshot.h"

// How processor and graphics-adapter load is drawn on the Performance page, and the words the
// choice is stored under.
namespace kavo::host::linux_client {

// CPU modes: 0 one combined graph, 1 one tile per logical processor, 2 performance against
// efficiency cores. GPU modes: 0 one overall graph, 1 one tile per engine.
const char* CpuGraphModeName(int mode);
int ParseCpuGraphMode(std::string_view word);
const char* GpuGraphModeName(int mode);
int ParseGpuGraphMode(std::string_view word);

// The texts of the two pickers' buttons and menu entries.
QString CpuGraphModeText(int mode);
QString GpuGraphModeText(int mode);

// The title above the graph area for the selected device.
QString PerformanceGraphTitle(int cpuGraphMode, int gpuGraphMode,
                              const core::DeviceSnapshot& device);

}  // namespace kavo::host::linux_client
