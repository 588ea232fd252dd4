#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/pages/prompt.h"

class QAction;
class QHeaderView;
class QMenu;
class QPoint;
class QUrl;
class QWidget;

namespace kavo::host::linux_client {

class SurfaceRegistry;
struct WindowSampleHistories;

// What a page may reach of the program around it. The window fills it once; a page keeps a
// copy and never sees the window itself, so a page builds and refreshes in a test without one.
struct PageContext {
    // The parent of the page's menus and dialogs.
    QWidget* dialogParent = nullptr;

    // The live settings, read only; a change goes through `changeSettings`, which also saves.
    std::function<const core::SettingsRecord&()> settings;
    std::function<void(const std::function<void(core::SettingsRecord&)>&)> changeSettings;

    // The newest sample taken, and the one the pages show (per-core CPU scaling applied).
    std::function<std::shared_ptr<const core::SystemSnapshot>()> latestSample;
    std::function<std::shared_ptr<const core::SystemSnapshot>()> displayedSample;
    // Asks the sampling engine for a sample now; nothing without an engine.
    std::function<void()> requestSample;

    // Starts one of the page's action workers; throws when the thread cannot start.
    std::function<std::jthread(std::function<void(std::stop_token)>)> startWorker;
    // True once the window shuts down; a late worker report is then dropped.
    std::function<bool()> shuttingDown;

    // The status line.
    std::function<void(const QString&)> showStatus;
    // The steady clock behind the page's deadlines.
    std::function<std::chrono::steady_clock::time_point()> clock;
    // The text-size scale the design pixels are multiplied by.
    std::function<double()> designScale;

    // The command bar: the filter text, and a nudge to re-read the page action button.
    std::function<QString()> filterText;
    std::function<void()> pageActionChanged;

    // Runs a context menu and gives the chosen entry, or null.
    std::function<QAction*(QMenu&, const QPoint&)> execMenu;
    // Asks the user (see PromptSeam).
    PromptSeam ask;
    // Asks where to save a file (see SavePathSeam); null for the save dialog.
    SavePathSeam chooseSavePath;
    // Adds the Processes page's entries for `key` to `menu`, runs it at `global` and carries
    // out a chosen process entry; gives any other chosen entry back, else null.
    std::function<QAction*(QMenu& menu, const core::ProcessKey& key, const QPoint& global)>
        runProcessMenu;
    // Keeps a table's visual column order across runs under a settings key.
    std::function<void(const char* key, QHeaderView* header)> persistColumnOrder;
    // What the page's menus lead to elsewhere.
    std::function<void(const core::ProcessKey&)> goToProcess;
    std::function<void(const QString&)> searchOnline;
    // Opens an address for the desktop user.
    std::function<void(const QUrl&)> openUrl;

    // The histories the window keeps behind every graph.
    std::function<const WindowSampleHistories&()> histories;
    // The window's device list, rebuilt from every sample; what the device pages show.
    std::function<const std::vector<core::DeviceSnapshot>&()> devices;
    // The factor the CPU's utilization is shown multiplied by (per-core statistics).
    std::function<double()> cpuPercentScale;
    // Where the graph timeline's newest edge stands now.
    std::function<std::uint64_t()> graphScrollPosition;
    // Puts the colour-keyed graphs and glow settings on every graph again, after a page
    // recoloured its own.
    std::function<void()> reapplyGraphLook;
    // Builds the device list again from the shown sample, after its saved order changed.
    std::function<void()> rebuildDevices;
    // Whether the devices of a kind are listed merged, and the user's choice to merge them.
    std::function<bool(core::DeviceKind)> devicesCombined;
    std::function<void(core::DeviceKind, bool)> combineDevices;
};

// The command bar's page action button as a page wants it.
struct PageActionButton {
    QString text;
    QString toolTip;
    bool enabled = false;
};

// One page of the window. The window keeps the list, puts each page's widget at its index in
// the page stack, and drives switching, filtering, Refresh, the action button and the
// per-sample refresh through this.
class Page {
  public:
    virtual ~Page() = default;

    // The page's fixed position in the page stack (see PageIndex).
    virtual int Index() const = 0;
    // A short word naming the page in diagnostics.
    virtual const char* Name() const = 0;
    // Builds the page's widget once; the page stack takes ownership of it.
    virtual QWidget* Build() = 0;
    // Brings the page up to date with `displayed`; called per sample while the page is current
    // and at once when it becomes current.
    virtual void Refresh(const core::SystemSnapshot& displayed) = 0;

    // Told on every page switch whether this page is now the current one.
    virtual void SetCurrent(bool /*current*/) {}
    // Every change of the filter text reaches every page, current or not.
    virtual void ApplyFilter(const QString& /*text*/) {}
    // The action button while the page is current; nothing hides it.
    virtual std::optional<PageActionButton> ActionButton() const { return std::nullopt; }
    virtual void RunAction() {}
    // The Refresh button while the page is current, before the window asks for a sample.
    virtual void RefreshNow() {}
    // After the live settings or the appearance changed.
    virtual void ApplySettings() {}
    virtual void ApplyAppearance() {}
    // The graphs, meters and other animated surfaces the page built.
    virtual void RegisterSurfaces(SurfaceRegistry& /*surfaces*/) {}

    // The page's own worker threads: started with the platform services, told to stop first
    // at shutdown, joined after the sampling engine.
    virtual void StartWorkers() {}
    virtual void StopWorkers() {}
    virtual void JoinWorkers() {}
    virtual int RunningWorkerCount() const { return 0; }
};

}  // namespace kavo::host::linux_client
