#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/model/enumerations.h"
#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/pages/settings/settings_links.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"
#include "host/linux_client/window/popout_readouts.h"

class QWidget;

// The main window's side of the popout: when it exists, how it is flagged, where it sits, which
// skin it wears, and what it shows each sample. The window holds one of these and forwards its
// own popout operations to it.
namespace kavo::host::linux_client {

class SurfaceRegistry;

// What the popout needs of the main window; every entry is set by the window.
struct PopoutHostLinks {
    std::function<core::SettingsRecord&()> settings;
    std::function<void()> requestSettingsSave;
    std::function<PopoutMode()> mode;
    std::function<std::string()> skinId;
    std::function<const PopoutSkinCatalog&()> catalog;
    std::function<void(PopoutMode)> setMode;
    std::function<void(const std::string&)> setSkin;
    // Reads the skin catalogue again and rebuilds the popout once it is back.
    std::function<void()> reloadSkins;
    std::function<void(core::DeviceKind)> showDeviceKind;
    std::function<void(const std::optional<core::ProcessKey>&)> showProcess;
    std::function<void()> updateGraphScrollClock;
    std::function<std::shared_ptr<const core::SystemSnapshot>()> displayedSnapshot;
    std::function<bool()> automation;
    std::function<double()> cpuPercentScale;
    std::function<bool()> showExitedProcesses;
    // Its scale and exited-process flag are refreshed from the two above on every readout.
    PopoutReadoutInputs readoutInputs;
    // What every popout made asks of the screens and the window system.
    PopoutSeams popoutSeams;
};

// The Settings page's popout rows drive it through PopoutSettingsTarget.
class PopoutHost final : public PopoutSettingsTarget {
  public:
    PopoutHost(QWidget* mainWindow, SurfaceRegistry& surfaces, PopoutHostLinks links);
    ~PopoutHost() override;
    PopoutHost(const PopoutHost&) = delete;
    PopoutHost& operator=(const PopoutHost&) = delete;

    PopoutWindow* Window() const override { return popout_.get(); }
    PopoutMode Mode() const override { return links_.mode(); }
    std::string SkinId() const override { return links_.skinId(); }
    void SetMode(PopoutMode mode) override { links_.setMode(mode); }
    void SetSkin(const std::string& id) override { links_.setSkin(id); }
    const PopoutSkinCatalog& SkinCatalog() const override { return links_.catalog(); }
    void ReloadSkins() override { links_.reloadSkins(); }

    // Makes the popout match the window's mode, creating it the first time a mode other than
    // Off is applied.
    void ApplyMode();
    // Saves the geometry under the current skin and builds the popout afresh.
    void Rebuild();
    void RestorePosition();
    void Destroy();

    // Every sample: only a popout that is shown and on screen gets a readout. `newSample` is
    // whether the sample timeline admitted the sample; other readouts repeat the one shown.
    void RefreshIfVisible(const core::SystemSnapshot& snapshot, bool newSample);
    void RefreshReadouts(const core::SystemSnapshot& snapshot, bool newSample = false);
    std::uint64_t ReadoutsHanded() const { return readoutsHanded_; }

    // Settings that reach a live popout at once.
    void SetRowAnimationsEnabled(bool on);
    void ApplyDesignScale();
    void ReapplySkin();

  private:
    void Create();
    void InstallCallbacks();
    void SavePlacement();
    void SaveSize();
    // Pulls a shown popout back inside its screen's work area, keeping the place it moved to.
    void KeepInsideWorkArea();
    void RefreshWithDisplayed();

    QWidget* mainWindow_;
    SurfaceRegistry& surfaces_;
    PopoutHostLinks links_;
    std::unique_ptr<PopoutWindow> popout_;
    PopoutReadoutBuilder builder_;
    std::uint64_t readoutsHanded_ = 0;
};

// The main window forward, whether minimised or behind others.
void BringWindowToFront(QWidget* window);

}  // namespace kavo::host::linux_client
