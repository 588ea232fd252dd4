/*
 * Runs AttachLogindLockWatcher against a mocked logind on a private system bus and checks which
 * lock values reach its callback. SetUp starts the mock and adds a session; the tests then change
 * LockedHint or emit PropertiesChanged through client_, while the watcher's answers collect in
 * delivered_. Tests wait for the count to grow before going on, which keeps the order of
 * deliveries fixed. The last test puts a bare socket in the bus's place to cover a connection that
 * breaks.
 */
#include "host/linux_client/desktop/screen_lock_watcher.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <QObject>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "tests/host/linux_client/desktop/desktop_bus_fixture.h"

namespace kavo::host::linux_client {
namespace {

using testing::PrivateSystemBus;
using testing::Settle;
using testing::WaitFor;

constexpr const char* kLogind = "org.freedesktop.login1";
constexpr const char* kMock = "org.freedesktop.DBus.Mock";
constexpr const char* kSessionInterface = "org.freedesktop.login1.Session";

// The id logind would be asked for: this process's own session, else "auto".
std::string OwnSessionId() {
    // Pid 0 stands for the calling process. Without a session own stays null, which free accepts,
    // and the id remains "auto".
    char* own = nullptr;
    std::string id = "auto";
    if (providers::SdPidGetSession(0, &own) >= 0 && own && *own) id = own;
    std::free(own);
    return id;
}

// logind from python3-dbusmock on a private system bus, with this process's session in it.
class ScreenLockWatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!bus_.Error().empty()) GTEST_SKIP() << bus_.Error();
        if (bus_.StartPythonService("dbusmock_service.py",
                                    {"--system", kLogind, "--template", "logind"}) <= 0)
            GTEST_SKIP() << "python3-dbusmock's logind did not start";
        client_ = std::make_unique<testing::BusClient>(bus_.Address());
        sessionPath_ = "/org/freedesktop/login1/session/" + OwnSessionId();
        // One argument for each letter of "ssusb": session id, seat, user id, user name and active
        // flag. The id must match the end of sessionPath_, or the later calls would not find the
        // session.
        ASSERT_TRUE(client_->Call(kLogind, "/org/freedesktop/login1", kMock, "AddSession", "ssusb",
                                  OwnSessionId().c_str(), "seat0", 1000u, "user", 1));
    }

    bool SetLockedHint(bool locked) {
        return client_->Call(kLogind, sessionPath_.c_str(), kSessionInterface, "SetLockedHint", "b",
                             locked ? 1 : 0);
    }
    // A PropertiesChanged from logind's own connection.
    bool EmitPropertiesChanged(const char* interface, int changedLocked, bool invalidated) {
        // The 3 counts the signal's arguments, each given as its type and then its content; the 1
        // counts dictionary entries. The last number sizes the string array, so with 0 the
        // trailing "LockedHint" is not part of the message. A negative changedLocked means that no
        // changed value is sent.
        if (changedLocked >= 0)
            return client_->Call(kLogind, sessionPath_.c_str(), kMock, "EmitSignal", "sssav",
                                 "org.freedesktop.DBus.Properties", "PropertiesChanged", "sa{sv}as",
                                 3, "s", interface, "a{sv}", 1, "LockedHint", "b", changedLocked,
                                 "as", invalidated ? 1 : 0, "LockedHint");
        return client_->Call(kLogind, sessionPath_.c_str(), kMock, "EmitSignal", "sssav",
                             "org.freedesktop.DBus.Properties", "PropertiesChanged", "sa{sv}as", 3,
                             "s", interface, "a{sv}", 0, "as", invalidated ? 1 : 0, "LockedHint");
    }

    void Attach() {
        AttachLogindLockWatcher(&window_, [this](bool locked) { delivered_.push_back(locked); });
    }

    // Declared first and so destroyed last: window_ and client_ are gone before the bus they use.
    PrivateSystemBus bus_;
    std::unique_ptr<testing::BusClient> client_;
    std::string sessionPath_;
    QObject window_;
    std::vector<bool> delivered_;
};

TEST_F(ScreenLockWatcherTest, FirstValueComesFromGetThenEveryChangeIsDelivered) {
    // Set before attaching, so no change signal can supply the value; it has to be read.
    ASSERT_TRUE(SetLockedHint(true));
    Attach();
    ASSERT_TRUE(WaitFor([&] { return delivered_.size() == 1; }));
    EXPECT_TRUE(delivered_[0]);

    // The hint is already true, yet both signals must be delivered: repeats are not filtered, and
    // 1 + 2 gives 3 values.
    ASSERT_TRUE(EmitPropertiesChanged(kSessionInterface, 1, false));
    ASSERT_TRUE(EmitPropertiesChanged(kSessionInterface, 1, false));
    ASSERT_TRUE(WaitFor([&] { return delivered_.size() == 3; }));
    EXPECT_EQ(delivered_, (std::vector<bool>{true, true, true}));

    ASSERT_TRUE(SetLockedHint(false));
    ASSERT_TRUE(WaitFor([&] { return delivered_.size() == 4; }));
    EXPECT_FALSE(delivered_[3]);
}

TEST_F(ScreenLockWatcherTest, OtherInterfacesAndUnrelatedChangesAreIgnored) {
    Attach();
    ASSERT_TRUE(WaitFor([&] { return delivered_.size() == 1; }));
    // Wrong case, one letter short, one character too long, and another interface. Each signal
    // both changes and invalidates the hint, so a looser name comparison would show up as an extra
    // delivery.
    for (const char* name : {"org.freedesktop.login1.session", "org.freedesktop.login1.Sessio",
                             "org.freedesktop.login1.Session2", "org.freedesktop.login1.User"})
        ASSERT_TRUE(EmitPropertiesChanged(name, 1, true));
    ASSERT_TRUE(EmitPropertiesChanged(kSessionInterface, -1, false));
    Settle();
    EXPECT_EQ(delivered_.size(), 1u);
}

TEST_F(ScreenLockWatcherTest, InvalidatedLockedHintIsReadAgain) {
    Attach();
    ASSERT_TRUE(WaitFor([&] { return delivered_.size() == 1; }));
    EXPECT_FALSE(delivered_[0]);
    ASSERT_TRUE(SetLockedHint(true));
    ASSERT_TRUE(WaitFor([&] { return delivered_.size() == 2; }));
    // Only invalidated: the value is read again with Get.
    ASSERT_TRUE(EmitPropertiesChanged(kSessionInterface, -1, true));
    ASSERT_TRUE(WaitFor([&] { return delivered_.size() == 3; }));
    // Changed and invalidated at once: the changed value counts and nothing is read.
    ASSERT_TRUE(EmitPropertiesChanged(kSessionInterface, 0, true));
    ASSERT_TRUE(WaitFor([&] { return delivered_.size() == 4; }));
    // The mock's stored hint is still true, because emitting a signal does not alter it. A
    // needless read would add a fifth value, true, during this wait.
    Settle(200);
    EXPECT_EQ(delivered_, (std::vector<bool>{false, true, true, false}));
}

TEST_F(ScreenLockWatcherTest, WithoutAnOwnSessionAutoIsAsked) {
    if (OwnSessionId() != "auto") GTEST_SKIP() << "this process belongs to a logind session";
    ASSERT_TRUE(SetLockedHint(true));
    Attach();
    ASSERT_TRUE(WaitFor([&] { return delivered_.size() == 1; }));
    EXPECT_TRUE(delivered_[0]);
}

TEST(ScreenLockWatcherErrors, ConnectionErrorDeliversUnlockedAfterAttachReturned) {
    test_support::ScratchDir dir;
    const std::string path = (dir.path() / "bus").string();
    // This end only listens. A connect succeeds once the backlog takes it, so the watcher can open
    // its connection before anything accepts it.
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + path).c_str(), 1);

    QObject window;
    std::vector<bool> delivered;
    AttachLogindLockWatcher(&window, [&](bool locked) { delivered.push_back(locked); });
    // The callback must not run inside the attach call, even though this connection can never
    // work.
    EXPECT_TRUE(delivered.empty());
    // The bus end hangs up on the connection the watcher opened.
    const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ASSERT_GE(accepted, 0);
    ::close(accepted);
    ::close(listener);
    ASSERT_TRUE(WaitFor([&] { return !delivered.empty(); }));
    Settle(100);
    EXPECT_EQ(delivered, std::vector<bool>{false});
}

}  // namespace
}  // namespace kavo::host::linux_client
