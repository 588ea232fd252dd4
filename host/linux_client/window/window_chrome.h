#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QWidget;

namespace kavo::host::linux_client {

class BrandingWidget;
class RemoteViewerIndicator;

// The navigation rail at the window's left: its page list, branding and footer buttons.
struct NavigationRailWidgets {
    QFrame* frame = nullptr;
    QListWidget* list = nullptr;
    BrandingWidget* branding = nullptr;
    QPushButton* settingsButton = nullptr;
    QPushButton* colorsButton = nullptr;
};

// The command bar above the page stack: the page title, the filter and the page buttons.
struct CommandBarWidgets {
    QLabel* title = nullptr;
    QLineEdit* filterBox = nullptr;
    QPushButton* sidebarButton = nullptr;
    QPushButton* processViewButton = nullptr;
    QPushButton* pageActionButton = nullptr;
    QPushButton* runNewTaskButton = nullptr;
    QPushButton* refreshButton = nullptr;
    RemoteViewerIndicator* remoteViewerIndicator = nullptr;
};

// The menu bar's menus and actions that change after it is built.
struct MenuBarItems {
    QMenu* performanceMenu = nullptr;
    QMenu* benchmarksMenu = nullptr;
    QMenu* diskSpaceMenu = nullptr;
    // The device names the Performance menu's entries were made for, in order.
    std::vector<std::string> performanceNames;
    // The Disk Space menu's entries: its three scan commands, then its groupings and views.
    std::vector<QAction*> diskSpaceCommands;
    std::vector<QAction*> diskSpaceGroups;
    std::vector<QAction*> diskSpaceViews;
    QAction* recordingAction = nullptr;
    QAction* checkForUpdatesAction = nullptr;
    QAction* combinedDisksAction = nullptr;
    QAction* combinedNetworkAction = nullptr;
    QAction* combinedGpusAction = nullptr;
    QAction* textBiggerAction = nullptr;
    QAction* textSmallerAction = nullptr;
};

// The status bar under the page stack.
struct StatusBarWidgets {
    QFrame* divider = nullptr;
    QWidget* bar = nullptr;
    QLabel* providerDot = nullptr;
    QLabel* label = nullptr;
    // The per-sample generation, plain text beside the rich status line, so a new sample does
    // not parse and lay out the line's markup again when nothing else in it changed.
    QLabel* generationLabel = nullptr;
    // A message holds against the per-sample status line until this time.
    std::optional<std::chrono::steady_clock::time_point> messageHeldUntil;
};

}  // namespace kavo::host::linux_client
