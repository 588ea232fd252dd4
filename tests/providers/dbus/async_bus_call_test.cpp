/*
 * Runs asynchronous D-Bus calls against a dbus-daemon of the test's own and checks where replies,
 * error replies and timeouts end up. StartAsyncBusCall records a call in a map entry,
 * DriveBusUntil processes the connection until a condition or deadline, and ReleasePendingBusCall
 * clears the entry. The private bus must exist before SdBusOpenSystem runs, because it sets the
 * address which that call connects to.
 */
#include "providers/dbus/async_bus_call.h"

#include <gtest/gtest.h>

#include <memory>

#include "providers/dbus/sd_bus_binding.h"
#include "tests/providers/dbus/private_bus.h"

namespace kavo::providers {
namespace {

// Builds a call with no arguments.
sd_bus_message* NewCall(sd_bus* bus, const char* destination, const char* path,
                        const char* interface, const char* member) {
    // Stays null if the message cannot be created; otherwise the caller owns the reference and
    // must drop it.
    sd_bus_message* call = nullptr;
    SdBusMessageNewMethodCall(bus, &call, destination, path, interface, member);
    return call;
}

TEST(AsyncBusCall, RepliesAndErrorRepliesLandBesideTheirCalls) {
    if (!SdBusAvailable() || !testing::PrivateSystemBus::Installed()) {
        GTEST_SKIP() << "needs an sd-bus library and dbus-daemon";
    }
    testing::PrivateSystemBus privateBus;
    ASSERT_EQ(privateBus.Error(), "");
    sd_bus* bus = nullptr;
    ASSERT_GE(SdBusOpenSystem(&bus), 0);

    PendingBusCallMap calls;
    // The daemon answers GetId itself, so no service has to be started. The second call goes to a
    // name that nobody owns on this bus, which brings back an error reply.
    sd_bus_message* answered = NewCall(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                       "org.freedesktop.DBus", "GetId");
    sd_bus_message* refused = NewCall(bus, "org.freedesktop.systemd1", "/org/freedesktop/systemd1",
                                      "org.freedesktop.systemd1.Manager", "ListUnits");
    ASSERT_GE(StartAsyncBusCall(bus, answered, calls["daemon"]), 0);
    ASSERT_GE(StartAsyncBusCall(bus, refused, calls["missing"]), 0);
    // Indexing the map creates the entry even though the start fails, so an entry without a slot
    // must not count as pending.
    EXPECT_LT(StartAsyncBusCall(bus, nullptr, calls["never sent"]), 0);
    // The test's own references can go as soon as the calls have started; both calls must still be
    // pending afterwards.
    SdBusMessageUnref(answered);
    SdBusMessageUnref(refused);

    EXPECT_TRUE(IsBusCallPending(calls, "daemon"));
    EXPECT_FALSE(IsBusCallPending(calls, "never sent"));
    EXPECT_EQ(calls.at("never sent").slot, nullptr);
    EXPECT_FALSE(IsBusCallPending(calls, "not a call"));

    const auto anyPending = [&calls] {
        return IsBusCallPending(calls, "daemon") || IsBusCallPending(calls, "missing") ||
               IsBusCallPending(calls, "never sent");
    };
    ASSERT_EQ(
        DriveBusUntil(bus, [&] { return !anyPending(); }, SteadyClockNowNs() + 5'000'000'000, {}),
        BusDriveOutcome::done);
    for (const char* name : {"daemon", "missing"}) {
        SCOPED_TRACE(name);
        // The slot outlives the arrival of the reply, so a call with both set is finished, not
        // pending.
        EXPECT_NE(calls.at(name).slot, nullptr);
        ASSERT_NE(calls.at(name).reply, nullptr);
        EXPECT_FALSE(IsBusCallPending(calls, name));
    }
    // An error reply is stored in the same field as a normal one, so a caller has to ask the
    // message which it is. A null name here matches any error.
    EXPECT_EQ(SdBusMessageIsMethodError(calls.at("daemon").reply, nullptr), 0);
    EXPECT_GT(SdBusMessageIsMethodError(calls.at("missing").reply,
                                        "org.freedesktop.DBus.Error.ServiceUnknown"),
              0);

    // Taken by reference so that the release resets the map's own entries, and done before the
    // connection is closed. The entry that was not sent goes through the same release.
    for (auto& [name, call] : calls) {
        ReleasePendingBusCall(call);
        EXPECT_EQ(call.slot, nullptr);
        EXPECT_EQ(call.reply, nullptr);
    }
    SdBusCloseUnref(bus);
}

TEST(AsyncBusCall, AnIdleConnectionEndsTheWaitAtTheDeadline) {
    if (!SdBusAvailable() || !testing::PrivateSystemBus::Installed()) {
        GTEST_SKIP() << "needs an sd-bus library and dbus-daemon";
    }
    testing::PrivateSystemBus privateBus;
    ASSERT_EQ(privateBus.Error(), "");
    sd_bus* bus = nullptr;
    ASSERT_GE(SdBusOpenSystem(&bus), 0);
    // The condition below stays false, so these 30 ms are what ends the wait. The clock check
    // afterwards catches a return that comes too early.
    const std::int64_t deadline = SteadyClockNowNs() + 30'000'000;
    EXPECT_EQ(DriveBusUntil(bus, [] { return false; }, deadline, {}),
              BusDriveOutcome::deadlineOrStop);
    EXPECT_GE(SteadyClockNowNs(), deadline);
    SdBusCloseUnref(bus);
}

}  // namespace
}  // namespace kavo::providers
