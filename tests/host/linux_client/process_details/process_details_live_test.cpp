/*
 * Opens the inspector on a real child process and compares its sections with what that child is
 * known to hold. The child is a Python script started with a fixed argument list and environment,
 * and the test waits until its descriptors are open before opening the window. The details are
 * read first. Then the child is killed and the sample refreshed until the inspector reports the
 * exit. The order matters, because the sections lose their contents once the process is gone.
 */
#include <gtest/gtest.h>
#include <spawn.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/process_details/process_details_state.h"
#include "host/linux_client/process_details/process_environment_widget.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/wrapped_text_view.h"
#include "tests/host/linux_client/pages/processes/processes_test_support.h"

namespace kavo::host::linux_client::testing {
namespace {

// A child with awkward arguments and a tiny environment that holds a file, a pipe and a
// socket open; killed and reaped at the end unless reaped before.
class AwkwardChild {
  public:
    AwkwardChild() {
        std::vector<std::string> argv = {
            "/usr/bin/python3",
            "-c",
            "import os,socket,time\n"
            "f=open('/dev/null')\nr,w=os.pipe()\ns=socket.socket()\ntime.sleep(60)\n",
            "a b",
            "",
            "x\"y\\"};
        // posix_spawn wants a null-terminated array of mutable pointers. They point into the
        // strings of argv, which must not change or go away before the call.
        std::vector<char*> args;
        for (auto& arg : argv) args.push_back(arg.data());
        args.push_back(nullptr);
        std::string foo = "FOO=bar";
        std::string path = "PATH=/usr/bin:/bin";
        char* env[] = {foo.data(), path.data(), nullptr};
        // The function returns an error number and may leave the ID unspecified when it fails.
        // Zero marks that no child exists, so the destructor sends no signal.
        if (::posix_spawn(&pid_, args[0], nullptr, nullptr, args.data(), env) != 0) pid_ = 0;
    }
    ~AwkwardChild() {
        if (pid_ > 0 && !reaped_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // Needs a child that was really started: kill with an ID of 0 would signal the test's own
    // process group. After the wait the kernel may reuse the ID, so reaped_ keeps the destructor
    // from signalling a stranger.
    void KillAndReap() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        reaped_ = true;
    }
    // True once the child holds a socket, so every descriptor kind is open.
    bool Ready() const {
        const auto folder = std::filesystem::path("/proc") / std::to_string(pid_) / "fd";
        // With an error code, a folder that is missing or unreadable gives an empty loop, and the
        // answer is false instead of an exception.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const auto target = std::filesystem::read_symlink(entry.path(), error);
            // A descriptor can close between the listing and the reading of its link, so such an
            // entry is passed over. Searching backwards from position 0 matches only at the start
            // of the target.
            if (!error && target.string().rfind("socket:", 0) == 0) return true;
        }
        return false;
    }

  private:
    pid_t pid_ = 0;
    bool reaped_ = false;
};

using InspectorLiveTest = ProcessesWindowTest;

TEST_F(InspectorLiveTest, ShowsARealChildAndNoticesItsEnd) {
    if (!std::filesystem::exists("/usr/bin/python3")) GTEST_SKIP() << "needs /usr/bin/python3";
    AwkwardChild child;
    ASSERT_GT(child.pid(), 0);
    // Python needs time to start and run the script. Details read too early would lack the file,
    // the pipe or the socket.
    ASSERT_TRUE(WaitFor([&] { return child.Ready(); }, std::chrono::seconds(10)));
    TaskManagerWindow& window = Open();
    const auto key = WaitForRow(child.pid());
    ASSERT_TRUE(key);

    RunEntry({*key}, "Linux process details…");
    ASSERT_TRUE(window.Inspector()->State());
    auto& state = *window.Inspector()->State();
    // The placeholder stays until the details have arrived. The checks on the environment and the
    // descriptors rely on this one wait too.
    ASSERT_TRUE(WaitFor([&] { return state.commandLineLabel->text() != "Loading…"; }));
    const QString commandLine = state.commandLineLabel->text();
    EXPECT_TRUE(commandLine.startsWith("/usr/bin/python3 -c \"import os,socket,time\n"))
        << commandLine.toStdString();
    // The last three arguments are a b, an empty one, and x"y\. They appear as "a b", "" and
    // "x\"y\\", so spaces and empty arguments stay visible.
    EXPECT_TRUE(commandLine.endsWith(" \"a b\" \"\" \"x\\\"y\\\\\"")) << commandLine.toStdString();

    // Lower case on purpose: the filter ignores case, and PATH=/usr/bin:/bin contains no foo, so
    // one entry remains.
    state.environmentWidget->FilterEdit()->setText("foo");
    ASSERT_EQ(state.environmentWidget->ShownEntries().size(), 1u);
    EXPECT_EQ(state.environmentWidget->ShownEntries()[0].line, "FOO=bar");

    const QString descriptors = state.descriptorsLabel->text();
    const auto files = descriptors.indexOf("Files (");
    const auto pipes = descriptors.indexOf("Pipes (");
    const auto sockets = descriptors.indexOf("Sockets (");
    // indexOf gives -1 for a missing heading, so this rising chain proves both that the three
    // headings exist and that they are in order.
    EXPECT_TRUE(files >= 0 && pipes > files && sockets > pipes) << descriptors.toStdString();
    EXPECT_TRUE(descriptors.contains("\n  /dev/null")) << descriptors.toStdString();
    EXPECT_TRUE(state.refreshButton->isEnabled());

    // Killing alone would leave a zombie, which keeps its entry under /proc until it is waited
    // for.
    child.KillAndReap();
    ASSERT_TRUE(WaitFor(
        [&] {
            // Each round asks for a new sample and then lets the event loop run for up to 50 ms,
            // since the sample cannot reach the dialog without it.
            PressF5();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            return state.summaryValueLabels[3]->FullText() == "Exited";
        },
        std::chrono::seconds(10)));
    EXPECT_FALSE(state.refreshButton->isEnabled());
    const QString exitMessage = "The process exited before its details could be read.";
    EXPECT_EQ(state.commandLineLabel->text(), exitMessage);
    EXPECT_EQ(state.descriptorsLabel->text(), exitMessage);
    EXPECT_EQ(state.environmentWidget->MessageLabel()->text(), exitMessage);
}

}  // namespace
}  // namespace kavo::host::linux_client::testing
