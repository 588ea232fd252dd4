#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/model/inventory_records.h"
#include "host/linux_client/app/user_files.h"

// Turning an XDG autostart entry on or off by editing its "[Desktop Entry]" group. A user entry
// is edited in place; a machine entry is never changed, an edited copy in the user's autostart
// folder takes precedence over it.
namespace kavo::host::linux_client {

// Entry files above this size are not edited.
inline constexpr std::size_t kAutostartEntryLimit = 262144;
inline constexpr std::uint32_t kAutostartEntryMode = 0644;

struct AutostartRewrite {
    bool ok = false;
    std::string text;
};

// Sets "Hidden" and "X-GNOME-Autostart-enabled" for the new state, replacing their lines or
// adding them after the group's last line; fails without a "[Desktop Entry]" group.
AutostartRewrite RewriteAutostartEntry(std::string_view bytes, bool enabled);

// "$XDG_CONFIG_HOME/autostart" when that is absolute, else "<home>/.config/autostart"; empty
// when neither gives a folder.
QString UserAutostartDirectory(const QByteArray& xdgConfigHome, const QString& homeDirectory);

// Where the toggle looks and how it reads and writes; the defaults are the user's own
// configuration folder and home, and the user's files of this run.
struct AutostartToggleEnvironment {
    QByteArray xdgConfigHome;
    QString homeDirectory;
    // Null for UserFilesInUse().
    UserFiles* files = nullptr;
};
AutostartToggleEnvironment CurrentAutostartToggleEnvironment();

// The state a toggle writes: disabled for an enabled entry, enabled for any other.
core::StartupState ToggledStartupState(core::StartupState state);

// Flips the entry's state; ok when the edited file was written, else the reason.
UserFileOutcome ToggleAutostartEntry(
    const core::StartupItemSnapshot& item,
    const AutostartToggleEnvironment& environment = CurrentAutostartToggleEnvironment());

}  // namespace kavo::host::linux_client
