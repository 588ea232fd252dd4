#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalBlocker>

#include "host/linux_client/widgets/focus_ring.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_utilities.h"

namespace kavo::host::linux_client {

void CopyTextToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void EnableKeyboardFocusRing(QWidget* widget, int radius) {
    if (!widget) return;
    widget->setFocusPolicy(Qt::TabFocus);
    AttachKeyboardFocusRing(widget, radius);
}

void TaskManagerWindow::OpenProviderDiagnostics() {
    pendingSystemInfoCategory_ = QStringLiteral("providers");
    ShowPage(3);
    ShowSystemInfoCategory(pendingSystemInfoCategory_);
    // The category list marks what the tree now shows. Its change handler would only show the
    // same category again.
    if (systemInfoCategoryList_) {
        const QSignalBlocker quiet(systemInfoCategoryList_);
        for (int row = 0; row < systemInfoCategoryList_->count(); ++row) {
            if (systemInfoCategoryList_->item(row)->data(Qt::UserRole).toString() ==
                pendingSystemInfoCategory_) {
                systemInfoCategoryList_->setCurrentRow(row);
                break;
            }
        }
    }
}

}  // namespace kavo::host::linux_client
