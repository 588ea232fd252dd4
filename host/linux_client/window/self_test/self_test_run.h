#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/model/device_snapshot.h"
#include "host/linux_client/window/self_test/self_test_links.h"

class QMenu;
class QObject;

namespace kavo::host::linux_client {

class TaskManagerWindow;

// Waits for `condition` in 50 ms steps on `context`: calls onSuccess as soon as it holds, or
// onTimeout once `remainingMs` has run out. All three callables must be set.
void PollUntil(QObject* context, std::function<bool()> condition, std::function<void()> onSuccess,
               std::function<void()> onTimeout, std::int64_t remainingMs);

// One named check of the run's verdict.
struct SelfTestCheckpoint {
    const char* message = "";
    bool passed = false;
};

// What the final evaluation found on the pages before the checkpoints are built.
struct SelfTestPageFlags {
    bool everyPageVisited = false;
    bool processDetails = false;
    bool userDetails = false;
    bool coreGrid = false;
    bool liveMeter = false;
};

// The popout's stored entries (mode, position, per-skin sizes), kept so a probe that opens the
// popout can put them back exactly.
std::map<std::string, std::string> PopoutEntries(const std::map<std::string, std::string>& map);
void RestorePopoutEntries(std::map<std::string, std::string>& map,
                          const std::map<std::string, std::string>& saved);

// Process checkpoint states.
enum class ProcessCheckpoint { pending, ran, gaveUp };

// The `--self-test` run: a chain of timers on the window that walks its pages and controls,
// then prints one line per failure and ends the event loop with 0 or 2.
class SelfTestRun {
  public:
    SelfTestRun(TaskManagerWindow& window, SelfTestLinks links);

    void Begin();
    bool Finish();
    std::vector<SelfTestCheckpoint> Checkpoints(const SelfTestPageFlags& flags);

    // Written by every refresh of the Processes view.
    void NoteProcessProjection(bool matched) {
        projectionRecorded_ = true;
        projectionMatched_ = matched;
    }

    // ---- Probes of the window; each puts back what it changed ----
    bool CheckProcessTablePopulated();
    bool CheckProviderDiagnosticsLink();
    bool CheckSummaryFooterTiles();
    bool CheckDraggedDeviceRow();
    void CheckPopoutModes();
    bool CheckProcessTreeCommands();
    bool CheckProcessTreeExpansion();

    // ---- Appearance probes ----
    bool ViewMenuReadable();
    bool CheckMenusReadableUnderThemes();
    bool CheckMenusReadableOnDarkDesktop();
    bool CheckHighContrastFollowsDesktop();
    bool CheckTextSizeControls();
    bool CheckColorsPanelDrivesDisplay();
    bool CheckColorsPanelControls();
    bool CheckViewMenuEndsWithDisplayColor();
    bool CheckDisplayColorMenuUnderHighContrast(bool highContrast);
    bool CheckColorsPanelUnderHighContrast(bool highContrast);
    bool CheckScanProgressFollowsBloom();

  private:
    void At(int ms, std::function<void()> step);
    void CommandBarStep(int page, const QString& expected);
    void UsersStep();
    void StrayWheelStep();
    void PopoutStep();
    void ProcessCheckpointStep();
    void ShowPerformanceCpu();
    void ColorsPanelStep();
    void AppearanceWalk();
    void FinalStep();
    bool CommandBarShows(const QString& expected) const;
    bool ProcessCheckpointReport();
    QMenu* ViewMenu() const;

    // Checks of the checkpoint list that run at the end.
    bool CheckContextMenus();
    bool CheckFinishedDiskScan();
    bool CheckBenchmarkCategories(bool& diskLayout);
    bool CheckEnergyAndThermals();
    bool CheckPerformanceSelectionMemory();
    bool CheckSystemPressure();
    bool CheckGpuGraphs();
    bool CheckInterludeWord();
    bool CheckSettingsPlacement();
    bool CheckNativeWindowMouse();
    bool CheckHorizontalScrollPolicy();
    bool CheckClosingClosesPopout();
    bool CheckVfdTextColours();
    bool CheckSummaryDashboard();

    TaskManagerWindow& window_;
    const SelfTestLinks links_;

    bool commandBar_ = true;
    bool expandCollapse_ = true;
    bool collapsedHeading_ = true;
    bool colorsPanel_ = false;
    bool menusReadable_ = false;
    bool strayWheel_ = false;
    bool popoutPlacement_ = false;
    bool popoutReadout_ = false;
    bool startupPopout_ = true;
    ProcessCheckpoint processState_ = ProcessCheckpoint::pending;
    bool projectionRecorded_ = false;
    bool projectionMatched_ = false;
    std::int64_t finalWaitMs_ = 5000;
    std::int64_t snapshotWaitMs_ = 2000;
    // Walks that must run while the window is shown, before the close check shuts it down.
    bool summaryKeyboard_ = false;
    bool benchmarksReturn_ = false;
    // The stored Performance selection as the run found it.
    core::DeviceKind savedSelectionKind_ = core::DeviceKind::cpu;
    std::string savedSelectionId_;
    // The popout's stored mode, place and sizes as the run found them: the popout reports its
    // place a moment after it was moved, so a probe's own note may already hold a moved one.
    std::map<std::string, std::string> startPopoutEntries_;
};

}  // namespace kavo::host::linux_client
