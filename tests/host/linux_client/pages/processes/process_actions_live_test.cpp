/*
 * Runs the process menu's actions on real children and checks both what the window reports and
 * what became of the child. A test waits until the child's row is listed, because the actions are
 * addressed by the key found there, then presses Delete or runs a menu entry. Questions land in
 * prompts_ and can be checked at once, while results arrive later and are polled through the
 * status message, the child's state or a newer snapshot. The tree tests also fix the order of the
 * collected keys: descendants come before their parent.
 */
#include <sys/resource.h>

#include <QTest>

#include "tests/host/linux_client/pages/processes/processes_test_support.h"
#include "tests/host/linux_client/window/window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using testing::ChildProcess;
using testing::ProcessState;
using testing::WaitFor;

class ProcessActionsLiveTest : public testing::ProcessesWindowTest {};

// Any entry with this key counts, with no look at its other fields, so waiting for false means
// waiting until the entry has left the snapshot. Comparing the key instead of the bare pid keeps a
// later process with the same number from being taken for this one.
bool ListedAlive(const core::SystemSnapshot& snapshot, const core::ProcessKey& key) {
    return std::any_of(snapshot.processes.begin(), snapshot.processes.end(),
                       [&key](const auto& process) { return process.key == key; });
}

TEST_F(ProcessActionsLiveTest, DeleteKeyTerminatesTheSelectedChild) {
    // The sleep far outlasts the test, so an early end can only come from the action.
    ChildProcess child({"/bin/sleep", "300"});
    ASSERT_GT(child.pid(), 0);
    auto& window = Open();
    const auto key = WaitForRow(child.pid());
    ASSERT_TRUE(key);
    Select(*key);
    window.activateWindow();
    window.Processes()->View()->setFocus();
    QTest::keyClick(window.Processes()->View(), Qt::Key_Delete);

    ASSERT_EQ(prompts_.asked.size(), 1u);
    EXPECT_EQ(prompts_.asked[0].title, QStringLiteral("Terminate process"));
    // The caller's own child: named with its pid, without an account.
    EXPECT_EQ(
        prompts_.asked[0].text,
        QStringLiteral("Terminate sleep (PID %1)? Unsaved data may be lost.").arg(child.pid()));
    // Read without waiting: this is the interim text, which the result replaces later.
    EXPECT_EQ(window.StatusMessage(), QStringLiteral("Terminate…"));
    EXPECT_TRUE(WaitFor([&] {
        return window.StatusMessage() == QStringLiteral("Terminate succeeded");
    })) << window.StatusMessage().toStdString();
    const auto status = child.Reap();
    ASSERT_TRUE(status);
    // The raw wait status tells a death by signal from a normal exit, and WTERMSIG means something
    // only once WIFSIGNALED holds.
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
    // The sample the result asked for, or the next one, shows the process gone.
    EXPECT_TRUE(
        WaitForProcesses([&](const auto& snapshot) { return !ListedAlive(snapshot, *key); }));
}

// Every menu entry that acts on a process, against a child of its own.
TEST_F(ProcessActionsLiveTest, MenuEntriesActOnTheChild) {
    struct Case {
        const char* entry;
        const char* confirmTitle;  // null: asked nothing
        const char* status;
        // Runs after the status message has matched and gets the child itself, since reaping needs
        // more than its pid.
        std::function<void(ChildProcess&)> check;
    };
    // The returned check holds the signal by value because it outlives this call. A failed ASSERT
    // inside it leaves only the check, so the loop goes on to the next case.
    const auto diedOf = [](int signal) {
        return [signal](ChildProcess& child) {
            const auto status = child.Reap();
            ASSERT_TRUE(status);
            EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << *status;
        };
    };
    const std::vector<Case> cases = {
        {"Force terminate (SIGKILL)", "Force terminate process", "Force terminate succeeded",
         diedOf(SIGKILL)},
        {"Kill (SIGKILL)", "Force terminate process", "Force terminate succeeded", diedOf(SIGKILL)},
        {"Hang up (SIGHUP)", nullptr, "Hang up (SIGHUP) succeeded", diedOf(SIGHUP)},
        {"Suspend (SIGSTOP)", nullptr, "Suspend succeeded",
         [](ChildProcess& child) {
             // 'T' is the kernel's letter for a stopped process. It is polled because the stop
             // need not be visible the moment the signal is sent.
             EXPECT_TRUE(WaitFor([&] { return ProcessState(child.pid()) == 'T'; }));
         }},
        {"Low priority (10)", nullptr, "Set priority succeeded",
         [](ChildProcess& child) {
             errno = 0;
             // Asks the kernel for the nice value instead of relying on the message; a failed call
             // gives -1 and so misses 10 as well.
             EXPECT_EQ(::getpriority(PRIO_PROCESS, id_t(child.pid())), 10);
         }},
    };
    auto& window = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Each case needs a fresh child, as the entry before it has killed, stopped or reniced its
        // own.
        ChildProcess child({"/bin/sleep", "300"});
        const auto key = WaitForRow(child.pid());
        ASSERT_TRUE(key);
        // The window and the recorded questions are shared by the cases; without this the second
        // case would count two questions instead of one.
        prompts_.asked.clear();
        RunEntry({*key}, QString::fromUtf8(c.entry));
        if (c.confirmTitle) {
            ASSERT_EQ(prompts_.asked.size(), 1u);
            EXPECT_EQ(prompts_.asked[0].title, QString::fromUtf8(c.confirmTitle));
        } else {
            EXPECT_TRUE(prompts_.asked.empty());
        }
        EXPECT_TRUE(WaitFor([&] { return window.StatusMessage() == QString::fromUtf8(c.status); }))
            << window.StatusMessage().toStdString();
        c.check(child);
    }
}

TEST_F(ProcessActionsLiveTest, SuspendThenResume) {
    ChildProcess child({"/bin/sleep", "300"});
    auto& window = Open();
    const auto key = WaitForRow(child.pid());
    ASSERT_TRUE(key);
    RunEntry({*key}, QStringLiteral("Suspend (SIGSTOP)"));
    // The stop has to be seen before resuming: a sleeping child is in state 'S' before the suspend
    // too, so the last check would otherwise prove nothing.
    ASSERT_TRUE(WaitFor([&] { return ProcessState(child.pid()) == 'T'; }));
    RunEntry({*key}, QStringLiteral("Resume (SIGCONT)"));
    EXPECT_TRUE(
        WaitFor([&] { return window.StatusMessage() == QStringLiteral("Resume succeeded"); }));
    EXPECT_TRUE(WaitFor([&] { return ProcessState(child.pid()) == 'S'; }));
}

// The keys of the live children of `parent` in snapshot order.
std::vector<core::ProcessKey> ChildrenOf(const core::SystemSnapshot& snapshot,
                                         const core::ProcessKey& parent) {
    std::vector<core::ProcessKey> keys;
    for (const auto& process : snapshot.processes) {
        // Direct children only; a process with no known parent is passed over.
        if (process.parent && *process.parent == parent) keys.push_back(process.key);
    }
    return keys;
}

TEST_F(ProcessActionsLiveTest, EndTreeEndsChildrenBeforeTheirParent) {
    // The final wait keeps the shell alive as the parent of both sleeps; without it the shell
    // would exit and they would be handed to another parent.
    ChildProcess shell({"/bin/sh", "-c", "sleep 300 & sleep 300 & wait"});
    auto& window = Open();
    const auto shellKey = WaitForRow(shell.pid());
    ASSERT_TRUE(shellKey);
    // The shell can be listed before it has forked, so its row alone does not mean that both
    // sleeps are in the snapshot.
    ASSERT_TRUE(WaitForProcesses(
        [&](const auto& snapshot) { return ChildrenOf(snapshot, *shellKey).size() == 2; }));
    const auto children =
        ChildrenOf(*TaskManagerWindowTestPeer::CurrentSnapshot(window), *shellKey);
    // Siblings keep their snapshot order and the selected root comes last, giving three keys for a
    // shell with two sleeps.
    EXPECT_EQ(window.Processes()->Menu().CollectTrees({*shellKey}),
              (std::vector<core::ProcessKey>{children[0], children[1], *shellKey}));

    // The first round declines: the question is still asked, but the status message must stay as
    // it was, showing that nothing was started.
    prompts_.answer = false;
    const QString before = window.StatusMessage();
    RunEntry({*shellKey}, QStringLiteral("End process tree"));
    ASSERT_EQ(prompts_.asked.size(), 1u);
    // The shell's name is whichever shell /bin/sh is here.
    EXPECT_TRUE(prompts_.asked[0].text.endsWith(
        QStringLiteral(" (PID %1)\n\nThis terminates the selected process and its 2 "
                       "descendants. Continue?")
            .arg(shell.pid())))
        << prompts_.asked[0].text.toStdString();
    EXPECT_EQ(window.StatusMessage(), before);

    prompts_.answer = true;
    RunEntry({*shellKey}, QStringLiteral("End process tree"));
    EXPECT_TRUE(WaitFor([&] {
        return window.StatusMessage() == QStringLiteral("End process tree succeeded");
    })) << window.StatusMessage().toStdString();
    // Any end will do here: once both sleeps are gone the shell's wait returns, and it may exit by
    // itself before its own signal arrives.
    EXPECT_TRUE(shell.Reap());
    // The sleeps are the shell's children, not this test's, so they cannot be reaped here and are
    // followed through the snapshot.
    EXPECT_TRUE(WaitForProcesses([&](const auto& snapshot) {
        return !ListedAlive(snapshot, children[0]) && !ListedAlive(snapshot, children[1]);
    }));
}

TEST_F(ProcessActionsLiveTest, ChainIsCollectedDeepestFirst) {
    // The trailing "exit 0" in both commands keeps each shell from replacing itself with its last
    // command, so there really are three processes: shell, shell, sleep.
    ChildProcess a({"/bin/sh", "-c", "/bin/sh -c 'sleep 300; exit 0'; exit 0"});
    auto& window = Open();
    const auto aKey = WaitForRow(a.pid());
    ASSERT_TRUE(aKey);
    std::optional<core::ProcessKey> b;
    std::optional<core::ProcessKey> c;
    // Rejects every snapshot in which a link of the chain has yet to appear, and stores both keys
    // from the one that shows it whole.
    ASSERT_TRUE(WaitForProcesses([&](const auto& snapshot) {
        const auto bs = ChildrenOf(snapshot, *aKey);
        if (bs.size() != 1) return false;
        const auto cs = ChildrenOf(snapshot, bs[0]);
        if (cs.size() != 1) return false;
        b = bs[0];
        c = cs[0];
        return true;
    }));
    EXPECT_EQ(window.Processes()->Menu().CollectTrees({*aKey}),
              (std::vector<core::ProcessKey>{*c, *b, *aKey}));
    RunEntry({*aKey}, QStringLiteral("Force quit process tree"));
    EXPECT_TRUE(WaitFor([&] {
        return window.StatusMessage() == QStringLiteral("Force quit process tree succeeded");
    })) << window.StatusMessage().toStdString();
    const auto status = a.Reap();
    ASSERT_TRUE(status);
    // Deepest first: once its child is gone a shell may reach its own "exit 0" before its kill
    // arrives, which is the same end for the user.
    EXPECT_TRUE((WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL) ||
                (WIFEXITED(*status) && WEXITSTATUS(*status) == 0))
        << *status;
}

}  // namespace
}  // namespace kavo::host::linux_client
