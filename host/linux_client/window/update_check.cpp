#include <QAction>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>

#include "core/update/release_identity.h"
#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/network/update_checker.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

bool IsOpenableDownloadPage(const QUrl& url) {
    return url.isValid() && url.scheme() == QStringLiteral("https") && !url.host().isEmpty();
}

void TaskManagerWindow::CheckForUpdates(bool interactive) {
    // A check asked for by hand makes the pending start-up check redundant.
    if (startupUpdateTimer_) startupUpdateTimer_->stop();
    if (!updateChecker_) {
        updateChecker_ = seams_.createUpdateChecker ? seams_.createUpdateChecker(this)
                                                    : new LinuxUpdateChecker(this);
    }
    if (updateChecker_->IsBusy()) {
        interactiveUpdateCheck_ = interactiveUpdateCheck_ || interactive;
        return;
    }
    interactiveUpdateCheck_ = interactive;
    if (checkForUpdatesAction_) checkForUpdatesAction_->setEnabled(false);
    updateChecker_->Begin(core::CurrentReleaseIdentity(),
                          [this](const LinuxUpdateResult& result) { UpdateCheckOutcome(result); });
}

void TaskManagerWindow::UpdateCheckOutcome(const LinuxUpdateResult& result) {
    if (checkForUpdatesAction_) checkForUpdatesAction_->setEnabled(true);
    // An automatic check speaks up only when there is something new.
    if (result.outcome != 2 && !interactiveUpdateCheck_) return;
    const QString title = tr("Software Update");
    if (result.outcome == 1) {
        Ask(PromptKind::information, title, tr("You are running the current release."));
        return;
    }
    if (result.outcome == 2) {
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
        const QString address = link.toString();
        const bool opened = seams_.openUrl ? seams_.openUrl(address) : OpenUrlAsInvokingUser(link);
        if (opened) return;
        if (QGuiApplication::clipboard()) CopyTextToClipboard(address);
        Ask(PromptKind::information, tr("Open in a browser"),
            tr("This session has no browser to open a link with. The address has been copied "
               "to the clipboard:\n\n%1")
                .arg(address));
        return;
    }
    const QString text = tr("KAVO could not check for updates.") + "\n\n" + result.errorText;
    if (seams_.prompt) {
        seams_.prompt(PromptKind::information, title, text);
        return;
    }
    // The reason can be selected and copied, for a report or a search.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

}  // namespace kavo::host::linux_client
