/*
 * Checks how the service manager is recognised from files under a given root, and how the
 * capability row describes the result. Detection gathers facts first: the systemd and OpenRC
 * runtime directories, the command name of PID 1 and the presence of initctl. Classification then
 * works from those facts alone. Passing a root lets each case run on a small scratch tree and not
 * on the host. The last test feeds inventory results straight into the row builder, without any
 * detection.
 */
#include "providers/services/init_system_detection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;

// A root with just the entries one case needs.
class TempRoot {
  public:
    const fs::path& Path() const { return dir_.path(); }
    void Directory(const std::string& relative) { fs::create_directories(dir_ / relative); }
    // The target is stored unchecked, so links may dangle, and a relative target counts from the
    // folder that holds the link.
    void Link(const std::string& target, const std::string& relative) {
        fs::create_directories((dir_ / relative).parent_path());
        fs::create_symlink(target, dir_ / relative);
    }
    // Stands for the command name that the kernel shows for PID 1.
    void Comm(const std::string& text) { dir_.Write("proc/1/comm", text); }

  private:
    test_support::ScratchDir dir_;
};

TEST(InitSystemDetection, ClassifiesEachRootByItsRules) {
    // Booted state and expected manager are separate columns, because systemd is also the answer
    // when no other rule matches. The build steps are lambdas without captures, so they fit a
    // plain function pointer.
    struct Case {
        const char* name;
        void (*build)(TempRoot&);
        bool systemdBooted;
        LinuxServiceManager expected;
    };
    // The PID 1 name is compared with case and without its trailing newline: "runit\n" and
    // "runsvdir" mean runit, but "Runit\n" falls through to systemd. The name "init" means SysV
    // init just when initctl is there too.
    const Case cases[] = {
        {"systemd directory", [](TempRoot& r) { r.Directory("run/systemd/system"); }, true,
         LinuxServiceManager::systemd},
        {"systemd directory as a link",
         [](TempRoot& r) {
             r.Directory("elsewhere");
             // Counted from run/systemd, this leads to the root's "elsewhere", a real directory.
             // The link still does not count as booted, so systemd comes out here as the fallback.
             r.Link("../../elsewhere", "run/systemd/system");
         },
         false, LinuxServiceManager::systemd},
        {"openrc directory as a link",
         [](TempRoot& r) {
             r.Directory("var/openrc");
             // Unlike the systemd directory, the OpenRC one is accepted through a link.
             r.Link("../var/openrc", "run/openrc");
         },
         false, LinuxServiceManager::openRc},
        {"runit with a newline", [](TempRoot& r) { r.Comm("runit\n"); }, false,
         LinuxServiceManager::runit},
        {"runsvdir", [](TempRoot& r) { r.Comm("runsvdir"); }, false, LinuxServiceManager::runit},
        {"Runit capitalised", [](TempRoot& r) { r.Comm("Runit\n"); }, false,
         LinuxServiceManager::systemd},
        {"init with a dangling initctl",
         [](TempRoot& r) {
             r.Comm("init\n");
             // The target does not exist, so this case passes just if the link itself counts as
             // initctl. Following it would find nothing and give systemd.
             r.Link("/nonexistent/initctl", "run/initctl");
         },
         false, LinuxServiceManager::sysVinit},
        {"init with an initctl pipe",
         [](TempRoot& r) {
             r.Comm("init\n");
             // mkfifo does not create parent folders, so run must exist first.
             r.Directory("run");
             ::mkfifo((r.Path() / "run/initctl").c_str(), 0600);
         },
         false, LinuxServiceManager::sysVinit},
        {"init without initctl", [](TempRoot& r) { r.Comm("init\n"); }, false,
         LinuxServiceManager::systemd},
        {"nothing readable", [](TempRoot&) {}, false, LinuxServiceManager::systemd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh root for each case keeps files of an earlier one from deciding a later one.
        TempRoot root;
        c.build(root);
        EXPECT_EQ(IsSystemdBooted(root.Path()), c.systemdBooted);
        const InitSystemFacts facts = DetectServiceManager(root.Path());
        // The quick check and the gathered facts have to agree on the same root.
        EXPECT_EQ(facts.systemdRuntimeDirectory, c.systemdBooted);
        EXPECT_EQ(ClassifyServiceManager(facts), c.expected);
    }
}

// Uses a stored tree, so the facts behind the answer can be checked as well as the answer.
TEST(InitSystemDetection, ReadsTheFixtureSysVinitRoot) {
    const InitSystemFacts facts =
        DetectServiceManager(test_support::FixturePath("services/sysvinit_root"));
    EXPECT_EQ(facts.pid1CommandName, "init");
    EXPECT_TRUE(facts.initctlExists);
    EXPECT_FALSE(facts.openRcRuntimeDirectory);
    EXPECT_EQ(ClassifyServiceManager(facts), LinuxServiceManager::sysVinit);
}

TEST(InitSystemDetection, CapabilityRowNamesTheSourceAndTheUnreadableSupervisors) {
    // Ends the source text of each row below, since all three describe managers other than
    // systemd.
    constexpr char kSuffix[] =
        "; read-only, since KAVO starts and stops services under systemd alone";
    ServiceInventoryResult runit;
    runit.serviceManager = LinuxServiceManager::runit;
    // A count above zero changes the row: the failure class becomes elevationRequired, the source
    // says "3 of them", and the impact speaks of unknown state and PID.
    runit.unreadableSuperviseCount = 3;
    const CapabilityReportRow runitRow = ServiceManagerCapabilityRow(runit);
    EXPECT_EQ(runitRow.status, core::CapabilityStatus::degraded);
    EXPECT_EQ(runitRow.capabilityImpact.failureClass, core::FailureClass::elevationRequired);
    EXPECT_EQ(runitRow.source,
              std::string("runit services in /etc/sv and /var/service with state and PID from "
                          "their supervise directories; 3 of them keep that in a supervise "
                          "directory only root may read, so their state and PID are unknown") +
                  kSuffix);
    EXPECT_EQ(runitRow.capabilityImpact.impact,
              "The state and PID of supervised runit services on the Services page");
    // The row needs elevation but offers no remedy text.
    EXPECT_EQ(runitRow.capabilityImpact.remedy, "");

    ServiceInventoryResult openRc;
    // With no unreadable folders the limit is by design, and the impact names the missing start,
    // stop and restart.
    openRc.serviceManager = LinuxServiceManager::openRc;
    const CapabilityReportRow openRcRow = ServiceManagerCapabilityRow(openRc);
    EXPECT_EQ(openRcRow.status, core::CapabilityStatus::degraded);
    EXPECT_EQ(openRcRow.capabilityImpact.failureClass, core::FailureClass::byDesign);
    EXPECT_EQ(openRcRow.source,
              std::string("OpenRC services in /etc/init.d with state from /run/openrc") + kSuffix);
    EXPECT_EQ(openRcRow.capabilityImpact.impact,
              "Starting, stopping and restarting services, which KAVO does under systemd alone");

    ServiceInventoryResult other;
    // A manager without wording of its own still gets a usable source text.
    other.serviceManager = LinuxServiceManager::unrecognised;
    EXPECT_EQ(ServiceManagerCapabilityRow(other).source,
              std::string("a read-only service list") + kSuffix);
}

}  // namespace
}  // namespace kavo::providers
