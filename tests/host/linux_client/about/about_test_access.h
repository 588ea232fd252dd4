/*
 * Gives tests one place to reach widgets of the main window: those on the settings page go through
 * that page's own test peer, the Colours panel, its button and the page stack come straight from
 * the window.
 */
#pragma once

#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {

// Reaches the window's identity, summon and Colours state from tests.
struct AboutTestAccess {
    static LinuxSwitch* SummonSwitch(TaskManagerWindow& w) {
        return SettingsPageTestPeer::SummonSwitch(SettingsPageTestPeer::Built(w));
    }
    static QLabel* SummonStatusLabel(TaskManagerWindow& w) {
        return SettingsPageTestPeer::SummonStatusLabel(SettingsPageTestPeer::Built(w));
    }
    static QLabel* AboutTitle(TaskManagerWindow& w) {
        return SettingsPageTestPeer::AboutTitle(SettingsPageTestPeer::Built(w));
    }
    // Returned by reference into the window, so it must not be used after the window is destroyed.
    static const ColorsPanelWidgets& ColorsPanel(TaskManagerWindow& w) { return w.colorsPanel_; }
    static QPushButton* ColorsButton(TaskManagerWindow& w) { return w.rail_.colorsButton; }
    static QStackedWidget* PageStack(TaskManagerWindow& w) { return w.pageStack_; }
};

}  // namespace kavo::host::linux_client
