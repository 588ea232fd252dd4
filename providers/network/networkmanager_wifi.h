#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "providers/dbus/sd_bus_types.h"
#include "providers/network/wifi_link_cache.h"

namespace kavo::providers {

// Every NetworkManager call waits at most this long. It is passed to each call as well as set
// on the connection: a library that lacks or refuses the connection setting would otherwise
// wait its own 25 s default on the sampling thread.
inline constexpr std::uint64_t kNetworkManagerCallTimeoutUsec = 500'000;

// Asks NetworkManager on the system bus for the access point of each named interface, on a
// connection of its own. Never fails as a whole: every problem becomes a reading's status.
// A stop request leaves the names not yet read out of the result.
WifiLinkReadings ReadNetworkManagerWifiLinks(const std::vector<std::string>& names,
                                             const std::stop_token& stop);

// Properties.Get of one NetworkManager property, auto-start off. On success (0) `reply` is
// positioned inside the variant; a variant of another signature gives -EBADMSG; any other
// failure is returned unchanged with `error` filled.
int GetNetworkManagerProperty(sd_bus* bus, const char* path, const char* interface,
                              const char* property, const char* signature, sd_bus_error* error,
                              sd_bus_message** reply);

// The status of a failed call from its D-Bus error name, or from its result when it has none.
WifiLinkStatus ClassifyNetworkManagerError(const sd_bus_error& error, int result);

}  // namespace kavo::providers
