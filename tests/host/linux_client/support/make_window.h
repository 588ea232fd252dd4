#pragma once

#include <memory>
#include <utility>

#include "host/linux_client/app/startup_options.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client::testing {

// The window a test builds: without platform services, so no sampling engine runs and each
// test feeds its own snapshots, unless `seams` brings services of its own.
inline std::unique_ptr<TaskManagerWindow> MakeWindow(StartupOptions options = {},
                                                     WindowSeams seams = {}) {
    if (!seams.createPlatformServices) {
        seams.createPlatformServices = [] {
            return std::unique_ptr<providers::PlatformServices>();
        };
    }
    return std::make_unique<TaskManagerWindow>(nullptr, options, std::move(seams));
}

}  // namespace kavo::host::linux_client::testing
