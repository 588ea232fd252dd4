// A copy's private folders in /tmp are its own: they go with it, also when SIGINT or SIGTERM
// ends it; one left by a copy that was killed goes at the next start, while one of a copy that
// still runs stays.
#include "host/linux_client/app/root_private_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "tests/host/linux_client/app/app_probe.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/unprivileged.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 20000 * test_support::kSanitizerSlowdown;

// An elevated copy for nobody whose root home lies in the user's home, so that the copy makes a
// home of its own in /tmp, with its copy of the user's X authority file in it.
class RootPrivateFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "an elevated run needs root";
        ::chmod(scratch_.path().c_str(), 0755);
        const fs::path home = scratch_ / "home";
        const fs::path rootHome = home / "roothome";
        fs::create_directories(rootHome);
        test_support::HandToUnprivileged(scratch_.Write("home/.Xauthority", "key"));
        test_support::HandToUnprivileged(home);
        test_support::HandToUnprivileged(rootHome);
        set_ = testing_probe::NssHomesEnvironment(scratch_, rootHome, home);
        set_["SUDO_UID"] = "65534";
    }

    // Starts a copy; its HOME, the folder it made for itself.
    std::unique_ptr<QProcess> Start(const char* command, fs::path& folder) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = testing_probe::ProbeEnvironment(set_);
        environment.remove(QStringLiteral("XAUTHORITY"));
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(KAVO_ELEVATED_COPY_PROBE), {QString::fromLatin1(command)});
        std::string out;
        while (out.find("XAUTHORITY=") == std::string::npos && process->waitForReadyRead(kWaitMs))
            out += process->readAllStandardOutput().toStdString();
        out += process->readAllStandardOutput().toStdString();
        const std::size_t home = out.find("HOME=");
        if (home != std::string::npos)
            folder = out.substr(home + 5, out.find('\n', home) - home - 5);
        EXPECT_TRUE(folder.string().starts_with("/tmp/kavo-root-home-")) << out;
        EXPECT_NE(out.find("XAUTHORITY=" + (folder / "Xauthority").string() + "\n"),
                  std::string::npos)
            << out;
        return process;
    }

    test_support::ScratchDir scratch_;
    std::map<std::string, std::string> set_;
};

TEST_F(RootPrivateFolderTest, ACopysFolderGoesWithItWhateverEndsIt) {
    const struct {
        int signal;
        bool removedByItself;
    } cases[] = {{SIGTERM, true}, {SIGINT, true}, {SIGKILL, false}};
    for (const auto& c : cases) {
        fs::path folder;
        const std::unique_ptr<QProcess> copy = Start("hold", folder);
        ASSERT_TRUE(fs::is_directory(folder)) << c.signal;
        ::kill(static_cast<pid_t>(copy->processId()), c.signal);
        ASSERT_TRUE(copy->waitForFinished(kWaitMs)) << c.signal;
        EXPECT_EQ(copy->exitStatus(), QProcess::CrashExit) << c.signal;
        EXPECT_EQ(fs::exists(folder), !c.removedByItself) << c.signal << " " << folder;
        // The next start removes what a killed copy left; its own goes with it too.
        fs::path next;
        const std::unique_ptr<QProcess> later = Start("start", next);
        ASSERT_TRUE(later->waitForFinished(kWaitMs));
        EXPECT_FALSE(fs::exists(folder)) << c.signal << " " << folder;
        EXPECT_FALSE(fs::exists(next)) << next;
    }
}

TEST_F(RootPrivateFolderTest, AStartLeavesTheFolderOfACopyThatStillRuns) {
    fs::path held;
    const std::unique_ptr<QProcess> running = Start("hold", held);
    fs::path other;
    const std::unique_ptr<QProcess> later = Start("start", other);
    ASSERT_TRUE(later->waitForFinished(kWaitMs));
    EXPECT_NE(held, other);
    EXPECT_TRUE(fs::exists(held / "Xauthority"));
    ::kill(static_cast<pid_t>(running->processId()), SIGTERM);
    ASSERT_TRUE(running->waitForFinished(kWaitMs));
    EXPECT_FALSE(fs::exists(held));
}

}  // namespace
}  // namespace kavo::host::linux_client
