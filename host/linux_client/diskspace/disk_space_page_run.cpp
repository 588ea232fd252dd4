// The Disk Space page's targets and its scan run: starting, applying the worker's updates,
// pausing, saving a finished scan, and the scan that runs on the calling thread.
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QSignalBlocker>
#include <QWidget>
#include <chrono>
#include <thread>

#include "host/linux_client/diskspace/disk_scan_conversions.h"
#include "host/linux_client/diskspace/disk_scan_id.h"
#include "host/linux_client/diskspace/disk_space_canvas.h"
#include "host/linux_client/diskspace/disk_space_history_widget.h"
#include "host/linux_client/diskspace/disk_space_page_state.h"
#include "host/linux_client/diskspace/scan_root.h"

namespace kavo::host::linux_client {
namespace {

// The inline scan's callers accept a wait, so a live network share has time to answer its root's
// first measurement; a dead mount never answers, and the scan would hold the GUI thread with it.
constexpr std::chrono::milliseconds kInlineRootProbeWait{2000};
constexpr std::chrono::milliseconds kInlineRootProbePoll{50};

std::int64_t UnixSecondsNow() {
    return std::int64_t(std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count());
}

}  // namespace

void DiskSpacePage::RefreshTargets() {
    if (running) return;
    const QString previousKey = selectedTargetKey;
    std::vector<ScanTarget> chosen = std::move(chosenFolders);
    chosenFolders.clear();
    MergedScanTargets merged =
        MergeScanTargets(BuildScanTargets(sources_), std::move(chosen), previousKey);
    targets = std::move(merged.targets);
    chosenFolders = std::move(merged.chosenFolders);
    selectedTargetKey = merged.selectedKey;
    RebuildTargetCombo();
    if (selectedTargetKey == previousKey) return;
    DropOtherTargetsScan();
    RefreshPage();
}

void DiskSpacePage::RebuildTargetCombo() {
    const QSignalBlocker blocker(targetCombo);
    targetCombo->clear();
    for (const ScanTarget& target : targets) targetCombo->addItem(target.label);
    targetCombo->addItem(QWidget::tr("Choose Folder…"));
    SelectCurrentTarget();
}

void DiskSpacePage::SelectCurrentTarget() {
    const QSignalBlocker blocker(targetCombo);
    targetCombo->setCurrentIndex(std::max(0, FindScanTarget(targets, selectedTargetKey)));
}

void DiskSpacePage::ChooseTarget(int index) {
    if (running) {
        SelectCurrentTarget();
        return;
    }
    if (index == int(targets.size())) {
        const QString folder =
            seams_.chooseFolder
                ? seams_.chooseFolder(this)
                : QFileDialog::getExistingDirectory(this, QWidget::tr("Choose a folder to measure"),
                                                    QDir::homePath(), QFileDialog::ShowDirsOnly);
        if (folder.isEmpty())
            SelectCurrentTarget();
        else
            AddChosenFolder(folder);
        return;
    }
    if (index >= 0 && index < int(targets.size()))
        selectedTargetKey = targets[std::size_t(index)].key;
    DropOtherTargetsScan();
    RefreshPage();
}

void DiskSpacePage::AddChosenFolder(const QString& folder) {
    const std::string path = folder.toStdString();
    for (const ScanTarget& target : targets) {
        if (target.paths.size() == 1 && target.paths[0] == path) {
            selectedTargetKey = target.key;
            SelectCurrentTarget();
            DropOtherTargetsScan();
            RefreshPage();
            return;
        }
    }
    const ScanTarget chosen = MakeChosenFolderTarget(folder);
    selectedTargetKey = chosen.key;
    chosenFolders.push_back(chosen);
    targets.push_back(chosen);
    RebuildTargetCombo();
    DropOtherTargetsScan();
    RefreshPage();
}

ScanTarget DiskSpacePage::ShownTarget() const {
    if (running && runningTarget) return *runningTarget;
    if (result && shownScan) return shownScan->target;
    const int index = FindScanTarget(targets, selectedTargetKey);
    return index >= 0 ? targets[std::size_t(index)] : MakeHomeTarget();
}

void DiskSpacePage::DropOtherTargetsScan() {
    // Figures stand only under their own target: one not scanned yet shows the empty state (a
    // finished scan stays in the history), and a saved scan still loading is not wanted now.
    if (shownScan && shownScan->target.key == selectedTargetKey) return;
    history->InvalidatePendingLoad();
    openScanId.clear();
    historyList->ClearSelection();
    if (!shownScan) return;
    result.reset();
    completed = false;
    shownScan.reset();
    RefreshTransport();
}

void DiskSpacePage::ClearShownScan() {
    result.reset();
    completed = false;
    shownScan.reset();
    RefreshTransport();
    RefreshPage();
}

ScanTarget DiskSpacePage::SavedScanTarget(const std::string& savedRoot) {
    const auto select = [this](const ScanTarget& target) {
        selectedTargetKey = target.key;
        SelectCurrentTarget();
        return target;
    };
    for (const ScanTarget& target : targets) {
        if (RootTextOf(target) == savedRoot) return select(target);
    }
    const QString root = QString::fromStdString(savedRoot);
    // A folder picked in an earlier run is offered again while it exists.
    if (root.startsWith(u'/') &&
        diskspace::IsScanRootFolder(savedRoot, diskspace::ScanRootLinksOfThisRun())) {
        const ScanTarget chosen = MakeChosenFolderTarget(root);
        chosenFolders.push_back(chosen);
        targets.push_back(chosen);
        RebuildTargetCombo();
        return select(chosen);
    }
    // A volume not mounted now, or a folder gone: named by what the scan saved.
    ScanTarget gone;
    gone.label = DiskScanRootDisplayName(savedRoot);
    if (root.startsWith(u'/')) gone.paths.push_back(savedRoot);
    return gone;
}

std::string DiskSpacePage::RootTextOf(const ScanTarget& target) const {
    // Home and picked folders are saved under their path; volumes and All Disks by name.
    const bool byPath =
        target.key == HomeTargetKey() || FindScanTarget(chosenFolders, target.key) >= 0;
    if (byPath && !target.paths.empty()) return target.paths.front();
    return target.label.toStdString();
}

void DiskSpacePage::CloseSavedScan() {
    history->InvalidatePendingLoad();
    openScanId.clear();
    historyList->ClearSelection();
    message.reset();
    startedAt = UnixSecondsNow();
}

void DiskSpacePage::Start() {
    if (running) return;
    StopWorker();
    const std::uint64_t runGeneration = ++generation;
    const int index = FindScanTarget(targets, selectedTargetKey);
    const ScanTarget target = index >= 0 ? targets[std::size_t(index)] : MakeHomeTarget();
    result.reset();
    running = true;
    completed = false;
    abandoned = false;
    runningTarget = target;
    shownScan = ShownScan{target, {}};
    CloseSavedScan();
    rootText = RootTextOf(target);
    paused->exchange(false);
    const std::uint64_t expected = MeasureTargetCapacity(target, sources_).usedBytes;
    progressOwnSize = expected != 0 && FindScanTarget(chosenFolders, target.key) < 0;
    try {
        auto scan = seams_.runScan
                        ? seams_.runScan
                        : [](const std::vector<std::string>& roots, std::uint64_t expectedBytes,
                             const std::atomic<bool>* pauseFlag, std::stop_token stopToken,
                             diskspace::DiskScanUpdateCallback onUpdate) {
                              diskspace::RunDiskScan(roots, expectedBytes, pauseFlag,
                                                     std::move(stopToken), std::move(onUpdate));
                          };
        // The worker may be let go and outlive the page: it touches only its own copies and
        // the post box, and the calls it posts run on the GUI thread only while the page lives.
        worker.Start(
            [this, scan = std::move(scan), roots = target.paths, expected, runGeneration,
             paused = paused](std::stop_token stopToken, diskspace::DiskScanPostBox& post) {
                try {
                    scan(roots, expected, paused.get(), std::move(stopToken),
                         [this, runGeneration,
                          &post](std::unique_ptr<diskspace::DiskScanUpdate> update) {
                             std::shared_ptr<diskspace::DiskScanUpdate> shared = std::move(update);
                             post.Post([this, runGeneration, shared] {
                                 ApplyScanUpdate(runGeneration, shared);
                             });
                         });
                } catch (...) {
                    post.Post([this, runGeneration] { ReportWorkerFailure(runGeneration); });
                }
                post.Post([this, runGeneration] { WorkerEnded(runGeneration); });
            });
    } catch (...) {
        running = false;
        runningTarget.reset();
        RefreshTransport();
        RefreshPage();
        SetStatusText(QWidget::tr("Disk scan failed: worker could not be started"), QString());
        return;
    }
    RefreshTransport();
    RefreshPage();
}

void DiskSpacePage::ApplyScanUpdate(std::uint64_t runGeneration,
                                    std::shared_ptr<diskspace::DiskScanUpdate> update,
                                    InlineScanHistory history) {
    if (!update || runGeneration != generation) return;
    result = std::move(update);
    if (result->complete) {
        running = false;
        completed = true;
        runningTarget.reset();
        StopWorker();
        if (history == InlineScanHistory::kSave && diskspace::ShouldSaveCompletedScan(*result))
            SaveCompletedScan(*result);
    }
    RefreshTransport();
    RefreshPage();
}

void DiskSpacePage::ReportWorkerFailure(std::uint64_t runGeneration) {
    if (runGeneration != generation) return;
    running = false;
    completed = false;
    runningTarget.reset();
    RefreshTransport();
    RefreshPage();
    SetStatusText(QWidget::tr("Disk scan failed: worker resource error"), QString());
}

void DiskSpacePage::WorkerEnded(std::uint64_t runGeneration) {
    // A worker that was let go has ended after all: its last update has landed before this.
    if (runGeneration != generation || !abandoned) return;
    abandoned = false;
    RefreshPage();
}

void DiskSpacePage::TogglePause() {
    if (!running) return;
    paused->exchange(!paused->load());
    RefreshTransport();
    RefreshPage();
}

void DiskSpacePage::SaveCompletedScan(const diskspace::DiskScanUpdate& update) {
    const std::int64_t finished = UnixSecondsNow();
    diskscan::DiskScanSnapshot snapshot = diskspace::DiskScanSnapshotFromUpdate(
        update, NewDiskScanId(), rootText, startedAt, finished);
    history->Save(std::move(snapshot), [this](std::optional<std::string> error,
                                              diskscan::DiskScanHistoryListing listing) {
        ApplyHistoryListing(std::move(listing));
        if (error) {
            message = SaveFailureText(*error);
            SyncMessageBar();
        }
    });
}

void DiskSpacePage::RunScanInline(const QString& folder, InlineScanHistory history) {
    StopWorker();
    running = false;
    abandoned = false;
    const std::uint64_t runGeneration = ++generation;
    runningTarget.reset();
    AddChosenFolder(folder);
    const int index = FindScanTarget(targets, selectedTargetKey);
    const ScanTarget target = index >= 0 ? targets[std::size_t(index)] : MakeHomeTarget();
    CloseSavedScan();
    shownScan = ShownScan{target, {}};
    rootText = RootTextOf(target);

    const std::vector<std::string> roots{folder.toStdString()};
    // The scan runs on this thread: a root that does not answer (a stalled FUSE or network
    // mount) would block it in the kernel for good, and signals handled on the event loop with
    // it. Such a run ends with the notice instead, once the root has had its time to answer.
    const auto pending = [](const std::vector<VolumeProbeResult>& results) {
        return !results.empty() && results.front().status == VolumeProbeStatus::pending;
    };
    QElapsedTimer clock;
    clock.start();
    std::vector<VolumeProbeResult> root = sources_.probe(roots, kInlineRootProbeWait);
    // The probe does not wait for a measurement an earlier call started (the page measures its
    // targets too); that one has the rest of the same time to finish.
    while (pending(root) && clock.elapsed() < kInlineRootProbeWait.count()) {
        std::this_thread::sleep_for(kInlineRootProbePoll);
        root = sources_.probe(roots, kInlineRootProbePoll);
    }
    if (pending(root)) {
        result.reset();
        completed = false;
        abandoned = true;
        RefreshTransport();
        RefreshPage();
        return;
    }

    std::shared_ptr<diskspace::DiskScanUpdate> newest;
    std::stop_source neverStopped;
    const auto keepNewest = [&newest](std::unique_ptr<diskspace::DiskScanUpdate> update) {
        newest = std::move(update);
    };
    if (seams_.runScan)
        seams_.runScan(roots, 0, paused.get(), neverStopped.get_token(), keepNewest);
    else
        diskspace::RunDiskScan(roots, 0, paused.get(), neverStopped.get_token(), keepNewest);

    if (newest) {
        completed = newest->complete;
        if (runGeneration == generation) ApplyScanUpdate(runGeneration, std::move(newest), history);
    } else {
        completed = false;
    }

    // Callers inspect the map right away: let the balls come to rest without a timer.
    diskspace::BubbleLayout& layout = canvas->Layout();
    double t = canvas->ClockSeconds();
    for (int i = 0; i < 240 && !layout.IsSettled(); ++i) layout.Advance(t += 1.0 / 60.0);
}

}  // namespace kavo::host::linux_client
