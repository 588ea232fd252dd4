#include "host/linux_client/pages/settings/settings_page.h"

// The remote-viewer server's card of the Settings page stays empty until the server's
// settings rows arrive.
namespace kavo::host::linux_client {

void SettingsPage::BuildRemoteConnectionsSettings(QFormLayout*) {}

}  // namespace kavo::host::linux_client
