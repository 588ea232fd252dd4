// Feeds live snapshots through the main window's mailbox on the offscreen platform and
// measures the GUI thread's time per sample and the time from construction to first paint.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/settings/settings_file.h"
#include "host/linux_client/window/task_manager_window.h"
#include "providers/linux_platform_services.h"

namespace {

using kavo::core::SystemSnapshot;
using Clock = std::chrono::steady_clock;

constexpr int kSamples = 200;
constexpr std::size_t kMinimumProcesses = 500;
constexpr int kDistinctLiveSamples = 10;

// Notes the first paint the window receives.
class FirstPaint : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            at = Clock::now();
        }
        return false;
    }
    bool painted = false;
    Clock::time_point at;
};

// Live snapshots, each grown to the wanted process count with copies of its own rows under
// fresh ids when the machine runs fewer.
std::vector<std::shared_ptr<const SystemSnapshot>> CollectLive() {
    kavo::providers::LinuxPlatformServices services;
    std::vector<std::shared_ptr<const SystemSnapshot>> snapshots;
    std::uint32_t nextPid = 4'000'000;
    for (int i = 0; i < kDistinctLiveSamples; ++i) {
        kavo::core::SampleRequest request;
        request.sequence = std::uint64_t(i + 1);
        request.cadence = 250'000'000;
        request.elapsed = 250'000'000;
        std::shared_ptr<SystemSnapshot> snapshot = services.Collect(request);
        if (!snapshot || snapshot->processes.empty()) continue;
        const std::size_t live = snapshot->processes.size();
        for (std::size_t k = 0; snapshot->processes.size() < kMinimumProcesses; ++k) {
            auto copy = snapshot->processes[k % live];
            copy.key.pid = nextPid++;
            snapshot->processes.push_back(std::move(copy));
        }
        snapshot->generation = std::uint64_t(i + 1);
        snapshots.push_back(std::move(snapshot));
    }
    return snapshots;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string pattern = (std::filesystem::temp_directory_path() / "kavo-bench-XXXXXX").string();
    const std::filesystem::path home = ::mkdtemp(pattern.data());
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((home / "data").string()));
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KAVO"));
    QCoreApplication::setApplicationName(QStringLiteral("Task Manager KAVO"));

    // Paused, so the engine's own samples do not mix with the fed ones.
    kavo::core::SettingsRecord settings;
    settings.updateSpeed = kavo::core::UpdateSpeed::paused;
    std::filesystem::create_directories(home / "KAVO/Task Manager KAVO");
    kavo::core::SaveSettingsFile(home / "KAVO/Task Manager KAVO/settings.json", settings);

    const auto snapshots = CollectLive();
    if (snapshots.empty()) {
        std::fputs("no live snapshot could be collected\n", stderr);
        return 1;
    }

    FirstPaint firstPaint;
    const auto constructed = Clock::now();
    auto window = std::make_unique<kavo::host::linux_client::TaskManagerWindow>(
        nullptr, kavo::host::linux_client::StartupOptions{});
    window->installEventFilter(&firstPaint);
    window->show();
    while (!firstPaint.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double startupMs =
        std::chrono::duration<double, std::milli>(firstPaint.at - constructed).count();
    // Let the engine's one paused sample land before timing.
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    std::size_t processes = snapshots.front()->processes.size();
    // The first pass on the Summary page, the second with the Processes page current.
    const auto measure = [&](int page) {
        window->ShowPage(page);
        double ns = 0;
        for (int i = 0; i < kSamples; ++i) {
            auto snapshot = snapshots[std::size_t(i) % snapshots.size()];
            processes = std::min(processes, snapshot->processes.size());
            const auto start = Clock::now();
            window->EnqueueSnapshot(std::move(snapshot));
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            ns += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        }
        return ns;
    };
    const double guiNs = measure(0);
    const double processesPageNs = measure(2);
    window->close();
    window.reset();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);

    std::printf(
        "processes=%zu gui_ms_per_sample=%.3f processes_page_gui_ms_per_sample=%.3f "
        "startup_ms_to_first_frame=%.1f\n",
        processes, guiNs / kSamples / 1e6, processesPageNs / kSamples / 1e6, startupMs);
    return 0;
}
