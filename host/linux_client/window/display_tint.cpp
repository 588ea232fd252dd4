#include <QListWidget>

#include "host/linux_client/widgets/branding_widget.h"
#include "host/linux_client/widgets/icon_descriptors.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {

// Renders every icon and tinted text of the window again after the display colour, its
// strength, high contrast or the theme changed.
void TaskManagerWindow::ApplyDisplayColor() {
    RetintWidgetTree(this);
    if (brandingWidget_) brandingWidget_->RefreshForPalette();
    if (navigation_) {
        for (int row = 0; row < navigation_->count(); ++row) {
            QListWidgetItem* item = navigation_->item(row);
            item->setData(Qt::DecorationRole,
                          RenderTintedIcon(PageIconSpec(item->data(Qt::UserRole).toInt())));
        }
    }
    update();
}

}  // namespace kavo::host::linux_client
