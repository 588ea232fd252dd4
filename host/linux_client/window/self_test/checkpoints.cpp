/*
 * Runs the self-test's closing checks against the live window and pairs the results with the
 * sentences they are reported under. Checkpoints calls the probes in a fixed order, because they
 * share one window, its current page, its device selection and its settings. Probes that disturb a
 * setting generally put it back themselves, while the Performance selection is restored by
 * Checkpoints. The popout check closes the window and therefore follows the page probes. The final
 * list joins these results with the page flags passed in and with members set by earlier walks.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>

#include "core/validation/indexed_checks.h"
#include "core/validation/process_key_index.h"
#include "host/linux_client/app/watched_child.h"
#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/benchmarks/benchmark_widget_base.h"
#include "host/linux_client/diskspace/disk_space_page.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/benchmarks/benchmarks_page.h"
#include "host/linux_client/pages/disk_space/disk_space_page_object.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/settings/interlude_resource.h"
#include "host/linux_client/pages/settings/settings_interlude.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/self_test/self_test_run.h"
#include "host/linux_client/window/task_manager_window.h"

// The checkpoint list of the self-test's verdict and the checks it runs itself at the end.
namespace kavo::host::linux_client {
namespace {}  // namespace

// Visits four pages and requires each contextual menu on its own page and nowhere else among them;
// Summary must show none of the three.
bool SelfTestRun::CheckContextMenus() {
    TaskManagerWindow& w = window_;
    const MenuBarItems& m = *links_.menus;
    if (!m.performanceMenu || !m.benchmarksMenu || !m.diskSpaceMenu) return false;
    // The menu's action is asked, since that is its entry in the menu bar; the QMenu itself is
    // visible only while it is open.
    const auto shown = [](const QMenu* menu) { return menu->menuAction()->isVisible(); };
    const struct {
        int page;
        bool performance, benchmarks, diskSpace;
    } cases[] = {{kPerformancePage, true, false, false},
                 {kBenchmarksPage, false, true, false},
                 {kDiskSpacePage, false, false, true},
                 {kSummaryPage, false, false, false}};
    bool passed = true;
    for (const auto& c : cases) {
        w.ShowPage(c.page);
        passed = passed && shown(m.performanceMenu) == c.performance &&
                 shown(m.benchmarksMenu) == c.benchmarks && shown(m.diskSpaceMenu) == c.diskSpace;
    }
    return passed;
}

// Scans the program's own directory, which holds at least the running executable, so the file list
// and breakdown cannot rightly be empty. The scan runs inline, so the page can be examined
// straight afterwards.
bool SelfTestRun::CheckFinishedDiskScan() {
    window_.ShowPage(kDiskSpacePage);
    QWidget* page = links_.pages->diskSpace ? links_.pages->diskSpace->EnsureWidget() : nullptr;
    if (!page) return false;
    // The probe's scan is shown, never saved: the history keeps the user's scans only.
    RunDiskSpaceScanInline(page, QCoreApplication::applicationDirPath(),
                           InlineScanHistory::kLeaveOut);
    // A missing view or model counts as zero rows, which fails the check instead of dereferencing
    // null.
    const auto rows = [page](const char* name) {
        const auto* view = page->findChild<QAbstractItemView*>(QString::fromLatin1(name));
        return view && view->model() ? view->model()->rowCount() : 0;
    };
    const QString status = DiskSpacePageStatusText(page);
    // Rows alone are not enough: the status must have left its initial text, the scan must have
    // ended, and the page must be on view 0 with something on its canvas.
    return rows("DiskSpaceLargestFiles") > 0 && rows("DiskSpaceBreakdown") > 0 &&
           !status.isEmpty() && status != QWidget::tr("Not scanned yet") &&
           !IsDiskSpaceScanRunning(page) && DiskSpacePageView(page) == 0 &&
           DiskSpaceCanvasBallCount(page) > 0;
}

// Returns whether the categories, their pages and the run-all button are right. The disk layout is
// a separate verdict passed out through diskLayout, so a bad layout does not fail the categories.
bool SelfTestRun::CheckBenchmarkCategories(bool& diskLayout) {
    // Cleared first, so a return before the disk page is measured reports the layout as failed.
    diskLayout = false;
    TaskManagerWindow& w = window_;
    w.ShowPage(kBenchmarksPage);
    BenchmarksPage* benchmarks = links_.pages->benchmarks;
    QWidget* page = benchmarks ? benchmarks->EnsureWidget() : nullptr;
    auto* list =
        page ? page->findChild<QListWidget*>(QStringLiteral("BenchmarkCategories")) : nullptr;
    auto* stack =
        page ? page->findChild<QStackedWidget*>(QStringLiteral("BenchmarkPages")) : nullptr;
    if (!list || !stack) return false;
    // The category titles are translated in their own page's context, not the window's.
    const QStringList expected{QObject::tr("CPU"), QObject::tr("GPU"), QObject::tr("Disk"),
                               QObject::tr("Internet"), QObject::tr("KAVO Score")};
    const QStringList titles = BenchmarkCategoryTitles();
    if (titles != expected || list->count() != titles.size() || stack->count() != titles.size())
        return false;
    // Keeps the height of the shorter CPU gauge from the first pass for comparison on the disk
    // pass. It stays -1 if the CPU page lacks two gauges, and the layout then fails.
    int cpuGauge = -1;
    for (int i = 0; i < titles.size(); ++i) {
        benchmarks->SelectCategory(i);
        if (!list->item(i) || list->item(i)->text() != titles[i] || stack->currentIndex() != i)
            return false;
        // Layout requests are posted events, so they are delivered now; otherwise the heights and
        // positions read below could date from before this category was shown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        BenchmarkWidgetBase* shown = nullptr;
        // The assignment in the condition leaves the first matching widget in shown, or null from
        // the last failed cast when there is no match.
        for (QWidget* child : stack->currentWidget()->findChildren<QWidget*>())
            if ((shown = dynamic_cast<BenchmarkWidgetBase*>(child))) break;
        if (!shown) return false;
        const auto* gauged = dynamic_cast<const BenchmarkPageWidget*>(shown);
        AdaptiveGaugeWidget* left = gauged ? gauged->LeftGauge() : nullptr;
        AdaptiveGaugeWidget* right = gauged ? gauged->RightGauge() : nullptr;
        const bool twoGauges = left && right;
        if (i == 0 && twoGauges) cpuGauge = std::min(left->height(), right->height());
        // Position 2 is the disk category; the others need no further measuring.
        if (i != 2) continue;
        auto* path = shown->findChild<QLabel*>(QStringLiteral("DiskBenchmarkFolderPath"));
        // Maps the gauge's lower edge into the page's coordinates, so it can be compared with the
        // path label even if the two have different parents.
        const auto bottom = [shown](const QWidget* gauge) {
            return gauge ? gauge->mapTo(shown, QPoint(0, gauge->height())).y() : -1;
        };
        const int gaugeBottom = std::max(bottom(left), bottom(right));
        const int diskHeight = twoGauges ? std::min(left->height(), right->height()) : -1;
        const int pathTop = path ? path->mapTo(shown, QPoint(0, 0)).y() : -1;
        // The path must sit on the page itself, at or below the lower gauge edge, and the disk
        // gauges must be at least as tall as the CPU ones. With a gauge bottom of 300, a path top
        // of 304 passes and 296 fails.
        diskLayout = twoGauges && path && path->parentWidget() == shown && pathTop >= gaugeBottom &&
                     cpuGauge >= 0 && diskHeight >= cpuGauge;
        if (!diskLayout)
            std::fprintf(stderr,
                         "Disk benchmark layout: path=%p page=%p path-parent=%p path-top=%d "
                         "gauge-bottom=%d disk-height=%d cpu-height=%d\n",
                         static_cast<void*>(path), static_cast<void*>(shown),
                         static_cast<void*>(path ? path->parentWidget() : nullptr), pathTop,
                         gaugeBottom, diskHeight, cpuGauge);
    }
    // The loop ended on the last category, so the current page here is the score page. The button
    // is accepted with its translated or its English text.
    const QString runAll = QCoreApplication::translate("QWidget", "Run All Benchmarks");
    for (const QPushButton* button : stack->currentWidget()->findChildren<QPushButton*>())
        if (button->text() == runAll || button->text() == QStringLiteral("Run All Benchmarks"))
            return true;
    return false;
}

// Checks that the energy and thermals devices exist, stand where expected, and show the same
// reading on the Performance meter as on their tile. Leaves the CPU selected when it gets through
// both devices.
bool SelfTestRun::CheckEnergyAndThermals() {
    TaskManagerWindow& w = window_;
    const std::vector<core::DeviceSnapshot>& devices = w.Devices();
    const auto find = [&devices](core::DeviceKind kind, const char* id) {
        for (std::size_t i = 0; i < devices.size(); ++i)
            if (devices[i].key.kind == kind && devices[i].key.id == id) return int(i);
        return -1;
    };
    const int energy = find(core::DeviceKind::energy, "system.energy");
    const int thermals = find(core::DeviceKind::thermals, "system.thermals");
    if (energy < 0 || thermals < 0) return false;
    // Placement is checked only when the user has stored no order of their own. Thermals must then
    // directly follow energy and come last: among seven devices, energy is at 5 and thermals at 6.
    if (w.LiveSettings().performanceDeviceOrder.empty() &&
        (thermals != energy + 1 || thermals != int(devices.size()) - 1))
        return false;
    PerformancePage* page = links_.pages->performance;
    if (!page || !page->Meter()) return false;
    w.ShowPage(kPerformancePage);
    const bool fahrenheit = ShowsFahrenheit();
    bool passed = true;
    for (const auto& [kind, header, unit] :
         {std::tuple{core::DeviceKind::energy, QMainWindow::tr("Power consumption"),
                     QStringLiteral(" W")},
          std::tuple{core::DeviceKind::thermals, QMainWindow::tr("Temperature"),
                     fahrenheit ? QStringLiteral(" \u00B0F") : QStringLiteral(" \u00B0C")}}) {
        page->SelectDeviceKind(kind);
        const int index = kind == core::DeviceKind::energy ? energy : thermals;
        // The index was found before the page changes above, so it is checked against the device
        // list as it is now.
        if (index >= int(w.Devices().size())) return false;
        const core::DeviceSnapshot& device = w.Devices()[std::size_t(index)];
        const QString& expectedHeader = header;
        const bool headerShown = page->ShowsHeading(expectedHeader);
        const TileReading reading = WholeMachineTileReading(device, 1.0);
        const QString text = page->Meter()->ValueText();
        // The unit is required only when there is a value, so a machine without such a sensor can
        // still pass, but a percent sign is wrong in either case.
        passed = passed && headerShown && text == reading.text && !text.contains(u'%') &&
                 (!reading.value || text.contains(unit));
    }
    page->SelectDeviceKind(core::DeviceKind::cpu);
    return passed;
}

// Checks that choosing a device stores its kind and id, while a fallback shown for an absent
// device leaves the stored choice alone. Ends with the CPU selected; Checkpoints restores the
// user's own selection later.
bool SelfTestRun::CheckPerformanceSelectionMemory() {
    TaskManagerWindow& w = window_;
    PerformancePage* page = links_.pages->performance;
    const auto has = [&w](core::DeviceKind kind) {
        return std::any_of(w.Devices().begin(), w.Devices().end(),
                           [kind](const core::DeviceSnapshot& d) { return d.key.kind == kind; });
    };
    if (!page || !page->DeviceList() || !links_.currentSnapshot() ||
        !has(core::DeviceKind::thermals) || !has(core::DeviceKind::cpu))
        return false;
    // The stored kind and id must both match a device that is present. When the id matches none,
    // the first device of the kind is taken, and its different id then fails the last comparison.
    const auto remembered = [&w](core::DeviceKind kind) {
        const core::SettingsRecord& s = w.LiveSettings();
        if (s.performanceSelectedDeviceKind != kind) return false;
        const core::DeviceSnapshot* resolved = nullptr;
        for (const core::DeviceSnapshot& d : w.Devices())
            if (d.key.kind == kind && d.key.id == s.performanceSelectedDeviceId) {
                resolved = &d;
                break;
            }
        if (!resolved)
            for (const core::DeviceSnapshot& d : w.Devices())
                if (d.key.kind == kind) {
                    resolved = &d;
                    break;
                }
        return resolved && resolved->key.id == s.performanceSelectedDeviceId;
    };
    w.ShowPage(kPerformancePage);
    page->SelectDeviceKind(core::DeviceKind::thermals);
    bool passed = remembered(core::DeviceKind::thermals);

    // The row returned must be that of the first GPU, or 0 when there is none: with CPU, memory
    // and GPU in that order it is 2. Thermals must still be the stored choice afterwards.
    const int fallbackRow = page->SelfTestAbsentMainGraphDevice();
    int fallback = 0;
    for (std::size_t i = 0; i < w.Devices().size(); ++i)
        if (w.Devices()[i].key.kind == core::DeviceKind::gpu) {
            fallback = int(i);
            break;
        }
    passed = passed && fallbackRow == fallback && remembered(core::DeviceKind::thermals);

    // Two more real selections must each overwrite the stored choice, which shows that it was kept
    // during the fallback for the right reason and not because storing had stopped.
    page->SelectDeviceKind(core::DeviceKind::memory);
    const bool memoryStored =
        w.LiveSettings().performanceSelectedDeviceKind == core::DeviceKind::memory;
    page->SelectDeviceKind(core::DeviceKind::cpu);
    return passed && memoryStored && remembered(core::DeviceKind::cpu);
}

bool SelfTestRun::CheckSystemPressure() {
    SummaryPage* summary = links_.pages->summary;
    return summary && summary->Tiles().SelfTestSystemPressure(links_.currentSnapshot().get());
}

// Passes at once when the machine has no GPU. Otherwise it compares the memory panel with the
// reading behind it and counts the cells of the engine grid.
bool SelfTestRun::CheckGpuGraphs() {
    TaskManagerWindow& w = window_;
    const core::DeviceSnapshot* gpu = nullptr;
    for (const core::DeviceSnapshot& d : w.Devices())
        if (d.key.kind == core::DeviceKind::gpu) {
            gpu = &d;
            break;
        }
    if (!gpu) return true;
    PerformancePage* page = links_.pages->performance;
    if (!page || !page->Panels().GpuMemoryPanel()) return false;
    w.ShowPage(kPerformancePage);
    page->SelectDeviceKind(core::DeviceKind::gpu);
    const auto status = gpu->usedBytes.status;
    // Zero and stale readings still count as figures to show; other statuses do not, even if a
    // value is present.
    const bool memoryFigure =
        gpu->usedBytes.value.has_value() &&
        (status == core::ObservedValueStatus::valid || status == core::ObservedValueStatus::zero ||
         status == core::ObservedValueStatus::stale);
    // The two flags must differ: a figure needs a visible panel, and no figure needs a hidden one.
    bool passed = page->Panels().GpuMemoryPanel()->isHidden() != memoryFigure;
    if (!gpu->engines.empty() && page->Graphs().GpuEngineGrid()) {
        const int saved = page->Graphs().GpuGraphMode();
        const auto entry = w.LiveSettings().extraStrings.find("gpuGraphMode");
        // Remembers whether the mode was stored at all, so that an absent entry can be told apart
        // from a stored one when restoring.
        const std::optional<std::string> stored = entry == w.LiveSettings().extraStrings.end()
                                                      ? std::nullopt
                                                      : std::optional(entry->second);
        page->SetGpuGraphMode(1);
        // Graph mode 1 must give one cell for each engine of the device.
        passed = passed && page->Graphs().GpuEngineGrid()->CellCount() == int(gpu->engines.size());
        // The mode goes back before the stored entry, so an entry written by this very call is
        // replaced or erased by the lines below.
        page->SetGpuGraphMode(saved);
        if (stored)
            w.LiveSettings().extraStrings["gpuGraphMode"] = *stored;
        else
            w.LiveSettings().extraStrings.erase("gpuGraphMode");
        w.RequestSettingsSave();
    }
    page->SelectDeviceKind(core::DeviceKind::cpu);
    return passed;
}

// Types the word with focus on the rail's Settings button rather than inside the page, and
// requires the interlude to start from there without sound.
bool SelfTestRun::CheckInterludeWord() {
    TaskManagerWindow& w = window_;
    SettingsInterlude* interlude =
        links_.pages->settings ? links_.pages->settings->Content() : nullptr;
    QPushButton* button = links_.rail->settingsButton;
    if (!interlude || !button) return false;
    w.ShowPage(kSettingsPage);
    interlude->SetSoundEnabled(false);
    button->setFocus(Qt::OtherFocusReason);
    for (const char letter : kInterludeWord) {
        const QString text(QChar::fromLatin1(letter));
        // The key code is an offset from Key_A, which holds for lowercase a to z: 'c' gives Key_A
        // + 2, which is Key_C.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier, text);
        QCoreApplication::sendEvent(button, &press);
    }
    const bool revealed = interlude->IsRunning();
    // Having no player at all counts as silent. Both results are read before Finish() ends the
    // interlude.
    const bool silent = !interlude->Player() || !interlude->Player()->IsRunning();
    interlude->Finish();
    interlude->SetArmed(false);
    interlude->SetSoundEnabled(true);
    return revealed && silent;
}

// Moves the Settings content into its dialog and back into the page stack, checking after each
// move where it lives. The rail button must stay checked throughout.
bool SelfTestRun::CheckSettingsPlacement() {
    TaskManagerWindow& w = window_;
    SettingsPage* settings = links_.pages->settings;
    SettingsInterlude* content = settings ? settings->Content() : nullptr;
    if (!settings || !content || !links_.pageStack() || !links_.rail->settingsButton) return false;
    const bool savedMode = w.LiveSettings().showSettingsAsDialog;
    w.ShowPage(kSettingsPage);
    // The setting is written directly, so Rehome() has to be called for the content to move.
    w.LiveSettings().showSettingsAsDialog = true;
    settings->Rehome();
    QWidget* dialog = settings->Dialog();
    // While the dialog holds the content, the main window's stack must be on some other page, or
    // the user would face an empty Settings page.
    bool passed = dialog && dialog->isVisible() && !dialog->isMinimized() &&
                  !dialog->isMaximized() && dialog->isAncestorOf(content) &&
                  links_.rail->settingsButton->isChecked() &&
                  links_.pageStack()->currentIndex() != kSettingsPage;
    w.LiveSettings().showSettingsAsDialog = false;
    settings->Rehome();
    // The same content widget is used in both places, so window() tells which top-level window
    // holds it now. A dialog that was never created passes as hidden.
    passed = passed && !(dialog && dialog->isVisible()) && content->window() == &w &&
             links_.rail->settingsButton->isChecked() &&
             links_.pageStack()->currentIndex() == kSettingsPage;
    w.LiveSettings().showSettingsAsDialog = savedMode;
    // Called once more so that the content ends up where the user's restored setting wants it.
    settings->Rehome();
    return passed;
}

// Starts history inspection on Summary, sends a mouse press to a bare QWindow and requires the
// inspection to survive. The receiver is a window but not a QWidget, so code that handles mouse
// events must not assume a widget.
bool SelfTestRun::CheckNativeWindowMouse() {
    TaskManagerWindow& w = window_;
    w.ShowPage(kSummaryPage);
    SummaryPage* summary = links_.pages->summary;
    if (!summary) return false;
    summary->Inspector().InspectNewestSample(0);
    summary->Inspector().InspectNewestSample(1);
    QWindow bare;
    bare.resize(8, 8);
    // create() makes the native window without showing it, so nothing appears on screen.
    bare.create();
    const QPointF at(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, at, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&bare, &press);
    // Read before the next call, which ends the inspection.
    const bool active = summary->Inspection().Active();
    summary->EndSummaryHistoryInspection();
    return active;
}

bool SelfTestRun::CheckHorizontalScrollPolicy() {
    SummaryPage* summary = links_.pages->summary;
    // The cast gives null when the Summary content is not a scroll area, and the check then fails.
    const auto* area = summary ? qobject_cast<const QScrollArea*>(summary->Content()) : nullptr;
    return area && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
}

// Opens a floating popout, closes the window and requires both to be gone. The main window is
// hidden after this, so checks that need it on screen must run earlier.
bool SelfTestRun::CheckClosingClosesPopout() {
    TaskManagerWindow& w = window_;
    const PopoutMode mode = links_.textMap->popoutMode;
    w.SetPopoutMode(PopoutMode::Floating);
    const bool opened = w.Popout() != nullptr;
    // Lets the pending events through, so the popout has been processed as an open window before
    // it is closed.
    QCoreApplication::processEvents();
    // The popout entries go back as the run found them, before the close stores the settings.
    links_.textMap->popoutMode = mode;
    RestorePopoutEntries(w.LiveSettings().extraStrings, startPopoutEntries_);
    // The quit flag keeps the tray gadgets from turning the close into a hide.
    w.CloseAndQuit();
    // Either outcome is accepted for the popout, destroyed or merely hidden, but it must have
    // opened in the first place.
    return opened && !w.isVisible() && !(w.Popout() && w.Popout()->isVisible());
}

// Checks two VFD text choices across display modes 0 to 6: choice 0 follows the mode through the
// table, and choice 3 stays cyan. In mode 3, choice 0 must give FFA600 and choice 3 must give
// 00FFFF.
bool SelfTestRun::CheckVfdTextColours() {
    const QColor automatic[] = {QColor(0x00, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF),
                                QColor(0x00, 0xFF, 0x00), QColor(0xFF, 0xA6, 0x00),
                                QColor(0x00, 0xFF, 0xFF), QColor(0xFF, 0x56, 0x4C),
                                QColor(0xD1, 0x56, 0xFF)};
    // The mode is also the index into the table above, so the bound and the seven entries have to
    // change together.
    for (int mode = 0; mode <= 6; ++mode)
        if (VfdTextColorFor(0, mode) != automatic[mode] ||
            VfdTextColorFor(3, mode) != QColor(0x00, 0xFF, 0xFF))
            return false;
    return true;
}

bool SelfTestRun::CheckSummaryDashboard() {
    const SummaryPage* summary = links_.pages->summary;
    return summary && summary->ContentShown();
}

// The probes run as statements ahead of the list, so the order of the list is that of the report
// and can change freely, while the order of the calls cannot.
std::vector<SelfTestCheckpoint> SelfTestRun::Checkpoints(const SelfTestPageFlags& flags) {
    TaskManagerWindow& w = window_;
    const bool contextMenus = CheckContextMenus();
    const bool diskScan = CheckFinishedDiskScan();
    const bool scanBloom = CheckScanProgressFollowsBloom();
    bool diskLayout = false;
    // Also fills diskLayout, so it has to run before the list reads that flag.
    const bool categories = CheckBenchmarkCategories(diskLayout);
    const bool viewMenu = CheckViewMenuEndsWithDisplayColor();
    const bool energy = CheckEnergyAndThermals();
    const bool selection = CheckPerformanceSelectionMemory();
    const bool dragged = CheckDraggedDeviceRow();
    const bool pressure = CheckSystemPressure();
    const bool gpu = CheckGpuGraphs();
    const bool interlude = CheckInterludeWord();
    const bool placement = CheckSettingsPlacement();
    const bool health = CheckProviderDiagnosticsLink();
    const bool nativeMouse = CheckNativeWindowMouse();
    const bool noHorizontal = CheckHorizontalScrollPolicy();
    const bool footer = CheckSummaryFooterTiles();
    const bool summaryCards = [&] {
        SummaryPage* summary = links_.pages->summary;
        // A missing answer from TopItemsKept() counts as a failure, as does a missing Summary
        // page.
        return summary && summary->TopLists().TopItemsKept().value_or(false);
    }();
    const bool dashboard = CheckSummaryDashboard();
    const GraphWidget* summaryCpuGraph =
        links_.pages->summary ? links_.pages->summary->Panels().Graphs()[0] : nullptr;
    // One sample is not enough: a line needs at least two points.
    const bool cpuSamples = summaryCpuGraph && summaryCpuGraph->SampleCount() > 1;
    const bool perfSamples = links_.pages->performance && links_.pages->performance->MainGraph() &&
                             links_.pages->performance->MainGraph()->SampleCount() > 1;
    // The walk's page visits chose Performance devices; the user's choice comes back first.
    w.LiveSettings().performanceSelectedDeviceKind = savedSelectionKind_;
    w.LiveSettings().performanceSelectedDeviceId = savedSelectionId_;
    w.RequestSettingsSave();
    // Stands after the page probes because it closes the window, and after the selection is
    // restored because closing stores the settings.
    const bool closing = CheckClosingClosesPopout();
    const bool vfd = CheckVfdTextColours();
    // The null test comes first so that validation never dereferences a missing snapshot; coherent
    // means that validation returns no findings.
    const bool coherent =
        links_.currentSnapshot() &&
        core::ValidateSnapshot(*links_.currentSnapshot(), core::ProcessKeyIndex{}).empty();

    // Entries such as menusReadable_ are not computed here: AppearanceWalk sets that one, so the
    // walks must have finished before this method is called.
    return {
        {"page stack complete", links_.pageStack() && links_.pageStack()->count() == kPageCount},
        {"every page visited", flags.everyPageVisited},
        {"snapshot present", links_.currentSnapshot() != nullptr},
        {"snapshot coherent", coherent},
        {"the summary card keeps its cells across samples", summaryCards},
        {"graph viewport guards", GraphWidget::SelfCheckCurveReachesEdges()},
        {"smooth graph curves preserve gaps and bounds", GraphWidget::SelfCheckSmoothCurveBounds()},
        {"native window mouse delivery preserves history tracking", nativeMouse},
        {"main content never scrolls horizontally", noHorizontal},
        {"summary CPU graph has samples", cpuSamples},
        {"performance graph has samples", perfSamples},
        {"CPU core grid exercised", flags.coreGrid},
        {"GPU engine and memory graphs exercised when available", gpu},
        {"System Pressure composite is present", pressure},
        {"Summary footer tiles keep equal widths as their readings change", footer},
        {"live meter exercised", flags.liveMeter},
        {"user detail pane populated", flags.userDetails},
        {"command bar state", commandBar_},
        {"Colors panel drives the display state", colorsPanel_},
        {"menus paint a readable ground under every theme", menusReadable_},
        {"a stray wheel does not change a setting", strayWheel_},
        {"a startup popout does not take activation", startupPopout_},
        {"popout placement drives the window", popoutPlacement_},
        {"popout shows the window's readout", popoutReadout_},
        {"closing the window closes the popout", closing},
        {"View ends with Display Color then Popout", viewMenu},
        {"Energy and Thermals are built, placed and in their own units", energy},
        {"the Performance selection is remembered and a fallback is not", selection},
        {"a dragged Performance row is persisted and keeps the selection", dragged},
        {"provider health routes to diagnostics", health},
        {"the contextual menu follows the page", contextMenus},
        {"typing the word on Settings reveals the interlude, silently", interlude},
        {"Settings moves between its page and modeless panel", placement},
        {"a finished disk scan reaches the page", diskScan},
        {"Disk Space scan progress follows the Bloom setting", scanBloom},
        {"the benchmark categories are the scored three, then Internet, then the score",
         categories},
        {"Disk benchmark path is below full-height gauges", diskLayout},
        {"VFD text is its own phosphor: explicit choices fixed, Automatic following the tint", vfd},
        {"Summary revealed its dashboard", dashboard},
    };
}

}  // namespace kavo::host::linux_client
