/*
 * Drives the summon shortcut's registrar against a fake desktop portal and checks both the calls
 * it makes and the states it reports. An enabled install creates a portal session and lists its
 * shortcuts; a rebind then sends the bind request that may assign the trigger. The JSON given to
 * the fake decides how each step answers, and a step on "hold" waits until the test sends "Answer"
 * through Control. Tests therefore wait for a call to appear in the fake's log before they answer
 * it.
 */
#include "host/linux_client/desktop/summon_shortcut.h"

#include <gtest/gtest.h>

#include <QObject>
#include <string>
#include <vector>

#include "tests/host/linux_client/desktop/desktop_bus_fixture.h"

namespace kavo::host::linux_client {
namespace {

using testing::FakePortalBus;
using testing::Settle;
using testing::WaitFor;

// The session's creation answers late enough for the observer, set right after installing, to
// see every change.
constexpr const char* kListsSummon = R"({"create": {"delay_ms": 100},
    "list": {"shortcuts": {"summon": "Ctrl+Shift+Esc"}}, "bind": {"hold": true}})";
// An empty listing ends in state 2, from which a rebind can start. The held bind keeps that rebind
// pending until the test answers it.
constexpr const char* kListsNothing = R"({"create": {"delay_ms": 100},
    "list": {"shortcuts": {}}, "bind": {"hold": true}})";

// Object path elements allow only letters, digits and underscores, so ":1.42" loses its colon and
// its dot becomes an underscore. The number at the end of a token is the caller's counter, and its
// largest 32-bit value must print unsigned.
TEST(SummonShortcutPaths, TokensAndObjectPathsFollowTheUniqueName) {
    const std::string element = detail::SummonSenderElement(":1.42");
    EXPECT_EQ(element, "1_42");
    EXPECT_EQ(detail::PortalSessionPath(element, detail::MakeHandleToken("kavo_summon_session", 0)),
              "/org/freedesktop/portal/desktop/session/1_42/kavo_summon_session_0");
    EXPECT_EQ(detail::PortalRequestPath(element, detail::MakeHandleToken("kavo_summon_create", 0)),
              "/org/freedesktop/portal/desktop/request/1_42/kavo_summon_create_0");
    EXPECT_EQ(detail::MakeHandleToken("kavo_summon_bind", 4294967295u),
              "kavo_summon_bind_4294967295");
}

// A window that never had an install must be accepted by all four functions: the status reads as
// state 0, a rebind returns false, and the other two simply return.
TEST(SummonShortcutPaths, NoRegistrarMeansUnavailableAndRefused) {
    QObject window;
    EXPECT_EQ(CurrentSummonShortcutStatus(&window).state, 0);
    EXPECT_FALSE(RebindSummonShortcut(&window));
    ReleaseSummonShortcut(&window);
    SetSummonShortcutObserver(&window, [](const SummonShortcutStatus&) {});
}

// A window with a registrar on the fake portal; every status the observer saw.
class SummonShortcutTest : public ::testing::Test {
  protected:
    // The timeout is not held by the fixture, so a short one set by a test would otherwise carry
    // over into the next.
    void TearDown() override { detail::ReplaceSummonTimeoutForTest(120000); }

    // Returns false if the fake bus could not start. The observer is set after the install, so
    // seen_ never holds the initial state 1.
    bool Start(const char* config, bool enabled) {
        bus_ = std::make_unique<FakePortalBus>(config);
        if (!bus_->Error().empty()) return false;
        InstallSummonShortcut(
            &window_, [this] { ++activations_; }, enabled);
        SetSummonShortcutObserver(
            &window_, [this](const SummonShortcutStatus& status) { seen_.push_back(status); });
        return true;
    }
    // As the tests below show: 0 follows a missing registrar or a failed or timed out creation, 1
    // an enabled install, 2 a disabled install, a release or a listing without "summon", 3 an
    // accepted rebind. 4 means the shortcut is assigned, with its trigger as the message. A rebind
    // can also end in 5 for response 1, in 6 for response 2, an error or a missing shortcut, or in
    // 7 when it times out.
    int State() const { return CurrentSummonShortcutStatus(&window_).state; }
    bool WaitForState(int state) {
        return WaitFor([&] { return State() == state; });
    }
    std::vector<int> SeenStates() const {
        std::vector<int> states;
        for (const auto& status : seen_) states.push_back(status.state);
        return states;
    }
    // The session handle the registrar computed, from the portal's log of ListShortcuts.
    std::string ListedSession() {
        // The handle is the last word of the log line, and the latest listing counts, so after a
        // second session this returns the new one. Empty if nothing was listed yet.
        const auto lists = bus_->CallsStartingWith("list ");
        if (lists.empty()) return {};
        const std::string& line = lists.back();
        return line.substr(line.rfind(' ') + 1);
    }

    std::unique_ptr<FakePortalBus> bus_;
    QObject window_;
    int activations_ = 0;
    std::vector<SummonShortcutStatus> seen_;
};

// A macro because GTEST_SKIP returns from the function it stands in, which has to be the test
// body.
#define START_OR_SKIP(config, enabled) \
    if (!Start(config, enabled)) GTEST_SKIP() << bus_->Error()

TEST_F(SummonShortcutTest, DisabledInstallSendsNothingAndIsNotBound) {
    START_OR_SKIP(kListsSummon, false);
    EXPECT_EQ(State(), 2);
    EXPECT_TRUE(CurrentSummonShortcutStatus(&window_).message.empty());
    Settle();
    EXPECT_TRUE(bus_->Calls().empty());
    EXPECT_TRUE(seen_.empty());
}

TEST_F(SummonShortcutTest, ListedShortcutIsBoundWithItsTrigger) {
    START_OR_SKIP(kListsSummon, true);
    EXPECT_EQ(State(), 1);
    ASSERT_TRUE(WaitForState(4));
    EXPECT_EQ(CurrentSummonShortcutStatus(&window_).message, "Ctrl+Shift+Esc");
    EXPECT_EQ(SeenStates(), std::vector<int>{4});
    const auto creates = bus_->CallsStartingWith("create ");
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0], "create kavo_summon_create_0 session=kavo_summon_session_0");
    EXPECT_NE(ListedSession().find("/org/freedesktop/portal/desktop/session/"), std::string::npos);
    EXPECT_EQ(ListedSession().substr(ListedSession().rfind('/')), "/kavo_summon_session_0");
    EXPECT_EQ(bus_->CallsStartingWith("list kavo_summon_list_0 ").size(), 1u);
}

TEST_F(SummonShortcutTest, ListingOutcomes) {
    struct Case {
        const char* config;
        int state;
        const char* message;
    };
    // A null trigger still counts as assigned, only with an empty message. The id must match
    // exactly, and a listing with a response other than 0 is ignored even if it names "summon". A
    // failed listing leaves state 2, while a failed creation gives 0.
    const Case cases[] = {
        {R"({"list": {"shortcuts": {"summon": null}}})", 4, ""},
        {R"({"list": {"shortcuts": {"summon2": "X", "Summon": "Y"}}})", 2, ""},
        {R"({"list": {"response": 1, "shortcuts": {"summon": "X"}}})", 2, ""},
        {R"({"list": {"error": "org.freedesktop.DBus.Error.Failed"}})", 2, ""},
        {R"({"create": {"error": "org.freedesktop.DBus.Error.UnknownMethod"}})", 0, ""},
        {R"({"create": {"response": 2}})", 0, ""},
    };
    for (const Case& c : cases) {
        seen_.clear();
        // Local to the round, so it is destroyed before the next round replaces bus_.
        QObject window;
        bus_ = std::make_unique<FakePortalBus>(c.config);
        if (!bus_->Error().empty()) GTEST_SKIP() << bus_->Error();
        InstallSummonShortcut(
            &window, [] {}, true);
        // Waits for the end of checking, not for the expected state, so a wrong outcome fails at
        // once in the comparison below.
        ASSERT_TRUE(WaitFor([&] { return CurrentSummonShortcutStatus(&window).state != 1; }))
            << c.config;
        EXPECT_EQ(CurrentSummonShortcutStatus(&window).state, c.state) << c.config;
        EXPECT_EQ(CurrentSummonShortcutStatus(&window).message, c.message) << c.config;
    }
}

TEST_F(SummonShortcutTest, RebindEndsByTheBindResponse) {
    struct Case {
        unsigned code;
        bool found;
        const char* trigger;
        int state;
    };
    const Case cases[] = {
        {0, true, "Ctrl+Alt+K", 4}, {1, false, "", 5}, {2, false, "", 6}, {0, false, "", 6}};
    for (const Case& c : cases) {
        seen_.clear();
        QObject window;
        bus_ = std::make_unique<FakePortalBus>(kListsNothing);
        if (!bus_->Error().empty()) GTEST_SKIP() << bus_->Error();
        InstallSummonShortcut(
            &window, [] {}, true);
        SetSummonShortcutObserver(
            &window, [this](const SummonShortcutStatus& status) { seen_.push_back(status); });
        ASSERT_TRUE(WaitFor([&] { return CurrentSummonShortcutStatus(&window).state == 2; }));
        ASSERT_TRUE(RebindSummonShortcut(&window));
        EXPECT_EQ(CurrentSummonShortcutStatus(&window).state, 3);
        EXPECT_FALSE(RebindSummonShortcut(&window)) << "a second rebind while one is pending";
        ASSERT_TRUE(WaitFor([&] { return bus_->CallsStartingWith("bind ").size() == 1; }));
        const std::string bind = bus_->CallsStartingWith("bind ")[0];
        // The search starts at 5, just past "bind ", and so finds the space after the token; the
        // text before it is "bind kavo_summon_bind_0".
        EXPECT_EQ(bind.substr(0, bind.find(' ', 5)), "bind kavo_summon_bind_0");
        EXPECT_NE(bind.find("parent= summon:Summon KAVO:CTRL+SHIFT+Escape"), std::string::npos)
            << bind;
        // The letters "subs" cover the held step, the response code, whether the answer contains
        // the shortcut, and its trigger.
        ASSERT_TRUE(bus_->Control("Answer", "subs", "bind", c.code, c.found, c.trigger));
        ASSERT_TRUE(WaitFor([&] { return CurrentSummonShortcutStatus(&window).state != 3; }));
        EXPECT_EQ(CurrentSummonShortcutStatus(&window).state, c.state);
        EXPECT_EQ(CurrentSummonShortcutStatus(&window).message, c.state == 4 ? c.trigger : "");
        EXPECT_EQ(SeenStates(), (std::vector<int>{2, 3, c.state}));
    }
}

TEST_F(SummonShortcutTest, RebindAfterABindAttemptOpensANewSessionAndClosesTheOld) {
    START_OR_SKIP(kListsNothing, true);
    ASSERT_TRUE(WaitForState(2));
    const std::string first = ListedSession();
    ASSERT_TRUE(RebindSummonShortcut(&window_));
    ASSERT_TRUE(WaitFor([&] { return bus_->CallsStartingWith("bind ").size() == 1; }));
    ASSERT_TRUE(bus_->Control("Answer", "subs", "bind", 2u, false, ""));
    ASSERT_TRUE(WaitForState(6));

    // Holding the second creation opens a gap in which the old session can be checked: it must
    // stay open until the new one exists.
    ASSERT_TRUE(bus_->Control("Configure", "s",
                              R"({"create": {"hold": true}, "list": {"shortcuts": {}},
                                  "bind": {"hold": true}})"));
    ASSERT_TRUE(RebindSummonShortcut(&window_));
    ASSERT_TRUE(WaitFor([&] { return bus_->CallsStartingWith("create ").size() == 2; }));
    EXPECT_EQ(bus_->CallsStartingWith("create ")[1],
              "create kavo_summon_create_1 session=kavo_summon_session_1");
    Settle(100);
    EXPECT_TRUE(bus_->CallsStartingWith("Close ").empty());
    ASSERT_TRUE(bus_->Control("Answer", "subs", "create", 0u, false, ""));
    // One rebind call carries the new session all the way: created, listed, then bound. By then
    // the first session has been closed, and only that one.
    ASSERT_TRUE(WaitFor([&] { return bus_->CallsStartingWith("bind ").size() == 2; }));
    EXPECT_EQ(bus_->CallsStartingWith("Close "), std::vector<std::string>{"Close " + first});
    EXPECT_NE(ListedSession().find("kavo_summon_session_1"), std::string::npos);
    ASSERT_TRUE(bus_->Control("Answer", "subs", "bind", 0u, true, "Ctrl+Shift+Esc"));
    ASSERT_TRUE(WaitForState(4));
}

TEST_F(SummonShortcutTest, TimeOutWhileCheckingMeansUnavailable) {
    detail::ReplaceSummonTimeoutForTest(150);
    START_OR_SKIP(R"({"create": {"hold": true}})", true);
    ASSERT_TRUE(WaitForState(0));
    EXPECT_EQ(SeenStates(), std::vector<int>{0});
}

TEST_F(SummonShortcutTest, TimeOutOfARebindStillTakesALateApproval) {
    START_OR_SKIP(kListsNothing, true);
    ASSERT_TRUE(WaitForState(2));
    // Shortened only now, so that the delayed creation and the listing still ran under the long
    // timeout.
    detail::ReplaceSummonTimeoutForTest(150);
    ASSERT_TRUE(RebindSummonShortcut(&window_));
    ASSERT_TRUE(WaitForState(7));
    ASSERT_TRUE(WaitFor([&] { return bus_->CallsStartingWith("bind ").size() == 1; }));
    // State 7 does not end the request: its answer is still taken and moves the state on to 4.
    ASSERT_TRUE(bus_->Control("Answer", "subs", "bind", 0u, true, "Ctrl+Shift+Esc"));
    ASSERT_TRUE(WaitForState(4));
    EXPECT_EQ(SeenStates(), (std::vector<int>{2, 3, 7, 4}));
}

TEST_F(SummonShortcutTest, ReleaseWhileCreatingClosesTheSessionAtOnce) {
    START_OR_SKIP(R"({"create": {"hold": true}})", true);
    ASSERT_TRUE(WaitFor([&] { return bus_->CallsStartingWith("create ").size() == 1; }));
    ReleaseSummonShortcut(&window_);
    EXPECT_EQ(State(), 2);
    // The creation is still unanswered, so the handle in this Close comes from the registrar's own
    // token, not from a reply.
    ASSERT_TRUE(WaitFor([&] { return bus_->CallsStartingWith("Close ").size() == 1; }));
    EXPECT_NE(bus_->CallsStartingWith("Close ")[0].find("/kavo_summon_session_0"),
              std::string::npos);
    // The late success must not revive anything: no listing follows, and no second Close.
    ASSERT_TRUE(bus_->Control("Answer", "subs", "create", 0u, false, ""));
    Settle();
    EXPECT_EQ(bus_->CallsStartingWith("Close ").size(), 1u);
    EXPECT_TRUE(bus_->CallsStartingWith("list ").empty());
    EXPECT_EQ(State(), 2);
}

TEST_F(SummonShortcutTest, BindErrorAfterReleaseStillFails) {
    START_OR_SKIP(R"({"create": {"delay_ms": 100}, "list": {"shortcuts": {}},
                      "bind": {"error": "org.freedesktop.DBus.Error.AccessDenied",
                               "delay_ms": 300}})",
                  true);
    ASSERT_TRUE(WaitForState(2));
    ASSERT_TRUE(RebindSummonShortcut(&window_));
    // The release resets the state to 2 while the bind is still in flight; its error arrives later
    // and is reported as 6.
    ReleaseSummonShortcut(&window_);
    EXPECT_EQ(State(), 2);
    ASSERT_TRUE(WaitForState(6));
    EXPECT_EQ(SeenStates(), (std::vector<int>{2, 3, 2, 6}));
}

TEST_F(SummonShortcutTest, OnlyThePortalsOwnSignalsCount) {
    START_OR_SKIP(kListsNothing, true);
    ASSERT_TRUE(WaitForState(2));
    const std::string session = ListedSession();
    ASSERT_FALSE(session.empty());

    // Another client on the bus sends the portal's signals on the portal's paths.
    ASSERT_TRUE(bus_->Control("ForgeActivated", "os", session.c_str(), "summon"));
    ASSERT_TRUE(RebindSummonShortcut(&window_));
    ASSERT_TRUE(WaitFor([&] { return bus_->CallsStartingWith("bind ").size() == 1; }));
    // Sent while the rebind is pending, so accepting it would move the state away from 3.
    ASSERT_TRUE(bus_->Control("ForgeResponse", "su", "bind", 0u));
    for (const char* id : {"Summon", "summon2"})
        ASSERT_TRUE(bus_->Control("EmitActivated", "os", session.c_str(), id));
    ASSERT_TRUE(bus_->Control("EmitActivated", "os",
                              "/org/freedesktop/portal/desktop/session/1_1/other", "summon"));
    Settle();
    EXPECT_EQ(activations_, 0);
    EXPECT_EQ(State(), 3);

    // The same signal from the portal itself with the right session and id does count, even while
    // the bind is pending. This shows that the silence above was not a dead subscription.
    ASSERT_TRUE(bus_->Control("EmitActivated", "os", session.c_str(), "summon"));
    ASSERT_TRUE(WaitFor([&] { return activations_ == 1; }));
    ASSERT_TRUE(bus_->Control("Answer", "subs", "bind", 0u, true, "Ctrl+Shift+Esc"));
    ASSERT_TRUE(WaitForState(4));
}

TEST_F(SummonShortcutTest, RebindFromInsideAnObserverKeepsTheConnectionServiced) {
    START_OR_SKIP(R"({"create": {"delay_ms": 100}, "list": {"shortcuts": {}},
                      "bind": {"shortcuts": {"summon": "Ctrl+Shift+Esc"}}})",
                  true);
    // The observer runs inside the bus pump when the listing answers.
    SetSummonShortcutObserver(&window_, [this](const SummonShortcutStatus& status) {
        // Recorded before the rebind, because the rebind may report state 3 from within this very
        // call; the other order could log 3 ahead of 2.
        seen_.push_back(status);
        if (status.state == 2) RebindSummonShortcut(&window_);
    });
    ASSERT_TRUE(WaitForState(4));
    EXPECT_EQ(SeenStates(), (std::vector<int>{2, 3, 4}));
}

}  // namespace
}  // namespace kavo::host::linux_client
