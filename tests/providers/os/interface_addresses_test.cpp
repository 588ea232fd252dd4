#include "providers/os/interface_addresses.h"

#include <gtest/gtest.h>

namespace kavo::providers {
namespace {

// Reads this machine's own interfaces: the loopback interface is the one every system has.
TEST(CollectInterfaceAddresses, ListsTheLoopbackInterface) {
    const auto addresses = CollectInterfaceAddresses();
    auto loopback = addresses.find("lo");
    if (loopback == addresses.end()) GTEST_SKIP() << "no loopback interface in this namespace";
    EXPECT_EQ(loopback->second.ipv4, "127.0.0.1");
    EXPECT_TRUE(loopback->second.ipv6 == "::1" || loopback->second.ipv6.empty())
        << loopback->second.ipv6;
}

}  // namespace
}  // namespace kavo::providers
