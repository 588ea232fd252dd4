#pragma once

// The Disk Space page's class, shared by the files that build, run and refresh it. Nothing
// outside this folder includes it: the window uses the functions of disk_space_page.h.

#include <QComboBox>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/diskscan/disk_scan_history_records.h"
#include "host/linux_client/diskspace/disk_scan_history_client.h"
#include "host/linux_client/diskspace/disk_scan_update.h"
#include "host/linux_client/diskspace/disk_scan_worker.h"
#include "host/linux_client/diskspace/disk_space_page.h"
#include "host/linux_client/diskspace/scan_targets.h"
#include "host/linux_client/widgets/fitting_combo_box.h"
#include "host/linux_client/widgets/surface_presence.h"

class QLabel;
class QProgressBar;
class QTableWidget;
class QTimer;

namespace kavo::host::linux_client {

class DiskSpaceCanvasWidget;
class DiskSpaceHistoryWidget;
class DiskSpaceMessageBar;
class VfdMeterWidget;

// A push button drawn in one accent colour: Start green, Pause yellow, Stop red.
class TransportButton : public QPushButton {
  public:
    TransportButton(const QString& text, const QColor& accent, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor accent_;
};

// Rebuilds its list each time it opens, so mounts and unmounts show up.
class TargetComboBox : public FittingComboBox {
  public:
    using FittingComboBox::FittingComboBox;
    std::function<void()> popupHook;
    void showPopup() override;
};

class DiskSpacePage : public QWidget, public SurfacePresenceListener {
  public:
    DiskSpacePage(QWidget* parent, DiskSpacePageSeams seams);
    ~DiskSpacePage() override;

    // Construction.
    void Build();
    QWidget* BuildControls();
    QWidget* BuildMapPane();
    QWidget* BuildHistoryPane();
    QWidget* BuildDetailsPanel();

    // Transport and stopping.
    void RefreshTransport();
    void RequestStop();
    // False when the worker did not end within the grace and was let go.
    bool StopWorker();
    void Shutdown();
    void SetAnimationRate(int framesPerSecond);
    void SetGroup(int value);
    void SetView(int value);

    // Targets.
    void RefreshTargets();
    void RebuildTargetCombo();
    void SelectCurrentTarget();
    void AddChosenFolder(const QString& folder);
    void ChooseTarget(int index);
    ScanTarget ShownTarget() const;
    void DropOtherTargetsScan();
    ScanTarget SavedScanTarget(const std::string& rootText);

    // The scan run.
    void Start();
    void ApplyScanUpdate(std::uint64_t runGeneration,
                         std::shared_ptr<diskspace::DiskScanUpdate> update,
                         InlineScanHistory history = InlineScanHistory::kSave);
    void ReportWorkerFailure(std::uint64_t runGeneration);
    void WorkerEnded(std::uint64_t runGeneration);
    void TogglePause();
    void SaveCompletedScan(const diskspace::DiskScanUpdate& update);
    void RunScanInline(const QString& folder, InlineScanHistory history);
    std::string RootTextOf(const ScanTarget& target) const;
    void CloseSavedScan();
    void ClearShownScan();

    // Showing the state.
    void RefreshPage();
    // What the scan on screen has measured, as the status line says it: its size and its
    // count of files (nothing yet counts as none).
    std::pair<QString, QString> MeasuredSoFar() const;
    void SetStatusText(const QString& text, const QString& linkWord);
    void SyncMessageBar();

    // Saved scans.
    void OpenHistoryEntry(const diskscan::DiskScanSummary& summary);
    void DeleteHistoryEntry(const diskscan::DiskScanSummary& summary);
    void DeleteAllHistory();
    void ApplyHistoryListing(diskscan::DiskScanHistoryListing listing);

    const ScanTargetSources& Sources() const { return sources_; }

    int group = 2;
    int view = 0;
    std::vector<ScanTarget> targets;
    std::vector<ScanTarget> chosenFolders;
    QString selectedTargetKey;
    std::shared_ptr<diskspace::DiskScanUpdate> result;
    // Whose figures `result` holds: the target scanned, and the saved scan they were loaded
    // from (empty for a scan run here). The heading names this target, not the box's choice.
    struct ShownScan {
        ScanTarget target;
        std::string savedId;
    };
    std::optional<ShownScan> shownScan;
    std::optional<ScanTarget> runningTarget;
    // Shared with the worker, which may outlive the page when it is let go.
    std::shared_ptr<std::atomic<bool>> paused = std::make_shared<std::atomic<bool>>(false);
    diskspace::DiskScanWorker worker{this};
    std::uint64_t generation = 0;
    bool running = false;
    bool completed = false;
    bool abandoned = false;  // the stopped worker was let go and has not ended yet
    // The running or last scan's progress counts against an expected size of its own. A
    // picked folder is measured against its whole volume's used space, which says nothing of
    // how far the folder's walk is, so until it ends no percentage is shown or asked with.
    bool progressOwnSize = false;
    std::function<bool()> isStopConfirmationSuppressed;
    std::function<void()> suppressStopConfirmation;
    std::unique_ptr<DiskScanHistoryClient> history;
    std::string rootText;
    std::int64_t startedAt = 0;
    std::string openScanId;
    std::vector<std::string> unreadableHistoryIds;
    std::optional<QString> message;

    DiskSpaceCanvasWidget* canvas = nullptr;
    TargetComboBox* targetCombo = nullptr;
    QComboBox* groupCombo = nullptr;
    QComboBox* viewCombo = nullptr;
    QLabel* shownItemsLabel = nullptr;
    QLabel* rootLabel = nullptr;
    TransportButton* startButton = nullptr;
    TransportButton* pauseButton = nullptr;
    TransportButton* stopButton = nullptr;
    VfdMeterWidget* progressMeter = nullptr;
    QLabel* statusLabel = nullptr;
    QString statusText;
    QWidget* omissionsRow = nullptr;
    QLabel* omissionsNote = nullptr;
    QLabel* capacityNameLabel = nullptr;
    QProgressBar* capacityBar = nullptr;
    QLabel* capacityDetailLabel = nullptr;
    std::array<QLabel*, diskspace::kDiskScanCategoryCount> categoryValueLabels{};
    QLabel* breakdownHeading = nullptr;
    QTableWidget* breakdownTable = nullptr;
    QTableWidget* largestFilesTable = nullptr;
    DiskSpaceHistoryWidget* historyList = nullptr;
    DiskSpaceMessageBar* messageBar = nullptr;
    QTimer* animationTimer = nullptr;
    int animationRate = 60;

  protected:
    void showEvent(QShowEvent* event) override;
    void SurfacePresenceChanged(bool present) override;

  private:
    DiskSpacePageSeams seams_;
    ScanTargetSources sources_;
};

// The page behind a widget pointer the window holds, or null.
DiskSpacePage* AsDiskSpacePage(QWidget* widget);

}  // namespace kavo::host::linux_client
