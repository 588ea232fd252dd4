/*
 * Feeds ParseNetDevCounters() hand-written /proc/net/dev text and checks the counters it returns.
 * Malformed lines among good ones must not fail the parse. Too many interfaces must fail it, with
 * a set error number and message.
 */
#include "providers/network/net_dev_counters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kavo::providers {
namespace {

TEST(ParseNetDevCounters, KeepsInterfaceLinesWithTheirByteCounters) {
    // Only eth0 and wlan0 survive, the latter with no space after its colon and no final newline.
    // Loopback, the line with 15 numbers, the ones with x or -9 as a byte count and the nameless
    // one are skipped.
    const std::string text =
        "Inter-|   Receive                            |  Transmit\n"
        " face |bytes    packets errs drop fifo frame compressed multicast|bytes ...\n"
        "    lo:    3267      29    0    0    0     0          0         0     3267      29    0 "
        "   0    0     0       0          0\n"
        "  eth0: 76190856    2870    0    0    0     0          0         0   174758    2137    "
        "0    0    0     0       0          0\n"
        " short: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n"
        "   bad: x 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
        "  bad9: 1 2 3 4 5 6 7 8 -9 10 11 12 13 14 15 16\n"
        "     : 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n"
        "\n"
        "wlan0:1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16";
    std::vector<NetDevCounters> counters;
    const CollectorOutcome outcome = ParseNetDevCounters(text, counters);
    EXPECT_TRUE(outcome.ok);
    ASSERT_EQ(counters.size(), 2U);
    EXPECT_EQ(counters[0].name, "eth0");
    EXPECT_EQ(counters[0].receivedBytes, 76190856U);
    EXPECT_EQ(counters[0].sentBytes, 174758U);
    EXPECT_EQ(counters[1].name, "wlan0");
    // The columns count up from 1, so 9 shows that sent bytes come from the ninth.
    EXPECT_EQ(counters[1].sentBytes, 9U);
}

TEST(ParseNetDevCounters, RefusesMoreThan65536Interfaces) {
    std::string text;
    // 65537 is one more than the largest accepted count.
    for (int i = 0; i < 65537; ++i) {
        text += "v" + std::to_string(i) + ": 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n";
    }
    std::vector<NetDevCounters> counters;
    const CollectorOutcome outcome = ParseNetDevCounters(text, counters);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, 75);
    EXPECT_EQ(outcome.message, "Network-interface count exceeded safety limit");
}

}  // namespace
}  // namespace kavo::providers
