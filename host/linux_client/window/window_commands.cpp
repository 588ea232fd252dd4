/*
 * Carries out the window's commands: running a typed program, stepping through pages, combining
 * devices, opening addresses, and driving an automated launch to its exit code. An automated
 * launch is a chain of timers that starts in ApplyLaunchOptions, waits for a displayed sample,
 * then passes through CompleteLaunchAutomation to FinishAutomation. The tray part connects the
 * tray controller to the window through callbacks and shares liveSettings_ with the rest of the
 * window. Quitting and hiding are tied by quitRequested_, which CloseAndQuit sets before closing
 * so that the window does not hide instead. The entries in seams_, where set, take the place of
 * real menus, prompts and link opening.
 */
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QWidget>
#include <cstdio>

#include "host/linux_client/app/capture_file.h"
#include "host/linux_client/app/elevated_environment.h"
#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/pages/disk_space/disk_space_page_object.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/system_info/system_info_page.h"
#include "host/linux_client/tray/tray_gadgets.h"
#include "host/linux_client/widgets/clipboard.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/raise_window.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/run_new_task.h"
#include "host/linux_client/window/self_test/self_test_run.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

// The length of the ring that CyclePage walks; a page index at or above this lies outside it.
constexpr int kRingPages = kNavigationRowCount;

}  // namespace

// The first word is the program and the rest are its arguments. Double quotes keep spaces
// together: gedit "my notes.txt" gives two words, gedit and my notes.txt.
RunNewTaskOutcome RunNewTaskCommand(const QString& text) {
    if (text.trimmed().isEmpty()) return RunNewTaskOutcome::nothing;
    const QStringList words = QProcess::splitCommand(text);
    // Text made of nothing but a pair of quotes passes the blank test above yet splits into no
    // words, and first() must not be called on an empty list.
    if (words.isEmpty()) return RunNewTaskOutcome::nothing;
    // In an elevated run the typed program runs as the desktop user, not as root.
    return StartProgramAsInvokingUser(words.first(), words.mid(1)) ? RunNewTaskOutcome::started
                                                                   : RunNewTaskOutcome::failed;
}

void ShowRunNewTaskDialog(QWidget* parent) {
    bool accepted = false;
    const QString text =
        QInputDialog::getText(parent, QMainWindow::tr("Run new task"),
                              QMainWindow::tr("Type the name of a program, and it will be run:"),
                              QLineEdit::Normal, QString(), &accepted);
    if (!accepted) return;
    // Blank input counts as nothing rather than failed, so accepting an empty box closes it
    // without a message.
    if (RunNewTaskCommand(text) != RunNewTaskOutcome::failed) return;
    ShowPlainMessageBox(parent, QMessageBox::Warning, QMainWindow::tr("Run new task"),
                        QMainWindow::tr("Could not run \"%1\".").arg(text));
}

// A negative direction steps back, and anything else, zero included, steps forward.
void TaskManagerWindow::CyclePage(int direction) {
    if (!pageStack_) return;
    const int page = pageStack_->currentIndex();
    if (direction < 0) {
        // Adding the ring length before the remainder keeps the result from going negative: with
        // 10 ring pages, page 0 gives (0 - 1 + 10) % 10 = 9.
        ShowPage((page - 1 + kRingPages) % kRingPages);
    } else {
        // From a page outside the ring, forward goes to the first page. The remainder alone would
        // land somewhere arbitrary: with 10 ring pages, page 11 would give 2.
        ShowPage(page >= kRingPages ? 0 : (page + 1) % kRingPages);
    }
}

void TaskManagerWindow::ToggleFullScreen() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TaskManagerWindow::SetCombinedDevices(core::DeviceKind kind, bool combined) {
    // GPUs are the fallback: a kind that is neither disk nor network changes the GPU flag. The
    // flag and the settings key must be switched together, or the choice is saved under another
    // kind's name.
    bool* flag = &textMapState_.combinedGpus;
    const char* key = "combinedGpus";
    if (kind == core::DeviceKind::disk) {
        flag = &textMapState_.combinedDisks;
        key = "combinedDisks";
    } else if (kind == core::DeviceKind::network) {
        flag = &textMapState_.combinedNetwork;
        key = "combinedNetwork";
    }
    // The flag is written before the lists are rebuilt, so the rebuild already sees the new value.
    // An unchanged value skips both the save and the rebuild.
    if (*flag != combined) {
        *flag = combined;
        liveSettings_.extraStrings[key] = combined ? "true" : "false";
        RequestSettingsSave();
        // Before the first sample there is nothing to rearrange; the next sample shows it.
        if (displayedSnapshot_) {
            RebuildDeviceList(*displayedSnapshot_);
            RefreshPerformanceDeviceList(lastSampledAt_, *displayedSnapshot_);
        }
    }
    // The check marks are set from the stored flags even when nothing changed, so a menu entry
    // that has drifted from its flag is brought back in line.
    if (menus_.combinedDisksAction)
        menus_.combinedDisksAction->setChecked(textMapState_.combinedDisks);
    if (menus_.combinedNetworkAction)
        menus_.combinedNetworkAction->setChecked(textMapState_.combinedNetwork);
    if (menus_.combinedGpusAction)
        menus_.combinedGpusAction->setChecked(textMapState_.combinedGpus);
}

bool TaskManagerWindow::CaptureWindowImage(const QString& path) {
    QWidget* widget = nullptr;
    // The pop-out comes first, then the current page alone, then the window's whole central area.
    // A choice whose widget does not exist falls through to the next.
    if (launchOptions_.popoutMode && Popout()) {
        widget = Popout();
    } else if (launchOptions_.captureScopePage && pageStack_ && pageStack_->currentWidget()) {
        widget = pageStack_->currentWidget();
    } else {
        widget = centralWidget();
    }
    if (!widget) return false;
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    // A widget with zero width or height yields a null image, which counts as a failed capture.
    if (image.isNull()) return false;
    // A new QImage holds uninitialised pixels, so parts the widget does not paint would otherwise
    // show garbage.
    image.fill(Qt::transparent);
    widget->render(&image);
    return WriteCaptureImage(image, path);
}

// Failures are collected rather than ending the run at once: with the wrong category showing, the
// capture is still written, but the exit status is 1.
void TaskManagerWindow::CompleteLaunchAutomation() {
    bool success = true;
    if (launchOptions_.systemInfoCategory) {
        const QString& requested = *launchOptions_.systemInfoCategory;
        const SystemInfoCategory* shown =
            typedPages_.systemInfo ? typedPages_.systemInfo->FindCategory() : nullptr;
        if (!shown || shown->id != requested) {
            const QString message =
                QStringLiteral("kavo: System Info category '%1' is not on the page; it shows '%2'")
                    .arg(requested, shown ? shown->id : QStringLiteral("no catalogue yet"));
            qWarning("%s", qUtf8Printable(message));
            success = false;
        } else {
            // Expanding comes before the capture below, so the picture shows the expanded state.
            typedPages_.systemInfo->ExpandAll();
        }
    }
    if (!launchOptions_.capturePath.isEmpty() && !CaptureWindowImage(launchOptions_.capturePath))
        success = false;
    FinishAutomation(success);
}

// A failed run never starts the recording; it exits with 1 even when a record target was given.
void TaskManagerWindow::FinishAutomation(bool success) {
    // The recording ends the run itself, with its own status.
    if (success && launchOptions_.recordTarget) {
        modes_->Recording().StartCommandLine();
        return;
    }
    QCoreApplication::exit(success ? 0 : 1);
}

void TaskManagerWindow::ShowConnectionProcessMenu(const QPoint& globalPoint,
                                                  std::optional<core::ProcessKey> owner) {
    // The key is copied out of the snapshot, because the menu runs its own event loop and the
    // snapshot may be replaced while it is open. An owner no longer in the list leaves the entry
    // disabled.
    std::optional<core::ProcessKey> found;
    if (owner && currentSnapshot_) {
        for (const core::ProcessSnapshot& process : currentSnapshot_->processes) {
            if (process.key == *owner) {
                found = process.key;
                break;
            }
        }
    }
    QMenu menu(this);
    QAction* details = menu.addAction(tr("Go to details"));
    details->setEnabled(found.has_value());
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, globalPoint) : menu.exec(globalPoint);
    // Dismissing the menu gives a null action, which does not match details, so nothing happens.
    if (chosen == details && found && typedPages_.processes) typedPages_.processes->GoTo(*found);
}

void TaskManagerWindow::ApplyLaunchOptions() {
    if (!launchOptions_.automation) return;
    if (launchOptions_.cyclePages) {
        // Page n is shown after 80 * n + 80 ms, the last one at 80 * kPageCount ms. The 2880 ms
        // wait further down therefore outlasts the tour for up to 35 pages; a longer list needs a
        // longer wait.
        for (int page = 0; page < kPageCount; ++page)
            QTimer::singleShot(80 * page + 80, this, [this, page] { ShowPage(page); });
    } else {
        ShowPage(launchOptions_.page.value_or(0));
    }
    // A launch override: shown, never saved.
    if (launchOptions_.popoutMode) {
        if (launchOptions_.popoutSkinId)
            textMapState_.popoutSkinId = NormalizePopoutSkinId(*launchOptions_.popoutSkinId);
        textMapState_.popoutMode = *launchOptions_.popoutMode;
        if (popout_) popout_->ApplyMode();
    }
    if (launchOptions_.scanPath && typedPages_.diskSpace) {
        QTimer::singleShot(200, this, [this] {
            // An empty scan path stands for the program's own folder. A given one is turned into
            // file-name bytes for WholeUserPath and decoded again afterwards.
            const QString path =
                launchOptions_.scanPath->isEmpty()
                    ? QCoreApplication::applicationDirPath()
                    : QFile::decodeName(
                          WholeUserPath(QFile::encodeName(*launchOptions_.scanPath).toStdString())
                              .c_str());
            if (typedPages_.diskSpace)
                RunDiskSpaceScanInline(typedPages_.diskSpace->EnsureWidget(), path);
        });
    }
    // Four extra samples, 300 ms apart, all fall before the 1600 ms step below. The engine is
    // tested when the timer fires, not when it is set.
    for (int delay : {120, 420, 720, 1020}) {
        QTimer::singleShot(delay, this, [this] {
            if (engine_) engine_->RequestImmediateSample();
        });
    }
    QTimer::singleShot(launchOptions_.cyclePages ? 2880 : 1600, this, [this] {
        if (launchOptions_.device && typedPages_.performance)
            typedPages_.performance->SelectDeviceKind(*launchOptions_.device);
        // A busy machine can take longer than the delay above to deliver the first samples:
        // the run waits for them (at most half a minute) rather than judging an empty page.
        QTimer::singleShot(50, this, [this] {
            // The same callback is given for both outcomes of the wait, so a run whose time is up
            // still goes through the checks and ends with an exit status.
            const auto complete = [this] { CompleteLaunchAutomation(); };
            PollUntil(
                this,
                [this] {
                    return displayedSnapshot_ &&
                           (!launchOptions_.systemInfoCategory ||
                            (typedPages_.systemInfo &&
                             typedPages_.systemInfo->FindCategory() != nullptr));
                },
                complete, complete, 30'000);
        });
    });
}

// The result carries an answer for questions alone, where anything but Yes is false; a message box
// shown for information or a warning returns true however it was closed.
bool TaskManagerWindow::Ask(PromptKind kind, const QString& title, const QString& text) {
    if (seams_.prompt) return seams_.prompt(kind, title, text);
    if (kind == PromptKind::information) {
        ShowPlainMessageBox(this, QMessageBox::Information, title, text);
        return true;
    }
    if (kind == PromptKind::warning) {
        ShowPlainMessageBox(this, QMessageBox::Warning, title, text);
        return true;
    }
    return ShowPlainMessageBox(this, QMessageBox::Question, title, text,
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TaskManagerWindow::OpenUrl(const QUrl& url) {
    const QString text = url.toString(QUrl::FullyEncoded);
    const bool opened = seams_.openUrl ? seams_.openUrl(text) : OpenUrlAsInvokingUser(text);
    if (!opened) ReportUnopenedUrl(url);
}

void TaskManagerWindow::ReportUnopenedUrl(const QUrl& url) {
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        if (QGuiApplication::clipboard()) CopyTextToClipboard(path);
        Ask(PromptKind::information, tr("Open file location"),
            tr("This session has no file manager to open a folder with. The path has been "
               "copied to the clipboard:\n\n%1")
                .arg(path));
        return;
    }
    const QString address = url.toString();
    if (QGuiApplication::clipboard()) CopyTextToClipboard(address);
    Ask(PromptKind::information, tr("Open in a browser"),
        tr("This session has no browser to open a link with. The address has been copied "
           "to the clipboard:\n\n%1")
            .arg(address));
}

// The window's side of the tray gadgets: the controller's callbacks, the Settings rows that
// mirror it, and the close that hides into the notification area.
void TaskManagerWindow::InitializeTrayGadgets() {
    // The settingsChanged and availabilityChanged callbacks use trayGadgets_ without a null test,
    // so they must not run until the assignment below is complete, which rules out calls from the
    // TrayGadgets constructor.
    TrayGadgetCallbacks callbacks;
    callbacks.showWindow = [this] { ShowRaiseAndActivate(this); };
    callbacks.showDeviceKind = [this](core::DeviceKind kind) {
        ShowRaiseAndActivate(this);
        ShowPerformanceDeviceKind(kind);
    };
    callbacks.showSettings = [this] {
        ShowRaiseAndActivate(this);
        ShowSettings();
        QWidget* target = typedPages_.settings
                              ? typedPages_.settings->WindowManagement().TrayScrollTarget()
                              : nullptr;
        // Climbs from the row to its nearest enclosing scroll area. A null target skips the loop,
        // leaving Settings open where it was.
        for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(widget)) {
                // Room above and below, so the row does not sit on the edge.
                area->ensureWidgetVisible(target, 0, 56);
                break;
            }
        }
    };
    callbacks.quit = [this] { CloseAndQuit(); };
    callbacks.settingsChanged = [this] {
        // liveSettings_ has to receive the tray's values before a save is requested, or the save
        // could miss the change.
        trayGadgets_->SaveSettings(liveSettings_);
        RefreshTrayGadgetSettings();
        RequestSettingsSave();
    };
    // A window hidden into a notification area that went away comes back by itself.
    callbacks.availabilityChanged = [this] {
        RefreshTrayGadgetSettings();
        if (!isVisible() && trayGadgets_->IsEnabled() &&
            !trayGadgets_->IsNotificationAreaAvailable() && !trayGadgets_->IsSavingSession())
            ShowRaiseAndActivate(this);
    };
    trayGadgets_ = std::make_unique<TrayGadgets>(std::move(callbacks), seams_.trayGadgets);
    trayGadgets_->LoadSettings(liveSettings_);
    // The page receives a raw pointer while the window keeps ownership, and it is attached after
    // the settings are loaded.
    if (typedPages_.settings)
        typedPages_.settings->WindowManagement().AttachTray(trayGadgets_.get());
}

void TaskManagerWindow::RefreshTrayGadgetSettings() {
    if (trayGadgets_ && typedPages_.settings)
        typedPages_.settings->WindowManagement().RefreshTrayGadgetSettings();
}

void TaskManagerWindow::CloseAndQuit() {
    // Must be set before close(): it makes HideIntoNotificationArea refuse, so the window is not
    // merely hidden.
    quitRequested_ = true;
    // An open modal dialog of the window (the disk lights' settings, say) runs a loop of its own
    // and would outlive the window, keeping the program up: it ends first, as its Cancel would.
    for (QDialog* dialog : findChildren<QDialog*>())
        if (dialog->isVisible()) dialog->reject();
    close();
}

// Returns true when the window was hidden, and false with the window untouched. Hiding needs an
// enabled tray and an available notification area, since otherwise there would be no icon to bring
// the window back, and it is refused while quitting or saving the session.
bool TaskManagerWindow::HideIntoNotificationArea() {
    if (!trayGadgets_ || !trayGadgets_->IsEnabled() ||
        !trayGadgets_->IsNotificationAreaAvailable() || quitRequested_ ||
        trayGadgets_->IsSavingSession())
        return false;
    hide();
    return true;
}

}  // namespace kavo::host::linux_client
