/*
 * Checks how a Linux host describes itself: its hardware model text, its IPv4 and tailnet
 * addresses, and the IPv6 prefixes of the interface that a connection arrived on. Model texts are
 * read from fixture directories, while address lookups walk a hand-built interface chain, so
 * results do not depend on the machine running the tests. The chain is filled first and linked
 * when its list is requested. One shared layout serves both the address and the prefix test, with
 * entries that differ from an accepted one in a single respect.
 */
#include "host/linux_client/remote/host_facts.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "tests/support/fixture_path.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::OnLinkPrefix;
using test_support::FixturePath;

// A getifaddrs-shaped chain built from texts, for interface layouts this machine lacks.
class FakeInterfaces {
  public:
    // The netmask pointer stays null for these entries. Returning the object lets a layout be
    // written as one chain of calls.
    FakeInterfaces& V4(const char* name, const char* address, unsigned flags) {
        Entry& entry = Add(name, flags);
        // sockaddr_storage is large and aligned enough for either family, so one entry type serves
        // IPv4 and IPv6.
        auto* in = reinterpret_cast<sockaddr_in*>(&entry.address);
        in->sin_family = AF_INET;
        EXPECT_EQ(::inet_pton(AF_INET, address, &in->sin_addr), 1) << address;
        entry.ifa.ifa_addr = reinterpret_cast<sockaddr*>(&entry.address);
        return *this;
    }
    FakeInterfaces& V6(const char* name, const char* address, const char* netmask, unsigned flags) {
        Entry& entry = Add(name, flags);
        auto* in = reinterpret_cast<sockaddr_in6*>(&entry.address);
        in->sin6_family = AF_INET6;
        EXPECT_EQ(::inet_pton(AF_INET6, address, &in->sin6_addr), 1) << address;
        auto* mask = reinterpret_cast<sockaddr_in6*>(&entry.netmask);
        mask->sin6_family = AF_INET6;
        EXPECT_EQ(::inet_pton(AF_INET6, netmask, &mask->sin6_addr), 1) << netmask;
        entry.ifa.ifa_addr = reinterpret_cast<sockaddr*>(&entry.address);
        entry.ifa.ifa_netmask = reinterpret_cast<sockaddr*>(&entry.netmask);
        return *this;
    }
    // An interface the system lists without an address.
    FakeInterfaces& Bare(const char* name, unsigned flags) {
        Add(name, flags);
        return *this;
    }
    // Links the entries in the order they were added; the last keeps its null next pointer. Call
    // it after the last entry is added, and keep this object alive while the list is in use,
    // because the nodes live inside it.
    const ifaddrs* list() {
        for (std::size_t i = 0; i + 1 < entries_.size(); ++i) {
            entries_[i].ifa.ifa_next = &entries_[i + 1].ifa;
        }
        return entries_.empty() ? nullptr : &entries_.front().ifa;
    }

  private:
    struct Entry {
        ifaddrs ifa{};
        std::string name;
        sockaddr_storage address{};
        sockaddr_storage netmask{};
    };
    Entry& Add(const char* name, unsigned flags) {
        // Growing a deque at its end does not move existing elements. In a vector, reallocation
        // would leave the name and address pointers of earlier entries aimed at freed memory.
        Entry& entry = entries_.emplace_back();
        entry.name = name;
        entry.ifa.ifa_name = entry.name.data();
        entry.ifa.ifa_flags = flags;
        return entry;
    }
    // The entries point into themselves, so a copy of this object would still refer to the
    // original's storage. Moving is fine, since a moved deque hands over its elements in place.
    std::deque<Entry> entries_;
};

constexpr unsigned kBroadcastUp = IFF_UP | IFF_BROADCAST | IFF_RUNNING;
constexpr unsigned kPointToPointUp = IFF_UP | IFF_POINTOPOINT | IFF_RUNNING;
// Four groups of 16 set bits, a prefix length of 64.
constexpr const char* kMask64 = "ffff:ffff:ffff:ffff::";

// A laptop-like layout: loopback, a wired link with two IPv4 and several IPv6 addresses, a
// second link sharing a link-local address, a tailnet tunnel and a link that is down.
FakeInterfaces Machine() {
    FakeInterfaces interfaces;
    interfaces.V4("lo", "127.0.0.1", IFF_UP | IFF_LOOPBACK)
        .Bare("eth0", kBroadcastUp)
        .V4("eth0", "192.168.1.20", kBroadcastUp)
        .V4("eth0", "192.168.1.21", kBroadcastUp)
        .V4("tailscale0", "100.101.102.103", kPointToPointUp)
        .V4("eth9", "100.101.102.104", kBroadcastUp)
        .V4("wg0", "100.63.1.1", kPointToPointUp)
        .V4("wg1", "100.128.0.1", kPointToPointUp)
        .V4("down0", "192.168.9.9", IFF_BROADCAST)
        .V6("lo", "::1", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", IFF_UP | IFF_LOOPBACK)
        .V6("eth0", "fe80::1", kMask64, kBroadcastUp)
        .V6("eth0", "2001:db8:1::20", kMask64, kBroadcastUp)
        .V6("eth0", "2001:db8:2::20", "ffff:ffff:ffff:ff80::", kBroadcastUp)
        .V6("eth1", "fe80::1", kMask64, kBroadcastUp)
        .V6("eth1", "2001:db8:5::5", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", kBroadcastUp)
        .V6("eth1", "2001:db8:6::6", "::", kBroadcastUp)
        .V6("tailscale0", "fd7a:115c:a1e0::1", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff",
            kPointToPointUp)
        .V6("down0", "2001:db8:9::9", kMask64, IFF_BROADCAST);
    return interfaces;
}

// The lengths are the set bits of each netmask: ffff:ffff:ffff:ff80:: has 48 + 9 = 57. The order
// is that of the chain.
const std::vector<OnLinkPrefix> kEth0Prefixes = {
    {"fe80::1", 64}, {"2001:db8:1::20", 64}, {"2001:db8:2::20", 57}};
const std::vector<OnLinkPrefix> kEth1Prefixes = {
    {"fe80::1", 64}, {"2001:db8:5::5", 128}, {"2001:db8:6::6", 0}};

TEST(RemoteHostFacts, HardwareModelTextFromModelFiles) {
    struct Case {
        const char* root;
        std::string model;
    };
    // An empty expectation means that no usable model text was found, whether files are absent,
    // blank or hold a placeholder. The lower-case "default string" is expected back as it is,
    // unlike the padded entry above it.
    const Case cases[] = {
        {"device_tree_nul", "Raspberry Pi 4 Model B Rev 1.4"},
        {"dmi_only", "ThinkPad X1 Carbon Gen 9"},
        {"dmi_placeholder", ""},
        {"default_string_padded", ""},
        {"default_string_lower", "default string"},
        {"placeholder_then_dmi", "Precision 5570"},
        // Cut to 256 bytes first; the space that ends the cut is then trimmed away.
        {"long_model", std::string(255, 'M')},
        {"blank_files", ""},
        {"no_files", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadHardwareModelName(FixturePath(std::string("remote_host/") + c.root)), c.model)
            << c.root;
    }
}

TEST(RemoteHostFacts, InterfaceAddressesAndTailnetAddresses) {
    FakeInterfaces interfaces = Machine();
    const std::vector<Ipv4InterfaceAddress> addresses = Ipv4InterfaceAddresses(interfaces.list());
    // The flags are up, loopback and point-to-point. The bare eth0 entry and the IPv6 entries add
    // no rows, while down0 is listed with its up flag false: filtering is left to the callers of
    // this list.
    const std::vector<Ipv4InterfaceAddress> expected = {
        {"lo", "127.0.0.1", true, true, false},
        {"eth0", "192.168.1.20", true, false, false},
        {"eth0", "192.168.1.21", true, false, false},
        {"tailscale0", "100.101.102.103", true, false, true},
        {"eth9", "100.101.102.104", true, false, false},
        {"wg0", "100.63.1.1", true, false, true},
        {"wg1", "100.128.0.1", true, false, true},
        {"down0", "192.168.9.9", false, false, false},
    };
    EXPECT_EQ(addresses, expected);
    // Only the up point-to-point interface inside 100.64.0.0/10 counts: not the same range on a
    // broadcast link, not the neighbours just outside the range.
    EXPECT_EQ(TailnetAddresses(addresses), std::vector<std::string>{"100.101.102.103"});
    // The same address on the same kind of link as the accepted one, with only the up flag
    // cleared.
    std::vector<Ipv4InterfaceAddress> downTunnel = {
        {"tun0", "100.101.102.103", false, false, true}};
    EXPECT_TRUE(TailnetAddresses(downTunnel).empty());
    EXPECT_TRUE(Ipv4InterfaceAddresses(nullptr).empty());
}

TEST(RemoteHostFacts, OnLinkPrefixesOfTheArrivalInterface) {
    struct Case {
        const char* localAddress;
        std::vector<OnLinkPrefix> prefixes;
    };
    const Case cases[] = {
        {"::ffff:192.168.1.20", kEth0Prefixes},
        {"192.168.1.21", kEth0Prefixes},
        {"2001:db8:1::20", kEth0Prefixes},
        {"fe80::1%eth1", kEth1Prefixes},
        // Without a scope the first interface that holds the address is taken.
        {"fe80::1", kEth0Prefixes},
        {"fe80::1%wlan0", {}},
        {"127.0.0.1", {}},
        {"::1", {}},
        {"::ffff:100.101.102.103", {}},
        {"192.168.9.9", {}},
        {"192.168.1.99", {}},
        {"not an address", {}},
        {"", {}},
    };
    FakeInterfaces interfaces = Machine();
    for (const Case& c : cases) {
        EXPECT_EQ(CollectOnLinkPrefixes(interfaces.list(), c.localAddress), c.prefixes)
            << c.localAddress;
    }
    EXPECT_TRUE(CollectOnLinkPrefixes(nullptr, "192.168.1.20").empty());
}

TEST(RemoteHostFacts, AddressTextsParseWithScopeAndMappedForm) {
    const std::optional<ParsedAddress> mapped = ParseAddressText("::ffff:192.168.1.20");
    ASSERT_TRUE(mapped);
    EXPECT_EQ(mapped->family, AF_INET);
    // inet_addr returns network byte order, so the parsed IPv4 value must be kept in that order as
    // well.
    EXPECT_EQ(mapped->ipv4, ::inet_addr("192.168.1.20"));
    // The text is split at the first percent sign, and everything after it, a second one included,
    // is the scope.
    const std::optional<ParsedAddress> scoped = ParseAddressText("fe80::1%eth0%x");
    ASSERT_TRUE(scoped);
    EXPECT_EQ(scoped->family, AF_INET6);
    EXPECT_EQ(scoped->scope, "eth0%x");
    EXPECT_EQ(scoped->ipv6[0], 0xFE);
    EXPECT_EQ(scoped->ipv6[15], 0x01);
    // The older inet_aton family accepts three-part addresses such as this one; the parser must
    // insist on all four.
    EXPECT_FALSE(ParseAddressText("192.168.1"));
    // A scope without an address in front of it is refused.
    EXPECT_FALSE(ParseAddressText("%eth0"));
}

}  // namespace
}  // namespace kavo::host::linux_client
