/*
 * Pins down the defaults of a fresh server status, the way two statuses compare, and the two
 * clocks read by Instant. Most comparisons start from TwoViewers and change one member, so an
 * inequality can only come from that member.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "core/remote/server_interfaces.h"

namespace kavo::core::remote {
namespace {

ServerStatus TwoViewers() {
    ServerStatus status;
    status.state = ListenerState::Listening;
    status.viewers = {{1, "phone-a", "Ann", "192.168.1.20"}, {2, "phone-b", "Bob", "192.168.1.21"}};
    status.pairedDevices = {{"phone-a", "Ann", 1.7e9, std::nullopt}};
    return status;
}

TEST(RemoteServerStatus, NewStatusIsStoppedOnTheFixedPort) {
    const ServerStatus status;
    EXPECT_EQ(status.state, ListenerState::Stopped);
    EXPECT_EQ(status.problem, ServerProblem::None);
    EXPECT_EQ(status.port, 51843);
    EXPECT_FALSE(status.pairingOpen || status.saveFailed);
    EXPECT_FALSE(status.pendingPairing || status.refusal);
    EXPECT_TRUE(status.detail.empty() && status.viewers.empty() && status.pairedDevices.empty());
}

TEST(RemoteServerStatus, EqualityIsMemberWise) {
    EXPECT_EQ(TwoViewers(), TwoViewers());

    ServerStatus reordered = TwoViewers();
    // The order of viewers is part of the value, even when the same viewers are present.
    std::swap(reordered.viewers[0], reordered.viewers[1]);
    EXPECT_NE(reordered, TwoViewers());

    ServerStatus first = TwoViewers();
    ServerStatus second = TwoViewers();
    first.refusal = RefusalNotice{RefusalCause::tooManyFromAddress, "10.0.0.1"};
    // The cause is the same, so the address alone must make the two differ.
    second.refusal = RefusalNotice{RefusalCause::tooManyFromAddress, "10.0.0.2"};
    EXPECT_NE(first, second);
    first.refusal.reset();
    second.refusal.reset();
    EXPECT_EQ(first, second);

    ServerStatus seen = TwoViewers();
    // A time of zero is a real value and differs from no time at all.
    seen.pairedDevices[0].lastSeen = 0.0;
    EXPECT_NE(seen, TwoViewers());

    ServerStatus nan = TwoViewers();
    // NaN never equals itself, so a status holding one compares unequal to itself.
    nan.pairedDevices[0].pairedAt = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(nan, nan);

    ServerStatus pending = TwoViewers();
    pending.pendingPairing = PendingPairing{3, "Ann", "192.168.1.20", "K7Q2XP"};
    EXPECT_NE(pending, TwoViewers());
}

TEST(RemoteServerStatus, InstantReadsBothClocks) {
    const Instant before = Instant::Now();
    const Instant after = Instant::Now();
    // Equality is allowed because two quick calls may fall on the same clock tick.
    EXPECT_LE(before.monotonic, after.monotonic);
    EXPECT_GT(after.wall, 1.6e9);  // after 2020
}

}  // namespace
}  // namespace kavo::core::remote
