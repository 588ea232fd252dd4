/*
 * Checks that a service action becomes the right systemd job, first by calling CallServiceManager
 * directly and then by queueing the action on the window's Services page. The jobs go to a
 * scripted systemd on a private system bus, while the fixture keeps a connection of its own to
 * read back the recorded jobs and to choose the error the fake answers with. The fake has to be
 * running before that connection opens. The last test uses no fake and points the bus address at a
 * missing socket.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/services/service_actions.h"
#include "host/linux_client/pages/services/services_page.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/providers/services/fake_systemd_fixture.h"

namespace kavo::host::linux_client {
namespace {

using UnitCall = std::tuple<std::string, std::string, std::string>;

// The scripted systemd on a private system bus, with its record of unit jobs.
class ServiceBusTest : public providers::testing::FakeSystemdTest {
  protected:
    void SetUp() override {
        FakeSystemdTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked again
        // here before the fake is started.
        if (IsSkipped()) return;
        ASSERT_TRUE(StartFake({}));
        ASSERT_EQ(providers::SdBusOpenSystem(&control_), 0);
    }
    void TearDown() override {
        // Still null when SetUp ended early. The connection is closed before the base class takes
        // its fixture down.
        if (control_) providers::SdBusCloseUnref(control_);
        FakeSystemdTest::TearDown();
    }

    // Asks the fake for its record, an array of (member, unit, mode) string triples in the order
    // the jobs came in. A failed call gives an empty list, which then differs from any expected
    // job.
    std::vector<UnitCall> UnitCalls() {
        std::vector<UnitCall> calls;
        sd_bus_error error = providers::SdBusErrorNull();
        sd_bus_message* reply = nullptr;
        if (providers::SdBusCallMethod(control_, "org.freedesktop.systemd1",
                                       "/org/freedesktop/systemd1", "org.kavo.test.FakeSystemd",
                                       "UnitCalls", &error, &reply, "") >= 0) {
            providers::SdBusMessageEnterContainer(reply, 'a', "(sss)");
            const char* member = nullptr;
            const char* unit = nullptr;
            const char* mode = nullptr;
            // The read returns 0 at the end of the array. The three pointers refer to memory owned
            // by the reply, so each triple is copied into strings before the reply is released.
            while (providers::SdBusMessageRead(reply, "(sss)", &member, &unit, &mode) > 0)
                calls.emplace_back(member, unit, mode);
        }
        providers::SdBusErrorFree(&error);
        providers::SdBusMessageUnref(reply);
        return calls;
    }
    void SetUnitError(const char* name) {
        sd_bus_error error = providers::SdBusErrorNull();
        sd_bus_message* reply = nullptr;
        // EXPECT rather than ASSERT, so a failed call still reaches the two releases below.
        EXPECT_GE(
            providers::SdBusCallMethod(control_, "org.freedesktop.systemd1",
                                       "/org/freedesktop/systemd1", "org.kavo.test.FakeSystemd",
                                       "SetUnitError", &error, &reply, "ss", name, "refused"),
            0);
        providers::SdBusErrorFree(&error);
        providers::SdBusMessageUnref(reply);
    }

    sd_bus* control_ = nullptr;
};

TEST_F(ServiceBusTest, EachKindCallsItsManagerMethodWithTheUnitAndReplaceMode) {
    const struct {
        ServiceActionKind kind;
        const char* method;
    } cases[] = {{ServiceActionKind::start, "StartUnit"},
                 {ServiceActionKind::stop, "StopUnit"},
                 {ServiceActionKind::restart, "RestartUnit"},
                 {ServiceActionKind(7), "StartUnit"}};
    // Grows by one entry per call and is compared with the whole record at the end, so a missing,
    // extra or reordered job fails. The value 7 names none of the three kinds above and is
    // expected as a second StartUnit, giving start, stop, restart, start.
    std::vector<UnitCall> expected;
    for (const auto& c : cases) {
        const core::ActionResult result = CallServiceManager("ssh.service", c.kind);
        EXPECT_EQ(result.outcome, core::ActionOutcome::success) << c.method;
        EXPECT_EQ(result.messageKey, "action.success");
        expected.emplace_back(c.method, "ssh.service", "replace");
    }
    EXPECT_EQ(UnitCalls(), expected);
}

TEST_F(ServiceBusTest, RefusalsAreAccessDeniedAndOtherErrorsTransient) {
    const struct {
        const char* error;
        core::ActionOutcome outcome;
    } cases[] = {
        {"org.freedesktop.DBus.Error.AccessDenied", core::ActionOutcome::accessDenied},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
         core::ActionOutcome::accessDenied},
        {"org.freedesktop.systemd1.NoSuchUnit", core::ActionOutcome::transientFailure},
    };
    // All three refusals share one message key; just the outcome tells a denied permission, which
    // covers both D-Bus names, from an error such as an unknown unit.
    for (const auto& c : cases) {
        SetUnitError(c.error);
        const core::ActionResult result =
            CallServiceManager("gone.service", ServiceActionKind::stop);
        EXPECT_EQ(result.outcome, c.outcome) << c.error;
        EXPECT_EQ(result.messageKey, "action.service.failed") << c.error;
        // sd-bus reports errors as negative errno values, and the sign has to survive into the
        // result.
        EXPECT_LT(result.systemError, 0) << c.error;
    }
}

// The whole road: the Services page queues, the worker calls the fake, the status line reports.
class ServiceWorkerTest : public ServiceBusTest {
  protected:
    void SetUp() override {
        ServiceBusTest::SetUp();
        // A failed ASSERT in the parent's SetUp also returns from that function alone, so both a
        // skip and a fatal failure must stop the window from being built.
        if (IsSkipped() || HasFatalFailure()) return;
        home_.emplace();
        // Set before the window is made, so that its configuration home is the scratch folder from
        // the start.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home_->path() / "config").string()));
        WindowSeams seams;
        seams.createPlatformServices = [this] {
            return std::make_unique<testing::CountingServices>(&collects_);
        };
        window_ = testing::MakeWindow(StartupOptions{}, seams);
    }
    void TearDown() override {
        // The window goes first, while the bus its service actions use is still up.
        window_.reset();
        ServiceBusTest::TearDown();
    }
    // First, so it puts back the configuration home and what the window set on the application
    // once the window is gone.
    testing::ApplicationStateGuard applicationState_;
    std::optional<test_support::ScratchDir> home_;
    // The platform services hold this counter's address, so it is declared before window_ and
    // outlives it: members are destroyed in reverse order.
    std::atomic<int> collects_{0};
    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(ServiceWorkerTest, AQueuedStopReachesSystemdAndIsReported) {
    window_->Services()->QueueAction("ssh.service", ServiceActionKind::stop, "Stop \"ssh\"");
    // Queueing does not wait for the job, so the test waits for the status line. Once that reports
    // success the fake has answered, and its record can be read without a further wait.
    ASSERT_TRUE(testing::WaitFor([this] {
        return window_->StatusMessage() == "Stop \"ssh\" succeeded";
    })) << window_->StatusMessage().toStdString();
    EXPECT_EQ(UnitCalls(), (std::vector<UnitCall>{{"StopUnit", "ssh.service", "replace"}}));

    SetUnitError("org.freedesktop.DBus.Error.AccessDenied");
    window_->Services()->QueueAction("cron.service", ServiceActionKind::restart,
                                     "Restart \"cron\"");
    // The failure text is the label given to QueueAction, then " failed: " and the result's
    // message key.
    ASSERT_TRUE(testing::WaitFor([this] {
        return window_->StatusMessage() == "Restart \"cron\" failed: action.service.failed";
    })) << window_->StatusMessage().toStdString();
}

TEST(ServiceActionCall, WithoutASystemBusTheCallReportsItUnavailable) {
    const QByteArray saved = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/kavo/system_bus_socket");
    const core::ActionResult result = CallServiceManager("ssh.service", ServiceActionKind::start);
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing. Telling them apart puts the environment back exactly as it was for later tests.
    if (saved.isNull())
        qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
    else
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", saved);
    EXPECT_EQ(result.outcome, core::ActionOutcome::transientFailure);
    // The outcome equals that of an ordinary failed job, so the message key is what shows that the
    // bus itself could not be reached.
    EXPECT_EQ(result.messageKey, "action.service.busUnavailable");
}

}  // namespace
}  // namespace kavo::host::linux_client
