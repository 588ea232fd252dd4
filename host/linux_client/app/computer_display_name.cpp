/*
 * Passes Qt's machine host name, as UTF-8, to the core function that derives the display name.
 */
#include "host/linux_client/app/computer_display_name.h"

#include <QSysInfo>

#include "core/update/release_identity.h"

namespace kavo::host::linux_client {

std::string ComputerDisplayName() {
    return core::ComputerDisplayNameFromHost(QSysInfo::machineHostName().toStdString());
}

}  // namespace kavo::host::linux_client
