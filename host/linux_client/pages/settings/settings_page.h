#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "core/settings/settings_record.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/settings/settings_cards.h"
#include "host/linux_client/pages/settings/settings_links.h"

class QComboBox;
class QFormLayout;

namespace kavo::host::linux_client {

class LinuxSwitch;
class SettingsInterlude;

// The Settings page: a scrolling column of titled cards inside the interlude. The one content
// moves between its page and a floating dialog, so every control keeps its state wherever it is
// shown. Every change is stored in the live settings, applied at once and saved. The cards are
// built the first time Settings is shown: most sessions never open it, and its controls would
// otherwise hold their widgets, style rules and the fallback fonts their texts load for the
// whole run. Until then the mirrors below have nothing to follow; the cards read the state
// they show when they are built.
class SettingsPage final : public Page {
  public:
    SettingsPage(PageContext context, SettingsPageLinks links);
    ~SettingsPage() override;

    int Index() const override;
    const char* Name() const override { return "settings"; }
    // The empty frame the page stack holds; the cards come with EnsureBuilt.
    QWidget* Build() override;
    // Builds the cards into the frame, once.
    void EnsureBuilt();
    bool ContentBuilt() const { return interlude_ != nullptr; }
    void Refresh(const core::SystemSnapshot&) override {}
    // The interlude listens while the content is on screen: on the page while it is current,
    // or in the open dialog whatever page the stack shows.
    void SetCurrent(bool current) override;

    // Settings shows no sample. A switch to it closes its dialog and remembers the main page
    // it came from, where the dialog sends the page stack back.
    RefreshPolicy Policy() const override { return RefreshPolicy::kOwnClock; }
    void RefreshShown(const PageSample&) override {}
    void Switching(int from, int to) override;
    int PageBefore() const { return pageBefore_; }

    // Shows Settings where the user wants it: its page, or the dialog.
    void Show();
    void ShowDialog();
    // Puts the content back on its page.
    void Dock();
    // Hides an open dialog and docks its content.
    void CloseDialog();
    // Follows a change of the dialog choice while Settings is on screen.
    void Rehome();
    bool DialogVisible() const;

    // Mirrors the text size in its selector without applying it again.
    void SyncTextSize(std::uint32_t percent);

    // The cards that mirror state kept elsewhere.
    PopoutSettingsRows& Popout() { return popoutRows_; }
    WindowManagementCard& WindowManagement() { return windowManagement_; }
    ShortcutAndAboutCards& ShortcutAndAbout() { return shortcutAndAbout_; }
    GeneralSettingsRows& General() { return generalRows_; }

    SettingsInterlude* Content() const { return interlude_; }
    QComboBox* FrameRateSelector() const { return frameRateSelector_; }
    QComboBox* TextSizeSelector() const { return textSizeSelector_; }
    // The modeless panel the page moves into, null until it first did.
    QWidget* Dialog() const { return dialog_; }

  private:
    friend struct SettingsPageTestPeer;

    const core::SettingsRecord& Settings() const;
    void Change(const std::function<void(core::SettingsRecord&)>& change);
    SettingsCardKit Kit();
    int CurrentPage() const;
    void ShowPage(int index);
    void SetSettingsButtonChecked(bool checked);

    void BuildContent();
    void BuildAppearanceSection(QFormLayout* form);
    void BuildNetworkThroughputSetting(QFormLayout* form);

    void OnDisplayFontChanged(int index);
    void OnTemperatureUnitChanged(int index);
    void OnNetworkThroughputChanged(int index);

    PageContext context_;
    SettingsPageLinks links_;
    // Carries the page's connections, so none outlives it.
    QObject lifetime_;
    PopoutSettingsRows popoutRows_;
    GraphSettingsRows graphRows_;
    GeneralSettingsRows generalRows_;
    WindowManagementCard windowManagement_;
    ShortcutAndAboutCards shortcutAndAbout_;

    QWidget* frame_ = nullptr;
    SettingsInterlude* interlude_ = nullptr;
    QWidget* dialog_ = nullptr;
    QWidget* focusWidget_ = nullptr;
    QComboBox* languageSelector_ = nullptr;
    QComboBox* displayFontSelector_ = nullptr;
    QComboBox* textSizeSelector_ = nullptr;
    QComboBox* temperatureSelector_ = nullptr;
    QComboBox* frameRateSelector_ = nullptr;
    LinuxSwitch* highlightSwitch_ = nullptr;
    LinuxSwitch* settingsDialogSwitch_ = nullptr;
    QComboBox* networkThroughputSelector_ = nullptr;
    int pageBefore_ = 0;
};

}  // namespace kavo::host::linux_client
