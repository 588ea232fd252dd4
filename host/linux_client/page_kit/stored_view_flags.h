#pragma once

#include <string>

#include "host/linux_client/app/startup_options.h"

namespace kavo::host::linux_client {

// The view flags kept in the settings record's text map: the window reads and writes them,
// and the pages that show them read them here.
struct StoredViewFlags {
    bool combinedDisks = true;
    bool combinedNetwork = true;
    bool combinedGpus = false;
    bool processTreeEnabled = true;
    bool smoothProcessCpu = true;
    bool showExitedProcesses = true;
    int displayMode = 0;
    int vfdTextColor = 0;
    double colorStrength = 1.0;
    PopoutMode popoutMode = PopoutMode::Off;
    std::string popoutSkinId = "com.kavo.console";
    bool statusBarVisible = true;
    // The Performance page starts with these and keeps its own from then on.
    int cpuGraphMode = 1;
    int gpuGraphMode = 0;
};

}  // namespace kavo::host::linux_client
