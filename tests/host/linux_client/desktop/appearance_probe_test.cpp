// Runs as a program of its own: the user-side helper that the probe asks is forked while the
// process has one thread and no application object.
#include "host/linux_client/desktop/appearance_probe.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/linux_client/app/user_file_helper.h"
#include "providers/dbus/sd_bus_binding.h"
#include "tests/host/linux_client/app/nobody_helper.h"
#include "tests/providers/dbus/private_bus.h"
#include "tests/support/held_descriptors.h"
#include "tests/support/nobody_session_lock.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

using providers::testing::PrivateSystemBus;

// This uid is repeated as text in kRuntimeFolder, in SUDO_UID and in the Read line that the portal
// test expects, so all of them have to change together.
constexpr uid_t kNobody = 65534;
const std::string kRuntimeFolder = "/run/user/65534";
const std::string kBusSocket = kRuntimeFolder + "/bus";

TEST(AppearanceProbeReply, FormatAndParse) {
    struct Case {
        AppearanceProbeReport report;
        const char* line;
    };
    // The report's number picks the first word: 0 dark, 1 light, 2 none, anything else "failed"
    // with nothing after it. The second field decides whether a contrast word follows, so {0,
    // false, false} is plain "dark", and the third chooses between "high" and "normal".
    const Case formats[] = {
        {{0, true, true}, "dark high"}, {{1, true, false}, "light normal"},
        {{2, true, true}, "none high"}, {{0, false, false}, "dark"},
        {{3, true, true}, "failed"},    {{7, false, false}, "failed"},
        {{-1, true, false}, "failed"},
    };
    for (const Case& c : formats) EXPECT_EQ(FormatAppearanceProbeReply(c.report), c.line);

    struct Parsed {
        std::string reply;
        std::optional<bool> dark;
        std::optional<bool> high;
    };
    // Only "high" yields a contrast value; "normal" and a missing word both leave it unset. A
    // reply that is off in any way loses its scheme as well: "dark loud" and "dark " give nothing
    // although both begin with a valid word. The last entry passes its length, 11 letters and 6
    // NULs, because a plain C string would end at the first NUL and parse as a valid reply.
    const Parsed parses[] = {
        {"dark high", true, true},
        {"light normal", false, std::nullopt},
        {"none high", std::nullopt, true},
        {"dark", true, std::nullopt},
        {"light", false, std::nullopt},
        {"none", std::nullopt, std::nullopt},
        {"failed", std::nullopt, std::nullopt},
        {"failed high", std::nullopt, std::nullopt},
        {"dark loud", std::nullopt, std::nullopt},
        {"dark ", std::nullopt, std::nullopt},
        {"dark high ", std::nullopt, std::nullopt},
        {"Dark", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"light normal0000", std::nullopt, std::nullopt},
        {"light normal00000", std::nullopt, std::nullopt},
        {std::string("none normal\0\0\0\0\0\0", 17), std::nullopt, std::nullopt},
    };
    for (const Parsed& p : parses) {
        const AppearanceProbeResult result = ParseAppearanceProbeReply(p.reply);
        EXPECT_EQ(result.darkColorScheme, p.dark) << '"' << p.reply << '"';
        EXPECT_EQ(result.highContrast, p.high) << '"' << p.reply << '"';
    }
}

// Root probing for nobody, whose session bus is a private dbus-daemon (or a silent socket) at
// nobody's standard socket path.
class AppearanceProbeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "the probe drops from root to the desktop user";
        // The folder and socket under /run/user are shared by the whole machine, so the lock is
        // taken before anything there is looked at or changed.
        lock_.emplace();
        if (!lock_->Held()) GTEST_SKIP() << "no test lock";
        if (std::filesystem::exists(kBusSocket))
            GTEST_SKIP() << kBusSocket << " belongs to a real session";
        std::error_code error;
        // An existing folder returns false without an error, which is how TearDown tells a folder
        // it may remove from one that was there before.
        createdFolder_ = std::filesystem::create_directories(kRuntimeFolder, error);
        if (error) GTEST_SKIP() << "cannot create " << kRuntimeFolder;
        ::chown(kRuntimeFolder.c_str(), kNobody, kNobody);
        ::chmod(kRuntimeFolder.c_str(), 0700);
        ::setenv("SUDO_UID", "65534", 1);
        ::unsetenv("PKEXEC_UID");
        ::unsetenv("DOAS_USER");
        ::chmod(scratch_.path().c_str(), 0755);
        // The scratch folder was opened to 0755 so that nobody can pass through it; only the home
        // inside is handed over.
        std::filesystem::create_directories(scratch_ / "home");
        test_support::HandToUnprivileged(scratch_ / "home");
        // The helper starts after the environment names the invoking user and before any test
        // starts a bus or a thread.
        ASSERT_TRUE(testing_probe::StartNobodyHelper(scratch_ / "home"));
    }
    void TearDown() override {
        StopUserFileHelper();
        portalBus_.reset();
        std::error_code ignored;
        std::filesystem::remove(kBusSocket, ignored);
        if (createdFolder_) std::filesystem::remove(kRuntimeFolder, ignored);
        lock_.reset();
    }

    // Starts the bus and the fake portal with these settings; false when they did not start.
    bool StartPortal(const std::string& settings) {
        // The old daemon has to go before the new one is made, since both use the same socket
        // path. Assigning the new bus straight away would construct it while the old one still
        // ran, and a socket file left behind would make the bind fail.
        portalBus_.reset();
        std::error_code ignored;
        std::filesystem::remove(kBusSocket, ignored);
        portalBus_ = std::make_unique<PrivateSystemBus>(kBusSocket);
        if (!portalBus_->Error().empty()) return false;
        ::chmod(kBusSocket.c_str(), 0666);
        // The settings become one member of the portal's configuration: {"contrast": ["u", 1]} is
        // written as {"settings": {"contrast": ["u", 1]}}.
        const std::string config =
            scratch_.Write("portal.json", R"({"settings": )" + settings + "}").string();
        // A process id above 0 means that the service started.
        return portalBus_->StartPythonService("fake_portal.py", {portalBus_->Address(), config}) >
               0;
    }

    // The portal's log of Read calls.
    std::vector<std::string> Reads() {
        using namespace providers;
        std::vector<std::string> out;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", portalBus_->Address().c_str(), 1);
        sd_bus* bus = nullptr;
        if (SdBusOpenUser(&bus) < 0) return out;
        sd_bus_error error = SdBusErrorNull();
        sd_bus_message* reply = nullptr;
        // The list is filled only if the call succeeds and its reply holds an array of strings. A
        // failed call therefore gives the same empty list as a portal that nobody asked.
        if (SdBusCallMethod(bus, "org.freedesktop.portal.Desktop",
                            "/org/freedesktop/portal/desktop", "test.FakePortal", "Calls", &error,
                            &reply, "") >= 0 &&
            SdBusMessageEnterContainer(reply, 'a', "s") > 0) {
            const char* text = nullptr;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. The space in "Read " keeps out methods whose names merely begin with Read.
            while (SdBusMessageRead(reply, "s", &text) > 0)
                if (std::string(text).rfind("Read ", 0) == 0) out.emplace_back(text);
        }
        SdBusMessageUnref(reply);
        SdBusErrorFree(&error);
        SdBusUnref(bus);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        return out;
    }

    std::optional<test_support::NobodySessionLock> lock_;
    bool createdFolder_ = false;
    test_support::ScratchDir scratch_;
    std::unique_ptr<PrivateSystemBus> portalBus_;
};

TEST_F(AppearanceProbeTest, ReportsTheDesktopUsersSchemeAndContrast) {
    struct Case {
        const char* settings;
        std::optional<bool> dark;
        std::optional<bool> high;
    };
    // The portal's scheme 1 is dark, 2 is light and 0 is no preference. Contrast counts only when
    // it is 1: both 0 and the unknown 5 leave it unset, as does a portal without that setting, and
    // the scheme is still reported.
    const Case cases[] = {
        {R"({"color-scheme": ["u", 1], "contrast": ["u", 1]})", true, true},
        {R"({"color-scheme": ["u", 2], "contrast": ["u", 0]})", false, std::nullopt},
        {R"({"color-scheme": ["u", 0], "contrast": ["u", 1]})", std::nullopt, true},
        {R"({"color-scheme": ["u", 1]})", true, std::nullopt},
        {R"({"color-scheme": ["u", 1], "contrast": ["u", 5]})", true, std::nullopt},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(StartPortal(c.settings)) << c.settings;
        // The argument says whether a scheme was already given; with false the probe goes on to
        // ask the portal.
        const AppearanceProbeResult result = ProbeInvokingUserAppearance(false);
        EXPECT_EQ(result.darkColorScheme, c.dark) << c.settings;
        EXPECT_EQ(result.highContrast, c.high) << c.settings;
        const auto reads = Reads();
        ASSERT_FALSE(reads.empty());
        // The uid in the log shows that the portal saw the desktop user as its caller and not
        // root, and the index shows that the scheme is asked for first.
        EXPECT_EQ(reads[0], "Read org.freedesktop.appearance color-scheme uid=65534");
    }
    ASSERT_TRUE(StartPortal(R"({"color-scheme": ["u", 1], "contrast": ["u", 1]})"));
    // This form returns a number in place of the two optionals. Dark with high contrast gives this
    // value, while 0 means that nothing was learned, as the next test expects.
    EXPECT_EQ(ProbeElevatedColorScheme(false), 0x01010101u);
}

TEST_F(AppearanceProbeTest, NoPortalGivesNothing) {
    // The portal would report high contrast, so a result of 0 shows that the failed scheme read
    // ended the probe. The single Read in the log confirms that no second question followed.
    ASSERT_TRUE(StartPortal(R"({"contrast": ["u", 1]})"));
    EXPECT_EQ(ProbeElevatedColorScheme(false), 0u) << "no colour scheme: contrast not asked";
    EXPECT_EQ(Reads().size(), 1u);
    // A session bus on which nobody owns the portal's name.
    portalBus_.reset();
    std::error_code ignored;
    std::filesystem::remove(kBusSocket, ignored);
    // Set up by hand because StartPortal would put the service back on the bus; the order of
    // stopping, unlinking and starting is the same.
    portalBus_ = std::make_unique<PrivateSystemBus>(kBusSocket);
    ASSERT_TRUE(portalBus_->Error().empty());
    ::chmod(kBusSocket.c_str(), 0666);
    EXPECT_EQ(ProbeElevatedColorScheme(false), 0u);
}

TEST_F(AppearanceProbeTest, NothingIsAskedWhenTheSchemeIsGivenOrNotRoot) {
    ASSERT_TRUE(StartPortal(R"({"color-scheme": ["u", 1], "contrast": ["u", 1]})"));
    const AppearanceProbeResult given = ProbeInvokingUserAppearance(true);
    EXPECT_FALSE(given.darkColorScheme);
    EXPECT_FALSE(given.highContrast);

    // The child inherits SUDO_UID and a portal that would answer dark and high, so if it learns
    // nothing, that is because it is not root.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is dropped first, since after setuid the process no longer has the right to
        // change it. Exit code 2 marks a failed drop, 1 an answer that should not have come and 0
        // the expected silence. _exit keeps the child from running the parent's test teardown.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        const AppearanceProbeResult result = ProbeInvokingUserAppearance(false);
        ::_exit(result.darkColorScheme || result.highContrast ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Covers both halves: neither the call with a given scheme nor the unprivileged child reached
    // the portal.
    EXPECT_TRUE(Reads().empty());
}

// What the process that asks the user's bus holds while the bus keeps it waiting.
struct HeldPeer {
    pid_t pid = 0;
    std::vector<std::string> descriptors;
    // The error of the user's pidfd_getfd of its descriptor 3, or 0 when it was handed over.
    int takeError = -1;
};

// Runs on the bus thread while the probe is still waiting, because the peer's descriptors have to
// be read during the wait. For a connected Unix socket, SO_PEERCRED names the process that
// dialled. If it fails, pid stays 0 and the list empty, which the test's checks reject.
HeldPeer InspectPeer(int connection) {
    HeldPeer peer;
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) return peer;
    peer.pid = credentials.pid;
    // Each entry is the number, a space and the link target, such as "0 /dev/null"; the test
    // splits it at the first space.
    for (const auto& [fd, target] : test_support::DescriptorsOf(peer.pid))
        peer.descriptors.push_back(std::to_string(fd) + " " + target);
    const std::optional<int> taken = test_support::RunUnprivileged([&] {
        const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, peer.pid, 0));
        // 100 keeps a failed pidfd_open apart from the EPERM that the test expects of pidfd_getfd,
        // so not getting that far cannot pass as a refusal.
        if (pidfd < 0) return 100;
        const long fd = ::syscall(SYS_pidfd_getfd, pidfd, 3, 0);
        return fd >= 0 ? 0 : errno;
    });
    // -1 stands for an unprivileged run that returned no value.
    peer.takeError = taken.value_or(-1);
    return peer;
}

// A bus socket that takes the connection and never answers: the user's helper asks it, no other
// child does; while it waits it holds nothing of root's and the user cannot take what it holds;
// the probe gives up within its time-outs and learns nothing.
TEST_F(AppearanceProbeTest, ASilentBusHoldsOnlyTheHelperWhichHoldsNothingOfRoots) {
    // A descriptor of root's that no child is handed, left inheritable as a library might.
    const int secret = ::open("/proc/self/status", O_RDONLY);
    ASSERT_GE(secret, 0);
    // Opening /proc/self resolved it to this process's pid, so the link names one particular file
    // and can be compared with the targets found in the helper.
    const std::string secretPath =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(secret)).string();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", kBusSocket.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::chmod(kBusSocket.c_str(), 0666);
    // Once the socket listens, the kernel completes a connection by itself, so the helper can dial
    // before the thread reaches accept.
    ASSERT_EQ(::listen(listener, 4), 0);

    HeldPeer peer;
    int held = -1;
    // The probe blocks its caller, so the bus side needs a thread. It writes held and peer, which
    // the test reads only after join. The 20 second poll lets the join return even if nobody
    // dials.
    std::thread bus([&] {
        pollfd ready{listener, POLLIN, 0};
        if (::poll(&ready, 1, 20000) != 1) return;
        // The connection stays open until the probe has returned; closing it here would end the
        // helper's wait early instead of letting the time-out do so.
        held = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (held >= 0) peer = InspectPeer(held);
    });
    const auto start = std::chrono::steady_clock::now();
    const AppearanceProbeResult result = ProbeInvokingUserAppearance(false);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    bus.join();
    if (held >= 0) ::close(held);
    ::close(listener);
    ::close(secret);

    EXPECT_FALSE(result.darkColorScheme);
    EXPECT_FALSE(result.highContrast);
    EXPECT_LT(elapsed, std::chrono::milliseconds(2500));
    EXPECT_EQ(peer.pid, UserFileHelperProcessId()) << "the probe made a child of its own";
    // Without this check an empty list would let the loop below pass without having looked at
    // anything.
    EXPECT_FALSE(peer.descriptors.empty());
    for (const std::string& descriptor : peer.descriptors) {
        const std::string target = descriptor.substr(descriptor.find(' ') + 1);
        EXPECT_NE(target, secretPath) << descriptor;
        // Its socket, the bus it dialled, and the standard descriptors its start gave it.
        const bool standard = descriptor.size() > 1 && descriptor[0] <= '2' && descriptor[1] == ' ';
        // Standard means a single digit up to 2 followed by the space. An entry such as "12
        // socket:[7]" fails that on its second character and passes only because of its target.
        EXPECT_TRUE(standard || target == "/dev/null" || target.starts_with("socket:"))
            << descriptor;
    }
    // The kernel must refuse the user outright: 0 would mean that the descriptor was handed over.
    EXPECT_EQ(peer.takeError, EPERM);
}

}  // namespace
}  // namespace kavo::host::linux_client
