/*
 * Runs the OpenRC and runit collectors on scratch trees and checks the entries they list. Both
 * join two places: the folder that defines services and the folder that shows their state. A
 * service found in just one of them is still listed. State that cannot be determined is reported
 * as unknown and not as stopped. The last test repeats a runit run without root rights, because
 * root could read the folders that it closes.
 */
#include <gtest/gtest.h>

#include "providers/services/openrc_services.h"
#include "providers/services/runit_services.h"
#include "tests/providers/apps/census_test_support.h"
#include "tests/support/unprivileged.h"

namespace kavo::providers {
namespace {

using test_support::ScratchDir;

// Looks entries up by name whatever their order. Equal names would collapse into one, so the size
// checks on the map count distinct names.
std::map<std::string, InitServiceEntry> ByName(const InitServiceInventory& inventory) {
    std::map<std::string, InitServiceEntry> byName;
    for (const auto& entry : inventory.services) byName[entry.name] = entry;
    return byName;
}

TEST(OpenRcServices, TheFirstStateFolderDecidesAndStateOnlyServicesAreListed) {
    ScratchDir tree;
    for (const char* name : {"both", "inactive", "idle", "single"}) {
        // Each script carries a description line and an init info block, and the text from the
        // description line is what the check on "both" expects.
        testing::WriteExecutable(
            tree, std::string("etc/init.d/") + name,
            "#!/sbin/openrc-run\ndescription=\"the " + std::string(name) +
                "\"\n### BEGIN INIT INFO\n# Default-Start: S\n### END INIT INFO\n");
    }
    // Two services sit in two state folders each. "both" must come out as running, so started is
    // consulted before failed; "inactive" must come out as unknown, so inactive is consulted
    // before started. The dot file must not be listed.
    for (const char* entry : {"started/both", "failed/both", "inactive/inactive",
                              "started/inactive", "started/.hidden"}) {
        tree.Write(std::string("run/openrc/") + entry, "");
    }
    std::filesystem::create_directories(tree.path() / "run/openrc/started");
    // "extra" has no script in the tree, so its state link alone must list it. Its location equals
    // the link's target, and its description is empty.
    std::filesystem::create_symlink("/etc/init.d/extra", tree.path() / "run/openrc/started/extra");

    const auto inventory = CollectOpenRcServices(tree.path());
    ASSERT_FALSE(inventory.failed);
    EXPECT_EQ(inventory.manager, LinuxServiceManager::openRc);
    const auto services = ByName(inventory);
    // The four scripts plus "extra"; the hidden entry would make it six.
    ASSERT_EQ(services.size(), 5u);
    EXPECT_EQ(services.at("both").state, core::ServiceState::running);
    EXPECT_EQ(services.at("inactive").state, kServiceStateUnknown);
    // "idle" and "single" have no entry in a state folder, which means stopped and not unknown.
    EXPECT_EQ(services.at("idle").state, core::ServiceState::stopped);
    EXPECT_EQ(services.at("single").state, core::ServiceState::stopped);
    EXPECT_EQ(services.at("both").description, "the both");
    EXPECT_EQ(services.at("extra").state, core::ServiceState::running);
    EXPECT_EQ(services.at("extra").location, "/etc/init.d/extra");
    EXPECT_EQ(services.at("extra").description, "");
    // "both" is also first in alphabetical order among the five names.
    EXPECT_EQ(inventory.services.front().name, "both");

    // Without the service folders the run must fail, so that it cannot be taken for a system with
    // no services.
    ScratchDir empty;
    EXPECT_TRUE(CollectOpenRcServices(empty.path()).failed);
}

// An empty pid argument writes no pid file at all, which differs from a file whose text is no
// number.
void WriteRunitService(const ScratchDir& tree, const std::string& name, const std::string& stat,
                       const std::string& pid) {
    tree.Write("var/service/" + name + "/supervise/stat", stat);
    if (!pid.empty()) tree.Write("var/service/" + name + "/supervise/pid", pid);
}

TEST(RunitServices, ReadsStatWordsAndPidsOfEnabledServices) {
    ScratchDir tree;
    struct Case {
        const char* name;
        const char* stat;
        const char* pid;
        core::ServiceState state;
        std::optional<std::uint32_t> mainPid;
    };
    // A "want" suffix turns run into stopping and down into starting. A PID is reported for the
    // three run rows alone: the down rows have a number in their pid file and must not show it,
    // while "0" and "x1" are no usable PIDs.
    const Case cases[] = {
        {"a-run", "run\n", "41\n", core::ServiceState::running, 41},
        {"b-wantdown", "run, want down\n", "42", core::ServiceState::stopping, 42},
        {"c-paused", "run, paused", "43", core::ServiceState::paused, 43},
        {"d-wantup", "down, want up\n", "44", core::ServiceState::starting, std::nullopt},
        {"e-down", "down\n", "45", core::ServiceState::stopped, std::nullopt},
        {"f-finish", "finish\n", "0\n", core::ServiceState::stopping, std::nullopt},
        {"g-odd", "", "x1", kServiceStateUnknown, std::nullopt},
    };
    for (const Case& c : cases) WriteRunitService(tree, c.name, c.stat, c.pid);
    // "a-run" now exists in both folders and must still give one entry. "defined-only" has no
    // counterpart in var/service, and the plain file and the dot folder must be ignored.
    std::filesystem::create_directories(tree.path() / "etc/sv/a-run");
    std::filesystem::create_directories(tree.path() / "etc/sv/defined-only");
    tree.Write("etc/sv/plainfile", "");
    std::filesystem::create_directories(tree.path() / "etc/sv/.hidden");

    const auto inventory = CollectRunitServices(tree.path());
    ASSERT_FALSE(inventory.failed);
    const auto services = ByName(inventory);
    // Seven enabled services plus "defined-only" make eight.
    ASSERT_EQ(services.size(), std::size(cases) + 1);
    for (const Case& c : cases) {
        const auto& entry = services.at(c.name);
        EXPECT_EQ(entry.state, c.state) << c.name;
        EXPECT_EQ(entry.hasPid, c.mainPid.has_value()) << c.name;
        if (c.mainPid) {
            EXPECT_EQ(entry.pid, *c.mainPid) << c.name;
        }
    }
    // The definition folder is preferred as location; a service without one falls back to its
    // folder in var/service.
    EXPECT_EQ(services.at("a-run").location, (tree.path() / "etc/sv/a-run").string());
    EXPECT_EQ(services.at("b-wantdown").location,
              (tree.path() / "var/service/b-wantdown").string());
    // A service that is defined but not enabled is known to be stopped, so its state is not
    // unknown.
    EXPECT_EQ(services.at("defined-only").state, core::ServiceState::stopped);
    EXPECT_FALSE(services.at("defined-only").hasPid);
    // The empty stat file of "g-odd" could be read, so it gives an unknown state without counting
    // as unreadable.
    EXPECT_EQ(inventory.unreadableStateCount, 0u);
}

TEST(RunitServices, BothFoldersMissingFailTheRunNamingBoth) {
    ScratchDir tree;
    const auto inventory = CollectRunitServices(tree.path());
    EXPECT_TRUE(inventory.failed);
    // The message uses the full paths under the given root, so it shows which places were tried.
    EXPECT_EQ(inventory.message, "could not list " + (tree.path() / "etc/sv").string() + " or " +
                                     (tree.path() / "var/service").string());
}

TEST(RunitServices, SuperviseFoldersReadableOnlyByRootAreCountedForAnUnprivilegedReader) {
    // Permission bits have to be enforced for this test to mean anything, so it is skipped with a
    // reason where that cannot be arranged.
    if (const std::string why = test_support::WhyPermissionTestCannotRun(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    ScratchDir tree;
    WriteRunitService(tree, "one", "run\n", "10");
    WriteRunitService(tree, "two", "down\n", "");
    // Mode 0700 closes each supervise folder to other users, while 0755 on the tree lets them
    // reach it. The reader so meets closed state and not missing services.
    for (const char* name : {"one", "two"}) {
        ::chmod((tree.path() / "var/service" / name / "supervise").c_str(), 0700);
    }
    ::chmod(tree.path().c_str(), 0755);
    // The callback reports by number: 1 for a failed run or a count other than 2, 2 for an entry
    // that claims a state or PID, and 0 when both are as expected.
    const std::optional<int> verdict = test_support::RunUnprivileged([&] {
        const auto inventory = CollectRunitServices(tree.path());
        if (inventory.failed || inventory.unreadableStateCount != 2) return 1;
        for (const auto& entry : inventory.services) {
            if (entry.state != kServiceStateUnknown || entry.hasPid) return 2;
        }
        return 0;
    });
    // Comparing with a filled optional means that a run without a verdict fails as well.
    EXPECT_EQ(verdict, std::optional<int>(0));
}

}  // namespace
}  // namespace kavo::providers
