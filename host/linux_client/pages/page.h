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
#include "host/linux_client/page_kit/prompt.h"
#include "host/linux_client/pages/refresh_steps.h"

class QAction;
class QHeaderView;
class QMenu;
class QPoint;
class QUrl;
class QWidget;

namespace kavo::host::linux_client {

class SurfaceRegistry;

// Where a page's menus lead outside the page.
struct PageMenuLinks {
    // Adds the Processes page's entries for `key` to `menu`, runs it at `global` and carries
    // out a chosen process entry; gives any other chosen entry back, else null.
    std::function<QAction*(QMenu& menu, const core::ProcessKey& key, const QPoint& global)>
        runProcessMenu;
    std::function<void(const core::ProcessKey&)> goToProcess;
    std::function<void(const QString&)> searchOnline;
};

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
    // What the page's menus lead to elsewhere.
    PageMenuLinks menuLinks;
    // Keeps a table's visual column order across runs under a settings key.
    std::function<void(const char* key, QHeaderView* header)> persistColumnOrder;
    // Opens an address for the desktop user.
    std::function<void(const QUrl&)> openUrl;
};

// How the per-sample pass keeps a page's view up to date.
enum class RefreshPolicy {
    // The pass calls Refresh with each live sample while the page is current.
    kWhenShown,
    // The page follows every sample itself in TakeSample, and refreshes its view with each live
    // one whether it is current or not, as far as its own steps say.
    kWhileLive,
    // The pass never refreshes the view: the page takes samples on its own terms in TakeSample,
    // or shows none.
    kOwnClock,
};

// What one refresh pass, or the refresh of a page just shown, hands every page. Live means the
// window runs automation, a screen recording runs, or the window is on an unlocked screen.
struct PageSample {
    PageSample(const core::SystemSnapshot& shownSample, const core::SystemSnapshot& newestSample)
        : displayed(shownSample), newest(newestSample) {}

    // The sample the pages show (per-core CPU scaling applied) and the newest one as taken.
    const core::SystemSnapshot& displayed;
    const core::SystemSnapshot& newest;
    int currentPage = -1;
    std::optional<int> recordedPage;
    bool live = false;
    bool automation = false;
    // The diagnostics of the pass and of a page switch; either may be null.
    std::function<void(Refreshed)> note;
    std::function<void(const char*)> noteShown;

    bool Current(int page) const { return currentPage == page; }
    bool Recorded(int page) const { return recordedPage == page; }
    // A live sample the page follows although it may not be current: it is shown, recorded,
    // or the window runs automation.
    bool Follows(int page) const { return live && (automation || Current(page) || Recorded(page)); }
    void Note(Refreshed step) const {
        if (note) note(step);
    }
    void NoteShown(const char* what) const {
        if (noteShown) noteShown(what);
    }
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

    // How the per-sample pass refreshes the page; see RefreshPolicy.
    virtual RefreshPolicy Policy() const { return RefreshPolicy::kWhenShown; }
    // Every pass, shown or not, once the window rebuilt its device list and fed the histories:
    // where a page takes what it must not miss. No page depends on another having taken it.
    virtual void TakeSample(const PageSample& /*pass*/) {}
    // A drained sample that is never shown: it only extends the page's own graphs.
    virtual void TakeSkippedSample(const core::SystemSnapshot& /*skipped*/) {}
    // At once when the page becomes current, or the window comes back on screen.
    virtual void RefreshShown(const PageSample& shown) {
        shown.NoteShown(Name());
        Refresh(shown.displayed);
    }
    // Which processes are listed changed (hidden kernel threads, the program's own process):
    // lists of processes follow `shown` as the pass would refresh them.
    virtual void RefreshProcessLists(const PageSample& /*shown*/) {}
    // Told on every page switch, before the page stack moves from page `from` to page `to`.
    virtual void Switching(int /*from*/, int /*to*/) {}
    // The filter box's placeholder while the page is current, a text of the "QMainWindow"
    // translation context; null hides the box.
    virtual const char* FilterPlaceholder() const { return nullptr; }
    // A button the page put in the command bar, shown only while the page is current.
    virtual QWidget* CommandBarWidget() const { return nullptr; }

    // The page's own worker threads: started with the platform services, told to stop first
    // at shutdown, joined after the sampling engine.
    virtual void StartWorkers() {}
    virtual void StopWorkers() {}
    virtual void JoinWorkers() {}
    virtual int RunningWorkerCount() const { return 0; }
};

}  // namespace kavo::host::linux_client
