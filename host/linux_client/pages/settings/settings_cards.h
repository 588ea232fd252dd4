#pragma once

#include <QString>
#include <array>

#include "host/linux_client/pages/settings/settings_links.h"
#include "host/linux_client/pages/settings/settings_rows.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;

// The Settings cards that keep state of their own between builds: each holds its controls and
// mirrors what the window or the desktop changes behind them.
namespace kavo::host::linux_client {

class LinuxSwitch;
class PopoutSettingsTarget;
class TrayGadgets;
struct SummonShortcutStatus;

// The popout rows of the Appearance card: mode, skin, the skins folder, opacity.
class PopoutSettingsRows {
  public:
    PopoutSettingsRows(SettingsCardKit kit, PopoutSettingsTarget* popout)
        : kit_(kit), popout_(popout) {}

    void Build(QFormLayout* form);
    // The rows follow the stored mode, skin and opacity.
    void SyncControls();
    void PopulateSkinSelector();
    void ShowSkinLoadProblems();
    QComboBox* ModeSelector() const { return modeSelector_; }

  private:
    friend struct SettingsPageTestPeer;

    const PopoutSkinCatalog& SkinCatalog() const;
    void OnOpacityChanged(int value);
    void OnOpaqueOnHoverToggled(bool on);

    SettingsCardKit kit_;
    PopoutSettingsTarget* popout_;
    QComboBox* modeSelector_ = nullptr;
    QComboBox* skinSelector_ = nullptr;
    QSlider* opacitySlider_ = nullptr;
    QLabel* opacityLabel_ = nullptr;
    QLabel* skinProblemsLabel_ = nullptr;
    LinuxSwitch* opaqueOnHoverSwitch_ = nullptr;
};

// The "Graphs" card.
class GraphSettingsRows {
  public:
    explicit GraphSettingsRows(SettingsCardKit kit) : kit_(kit) {}
    void Build(QFormLayout* form);
    QSpinBox* HistoryMultiplier() const { return historyMultiplierSpin_; }
    QSpinBox* PixelsPerUpdate() const { return pixelsPerUpdateSpin_; }

  private:
    friend struct SettingsPageTestPeer;

    SettingsCardKit kit_;
    std::array<LinuxSwitch*, 4> switches_{};
    QSpinBox* historyMultiplierSpin_ = nullptr;
    QSpinBox* pixelsPerUpdateSpin_ = nullptr;
};

// The "General" card: update speed, start page, what the process lists leave out, per-core CPU
// and the update check.
class GeneralSettingsRows {
  public:
    explicit GeneralSettingsRows(SettingsCardKit kit) : kit_(kit) {}
    void Build(QFormLayout* form);
    // Stores the Show-KAVO and kernel-thread switches and refreshes the process lists.
    void ApplyProcessListFilters();
    QComboBox* UpdateSpeedSelector() const { return updateSpeedSelector_; }
    QComboBox* DefaultPageSelector() const { return defaultPageSelector_; }

  private:
    friend struct SettingsPageTestPeer;

    void OnUpdateSpeedChanged(int index);

    SettingsCardKit kit_;
    QComboBox* updateSpeedSelector_ = nullptr;
    QComboBox* defaultPageSelector_ = nullptr;
    LinuxSwitch* showSelfSwitch_ = nullptr;
    LinuxSwitch* hideKernelThreadsSwitch_ = nullptr;
    LinuxSwitch* perCoreCpuSwitch_ = nullptr;
};

// The "Window management" card: always on top and the notification-area meters.
class WindowManagementCard {
  public:
    WindowManagementCard(SettingsCardKit kit, TrayGadgets* tray) : kit_(kit), tray_(tray) {}

    void Build(QFormLayout* form);
    // Follows a controller made again, and mirrors it.
    void AttachTray(TrayGadgets* tray);
    QString TrayGadgetsHelpText() const;
    // Mirrors the tray controller in its switch, button and help text, without running the
    // switch's handler.
    void RefreshTrayGadgetSettings();
    // Where "Settings…" from a tray icon scrolls to: the items button, else the switch.
    QWidget* TrayScrollTarget() const;

  private:
    friend struct SettingsPageTestPeer;

    SettingsCardKit kit_;
    TrayGadgets* tray_;
    LinuxSwitch* trayIconsSwitch_ = nullptr;
    QPushButton* trayItemsButton_ = nullptr;
    QLabel* trayHelpLabel_ = nullptr;
};

// The "Global shortcut" card, which mirrors the summon shortcut's registrar, and "About".
class ShortcutAndAboutCards {
  public:
    explicit ShortcutAndAboutCards(SettingsCardKit kit) : kit_(kit) {}

    // Each fills a card's form; `card` is the card frame, whose layout holds the form.
    void FillAboutCard(QWidget* card);
    void FillGlobalShortcutCard(QWidget* card);
    void ShowSummonShortcutStatus(const SummonShortcutStatus& status);

  private:
    friend struct SettingsPageTestPeer;

    void BuildAboutSection(QFormLayout* form);
    void BuildGlobalShortcutSection(QFormLayout* form);

    SettingsCardKit kit_;
    LinuxSwitch* summonSwitch_ = nullptr;
    QLabel* summonStatusLabel_ = nullptr;
    bool summonStatusUpdating_ = false;
    QLabel* aboutTitleLabel_ = nullptr;
};

}  // namespace kavo::host::linux_client
