#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "providers/dbus/sd_bus_types.h"

class QObject;

// The desktop's colour scheme and contrast: read once from the XDG desktop portal (with the
// GTK, Qt and KDE settings as fall-backs) and followed while the program runs.
namespace kavo::host::linux_client {

// True dark, false light; the portal's answer, else the GTK settings files.
std::optional<bool> ReadPortalColorScheme();
// True when the portal asks for high contrast, else the theme-name hint.
bool ReadPortalContrast();

std::optional<bool> ReadGtkPreferDarkTheme();
// The value of `key` in the INI file at `relativePath` below the user's configuration folder;
// empty when the folder is unknown, the file unreadable or the key absent.
QString ReadUserConfigIniValue(const QString& relativePath, const QString& key);
bool DesktopThemeSuggestsHighContrast();
// "high", at most one blank, "-" or "_", then "contrast", anywhere, in any ASCII case.
bool MentionsHighContrast(std::string_view text);

// Follows the portal's "SettingChanged" signals for the lifetime of `parent`. Callbacks run
// on the GUI thread from the event loop, never inside bus processing.
void InstallPortalSettingsWatcher(QObject* parent,
                                  std::function<void(std::optional<bool>)> onColorScheme,
                                  std::function<void(bool)> onContrast);

}  // namespace kavo::host::linux_client
