#include "host/linux_client/window/popout_host.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/popout/user_skins_folder.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/display_levels.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/raise_window.h"
#include "host/linux_client/widgets/surface_presence.h"
#include "host/linux_client/window/appearance.h"

namespace kavo::host::linux_client {

namespace {

constexpr char kPositionKey[] = "popoutPosition";
constexpr char kSizeKeyPrefix[] = "popoutSize.";
// A first popout sits this far inside the bottom-right corner of the main window's screen.
constexpr int kCornerInset = 24;

}  // namespace

void BringWindowToFront(QWidget* window) { ShowRaiseAndActivate(window); }

PopoutHost::PopoutHost(QWidget* mainWindow, SurfaceRegistry& surfaces, PopoutHostLinks links)
    : mainWindow_(mainWindow), surfaces_(surfaces), links_(std::move(links)) {}

PopoutHost::~PopoutHost() = default;

void PopoutHost::ApplyMode() {
    const PopoutMode mode = links_.mode();
    if (!popout_ && mode == PopoutMode::Off) return;
    if (!popout_) Create();
    const bool wasActive = mainWindow_->isActiveWindow();
    popout_->ApplyMode(int(mode));
    // A place saved under a panel that came later, or a larger skin, reaches past the work
    // area; where the popout shows, it shows whole.
    KeepInsideWorkArea();
    if (links_.updateGraphScrollClock) links_.updateGraphScrollClock();
    // Showing or re-flagging the popout must not take the focus from the main window.
    if (wasActive && !mainWindow_->isActiveWindow()) mainWindow_->activateWindow();
    RefreshWithDisplayed();
}

void PopoutHost::Create() {
    const PopoutSkinCatalog& catalog = links_.catalog();
    const LinuxPopoutSkin* found = catalog.Find(links_.skinId());
    std::vector<PopoutSkinChoice> choices;
    choices.reserve(catalog.skins.size());
    for (const LinuxPopoutSkin& entry : catalog.skins)
        choices.push_back({entry.skin.id, QString::fromStdString(entry.skin.name),
                           entry.skin.id == found->skin.id});
    popout_.reset();
    popout_ = std::make_unique<PopoutWindow>(*found, std::move(choices));
    popout_->SetSeams(links_.popoutSeams);
    InstallCallbacks();
    // Registered first: the registry hands over its last frame rate and glow at once, and the
    // window's own figures below then have the last word.
    surfaces_.AddAnimated(popout_.get(), popout_.get());

    const core::SettingsRecord& settings = links_.settings();
    const int level = int(std::min<std::uint32_t>(settings.visualBloomLevel, 11));
    popout_->SetBloomMultiplier(GlowStrength(level, CurrentHighContrastPalette().active,
                                             IsLightUntintedDisplay(mainWindow_)));
    popout_->SetVisualFrameRate(settings.visualFrameRate);
    popout_->SetRowAnimationsEnabled(settings.highlightProcessUpdates);
    popout_->SetOpacity(settings.popoutOpaqueOnHover, settings.popoutOpacity);

    if (popout_->IsResizable()) {
        const auto it = settings.extraStrings.find(kSizeKeyPrefix + popout_->Skin().id);
        if (it != settings.extraStrings.end())
            popout_->RestoreSize(QString::fromStdString(it->second));
    } else {
        popout_->adjustSize();
    }
    RestorePosition();
}

void PopoutHost::InstallCallbacks() {
    popout_->requestMode = [this](PopoutMode mode) { links_.setMode(mode); };
    popout_->requestSkin = [this](const std::string& id) {
        // The change deletes the popout, so it runs after the popout's own handler returned.
        QTimer::singleShot(0, Qt::PreciseTimer, mainWindow_, [this, id] { links_.setSkin(id); });
    };
    popout_->showDeviceKind = [this](core::DeviceKind kind) {
        BringWindowToFront(mainWindow_);
        links_.showDeviceKind(kind);
    };
    popout_->showProcess = [this](const std::optional<core::ProcessKey>& key) {
        BringWindowToFront(mainWindow_);
        links_.showProcess(key);
    };
    // A drag or a window manager's move can leave it past the work area: it is pulled back
    // before the place is kept.
    popout_->placementChanged = [this] {
        popout_->KeepInsideWorkArea();
        SavePlacement();
        links_.requestSettingsSave();
    };
    popout_->placementSettled = [this] {
        if (!popout_ || !popout_->IsResizable()) return;
        SaveSize();
        SavePlacement();
        links_.requestSettingsSave();
    };
    popout_->presenceRegained = [this] { RefreshWithDisplayed(); };
}

void PopoutHost::SavePlacement() {
    links_.settings().extraStrings[kPositionKey] = popout_->PositionText().toStdString();
}

void PopoutHost::SaveSize() {
    links_.settings().extraStrings[kSizeKeyPrefix + popout_->Skin().id] =
        popout_->SizeText().toStdString();
}

void PopoutHost::RestorePosition() {
    if (!popout_) return;
    const auto& strings = links_.settings().extraStrings;
    if (const auto it = strings.find(kPositionKey); it != strings.end()) {
        popout_->RestorePosition(QString::fromStdString(it->second));
        return;
    }
    const QScreen* screen = mainWindow_->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = popout_->size();
    popout_->SetPosition(QPoint(area.right() - size.width() - kCornerInset,
                                area.bottom() - size.height() - kCornerInset));
}

void PopoutHost::Rebuild() {
    if (!popout_) return;
    // Saved under the skin the popout wears now, before the new skin is applied.
    SavePlacement();
    if (popout_->IsResizable()) SaveSize();
    links_.requestSettingsSave();
    popout_.reset();
    ApplyMode();
}

void PopoutHost::Destroy() { popout_.reset(); }

void PopoutHost::RefreshIfVisible(const core::SystemSnapshot& snapshot, bool newSample) {
    if (!popout_) return;
    if (!(links_.automation && links_.automation()) && !IsSurfacePresent(popout_.get())) return;
    RefreshReadouts(snapshot, newSample);
}

void PopoutHost::RefreshReadouts(const core::SystemSnapshot& snapshot, bool newSample) {
    // Checked before anything is gathered: a hidden popout costs nothing per sample.
    if (!popout_ || !popout_->isVisible()) return;
    PopoutReadoutInputs& inputs = links_.readoutInputs;
    if (links_.cpuPercentScale) inputs.cpuScale = links_.cpuPercentScale();
    if (links_.showExitedProcesses) inputs.showExitedProcesses = links_.showExitedProcesses();
    PopoutReadout readout = builder_.Build(snapshot, inputs);
    readout.newSample = newSample;
    popout_->ApplyReadout(readout);
    ++readoutsHanded_;
}

void PopoutHost::RefreshWithDisplayed() {
    if (!links_.displayedSnapshot) return;
    if (const std::shared_ptr<const core::SystemSnapshot> snapshot = links_.displayedSnapshot())
        RefreshReadouts(*snapshot);
}

void PopoutHost::SetRowAnimationsEnabled(bool on) {
    if (popout_) popout_->SetRowAnimationsEnabled(on);
}

void PopoutHost::ApplyDesignScale() {
    if (!popout_) return;
    popout_->ApplyDesignScale();
    KeepInsideWorkArea();
}

void PopoutHost::KeepInsideWorkArea() {
    if (!popout_->KeepInsideWorkArea()) return;
    SavePlacement();
    links_.requestSettingsSave();
}

void PopoutHost::ReapplySkin() {
    if (popout_) popout_->ReapplySkin();
}

}  // namespace kavo::host::linux_client
