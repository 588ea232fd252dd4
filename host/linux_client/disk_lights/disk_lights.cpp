/*
 * Watches the traffic counters of the monitored disks and makes a light on the strip flash
 * whenever they change. A worker thread lists the disks; the result is reconciled with the saved
 * order and selection, and that decides which lights the strip shows. A poll timer compares each
 * reading with the one before, sets a deadline for each active light and smooths the rates, and a
 * single-shot timer puts lights out as deadlines pass. Polling runs only while the window can be
 * seen and some disk is monitored. Settings load before the first list is applied, since
 * reconciling may choose a default disk and save it.
 */
#include "host/linux_client/disk_lights/disk_lights.h"

#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <limits>
#include <stop_token>
#include <thread>

#include "host/linux_client/disk_lights/disk_lights_dialog.h"
#include "host/linux_client/disk_lights/disk_lights_strip.h"
#include "host/linux_client/disk_lights/disk_mounts.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/volumes/volume_probe.h"

namespace kavo::host::linux_client {
namespace {

// Twenty readings a second; the disk list is refreshed far less often, as it walks sysfs.
constexpr int kPollIntervalMs = 50;
constexpr int kRefreshIntervalMs = 2000;
// Each poll's rate weighs this much against the smoothed one.
constexpr double kRateWeight = 0.15;

}  // namespace

DiskLights::DiskLights(DiskLightsLinks links, DiskLightsSeams seams)
    : links_(std::move(links)), seams_(std::move(seams)) {
    // Built only without a replacement source; PollDiskActivity relies on one of the two being
    // there.
    if (!seams_.readCounters) reader_.emplace(seams_.roots.proc);
    elapsed_.start();
}

DiskLights::~DiskLights() {
    // A listing under way ends before the mailbox it reports to goes.
    listWorker_.Stop();
    listWorker_.Join();
    if (strip_) {
        // The strip belongs to its parent widget and can outlive this object, while these
        // callbacks capture `this`.
        strip_->openDisk = nullptr;
        strip_->openSettings = nullptr;
        strip_->diskToolTip = nullptr;
    }
    delete pollTimer_;
    delete refreshTimer_;
    delete flashOffTimer_;
}

std::int64_t DiskLights::Now() const { return seams_.clock ? seams_.clock() : elapsed_.elapsed(); }

DiskLightsStripWidget* DiskLights::Strip() const { return strip_.data(); }

// ---- Settings ----

void DiskLights::LoadSettings() {
    if (!links_.windowKeys) return;
    const DiskLightsSettings settings = ReadDiskLightsSettings(*links_.windowKeys);
    initialized_ = settings.initialized;
    order_ = settings.order;
    monitored_ = settings.monitored;
    durationMs_ = settings.durationMs;
    colors_.clear();
    for (const auto& [name, word] : settings.colors) {
        // A word that names no colour is left out of the map, and DiskLightColorOf then answers
        // red for that disk.
        if (const auto color = ParseDiskLightColor(QString::fromStdString(word)))
            colors_[name] = *color;
    }
    if (settings.needsWriteBack) {
        // Writes the settings as they were read, not the members, so no default is chosen and the
        // initialized flag is not raised here.
        WriteDiskLightsSettings(settings, *links_.windowKeys);
        if (links_.requestSettingsSave) links_.requestSettingsSave();
    }
}

void DiskLights::SaveSettings() {
    // Set even when there are no keys to write to: from here on an empty selection counts as the
    // user's choice, and ReconcileDiskLights no longer fills it merely for being empty.
    initialized_ = true;
    if (!links_.windowKeys) return;
    DiskLightsSettings settings;
    settings.initialized = true;
    settings.durationMs = durationMs_;
    settings.order = order_;
    settings.monitored = monitored_;
    for (const auto& [name, color] : colors_)
        settings.colors[name] = DiskLightColorName(color).toStdString();
    WriteDiskLightsSettings(settings, *links_.windowKeys);
    if (links_.requestSettingsSave) links_.requestSettingsSave();
}

// ---- Start, gating and the strip ----

DiskLightsStripWidget* DiskLights::CreateStrip(QWidget* parent) {
    auto* strip = new DiskLightsStripWidget(parent);
    strip->openDisk = [this](const std::string& name) { OpenDiskFromLights(name); };
    strip->openSettings = [this] { PostSettingsDialog(); };
    strip->diskToolTip = [this](const std::string& name) { return DiskLightToolTip(name); };
    strip_ = strip;
    return strip;
}

void DiskLights::Start() {
    StartListWorker();
    RequestDiskList();
    elapsed_.restart();
    PushDiskLights();
    // An automation run gets its disk list but no timers and no event filter. The timer pointers
    // stay null, which UpdatePolling and ScheduleLightsOff test for.
    if (links_.automationRun) return;

    pollTimer_ = new QTimer(links_.window);
    pollTimer_->setInterval(kPollIntervalMs);
    QObject::connect(pollTimer_, &QTimer::timeout, this, [this] { PollDiskActivity(); });
    refreshTimer_ = new QTimer(links_.window);
    refreshTimer_->setInterval(kRefreshIntervalMs);
    QObject::connect(refreshTimer_, &QTimer::timeout, this, [this] { RefreshDiskList(); });
    if (links_.window) links_.window->installEventFilter(this);
    UpdatePolling();
    flashOffTimer_ = new QTimer(links_.window);
    flashOffTimer_->setSingleShot(true);
    flashOffTimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(flashOffTimer_, &QTimer::timeout, this, [this] { ExpireDiskLights(); });
}

bool DiskLights::eventFilter(QObject* watched, QEvent* event) {
    // The event only prompts a fresh look; UpdatePolling asks canBeSeen for the actual state.
    // Returning false lets the window handle the event as usual.
    if (watched == links_.window &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        UpdatePolling();
    return false;
}

// Brings both timers in line with the present state, so it can be called after any change. The
// list refresh needs only a visible window; polling also needs a monitored disk. Active timers are
// not started again, because a restart would push their next timeout back.
void DiskLights::UpdatePolling() {
    if (!pollTimer_ || !refreshTimer_) return;
    const bool seen = links_.canBeSeen && links_.canBeSeen();
    if (seen) {
        if (!refreshTimer_->isActive()) refreshTimer_->start();
        if (!monitored_.empty()) {
            if (!pollTimer_->isActive()) pollTimer_->start();
            return;
        }
    } else {
        refreshTimer_->stop();
    }
    pollTimer_->stop();
    // Without this, the first poll after a pause would count all traffic of the pause as new
    // activity and flash the light. The smoothed rates are kept.
    ForgetPreviousReadings();
}

bool DiskLights::IsPolling() const { return pollTimer_ && pollTimer_->isActive(); }

void DiskLights::ForgetPreviousReadings() {
    for (auto& [name, sampling] : sampling_) {
        sampling.previous.reset();
        sampling.previousAt.reset();
    }
}

void DiskLights::ForgetDisk(const std::string& diskName) { sampling_.erase(diskName); }

const DiskLights::Sampling* DiskLights::SamplingOf(const std::string& diskName) const {
    const auto found = sampling_.find(diskName);
    return found == sampling_.end() ? nullptr : &found->second;
}

// Goes by the presence of a deadline, not by the clock: a light counts as lit until
// ExpireDiskLights clears it.
bool DiskLights::IsLit(const std::string& diskName) const {
    const Sampling* sampling = SamplingOf(diskName);
    return sampling && sampling->litUntil.has_value();
}

std::optional<double> DiskLights::ReadRate(const std::string& diskName) const {
    const Sampling* sampling = SamplingOf(diskName);
    return sampling ? sampling->readRate : std::nullopt;
}

std::optional<double> DiskLights::WriteRate(const std::string& diskName) const {
    const Sampling* sampling = SamplingOf(diskName);
    return sampling ? sampling->writeRate : std::nullopt;
}

bool DiskLights::IsPresent(const std::string& diskName) const {
    return std::any_of(disks_.begin(), disks_.end(),
                       [&](const BlockDiskInfo& disk) { return disk.name == diskName; });
}

bool DiskLights::IsKnownDisk(const std::string& diskName,
                             const std::vector<std::string>& order) const {
    return monitored_.contains(diskName) ||
           std::find(order.begin(), order.end(), diskName) != order.end();
}

void DiskLights::ReconcileDiskLights() {
    // Has to be worked out before the order is extended, since afterwards every present disk is in
    // it.
    const bool anyKnown = std::any_of(disks_.begin(), disks_.end(), [&](const BlockDiskInfo& d) {
        return IsKnownDisk(d.name, order_);
    });
    // Keeps the first place of a repeated name, keeps absent disks where they were and appends new
    // ones. Order sdb, sda, sdb with disks sda and sdc present becomes sdb, sda, sdc.
    std::vector<std::string> order;
    std::set<std::string> placed;
    for (const std::string& name : order_)
        if (placed.insert(name).second) order.push_back(name);
    for (const BlockDiskInfo& disk : disks_)
        if (placed.insert(disk.name).second) order.push_back(disk.name);
    order_ = std::move(order);

    // Before the first save a default is chosen if nothing is monitored. After it, one is chosen
    // only when disks are present and none of them is known, as with settings carried over from
    // another machine. Someone who turned every light off thus keeps them off while a known disk
    // remains.
    const bool applyDefault = initialized_ ? !anyKnown && !disks_.empty() : monitored_.empty();
    if (!applyDefault || order_.empty()) return;
    std::string chosen;
    if (const auto root = FindRootDiskName(disks_, seams_.roots))
        chosen = *root;
    else if (!disks_.empty())
        chosen = disks_.front().name;
    else
        chosen = order_.front();
    // Added to the selection, not put in its place: names of absent disks stay monitored and light
    // up again when they return.
    monitored_.insert(chosen);
    SaveSettings();
}

std::vector<std::string> DiskLights::MonitoredPresentDisks() const {
    std::vector<std::string> names;
    for (const std::string& name : order_)
        if (monitored_.contains(name) && IsPresent(name)) names.push_back(name);
    return names;
}

void DiskLights::PushDiskLights() {
    if (!strip_) return;
    std::vector<DiskLight> lights;
    for (std::string& name : MonitoredPresentDisks()) {
        // Both lookups need the name, so they come before it is moved into the light.
        const bool lit = IsLit(name);
        const DiskLightColor color = DiskLightColorOf(name);
        lights.push_back({std::move(name), lit, color});
    }
    strip_->SetDisks(std::move(lights));
}

// ---- Polling and flashing ----

void DiskLights::PollDiskActivity() {
    // One time for the whole pass, so every disk's interval and deadline are measured from the
    // same moment.
    const std::int64_t now = Now();
    if (seams_.readCounters)
        seams_.readCounters(monitored_, reading_);
    else
        reader_->Read(monitored_, reading_);
    for (const std::string& name : order_) {
        if (!monitored_.contains(name)) continue;
        const auto entry = std::find_if(reading_.begin(), reading_.end(),
                                        [&](const DiskCounterEntry& e) { return e.name == name; });
        // A disk missing from the reading loses its baseline and its rates, but keeps its
        // deadline, so a flash already showing runs its course. Looking it up with find avoids
        // creating an entry for it.
        if (entry == reading_.end()) {
            if (const auto found = sampling_.find(name); found != sampling_.end()) {
                Sampling& sampling = found->second;
                sampling.previous.reset();
                sampling.previousAt.reset();
                sampling.readRate.reset();
                sampling.writeRate.reset();
            }
            continue;
        }
        Sampling& sampling = sampling_[name];
        const DiskByteCounters& counters = entry->counters;
        // The first reading of a disk only sets the baseline; there is nothing yet to compare it
        // with.
        if (sampling.previous) {
            const DiskByteCounters& previous = *sampling.previous;
            if (counters != previous) {
                // Each change moves the deadline on, so steady traffic holds the light on without
                // a gap. With a duration of 100 ms, changes at 1000 and 1050 keep it lit until
                // 1150.
                sampling.litUntil = now + durationMs_;
                if (strip_) strip_->SetDiskActive(name, true);
            }
            // Guards the division: two polls at the same clock value can still light the disk but
            // leave the rates as they are.
            if (sampling.previousAt && *sampling.previousAt < now) {
                const double seconds = double(now - *sampling.previousAt) / 1000.0;
                // A counter that went down (a device reset) moved nothing we can measure.
                const double read = counters.readBytes < previous.readBytes
                                        ? 0.0
                                        : double(counters.readBytes - previous.readBytes) / seconds;
                const double write =
                    counters.writeBytes < previous.writeBytes
                        ? 0.0
                        : double(counters.writeBytes - previous.writeBytes) / seconds;
                // Exponential smoothing that starts from zero. Reading 1048576 bytes in 50 ms is
                // 20971520 B/s, of which the first step takes 15%, giving 3145728; an idle poll
                // after that leaves 85% of it, about 2673869.
                sampling.readRate =
                    (1 - kRateWeight) * sampling.readRate.value_or(0.0) + kRateWeight * read;
                sampling.writeRate =
                    (1 - kRateWeight) * sampling.writeRate.value_or(0.0) + kRateWeight * write;
            }
        }
        sampling.previous = counters;
        sampling.previousAt = now;
    }
    ScheduleLightsOff();
}

// One timer serves all lights: it is set for the earliest deadline, and ExpireDiskLights calls
// back here for the next one.
void DiskLights::ScheduleLightsOff() {
    if (!flashOffTimer_) return;
    std::optional<std::int64_t> earliest;
    for (const auto& [name, sampling] : sampling_)
        if (sampling.litUntil && (!earliest || *sampling.litUntil < *earliest))
            earliest = sampling.litUntil;
    if (!earliest) {
        flashOffTimer_->stop();
        return;
    }
    // A deadline already past waits 1 ms instead of a negative time, and the upper bound keeps the
    // conversion to int in range. Deadline 1150 gives 30 at time 1120 and 1 at time 1155.
    const std::int64_t wait =
        std::clamp<std::int64_t>(*earliest - Now(), 1, std::numeric_limits<std::int32_t>::max());
    flashOffTimer_->start(int(wait));
}

void DiskLights::ExpireDiskLights() {
    const bool anyLit = std::any_of(sampling_.begin(), sampling_.end(),
                                    [](const auto& entry) { return entry.second.litUntil; });
    if (!anyLit) return;
    const std::int64_t now = Now();
    for (auto& [name, sampling] : sampling_) {
        // If the timer fires a little early, the deadline is still ahead; the light stays on and
        // the call below schedules it again.
        if (!sampling.litUntil || *sampling.litUntil > now) continue;
        if (strip_) strip_->SetDiskActive(name, false);
        sampling.litUntil.reset();
    }
    ScheduleLightsOff();
}

// ---- The disk list ----

void DiskLights::StartListWorker() {
    const std::function<std::jthread(std::function<void(std::stop_token)>)> start =
        [](std::function<void(std::stop_token)> body) { return std::jthread(std::move(body)); };
    listWorker_.StartWith(start, [this](std::stop_token stop) { ListWorkerBody(std::move(stop)); });
}

void DiskLights::ListWorkerBody(std::stop_token stop) {
    // Only this thread asks for ids, so each disk's id is read once, when it appears.
    providers::BlockDeviceIdCache ids;
    while (listWorker_.WaitAndPop(stop)) {
        DiskListResult result;
        // A failed listing is posted as an empty result, not dropped, because ReceiveDiskList must
        // still clear the in-flight flag before another listing can be requested.
        try {
            result = EnumerateBlockDisks(seams_.roots.sys, ids);
        } catch (...) {
            result.reset();
        }
        // An exception that escaped a thread's function would terminate the program.
        try {
            lists_.Post(std::move(result));
        } catch (...) {
        }
    }
}

// Allows one listing at a time and remembers at most one more: three requests during a listing
// lead to a single further one. The flag is raised only when the worker's queue takes the request,
// so a refused one does not block later attempts.
void DiskLights::RequestDiskList() {
    if (listInFlight_) {
        listAgain_ = true;
        return;
    }
    // Without its worker the lights keep the list they have: the GUI thread never lists.
    if (listWorker_.thread.joinable() && listWorker_.TryPush({}, 1)) listInFlight_ = true;
}

void DiskLights::ReceiveDiskList(DiskListResult result) {
    // Cleared first, or the repeat request below would only be noted again and never sent.
    listInFlight_ = false;
    // An empty result means the listing failed, and the current disks stay as they are.
    if (result) {
        if (dialogOpen_)
            heldList_ = std::move(*result);
        else
            ApplyDiskList(std::move(*result));
    }
    if (listAgain_) {
        listAgain_ = false;
        RequestDiskList();
    }
}

// While the dialog is open, a new list is held back so the disks it works with do not change
// beneath it. A later list replaces an earlier held one, and closing applies the last.
void DiskLights::SetDialogOpen(bool open) {
    dialogOpen_ = open;
    if (open || !heldList_) return;
    std::vector<BlockDiskInfo> held = std::move(*heldList_);
    heldList_.reset();
    ApplyDiskList(std::move(held));
}

void DiskLights::RefreshDiskList() {
    // Only the periodic refresh is skipped here; a listing already under way still finishes and is
    // held.
    if (dialogOpen_) return;
    RequestDiskList();
}

void DiskLights::ApplyDiskList(std::vector<BlockDiskInfo> fresh) {
    // The first list always settles the configuration, even an empty one.
    const bool first = !listApplied_;
    listApplied_ = true;
    if (!first && fresh == disks_) return;
    // Compares against the old list, so it must run before disks_ is replaced. A new device under
    // an old name would otherwise have its counters subtracted from those of its predecessor.
    for (const std::string& name : ChangedDiskNames(disks_, fresh)) ForgetDisk(name);
    disks_ = std::move(fresh);
    ReconcileDiskLights();
    PushDiskLights();
    // Reconciling may have just selected the first monitored disk, which polling has to start for.
    UpdatePolling();
    // A forgotten disk may have held the earliest deadline, so the timer is set anew from those
    // that remain.
    ScheduleLightsOff();
}

// Includes disks without a light, in the order of the lights; names in the order that have no
// present disk are skipped.
std::vector<BlockDiskInfo> DiskLights::OrderedPresentDisks() const {
    std::vector<BlockDiskInfo> present;
    for (const std::string& name : order_) {
        const auto disk = std::find_if(disks_.begin(), disks_.end(),
                                       [&](const BlockDiskInfo& d) { return d.name == name; });
        if (disk != disks_.end()) present.push_back(*disk);
    }
    return present;
}

bool DiskLights::IsDiskMonitored(const std::string& diskName) const {
    return monitored_.contains(diskName);
}

DiskLightColor DiskLights::DiskLightColorOf(const std::string& diskName) const {
    const auto found = colors_.find(diskName);
    return found == colors_.end() ? DiskLightColor::red : found->second;
}

// ---- Changes from the settings dialog ----

void DiskLights::SetDiskMonitored(const std::string& diskName, bool monitored) {
    if (monitored) {
        monitored_.insert(diskName);
    } else {
        monitored_.erase(diskName);
        // Drops the baseline and any running flash, so a disk switched on again starts from a
        // fresh reading.
        ForgetDisk(diskName);
    }
    // Turning on the first disk starts polling, and turning off the last one stops it.
    UpdatePolling();
    ScheduleLightsOff();
    SaveSettings();
    PushDiskLights();
}

void DiskLights::SetDiskLightColor(const std::string& diskName, DiskLightColor color) {
    colors_[diskName] = color;
    SaveSettings();
    PushDiskLights();
}

void DiskLights::SetDiskLightsDuration(std::int32_t milliseconds) {
    // Takes effect at the next counter change; deadlines already set are not recomputed.
    durationMs_ = milliseconds;
    SaveSettings();
}

// Deals the new order into the slots that present disks occupy, so absent disks keep their places.
// Order sda, sdx, sdb, sdc with the present order sdc, sda, sdb becomes sdc, sdx, sda, sdb.
void DiskLights::ReorderDiskLights(const std::vector<std::string>& presentOrder) {
    std::size_t next = 0;
    for (std::string& name : order_) {
        if (next >= presentOrder.size()) break;
        if (std::find(presentOrder.begin(), presentOrder.end(), name) != presentOrder.end())
            name = presentOrder[next++];
    }
    // Names left over had no slot in the stored order and go to its end.
    for (; next < presentOrder.size(); ++next) order_.push_back(presentOrder[next]);
    SaveSettings();
    PushDiskLights();
}

// ---- The strip's requests ----

void DiskLights::OpenDiskFromLights(const std::string& diskName) {
    // The disk may have gone since the light was drawn.
    if (!IsPresent(diskName) || !links_.showDisk) return;
    links_.showDisk(diskName);
}

void DiskLights::PostSettingsDialog() {
    if (!links_.window) return;
    // Deferred to the event loop so the strip's callback returns before the dialog runs. With the
    // window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, links_.window, [this] { RunDiskLightsSettingsDialog(*this); });
}

QString DiskLights::DiskLightToolTip(const std::string& diskName) {
    const auto disk = std::find_if(disks_.begin(), disks_.end(),
                                   [&](const BlockDiskInfo& d) { return d.name == diskName; });
    // A disk no longer listed is shown by its kernel name, and one without samples gets zero
    // rates.
    QString text = disk != disks_.end() ? disk->label : QString::fromStdString(diskName);
    const Sampling* sampling = SamplingOf(diskName);
    const double read = sampling ? sampling->readRate.value_or(0.0) : 0.0;
    const double write = sampling ? sampling->writeRate.value_or(0.0) : 0.0;
    text += QStringLiteral("\nRead: %1   Write: %2")
                .arg(FormatDiskRate(read))
                .arg(FormatDiskRate(write));
    VolumeProbe& probe = seams_.volumeProbe ? *seams_.volumeProbe : VolumeProbe::Instance();
    for (const DiskMountUsage& mount : ReadDiskMountUsage(diskName, seams_.roots, probe)) {
        if (mount.measured) {
            // Passing all the texts in one arg call keeps a label that contains "%2" from being
            // taken for a placeholder, which chained calls would do.
            text += QStringLiteral("\n%1 \u2014 %2   %3 free")
                        .arg(mount.label, mount.mountPoint, FormatByteSize(mount.bytesAvailable));
        } else {
            text +=
                u'\n' +
                QMainWindow::tr("%1 \u2014 %2   not responding").arg(mount.label, mount.mountPoint);
        }
    }
    return text;
}

}  // namespace kavo::host::linux_client
