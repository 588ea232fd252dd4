// The platform services with every background reader busy, and on this machine.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/validation/snapshot_validation.h"
#include "providers/linux_platform_services.h"
#include "tests/providers/gpu/nvml_stub_fixture.h"
#include "tests/providers/services/fake_systemd_fixture.h"
#include "tests/providers/sessions/utmp_file.h"
#include "tests/support/returns_while_held.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;
// Nanoseconds, the unit of the request times and of the fake clocks below.
constexpr std::int64_t kSecond = 1'000'000'000;

// Polls every 2 ms. The condition is tested before the deadline, so it runs at least once and one
// that already holds returns without sleeping; a slow condition can overrun the limit.
template <typename Predicate>
bool PlatformEventually(Predicate done, std::chrono::seconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Cadence and elapsed are both one second, so a request looks like a regular pass; the generation
// becomes its sequence number.
core::SampleRequest PlatformRequest(std::uint64_t generation) {
    core::SampleRequest request;
    request.sequence = generation;
    request.cadence = kSecond;
    request.elapsed = kSecond;
    return request;
}

// A SysVinit machine whose one service's status action takes three seconds, a utmp session of one
// user, and the stand-in NVIDIA library: every background reader of the platform services has
// something slow to do.
class PlatformBusyReaders : public nvml_test::NvmlStubTest {
  protected:
    // The base fixture is set up first and torn down last, as the control block the tests and
    // TearDown write to comes from it.
    void SetUp() override {
        NvmlStubTest::SetUp();
        dir_ = scratch_.path();
        ASSERT_FALSE(dir_.empty());
        // Links are copied as links, so one whose target does not exist on this machine does not
        // stop the copy.
        fs::copy(fs::path(KAVO_FIXTURES_DIR) / "procfs" / "basic", dir_ / "proc",
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        fs::copy(fs::path(KAVO_FIXTURES_DIR) / "services" / "sysvinit_root", dir_ / "root",
                 fs::copy_options::recursive);
        const fs::path script = dir_ / "root/etc/init.d/slow";
        fs::create_directories(script.parent_path());
        // The two marker files bracket the sleep: started without done means that the status
        // action is still running. An action other than status ends with 3.
        std::ofstream(script) << "#!/bin/sh\n### BEGIN INIT INFO\n# Default-Start: 2 3 4 5\n"
                                 "### END INIT INFO\ncase \"$1\" in\nstatus)\n  touch '"
                              << (dir_ / "started").string() << "'\n  sleep 3\n  touch '"
                              << (dir_ / "done").string() << "'\n  exit 0;;\nesac\nexit 3\n";
        ::chmod(script.c_str(), 0755);
        ASSERT_TRUE(testing::WriteUtmpFile((dir_ / "utmp").string(),
                                           {{USER_PROCESS, "ann", 4242, "pts/7"}}));
        // No system bus: sessions come from the utmp file.
        previousBus_ =
            ::getenv("DBUS_SYSTEM_BUS_ADDRESS") ? ::getenv("DBUS_SYSTEM_BUS_ADDRESS") : "";
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", ("unix:path=" + (dir_ / "no_bus").string()).c_str(), 1);
    }
    void TearDown() override {
        // A failed ASSERT leaves a test body early with the gate still closed, so it is opened
        // here as well, before the base fixture goes.
        control->gateClosed = 0;
        // A variable that was unset and one that was set to nothing are not told apart: both end
        // up unset.
        if (previousBus_.empty()) {
            ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        } else {
            ::setenv("DBUS_SYSTEM_BUS_ADDRESS", previousBus_.c_str(), 1);
        }
        NvmlStubTest::TearDown();
    }

    // The clock and environment callbacks capture this, so they may be called only while the
    // fixture lives. SetUp creates no sys, xdg or dpkg folder: those paths keep the readers off
    // this machine's own files and lead to nothing.
    LinuxPlatformOptions Options() {
        LinuxPlatformOptions options;
        options.procRoot = dir_ / "proc";
        options.sysRoot = dir_ / "sys";
        // Time moves by 1000 ns per reading, whatever the real time: the first reading gives
        // 50,000,001,000, the next 50,000,002,000.
        options.steadyClock = [this] { return now_ += 1000; };
        options.serviceRoot = dir_ / "root";
        options.environment = [this](const char* name) -> std::optional<std::string> {
            if (std::string(name) == "XDG_CONFIG_DIRS") return (dir_ / "xdg").string();
            return std::nullopt;
        };
        InstalledAppCensusRoots roots;
        roots.dpkgStatusFile = dir_ / "dpkg/status";
        roots.dpkgInfoDirectory = dir_ / "dpkg/info";
        options.installedAppRoots = roots;
        options.utmp.databasePath = (dir_ / "utmp").string();
        options.nvmlBinding = StubBinding();
        return options;
    }

    // Belongs to the fixture object, so the folder is still there during TearDown.
    test_support::ScratchDir scratch_;
    fs::path dir_;
    std::int64_t now_ = 50 * kSecond;
    std::string previousBus_;
};

// Holds three readers in their slow step, proves that they are there, destroys the services, then
// releases the readers and watches them finish on their own.
TEST_F(PlatformBusyReaders, DestroyingReturnsAtOnceAndLateResultsAreDropped) {
    control->gateClosed = 1;  // the NVIDIA read waits in its device count
    // The promise stays in the test while copies of the shared future go into the resolver. If the
    // test leaves early, destroying the promise also ends the wait.
    std::promise<void> releaseAccounts;
    std::shared_future<void> accountsGate = releaseAccounts.get_future().share();
    // The resolver can outlive both the services and a test body that failed, so the flags are
    // shared with it instead of being locals it refers to.
    auto accountsAsked = std::make_shared<std::atomic<bool>>(false);
    auto accountsReturned = std::make_shared<std::atomic<bool>>(false);
    LinuxPlatformOptions options = Options();
    options.accountResolver = [accountsGate, accountsAsked,
                               accountsReturned](const std::vector<std::string>& names) {
        *accountsAsked = true;
        accountsGate.wait();
        SessionAccountLookup found;
        for (const std::string& name : names) found[name] = detail::AccountRecord{};
        *accountsReturned = true;
        return found;
    };
    // Held by pointer so that the test picks the moment of destruction.
    auto services = std::make_unique<LinuxPlatformServices>(options);
    options = {};  // the platform services hold the only share of the library binding
    auto snapshot = services->Collect(PlatformRequest(1));
    ASSERT_TRUE(snapshot);
    // The first pass does not wait for the sleeping status action; it returns with a row that says
    // what is missing.
    EXPECT_EQ(snapshot->collectorStatus.at("services").source,
              "waiting for the first SysVinit service list");
    // A first pass slowed by a sanitizer or a busy machine may spend its bus budget before the
    // utmp read; the session then comes with a later pass.
    std::uint64_t generation = 1;
    ASSERT_TRUE(PlatformEventually([&] {
        // A new pass is made only while the session list is empty. A null snapshot is not retried:
        // the condition then stays false until the limit runs out.
        if (snapshot && snapshot->sessions.empty())
            snapshot = services->Collect(PlatformRequest(++generation));
        return snapshot && !snapshot->sessions.empty();
    }));
    ASSERT_EQ(snapshot->sessions.size(), 1U);
    // The session is listed although its account lookup is held; just the full name is left for
    // later.
    EXPECT_EQ(snapshot->sessions[0].linuxFullName.status,
              core::ObservedValueStatus::notYetAvailable);
    // These three waits prove that the init script, the account resolver and the NVIDIA read are
    // under way. Without them the destruction could come before there was anything to wait for.
    ASSERT_TRUE(PlatformEventually([&] { return fs::exists(dir_ / "started"); }));
    ASSERT_TRUE(PlatformEventually([&] { return accountsAsked->load(); }));
    ASSERT_TRUE(PlatformEventually([&] { return control->waiting.load() == 1; }));

    // A promise takes one value and throws on a second. This may therefore run once: by the check
    // below when it fails, which ends the test, or by the test itself afterwards.
    const auto releaseReaders = [&] {
        releaseAccounts.set_value();
        control->gateClosed = 0;
    };
    ASSERT_TRUE(test_support::ReturnsWhileHeld([&] { services.reset(); }, releaseReaders))
        << "destroying the services waited for a held reader";
    // Holds only if everything since the started marker took less than the script's three seconds.
    EXPECT_FALSE(fs::exists(dir_ / "done")) << "the status action was still sleeping";

    releaseReaders();
    // The resolver runs to its end although the object that asked for the names is gone.
    EXPECT_TRUE(PlatformEventually([&] { return accountsReturned->load(); }));
    EXPECT_TRUE(PlatformEventually([&] { return control->shutdownCalls.load() == 1; }))
        << "the NVIDIA reader let go of the library on its own thread";
    EXPECT_TRUE(PlatformEventually([&] { return fs::exists(dir_ / "done"); }));
    // The init-service reader ends right after its last status action; give it that moment so
    // that the scratch folder outlives it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// No NVIDIA library: every open fails.
void* PlatformNoLibrary(const char*, int) { return nullptr; }

using PlatformCensus = testing::FakeSystemdTest;

// Same idea with systemd: the census of unit files hangs at a gate while the services are
// destroyed. The clock is moved by hand to reach the moment when the census begins.
TEST_F(PlatformCensus, DestroyingDuringAHungCensusReturnsAtOnce) {
    test_support::ScratchDir scratch;
    const fs::path dir = scratch.path();
    fs::copy(fs::path(KAVO_FIXTURES_DIR) / "procfs" / "basic", dir / "proc",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // The presence of /run/systemd/system is the usual sign of a system booted with systemd.
    fs::create_directories(dir / "root/run/systemd/system");
    ASSERT_TRUE(StartFake({{"cron.service"}}));

    // Declared before the services, so on an early exit the services go first; the promise's
    // destructor then lets a waiting census continue.
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    auto asked = std::make_shared<std::atomic<bool>>(false);
    auto returned = std::make_shared<std::atomic<bool>>(false);
    // The clock callback refers to this local, so it has to be declared before the services that
    // use it.
    std::int64_t now = 50 * kSecond;
    LinuxPlatformOptions options;
    options.procRoot = dir / "proc";
    options.sysRoot = dir / "sys";
    options.steadyClock = [&now] { return now += 1000; };
    options.serviceRoot = dir / "root";
    options.environment = [](const char*) -> std::optional<std::string> { return {}; };
    InstalledAppCensusRoots roots;
    roots.dpkgStatusFile = dir / "dpkg/status";
    options.installedAppRoots = roots;
    // Stands in for the real census and blocks until released; asked and returned mark its two
    // ends.
    options.unitFileCensus = [gate, asked, returned] {
        *asked = true;
        gate.wait();
        SystemdUnitFileInventory census;
        census.complete = true;
        *returned = true;
        return census;
    };
    auto binding = std::make_shared<detail::NvmlBinding>();
    binding->openLibrary = PlatformNoLibrary;
    options.nvmlBinding = binding;
    auto services = std::make_unique<LinuxPlatformServices>(options);

    std::uint64_t generation = 0;
    bool listed = false;
    // The unit list comes from another thread's work, so it may take several passes to show;
    // twenty is the cap.
    for (int pass = 0; pass < 20 && !listed; ++pass) {
        const auto snapshot = services->Collect(PlatformRequest(++generation));
        ASSERT_TRUE(snapshot);
        listed =
            snapshot->collectorStatus.at("services").status == core::CapabilityStatus::supported;
        // Also added after the pass that found the list. If that was the third, the clock is about
        // 3 s past its start, and the ten seconds added below make it 13, beyond the 10 s mark.
        now += kSecond;
    }
    ASSERT_TRUE(listed) << "the fake systemd's unit list never arrived";
    EXPECT_FALSE(asked->load()) << "none before 10 s";
    now += 10 * kSecond;
    // Would hang here if the census ran inside the pass, since its gate is still closed.
    ASSERT_TRUE(services->Collect(PlatformRequest(++generation)));
    ASSERT_TRUE(PlatformEventually([&] { return asked->load(); }));

    // The release is handed over for the failing case. On success it must not have been used,
    // because the promise is given its value below.
    ASSERT_TRUE(
        test_support::ReturnsWhileHeld([&] { services.reset(); }, [&] { release.set_value(); }))
        << "destroying the services waited for the census";
    release.set_value();
    EXPECT_TRUE(PlatformEventually([&] { return returned->load(); }));
}

// Runs with default options on the real machine, so the checks depend on what is there: a row is
// compared with its text only when it reports unsupported.
TEST(PlatformServicesLive, ThisMachinesSnapshotValidatesAndExplainsWhatItLacks) {
    LinuxPlatformServices services;
    std::shared_ptr<core::SystemSnapshot> snapshot;
    // Both passes are validated; the row checks below look at the second snapshot.
    for (std::uint64_t generation = 1; generation <= 2; ++generation) {
        snapshot = services.Collect(PlatformRequest(generation));
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(core::ValidateSnapshot(*snapshot), "") << generation;
    }
    // What this machine lacks is explained in the rows' own words.
    const std::vector<std::pair<std::string, std::string>> unsupportedTexts = {
        {"services",
         "systemd is not this system's service manager, and the system bus could not be reached"},
        {"sessions", "no systemd-logind and no readable utmp session records on this system"},
        {"storage.smart", "no NVMe, ATA/SATA or SCSI disk in the inventory to read SMART from"},
    };
    for (const auto& [id, text] : unsupportedTexts) {
        const core::CollectorStatus& row = snapshot->collectorStatus.at(id);
        if (row.status == core::CapabilityStatus::unsupported) {
            EXPECT_EQ(row.failureClass, core::FailureClass::notOffered) << id;
            // The services row has another valid reason, a missing sd-bus library, which is
            // recognised by its words and not compared.
            if (id != "services" || row.source.find("sd-bus library") == std::string::npos) {
                EXPECT_EQ(row.source, text) << id;
            }
        }
    }
    EXPECT_TRUE(snapshot->collectorStatus.contains("gpu.telemetry"));
    // Machines without a dpkg database skip the installed application checks.
    if (fs::exists("/var/lib/dpkg/status")) {
        EXPECT_FALSE(snapshot->installedApps->empty());
        EXPECT_TRUE(snapshot->collectorStatus.at("installedApps").source.starts_with("dpkg"));
    }
}

}  // namespace
}  // namespace kavo::providers
