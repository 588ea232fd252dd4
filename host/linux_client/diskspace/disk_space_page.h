#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "host/linux_client/diskspace/folder_scanner.h"
#include "host/linux_client/diskspace/scan_targets.h"

class QAbstractButton;
class QMessageBox;
class QWidget;

// The Disk Space page: pick a target, scan it on a worker thread, watch the result fill in and
// reopen saved scans. The window holds the page as a plain widget and drives it only through
// these functions; each does nothing (or gives its default) for a widget that is not the page.
namespace kavo::host::linux_client {

struct DiskSpacePageSeams {
    // Mount table, volume probe and directory test; the real ones where unset.
    std::optional<ScanTargetSources> targetSources;
    // The saved-scan folder; ScanHistoryFolder() where unset.
    std::optional<std::filesystem::path> historyFolder;
    // Runs the stop confirmation and gives the button chosen (null when closed).
    std::function<QAbstractButton*(QMessageBox&)> runStopBox;
    // Asks for a folder to measure; empty when cancelled.
    std::function<QString(QWidget* parent)> chooseFolder;
    // The walk itself, RunDiskScan where unset.
    std::function<void(const std::vector<std::string>& roots, std::uint64_t expectedBytes,
                       const std::atomic<bool>* pauseFlag, std::stop_token stopToken,
                       diskspace::DiskScanUpdateCallback onUpdate)>
        runScan;
};

QWidget* CreateDiskSpacePage(QWidget* parent, DiskSpacePageSeams seams = {});

int DiskSpacePageGroup(QWidget* page);
void SetDiskSpacePageGroup(QWidget* page, int group);
int DiskSpacePageView(QWidget* page);
void SetDiskSpacePageView(QWidget* page, int view);
void SetDiskSpacePageStopConfirmationHooks(QWidget* page, std::function<bool()> isSuppressed,
                                           std::function<void()> suppress);
bool IsDiskSpaceScanRunning(QWidget* page);
bool IsDiskSpaceScanPaused(QWidget* page);
QString DiskSpacePageStatusText(QWidget* page);
int DiskSpaceCanvasBallCount(QWidget* page);
// Stops a running scan (letting go of one held inside the file system) and joins the page's
// other threads; changes no widget.
void ShutdownDiskSpacePage(QWidget* page);
void SetDiskSpacePageAnimationRate(QWidget* page, int framesPerSecond);
QStringList DiskSpaceGroupNames();
QStringList DiskSpaceViewNames();
// 0 start, 1 pause or resume, 2 stop (after the page's confirmation); others nothing.
void DiskSpacePageScanCommand(QWidget* page, int command);
// Whether a finished inline scan joins the saved history: a probe's scan of the program's own
// folder must not take the place of one of the user's.
enum class InlineScanHistory { kSave, kLeaveOut };
// Selects the folder and scans it on the calling thread, ending with the balls at rest.
void RunDiskSpaceScanInline(QWidget* page, const QString& folder,
                            InlineScanHistory history = InlineScanHistory::kSave);

}  // namespace kavo::host::linux_client
