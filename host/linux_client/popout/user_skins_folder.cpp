#include "host/linux_client/popout/user_skins_folder.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QUrl>

#include "host/linux_client/app/invoking_user_programs.h"
#include "host/linux_client/app/user_files.h"
#include "host/linux_client/popout/skins/popout_skin_catalog.h"
#include "host/linux_client/widgets/plain_text.h"

namespace kavo::host::linux_client {

QString PrepareUserSkinsFolder(QString* failure) {
    const QString folder = UserSkinFolder();
    if (folder.isEmpty()) {
        if (failure) *failure = QStringLiteral("no application data folder is known for skins");
        return {};
    }
    // Made as the user's files of this run are (in an elevated run by the user-side helper, with
    // the user's rights); a refusal stops here.
    const UserFileOutcome made =
        UserFilesInUse().MakeFolders(QFile::encodeName(folder).toStdString());
    if (!made.ok) {
        if (failure) *failure = QString::fromStdString(made.message);
        return {};
    }
    return folder;
}

void OpenUserSkinsFolder() {
    QString failure;
    const QString folder = PrepareUserSkinsFolder(&failure);
    if (folder.isEmpty()) {
        ShowPlainMessageBox(QApplication::activeWindow(), QMessageBox::Warning,
                            QMainWindow::tr("Open Skins Folder"), failure);
        return;
    }
    OpenUrlAsInvokingUser(QUrl::fromLocalFile(folder));
}

}  // namespace kavo::host::linux_client
