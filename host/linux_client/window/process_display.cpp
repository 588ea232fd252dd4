#include <QCoreApplication>

#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// Asked for every process of every sample, so fetched once per run.
std::int32_t OwnPid() {
    static const auto pid = static_cast<std::int32_t>(QCoreApplication::applicationPid());
    return pid;
}

}  // namespace

std::optional<std::int32_t> TaskManagerWindow::ExcludedOwnPid() const {
    if (liveSettings_.showSelfInReports) return std::nullopt;
    return OwnPid();
}

bool TaskManagerWindow::IsProcessHidden(const core::ProcessSnapshot& process) const {
    if (!liveSettings_.showSelfInReports && static_cast<std::int32_t>(process.key.pid) == OwnPid())
        return true;
    return liveSettings_.hideKernelThreads && process.kernelThread;
}

}  // namespace kavo::host::linux_client
