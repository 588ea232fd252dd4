/*
 * Exercises what the Users page does to a session or account: opening the account settings,
 * locking, signing off, sending a message and switching user. The launch tests call the code with
 * replaced seams and inspect the recorded starts. The bus tests go from the page through the seams
 * to mock services on private buses, then read the mocks' logs to see what was sent. Their seams
 * read the fixture's fields at the time of the call, so a test can change the own session, the
 * environment or an answer without building a new window. The buses and the logind mock must be up
 * before the window is made.
 */
#include "host/linux_client/pages/users/user_session_actions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTableWidget>
#include <fstream>
#include <sstream>

#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/window/task_manager_window.h"
#include "providers/sessions/logind_sessions.h"
#include "tests/host/linux_client/desktop/desktop_bus_fixture.h"
#include "tests/host/linux_client/pages/users/users_page_test_peer.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using testing::PrivateSystemBus;

// One recorded start; the flag tells which of the two start seams was used.
struct Launch {
    QString program;
    QStringList arguments;
    bool asInvokingUser = false;
};

// Seams that record every start and find programs only where the test put them.
class UserAccountsLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(scratch_.path().empty());
        seams_ = DefaultUserSessionSeams();
        // Two folders in a fixed order, so a test can place an unusable file in the first and a
        // usable program in the second.
        seams_.systemProgramFolders = {Folder("sbin"), Folder("bin")};
        // Plays the search path with a single folder in the user's home. A missing or
        // non-executable file gives an empty string, which means not found.
        seams_.findExecutable = [this](const QString& name) {
            const std::string path = Folder("home/.local/bin") + "/" + name.toStdString();
            return ::access(path.c_str(), X_OK) == 0 ? QString::fromStdString(path) : QString();
        };
        // The start is recorded before the result is returned, so a start that fails leaves an
        // entry as well.
        seams_.startDetached = [this](const QString& program, const QStringList& arguments) {
            launches_.push_back({program, arguments, false});
            return startSucceeds_;
        };
        seams_.startAsInvokingUser = [this](const QString& program, const QStringList& arguments) {
            launches_.push_back({program, arguments, true});
            return startSucceeds_;
        };
    }
    std::string Folder(const std::string& name) const { return (scratch_.path() / name).string(); }
    // The mode is set by chmod after writing, so the umask has no say in it. With 0644 the file
    // exists but fails the X_OK check, even for root, as no execute bit is set.
    void Stub(const std::string& folder, const std::string& name, mode_t mode = 0755) {
        const auto path = scratch_.Write(folder + "/" + name, "#!/bin/sh\nexit 0\n");
        ::chmod(path.c_str(), mode);
    }

    test_support::ScratchDir scratch_;
    UserSessionSeams seams_;
    std::vector<Launch> launches_;
    bool startSucceeds_ = true;
};

TEST_F(UserAccountsLaunchTest, ElevatedRunsOnlySystemProgramsAndStartsThemAsTheDesktopUser) {
    // The user's own folder offers the first program of the table; the system has the second,
    // and a first-program file that is not executable.
    Stub("home/.local/bin", "gnome-control-center");
    Stub("sbin", "gnome-control-center", 0644);
    Stub("bin", "systemsettings");
    seams_.elevated = [] { return true; };
    EXPECT_EQ(LaunchUserAccountsSettings(seams_), UserAccountsLaunch::started);
    ASSERT_EQ(launches_.size(), 1u);
    // The elevated start uses the full path found in the system folders, while the unelevated one
    // below passes the bare name.
    EXPECT_EQ(launches_[0].program, QString::fromStdString(Folder("bin") + "/systemsettings"));
    EXPECT_EQ(launches_[0].arguments, QStringList{"kcm_users"});
    EXPECT_TRUE(launches_[0].asInvokingUser);

    // Unelevated, the search path decides and the program starts by its name as this process.
    launches_.clear();
    seams_.elevated = [] { return false; };
    EXPECT_EQ(LaunchUserAccountsSettings(seams_), UserAccountsLaunch::started);
    ASSERT_EQ(launches_.size(), 1u);
    EXPECT_EQ(launches_[0].program, "gnome-control-center");
    EXPECT_EQ(launches_[0].arguments, QStringList{"user-accounts"});
    EXPECT_FALSE(launches_[0].asInvokingUser);

    // The program is still found, so a refused start must be reported differently from one that is
    // not installed.
    startSucceeds_ = false;
    EXPECT_EQ(LaunchUserAccountsSettings(seams_), UserAccountsLaunch::startFailed);
    EXPECT_EQ(DefaultUserSessionSeams().systemProgramFolders,
              (std::vector<std::string>{"/usr/bin", "/bin", "/usr/sbin", "/sbin"}));
}

// The one file present lacks the execute bit and lies in the user's folder, so the elevated lookup
// in sbin and bin and the unelevated lookup through the search path both come back empty.
TEST_F(UserAccountsLaunchTest, NothingInstalledStartsNothing) {
    Stub("home/.local/bin", "users-admin", 0644);
    for (const bool elevated : {true, false}) {
        seams_.elevated = [elevated] { return elevated; };
        EXPECT_EQ(LaunchUserAccountsSettings(seams_), UserAccountsLaunch::notInstalled);
    }
    EXPECT_TRUE(launches_.empty());
}

TEST(UserSessionTextsTest, SeatPathsAndMessageBlanks) {
    // A lone slash is a valid path. Longer ones need a leading slash, no trailing one, no empty
    // element as in "//", and elements made of letters, digits and underscores, which rules out
    // "-" and ".".
    const struct {
        const char* path;
        bool valid;
    } paths[] = {{"/", true},        {"/org/freedesktop/DisplayManager/Seat0", true},
                 {"/seat_0", true},  {"", false},
                 {"seat0", false},   {"/seat0/", false},
                 {"//", false},      {"/org//seat", false},
                 {"/seat-0", false}, {"/seat.0", false}};
    for (const auto& c : paths) EXPECT_EQ(IsValidBusObjectPath(c.path), c.valid) << c.path;
    // No-break spaces, tabs and line ends are cut from both ends, while the blank between the
    // words stays.
    EXPECT_EQ(StripMessageBlanks(QString::fromUtf8("\t\u00a0 hi there \r\n\u00a0")), "hi there");
    // Vertical tab and form feed count as blanks too. A text of nothing but blanks becomes empty,
    // which is how the send action recognises that there is nothing to send.
    EXPECT_EQ(StripMessageBlanks(QString::fromUtf8(" \u00a0\x0b\x0c ")), "");
}

// logind, a notification service and the display managers from python3-dbusmock on private
// system and session buses; each mock logs its calls to a file the test reads.
class UserSessionBusTest : public testing::TemporaryHome {
  protected:
    static constexpr const char* kLogind = "org.freedesktop.login1";
    static constexpr const char* kMock = "org.freedesktop.DBus.Mock";

    void SetUp() override {
        TemporaryHome::SetUp();
        // The session bus comes first: each private bus claims the system address as it starts.
        session_ = std::make_unique<PrivateSystemBus>();
        if (!session_->Error().empty()) GTEST_SKIP() << session_->Error();
        // Copied into a string at once, because the pointer from getenv may no longer be valid
        // after the setenv below.
        if (const char* saved = std::getenv("DBUS_SESSION_BUS_ADDRESS")) savedSession_ = saved;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", session_->Address().c_str(), 1);
        system_ = std::make_unique<PrivateSystemBus>();
        if (!system_->Error().empty()) GTEST_SKIP() << system_->Error();
        if (!StartMock(*system_, "--system", kLogind, {"--template", "logind"}, "logind"))
            GTEST_SKIP() << "python3-dbusmock's logind did not start";
        systemClient_ = std::make_unique<testing::BusClient>(system_->Address());

        // The registry is shared by the whole process and links a session target to its logind id.
        // The actions look the id up here, so kAlice leads to "c7" and not to her session number
        // 7.
        providers::LogindSessionIdRegistry::Replace({{kAlice, "c7"}});
        // Starts from the default seams, so the bus calls are the real ones; the replacements
        // below cover the own session, the environment and the text question. The object is shared
        // with the window, and tests can also pass it to functions directly.
        sessionSeams_ = std::make_shared<UserSessionSeams>(DefaultUserSessionSeams());
        sessionSeams_->ownLogindSession = [this] { return own_; };
        // An absent variable gives nullopt, which differs from one that is set but empty.
        sessionSeams_->environment = [this](const char* name) -> std::optional<std::string> {
            const auto found = environment_.find(name);
            if (found == environment_.end()) return std::nullopt;
            return found->second;
        };
        sessionSeams_->askText = [this](QWidget*, const QString& title, const QString& label) {
            asked_.push_back(title + ": " + label);
            return typed_;
        };
        WindowSeams seams;
        seams.userSessions = sessionSeams_;
        // Questions return the answer the test chose; other kinds, such as warnings, are recorded
        // and acknowledged with true.
        seams.prompt = [this](PromptKind kind, const QString& title, const QString& text) {
            prompts_.push_back(title + ": " + text);
            return kind == PromptKind::question ? answer_ : true;
        };
        window_ = testing::MakeWindow(StartupOptions{}, seams);
        auto snapshot = std::make_shared<core::SystemSnapshot>();
        core::SessionSnapshot alice;
        // Filling the session from kAlice keeps the shown row, the registry entry and the target
        // passed to the page identical; if one field differed, the id would not be found.
        std::tie(alice.sessionNumber, alice.discriminator, alice.accountName) = kAlice;
        alice.userName = "alice";
        snapshot->sessions = {alice};
        UsersPageTestPeer::ShowSnapshot(*window_, snapshot);
    }
    void TearDown() override {
        // The window goes first because its seams refer to this fixture and to services on the
        // buses released below.
        window_.reset();
        providers::LogindSessionIdRegistry::Clear();
        system_.reset();
        session_.reset();
        if (savedSession_.empty())
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            ::setenv("DBUS_SESSION_BUS_ADDRESS", savedSession_.c_str(), 1);
    }

    bool StartMock(PrivateSystemBus& bus, const char* flag, const char* name,
                   std::vector<std::string> arguments, const std::string& log) {
        // The given arguments are framed by the flag and name in front and the log option behind.
        // For logind this yields --system, org.freedesktop.login1, --template, logind, -l and the
        // log's path.
        arguments.insert(arguments.begin(), {flag, name});
        arguments.insert(arguments.end(), {"-l", Log(log)});
        return bus.StartPythonService("dbusmock_service.py", arguments) > 0;
    }
    std::string Log(const std::string& name) const { return (root_ / (name + ".log")).string(); }
    // The logged calls of one mock, without their time stamps.
    std::vector<std::string> Calls(const std::string& name) const {
        // A log that cannot be opened, for instance because its mock was not started, reads as no
        // calls. A line without a blank is kept whole, since npos + 1 wraps to 0.
        std::vector<std::string> calls;
        std::ifstream in(Log(name));
        for (std::string line; std::getline(in, line);)
            calls.push_back(line.substr(line.find(' ') + 1));
        return calls;
    }
    // Replaces a logind manager method with one that refuses for lack of authorisation.
    void RefuseLogind(const char* method) {
        // The five strings are the interface, the method, its input and output signatures and the
        // Python code to run. A failed assertion here returns from this helper but not from the
        // test that called it.
        ASSERT_TRUE(systemClient_->Call(kLogind, "/org/freedesktop/login1", kMock, "AddMethod",
                                        "sssss", "org.freedesktop.login1.Manager", method, "s", "",
                                        "raise dbus.exceptions.DBusException('no', "
                                        "name='org.freedesktop.DBus.Error.AccessDenied')"));
    }
    // A display manager object answering `method` with nothing.
    void StartDisplayManager(const char* name, const char* path, const char* interface,
                             const char* method, const std::string& log) {
        // These mocks use no template: name, path and interface describe a bare object, and the
        // method is added once the service is running. The empty interface argument leaves the
        // method on the interface given at the start.
        ASSERT_TRUE(StartMock(*system_, "--system", name, {name, path, interface}, log));
        ASSERT_TRUE(
            systemClient_->Call(name, path, kMock, "AddMethod", "sssss", "", method, "", "", ""));
    }

    static inline const UserSessionTarget kAlice{7, 1, "alice"};

    std::unique_ptr<PrivateSystemBus> session_;
    std::unique_ptr<PrivateSystemBus> system_;
    std::unique_ptr<testing::BusClient> systemClient_;
    std::string savedSession_;
    std::shared_ptr<UserSessionSeams> sessionSeams_;
    // Differs from alice's "c7", so by default she is someone else's session and gets the ordinary
    // sign-off question.
    std::optional<std::string> own_ = std::string("c1");
    std::map<std::string, std::string> environment_;
    std::optional<QString> typed_;
    std::vector<QString> asked_;
    std::vector<QString> prompts_;
    bool answer_ = true;
    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(UserSessionBusTest, LockAndSignOffCallLogindWithTheRecordedSessionId) {
    window_->Users()->LockSession(kAlice);
    window_->Users()->SignOffSession(kAlice);
    // Both calls carry the recorded id, in the order the page was asked.
    EXPECT_EQ(Calls("logind"),
              (std::vector<std::string>{"LockSession \"c7\"", "TerminateSession \"c7\""}));
    // Locking asks nothing; the single prompt belongs to the sign-off, which went ahead because
    // the answer defaults to yes.
    EXPECT_EQ(prompts_, std::vector<QString>{
                            "Sign off: This ends the session and closes everything running in it. "
                            "Continue?"});

    // Its own session gets its own question; No ends it there.
    prompts_.clear();
    own_ = "c7";
    answer_ = false;
    window_->Users()->SignOffSession(kAlice);
    EXPECT_EQ(prompts_, std::vector<QString>{"Sign off: This ends your own session and closes "
                                             "Task Manager KAVO with it. Continue?"});
    // Still the two calls from before, so the declined question sent nothing.
    EXPECT_EQ(Calls("logind").size(), 2u);
}

TEST_F(UserSessionBusTest, FailedLockOrSignOffShowsItsWarning) {
    // No logind id recorded: nothing is sent.
    providers::LogindSessionIdRegistry::Clear();
    // The missing id is noticed before the bus is involved, which gives invalidArgument; a refusal
    // by logind gives accessDenied further down.
    const core::ActionResult unknown = RunLogindSessionAction(kAlice, LogindSessionAction::lock);
    EXPECT_EQ(unknown.outcome, core::ActionOutcome::invalidArgument);
    EXPECT_EQ(unknown.messageKey, "action.session.invalidId");
    window_->Users()->LockSession(kAlice);
    EXPECT_EQ(prompts_, std::vector<QString>{"Disconnect: Could not lock the session."});
    EXPECT_TRUE(Calls("logind").empty());

    providers::LogindSessionIdRegistry::Replace({{kAlice, "c7"}});
    // The id is known again, so the calls now reach logind and the failure comes from its reply.
    RefuseLogind("LockSession");
    RefuseLogind("TerminateSession");
    const core::ActionResult refused = RunLogindSessionAction(kAlice, LogindSessionAction::lock);
    EXPECT_EQ(refused.outcome, core::ActionOutcome::accessDenied);
    EXPECT_EQ(refused.messageKey, "action.session.failed");
    prompts_.clear();
    window_->Users()->SignOffSession(kAlice);
    // The question comes first and is answered with yes; the warning follows once logind has
    // refused.
    ASSERT_EQ(prompts_.size(), 2u);
    EXPECT_EQ(prompts_[1], "Sign off: Could not sign off the session.");
}

TEST_F(UserSessionBusTest, MessageGoesToTheNotificationServiceStrippedAndBlanksSendNothing) {
    // Only this test needs the notification service; it starts slowly.
    if (!StartMock(*session_, "--session", "org.freedesktop.Notifications",
                   {"--template", "notification_daemon"}, "notify"))
        GTEST_SKIP() << "python3-dbusmock's notification daemon did not start";
    typed_ = QString::fromUtf8("\u00a0 Back in five \t");
    window_->Users()->SendSessionMessage(kAlice);
    EXPECT_EQ(asked_, std::vector<QString>{"Send message to alice: The message will appear as a "
                                           "desktop notification."});
    // The title names the recipient and the body has lost its outer blanks. The 0 replaces no
    // earlier notification, and -1 leaves the display time to the service.
    EXPECT_EQ(Calls("notify"),
              std::vector<std::string>{"Notify \"Task Manager KAVO\" 0 \"com.kavo.taskmanager\" "
                                       "\"Task Manager KAVO — alice\" \"Back in five\" [] {} -1"});

    // A message of blanks and a cancelled question both end quietly: the count stays at 1 and no
    // warning appears.
    typed_ = QString::fromUtf8(" \u00a0\t");
    window_->Users()->SendSessionMessage(kAlice);
    typed_.reset();  // cancelled
    window_->Users()->SendSessionMessage(kAlice);
    EXPECT_EQ(Calls("notify").size(), 1u);
    EXPECT_TRUE(prompts_.empty());

    // Without a notification service the user is told.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    typed_ = QStringLiteral("hi");
    window_->Users()->SendSessionMessage(kAlice);
    EXPECT_EQ(prompts_, std::vector<QString>{"Send message: Could not send the message."});
}

TEST_F(UserSessionBusTest, SwitchUserPicksTheSeatRouteThenGdmAndOtherwiseLocksNothing) {
    // The environment offers both routes, but neither display manager is on the bus yet. The
    // switch must find that out before locking, or the user would be locked out with no login
    // screen to go to.
    environment_ = {{"XDG_SEAT_PATH", "/"}, {"GDMSESSION", "gnome"}};
    window_->Users()->SwitchUserAccount();
    EXPECT_EQ(prompts_, std::vector<QString>{"Switch user account: Switching user accounts is not "
                                             "available on this desktop."});
    EXPECT_TRUE(Calls("logind").empty());

    StartDisplayManager("org.gnome.DisplayManager", "/org/gnome/DisplayManager/LocalDisplayFactory",
                        "org.gnome.DisplayManager.LocalDisplayFactory", "CreateTransientDisplay",
                        "gdm");
    StartDisplayManager("org.freedesktop.DisplayManager", "/",
                        "org.freedesktop.DisplayManager.Seat", "SwitchToGreeter", "seat");
    // "/" is a valid object path and takes the seat route although GDMSESSION is set as well. The
    // other two are malformed, so the choice falls through to GDM.
    const struct {
        const char* seatPath;
        const char* route;
    } cases[] = {{"/", "seat"}, {"/seat0/", "gdm"}, {"//", "gdm"}};
    std::size_t locks = 0;
    for (const auto& c : cases) {
        environment_["XDG_SEAT_PATH"] = c.seatPath;
        // The logs grow across the cases, so the counts before the call are kept and the
        // comparison adds 1 for the expected route and 0 for the other.
        const std::size_t seat = Calls("seat").size();
        const std::size_t gdm = Calls("gdm").size();
        EXPECT_EQ(SwitchToLoginScreen(*sessionSeams_).outcome, core::ActionOutcome::success)
            << c.seatPath;
        EXPECT_EQ(Calls("seat").size(), seat + (std::string(c.route) == "seat")) << c.seatPath;
        EXPECT_EQ(Calls("gdm").size(), gdm + (std::string(c.route) == "gdm")) << c.seatPath;
        // The own session is locked before the display manager is asked.
        ++locks;
        EXPECT_EQ(Calls("logind").size(), locks);
        // The id is that of the program's own session, not alice's "c7".
        EXPECT_EQ(Calls("logind").back(), "LockSession \"c1\"");
    }

    // Without an own session nothing is locked.
    own_.reset();
    const core::ActionResult noSession = SwitchToLoginScreen(*sessionSeams_);
    EXPECT_EQ(noSession.messageKey, "action.session.invalidId");
    EXPECT_EQ(Calls("logind").size(), locks);
    // The one prompt dates from the page's SwitchUserAccount above; SwitchToLoginScreen returns
    // its failure and leaves telling the user to the caller.
    EXPECT_TRUE(prompts_.size() == 1);
}

}  // namespace
}  // namespace kavo::host::linux_client
