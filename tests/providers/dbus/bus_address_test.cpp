/*
 * Checks, through a table of D-Bus address strings, which socket path UnixSocketPathOfBusAddress
 * extracts and when it yields none.
 */
#include "providers/dbus/bus_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kavo::providers {
namespace {

TEST(BusAddress, TheSocketPathIsTheFirstUnixPathEntryUnescaped) {
    // Semicolons separate addresses and commas separate their keys, so an abstract socket is
    // passed over for a later path, and of two paths the first wins. Transport names must match
    // whole: unixexec and xunix do not count as unix. The escape %20 becomes a space, while a
    // cut-off escape, non-hex digits or an encoded NUL yields no path.
    const struct {
        const char* address;
        std::optional<std::string> path;
    } cases[] = {
        {"unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
        {"unix:path=/run/user/1000/bus,guid=0123456789abcdef0123456789abcdef",
         "/run/user/1000/bus"},
        {"unix:guid=00,path=/home/a%20b/bus", "/home/a b/bus"},
        {"unix:abstract=/tmp/dbus-x,guid=00;unix:path=/tmp/bus", "/tmp/bus"},
        {"unix:path=/a;unix:path=/b", "/a"},
        {"unix:abstract=/tmp/dbus-x", std::nullopt},
        {"tcp:host=localhost,port=4000", std::nullopt},
        {"unixexec:path=/bin/bridge", std::nullopt},
        {"xunix:path=/tmp/bus", std::nullopt},
        {"disabled:", std::nullopt},
        {"", std::nullopt},
        {"unix:path=", std::nullopt},
        {"unix:path=/a%2", std::nullopt},
        {"unix:path=/a%zzb", std::nullopt},
        {"unix:path=/a%00b", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnixSocketPathOfBusAddress(c.address), c.path) << c.address;
}

}  // namespace
}  // namespace kavo::providers
