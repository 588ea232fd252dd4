/*
 * Builds the menu bar and carries out what its entries ask for, including text size steps and the
 * update check. Entries that mirror window state are refreshed when their menu is about to show,
 * not at every change. The Performance, Benchmarks and Disk Space menus are visible only on their
 * own page, which UpdatePageMenuVisibility decides. Web addresses, update checks and the error
 * prompt go through seams_ when a replacement is set there.
 */
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/update/release_identity.h"
#include "host/linux_client/about/about_dialog.h"
#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/network/update_checker.h"
#include "host/linux_client/pages/benchmarks/benchmarks_page.h"
#include "host/linux_client/pages/disk_space/disk_space_page_object.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/clipboard.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/run_new_task.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/text_size_steps.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kRailPages = kNavigationRowCount;

// A data name as a menu text: every ampersand shows instead of marking an accelerator.
QString MenuText(QString name) { return name.replace(u'&', QStringLiteral("&&")); }

// Puts the number into the pattern, so "Ctrl+%1" with 3 gives Ctrl+3. The portable form reads the
// same in any interface language.
QKeySequence PortableShortcut(const char* pattern, int position) {
    return QKeySequence(QString::fromLatin1(pattern).arg(position), QKeySequence::PortableText);
}

// Both step functions search this list in order, so it has to stay ascending.
constexpr std::array<std::uint32_t, 6> kTextSizePresets{100, 110, 125, 150, 175, 200};

}  // namespace

// Gives the first preset above the current size: 100 becomes 110, 115 becomes 125, and 200 or more
// stays at 200.
std::uint32_t BiggerTextSizePercent(std::uint32_t percent) {
    for (std::uint32_t preset : kTextSizePresets) {
        if (percent < preset) return preset;
    }
    return kTextSizePresets.back();
}

// Gives the nearest preset below the current size: 130 becomes 125 and 250 becomes 200. The search
// leaves the loop at 110, and the last line settles the low end: 111 to 125 become 110, anything
// smaller becomes 100.
std::uint32_t SmallerTextSizePercent(std::uint32_t percent) {
    for (auto it = kTextSizePresets.rbegin(); it != kTextSizePresets.rend(); ++it) {
        if (*it == 110) break;
        if (percent > *it) return *it;
    }
    return percent < 111 ? 100 : 110;
}

// The visibility update comes after the page menus are built, because it returns without effect
// while one of them is missing.
void TaskManagerWindow::BuildMenuBar() {
    QMenuBar* bar = menuBar();
    BuildFileMenu(bar);
    BuildEditMenu(bar);
    BuildViewMenu(bar);
    BuildPageMenus(bar);
    BuildHelpMenu(bar);
    UpdatePageMenuVisibility();
    if (launchOptions_.automation) bar->setVisible(false);
}

// Needs modes_ to exist already, since the recording action is brought up to date right here.
void TaskManagerWindow::BuildFileMenu(QMenuBar* bar) {
    QMenu* file = bar->addMenu(tr("&File"));
    QAction* run = file->addAction(tr("Run &new task…"));
    run->setShortcut(QKeySequence(QStringLiteral("Ctrl+N"), QKeySequence::PortableText));
    QObject::connect(run, &QAction::triggered, this, [this] { ShowRunNewTaskDialog(this); });

    menus_.recordingAction = file->addAction(tr("New &Video Recording…"));
    menus_.recordingAction->setShortcut(
        QKeySequence(QStringLiteral("Ctrl+Shift+N"), QKeySequence::PortableText));
    QObject::connect(menus_.recordingAction, &QAction::triggered, this,
                     [this] { modes_->Recording().PresentOptions(); });
    // Has to follow the assignment of recordingAction.
    modes_->Recording().UpdateAction();

    file->addSeparator();
    QAction* elevate = file->addAction(tr("Run as &administrator"));
    // Already running as root leaves nothing to gain, so the entry is greyed out.
    elevate->setEnabled(!IsRunningAsRoot());
    QObject::connect(elevate, &QAction::triggered, this, [this] { RelaunchElevated(); });

    file->addSeparator();
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q"), QKeySequence::PortableText));
    QObject::connect(exit, &QAction::triggered, this, [this] { CloseAndQuit(); });
}

void TaskManagerWindow::BuildEditMenu(QMenuBar* bar) {
    QMenu* edit = bar->addMenu(tr("&Edit"));
    QAction* find = edit->addAction(tr("&Find"));
    find->setShortcut(QKeySequence::Find);
    QObject::connect(find, &QAction::triggered, this, [this] {
        // Without a visible filter box the shortcut does nothing, rather than move the focus to a
        // hidden control.
        if (!commandBar_.filterBox || !commandBar_.filterBox->isVisible()) return;
        commandBar_.filterBox->setFocus(Qt::ShortcutFocusReason);
        // With the old text selected, typing replaces it.
        commandBar_.filterBox->selectAll();
    });
}

// Returns the entries in page order. The View menu relies on that when it compares an entry's
// position with the current page.
std::vector<QAction*> TaskManagerWindow::AddPageMenuEntries(QMenu* view) {
    std::vector<QAction*> entries;
    for (int page = 0; page < kRailPages; ++page) {
        QAction* entry = view->addAction(MenuText(pageTitles_[std::size_t(page)]));
        entry->setCheckable(true);
        // Pages 0 to 8 get Ctrl+1 to Ctrl+9, and page 9 gets Ctrl+0; a later one has no shortcut.
        if (page < 9) entry->setShortcut(PortableShortcut("Ctrl+%1", page + 1));
        if (page == 9) entry->setShortcut(PortableShortcut("Ctrl+%1", 0));
        QObject::connect(entry, &QAction::triggered, this, [this, page] { ShowPage(page); });
        entries.push_back(entry);
    }
    return entries;
}

std::vector<QAction*> TaskManagerWindow::AddTextSizeActions(QMenu* view) {
    menus_.textBiggerAction = view->addAction(tr("Make Text Bigger"));
    // Equal is listed beside Plus because many keyboards have both on one key and need Shift for
    // the plus; the keypad key is a separate combination.
    menus_.textBiggerAction->setShortcuts(
        {QKeySequence(Qt::ControlModifier | Qt::Key_Equal),
         QKeySequence(Qt::ControlModifier | Qt::Key_Plus),
         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    QObject::connect(menus_.textBiggerAction, &QAction::triggered, this, [this] {
        // The step starts from the stored percentage at the time of the click, so repeated use
        // walks through the presets.
        SetTextSizePercent(BiggerTextSizePercent(liveSettings_.textSizePercent));
    });
    menus_.textSmallerAction = view->addAction(tr("Make Text Smaller"));
    menus_.textSmallerAction->setShortcuts(
        {QKeySequence(Qt::ControlModifier | Qt::Key_Minus),
         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    QObject::connect(menus_.textSmallerAction, &QAction::triggered, this, [this] {
        SetTextSizePercent(SmallerTextSizePercent(liveSettings_.textSizePercent));
    });
    // Called once both actions have been stored in menus_.
    SyncTextSizeSelector();
    return {menus_.textBiggerAction, menus_.textSmallerAction};
}

std::vector<QAction*> TaskManagerWindow::BuildDisplayColorMenu(QMenu* view) {
    // A name's position is the mode number given to SetDisplayColor, so the order must not change
    // on its own. The literals are only marked for translation here and translated when the entry
    // is made.
    static constexpr const char* kNames[] = {QT_TRANSLATE_NOOP("SummaryDisplayMode", "Color"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Mono"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Green"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Amber"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Blue"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Red"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Purple")};
    QMenu* menu = view->addMenu(tr("Displa&y Color"));
    // One choice of several: a screen reader hears radio items and which one is on.
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    std::vector<QAction*> entries;
    for (int mode = 0; mode < 7; ++mode) {
        QAction* entry =
            menu->addAction(QCoreApplication::translate("SummaryDisplayMode", kNames[mode]));
        entry->setCheckable(true);
        entry->setChecked(mode == textMapState_.displayMode);
        group->addAction(entry);
        // The mode is captured by value, because the loop variable is gone by the time an entry is
        // chosen.
        QObject::connect(entry, &QAction::triggered, this, [this, mode] { SetDisplayColor(mode); });
        entries.push_back(entry);
    }
    return entries;
}

// Works like the colour menu: an entry's position is cast to PopoutMode, so the table must keep
// the order of that enumeration.
std::vector<QAction*> TaskManagerWindow::BuildPopoutMenu(QMenu* view) {
    struct Entry {
        const char* name;
        const char* toolTip;
    };
    static constexpr Entry kEntries[] = {
        {QT_TRANSLATE_NOOP("PopoutMode", "Off"),
         QT_TRANSLATE_NOOP("PopoutMode", "Hide the popout")},
        {QT_TRANSLATE_NOOP("PopoutMode", "Desktop"),
         QT_TRANSLATE_NOOP("PopoutMode", "Park the popout on the desktop, behind every window")},
        {QT_TRANSLATE_NOOP("PopoutMode", "Floating"),
         QT_TRANSLATE_NOOP("PopoutMode", "Show the popout as an ordinary floating window")},
        {QT_TRANSLATE_NOOP("PopoutMode", "Topmost"),
         QT_TRANSLATE_NOOP("PopoutMode", "Keep the popout above every other window")},
    };
    QMenu* menu = view->addMenu(tr("&Popout"));
    // QMenu hides the tool tips of its actions unless told otherwise.
    menu->setToolTipsVisible(true);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    std::vector<QAction*> entries;
    for (int mode = 0; mode < 4; ++mode) {
        QAction* entry =
            menu->addAction(QCoreApplication::translate("PopoutMode", kEntries[mode].name));
        entry->setToolTip(QCoreApplication::translate("PopoutMode", kEntries[mode].toolTip));
        entry->setCheckable(true);
        entry->setChecked(mode == int(textMapState_.popoutMode));
        group->addAction(entry);
        QObject::connect(entry, &QAction::triggered, this,
                         [this, mode] { SetPopoutMode(PopoutMode(mode)); });
        entries.push_back(entry);
    }
    return entries;
}

// Assembles the longest menu and keeps the page, colour and popout entries, so that one handler
// can refresh them when the menu opens.
void TaskManagerWindow::BuildViewMenu(QMenuBar* bar) {
    QMenu* view = bar->addMenu(tr("&View"));
    const std::vector<QAction*> pages = AddPageMenuEntries(view);

    // Not part of the page list, so its check mark is worked out separately below.
    QAction* settings = view->addAction(tr("Se&ttings"));
    settings->setCheckable(true);
    settings->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Comma));
    QObject::connect(settings, &QAction::triggered, this, [this] { ShowSettings(); });

    view->addSeparator();
    QAction* previous = view->addAction(tr("Pre&vious Page"));
    previous->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_PageUp),
                            QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Tab)});
    QObject::connect(previous, &QAction::triggered, this, [this] { CyclePage(-1); });
    QAction* next = view->addAction(tr("Ne&xt Page"));
    next->setShortcuts({QKeySequence(Qt::ControlModifier | Qt::Key_PageDown),
                        QKeySequence(Qt::ControlModifier | Qt::Key_Tab)});
    QObject::connect(next, &QAction::triggered, this, [this] { CyclePage(1); });

    view->addSeparator();
    // One row for each kind of device that can be combined. The member pointer says where the new
    // action is stored for later use by other code.
    struct Combined {
        const char* text;
        core::DeviceKind kind;
        bool flag;
        QAction** member;
    };
    const Combined combined[] = {
        {QT_TRANSLATE_NOOP("QMainWindow", "Show Combined &Disks"), core::DeviceKind::disk,
         textMapState_.combinedDisks, &menus_.combinedDisksAction},
        {QT_TRANSLATE_NOOP("QMainWindow", "Show Combined &Network"), core::DeviceKind::network,
         textMapState_.combinedNetwork, &menus_.combinedNetworkAction},
        {QT_TRANSLATE_NOOP("QMainWindow", "Show Combined &GPUs"), core::DeviceKind::gpu,
         textMapState_.combinedGpus, &menus_.combinedGpusAction},
    };
    for (const Combined& entry : combined) {
        QAction* action = view->addAction(tr(entry.text));
        action->setCheckable(true);
        action->setChecked(entry.flag);
        // Copied out of the row because the table is local and the handler outlives it.
        const core::DeviceKind kind = entry.kind;
        QObject::connect(action, &QAction::triggered, this,
                         [this, kind](bool checked) { SetCombinedDevices(kind, checked); });
        *entry.member = action;
    }

    view->addSeparator();
    QAction* lights = view->addAction(tr("Disk &Light Settings…"));
    QObject::connect(lights, &QAction::triggered, this, [this] { PostDiskLightsSettingsDialog(); });

    view->addSeparator();
    QAction* sidebar = view->addAction(tr("&Hide Sidebar"));
    sidebar->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S"), QKeySequence::PortableText));
    QObject::connect(sidebar, &QAction::triggered, this, [this] {
        // Clicking the button takes the same route as the mouse does; the direct call serves a
        // window without that button.
        if (commandBar_.sidebarButton)
            commandBar_.sidebarButton->click();
        else
            ToggleSidebar();
    });
    QAction* statusBarItem = view->addAction(tr("Hide Status &Bar"));
    QObject::connect(statusBarItem, &QAction::triggered, this,
                     [this] { SetStatusBarVisible(!textMapState_.statusBarVisible); });
    QAction* fullScreen = view->addAction(tr("&Full Screen"));
    fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    QObject::connect(fullScreen, &QAction::triggered, this, [this] { ToggleFullScreen(); });

    view->addSeparator();
    AddTextSizeActions(view);
    const std::vector<QAction*> colors = BuildDisplayColorMenu(view);
    const std::vector<QAction*> popout = BuildPopoutMenu(view);

    // The lists are captured by value, since they are locals of this method. Clicking a checkable
    // entry toggles its mark even if the page or mode stays the same, and the state can change
    // outside the menu, so the marks are set again from the window's state at each opening.
    QObject::connect(view, &QMenu::aboutToShow, this, [=, this] {
        // Without a page stack the index is -1, which matches no entry.
        const int current = pageStack_ ? pageStack_->currentIndex() : -1;
        for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->setChecked(int(i) == current);
        for (std::size_t i = 0; i < popout.size(); ++i)
            popout[i]->setChecked(int(i) == int(textMapState_.popoutMode));
        for (std::size_t i = 0; i < colors.size(); ++i) {
            colors[i]->setChecked(int(i) == textMapState_.displayMode);
            // The colour choice is locked while high contrast is active.
            colors[i]->setEnabled(!CurrentHighContrastPalette().active);
        }
        // Settings can appear as a page or as a dialog, and either one counts as shown.
        settings->setChecked(current == kSettingsPage || SettingsDialogVisible());
        sidebar->setText(rail_.list && rail_.list->isVisible() ? tr("&Hide Sidebar")
                                                               : tr("S&how Sidebar"));
        statusBarItem->setText(textMapState_.statusBarVisible ? tr("Hide Status &Bar")
                                                              : tr("Show Status &Bar"));
        fullScreen->setText(isFullScreen() ? tr("Exit &Full Screen") : tr("&Full Screen"));
    });
}

void TaskManagerWindow::BuildPageMenus(QMenuBar* bar) {
    // Both changing menus are filled now, so their shortcuts work before either is first
    // opened; opening one only brings it up to date.
    menus_.performanceMenu = bar->addMenu(tr("&Performance"));
    // The first fill compares an empty name list with the devices, so with no devices yet the menu
    // stays empty.
    RebuildPerformanceMenu();
    QObject::connect(menus_.performanceMenu, &QMenu::aboutToShow, this,
                     [this] { RebuildPerformanceMenu(); });

    menus_.benchmarksMenu = bar->addMenu(tr("&Benchmarks"));
    const QStringList categories = BenchmarkCategoryTitles();
    for (int i = 0; i < categories.size(); ++i) {
        // Places a separator just before the internet category.
        if (i == static_cast<int>(core::kBenchmarkInternet)) menus_.benchmarksMenu->addSeparator();
        QAction* entry = menus_.benchmarksMenu->addAction(categories[i]);
        // Ctrl+Alt with a number is also used by the Performance and Disk Space menus.
        entry->setShortcut(PortableShortcut("Ctrl+Alt+%1", i + 1));
        QObject::connect(entry, &QAction::triggered, this, [this, i] {
            // The page is shown first and the category selected on it afterwards.
            ShowPage(kBenchmarksPage);
            if (typedPages_.benchmarks) typedPages_.benchmarks->SelectCategory(i);
        });
    }

    menus_.diskSpaceMenu = bar->addMenu(tr("&Disk Space"));
    // Built once; opening the menu later changes texts, marks and enabled states without making
    // new actions.
    BuildDiskSpaceMenu();
    QObject::connect(menus_.diskSpaceMenu, &QMenu::aboutToShow, this,
                     [this] { RebuildDiskSpaceMenu(); });
}

void TaskManagerWindow::BuildHelpMenu(QMenuBar* bar) {
    QMenu* help = bar->addMenu(tr("&Help"));
    menus_.checkForUpdatesAction = help->addAction(tr("Check for &Updates…"));
    // Passing true marks the check as asked for by hand, so "up to date" and failures are reported
    // as well.
    QObject::connect(menus_.checkForUpdatesAction, &QAction::triggered, this,
                     [this] { CheckForUpdates(true); });
    help->addSeparator();
    QAction* feedback = help->addAction(tr("&Provide Feedback…"));
    QObject::connect(feedback, &QAction::triggered, this,
                     [this] { OpenHelpPage(QStringLiteral("/feedback.html")); });
    QAction* privacy = help->addAction(tr("Pri&vacy Promise…"));
    QObject::connect(privacy, &QAction::triggered, this,
                     [this] { OpenHelpPage(QStringLiteral("/privacy.html")); });
    help->addSeparator();
    QAction* about = help->addAction(tr("&About Task Manager KAVO…"));
    QObject::connect(about, &QAction::triggered, this, [this] {
        ShowAboutDialog(this, [this](const QUrl& url) {
            // The result tells the dialog whether the address could be opened.
            return seams_.openUrl ? seams_.openUrl(url.toString()) : OpenUrlAsInvokingUser(url);
        });
    });
}

// Appends the path to the product site's address, so the path has to begin with a slash. A failure
// to open is reported to the user.
void TaskManagerWindow::OpenHelpPage(const QString& path) {
    const QString url = QString::fromLatin1(kProductWebSite) + path;
    const bool opened = seams_.openUrl ? seams_.openUrl(url) : OpenUrlAsInvokingUser(url);
    if (!opened) ReportUnopenedUrl(QUrl(url));
}

// Shows at most one of the three page menus. They share the Ctrl+Alt+number shortcuts, and Qt
// ignores shortcuts of a menu whose own action is hidden, so a number reaches the page in front.
void TaskManagerWindow::UpdatePageMenuVisibility() {
    if (!menus_.performanceMenu || !menus_.benchmarksMenu || !menus_.diskSpaceMenu || !pageStack_)
        return;
    const int current = pageStack_->currentIndex();
    menus_.performanceMenu->menuAction()->setVisible(current == kPerformancePage);
    menus_.benchmarksMenu->menuAction()->setVisible(current == kBenchmarksPage);
    menus_.diskSpaceMenu->menuAction()->setVisible(current == kDiskSpacePage);
}

void TaskManagerWindow::RebuildPerformanceMenu() {
    // The device list is rebuilt every sample; its names seldom change, and only then is the
    // menu made again.
    if (!menus_.performanceMenu) return;
    std::vector<std::string>& names = menus_.performanceNames;
    // The four-iterator form also compares the lengths, so an added or removed device counts as a
    // change, and so does a new order.
    const bool same = std::equal(names.begin(), names.end(), devices_.begin(), devices_.end(),
                                 [](const std::string& name, const core::DeviceSnapshot& device) {
                                     return name == device.name;
                                 });
    if (same) return;
    // Clearing deletes the menu's old actions; names is emptied with it, so the two are filled
    // again in step.
    menus_.performanceMenu->clear();
    names.clear();
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        names.push_back(devices_[i].name);
        QAction* entry =
            menus_.performanceMenu->addAction(MenuText(QString::fromStdString(devices_[i].name)));
        // The first nine devices get Ctrl+Alt+1 to Ctrl+Alt+9; further ones are reached through
        // the menu alone.
        if (i < 9) entry->setShortcut(PortableShortcut("Ctrl+Alt+%1", int(i) + 1));
        // The position in devices_ at build time. A changed order of names makes the next call
        // build the menu again with fresh positions.
        const int row = int(i);
        QObject::connect(entry, &QAction::triggered, this, [this, row] {
            ShowPage(kPerformancePage);
            if (typedPages_.performance) typedPages_.performance->SelectRow(row);
        });
    }
}

// Fills the menu once with three scan commands, the group choices and the view choices, and keeps
// the actions in menus_ for RebuildDiskSpaceMenu. Calling it again would append a second set.
void TaskManagerWindow::BuildDiskSpaceMenu() {
    QMenu* menu = menus_.diskSpaceMenu;
    // Adds a scan command. Its code equals its position in diskSpaceCommands: 0 start, 1 pause, 2
    // stop.
    const auto command = [this, menu](const QString& text, int code) {
        QAction* entry = menu->addAction(text);
        QObject::connect(entry, &QAction::triggered, this, [this, code] {
            if (typedPages_.diskSpace)
                DiskSpacePageScanCommand(typedPages_.diskSpace->EnsureWidget(), code);
        });
        menus_.diskSpaceCommands.push_back(entry);
    };
    command(tr("&Start Scan"), 0);
    command(tr("&Pause Scan"), 1);
    command(tr("S&top Scan"), 2);
    // One checkable entry per choice; showing the menu checks the page's current one.
    const auto choices = [this, menu](const QStringList& names, void (*choose)(QWidget*, int),
                                      bool numbered, std::vector<QAction*>& entries) {
        for (int i = 0; i < names.size(); ++i) {
            QAction* entry = menu->addAction(names[i]);
            entry->setCheckable(true);
            if (numbered) entry->setShortcut(PortableShortcut("Ctrl+Alt+%1", i + 1));
            // The function pointer and the index are captured by value, as both are gone when this
            // helper returns.
            QObject::connect(entry, &QAction::triggered, this, [this, choose, i] {
                if (typedPages_.diskSpace) choose(typedPages_.diskSpace->EnsureWidget(), i);
            });
            entries.push_back(entry);
        }
    };
    menu->addSeparator();
    // Groups carry the numbered shortcuts; views go without, since the same numbers would clash
    // inside one menu.
    choices(DiskSpaceGroupNames(), SetDiskSpacePageGroup, true, menus_.diskSpaceGroups);
    menu->addSeparator();
    choices(DiskSpaceViewNames(), SetDiskSpacePageView, false, menus_.diskSpaceViews);
    // Before the page is first shown, no scan runs.
    menus_.diskSpaceCommands[1]->setEnabled(false);
    menus_.diskSpaceCommands[2]->setEnabled(false);
}

// Updates the existing entries from the page's state. It gives up unless exactly three commands
// are present, because they are addressed by position.
void TaskManagerWindow::RebuildDiskSpaceMenu() {
    QWidget* page = typedPages_.diskSpace ? typedPages_.diskSpace->EnsureWidget() : nullptr;
    if (!menus_.diskSpaceMenu || !page || menus_.diskSpaceCommands.size() != 3) return;
    const bool running = IsDiskSpaceScanRunning(page);
    const bool paused = IsDiskSpaceScanPaused(page);
    // Start is available when no scan runs, pause and stop when one does. The resume text replaces
    // the pause text on the same entry, so it can be chosen only while the page still reports a
    // paused scan as running.
    menus_.diskSpaceCommands[0]->setEnabled(!running);
    menus_.diskSpaceCommands[1]->setText(paused ? tr("Res&ume Scan") : tr("&Pause Scan"));
    menus_.diskSpaceCommands[1]->setEnabled(running);
    menus_.diskSpaceCommands[2]->setEnabled(running);
    const int group = DiskSpacePageGroup(page);
    for (std::size_t i = 0; i < menus_.diskSpaceGroups.size(); ++i)
        menus_.diskSpaceGroups[i]->setChecked(int(i) == group);
    const int view = DiskSpacePageView(page);
    for (std::size_t i = 0; i < menus_.diskSpaceViews.size(); ++i)
        menus_.diskSpaceViews[i]->setChecked(int(i) == view);
}

// Scales the rail's icons and rows with the text size: at scale 1.25 icons are 25 pixels and rows
// 263 by 43, as 262.5 and 42.5 round up.
void TaskManagerWindow::UpdateNavigationRailSizes() {
    if (!rail_.list) return;
    const double scale = CurrentDesignMetrics().uiScale;
    const int icon = int(std::lround(20 * scale));
    rail_.list->setIconSize(QSize(icon, icon));
    const QSize hint(int(std::lround(210 * scale)), int(std::lround(34 * scale)));
    for (int i = 0; i < rail_.list->count(); ++i)
        rail_.list->item(i)->setData(Qt::SizeHintRole, hint);
}

bool IsOpenableDownloadPage(const QUrl& url) {
    return url.isValid() && url.scheme() == QStringLiteral("https") && !url.host().isEmpty();
}

// Starts a check, or joins one that is already running. The checker is made on first use and kept
// for later checks.
void TaskManagerWindow::CheckForUpdates(bool interactive) {
    // A check asked for by hand makes the pending start-up check redundant.
    if (updateCheck_.startupTimer) updateCheck_.startupTimer->stop();
    if (!updateCheck_.checker) {
        updateCheck_.checker = seams_.createUpdateChecker ? seams_.createUpdateChecker(this)
                                                          : new LinuxUpdateChecker(this);
    }
    if (updateCheck_.checker->IsBusy()) {
        // A request by hand during an automatic check turns that check into an interactive one, so
        // its result gets reported; an automatic request never takes this back.
        updateCheck_.interactive = updateCheck_.interactive || interactive;
        return;
    }
    updateCheck_.interactive = interactive;
    // Greyed out until UpdateCheckOutcome enables it again.
    if (menus_.checkForUpdatesAction) menus_.checkForUpdatesAction->setEnabled(false);
    updateCheck_.checker->Begin(
        core::CurrentReleaseIdentity(),
        [this](const LinuxUpdateResult& result) { UpdateCheckOutcome(result); });
}

// Outcome 1 means up to date and 2 means a newer release; any other value is handled as a failed
// check.
void TaskManagerWindow::UpdateCheckOutcome(const LinuxUpdateResult& result) {
    if (menus_.checkForUpdatesAction) menus_.checkForUpdatesAction->setEnabled(true);
    // An automatic check speaks up only when there is something new.
    if (result.outcome != 2 && !updateCheck_.interactive) return;
    const QString title = tr("Software Update");
    if (result.outcome == 1) {
        Ask(PromptKind::information, title, tr("You are running the current release."));
        return;
    }
    if (result.outcome == 2) {
        // Declining the question ends here, before the address is looked at.
        if (!Ask(PromptKind::question, title,
                 tr("KAVO %1 is available.\n\nOpen the KAVO download page?").arg(result.version))) {
            return;
        }
        const QUrl link(result.downloadUrl, QUrl::TolerantMode);
        // The address comes from the downloaded manifest: only a web page is ever opened, never
        // a local file, a script or another program's scheme.
        if (!IsOpenableDownloadPage(link)) {
            Ask(PromptKind::information, title,
                tr("The download page address is not an https web address, so it was not "
                   "opened:\n\n%1")
                    .arg(result.downloadUrl));
            return;
        }
        // The text comes from the link that passed the check, not from the raw manifest value,
        // which tolerant parsing may have altered.
        const QString address = link.toString();
        const bool opened = seams_.openUrl ? seams_.openUrl(address) : OpenUrlAsInvokingUser(link);
        if (!opened) ReportUnopenedUrl(link);
        return;
    }
    const QString text = tr("KAVO could not check for updates.") + "\n\n" + result.errorText;
    // A prompt set in seams_ takes the place of the message box, whose exec() would wait for a
    // user.
    if (seams_.prompt) {
        seams_.prompt(PromptKind::information, title, text);
        return;
    }
    // The reason can be selected and copied, for a report or a search.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    // The error text comes from outside the window, so any markup in it is shown as typed.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

}  // namespace kavo::host::linux_client
