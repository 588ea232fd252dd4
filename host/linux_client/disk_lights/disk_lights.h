#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/linux_client/disk_lights/disk_activity.h"
#include "host/linux_client/disk_lights/disk_inventory.h"
#include "host/linux_client/disk_lights/disk_light_colors.h"
#include "host/linux_client/disk_lights/disk_lights_settings.h"
#include "host/linux_client/page_kit/request_worker.h"
#include "host/linux_client/page_kit/result_mailbox.h"

class QTimer;
class QWidget;

namespace kavo::host::linux_client {

class DiskLightsStripWidget;
class VolumeProbe;

// The machine as the disk lights see it. Every member left empty is the real one.
struct DiskLightsSeams {
    DiskInventoryRoots roots;
    // Monotonic milliseconds; empty: an elapsed timer started with the lights.
    std::function<std::int64_t()> clock;
    // Replaces the list with the counters of the wanted disks; empty: diskstats under
    // roots.proc, read through one kept DiskCounterReader.
    std::function<void(const std::set<std::string>& wanted, DiskCounterList& counters)>
        readCounters;
    // The probe the tooltip asks about free space; null: the process-wide one.
    VolumeProbe* volumeProbe = nullptr;
};

// What the disk lights need of the main window.
struct DiskLightsLinks {
    // Parent of the timers and of the settings dialog; its show and hide events gate polling.
    QWidget* window = nullptr;
    // The live settings' window keys, where the configuration is kept.
    std::map<std::string, std::string>* windowKeys = nullptr;
    std::function<void()> requestSettingsSave;
    // The status bar is switched on and shown, and the window is present on screen.
    std::function<bool()> canBeSeen;
    // Shows the Performance page with this disk, or its first disk, selected.
    std::function<void(const std::string& diskName)> showDisk;
    // An automation run: the lights show as configured and never poll.
    bool automationRun = false;
};

// The disk activity lights of the status bar: the disks present, the user's configuration,
// the per-disk sampling state and the three timers (50 ms poll, 2 s disk rescan, one precise
// flash-off timer). Everything runs on the GUI thread but the disk list: reading a disk's id
// can wait on the device, so a worker thread lists the disks, one listing at a time, and the
// list is applied here when it comes back.
class DiskLights : public QObject {
  public:
    DiskLights(DiskLightsLinks links, DiskLightsSeams seams = {});
    ~DiskLights() override;

    // ---- The window's calls ----
    void LoadSettings();
    void SaveSettings();
    // The strip, wired to this object; the caller places it.
    DiskLightsStripWidget* CreateStrip(QWidget* parent);
    void Start();
    // Polls only while the lights can be seen and a disk is monitored.
    void UpdatePolling();
    void PostSettingsDialog();
    void OpenDiskFromLights(const std::string& diskName);
    QString DiskLightToolTip(const std::string& diskName);

    // ---- The settings dialog's calls ----
    // Asks the worker for the disk list; a listing already under way is followed by one more.
    void RefreshDiskList();
    std::vector<BlockDiskInfo> OrderedPresentDisks() const;
    bool IsDiskMonitored(const std::string& diskName) const;
    DiskLightColor DiskLightColorOf(const std::string& diskName) const;
    void SetDiskMonitored(const std::string& diskName, bool monitored);
    void SetDiskLightColor(const std::string& diskName, DiskLightColor color);
    void SetDiskLightsDuration(std::int32_t milliseconds);
    void ReorderDiskLights(const std::vector<std::string>& presentOrder);
    // While the dialog is open the disk list stays as the dialog shows it; a list that comes
    // back meanwhile is applied when it closes.
    void SetDialogOpen(bool open);
    bool DialogOpen() const { return dialogOpen_; }
    std::int32_t DurationMs() const { return durationMs_; }
    const DiskInventoryRoots& Roots() const { return seams_.roots; }
    QWidget* Window() const { return links_.window; }

    // ---- The timers' work, and what tests and the self-test look at ----
    void PollDiskActivity();
    void ExpireDiskLights();
    bool IsPolling() const;
    QTimer* PollTimer() const { return pollTimer_; }
    QTimer* RefreshTimer() const { return refreshTimer_; }
    QTimer* FlashOffTimer() const { return flashOffTimer_; }
    DiskLightsStripWidget* Strip() const;
    const std::vector<BlockDiskInfo>& Disks() const { return disks_; }
    // A listing is asked for, under way, or back and not yet applied.
    bool DiskListPending() const { return listInFlight_ || listAgain_ || heldList_.has_value(); }
    const std::vector<std::string>& Order() const { return order_; }
    const std::set<std::string>& Monitored() const { return monitored_; }
    bool IsLit(const std::string& diskName) const;
    // The smoothed rates, bytes per second; nothing before the second reading.
    std::optional<double> ReadRate(const std::string& diskName) const;
    std::optional<double> WriteRate(const std::string& diskName) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What one disk's light knows between polls.
    struct Sampling {
        std::optional<DiskByteCounters> previous;
        std::optional<std::int64_t> previousAt;
        std::optional<std::int64_t> litUntil;
        std::optional<double> readRate;
        std::optional<double> writeRate;
    };

    struct DiskListRequest {};
    // A listing of the worker; nothing when it failed.
    using DiskListResult = std::optional<std::vector<BlockDiskInfo>>;

    std::int64_t Now() const;
    void StartListWorker();
    void ListWorkerBody(std::stop_token stop);
    void RequestDiskList();
    void ReceiveDiskList(DiskListResult result);
    void ApplyDiskList(std::vector<BlockDiskInfo> fresh);
    void ReconcileDiskLights();
    void PushDiskLights();
    std::vector<std::string> MonitoredPresentDisks() const;
    bool IsPresent(const std::string& diskName) const;
    bool IsKnownDisk(const std::string& diskName, const std::vector<std::string>& order) const;
    void ScheduleLightsOff();
    void ForgetPreviousReadings();
    void ForgetDisk(const std::string& diskName);
    const Sampling* SamplingOf(const std::string& diskName) const;

    DiskLightsLinks links_;
    DiskLightsSeams seams_;
    std::optional<DiskCounterReader> reader_;
    QElapsedTimer elapsed_;
    QPointer<DiskLightsStripWidget> strip_;

    std::vector<BlockDiskInfo> disks_;
    std::vector<std::string> order_;
    std::set<std::string> monitored_;
    std::unordered_map<std::string, DiskLightColor> colors_;
    bool initialized_ = false;
    std::int32_t durationMs_ = kDefaultDiskLightsDurationMs;
    std::unordered_map<std::string, Sampling> sampling_;
    DiskCounterList reading_;
    bool dialogOpen_ = false;

    QTimer* pollTimer_ = nullptr;
    QTimer* refreshTimer_ = nullptr;
    QTimer* flashOffTimer_ = nullptr;

    // The disk list's hand-over: at most one listing under way, one more asked for behind it.
    bool listInFlight_ = false;
    bool listAgain_ = false;
    bool listApplied_ = false;  // the first list came back
    std::optional<std::vector<BlockDiskInfo>> heldList_;
    ResultMailbox<DiskListResult> lists_{
        [this](DiskListResult result) { ReceiveDiskList(std::move(result)); }};
    RequestWorker<DiskListRequest> listWorker_;
};

}  // namespace kavo::host::linux_client
