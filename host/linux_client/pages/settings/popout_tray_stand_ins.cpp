/*
 * Answers the selection summary with a fixed translated "None" and counts menu requests that come
 * with an anchor widget.
 */
#include "host/linux_client/pages/settings/popout_tray_stand_ins.h"

#include <QCoreApplication>

namespace kavo::host::linux_client {

QString TrayGadgets::SelectionSummary() const {
    return QCoreApplication::translate("QMainWindow", "None");
}

void TrayGadgets::PopupMenuBelow(QWidget* anchor) {
    if (anchor) ++menuPopups_;
}

}  // namespace kavo::host::linux_client
