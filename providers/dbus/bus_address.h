#pragma once

#include <optional>
#include <string>
#include <string_view>

// D-Bus server addresses, as DBUS_SESSION_BUS_ADDRESS carries them: entries separated by ';',
// each a transport, ':' and key=value pairs separated by ',', values %-escaped.
namespace kavo::providers {

// The socket path of the first "unix:path=" entry, unescaped; none when no entry names one or
// the address is malformed.
std::optional<std::string> UnixSocketPathOfBusAddress(std::string_view address);

}  // namespace kavo::providers
