/*
 * Supplies the real implementations behind the remover's replaceable hooks: two modal message
 * boxes, the root check and the lookup of application folders. Both boxes live on the stack and
 * are filled, switched to plain text and then run, so each call blocks until its box closes.
 */
#include "host/linux_client/pages/installed_apps/uninstaller_seams.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/pages/installed_apps/uninstall_plan.h"

namespace kavo::host::linux_client {

namespace {

// Names, paths and tool output are outside text: no label of the box may read them as markup.
void ShowAsPlainText(QMessageBox& box) {
    // By default Qt guesses a label's format from its text, so a name holding tags could be drawn
    // as markup.
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

bool AskUninstallConfirmation(QWidget* parent, const QString& question, const QString& details,
                              const QString& acceptText) {
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("InstalledAppsWidget", "Uninstall"), question,
                    QMessageBox::NoButton, parent);
    box.setInformativeText(details);
    // Must follow setInformativeText, since the box creates that label only when the text is set.
    ShowAsPlainText(box);
    QPushButton* accept = box.addButton(acceptText, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // Enter on the freshly opened box and Escape both lead to Cancel, so a removal takes a
    // deliberate choice.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == accept;
}

void ShowUninstallMessage(QWidget* parent, UninstallMessageIcon icon, const QString& text,
                          const QString& informativeText) {
    QMessageBox box(
        icon == UninstallMessageIcon::warning ? QMessageBox::Warning : QMessageBox::Information,
        QCoreApplication::translate("InstalledAppsWidget", "Uninstall"), text, QMessageBox::Ok,
        parent);
    if (!informativeText.isEmpty()) box.setInformativeText(informativeText);
    ShowAsPlainText(box);
    box.exec();
}

}  // namespace

// toolDirectories and toolOwner are not set here and keep the struct's initial values.
UninstallerSeams DefaultUninstallerSeams() {
    UninstallerSeams seams;
    seams.runningAsRoot = IsRunningAsRoot;
    seams.applicationDirectories = [] {
        return providers::DefaultInstalledAppCensusRoots().applicationsDirectories;
    };
    seams.askConfirmation = AskUninstallConfirmation;
    seams.showMessage = ShowUninstallMessage;
    return seams;
}

}  // namespace kavo::host::linux_client
