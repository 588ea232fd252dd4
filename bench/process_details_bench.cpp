// Time to show the process inspector for a process with a 4 MB command line, on the offscreen
// platform: from opening it until the command line section has been laid out and painted.
#include <stdlib.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/settings_file.h"
#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/process_details/process_details_state.h"
#include "host/linux_client/widgets/wrapped_text_view.h"
#include "host/linux_client/window/task_manager_window.h"
#include "providers/linux_platform_services.h"
#include "tests/host/linux_client/window/window_test_peer.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace client = kavo::host::linux_client;
constexpr std::size_t kCommandLineBytes = 4 * 1024 * 1024;
// The first opening warms fonts, glyph caches and the allocator and is not counted.
constexpr int kWarmUpRuns = 1;
// An odd count, so the sorted times have a true middle: index 3 of 7.
constexpr int kRuns = 7;

// Services that collect nothing and answer every details read with the huge command line.
class HugeCommandLineServices final : public kavo::providers::PlatformServices,
                                      public kavo::core::ISnapshotSource,
                                      public kavo::core::IProcessResolver,
                                      public kavo::core::IActionBackend {
  public:
    // One object plays all the roles and hands out references to itself, so they are valid only as
    // long as the services object lives.
    kavo::core::ISnapshotSource& SnapshotSource() override { return *this; }
    kavo::core::IProcessResolver& ProcessResolver() override { return *this; }
    kavo::core::IActionBackend& ActionBackend() override { return *this; }
    kavo::providers::CapabilityMap DescribeCapabilities() const override { return {}; }
    void RequestInstalledAppsRefresh() override {}
    // Delivers no snapshot; the process to inspect comes from the one main sets by hand.
    std::shared_ptr<kavo::core::SystemSnapshot> Collect(const kavo::core::SampleRequest&) override {
        return nullptr;
    }
    void ResetBaselines() override {}
    kavo::core::ProcessResolution Resolve(const kavo::core::ProcessKey&) override { return {}; }
    kavo::core::ActionResult Execute(const kavo::core::ResolvedProcess&,
                                     const kavo::core::ActionRequest&) override {
        return {};
    }
    // Environment and descriptors are reported as available but empty, so the command line is the
    // only large section.
    kavo::providers::ProcessDetails ReadProcessDetails(
        const kavo::core::ProcessKey&) const override {
        kavo::providers::ProcessDetails details;
        details.argumentsStatus = kavo::providers::DetailReadStatus::available;
        details.arguments = {"/usr/bin/huge", std::string(kCommandLineBytes, 'x')};
        details.environmentStatus = kavo::providers::DetailReadStatus::available;
        details.descriptorsStatus = kavo::providers::DetailReadStatus::available;
        return details;
    }
};

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must be set earlier.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A writable array, because mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/kavo-inspector-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return 1;
    const std::filesystem::path home = folder;
    // Points home, configuration and data at the temporary folder, so the bench works with its own
    // settings and not those of the user running it.
    qputenv("HOME", folder);
    qputenv("XDG_CONFIG_HOME", folder);
    qputenv("XDG_DATA_HOME", folder);
    QApplication application(argc, argv);
    kavo::core::SettingsRecord settings;
    // Saved with updates paused before the window is built, to keep periodic sampling out of the
    // timed openings.
    settings.updateSpeed = kavo::core::UpdateSpeed::paused;
    kavo::core::SaveSettingsFile(home / "KAVO/Task Manager KAVO/settings.json", settings);

    client::WindowSeams seams;
    seams.createPlatformServices = [] { return std::make_unique<HugeCommandLineServices>(); };
    // Gives pid 4242 the start identity 5242, the same pair as in the process key below. The two
    // must agree for the process to pass as the one in the snapshot.
    seams.readProcessStartIdentity = [](std::uint32_t pid) -> std::optional<std::uint64_t> {
        return 1000 + pid;
    };
    auto window =
        std::make_unique<client::TaskManagerWindow>(nullptr, client::StartupOptions{}, seams);
    window->show();
    auto snapshot = std::make_shared<kavo::core::SystemSnapshot>();
    kavo::core::ProcessSnapshot process;
    process.key = {4242, 5242, std::nullopt};
    process.name = "huge";
    snapshot->processes.push_back(process);
    client::TaskManagerWindowTestPeer::SetCurrentSnapshot(*window, snapshot);
    // Lets the window finish its start-up work before the first run: 20 rounds of up to 10 ms
    // each.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    std::vector<double> runs;
    qsizetype shown = 0;
    for (int run = 0; run < kWarmUpRuns + kRuns; ++run) {
        const auto start = Clock::now();
        window->Inspector()->Show(process.key);
        const auto& state = window->Inspector()->State();
        if (!state || !state->commandLineLabel) return 1;
        // The text reaches the label through the event loop, so events must be pumped while
        // waiting for its first characters.
        while (!state->commandLineLabel->text().startsWith(u"/usr/bin/huge"))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // Let the layout settle (the section's height follows its text), then paint what the
        // reader sees.
        for (int pass = 0; pass < 3; ++pass) QCoreApplication::sendPostedEvents();
        // Rendering into a pixmap paints at once, without waiting for a paint event.
        state->commandLineLabel->grab();
        QCoreApplication::processEvents();
        // The clock is read before the dialog closes, so taking it down is not counted.
        if (run >= kWarmUpRuns)
            runs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        shown = state->commandLineLabel->text().size();
        if (state->dialog) state->dialog->close();
        QCoreApplication::processEvents();
    }
    // Destroying the window first means that anything it still writes on the way out lands in the
    // folder before it is deleted.
    window.reset();
    std::filesystem::remove_all(home);
    std::sort(runs.begin(), runs.end());
    // The 14 extra bytes are the 13 characters of "/usr/bin/huge" and one separator before the
    // long argument.
    std::printf("command_line_bytes=%zu shown_chars=%lld show_inspector_ms=%.1f\n",
                kCommandLineBytes + 14, static_cast<long long>(shown), runs[runs.size() / 2]);
    return 0;
}
