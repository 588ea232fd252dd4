/*
 * Checks which peers IsAdmitted lets in, and the address and endpoint parsers around that
 * decision. Each admission row is an AdmissionFacts record: the peer address, and where needed the
 * local address, the tailnet addresses and the on-link prefixes. Several rows keep the peer and
 * change only the other facts to show that those can decide the result. The parsers are then
 * tested on their own, mostly at the edges of what they accept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/remote/admission.h"

namespace kavo::core::remote {
namespace {

// Leaves the local address, tailnet addresses and on-link prefixes at their defaults, so a bare
// Peer row is decided by the peer address alone.
AdmissionFacts Peer(std::string address) {
    AdmissionFacts facts;
    facts.peerAddress = std::move(address);
    return facts;
}

TEST(Admission, CaseTable) {
    AdmissionFacts tailnetHome = Peer("100.100.1.2");
    tailnetHome.localAddress = "100.64.0.9";
    tailnetHome.tailnetAddresses = {"100.64.0.9"};
    AdmissionFacts tailnetNoLocal = tailnetHome;
    tailnetNoLocal.localAddress.reset();
    AdmissionFacts tailnetOtherInterface = tailnetHome;
    tailnetOtherInterface.localAddress = "192.168.1.5";
    AdmissionFacts tailnetMappedLocal = tailnetHome;
    tailnetMappedLocal.localAddress = "::ffff:100.64.0.9";

    const auto withPrefix = [](std::string peer, std::string prefix, std::int32_t length) {
        AdmissionFacts facts = Peer(std::move(peer));
        facts.onLinkPrefixes.push_back({std::move(prefix), length});
        return facts;
    };

    struct Case {
        AdmissionFacts facts;
        bool admitted;
    };
    // For 172 the second number must lie in 16 to 31, hence the rows at 15 and 32. Prefix lengths
    // 48 and 128 work, 47 and 129 do not. Groups 2 and 3 differ only in bit 64, so
    // 2001:db8:1:3::99 is outside the /64 of 2001:db8:1:2:: but inside its /63. A public mapped
    // peer is not admitted through an IPv6 prefix, even with 120 equal bits.
    const std::vector<Case> cases = {
        {Peer("192.168.0.20"), true},
        {Peer("10.1.2.3"), true},
        {Peer("172.16.0.1"), true},
        {Peer("172.31.255.255"), true},
        {Peer("169.254.10.1"), true},
        {Peer("127.0.0.1"), true},
        {Peer("::1"), true},
        {Peer("fe80::1"), true},
        {Peer("FE80::1%en0"), true},
        {Peer("fd00::5"), true},
        {Peer("fc00::1"), true},
        {Peer("172.15.0.1"), false},
        {Peer("172.32.0.1"), false},
        {Peer("172..16.0.1"), true},
        {Peer("172.0016.0.1"), true},
        {Peer("172.x.0.1"), false},
        {Peer("127.0.0.2"), false},
        {Peer("8.8.8.8"), false},
        {Peer("2001:db8::1"), false},
        {Peer("f"), false},
        {Peer(""), false},
        {Peer("::ffff:192.168.1.4"), true},
        {Peer("::FFFF:c0a8:0104"), true},
        {Peer("0:0:0:0:0:ffff:10.0.0.7"), true},
        {Peer("::ffff:8.8.8.8"), false},
        {tailnetHome, true},
        {tailnetNoLocal, false},
        {tailnetOtherInterface, false},
        {tailnetMappedLocal, true},
        {withPrefix("2001:db8:1:2::99", "2001:db8:1:2::", 64), true},
        {withPrefix("2001:db8:1:3::99", "2001:db8:1:2::", 64), false},
        {withPrefix("2001:db8:1:2::99", "2001:db8:1:2::", 47), false},
        {withPrefix("2001:db8:1:2::99", "2001:db8:1:2::", 48), true},
        {withPrefix("2001:db8:1:2::99", "2001:db8:1:2::99", 128), true},
        {withPrefix("2001:db8:1:2::98", "2001:db8:1:2::99", 128), false},
        {withPrefix("2001:db8:1:2::99", "2001:db8:1:2::", 129), false},
        {withPrefix("2001:db8:1:2::99", "2001:db8:1:2::", 63), true},
        {withPrefix("2001:db8:1:3::99", "2001:db8:1:2::", 63), true},
        {withPrefix("::ffff:1.2.3.4", "::ffff:1.2.3.0", 120), false},
        {withPrefix("2001:db8::1", "::ffff:1.2.3.0", 48), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAdmitted(c.facts), c.admitted)
            << c.facts.peerAddress << " local " << c.facts.localAddress.value_or("-");
    }
}

TEST(Admission, NormalisesMappedForms) {
    // A complete mapped form becomes dotted IPv4, with c0a8:0104 read as the bytes 192, 168, 1 and
    // 4. Other text comes back unchanged, even in letter case, and is not reported as an error.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"::ffff:192.168.1.4", "192.168.1.4"},
        {"::FFFF:c0a8:0104", "192.168.1.4"},
        {"::ffff:C0A8:104", "192.168.1.4"},
        {"0:0:0:0:0:ffff:10.0.0.7", "10.0.0.7"},
        {"0000:0000:0000:0000:0000:ffff:10.0.0.7", "10.0.0.7"},
        {"::ffff:", "::ffff:"},
        {"::ffff:1.2.3", "::ffff:1.2.3"},
        {"::ffff:1:2:3", "::ffff:1:2:3"},
        {"::ffff:12345:1", "::ffff:12345:1"},
        {"0:0:0:0:1:ffff:1.2.3.4", "0:0:0:0:1:ffff:1.2.3.4"},
        {"FE80::1", "FE80::1"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(NormalizeAddressText(in), out) << in;
}

TEST(Admission, TailnetRange) {
    // The second number must lie in 64 to 127; 63 and 128 are the nearest values outside.
    EXPECT_TRUE(IsTailnetAddress("100.64.0.0"));
    EXPECT_TRUE(IsTailnetAddress("100.127.999.999"));
    for (const char* text : {"100.128.0.1", "100.63.0.1", "100.64.0", "100.64.0.1.2", "100.64.a.1",
                             "100.", "101.64.0.1"}) {
        EXPECT_FALSE(IsTailnetAddress(text)) << text;
    }
}

TEST(Admission, Ipv6TextValidity) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Eight groups are required unless :: fills a gap, and a dotted IPv4 tail counts as two and
    // must come last. 1:2:3:4:5:6:7::8 already has eight, which leaves nothing for :: to stand
    // for. A zone after % may not be empty.
    const std::vector<Case> cases = {
        {"1:2:3:4:5:6:7:8", true},
        {"1:2:3:4:5:6:1.2.3.4", true},
        {"::", true},
        {"fe80::1%eth0", true},
        {"::ffff:1.2.3.4", true},
        {"1:2:3:4:5:6:7:8:9", false},
        {"1::2::3", false},
        {"1:2:3:4:5:6:7::8", false},
        {"12345::1", false},
        {"fe80::1%", false},
        {"", false},
        {"1.2.3.4", false},
        {"1:2:3:4:5:6:7", false},
        {"::1.2.3.04", false},
        {"g::1", false},
        {"1.2.3.4::", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseIpv6Text(c.text).valid, c.valid) << c.text;

    const Ipv6Address mapped = ParseIpv6Text("::FFFF:1.2.3.4");
    ASSERT_TRUE(mapped.valid);
    EXPECT_EQ(mapped.bytes[10], 0xFF);
    EXPECT_EQ(mapped.bytes[15], 4);
    // Groups are stored high byte first, so 1 and 2 land in bytes 1 and 3. The :: fills bytes 4 to
    // 13 with zeros, and 8 ends up in byte 15.
    const Ipv6Address middle = ParseIpv6Text("1:2::8");
    EXPECT_EQ(middle.bytes[1], 1);
    EXPECT_EQ(middle.bytes[3], 2);
    EXPECT_EQ(middle.bytes[4], 0);
    EXPECT_EQ(middle.bytes[15], 8);
}

TEST(Admission, Ipv4Text) {
    EXPECT_TRUE(ParseIpv4Text("0.0.0.0").valid);
    EXPECT_EQ(FormatIpv4(ParseIpv4Text("255.10.0.7").bytes), "255.10.0.7");
    for (const char* bad : {"256.0.0.1", "01.2.3.4", "1.2.3", "1.2.3.4.5", "1..2.3", "1.2.3.4.",
                            "a.b.c.d", " 1.2.3.4", "1234.1.1.1"}) {
        EXPECT_FALSE(ParseIpv4Text(bad).valid) << bad;
    }
}

TEST(Admission, ParseEndpoint) {
    struct Case {
        std::string text;
        std::string host;
        std::uint16_t port;
    };
    // 51843 is the port when the text gives no usable one. An unusable port is not split off, so
    // desk:99999 stays whole as the host, but after a closing bracket such a rest is dropped.
    // Several colons without brackets mean a bare IPv6 address. The second row trims U+3000 and
    // U+00A0 as well as a tab.
    const std::vector<Case> cases = {
        {" 192.168.1.9 ", "192.168.1.9", 51843},
        {"\xE3\x80\x80\t192.168.1.9\xC2\xA0", "192.168.1.9", 51843},
        {"desk:8080", "desk", 8080},
        {"desk:99999", "desk:99999", 51843},
        {"desk:0", "desk:0", 51843},
        {"desk:", "desk:", 51843},
        {":80", ":80", 51843},
        {"fe80::1", "fe80::1", 51843},
        {"[fe80::1]:443", "fe80::1", 443},
        {"[fe80::1]x", "fe80::1", 51843},
        {"[fe80::1]", "fe80::1", 51843},
        {"[fe80::1]:abc", "fe80::1", 51843},
        {"", "", 51843},
        {"  ", "", 51843},
    };
    for (const Case& c : cases) {
        const Endpoint endpoint = ParseEndpoint(c.text);
        EXPECT_EQ(endpoint.host, c.host) << c.text;
        EXPECT_EQ(endpoint.port, c.port) << c.text;
    }
}

}  // namespace
}  // namespace kavo::core::remote
