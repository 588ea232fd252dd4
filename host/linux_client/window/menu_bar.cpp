#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStackedWidget>
#include <array>
#include <cmath>

#include "host/linux_client/about/about_dialog.h"
#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_operation_stand_ins.h"
#include "host/linux_client/window/window_utilities.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kRailPages = kNavigationRowCount;

// A data name as a menu text: every ampersand shows instead of marking an accelerator.
QString MenuText(QString name) { return name.replace(u'&', QStringLiteral("&&")); }

QKeySequence PortableShortcut(const char* pattern, int position) {
    return QKeySequence(QString::fromLatin1(pattern).arg(position), QKeySequence::PortableText);
}

constexpr std::array<std::uint32_t, 6> kTextSizePresets{100, 110, 125, 150, 175, 200};

}  // namespace

std::uint32_t BiggerTextSizePercent(std::uint32_t percent) {
    for (std::uint32_t preset : kTextSizePresets) {
        if (percent < preset) return preset;
    }
    return kTextSizePresets.back();
}

std::uint32_t SmallerTextSizePercent(std::uint32_t percent) {
    for (auto it = kTextSizePresets.rbegin(); it != kTextSizePresets.rend(); ++it) {
        if (*it == 110) break;
        if (percent > *it) return *it;
    }
    return percent < 111 ? 100 : 110;
}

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

void TaskManagerWindow::BuildFileMenu(QMenuBar* bar) {
    QMenu* file = bar->addMenu(tr("&File"));
    QAction* run = file->addAction(tr("Run &new task…"));
    run->setShortcut(QKeySequence(QStringLiteral("Ctrl+N"), QKeySequence::PortableText));
    QObject::connect(run, &QAction::triggered, this, [this] { ShowRunNewTaskDialog(this); });

    recordingAction_ = file->addAction(tr("New &Video Recording…"));
    recordingAction_->setShortcut(
        QKeySequence(QStringLiteral("Ctrl+Shift+N"), QKeySequence::PortableText));
    QObject::connect(recordingAction_, &QAction::triggered, this,
                     [this] { PresentRecordingOptions(); });
    UpdateRecordingAction();

    file->addSeparator();
    QAction* elevate = file->addAction(tr("Run as &administrator"));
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
        if (!filterBox_ || !filterBox_->isVisible()) return;
        filterBox_->setFocus(Qt::ShortcutFocusReason);
        filterBox_->selectAll();
    });
}

std::vector<QAction*> TaskManagerWindow::AddPageMenuEntries(QMenu* view) {
    std::vector<QAction*> entries;
    for (int page = 0; page < kRailPages; ++page) {
        QAction* entry = view->addAction(MenuText(pageTitles_[std::size_t(page)]));
        entry->setCheckable(true);
        if (page < 9) entry->setShortcut(PortableShortcut("Ctrl+%1", page + 1));
        if (page == 9) entry->setShortcut(PortableShortcut("Ctrl+%1", 0));
        QObject::connect(entry, &QAction::triggered, this, [this, page] { ShowPage(page); });
        entries.push_back(entry);
    }
    return entries;
}

std::vector<QAction*> TaskManagerWindow::AddTextSizeActions(QMenu* view) {
    textBiggerAction_ = view->addAction(tr("Make Text Bigger"));
    textBiggerAction_->setShortcuts(
        {QKeySequence(Qt::ControlModifier | Qt::Key_Equal),
         QKeySequence(Qt::ControlModifier | Qt::Key_Plus),
         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)});
    QObject::connect(textBiggerAction_, &QAction::triggered, this, [this] {
        SetTextSizePercent(BiggerTextSizePercent(liveSettings_.textSizePercent));
    });
    textSmallerAction_ = view->addAction(tr("Make Text Smaller"));
    textSmallerAction_->setShortcuts(
        {QKeySequence(Qt::ControlModifier | Qt::Key_Minus),
         QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)});
    QObject::connect(textSmallerAction_, &QAction::triggered, this, [this] {
        SetTextSizePercent(SmallerTextSizePercent(liveSettings_.textSizePercent));
    });
    SyncTextSizeSelector();
    return {textBiggerAction_, textSmallerAction_};
}

std::vector<QAction*> TaskManagerWindow::BuildDisplayColorMenu(QMenu* view) {
    static constexpr const char* kNames[] = {QT_TRANSLATE_NOOP("SummaryDisplayMode", "Color"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Mono"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Green"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Amber"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Blue"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Red"),
                                             QT_TRANSLATE_NOOP("SummaryDisplayMode", "Purple")};
    QMenu* menu = view->addMenu(tr("Displa&y Color"));
    std::vector<QAction*> entries;
    for (int mode = 0; mode < 7; ++mode) {
        QAction* entry =
            menu->addAction(QCoreApplication::translate("SummaryDisplayMode", kNames[mode]));
        entry->setCheckable(true);
        QObject::connect(entry, &QAction::triggered, this, [this, mode] { SetDisplayColor(mode); });
        entries.push_back(entry);
    }
    return entries;
}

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
    menu->setToolTipsVisible(true);
    std::vector<QAction*> entries;
    for (int mode = 0; mode < 4; ++mode) {
        QAction* entry =
            menu->addAction(QCoreApplication::translate("PopoutMode", kEntries[mode].name));
        entry->setToolTip(QCoreApplication::translate("PopoutMode", kEntries[mode].toolTip));
        entry->setCheckable(true);
        QObject::connect(entry, &QAction::triggered, this,
                         [this, mode] { SetPopoutMode(PopoutMode(mode)); });
        entries.push_back(entry);
    }
    return entries;
}

void TaskManagerWindow::BuildViewMenu(QMenuBar* bar) {
    QMenu* view = bar->addMenu(tr("&View"));
    const std::vector<QAction*> pages = AddPageMenuEntries(view);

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
    struct Combined {
        const char* text;
        core::DeviceKind kind;
        bool flag;
        QAction** member;
    };
    const Combined combined[] = {
        {QT_TRANSLATE_NOOP("QMainWindow", "Show Combined &Disks"), core::DeviceKind::disk,
         textMapState_.combinedDisks, &combinedDisksAction_},
        {QT_TRANSLATE_NOOP("QMainWindow", "Show Combined &Network"), core::DeviceKind::network,
         textMapState_.combinedNetwork, &combinedNetworkAction_},
        {QT_TRANSLATE_NOOP("QMainWindow", "Show Combined &GPUs"), core::DeviceKind::gpu,
         textMapState_.combinedGpus, &combinedGpusAction_},
    };
    for (const Combined& entry : combined) {
        QAction* action = view->addAction(tr(entry.text));
        action->setCheckable(true);
        action->setChecked(entry.flag);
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
        if (sidebarButton_)
            sidebarButton_->click();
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

    QObject::connect(view, &QMenu::aboutToShow, this, [=, this] {
        const int current = pageStack_ ? pageStack_->currentIndex() : -1;
        for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->setChecked(int(i) == current);
        for (std::size_t i = 0; i < popout.size(); ++i)
            popout[i]->setChecked(int(i) == int(textMapState_.popoutMode));
        for (std::size_t i = 0; i < colors.size(); ++i) {
            colors[i]->setChecked(int(i) == textMapState_.displayMode);
            colors[i]->setEnabled(!CurrentHighContrastPalette().active);
        }
        settings->setChecked(current == kSettingsPage || SettingsDialogVisible());
        sidebar->setText(navigation_ && navigation_->isVisible() ? tr("&Hide Sidebar")
                                                                 : tr("S&how Sidebar"));
        statusBarItem->setText(textMapState_.statusBarVisible ? tr("Hide Status &Bar")
                                                              : tr("Show Status &Bar"));
        fullScreen->setText(isFullScreen() ? tr("Exit &Full Screen") : tr("&Full Screen"));
    });
}

void TaskManagerWindow::BuildPageMenus(QMenuBar* bar) {
    performanceMenu_ = bar->addMenu(tr("&Performance"));
    QObject::connect(performanceMenu_, &QMenu::aboutToShow, this,
                     [this] { RebuildPerformanceMenu(); });

    benchmarksMenu_ = bar->addMenu(tr("&Benchmarks"));
    const QStringList categories = BenchmarkCategoryTitles();
    for (int i = 0; i < categories.size(); ++i) {
        if (categories[i] == tr("Internet")) benchmarksMenu_->addSeparator();
        QAction* entry = benchmarksMenu_->addAction(categories[i]);
        entry->setShortcut(PortableShortcut("Ctrl+Alt+%1", i + 1));
        QObject::connect(entry, &QAction::triggered, this, [this, i] {
            ShowPage(kBenchmarksPage);
            SelectBenchmarkCategory(i);
        });
    }

    diskSpaceMenu_ = bar->addMenu(tr("&Disk Space"));
    QObject::connect(diskSpaceMenu_, &QMenu::aboutToShow, this, [this] { RebuildDiskSpaceMenu(); });
}

void TaskManagerWindow::BuildHelpMenu(QMenuBar* bar) {
    QMenu* help = bar->addMenu(tr("&Help"));
    checkForUpdatesAction_ = help->addAction(tr("Check for &Updates…"));
    QObject::connect(checkForUpdatesAction_, &QAction::triggered, this,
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
            return seams_.openUrl ? seams_.openUrl(url.toString()) : OpenUrlAsInvokingUser(url);
        });
    });
}

void TaskManagerWindow::OpenHelpPage(const QString& path) {
    const QString url = QString::fromLatin1(kProductWebSite) + path;
    const bool opened = seams_.openUrl ? seams_.openUrl(url) : OpenUrlAsInvokingUser(url);
    if (opened) return;
    if (QGuiApplication::clipboard()) CopyTextToClipboard(url);
    QMessageBox box(QMessageBox::Information, tr("Open in a browser"),
                    tr("This session has no browser to open a link with. The address has been "
                       "copied to the clipboard:\n\n%1")
                        .arg(url),
                    QMessageBox::Ok, this);
    box.exec();
}

void TaskManagerWindow::UpdatePageMenuVisibility() {
    if (!performanceMenu_ || !benchmarksMenu_ || !diskSpaceMenu_ || !pageStack_) return;
    const int current = pageStack_->currentIndex();
    performanceMenu_->menuAction()->setVisible(current == kPerformancePage);
    benchmarksMenu_->menuAction()->setVisible(current == kBenchmarksPage);
    diskSpaceMenu_->menuAction()->setVisible(current == kDiskSpacePage);
}

void TaskManagerWindow::RebuildPerformanceMenu() {
    performanceMenu_->clear();
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        QAction* entry =
            performanceMenu_->addAction(MenuText(QString::fromStdString(devices_[i].name)));
        if (i < 9) entry->setShortcut(PortableShortcut("Ctrl+Alt+%1", int(i) + 1));
        const int row = int(i);
        QObject::connect(entry, &QAction::triggered, this, [this, row] {
            ShowPage(kPerformancePage);
            if (performancePage_) performancePage_->SelectRow(row);
        });
    }
}

void TaskManagerWindow::RebuildDiskSpaceMenu() {
    // Its scan, grouping and view entries come with the Disk Space page; without the page the
    // menu stays as it is.
}

void TaskManagerWindow::UpdateNavigationRailSizes() {
    if (!navigation_) return;
    const double scale = CurrentDesignMetrics().uiScale;
    const int icon = int(std::lround(20 * scale));
    navigation_->setIconSize(QSize(icon, icon));
    const QSize hint(int(std::lround(210 * scale)), int(std::lround(34 * scale)));
    for (int i = 0; i < navigation_->count(); ++i)
        navigation_->item(i)->setData(Qt::SizeHintRole, hint);
}

}  // namespace kavo::host::linux_client
