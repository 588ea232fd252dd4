/*
 * Drives LinuxRemoteAvahi against a fake Avahi on a private system bus and checks both the state
 * it reports and the exact calls it sends. Advertise(true) leads through EntryGroupNew, AddService
 * and Commit, with answers arriving over the bus, so the tests wait for a state or a log line
 * before they go on. A second bus client reads the fake's call log and steers it, for example to
 * hold back an answer or lose a group. The last two tests do without the fake: one uses a bus
 * address that leads nowhere, the other classifies error names.
 */
#include "host/linux_client/remote/linux_remote_avahi.h"

#include <gtest/gtest.h>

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

constexpr const char* kAvahi = "org.freedesktop.Avahi";
constexpr const char* kControl = "test.FakeAvahi";
// The path the fake gives to the first group it creates. Each fixture starts its own fake, so a
// test can rely on this path for its first group.
constexpr const char* kFirstGroup = "/Client1/EntryGroup1";

// The log form of a call is the member name and its arguments, joined by bars. After the group
// come interface, protocol, flags, name, type, domain, host and port; the two -1 stand for any
// interface and any protocol, and domain and host are empty.
std::string AddServiceLine(const std::string& group, const std::string& name) {
    return "AddService|" + group + "|-1|-1|0|" + name + "|_kavo-remote2._tcp|||51843|0";
}

// The fake Avahi of tests/support on a private system bus; its call log gives the order of
// what the advertiser sent.
class RemoteAvahi : public ::testing::Test {
  protected:
    void SetUp() override {
        // A machine without a usable private bus skips the tests, but a fake that does not start
        // on a working bus is a failure.
        if (!bus_.Error().empty()) GTEST_SKIP() << bus_.Error();
        ASSERT_TRUE(StartAvahi()) << "the fake Avahi did not start";
        client_ = std::make_unique<testing::BusClient>(bus_.Address());
        ASSERT_TRUE(client_->Connected());
    }

    bool StartAvahi() {
        avahi_ = bus_.StartPythonService("fake_avahi.py", {});
        // The pid is kept for StopAvahi. A test may call StartAvahi again after that, and the new
        // pid replaces the old one.
        return avahi_ > 0;
    }
    void StopAvahi() { bus_.StopService(avahi_); }

    // Fetches the whole log over the bus each time, so two calls in a row may return different
    // lengths while the advertiser is still working.
    std::vector<std::string> Calls() { return client_->Strings(kAvahi, "/", kControl, "Calls"); }
    bool Control(const char* member, int count) {
        // The "i" is the D-Bus signature of the argument and has to match the int that follows.
        return client_->Call(kAvahi, "/", kControl, member, "i", count);
    }
    // Avahi keeps its answer to the next call of `method` until Release.
    bool Hold(const char* method) {
        return client_->Call(kAvahi, "/", kControl, "Hold", "si", method, 1);
    }
    // Compares whole lines, so the same call for another group or name does not count.
    bool LogHas(const std::string& line) {
        for (const std::string& call : Calls())
            if (call == line) return true;
        return false;
    }

    std::unique_ptr<LinuxRemoteAvahi> MakeAdvertiser(std::string name = "desk") {
        // The provider captures the fixture and reads name_ when it is asked, so it is enough that
        // name_ is filled in before the advertiser is handed to the test. Both callbacks use the
        // fixture, so the advertiser must not outlive it; the tests hold it in a local variable.
        auto advertiser = std::make_unique<LinuxRemoteAvahi>([this] { return name_; });
        name_ = std::move(name);
        advertiser->SetChangeHandler([this] { ++changes_; });
        return advertiser;
    }

    ::testing::AssertionResult Established(const LinuxRemoteAvahi& advertiser) {
        // Returns an AssertionResult instead of a bool, so a timeout prints the state, the
        // availability and every logged call.
        if (WaitFor([&] { return advertiser.State() == AdvertiserState::established; }))
            return ::testing::AssertionSuccess();
        std::string log;
        for (const std::string& call : Calls()) log += "\n  " + call;
        return ::testing::AssertionFailure()
               << "state " << static_cast<int>(advertiser.State()) << ", availability "
               << static_cast<int>(advertiser.Availability()) << ", calls:" << log;
    }

    // Declared before client_ and therefore destroyed after it, so the client's bus is still there
    // when the client goes away.
    PrivateSystemBus bus_;
    pid_t avahi_ = -1;
    std::unique_ptr<testing::BusClient> client_;
    std::string name_;
    // Counts runs of the change handler. The tests expect it to follow Availability: going on,
    // off, on and withdrawn with Avahi present all the time counts once.
    int changes_ = 0;
};

TEST_F(RemoteAvahi, RegistersTheServiceInANewGroupAndCommits) {
    auto advertiser = MakeAdvertiser();
    advertiser->Advertise(true);
    // Advertise drains the bus before it returns, so a quick Avahi may already have answered
    // every step; it has at least left idle.
    EXPECT_NE(advertiser->State(), AdvertiserState::idle);
    ASSERT_TRUE(Established(*advertiser));
    // Comparing the complete log also shows that no other call was sent.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"EntryGroupNew|" + std::string(kFirstGroup),
                                                 AddServiceLine(kFirstGroup, "desk"),
                                                 "Commit|" + std::string(kFirstGroup)}));
    EXPECT_EQ(advertiser->Availability(), AdvertiserAvailability::available);
    ASSERT_TRUE(WaitFor([&] { return changes_ == 1; }));

    // Off keeps the group for the next time; on again registers into it.
    advertiser->Advertise(false);
    // The state changes inside the call, while the Reset still has to reach Avahi, so the log is
    // waited for and the state is not.
    EXPECT_EQ(advertiser->State(), AdvertiserState::groupReady);
    ASSERT_TRUE(WaitFor([&] { return LogHas("Reset|" + std::string(kFirstGroup)); }));
    advertiser->Advertise(true);
    ASSERT_TRUE(Established(*advertiser));
    const std::vector<std::string> calls = Calls();
    // Three lines from the first registration, the Reset at index 3, then AddService and Commit. A
    // second EntryGroupNew would make it seven.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[4], AddServiceLine(kFirstGroup, "desk"));
    EXPECT_EQ(calls[5], "Commit|" + std::string(kFirstGroup));

    // Withdraw goes further than Advertise(false): it ends in idle and frees the group instead of
    // keeping it in groupReady.
    advertiser->Withdraw();
    EXPECT_EQ(advertiser->State(), AdvertiserState::idle);
    ASSERT_TRUE(WaitFor([&] { return LogHas("Free|" + std::string(kFirstGroup)); }));
    // Leaves time for a late change report, which would raise the count above 1.
    Settle(100);
    EXPECT_EQ(changes_, 1);
}

TEST_F(RemoteAvahi, CollisionTakesTheAlternativeNameAndKeepsIt) {
    // Only the first registration collides. "desk" is refused after its Commit, Avahi proposes
    // "desk #2", and the same group is reset and filled again under that name, so no second
    // EntryGroupNew appears.
    ASSERT_TRUE(Control("SetCollisions", 1));
    auto advertiser = MakeAdvertiser();
    advertiser->Advertise(true);
    ASSERT_TRUE(Established(*advertiser));
    const std::string group = kFirstGroup;
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "EntryGroupNew|" + group, AddServiceLine(group, "desk"),
                           "Commit|" + group, "GetAlternativeServiceName|desk", "Reset|" + group,
                           AddServiceLine(group, "desk #2"), "Commit|" + group}));

    // The same provider name later keeps the name Avahi proposed.
    advertiser->Advertise(false);
    advertiser->Advertise(true);
    ASSERT_TRUE(Established(*advertiser));
    // The log ends with AddService and Commit, so the second line from the end holds the announced
    // name. The provider still returns "desk" at this point.
    EXPECT_EQ(Calls().at(Calls().size() - 2), AddServiceLine(group, "desk #2"));
}

TEST_F(RemoteAvahi, CollisionSignalFromAnotherClientIsIgnored) {
    auto advertiser = MakeAdvertiser();
    advertiser->Advertise(true);
    ASSERT_TRUE(Established(*advertiser));
    // COLLISION and FAILURE sent by a client that is not Avahi.
    for (const char* state : {"3", "4"}) {
        // Starting the script must be seen to succeed, or the test would pass without any forged
        // signal having been sent.
        ASSERT_GT(bus_.StartPythonService("fake_avahi.py", {"--forge", kFirstGroup, state}), 0);
    }
    // Nothing is expected to happen, so there is no condition to wait for, only a time in which a
    // wrong reaction could appear.
    Settle();
    EXPECT_EQ(advertiser->State(), AdvertiserState::established);
    for (const std::string& call : Calls()) {
        // rfind with position 0 looks only at the start of the line, so npos means that the line
        // does not begin with this call. These two calls are how the advertiser answers a real
        // collision.
        EXPECT_EQ(call.rfind("GetAlternativeServiceName", 0), std::string::npos) << call;
        EXPECT_EQ(call.rfind("Reset", 0), std::string::npos) << call;
    }
}

TEST_F(RemoteAvahi, VanishedGroupIsRecreatedOncePerAdvertise) {
    struct Case {
        int lost;
        AdvertiserState end;
        std::size_t groupsAsked;
    };
    // With one lost group, the second request succeeds and the service is established. With two,
    // the replacement is lost as well and the advertiser stops in idle after two requests instead
    // of asking without end.
    for (const Case& c :
         {Case{1, AdvertiserState::established, 2u}, Case{2, AdvertiserState::idle, 2u}}) {
        SCOPED_TRACE(c.lost);
        // Both cases share one fake, so without this the second would also count the two requests
        // of the first.
        ASSERT_TRUE(client_->Call(kAvahi, "/", kControl, "ClearCalls", ""));
        ASSERT_TRUE(Control("LoseGroups", c.lost));
        auto advertiser = MakeAdvertiser();
        advertiser->Advertise(true);
        const auto asked = [this] {
            std::size_t count = 0;
            for (const std::string& call : Calls())
                if (call.rfind("EntryGroupNew", 0) == 0) ++count;
            return count;
        };
        // The state alone is not enough: idle is also where an advertiser begins, so the number of
        // requests must match too.
        ASSERT_TRUE(
            WaitFor([&] { return advertiser->State() == c.end && asked() == c.groupsAsked; }));
        // Time for a third request, which must not come.
        Settle(200);
        EXPECT_EQ(advertiser->State(), c.end);
        EXPECT_EQ(asked(), c.groupsAsked);
        // A lost group is Avahi's loss, not a sign that Avahi is gone.
        EXPECT_EQ(advertiser->Availability(), AdvertiserAvailability::available);
        // What Withdraw sends can arrive before the next round clears the log.
        advertiser->Withdraw();
        Settle(50);
    }
}

TEST_F(RemoteAvahi, WithdrawWhileTheGroupIsCreatedFreesTheArrivingGroup) {
    // Avahi's answer is held back: Advertise pumps the bus, so an answer let through could be
    // handled before Withdraw runs.
    ASSERT_TRUE(Hold("EntryGroupNew"));
    auto advertiser = MakeAdvertiser();
    advertiser->Advertise(true);
    // Avahi has the request but has not answered, so Withdraw below surely meets a group that is
    // still being created.
    ASSERT_TRUE(WaitFor([&] { return LogHas("EntryGroupNew|" + std::string(kFirstGroup)); }));
    EXPECT_EQ(advertiser->State(), AdvertiserState::creatingGroup);
    advertiser->Withdraw();
    EXPECT_EQ(advertiser->State(), AdvertiserState::idle);
    // The group now arrives at an advertiser that is already idle. It has to free that group,
    // which would otherwise stay registered with Avahi unused.
    ASSERT_TRUE(client_->Call(kAvahi, "/", kControl, "Release", ""));
    ASSERT_TRUE(WaitFor([&] { return LogHas("Free|" + std::string(kFirstGroup)); }));
    Settle(100);
    // There is no AddService between the two lines: the late group is freed without being used.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"EntryGroupNew|" + std::string(kFirstGroup),
                                                 "Free|" + std::string(kFirstGroup)}));
    EXPECT_EQ(advertiser->State(), AdvertiserState::idle);
}

TEST_F(RemoteAvahi, WithdrawWhileTheServiceIsAddedFreesTheGroupAndAvahiStaysAvailable) {
    ASSERT_TRUE(Hold("AddService"));
    auto advertiser = MakeAdvertiser();
    advertiser->Advertise(true);
    ASSERT_TRUE(WaitFor([&] { return LogHas(AddServiceLine(kFirstGroup, "desk")); }));
    // The report that Avahi is available comes in before Withdraw, so the count of 1 at the end
    // shows that the late answer added no report.
    ASSERT_TRUE(WaitFor([&] { return changes_ == 1; }));
    advertiser->Withdraw();
    ASSERT_TRUE(WaitFor([&] { return LogHas("Free|" + std::string(kFirstGroup)); }));
    // Avahi sends the held answer before its answer to Release, so it is on its way by now.
    ASSERT_TRUE(client_->Call(kAvahi, "/", kControl, "Release", ""));
    Settle(100);
    // The late answer commits nothing and is no sign that Avahi went away.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"EntryGroupNew|" + std::string(kFirstGroup),
                                                 AddServiceLine(kFirstGroup, "desk"),
                                                 "Free|" + std::string(kFirstGroup)}));
    EXPECT_EQ(advertiser->State(), AdvertiserState::idle);
    EXPECT_EQ(advertiser->Availability(), AdvertiserAvailability::available);
    EXPECT_EQ(changes_, 1);
}

TEST_F(RemoteAvahi, InstanceNameIsCutToWholeCharactersOf63Bytes) {
    struct Case {
        std::string given;
        std::string announced;
    };
    const std::string twoByte = "\xc3\xa9";  // é
    // 62 letters and the two-byte character make 64 bytes. A cut at 63 would split the character,
    // so it is dropped whole and 62 bytes remain. After 61 letters it ends exactly at byte 63 and
    // stays.
    const Case cases[] = {
        {std::string(70, 'a'), std::string(63, 'a')},
        {std::string(62, 'a') + twoByte + "bbb", std::string(62, 'a')},
        {std::string(61, 'a') + twoByte + "bbb", std::string(61, 'a') + twoByte},
        {std::string(63, 'a'), std::string(63, 'a')},
    };
    for (const Case& c : cases) EXPECT_EQ(CutAvahiInstanceName(c.given), c.announced);
    // The byte 0x80 continues a character, so everything here belongs to the one begun by the "a".
    // Cutting before that character leaves nothing, and the next line has no starting byte at all.
    EXPECT_EQ(CutAvahiInstanceName("a" + std::string(70, '\x80')), "");
    EXPECT_EQ(CutAvahiInstanceName(std::string(70, '\x80')), "");

    // The same cut seen from the bus: the name that reaches Avahi is the shortened one.
    auto advertiser = MakeAdvertiser(std::string(62, 'a') + twoByte + "bbb");
    advertiser->Advertise(true);
    ASSERT_TRUE(Established(*advertiser));
    EXPECT_TRUE(LogHas(AddServiceLine(kFirstGroup, std::string(62, 'a'))));
}

TEST_F(RemoteAvahi, UnavailableWithoutAvahiAndAvailableWhenItIsBack) {
    // The bus itself still works here; only the Avahi service is missing from it.
    StopAvahi();
    auto advertiser = MakeAdvertiser();
    advertiser->Advertise(true);
    ASSERT_TRUE(
        WaitFor([&] { return advertiser->Availability() == AdvertiserAvailability::unavailable; }));
    EXPECT_EQ(advertiser->State(), AdvertiserState::idle);
    ASSERT_TRUE(WaitFor([&] { return changes_ == 1; }));

    ASSERT_TRUE(StartAvahi());
    // The test asks again itself once Avahi is back, and the same advertiser object recovers.
    advertiser->Advertise(true);
    ASSERT_TRUE(Established(*advertiser));
    EXPECT_EQ(advertiser->Availability(), AdvertiserAvailability::available);
    // One report for becoming unavailable and one for becoming available again.
    ASSERT_TRUE(WaitFor([&] { return changes_ == 2; }));
}

TEST(RemoteAvahiNoBus, UnavailableAndReportedOnceFromTheEventLoop) {
    test_support::ScratchDir dir;
    // The scratch folder is new and holds no such socket, so connecting fails at once.
    const std::string address = "unix:path=" + (dir.path() / "no_bus_here").string();
    const char* saved = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    // Copied because the pointer from getenv may no longer be valid after setenv. From here on,
    // saved only tells whether the variable was set.
    const std::string restore = saved ? saved : "";
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);

    int changes = 0;
    LinuxRemoteAvahi advertiser([] { return std::string("desk"); });
    advertiser.SetChangeHandler([&] { ++changes; });
    advertiser.Advertise(true);
    EXPECT_EQ(advertiser.Availability(), AdvertiserAvailability::unavailable);
    EXPECT_EQ(changes, 0);  // never inside the call
    // A second failure before the event loop has run. Both together must lead to a single report.
    advertiser.Advertise(true);
    Settle(100);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(advertiser.State(), AdvertiserState::idle);

    if (saved)
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", restore.c_str(), 1);
    else
        ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

TEST(RemoteAvahiErrors, ClassifiedByName) {
    struct Case {
        const char* name;
        AvahiErrorKind kind;
    };
    // A null name and the bare error prefix fall under rejected, like other names without a kind
    // of their own. The three Unknown errors for object, method and interface count as a lost
    // group, while ServiceUnknown and NoReply mean that Avahi itself does not answer.
    const Case cases[] = {
        {nullptr, AvahiErrorKind::rejected},
        {"org.freedesktop.DBus.Error", AvahiErrorKind::rejected},
        {"org.freedesktop.DBus.Error.UnknownObject", AvahiErrorKind::groupGone},
        {"org.freedesktop.DBus.Error.UnknownMethod", AvahiErrorKind::groupGone},
        {"org.freedesktop.DBus.Error.UnknownInterface", AvahiErrorKind::groupGone},
        {"org.freedesktop.DBus.Error.InvalidArgs", AvahiErrorKind::rejected},
        {"org.freedesktop.DBus.Error.ServiceUnknown", AvahiErrorKind::unavailable},
        {"org.freedesktop.DBus.Error.NoReply", AvahiErrorKind::unavailable},
        {"org.freedesktop.Avahi.CollisionError", AvahiErrorKind::collision},
        {"org.freedesktop.Avahi.InvalidServiceNameError", AvahiErrorKind::rejected},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyAvahiError(c.name), c.kind) << c.name;
}

}  // namespace
}  // namespace kavo::host::linux_client
