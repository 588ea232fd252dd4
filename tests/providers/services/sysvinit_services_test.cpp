/*
 * Collects init scripts from a scratch tree and checks which ones become services, how their
 * headers and descriptions are read, and how the exit code of a status action becomes a state.
 * CollectSysVinitServices receives the status query, a predicate that says whether to go on, and a
 * deadline, so most tests replace the query and count its calls. RunInitScriptStatus is the real
 * query: it starts the script and must leave no process of its group behind at the time limit.
 * Both limits stop only the queries, never the listing.
 */
#include "providers/services/sysvinit_services.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "tests/providers/apps/census_test_support.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::providers {
namespace {

using test_support::ScratchDir;
using testing::WriteExecutable;

// Each field must end with a newline, because the END line is appended directly and has to start a
// line of its own.
std::string Header(const std::string& fields) {
    return "#!/bin/sh\n### BEGIN INIT INFO\n" + fields + "### END INIT INFO\n";
}

// The pointer refers into the inventory and must not outlive it. It is null for a missing name,
// which most callers here dereference unchecked.
const InitServiceEntry* FindService(const InitServiceInventory& inventory,
                                    const std::string& name) {
    for (const auto& entry : inventory.services) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// Answers exit code 0 for each script without running it, so listing tests start no processes.
const auto kNoStatus = [](const std::filesystem::path&) -> std::optional<int> { return 0; };
// A budget that never runs out.
const auto kAlways = [] { return true; };

// A header that starts a script only in runlevel S, or has no Default-Start, excludes it. A script
// without a valid header is kept, and that is why "broken" stays: the blank line inside its block
// makes the header invalid, so its S is not considered.
TEST(SysVinitServices, KeepsScriptsAMultiUserRunlevelStartsAndSkipsNonScripts) {
    ScratchDir tree;
    WriteExecutable(tree, "etc/init.d/single", Header("# Default-Start: S\n"));
    WriteExecutable(tree, "etc/init.d/multi", Header("# Default-Start:\t2 3 4 5\n"));
    WriteExecutable(tree, "etc/init.d/noheader", "#!/bin/sh\n");
    WriteExecutable(tree, "etc/init.d/nostart", Header("# Short-Description: x\n"));
    WriteExecutable(tree, "etc/init.d/broken",
                    "#!/bin/sh\n### BEGIN INIT INFO\n# Default-Start: S\n\n### END INIT INFO\n");
    for (const char* skipped :
         {"README", "skeleton", "rcS", "old~", ".hidden", "x.dpkg-old", "y.rpmsave"}) {
        WriteExecutable(tree, std::string("etc/init.d/") + skipped, "#!/bin/sh\n");
    }
    // Written without the executable bit, unlike the others; this and the folder below must both
    // be passed over.
    tree.Write("etc/init.d/notexec", "#!/bin/sh\n");
    std::filesystem::create_directories(tree.path() / "etc/init.d/folder");

    // The largest time point means no deadline, so the outcome doesn't depend on the speed of the
    // machine.
    const auto inventory = CollectSysVinitServices(tree.path(), kNoStatus, kAlways,
                                                   std::chrono::steady_clock::time_point::max());
    ASSERT_FALSE(inventory.failed);
    std::vector<std::string> names;
    for (const auto& entry : inventory.services) names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"broken", "multi", "noheader"}));
    EXPECT_EQ(FindService(inventory, "multi")->location,
              (tree.path() / "etc/init.d/multi").string());
    EXPECT_FALSE(FindService(inventory, "multi")->hasPid);
}

TEST(SysVinitServices, AMissingFolderFailsThePassWithTheSystemText) {
    ScratchDir tree;
    const auto inventory = CollectSysVinitServices(tree.path(), kNoStatus, kAlways,
                                                   std::chrono::steady_clock::time_point::max());
    EXPECT_TRUE(inventory.failed);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    // The rest of the message is the system's own error text.
    EXPECT_EQ(inventory.message.rfind(
                  "could not list " + (tree.path() / "etc/init.d").string() + ": ", 0),
              0u);
    EXPECT_NE(inventory.message.find("No such file"), std::string::npos);
    // The manager is reported even when the listing fails.
    EXPECT_EQ(inventory.manager, LinuxServiceManager::sysVinit);
}

TEST(InitScriptDescription, PrefersADescriptionLineThenTheHeader) {
    struct Case {
        std::string content;
        std::string expected;
    };
    const std::string header = Header("# Short-Description: short one\n# Description: long\n");
    // A description= line counts only from the first column and with its quotes closed; otherwise
    // the header is used, short description first. An unquoted value ends at a space or '#', so
    // "two words" gives "two". Indented header lines continue a description until a bare "#",
    // which gives "first second part". A blank line voids the whole header and leaves nothing.
    const Case cases[] = {
        {"description=\"quoted text\"\n" + header, "quoted text"},
        {"description=two words\n" + header, "two"},
        {"description='unclosed\n" + header, "short one"},
        {"  description=indented\n" + header, "short one"},
        {Header("# Description: first\n#\tsecond part\n#\n#  not joined\n"), "first second part"},
        {Header("# Description: first\n\n"), ""},
        {"description=x#comment\n", "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InitScriptDescription({"s", "/s", c.content}), c.expected) << c.content;
    }
    // A line without '#' inside the block, or a missing END line, makes the whole header count as
    // not found.
    EXPECT_FALSE(
        ParseLsbHeader("### BEGIN INIT INFO\n# Default-Start: 2\nrogue\n### END INIT INFO\n")
            .found);
    EXPECT_FALSE(ParseLsbHeader("### BEGIN INIT INFO\n# Default-Start: 2\n").found);
    // Carriage returns must be removed, or the markers would not match and the runlevels would end
    // in one.
    const LsbHeader crlf =
        ParseLsbHeader("### BEGIN INIT INFO\r\n# Default-Start: 2 3\r\n### END INIT INFO\r\n");
    EXPECT_TRUE(crlf.found);
    EXPECT_EQ(crlf.defaultStart, "2 3");
}

TEST(SysVinitServices, MapsStatusExitsAndRecognisesStatusActions) {
    ScratchDir tree;
    struct Case {
        const char* name;
        std::string body;
        core::ServiceState expected;
    };
    // The first six cases put "status)" after a space, a line break, a '|' or a tab, and each is
    // recognised. In "word" it is only the tail of a longer label, so that script is never queried
    // and its state stays unknown.
    const Case cases[] = {
        {"run0", "case $1 in status) exit 0;; esac\n", core::ServiceState::running},
        {"run1", "case $1 in\n status) exit 1;; esac\n", core::ServiceState::failed},
        {"run2", "case $1 in *|status) exit 2;; esac\n", core::ServiceState::failed},
        {"run3", "case $1 in\tstatus) exit 3;; esac\n", core::ServiceState::stopped},
        {"run4", "case $1 in status) exit 4;; esac\n", kServiceStateUnknown},
        {"run126", "case $1 in status) exit 126;; esac\n", kServiceStateUnknown},
        {"word", "case $1 in my_status) exit 0;; xstatus) exit 0;; esac\n", kServiceStateUnknown},
    };
    for (const Case& c : cases) {
        WriteExecutable(tree, std::string("etc/init.d/") + c.name, "#!/bin/sh\n" + c.body);
    }
    // This script has no status action in its own text; its interpreter line is enough for it to
    // be asked.
    WriteExecutable(tree, "etc/init.d/generic", "#!/lib/init/init-d-script\n");
    int asked = 0;
    const auto query = [&](const std::filesystem::path& script) {
        ++asked;
        return RunInitScriptStatus(script, 5000);
    };
    const auto inventory = CollectSysVinitServices(tree.path(), query, kAlways,
                                                   std::chrono::steady_clock::time_point::max());
    for (const Case& c : cases) {
        EXPECT_EQ(FindService(inventory, c.name)->state, c.expected) << c.name;
    }
    EXPECT_EQ(asked, 7);  // the six status actions and the init-d-script one
    // "word" was not asked either, yet it isn't counted: the counter is for scripts left out
    // because the budget ran out.
    EXPECT_EQ(inventory.statusNotAskedCount, 0u);
}

TEST(RunInitScriptStatus, RunsWithOnlyPathAndNoStreamsAndKillsTheGroupAtTheLimit) {
    ScratchDir tree;
    const auto marker = tree.path() / "env";
    // The script reports its surroundings by exit code: 9 for a wrong argument, 8 if standard
    // input is a terminal. Only 3 means that both were right.
    const auto script =
        WriteExecutable(tree, "probe",
                        "#!/bin/sh\n[ \"$1\" = status ] || exit 9\nenv > " + marker.string() +
                            "\n"
                            "[ -t 0 ] && exit 8\nexit 3\n");
    EXPECT_EQ(RunInitScriptStatus(script, 5000), 3);
    std::ifstream envFile(marker);
    std::string all((std::istreambuf_iterator<char>(envFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"),
              std::string::npos);
    // HOME would be here if the test process's environment had been passed on.
    EXPECT_EQ(all.find("HOME="), std::string::npos);

    const auto pidFile = tree.path() / "grandchild";
    // The shell waits for its background sleep, so it outlasts the limit, and it writes down the
    // sleep's process id for the check below.
    const auto sleeper = WriteExecutable(
        tree, "sleeper", "#!/bin/sh\nsleep 30 &\necho $! > " + pidFile.string() + "\nwait\n");
    // The limit leaves the shell time to start and write the pid even on a loaded machine.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunInitScriptStatus(sleeper, 500 * test_support::kSanitizerSlowdown).has_value());
    // Without slowdown the bound is 5 seconds against a 30 second sleep, so a call that waited for
    // the script would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started,
              std::chrono::seconds(5 * test_support::kSanitizerSlowdown));
    std::ifstream pidStream(pidFile);
    pid_t grandchild = 0;
    ASSERT_TRUE(pidStream >> grandchild);
    // The background sleep belonged to the script's group, so it went down with it (a
    // zombie that nobody reaps in a container counts as gone).
    const auto dead = [grandchild] {
        // The first three fields are the process id, the name in parentheses and the state.
        // Reading them by spaces works because the names possible here contain none. A file that
        // cannot be read means the process is gone.
        std::ifstream stat("/proc/" + std::to_string(grandchild) + "/stat");
        std::string pid, comm, state;
        return !(stat >> pid >> comm >> state) || state == "Z";
    };
    bool gone = false;
    // A killed process doesn't disappear at once, so this polls up to 200 times at 5 ms, about one
    // second.
    for (int i = 0; i < 200 && !gone; ++i) {
        gone = dead();
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(gone);

    // A script that cannot be started gives no value rather than an exit code, whether it is
    // missing or just not executable.
    EXPECT_FALSE(RunInitScriptStatus(tree.path() / "missing", 1000).has_value());
    EXPECT_FALSE(RunInitScriptStatus(tree.Write("plain", "exit 0\n"), 1000).has_value());
}

TEST(SysVinitServices, ASpentBudgetCountsTheRestAndStillListsThem) {
    ScratchDir tree;
    for (int i = 0; i < 22; ++i) {
        // Starting at 100 gives each name three digits, so sorted order is creation order and the
        // indexes below are predictable.
        WriteExecutable(tree, "etc/init.d/s" + std::to_string(100 + i),
                        "#!/bin/sh\ncase $1 in status) exit 0;; esac\n");
    }
    int asked = 0;
    const auto query = [&](const std::filesystem::path&) -> std::optional<int> {
        ++asked;
        return 0;
    };
    // Turns false after the tenth query, which leaves 22 - 10 = 12 scripts unasked. Indexes 0 to 9
    // have a state and 10 is the first without one.
    const auto keepGoing = [&] { return asked < 10; };
    const auto inventory = CollectSysVinitServices(tree.path(), query, keepGoing,
                                                   std::chrono::steady_clock::time_point::max());
    EXPECT_EQ(inventory.services.size(), 22u);
    EXPECT_EQ(inventory.statusNotAskedCount, 12u);
    EXPECT_EQ(inventory.services[9].state, core::ServiceState::running);
    EXPECT_EQ(inventory.services[10].state, kServiceStateUnknown);

    // The predicate always agrees here, so the deadline, reached before the call starts, is what
    // prevents all 22 queries.
    const auto late =
        CollectSysVinitServices(tree.path(), query, kAlways, std::chrono::steady_clock::now());
    EXPECT_EQ(late.statusNotAskedCount, 22u);
}

}  // namespace
}  // namespace kavo::providers
