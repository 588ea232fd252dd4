/*
 * Pins down how raw socket table entries become the texts and flags of a connection row, and how
 * address texts are parsed, scoped and formatted. Most tests are tables of cases: each input goes
 * through one function and the result is compared field by field. The row builders rest on the
 * smaller functions tested further down, so a change to address scopes or endpoint formatting can
 * show up in the row cases as well. Nothing here reads the system; all entries are made up in
 * place.
 */
#include "host/linux_client/pages/connections/connection_classification.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace kavo::host::linux_client {
namespace {

using providers::SocketTableEntry;
using providers::UnixSocketEntry;

// The em dash that stands in a column with nothing to show.
const QString kDash = QStringLiteral("\u2014");

// Fills in user 1000 and inode 4242 for all cases, which is why the loop below can expect the same
// user text and key ending each time. Ports and state are plain numbers here, already decoded from
// the kernel's hex.
SocketTableEntry Entry(const char* local, std::uint32_t localPort, const char* remote,
                       std::uint32_t remotePort, std::uint32_t state) {
    return SocketTableEntry{local, localPort, remote, remotePort, state, 1000, 4242};
}

// State numbers are the kernel's TCP states: 1 is established, 6 time wait, 10 listen, and 7 is
// what an unconnected UDP socket carries. So 7 with local port 5353 reads as listening, while 7
// with port 0 is a bare datagram socket with dashes. Numbers outside the known range, such as 0
// and 12, give "Unknown" but still count as connected.
TEST(BuildSocketRow, AppliesStateServiceEndpointAndExposureRules) {
    const ConnectionTexts texts = ConnectionTexts::Translated();
    const struct {
        const char* name;
        const char* label;
        SocketTableEntry entry;
        const char* state;
        bool listening;
        bool connected;
        QString local;
        // A listener has no peer, so this column shows its service instead, or the bare port when
        // none is known: "SSH" for 22, "8080" for 8080. A connected row shows the peer's endpoint,
        // with the service of the remote port added after a dot.
        QString remote;
        const char* exposure;
    } cases[] = {
        {"listener on all IPv4 addresses", "TCP4", Entry("0.0.0.0", 22, "0.0.0.0", 0, 10),
         "Listening", true, false, "0.0.0.0:22", "SSH", "All interfaces"},
        {"TCP state 12", "TCP4", Entry("10.0.0.2", 40000, "10.0.0.1", 80, 12), "Unknown", false,
         true, "10.0.0.2:40000", "10.0.0.1:80 · HTTP", "Local network"},
        {"TCP state 0", "TCP4", Entry("10.0.0.2", 40000, "10.0.0.1", 8080, 0), "Unknown", false,
         true, "10.0.0.2:40000", "10.0.0.1:8080", "Local network"},
        {"time wait", "TCP4", Entry("127.0.0.1", 40000, "127.0.0.1", 8080, 6), "Time wait", false,
         true, "127.0.0.1:40000", "127.0.0.1:8080", "Loopback"},
        {"printing on loopback", "TCP4", Entry("127.0.0.1", 631, "0.0.0.0", 0, 10), "Listening",
         true, false, "127.0.0.1:631", "IPP", "Loopback"},
        {"IPv6 listener without a service", "TCP6", Entry("::", 8080, "::", 0, 10), "Listening",
         true, false, "[::]:8080", "8080", "All interfaces"},
        {"DNS on the local network", "TCP4", Entry("192.168.1.5", 53000, "192.168.1.1", 53, 1),
         "Established", false, true, "192.168.1.5:53000", "192.168.1.1:53 · DNS", "Local network"},
        {"mapped peer on the internet", "TCP6",
         Entry("::ffff:192.168.1.5", 50000, "::ffff:203.0.113.7", 22, 1), "Established", false,
         true, "[::ffff:192.168.1.5]:50000", "[::ffff:203.0.113.7]:22 · SSH", "Internet"},
        {"UDP listener", "UDP4", Entry("0.0.0.0", 5353, "0.0.0.0", 0, 7), "Listening", true, false,
         "0.0.0.0:5353", "mDNS", "All interfaces"},
        {"UDP without a local port", "UDP4", Entry("0.0.0.0", 0, "0.0.0.0", 0, 7), "Datagram",
         false, false, kDash, kDash, "Unspecified"},
        {"connected UDP to NTP", "UDP4", Entry("192.168.1.5", 41000, "162.159.200.1", 123, 1),
         "Datagram", false, true, "192.168.1.5:41000", "162.159.200.1:123 · NTP", "Internet"},
        {"TCP to port 123 has no service", "TCP4",
         Entry("192.168.1.5", 41000, "162.159.200.1", 123, 1), "Established", false, true,
         "192.168.1.5:41000", "162.159.200.1:123", "Internet"},
        {"UDP to 443", "UDP6", Entry("2001:db8::5", 41000, "2001:db8::1", 443, 1), "Datagram",
         false, true, "[2001:db8::5]:41000", "[2001:db8::1]:443 · HTTPS", "Internet"},
        {"TCP listening on a port with a UDP-only service", "TCP4",
         Entry("0.0.0.0", 5353, "0.0.0.0", 0, 10), "Listening", true, false, "0.0.0.0:5353", "5353",
         "All interfaces"},
        {"unparsable remote", "TCP4", Entry("10.0.0.2", 1, "bogus", 2, 1), "Established", false,
         true, "10.0.0.2:1", "bogus:2", "Unknown"},
        {"both addresses empty", "TCP4", Entry("", 1, "", 2, 1), "Established", false, true, ":1",
         ":2", "Unspecified"},
    };
    // Each expectation prints the case name, because all cases share the same lines.
    for (const auto& c : cases) {
        const ConnectionRow row = BuildSocketRow(c.entry, QString::fromLatin1(c.label), texts);
        EXPECT_EQ(row.protocol, c.label) << c.name;
        EXPECT_EQ(row.state, QString::fromUtf8(c.state)) << c.name;
        EXPECT_EQ(row.listening, c.listening) << c.name;
        EXPECT_EQ(row.connected, c.connected) << c.name;
        EXPECT_EQ(row.localEndpoint, c.local) << c.name;
        EXPECT_EQ(row.remoteEndpoint, c.remote) << c.name;
        EXPECT_EQ(row.exposureText, QString::fromUtf8(c.exposure)) << c.name;
        // Ties the text to the enum value, so the two fields cannot drift apart.
        EXPECT_EQ(row.exposureText, ConnectionExposureText(row.exposure)) << c.name;
        EXPECT_EQ(row.datagram, QString::fromLatin1(c.label).startsWith("UDP")) << c.name;
        EXPECT_FALSE(row.localIpc) << c.name;
        EXPECT_EQ(row.userText, "1000") << c.name;
        EXPECT_EQ(row.inode, 4242U) << c.name;
        // The builder knows only the table line. A row has no process until an owner is found for
        // its inode, and -1 marks that.
        EXPECT_EQ(row.pid, -1) << c.name;
        EXPECT_EQ(row.key, QString::fromLatin1(c.label) + ":" + row.localEndpoint + ":" +
                               row.remoteEndpoint + ":4242")
            << c.name;
    }
}

// The flag 00010000 wins over the state: the first two cases both have state 03 on the same path,
// and only the flag makes one listen and the other connected. State 01 is idle. Type 0005 is shown
// as a stream, and a trailing space in an abstract name is kept.
TEST(BuildUnixRow, ListensByFlagAndNamesUnnamedSockets) {
    const ConnectionTexts texts = ConnectionTexts::Translated();
    const struct {
        UnixSocketEntry entry;
        const char* protocol;
        const char* state;
        bool listening;
        bool connected;
        const char* local;
    } cases[] = {
        {{"0001", "00010000", "03", 1, "/run/a"},
         "UNIX stream",
         "Listening",
         true,
         false,
         "/run/a"},
        {{"0001", "00000000", "03", 2, "/run/a"},
         "UNIX stream",
         "Connected",
         false,
         true,
         "/run/a"},
        {{"0002", "00000000", "01", 3, ""},
         "UNIX datagram",
         "Idle",
         false,
         false,
         "Unnamed socket"},
        {{"0005", "00000000", "01", 4, "@abstract "},
         "UNIX stream",
         "Idle",
         false,
         false,
         "@abstract "},
    };
    for (const auto& c : cases) {
        const ConnectionRow row = BuildUnixRow(c.entry, texts);
        EXPECT_EQ(row.protocol, c.protocol);
        EXPECT_EQ(row.state, c.state);
        EXPECT_EQ(row.listening, c.listening);
        EXPECT_EQ(row.connected, c.connected);
        EXPECT_EQ(row.localEndpoint, c.local);
        EXPECT_EQ(row.remoteEndpoint, kDash);
        EXPECT_EQ(row.userText, kDash);
        EXPECT_EQ(row.exposure, ConnectionExposure::localIpc);
        EXPECT_EQ(row.exposureText, "Local IPC");
        // Stays false even for the "UNIX datagram" case; the flag marks UDP rows only.
        EXPECT_FALSE(row.datagram);
        EXPECT_TRUE(row.localIpc);
        // For an unnamed socket the key holds the replacement text, as in "unix:3:Unnamed socket",
        // so the inode alone tells such sockets apart.
        EXPECT_EQ(row.key, "unix:" + QString::number(c.entry.inode) + ":" + c.local);
    }
}

TEST(ClassifyAddress, ScopesOfIpv4Ipv6AndMappedTexts) {
    // A mapped address takes the scope of the IPv4 address inside it, and a zone such as %eth0 is
    // ignored, though a zone alone is invalid. A dotted tail fills two groups: six groups before
    // it make eight, seven make nine and fail. A double colon must stand for at least one group,
    // so eight written groups beside it are refused.
    const struct {
        const char* text;
        AddressScope scope;
    } cases[] = {
        {"", AddressScope::invalid},
        {"%eth0", AddressScope::invalid},
        {"*", AddressScope::unspecified},
        {"LocalHost", AddressScope::loopback},
        {"0.0.0.0", AddressScope::unspecified},
        {"127.0.0.53", AddressScope::loopback},
        {"100.64.0.1", AddressScope::localNetwork},
        {"100.128.0.1", AddressScope::internet},
        {"172.16.0.1", AddressScope::localNetwork},
        {"172.32.0.1", AddressScope::internet},
        {"169.254.1.1", AddressScope::localNetwork},
        {"192.168.001.010", AddressScope::localNetwork},
        {"224.0.0.251", AddressScope::localNetwork},
        {"240.0.0.1", AddressScope::internet},
        {"0.1.2.3", AddressScope::internet},
        {"8.8.8.8", AddressScope::internet},
        {"256.0.0.1", AddressScope::invalid},
        {"1.2.3", AddressScope::invalid},
        {"1.2.3.0004", AddressScope::invalid},
        {"::", AddressScope::unspecified},
        {"::1", AddressScope::loopback},
        {"::2", AddressScope::internet},
        {"::ffff:10.0.0.1", AddressScope::localNetwork},
        {"::ffff:0.0.0.0", AddressScope::unspecified},
        {"::FFFF:127.0.0.1", AddressScope::loopback},
        {"fe80::1", AddressScope::localNetwork},
        {"fe80::1%eth0", AddressScope::localNetwork},
        {"febf::1", AddressScope::localNetwork},
        {"fec0::1", AddressScope::internet},
        {"fd00::1", AddressScope::localNetwork},
        {"fc00::1", AddressScope::localNetwork},
        {"ff02::1", AddressScope::localNetwork},
        {"2001:db8::1", AddressScope::internet},
        {"1:2:3:4:5:6:7:8", AddressScope::internet},
        {"1:2:3:4:5:6:1.2.3.4", AddressScope::internet},
        {"1:2:3:4:5:6:7:1.2.3.4", AddressScope::invalid},
        {"1:2:3:4:5:6:7:8:9", AddressScope::invalid},
        {"1::2:3:4:5:6:7:8", AddressScope::invalid},
        {"1::2::3", AddressScope::invalid},
        {":1::2", AddressScope::invalid},
        {"1::2:", AddressScope::invalid},
        {":::", AddressScope::invalid},
        {"12345::", AddressScope::invalid},
        {"g::1", AddressScope::invalid},
        {"bogus", AddressScope::invalid},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyAddress(c.text), c.scope) << c.text;
    }
}

// The result is 16 bytes in network order, with the dotted tail filling the last four.
TEST(ParseIpv6Address, PlacesGroupsAroundTheGap) {
    const auto mapped = ParseIpv6Address("::ffff:127.0.0.1");
    ASSERT_TRUE(mapped.has_value());
    const std::array<std::uint8_t, 16> expected = {0, 0, 0,    0,    0,   0, 0, 0,
                                                   0, 0, 0xFF, 0xFF, 127, 0, 0, 1};
    EXPECT_EQ(*mapped, expected);
    // Groups before the gap fill from the front and those after it from the back: 1 and 2 take
    // bytes 0 to 3, 7 and 8 take bytes 12 to 15. Small values land in the odd, low bytes.
    const auto split = ParseIpv6Address("1:2::7:8");
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ((*split)[1], 1);
    EXPECT_EQ((*split)[3], 2);
    EXPECT_EQ((*split)[13], 7);
    EXPECT_EQ((*split)[15], 8);
}

TEST(FormatEndpoint, BracketsIpv6AndDashesTheUnspecifiedPortZero) {
    EXPECT_EQ(FormatEndpoint("0.0.0.0", 0), kDash);
    EXPECT_EQ(FormatEndpoint("::", 0), kDash);
    EXPECT_EQ(FormatEndpoint("::", 1), "[::]:1");
    EXPECT_EQ(FormatEndpoint("10.0.0.1", 0), "10.0.0.1:0");
    EXPECT_EQ(FormatEndpoint("fe80::1%eth0", 65535), "[fe80::1%eth0]:65535");
    // Texts longer than any address the kernel prints come out whole too.
    std::string longText(200, 'a');
    // The added bytes are one two-byte UTF-8 letter and ":b". The colon earns the brackets even
    // though the text is no address, and the letter shows that bytes are decoded as UTF-8.
    longText.append("\xC3\xA9:b");
    EXPECT_EQ(FormatEndpoint(longText, 8), "[" + QString::fromUtf8(longText) + "]:8");
    EXPECT_TRUE(IsUnspecifiedAddress("::"));
    // The check compares the text as the kernel writes it, so another spelling of the same address
    // does not match.
    EXPECT_FALSE(IsUnspecifiedAddress("::0"));
}

}  // namespace
}  // namespace kavo::host::linux_client
