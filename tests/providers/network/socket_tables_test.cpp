/*
 * Checks the reading of the kernel's text tables of sockets and network interfaces, from a single
 * hex number up to whole files. Most tests walk a table of lines with the expected result beside
 * each, good and bad ones together. The socket tests also hold the split of a line into parts and
 * its full parse to the same lines, since a reader may compare the parts to skip the parse. Tests
 * that need files build them in a scratch folder of their own or read fixture files, so no test
 * depends on another.
 */
#include "providers/network/socket_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "providers/network/network_interfaces.h"
#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using test_support::FixturePath;
using test_support::ScratchDir;

// In hex, 0016 is port 22 and 0A is state 10; the uid is 0 and the inode 20412. Several tests
// below expect these numbers or change one field of this line.
constexpr char kListenSsh[] =
    "   0: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 "
    "20412 1 0000000000000000 100 0 0 10 0";

// The value is limited, not the number of digits: leading zeros may make the text longer than 16
// digits, but a 1 followed by 16 zeros is 2^64 and no longer fits. Prefixes, signs and blanks are
// refused, although strtoull would take them.
TEST(ParseHexNumber, AcceptsWholeHexTextOnly) {
    const struct {
        const char* text;
        std::optional<std::uint64_t> value;
    } cases[] = {
        {"0A", 10},
        {"ff", 255},
        {"0000000000000000FFFF", 0xFFFF},
        {"FFFFFFFFFFFFFFFF", UINT64_MAX},
        {"10000000000000000", std::nullopt},
        {"", std::nullopt},
        {"0x1", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1g", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseHexNumber(c.text), c.value) << c.text;
    }
}

// An address is printed as 32-bit words whose bytes run backwards: 0100007F is 7F 00 00 01, or
// 127.0.0.1. In IPv6 each of the four words is turned by itself, so FF005452 becomes 5254:00ff.
// The port is a plain number, 0016 being 22.
TEST(ParseHexEndpoint, ReadsKernelWordOrder) {
    const struct {
        const char* token;
        bool ipv6;
        const char* address;  // nullptr: rejected
        std::uint32_t port;
    } cases[] = {
        {"0100007F:0016", false, "127.0.0.1", 22},
        {"00000000:0000", false, "0.0.0.0", 0},
        {"0101A8C0:FFFF", false, "192.168.1.1", 65535},
        {"0000000000000000FFFF00000100007F:0050", true, "::ffff:127.0.0.1", 80},
        {"00000000000000000000000001000000:0277", true, "::1", 631},
        {"000080FE00000000FF005452120000FE:0222", true, "fe80::5254:ff:fe00:12", 546},
        {"0100007F:10000", false, nullptr, 0},  // port above FFFF
        {"100007F:0016", false, nullptr, 0},    // 7 digits
        {"0100007F0:0016", false, nullptr, 0},
        {"0100007G:0016", false, nullptr, 0},
        {"0100007F", false, nullptr, 0},
        {"0100007F:", false, nullptr, 0},
        {"0100007F:0016", true, nullptr, 0},
        {"0000000000000000FFFF00000100007F:0050", false, nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto endpoint = ParseHexEndpoint(c.token, c.ipv6);
        // Rejected rows end here, before the endpoint is dereferenced.
        if (c.address == nullptr) {
            EXPECT_FALSE(endpoint.has_value()) << c.token;
            continue;
        }
        ASSERT_TRUE(endpoint.has_value()) << c.token;
        EXPECT_EQ(endpoint->first, c.address) << c.token;
        EXPECT_EQ(endpoint->second, c.port) << c.token;
    }
}

TEST(ParseSocketTableLine, KeepsGoodLinesAndSkipsBadOnes) {
    const std::string good = kListenSsh;
    const auto entry = ParseSocketTableLine(good, false);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->localAddress, "0.0.0.0");
    EXPECT_EQ(entry->localPort, 22U);
    EXPECT_EQ(entry->remoteAddress, "0.0.0.0");
    EXPECT_EQ(entry->remotePort, 0U);
    EXPECT_EQ(entry->state, 10U);
    EXPECT_EQ(entry->uid, 0U);
    EXPECT_EQ(entry->inode, 20412U);

    // Port 9C40 is 40000, and the inode is the largest 64-bit number, which must still be
    // accepted.
    const auto established = ParseSocketTableLine(
        "  12: 0100007F:9C40 0100007F:0016 01 00000000:00000000 02:0009F1AD 00000000  1000 0 "
        "18446744073709551615 2 0",
        false);
    ASSERT_TRUE(established.has_value());
    EXPECT_EQ(established->localPort, 0x9C40U);
    EXPECT_EQ(established->uid, 1000U);
    EXPECT_EQ(established->inode, UINT64_MAX);

    // After the header, each text has one fault: a missing inode, a 7-digit address, a port above
    // FFFF, a state above two hex digits, a negative uid, a letter after the inode, an inode of
    // 2^64, and no text at all. That inode is one more than the largest accepted above.
    const char* bad[] = {
        "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  "
        "timeout inode",
        "   0: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0",
        "   0: 0000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 20412",
        "   0: 00000000:10000 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 1",
        "   0: 00000000:0016 00000000:0000 100 00000000:00000000 00:00000000 00000000 0 0 1",
        "   0: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000 -1 0 1",
        "   0: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 1x",
        "   0: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000 0 0 "
        "18446744073709551616",
        "",
    };
    for (const char* line : bad) {
        EXPECT_FALSE(ParseSocketTableLine(line, false).has_value()) << line;
    }
}

// A reader keeps what it made of a line while the line's parts stay the same, so the parts
// must cover every field the entry is read from and nothing that changes by itself.
TEST(SplitSocketTableLine, PartsChangeExactlyWhenTheEntryDoes) {
    const std::string base = kListenSsh;
    const auto baseParts = SplitSocketTableLine(base);
    ASSERT_TRUE(baseParts.has_value());
    EXPECT_EQ(baseParts->inode, 20412U);
    // The first two cases change only queues, slot number, timer, retransmits, timeout and the
    // trailing fields, which can move while the socket stays the same. Each of the others changes
    // a single field that the entry holds.
    const struct {
        const char* name;
        std::string line;
        bool sameEntry;
    } cases[] = {
        {"queues",
         "   0: 00000000:0016 00000000:0000 0A 0000A000:00000001 00:00000000 00000000"
         "     0        0 20412 1 0000000000000000 100 0 0 10 0",
         true},
        {"timer, retransmits, timeout and the rest",
         "   7: 00000000:0016 00000000:0000 0A 00000000:00000000 02:000001F4 00000003     0      "
         "  9 20412 2 00000000deadbeef 20 4 30 10 -1",
         true},
        {"local port",
         "   0: 00000000:0017 00000000:0000 0A 00000000:00000000 00:00000000 "
         "00000000     0        0 20412 1 0000000000000000 100 0 0 10 0",
         false},
        {"remote address",
         "   0: 00000000:0016 0100007F:0000 0A 00000000:00000000 00:00000000 "
         "00000000     0        0 20412 1 0000000000000000 100 0 0 10 0",
         false},
        {"state",
         "   0: 00000000:0016 00000000:0000 01 00000000:00000000 00:00000000 00000000"
         "     0        0 20412 1 0000000000000000 100 0 0 10 0",
         false},
        {"uid",
         "   0: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000"
         "  1000        0 20412 1 0000000000000000 100 0 0 10 0",
         false},
        {"inode",
         "   0: 00000000:0016 00000000:0000 0A 00000000:00000000 00:00000000 00000000"
         "     0        0 20413 1 0000000000000000 100 0 0 10 0",
         false},
    };
    for (const auto& c : cases) {
        const auto parts = SplitSocketTableLine(c.line);
        ASSERT_TRUE(parts.has_value()) << c.name;
        // A difference seen in the parts but not in the entry would cost a needless parse; one
        // seen in the entry but not in the parts would leave an old entry in use.
        const bool sameParts = parts->endpointsAndState == baseParts->endpointsAndState &&
                               parts->uid == baseParts->uid && parts->inode == baseParts->inode;
        EXPECT_EQ(sameParts, c.sameEntry) << c.name;
        // The full parse is held to the same expectation, so a case with a wrong sameEntry shows
        // up here.
        const auto a = ParseSocketTableLine(base, false);
        const auto b = ParseSocketTableLine(c.line, false);
        ASSERT_TRUE(a && b) << c.name;
        const bool sameEntry = a->localAddress == b->localAddress && a->localPort == b->localPort &&
                               a->remoteAddress == b->remoteAddress &&
                               a->remotePort == b->remotePort && a->state == b->state &&
                               a->uid == b->uid && a->inode == b->inode;
        EXPECT_EQ(sameEntry, c.sameEntry) << c.name;
    }
    // Too few fields and a bad inode fail both ways; a bad endpoint shows only in the parse.
    EXPECT_FALSE(SplitSocketTableLine("   0: 00000000:0016 00000000:0000 0A").has_value());
    // The line is cut just before the inode and ends in "x", so all earlier fields are present and
    // only the inode is bad.
    EXPECT_FALSE(SplitSocketTableLine(base.substr(0, base.find("20412")) + "x").has_value());
}

// Blanks between the inode and the path are dropped, but blanks at the end belong to the path and
// stay. A socket without a path still parses and gets an empty one. Where the inode is left out,
// "/path" falls in its place and the line is refused.
TEST(ParseUnixSocketLine, KeepsTextsAndThePathWithTrailingBlanks) {
    const struct {
        const char* line;
        bool parses;
        const char* type;
        const char* flags;
        const char* state;
        std::uint64_t inode;
        const char* path;
    } cases[] = {
        {"0000000000000000: 00000002 00000000 00010000 0001 01 21544 /run/dbus/system_bus_socket",
         true, "0001", "00010000", "01", 21544, "/run/dbus/system_bus_socket"},
        {"0000000000000000: 00000003 00000000 00000000 0002 03  3131", true, "0002", "00000000",
         "03", 3131, ""},
        {"0000000000000000: 00000002 00000000 00010000 0005 01 44 \t@/tmp/.X11-unix/X0  ", true,
         "0005", "00010000", "01", 44, "@/tmp/.X11-unix/X0  "},
        {"0000000000000000: 00000002 00000000 00010000 0001 01 /path", false, "", "", "", 0, ""},
        {"0000000000000000: 00000002 00000000 00010000 0001 01", false, "", "", "", 0, ""},
        {"Num       RefCount Protocol Flags    Type St Inode Path", false, "", "", "", 0, ""},
    };
    for (const auto& c : cases) {
        const auto entry = ParseUnixSocketLine(c.line);
        // The parse and the split must agree on which lines are usable.
        ASSERT_EQ(entry.has_value(), c.parses) << c.line;
        const auto parts = SplitUnixSocketLine(c.line);
        ASSERT_EQ(parts.has_value(), c.parses) << c.line;
        if (!c.parses) continue;
        EXPECT_EQ(parts->path, c.path);
        EXPECT_EQ(parts->inode, c.inode);
        // The three texts are joined by single blanks in the order of the line, for example
        // "00010000 0001 01". The reference count is not among them, so a change of it alone
        // leaves the parts equal.
        EXPECT_EQ(parts->flagsTypeState, std::string(c.flags) + " " + c.type + " " + c.state);
        EXPECT_EQ(entry->type, c.type);
        EXPECT_EQ(entry->flags, c.flags);
        EXPECT_EQ(entry->state, c.state);
        EXPECT_EQ(entry->inode, c.inode);
        EXPECT_EQ(entry->path, c.path);
    }
}

// The long line is dropped whole, not cut or given in pieces, and reading goes on with the line
// after it. An empty line is still given, and so is a last line without a newline.
TEST(ProcLineReader, GivesEveryLineAndPassesOverOneLongerThanItsBuffer) {
    const ScratchDir scratch;
    const std::string longLine(70000, 'x');
    const auto file = scratch.Write("table", "head\nfirst\n" + longLine + "\n\nlast");
    std::vector<char> buffer;
    ProcLineReader reader(file, buffer);
    ASSERT_TRUE(reader.IsOpen());
    std::vector<std::string> lines;
    // A view owns no text, so the loop copies each line into a string before it asks for the next.
    std::string_view line;
    while (reader.Next(line)) lines.emplace_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"head", "first", "", "last"}));

    // A second reader may take over the same buffer, because the lines of the first were copied. A
    // file that cannot be opened gives no lines and does not throw.
    ProcLineReader missing(scratch / "absent", buffer);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.Next(line));
}

// The first counter is the received bytes and the ninth the sent bytes. Text after the sixteenth
// is ignored.
TEST(ParseInterfaceCountersLine, NeedsSixteenDecimalCounters) {
    const auto eth0 = ParseInterfaceCountersLine(
        "  eth0: 76190856 2870 0 0 0 0 0 0 174758 2137 0 0 0 0 0 0 trailing words");
    ASSERT_TRUE(eth0.has_value());
    EXPECT_EQ(eth0->first, "eth0");
    EXPECT_EQ(eth0->second.receivedBytes, 76190856U);
    EXPECT_EQ(eth0->second.transmittedBytes, 174758U);
    // The lo line is well formed and skipped for its name alone. The others are headers, a blank
    // name, fifteen counters only, and a negative counter.
    const char* skipped[] = {
        "Inter-|   Receive                            |  Transmit",
        " face |bytes    packets errs drop fifo frame compressed multicast|bytes",
        "    lo: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
        "  \t : 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
        "  eth1: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15",
        "  eth1: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 -15 16",
    };
    for (const char* line : skipped) {
        EXPECT_FALSE(ParseInterfaceCountersLine(line).has_value()) << line;
    }
}

// Seven filler numbers follow each byte count, so the line has the sixteen counters the parser
// needs, with the sent bytes in ninth place.
std::string DevLine(const std::string& name, std::uint64_t received, std::uint64_t sent) {
    return name + ": " + std::to_string(received) + " 1 0 0 0 0 0 0 " + std::to_string(sent) +
           " 1 0 0 0 0 0 0\n";
}

// The connections page and the network collector both link into one program, so their two
// totals records must be two types: one name for both breaks the one-definition rule.
TEST(ReadInterfaceTotals, MachineTotalsAreNotTheCollectorsPerInterfaceTotals) {
    // This fails while compiling, not while running, if the two names ever mean the same type.
    static_assert(!std::is_same_v<MachineInterfaceTotals, InterfaceTotals>);
    const MachineInterfaceTotals machine{1, 2, true};
    const InterfaceTotals perInterface{};
    EXPECT_EQ(machine.transmittedBytes, 2u);
    EXPECT_EQ(perInterface.ifindex, 0u);
}

// An interface counts as physical when sysfs shows a device for it and no lower_ entry. If there
// is one, only physical interfaces are summed; otherwise all but lo are, so br0 and veth1 give 2 +
// 4 = 6 received and 20 + 40 = 60 sent. eth0.7 has a device too, but its lower_eth0 entry keeps it
// out, or the total would be 108 instead of 100.
TEST(ReadInterfaceTotals, SumsPhysicalInterfacesWhenThereAreAny) {
    const std::string header =
        "Inter-|   Receive |  Transmit\n face |bytes    packets|bytes    packets\n";
    const struct {
        const char* name;
        std::vector<std::string> interfaces;
        std::uint64_t received;
        std::uint64_t sent;
    } cases[] = {
        {"eth0 with a device beside br0", {"lo", "eth0", "br0"}, 100, 1000},
        {"br0 and veth1 alone", {"br0", "veth1"}, 2 + 4, 20 + 40},
        {"a VLAN on eth0 counts once", {"eth0", "eth0.7"}, 100, 1000},
        {"only lo", {"lo"}, 0, 0},
    };
    // No two selections of these interfaces have the same sum, so a wrong choice cannot give the
    // right total by chance.
    const std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> counters = {
        {"lo", {7, 70}},    {"eth0", {100, 1000}}, {"br0", {2, 20}},
        {"veth1", {4, 40}}, {"eth0.7", {8, 80}},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the interfaces of one case out of the next.
        const ScratchDir scratch;
        std::string dev = header;
        for (const std::string& name : c.interfaces) {
            dev += DevLine(name, counters.at(name).first, counters.at(name).second);
            scratch.Write("sys/class/net/" + name + "/mtu", "1500\n");
        }
        scratch.Write("proc/net/dev", dev);
        // The device entries are written in every case, even where net/dev does not list eth0. In
        // the case of br0 and veth1 alone, a physical interface known only to sysfs must not
        // change the choice.
        scratch.Write("sys/class/net/eth0/device/vendor", "0x8086\n");
        scratch.Write("sys/class/net/eth0.7/device/vendor", "0x8086\n");
        scratch.Write("sys/class/net/eth0.7/lower_eth0/mtu", "1500\n");
        const auto totals = ReadInterfaceTotals(scratch / "proc", scratch / "sys", {});
        ASSERT_TRUE(totals.has_value()) << c.name;
        // With only lo the totals are 0 but valid, which is not the same as a file that could not
        // be read.
        EXPECT_TRUE(totals->valid) << c.name;
        EXPECT_EQ(totals->receivedBytes, c.received) << c.name;
        EXPECT_EQ(totals->transmittedBytes, c.sent) << c.name;
    }
}

// The two outcomes differ: an unreadable table gives a value marked as not valid, while a stop
// gives no value at all.
TEST(ReadInterfaceTotals, MissingFileIsNotValidAndAStopGivesNothing) {
    const ScratchDir scratch;
    const auto missing = ReadInterfaceTotals(scratch / "proc", scratch / "sys", {});
    ASSERT_TRUE(missing.has_value());
    EXPECT_FALSE(missing->valid);
    EXPECT_EQ(missing->receivedBytes, 0U);

    // The table exists from here on, so the empty result below can only come from the stop
    // request.
    scratch.Write("proc/net/dev", DevLine("eth0", 1, 2));
    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_FALSE(ReadInterfaceTotals(scratch / "proc", scratch / "sys", stopped.get_token()));
}

TEST(ParseSocketTableLine, ReadsEveryLineOfRealKernelTables) {
    std::vector<char> buffer;
    for (const auto& [file, ipv6] : {std::pair{"tcp", false}, std::pair{"tcp6", true},
                                     std::pair{"udp", false}, std::pair{"udp6", true}}) {
        ProcLineReader reader(FixturePath(std::string("network/connections/") + file), buffer);
        ASSERT_TRUE(reader.IsOpen()) << file;
        std::string_view line;
        ASSERT_TRUE(reader.Next(line));
        // The first line of each table is its header and must be refused, or it would turn up as a
        // socket.
        EXPECT_FALSE(ParseSocketTableLine(line, ipv6).has_value()) << file << " header";
        int rows = 0;
        while (reader.Next(line)) {
            EXPECT_TRUE(ParseSocketTableLine(line, ipv6).has_value()) << file << ": " << line;
            ++rows;
        }
        // A table with nothing after its header would otherwise pass without a single row being
        // parsed.
        EXPECT_GT(rows, 0) << file;
    }
}

}  // namespace
}  // namespace kavo::providers
