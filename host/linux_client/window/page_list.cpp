/*
 * Connects the window to its page objects. MakePageContext and MakeDeviceViews wrap window state
 * in callbacks, so a page reads the current value whenever it asks instead of keeping a copy. The
 * install methods create a page, note a typed pointer where the window needs one later, and pass
 * ownership to AddPage, which swaps the page's widget into the stack. The stack with its
 * placeholders must therefore exist first. Pages wrapped in LazyPage put off their building until
 * they are shown or asked for.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

#include "host/linux_client/pages/benchmarks/benchmarks_page.h"
#include "host/linux_client/pages/connections/connections_page.h"
#include "host/linux_client/pages/disk_space/disk_space_page_object.h"
#include "host/linux_client/pages/drivers/drivers_page.h"
#include "host/linux_client/pages/flight_recorder/flight_recorder_page.h"
#include "host/linux_client/pages/installed_apps/installed_apps_page.h"
#include "host/linux_client/pages/lazy_page.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/pages/services/services_page.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/startup/startup_page.h"
#include "host/linux_client/pages/system_info/system_info_page.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/self_test/self_test_run.h"
#include "host/linux_client/window/task_manager_window.h"

// The window's list of page objects: what each page is given, how it joins the page stack,
// and the window's own names for the Services and Users pages' work, kept as one-line
// forwarders.
namespace kavo::host::linux_client {

// Gives every caller a fresh context whose callbacks capture this window, so they must not be
// called once the window is gone. Most look their member up at call time; execMenu and
// chooseSavePath are copied from seams_ now, so replacing those later does not reach a page
// already made.
PageContext TaskManagerWindow::MakePageContext() {
    PageContext context;
    context.dialogParent = this;
    context.settings = [this]() -> const core::SettingsRecord& { return liveSettings_; };
    // The change edits the live settings in place, and the save is requested only after it
    // returns, so one call may alter several fields for a single request.
    context.changeSettings = [this](const std::function<void(core::SettingsRecord&)>& change) {
        change(liveSettings_);
        RequestSettingsSave();
    };
    context.latestSample = [this] { return currentSnapshot_; };
    context.displayedSample = [this] { return displayedSnapshot_; };
    // Without an engine the request is dropped, not queued.
    context.requestSample = [this] {
        if (engine_) engine_->RequestImmediateSample();
    };
    context.startWorker = [this](std::function<void(std::stop_token)> body) {
        return StartThread(std::move(body));
    };
    context.shuttingDown = [this] { return shutdownStarted_.load(); };
    context.showStatus = [this](const QString& text) { ShowStatusMessage(text); };
    context.clock = [] { return std::chrono::steady_clock::now(); };
    context.designScale = [] { return CurrentDesignMetrics().uiScale; };
    // No filter box reads the same as an empty filter.
    context.filterText = [this] {
        return commandBar_.filterBox ? commandBar_.filterBox->text() : QString();
    };
    context.pageActionChanged = [this] { UpdatePageActionButton(); };
    context.execMenu = seams_.execMenu;
    context.chooseSavePath = seams_.chooseSavePath;
    context.persistColumnOrder = [this](const char* key, QHeaderView* header) {
        PersistColumnOrder(key, header);
    };
    context.ask = [this](PromptKind kind, const QString& title, const QString& text) {
        return Ask(kind, title, text);
    };
    // These links reach the Processes page through typedPages_ when they are used. A context can
    // thus be made before that page exists, as the page's own context is; until then a menu run
    // returns null and the other two do nothing.
    context.menuLinks.runProcessMenu = [this](QMenu& menu, const core::ProcessKey& key,
                                              const QPoint& global) {
        return typedPages_.processes ? typedPages_.processes->RunEmbeddedMenu(menu, key, global)
                                     : nullptr;
    };
    context.menuLinks.goToProcess = [this](const core::ProcessKey& key) {
        if (typedPages_.processes) typedPages_.processes->GoTo(key);
    };
    context.menuLinks.searchOnline = [this](const QString& text) {
        if (typedPages_.processes) typedPages_.processes->OpenWebSearch(text);
    };
    context.openUrl = [this](const QUrl& url) { OpenUrl(url); };
    return context;
}

// Several of these callbacks return references into the window's own members, so callers see later
// changes, and must not hold a reference beyond the window's life.
DeviceViews TaskManagerWindow::MakeDeviceViews() {
    DeviceViews views;
    views.histories = [this]() -> const WindowSampleHistories& {
        return sampleTimeline_.Histories();
    };
    views.devices = [this]() -> const std::vector<core::DeviceSnapshot>& { return devices_; };
    views.cpuPercentScale = [this] { return cpuPercentScale_; };
    views.graphScrollPosition = [this] { return timeline_.scrollPosition; };
    views.reapplyGraphLook = [this] {
        ApplyColorKeyedGraphs();
        ApplyDisplaySaturation();
    };
    views.rebuildDevices = [this] {
        if (!displayedSnapshot_) return;
        // The snapshot is shared: the rebuild below must not free it under our feet.
        const std::shared_ptr<const core::SystemSnapshot> snapshot = displayedSnapshot_;
        RebuildDeviceList(*snapshot);
        RefreshPerformanceDeviceList(lastSampledAt_, *snapshot);
    };
    views.devicesCombined = [this](core::DeviceKind kind) {
        // Disk and network have their own flags; every other kind gets the GPU one.
        return kind == core::DeviceKind::disk      ? textMapState_.combinedDisks
               : kind == core::DeviceKind::network ? textMapState_.combinedNetwork
                                                   : textMapState_.combinedGpus;
    };
    views.combineDevices = [this](core::DeviceKind kind, bool combined) {
        SetCombinedDevices(kind, combined);
    };
    views.sampleClockStep = [this]() -> const SampleClockStep& { return sampleTimeline_.Step(); };
    return views;
}

// Puts the finished table pages into the page stack in place of their placeholders.
void TaskManagerWindow::InstallTablePages() {
    if (!pageStack_) return;
    // The command bar owns the button; the page gives it its menu.
    if (!commandBar_.processViewButton) {
        commandBar_.processViewButton = new QPushButton(tr("&Process View"), this);
        commandBar_.processViewButton->setObjectName(QStringLiteral("ProcessViewButton"));
        // The button has no layout yet, and Qt would show a child that is not explicitly hidden
        // together with the window, at its top left corner.
        commandBar_.processViewButton->hide();
    }
    ProcessesPageLinks processLinks = MakeProcessesPageLinks();
    processLinks.rowsRefreshed = [this](bool coherent) {
        // Looked up at each refresh, because the run exists only once a --self-test launch has
        // begun it; in an ordinary session the holder is empty and nothing is noted.
        if (SelfTestRun* run = Modes().SelfTest().get()) run->NoteProcessProjection(coherent);
    };
    processLinks.refreshInspector = [this] {
        if (inspector_) inspector_->Refresh();
    };
    auto processes = std::make_unique<ProcessesPage>(MakePageContext(), std::move(processLinks));
    // The raw pointer is taken before AddPage moves the page away, after which the local variable
    // is null. The pointer stays good because pages_ keeps the object at the same address. The
    // pages below follow the same order.
    typedPages_.processes = processes.get();
    typedPages_.processes->AttachViewMenu(commandBar_.processViewButton);
    AddPage(std::move(processes));
    auto startup = std::make_unique<StartupPage>(MakePageContext());
    typedPages_.startup = startup.get();
    AddPage(std::move(startup));
    auto users = std::make_unique<UsersPage>(MakePageContext(), seams_.userSessions);
    typedPages_.users = users.get();
    AddPage(std::move(users));
    auto services = std::make_unique<ServicesPage>(MakePageContext());
    typedPages_.services = services.get();
    AddPage(std::move(services));
    // Pages that most sessions never open are built when first shown.
    AddPage(
        std::make_unique<LazyPage>(std::make_unique<InstalledAppsPage>(MakePageContext(), [this] {
            // Checked when the page asks for a refresh, so the page can be made without platform
            // services.
            if (platformServices_) platformServices_->RequestInstalledAppsRefresh();
        })));
    AddPage(std::make_unique<LazyPage>(
        std::make_unique<DriversPage>(MakePageContext(), seams_.drivers)));
    auto connections = std::make_unique<ConnectionsPage>(MakePageContext(), seams_.connections);
    // Set before the page is wrapped: no typed pointer to it is kept, so the handler could not be
    // attached afterwards.
    connections->SetProcessMenuHandler(
        [this](const QPoint& global, const std::optional<core::ProcessKey>& owner) {
            ShowConnectionProcessMenu(global, owner);
        });
    AddPage(std::make_unique<LazyPage>(std::move(connections)));
    auto flightRecorder = std::make_unique<FlightRecorderPage>(MakePageContext());
    typedPages_.flightRecorder = flightRecorder.get();
    AddPage(std::move(flightRecorder));
    auto diskSpace = std::make_unique<DiskSpacePageObject>(MakePageContext());
    typedPages_.diskSpace = diskSpace.get();
    auto diskSpaceHolder = std::make_unique<LazyPage>(std::move(diskSpace));
    // The typed pointer names the inner page, not its wrapper, so a caller may reach the page
    // before its widget exists. This hook lets the page have its wrapper build it then. The
    // captured holder stays valid through the move below, since moving a unique_ptr leaves the
    // object where it is.
    typedPages_.diskSpace->SetBuildOnDemand(
        [holder = diskSpaceHolder.get()] { holder->EnsureBuilt(); });
    AddPage(std::move(diskSpaceHolder));
}

// Built when first shown; the Benchmarks menu builds it on demand.
void TaskManagerWindow::InstallBenchmarksPage() {
    auto benchmarks = std::make_unique<BenchmarksPage>(MakePageContext());
    typedPages_.benchmarks = benchmarks.get();
    auto lazy = std::make_unique<LazyPage>(std::move(benchmarks));
    typedPages_.benchmarks->SetBuildOnDemand([holder = lazy.get()] { holder->EnsureBuilt(); });
    AddPage(std::move(lazy));
}
bool TaskManagerWindow::FinishFlightRecordingBeforeClose() {
    // True lets the close go on. Without a flight recorder page there is nothing to finish;
    // otherwise the page's answer decides.
    return !typedPages_.flightRecorder || typedPages_.flightRecorder->FinishBeforeClose();
}

void TaskManagerWindow::AddPage(std::unique_ptr<Page> page) {
    if (!page) return;
    // The page is built before its surfaces are registered, and kept in pages_ last. InstallPage
    // leaves other indexes alone: a widget for index 3 goes in at 3, pushes the placeholder to 4,
    // and removing that placeholder moves the later pages back.
    InstallPage(page->Index(), page->Build());
    page->RegisterSurfaces(surfaces_);
    pages_.push_back(std::move(page));
}

// Searches by the page's own index, because pages_ is in the order of adding, not of the stack.
// Gives null for an index that no added page has; the returned pointer is borrowed, and pages_
// remains the owner.
Page* TaskManagerWindow::PageAt(int index) const {
    for (const std::unique_ptr<Page>& page : pages_) {
        if (page->Index() == index) return page.get();
    }
    return nullptr;
}

}  // namespace kavo::host::linux_client
