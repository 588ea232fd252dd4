/*
 * Checks how sd-bus deadlines become timer intervals, and that a call nobody answers still ends.
 * The rounding is tested on plain numbers. The time-out runs over a private bus with a stopped
 * service, where the Qt event loop drives the pump until the reply handler has stored an error
 * name.
 */
#include "host/linux_client/desktop/desktop_bus_pump.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QObject>
#include <limits>
#include <string>

#include "tests/host/linux_client/desktop/desktop_bus_fixture.h"

namespace kavo::host::linux_client {
namespace {

using testing::PrivateSystemBus;
using testing::WaitFor;

TEST(DesktopBusPump, TimeoutsRoundUpToWholeMilliseconds) {
    EXPECT_EQ(detail::BusTimeoutMs(1000, 2000), 0);
    EXPECT_EQ(detail::BusTimeoutMs(2000, 2000), 0);
    // The inputs are a deadline and the current time in microseconds. With 1 left the wait is 1
    // ms; rounding down would give 0 and wake the loop before the deadline. A huge remainder is
    // capped at the largest int.
    EXPECT_EQ(detail::BusTimeoutMs(2001, 2000), 1);
    EXPECT_EQ(detail::BusTimeoutMs(3000, 2000), 1);
    EXPECT_EQ(detail::BusTimeoutMs(3001, 2000), 2);
    EXPECT_EQ(detail::BusTimeoutMs(std::numeric_limits<unsigned long long>::max() - 1, 0),
              std::numeric_limits<int>::max());
}

// A service that takes the call and never answers: only the pump's timer can end the wait,
// since nothing more arrives on the descriptor.
TEST(DesktopBusPump, CallWithoutAReplyEndsAtTheConnectionsTimeout) {
    PrivateSystemBus bus;
    if (!bus.Error().empty()) GTEST_SKIP() << bus.Error();
    const pid_t service = bus.StartPythonService("fake_avahi.py", {});
    ASSERT_GT(service, 0);
    ::kill(service, SIGSTOP);

    sd_bus* connection = nullptr;
    ASSERT_GE(providers::SdBusOpenSystem(&connection), 0);
    // 200 ms, set before the call is made and well inside the 3 second wait below.
    providers::SdBusSetMethodCallTimeout(connection, 200'000);
    std::string error;
    const auto onReply = [](sd_bus_message* reply, void* data, sd_bus_error*) -> int {
        const sd_bus_error* failure = providers::SdBusMessageGetError(reply);
        *static_cast<std::string*>(data) = failure && failure->name ? failure->name : "no error";
        return 0;
    };
    sd_bus_slot* slot = nullptr;
    ASSERT_GE(providers::SdBusCallMethodAsync(connection, &slot, "org.freedesktop.Avahi", "/",
                                              "org.freedesktop.Avahi.Server", "EntryGroupNew",
                                              onReply, &error, ""),
              0);
    QObject owner;
    detail::DesktopBusPump pump;
    ASSERT_TRUE(pump.Attach(&owner, connection));
    pump.Pump();
    EXPECT_TRUE(WaitFor([&] { return !error.empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(error.rfind("org.freedesktop.DBus.Error.", 0), 0u) << error;

    // The pump lets go of the connection before the slot and the connection are released.
    pump.Detach();
    providers::SdBusSlotUnref(slot);
    providers::SdBusCloseUnref(connection);
    ::kill(service, SIGCONT);
}

}  // namespace
}  // namespace kavo::host::linux_client
