/*
 * Keeps a set of tray icons in step with two sources: the stored switch and selection, and the
 * samples given to Update. Changes of the switch, the selection or the notification area end in
 * ApplyState, which decides what is visible, while Update refreshes the readings and redraws the
 * chosen meters without touching visibility. Actions, icons, last pictures and chosen flags are
 * parallel arrays indexed by the TrayGadget value. The constructor leaves the icons hidden until
 * LoadSettings or SetEnabled turns the switch on. Loading is silent, whereas a changed switch or a
 * toggled meter is reported through settingsChanged.
 */
#include "host/linux_client/tray/tray_gadgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QStorageInfo>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <string>

#include "host/linux_client/readings/memory_stall_figure.h"
#include "host/linux_client/readings/telemetry_overlay.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {
namespace {

// The window icon is made from the same embedded picture, at every size the tray may ask for;
// sharing it spares a second full-size copy of the picture for as long as the program runs.
QIcon ApplicationPicture() {
    // Null when no window icon has been set before this runs; only then is the embedded picture
    // read here.
    QIcon shared = QGuiApplication::windowIcon();
    if (!shared.isNull()) return shared;
    return QIcon(QPixmap::fromImage(ReadEmbeddedPng(QStringLiteral(":/kavo/app-icon.png"))));
}

// At most this many GPU samples are kept, enough for the widest picture.
constexpr std::size_t kTrayGpuSampleLimit = 64;
// A notification area that comes or goes is therefore noticed up to about two seconds late.
constexpr int kTrayAvailabilityPollMs = 2000;

// One meter's fixed facts: its settings key, its state when that key is absent, and the device
// kind a click on its icon opens.
struct TrayMeterRow {
    const char* key;
    bool onWhenAbsent;
    core::DeviceKind opens;
};

// Rows must stand in TrayGadget order, because they are looked up by the enum's number. A row
// moved alone would give a meter another meter's key and click target.
constexpr std::array<TrayMeterRow, kTrayGadgetCount> kTrayMeterRows = {{
    {"trayGadgetSsdSpace", false, core::DeviceKind::disk},
    {"trayGadgetCpuMeter", true, core::DeviceKind::cpu},
    {"trayGadgetCpuCores", false, core::DeviceKind::cpu},
    {"trayGadgetGpuHistory", false, core::DeviceKind::gpu},
    {"trayGadgetMemoryUsed", true, core::DeviceKind::memory},
}};
// The master switch, kept beside the meter keys; LoadSettings takes its absence as off.
constexpr char kTraySwitchKey[] = "liveTrayIcon";

// A present key is on unless it says exactly "false", so a hand-edited value never turns a
// meter off by accident.
bool ReadTrayKey(const core::SettingsRecord& settings, const char* key, bool absent) {
    // The match is exact, so "False", "0" and an empty string all read as on.
    const auto it = settings.extraStrings.find(key);
    if (it == settings.extraStrings.end()) return absent;
    return it->second != "false";
}

// Stale figures describe an earlier sample, so a live meter leaves them out.
bool IsCurrentFigure(core::ObservedValueStatus status) {
    // Zero is a status of its own; without it an idle processor's 0 percent would count as
    // missing.
    return status == core::ObservedValueStatus::valid || status == core::ObservedValueStatus::zero;
}

// The finiteness test keeps NaN and infinity out of the pictures and out of Update's search for
// the busiest adapter, where a comparison with NaN is always false.
std::optional<double> UsableFigure(const core::ObservedValue<double>& figure) {
    if (!IsCurrentFigure(figure.status) || !figure.value || !std::isfinite(*figure.value))
        return std::nullopt;
    return *figure.value;
}

std::optional<std::uint64_t> UsableCount(const core::ObservedValue<std::uint64_t>& figure) {
    if (!IsCurrentFigure(figure.status) || !figure.value) return std::nullopt;
    return *figure.value;
}

TrayRootVolume ReadRootVolume() {
    const QStorageInfo info(QDir::rootPath());
    TrayRootVolume volume;
    volume.validAndReady = info.isValid() && info.isReady();
    volume.availableBytes = info.bytesAvailable();
    volume.totalBytes = info.bytesTotal();
    return volume;
}

// Available bytes as a share of the whole: 50 GiB of 200 GiB gives 25. A total below 1 is refused,
// which also rules out dividing by zero.
std::optional<double> RootFreePercent(const TrayRootVolume& volume) {
    if (!volume.validAndReady || volume.availableBytes < 0 || volume.totalBytes < 1)
        return std::nullopt;
    // Converted before dividing, since an integer division would give 0 for any share below the
    // whole.
    const long double share =
        (long double)volume.availableBytes / (long double)volume.totalBytes * 100.0L;
    // Should the available bytes exceed the total, the result stays at 100.
    return double(std::clamp(share, 0.0L, 100.0L));
}

}  // namespace

// Holds the menus, icons and timer as parentless raw pointers, so the destructor deletes them by
// hand. The slots capture `this` and use the context menu or the timer as their context object,
// which ends each connection when that object goes.
struct TrayGadgets::Impl {
    Impl(TrayGadgetCallbacks movedCallbacks, TrayGadgetSeams movedSeams);
    ~Impl();

    void ApplyState();
    void PollAvailability();
    void ToggleMeter(TrayGadget gadget, bool checked);
    void DrawChosenMeters();
    // Looks at the selection alone, whatever the switch says.
    bool AnyChosen() const {
        return std::any_of(chosen.begin(), chosen.end(), [](bool on) { return on; });
    }
    bool AskAvailability() const {
        return seams.notificationAreaAvailable ? seams.notificationAreaAvailable()
                                               : QSystemTrayIcon::isSystemTrayAvailable();
    }
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    static void Call(const std::function<void()>& callback) {
        if (callback) callback();
    }

    TrayGadgetCallbacks callbacks;
    TrayGadgetSeams seams;
    bool enabled = false;
    // The answer taken at construction or at the last poll. ApplyState works from this copy, so
    // the icons and availabilityChanged move together.
    bool notificationAreaAvailable = false;
    std::array<bool, kTrayGadgetCount> chosen{};
    // Refilled by Update while the switch is on. Switching off keeps the last figures, and
    // switching on again draws from them until the next Update.
    TrayGadgetReadings readings;
    // Points join at the back and leave at the front; Update copies the result into
    // readings.gpuHistory.
    std::deque<double> gpuSamples;
    QMenu* contextMenu = nullptr;
    QMenu* selectionMenu = nullptr;
    std::array<QAction*, kTrayGadgetCount> meterActions{};
    QSystemTrayIcon* applicationIcon = nullptr;
    std::array<QSystemTrayIcon*, kTrayGadgetCount> meterIcons{};
    // The pictures each meter icon was last given. Handing an icon to the notification area
    // costs both it and this program a redraw, so an unchanged picture is not handed again.
    std::array<std::vector<QImage>, kTrayGadgetCount> shownImages;
    QTimer* availabilityTimer = nullptr;
};

TrayGadgets::Impl::Impl(TrayGadgetCallbacks movedCallbacks, TrayGadgetSeams movedSeams)
    : callbacks(std::move(movedCallbacks)), seams(std::move(movedSeams)) {
    // Made first, because it is the parent of the actions and the context object of the
    // connections below.
    contextMenu = new QMenu();
    selectionMenu = new QMenu();
    availabilityTimer = new QTimer();

    for (int i = 0; i < kTrayGadgetCount; ++i) {
        const auto gadget = TrayGadget(i);
        auto* action = new QAction(TrayGadgetDisplayName(gadget), contextMenu);
        action->setCheckable(true);
        contextMenu->addAction(action);
        // Both menus list the same action object, so a tick set through one shows in the other.
        // The context menu owns it.
        selectionMenu->addAction(action);
        // `triggered` comes from the user's choice and not from setChecked, so ApplyState can set
        // the ticks without re-entering ToggleMeter. With `toggled`, merely loading settings would
        // report a settings change.
        QObject::connect(action, &QAction::triggered, contextMenu,
                         [this, gadget](bool checked) { ToggleMeter(gadget, checked); });
        meterActions[std::size_t(i)] = action;
    }
    contextMenu->addSeparator();
    QObject::connect(contextMenu->addAction(QMainWindow::tr("Settings…")), &QAction::triggered,
                     contextMenu, [this] { Call(callbacks.showSettings); });
    contextMenu->addSeparator();
    QObject::connect(contextMenu->addAction(QMainWindow::tr("Close")), &QAction::triggered,
                     contextMenu, [this] { Call(callbacks.quit); });

    // Context is left out because that activation belongs to the menu.
    const auto byClick = [](QSystemTrayIcon::ActivationReason reason) {
        return reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger;
    };
    applicationIcon = new QSystemTrayIcon(ApplicationPicture());
    applicationIcon->setToolTip(QStringLiteral("Task Manager KAVO"));
    applicationIcon->setContextMenu(contextMenu);
    QObject::connect(applicationIcon, &QSystemTrayIcon::activated, contextMenu,
                     [this, byClick](QSystemTrayIcon::ActivationReason reason) {
                         if (byClick(reason)) Call(callbacks.showWindow);
                     });

    const TrayGadgetReadings empty;
    for (int i = 0; i < kTrayGadgetCount; ++i) {
        const auto gadget = TrayGadget(i);
        // Its pictures, seven sizes twice over, are painted when it is first shown: most
        // desktops never switch the meters on.
        auto* icon = new QSystemTrayIcon();
        // Gives the tooltip its form without figures until DrawChosenMeters replaces it.
        icon->setToolTip(TrayGadgetToolTip(gadget, empty));
        icon->setContextMenu(contextMenu);
        const core::DeviceKind kind = kTrayMeterRows[std::size_t(i)].opens;
        // `byClick` and `kind` are captured by value, as both are locals gone before the first
        // click.
        QObject::connect(icon, &QSystemTrayIcon::activated, contextMenu,
                         [this, byClick, kind](QSystemTrayIcon::ActivationReason reason) {
                             if (byClick(reason) && callbacks.showDeviceKind)
                                 callbacks.showDeviceKind(kind);
                         });
        meterIcons[std::size_t(i)] = icon;
    }

    // Asked before the timer starts, so the first poll reports only a change since construction.
    notificationAreaAvailable = AskAvailability();
    availabilityTimer->setInterval(kTrayAvailabilityPollMs);
    QObject::connect(availabilityTimer, &QTimer::timeout, availabilityTimer,
                     [this] { PollAvailability(); });
    availabilityTimer->start();
}

// The icons leave the notification area before anything they point at goes.
TrayGadgets::Impl::~Impl() {
    applicationIcon->hide();
    for (QSystemTrayIcon* icon : meterIcons) icon->hide();
    delete availabilityTimer;
    for (auto it = meterIcons.rbegin(); it != meterIcons.rend(); ++it) delete *it;
    delete applicationIcon;
    delete selectionMenu;
    // Goes last: the icons use it as their menu, and it owns the actions that the selection menu
    // lists.
    delete contextMenu;
}

// Derives every tick and every icon's visibility from the switch, the selection and the stored
// availability, so repeated calls do no harm. With the switch on and a notification area present,
// either the chosen meters show or, when none is chosen, the application icon stands in, so there
// is still something to click.
void TrayGadgets::Impl::ApplyState() {
    const bool shown = notificationAreaAvailable && enabled;
    // Drawn before they show, so that a meter never appears without its picture.
    if (enabled) DrawChosenMeters();
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // Ticks follow the selection even while the switch is off.
        meterActions[i]->setChecked(chosen[i]);
        meterIcons[i]->setVisible(shown && chosen[i]);
    }
    applicationIcon->setVisible(shown && !AnyChosen());
}

void TrayGadgets::Impl::DrawChosenMeters() {
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        // A meter left out keeps its old picture; when it is chosen again, ApplyState redraws it
        // before showing it.
        if (!chosen[i]) continue;
        const auto gadget = TrayGadget(i);
        std::vector<QImage> images = PaintTrayGadgetImages(gadget, readings);
        // QImage compares by content, and shownImages starts empty, so a meter's first pictures
        // differ and are handed over.
        if (images != shownImages[i]) {
            meterIcons[i]->setIcon(TrayGadgetIconOf(images));
            shownImages[i] = std::move(images);
        }
        const QString tip = TrayGadgetToolTip(gadget, readings);
        if (meterIcons[i]->toolTip() != tip) meterIcons[i]->setToolTip(tip);
    }
}

// An unchanged answer ends here, which keeps the repeating timer cheap. On a change the icons are
// updated before the owner hears of it.
void TrayGadgets::Impl::PollAvailability() {
    const bool available = AskAvailability();
    if (!StoreIfChanged(notificationAreaAvailable, available)) return;
    ApplyState();
    Call(callbacks.availabilityChanged);
}

// The choice is stored before settingsChanged runs, so an owner that calls SaveSettings from the
// callback writes the new selection. Toggling with the switch off is remembered too, but shows
// nothing yet.
void TrayGadgets::Impl::ToggleMeter(TrayGadget gadget, bool checked) {
    chosen[std::size_t(gadget)] = checked;
    ApplyState();
    Call(callbacks.settingsChanged);
}

TrayGadgets::TrayGadgets(TrayGadgetCallbacks callbacks, TrayGadgetSeams seams)
    : impl_(std::make_unique<Impl>(std::move(callbacks), std::move(seams))) {}

// Defined here because std::unique_ptr needs the complete Impl to destroy it.
TrayGadgets::~TrayGadgets() = default;

// Accepts a selection with nothing chosen as it stands, unlike SetEnabled, which fills in
// defaults; the application icon then shows if the switch is on.
void TrayGadgets::LoadSettings(const core::SettingsRecord& settings) {
    impl_->enabled = ReadTrayKey(settings, kTraySwitchKey, false);
    for (std::size_t i = 0; i < kTrayMeterRows.size(); ++i)
        impl_->chosen[i] =
            ReadTrayKey(settings, kTrayMeterRows[i].key, kTrayMeterRows[i].onWhenAbsent);
    impl_->ApplyState();
}

// An off meter is written as "false" and not left out, because an absent CPU Meter or Memory Used
// key would read back as on.
void TrayGadgets::SaveSettings(core::SettingsRecord& settings) const {
    const auto word = [](bool on) { return std::string(on ? "true" : "false"); };
    settings.extraStrings[kTraySwitchKey] = word(impl_->enabled);
    for (std::size_t i = 0; i < kTrayMeterRows.size(); ++i)
        settings.extraStrings[kTrayMeterRows[i].key] = word(impl_->chosen[i]);
}

bool TrayGadgets::IsEnabled() const { return impl_->enabled; }

// Asks afresh, so the answer can be ahead of the icons until the next poll.
bool TrayGadgets::IsNotificationAreaAvailable() const { return impl_->AskAvailability(); }

bool TrayGadgets::IsSavingSession() const {
    if (impl_->seams.savingSession) return impl_->seams.savingSession();
    // The cast gives null under a plain QCoreApplication, and the answer is then false.
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return application && application->isSavingSession();
}

// Switching off leaves the selection alone, so switching on again brings back the same meters.
// Setting the current value neither redraws nor reports.
void TrayGadgets::SetEnabled(bool on) {
    if (!StoreIfChanged(impl_->enabled, on)) return;
    // Switching on with nothing chosen would show only the application icon; start with the
    // two meters most people want.
    if (on && !impl_->AnyChosen()) {
        impl_->chosen[std::size_t(TrayGadget::CpuMeter)] = true;
        impl_->chosen[std::size_t(TrayGadget::MemoryUsed)] = true;
    }
    impl_->ApplyState();
    Impl::Call(impl_->callbacks.settingsChanged);
}

void TrayGadgets::Update(const core::SystemSnapshot& snapshot, bool newSample) {
    Impl& d = *impl_;
    if (!d.enabled) return;
    const core::SystemRecord system = OverlaySystemTelemetry(snapshot);
    TrayGadgetReadings& r = d.readings;

    r.cpuPercent = UsableFigure(system.cpuPercent);
    // Cleared first, since it is assigned below only when both counts are usable and the total is
    // not zero; otherwise the previous sample's figure would remain. With 8 GiB used of 32 GiB it
    // becomes 25.
    r.memoryUsedPercent.reset();
    const std::optional<std::uint64_t> used = UsableCount(system.physicalMemoryInUseBytes);
    const std::optional<std::uint64_t> total = UsableCount(system.physicalMemoryTotalBytes);
    if (used && total && *total != 0) r.memoryUsedPercent = double(*used) / double(*total) * 100.0;
    r.memoryPressurePercent =
        UsableFigure(MemoryStallFigure(system, [](const core::ObservedValue<double>& figure) {
            return UsableFigure(figure).has_value();
        }));
    r.rootFreePercent =
        RootFreePercent(d.seams.rootVolume ? d.seams.rootVolume() : ReadRootVolume());

    // Resizing keeps old cells, so the loop assigns both fields of each one; a processor without a
    // usable figure becomes empty.
    r.coreCells.resize(system.logicalProcessors.size());
    for (std::size_t i = 0; i < system.logicalProcessors.size(); ++i) {
        const core::LogicalProcessorSnapshot& processor = system.logicalProcessors[i];
        r.coreCells[i].utilizationPercent = UsableFigure(processor.utilizationPercent);
        r.coreCells[i].efficiencyCore =
            processor.processorClass == core::LogicalProcessorClass::efficiency;
    }

    // Only graphics adapters feed a meter, so only they are overlaid.
    std::optional<double> gpu;
    // The busiest adapter stands for them all: loads of 10, missing and 70 give 70.
    for (const core::DeviceSnapshot& device : snapshot.devices) {
        if (device.key.kind != core::DeviceKind::gpu) continue;
        const std::optional<double> load =
            UsableFigure(OverlayDeviceTelemetry(snapshot, device).utilizationPercent);
        if (load && (!gpu || *load > *gpu)) gpu = load;
    }
    if (gpu) {
        // A repeat of the same sample adds no point, except to an empty history, so that the first
        // figure shows at once. The 65th point pushes out the oldest.
        if (newSample || d.gpuSamples.empty()) {
            d.gpuSamples.push_back(*gpu);
            while (d.gpuSamples.size() > kTrayGpuSampleLimit) d.gpuSamples.pop_front();
        }
    } else {
        // Without any adapter figure the history starts over, so loads from before and after a gap
        // are not joined.
        d.gpuSamples.clear();
    }
    r.gpuHistory.assign(d.gpuSamples.begin(), d.gpuSamples.end());

    d.DrawChosenMeters();
}

QString TrayGadgets::SelectionSummary() const {
    QStringList names;
    for (int i = 0; i < kTrayGadgetCount; ++i)
        if (impl_->chosen[std::size_t(i)]) names << TrayGadgetDisplayName(TrayGadget(i));
    return names.isEmpty() ? QMainWindow::tr("None") : names.join(QStringLiteral(", "));
}

// Opens at the anchor's lower left corner, in screen coordinates. popup() returns at once, and the
// choice arrives later through the action's signal.
void TrayGadgets::PopupMenuBelow(QWidget* anchor) {
    if (!anchor) return;
    impl_->selectionMenu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

void TrayGadgets::PollAvailability() { impl_->PollAvailability(); }

bool TrayGadgets::IsChosen(TrayGadget gadget) const { return impl_->chosen[std::size_t(gadget)]; }
// Refers to the live readings, which the next Update overwrites in place.
const TrayGadgetReadings& TrayGadgets::Readings() const { return impl_->readings; }
// Impl keeps ownership, here and in the accessors below.
QSystemTrayIcon* TrayGadgets::MeterIcon(TrayGadget gadget) const {
    return impl_->meterIcons[std::size_t(gadget)];
}
QSystemTrayIcon* TrayGadgets::ApplicationIcon() const { return impl_->applicationIcon; }
QAction* TrayGadgets::MeterAction(TrayGadget gadget) const {
    return impl_->meterActions[std::size_t(gadget)];
}
QMenu* TrayGadgets::ContextMenu() const { return impl_->contextMenu; }
QMenu* TrayGadgets::SelectionMenu() const { return impl_->selectionMenu; }
QTimer* TrayGadgets::AvailabilityTimer() const { return impl_->availabilityTimer; }

}  // namespace kavo::host::linux_client
