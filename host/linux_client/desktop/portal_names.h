#pragma once

// The XDG desktop portal as the desktop services reach it.
namespace kavo::host::linux_client {

inline constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char* kPortalObject = "/org/freedesktop/portal/desktop";
inline constexpr const char* kAppearanceNamespace = "org.freedesktop.appearance";

}  // namespace kavo::host::linux_client
