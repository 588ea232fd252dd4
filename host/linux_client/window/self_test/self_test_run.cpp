/*
 * Drives the live main window through a timed list of steps, records what they find in member
 * flags, and turns those flags into the process exit code. Begin puts the timetable into
 * single-shot timers, so the steps run from the event loop in between the window's own work. Steps
 * that depend on data, such as a snapshot or a filled process table, try again every 50 ms until a
 * budget runs out. FinalStep waits for the process checkpoint to settle, then Finish collects the
 * results and prints what failed to stderr.
 */
#include "host/linux_client/window/self_test/self_test_run.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <cstdio>
#include <utility>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/users/session_row_key.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/self_test/window_self_test_steps.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// Adds no newline, so the caller's text has to end with one.
void SelfTestPrint(const char* line) { std::fputs(line, stderr); }

}  // namespace

// Tests the condition at once and then about every 50 ms, and runs one of the two callbacks, once.
// Destroying `context` drops the pending timer, and then neither callback runs. The first test
// happens inside this call, so onSuccess can run before PollUntil returns.
void PollUntil(QObject* context, std::function<bool()> condition, std::function<void()> onSuccess,
               std::function<void()> onTimeout, std::int64_t remainingMs) {
    Q_ASSERT(condition && onSuccess && onTimeout);
    if (condition()) {
        onSuccess();
        return;
    }
    // The condition is tested before the budget, so the last slice still counts: with 100 ms left
    // it is tested at 0, 50 and 100 ms, and only then does onTimeout run.
    if (remainingMs <= 0) {
        onTimeout();
        return;
    }
    QTimer::singleShot(50, context,
                       [context, condition = std::move(condition), onSuccess = std::move(onSuccess),
                        onTimeout = std::move(onTimeout), remainingMs]() mutable {
                           // The captures can be moved onward because a single-shot timer calls
                           // this lambda once; without `mutable` they would be const and be copied
                           // on each round.
                           PollUntil(context, std::move(condition), std::move(onSuccess),
                                     std::move(onTimeout), remainingMs - 50);
                       });
}

SelfTestRun::SelfTestRun(TaskManagerWindow& window, SelfTestLinks links)
    : window_(window), links_(std::move(links)) {}

// Delays count from the moment of this call. The window is the timer's context, so its destruction
// cancels pending steps; the run is not, so a step that captures `this` needs the run alive when
// it fires.
void SelfTestRun::At(int ms, std::function<void()> step) {
    QTimer::singleShot(ms, &window_, std::move(step));
}

void SelfTestRun::Begin() {
    TaskManagerWindow& w = window_;
    links_.stopStartupUpdateCheck();
    // The steps drive the Settings controls before they show the page.
    if (links_.pages->settings) links_.pages->settings->EnsureBuilt();
    // Starts true because its steps can only clear it, while the flags set to false below have to
    // be earned by a step that really ran.
    commandBar_ = true;
    (*links_.visitedPages).fill(false);
    colorsPanel_ = false;
    menusReadable_ = false;
    strayWheel_ = false;
    projectionRecorded_ = false;
    if (links_.pages->summary) links_.pages->summary->TopLists().ForgetTopItemsKept();
    processState_ = ProcessCheckpoint::pending;
    // Must outlast the process poll. That poll starts at 2250 ms and may take 4000, ending near
    // 6250; FinalStep starts at 2500 and can wait until about 7500, so a timeout is normally
    // recorded before the verdict.
    finalWaitMs_ = 5000;
    snapshotWaitMs_ = 2000;
    // The selection and the popout entries are read before any step is due, so they hold what the
    // run found at its start.
    savedSelectionKind_ = w.LiveSettings().performanceSelectedDeviceKind;
    savedSelectionId_ = w.LiveSettings().performanceSelectedDeviceId;
    startPopoutEntries_ = PopoutEntries(w.LiveSettings().extraStrings);
    // The run checks the program, not the user's choices: whatever its probes move stays in
    // this process, and the settings file is left as it was.
    links_.holdSettingsWrites();

    // `w` refers to the window itself, so capturing it by reference stays valid after Begin
    // returns; `i` has to be copied because the loop changes it.
    for (int i = 0; i < kPageCount; ++i) At(100 + 80 * i, [&w, i] { w.ShowPage(i); });
    for (int ms : {150, 600, 1050, 1500}) At(ms, [this] { links_.requestImmediateSample(); });
    // This step and the two after it show their own page first, so they do not depend on which
    // page the walk has reached.
    At(430, [this] { CommandBarStep(kStartupPage, QMainWindow::tr("Enable / Disable")); });
    At(510, [this] { UsersStep(); });
    At(590, [this] { CommandBarStep(kServicesPage, QMainWindow::tr("Start / Stop")); });
    At(900, [this] { StrayWheelStep(); });
    // StrayWheelStep can leave Settings in front; this brings Processes back well ahead of the
    // checkpoint that polls its table at 2250 ms.
    At(1300, [&w] { w.ShowPage(kProcessesPage); });
    At(1700, [this] { PopoutStep(); });
    At(2250, [this] { ProcessCheckpointStep(); });
    At(2350, [this] { ColorsPanelStep(); });
    At(2400, [this] { AppearanceWalk(); });
    At(2500, [this] { FinalStep(); });
}

bool SelfTestRun::CommandBarShows(const QString& expected) const {
    const CommandBarWidgets& bar = *links_.commandBar;
    return bar.filterBox && bar.pageActionButton && bar.filterBox->isVisible() &&
           bar.pageActionButton->isVisible() && bar.pageActionButton->text() == expected;
}

void SelfTestRun::CommandBarStep(int page, const QString& expected) {
    window_.ShowPage(page);
    // A failure sticks: once commandBar_ is false, later steps leave it so, and one good page
    // cannot hide an earlier bad one.
    if (commandBar_) commandBar_ = CommandBarShows(expected);
}

// Walks up to three kinds of row: a session the caller may disconnect, one it may not, and a
// member process. Only the first should enable the button. A kind this machine lacks is noted on
// stderr and does not fail the run.
void SelfTestRun::UsersStep() {
    TaskManagerWindow& w = window_;
    w.ShowPage(kUsersPage);
    if (commandBar_) commandBar_ = CommandBarShows(QMainWindow::tr("Disconnect"));
    UsersPage* users = links_.pages->users;
    QTableWidget* table = users ? users->Table() : nullptr;
    QPushButton* button = links_.commandBar->pageActionButton;
    if (!users || !table || !button) {
        commandBar_ = false;
        return;
    }
    const auto selectRow = [&](int row) {
        table->setCurrentCell(row, 0);
        table->selectRow(row);
        // Called directly so the button's state is current when the caller reads it on the next
        // line.
        w.UpdatePageActionButton();
    };
    const auto sessionSelected = [&] { return users->SelectedSession().has_value(); };

    int mine = -1;
    int theirs = -1;
    const std::vector<UsersRowKey>& keys = users->RowKeys();
    // Row keys and table rows are matched by index, so the loop stops at the shorter of the two.
    for (std::size_t row = 0; row < keys.size() && int(row) < table->rowCount(); ++row) {
        if (!keys[row].isSessionRow) continue;
        const bool can = users->CanDisconnectSession(keys[row].session);
        if (can && mine < 0) mine = int(row);
        if (!can && theirs < 0) theirs = int(row);
    }
    if (mine >= 0) {
        selectRow(mine);
        if (commandBar_) commandBar_ = sessionSelected() && button->isEnabled();
    } else {
        SelfTestPrint(
            "self-test note: no Users session header for the calling account on this machine, "
            "so the enabled-Disconnect case was not walked\n");
    }
    if (theirs >= 0) {
        selectRow(theirs);
        if (commandBar_) commandBar_ = sessionSelected() && !button->isEnabled();
    } else {
        SelfTestPrint(
            "self-test note: no Users session header for another account on this machine, so "
            "the disabled-Disconnect header case was not walked\n");
        // Only when neither header was found: if `mine` was selected above, the button was just
        // required to be enabled and still belongs to that row.
        if (mine < 0 && commandBar_) commandBar_ = !button->isEnabled();
    }

    // Every session expanded, so member rows exist to walk.
    const std::vector<std::string> savedExpanded = w.LiveSettings().expandedUserIDs;
    const auto snapshot = links_.currentSnapshot();
    if (snapshot) {
        std::vector<std::string> all;
        for (const core::SessionSnapshot& session : snapshot->sessions)
            all.push_back(SessionRowKey(session));
        w.LiveSettings().expandedUserIDs = all;
        users->RefreshTable(*snapshot);
    }
    int member = -1;
    // The refresh may have rebuilt the rows, so the keys are asked for again here instead of using
    // `keys` from before it.
    for (std::size_t row = 0; row < users->RowKeys().size() && int(row) < table->rowCount(); ++row)
        if (!users->RowKeys()[row].isSessionRow) {
            member = int(row);
            break;
        }
    if (member >= 0) {
        selectRow(member);
        if (commandBar_) commandBar_ = !sessionSelected() && !button->isEnabled();
    } else {
        SelfTestPrint(
            "self-test note: no Users member-process row on this machine, so the "
            "disabled-Disconnect member-row case was not walked\n");
    }
    // Undoes the expansion in the live settings and redraws from the same snapshot, so later steps
    // see the table as it was.
    w.LiveSettings().expandedUserIDs = savedExpanded;
    if (snapshot) users->RefreshTable(*snapshot);
    // Finish expects a filled details pane whenever the table has rows, so a row must be selected
    // before RefreshDetails runs.
    if (table->rowCount() > 0 && !table->selectionModel()->hasSelection()) table->selectRow(0);
    users->RefreshDetails();
    w.UpdatePageActionButton();
}

// Checks that the wheel leaves an unfocused combo box alone and moves a focused one. Leaving early
// keeps strayWheel_ false, as Begin set it.
void SelfTestRun::StrayWheelStep() {
    TaskManagerWindow& w = window_;
    SettingsPage* settings = links_.pages->settings;
    QComboBox* box = settings ? settings->General().DefaultPageSelector() : nullptr;
    if (!box || box->count() <= 1) return;
    w.ShowPage(kSettingsPage);
    if (!box->isVisible()) return;
    PopoutWindow* popout = w.Popout();
    // Has to be read before activateWindow below changes the answer. It is false only when a
    // popout exists and is active while the main window is not.
    startupPopout_ = !popout || w.isActiveWindow() || !popout->isActiveWindow();

    const auto wheel = [box] {
        const QPointF at(1, 1);
        // An angle delta of -120 is one wheel notch downwards. sendEvent delivers it
        // synchronously, so the index can be compared straight afterwards.
        QWheelEvent event(at, box->mapToGlobal(at), QPoint(0, -120), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box, &event);
    };
    const int remembered = box->currentIndex();
    box->clearFocus();
    wheel();
    strayWheel_ = box->currentIndex() == remembered;
    w.activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    // Focus may be refused, for instance when the window did not become active; then the unfocused
    // half alone decides the result.
    if (box->hasFocus()) {
        const int before = box->currentIndex();
        wheel();
        strayWheel_ = strayWheel_ && box->currentIndex() != before;
    }
    box->clearFocus();
    box->setCurrentIndex(remembered);
}

void SelfTestRun::PopoutStep() {
    // Allows up to 40 retries of 50 ms for a first snapshot, then runs the popout checks whether
    // or not one arrived.
    if (!links_.currentSnapshot() && snapshotWaitMs_ > 0) {
        snapshotWaitMs_ -= 50;
        At(50, [this] { PopoutStep(); });
        return;
    }
    CheckPopoutModes();
}

void SelfTestRun::ShowPerformanceCpu() {
    window_.ShowPage(kPerformancePage);
    if (PerformancePage* page = links_.pages->performance)
        page->SelectDeviceKind(core::DeviceKind::cpu);
}

// Both outcomes end on the Performance page with the CPU selected, because Finish tests whether
// the core grid and the meter are visible.
void SelfTestRun::ProcessCheckpointStep() {
    PollUntil(
        &window_, [this] { return CheckProcessTablePopulated(); },
        [this] {
            CheckProcessTreeCommands();
            processState_ = ProcessCheckpoint::ran;
            ShowPerformanceCpu();
        },
        [this] {
            processState_ = ProcessCheckpoint::gaveUp;
            ShowPerformanceCpu();
        },
        4000);
}

void SelfTestRun::ColorsPanelStep() { colorsPanel_ = CheckColorsPanelDrivesDisplay(); }

void SelfTestRun::FinalStep() {
    // If the budget ends while the state is still pending, Finish goes ahead and
    // ProcessCheckpointReport counts that as a failure.
    if (processState_ == ProcessCheckpoint::pending && finalWaitMs_ > 0) {
        finalWaitMs_ -= 50;
        At(50, [this] { FinalStep(); });
        return;
    }
    const bool passed = Finish();
    QCoreApplication::exit(passed ? 0 : 2);
}

// The order matters: the page flags are read first, while the page left by the process checkpoint
// is still showing, and the walks that follow may switch pages.
bool SelfTestRun::Finish() {
    TaskManagerWindow& w = window_;
    SelfTestPageFlags flags;
    flags.everyPageVisited = true;
    for (int i = 0; i < kPageCount; ++i)
        flags.everyPageVisited &= (*links_.visitedPages)[std::size_t(i)];
    const DetailPaneWidget* processPane =
        links_.pages->processes ? links_.pages->processes->DetailsPane() : nullptr;
    flags.processDetails = processPane && !processPane->Entries().empty();
    if (UsersPage* users = links_.pages->users) {
        // An empty table passes without details; with one row or more, the pane must have entries.
        flags.userDetails =
            users->Table() && users->Details() &&
            (users->Table()->rowCount() == 0 || !users->Details()->Entries().empty());
    }
    if (const PerformancePage* performance = links_.pages->performance) {
        const CpuCoreGridWidget* grid = performance->Graphs().CpuGrid();
        // One cell is needed for each logical processor, so a snapshot with 8 needs exactly 8
        // cells, and an empty grid fails even against an empty processor list.
        flags.coreGrid = grid && grid->isVisible() && links_.currentSnapshot() &&
                         grid->CellCount() > 0 &&
                         std::size_t(grid->CellCount()) ==
                             links_.currentSnapshot()->system.logicalProcessors.size();
        flags.liveMeter = performance->Meter() && performance->Meter()->isVisible();
    }

    const bool services = WindowSelfTestSteps::ServicesPage(w, links_);
    const bool remoteIdle = w.Modes().Remote().ProbeIdle();
    const bool frameRate = WindowSelfTestSteps::VisualFrameRate(w, links_);
    const bool presence = WindowSelfTestSteps::SurfacePresence(w, links_);
    // These walks need the window shown and running; the checkpoint list ends by closing it.
    summaryKeyboard_ = WindowSelfTestSteps::SummaryKeyboard(links_);
    benchmarksReturn_ = WindowSelfTestSteps::BenchmarksPage(links_);

    std::vector<SelfTestCheckpoint> list = Checkpoints(flags);
    list.push_back(
        {"Startup, Users and Services hide, show, size and sort through their headers", services});
    list.push_back(
        {"the Summary cards take Tab in reading order, show a ring, open on Space and "
         "enter history on Return",
         summaryKeyboard_});
    list.push_back(
        {"Return in the Benchmarks category list presses the page's Start", benchmarksReturn_});
    list.push_back(
        {"the remote server stays closed in a launch that never permitted it", remoteIdle});
    list.push_back(
        {"a locked screen stops every frame clock and the unlock restarts them", presence});

    bool passed = true;
    if (!frameRate) {
        SelfTestPrint("Visual frame rate controls/timers failed\n");
        passed = false;
    }
    // Without a catalogue, Qt only fills in the number and returns "1 file(s)", so a surviving
    // "(s)" shows that no plural form was found.
    const QString files = QCoreApplication::translate("QWidget", "%n file(s)", nullptr, 1);
    if (files.contains(QStringLiteral("(s)"))) {
        SelfTestPrint("No translation catalogue was installed\n");
        passed = false;
    }
    for (const SelfTestCheckpoint& checkpoint : list) {
        if (checkpoint.passed) continue;
        std::fprintf(stderr, "self-test FAILED: %s\n", checkpoint.message);
        passed = false;
    }
    // The report is called first so that its messages are printed even when `passed` is already
    // false; the other order would skip it.
    return ProcessCheckpointReport() && passed;
}

// Pending and gaveUp share the second branch: the four flags mean nothing if the checks never ran,
// so it prints the state of the page instead.
bool SelfTestRun::ProcessCheckpointReport() {
    if (processState_ == ProcessCheckpoint::ran) {
        const ProcessesPage* processes = links_.pages->processes;
        const DetailPaneWidget* pane = processes ? processes->DetailsPane() : nullptr;
        const std::pair<const char*, bool> checks[] = {
            {"process projection matches snapshot", projectionRecorded_ && projectionMatched_},
            {"process detail pane populated", pane && !pane->Entries().empty()},
            {"expand/collapse all writes the collapsed set", expandCollapse_},
            {"a collapsed section heading stays collapsed", collapsedHeading_},
        };
        bool passed = true;
        for (const auto& [message, ok] : checks) {
            if (ok) continue;
            std::fprintf(stderr, "self-test FAILED: %s\n", message);
            passed = false;
        }
        return passed;
    }
    const ProcessTreeView* view =
        links_.pages->processes ? links_.pages->processes->View() : nullptr;
    // -1 means there was no view or model, which keeps that case apart from a model with 0 rows.
    const int rows = view && view->model() ? view->model()->rowCount() : -1;
    std::fprintf(stderr,
                 "self-test FAILED: the process checkpoint never got a model built from a live "
                 "snapshot, so its four checks did not run. projection recorded: %s; process "
                 "rows: %d; page visible: %s. This is not a projection mismatch.\n",
                 projectionRecorded_ ? "yes" : "no", rows,
                 window_.ShouldRefreshLive() ? "yes" : "no");
    return false;
}

}  // namespace kavo::host::linux_client
