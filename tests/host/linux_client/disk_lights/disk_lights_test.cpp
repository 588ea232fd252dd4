#include "host/linux_client/disk_lights/disk_lights.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "host/linux_client/disk_lights/disk_lights_strip.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/volumes/volume_probe.h"
#include "host/linux_client/widgets/surface_presence.h"
#include "tests/host/linux_client/disk_lights/fake_block_machine.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/host/linux_client/window/window_timeline_test_peer.h"
#include "tests/support/poll_until.h"
#include "tests/support/stalling_file.h"

namespace kavo::host::linux_client {
namespace {

using namespace std::chrono_literals;
using Peer = WindowTimelineTestPeer;

std::vector<std::string> LightNames(const DiskLightsStripWidget& strip) {
    std::vector<std::string> names;
    for (const DiskLight& light : strip.Lights()) names.push_back(light.diskName);
    return names;
}

// The real window offscreen over a fake machine: sda (root on sda1) and nvme0n1, a clock the
// test moves and counters the test sets.
class DiskLightsWindowTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        machine_.AddDisk("nvme0n1", "0000:00:1d.0/nvme0", "Fast NVMe", 259, 0);
        machine_.AddDisk("sda", "0000:00:17.0/ata1", "<b>x</b>", 8, 0);
        machine_.AddPartition("sda", "sda1", 8, 1);
        probe_ = std::make_unique<VolumeProbe>(
            [gate = gate_](const std::string&) -> std::optional<VolumeFigures> {
                std::unique_lock lock(gate->mutex);
                gate->opened.wait(lock, [&] { return gate->open; });
                return std::nullopt;
            },
            VolumeProbe::Limits{});
    }
    void TearDown() override {
        window_.reset();
        SetSurfacesLocked(false);
        {
            const std::lock_guard lock(gate_->mutex);
            gate_->open = true;
        }
        gate_->opened.notify_all();
    }

    void Build(StartupOptions options = {}) {
        WindowSeams seams;
        seams.diskLights.roots = machine_.Roots(providers::BlockDeviceNumber{8, 1});
        seams.diskLights.clock = [this] { return now_; };
        seams.diskLights.readCounters = [this](const std::set<std::string>& wanted,
                                               DiskCounterList& list) {
            ++reads_;
            list.clear();
            for (const auto& [name, counters] : counters_)
                if (wanted.contains(name)) list.push_back({name, counters});
        };
        seams.diskLights.volumeProbe = probe_.get();
        window_ = testing::MakeWindow(options, std::move(seams));
        WaitForDiskList();
    }
    // The disks are listed off the GUI thread; the list counts once it has been applied.
    void WaitForDiskList() {
        ASSERT_TRUE(testing::WaitFor([&] { return !Lights().DiskListPending(); }));
    }
    void Refresh() {
        Lights().RefreshDiskList();
        WaitForDiskList();
    }
    void ShowWindow() {
        window_->show();
        ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
    }
    DiskLights& Lights() { return Peer::Lights(*window_); }
    DiskLightsStripWidget& Strip() { return *Lights().Strip(); }
    // One poll at `at` ms after `sda` and `nvme0n1` moved by the given bytes.
    void PollAt(std::int64_t at, std::uint64_t sda = 0, std::uint64_t nvme = 0) {
        counters_["sda"].readBytes += sda;
        counters_["nvme0n1"].writeBytes += nvme;
        now_ = at;
        Lights().PollDiskActivity();
    }

    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    testing::FakeBlockMachine machine_;
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
    std::unique_ptr<VolumeProbe> probe_;
    std::int64_t now_ = 0;
    std::map<std::string, DiskByteCounters> counters_;
    int reads_ = 0;
    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(DiskLightsWindowTest, FirstStartLightsOnlyTheRootDiskAndSavesAtOnce) {
    Build();
    EXPECT_EQ(Lights().Monitored(), std::set<std::string>{"sda"});
    EXPECT_EQ(Lights().Order(), (std::vector<std::string>{"nvme0n1", "sda"}));
    EXPECT_EQ(LightNames(Strip()), std::vector<std::string>{"sda"});
    EXPECT_EQ(window_->LiveSettings().extraStrings["diskLights.initialized"], "true");
    EXPECT_TRUE(testing::WaitFor([&] {
        std::stringstream text;
        text << std::ifstream(SettingsFile()).rdbuf();
        return text.str().find("\"diskLights.monitored\": \"sda\"") != std::string::npos ||
               text.str().find("\"diskLights.monitored\":\"sda\"") != std::string::npos;
    })) << "the first start's choice is written to the file";

    // A configured user keeps the choice: nothing is added on the next start.
    Lights().SetDiskMonitored("sda", false);
    Lights().SetDiskMonitored("nvme0n1", true);
    window_.reset();
    Build();
    EXPECT_EQ(Lights().Monitored(), std::set<std::string>{"nvme0n1"});
}

TEST_F(DiskLightsWindowTest, TheFlashOffTimerAimsAtTheEarliestDeadline) {
    Build();
    Lights().SetDiskMonitored("nvme0n1", true);
    PollAt(0);
    Lights().SetDiskLightsDuration(30);
    PollAt(100, 4096, 0);
    Lights().SetDiskLightsDuration(80);
    PollAt(100, 0, 4096);
    EXPECT_TRUE(Lights().IsLit("sda"));
    EXPECT_TRUE(Lights().IsLit("nvme0n1"));
    QTimer* off = Lights().FlashOffTimer();
    EXPECT_TRUE(off->isActive());
    EXPECT_EQ(off->interval(), 30);
    EXPECT_EQ(off->timerType(), Qt::PreciseTimer);

    now_ = 130;
    Lights().ExpireDiskLights();
    EXPECT_FALSE(Lights().IsLit("sda"));
    EXPECT_TRUE(Lights().IsLit("nvme0n1"));
    EXPECT_EQ(off->interval(), 50);
    EXPECT_EQ(Strip().Lights()[0], (DiskLight{"nvme0n1", true, DiskLightColor::red}));
    EXPECT_EQ(Strip().Lights()[1], (DiskLight{"sda", false, DiskLightColor::red}));
    now_ = 180;
    Lights().ExpireDiskLights();
    EXPECT_FALSE(off->isActive());
    EXPECT_FALSE(Strip().Lights()[0].lit);
}

TEST_F(DiskLightsWindowTest, LightsThatCannotBeSeenDoNotPollAndStartAfreshWhenSeenAgain) {
    Build();
    ShowWindow();
    const struct {
        const char* name;
        std::function<void(TaskManagerWindow&)> hide;
        std::function<void(TaskManagerWindow&)> show;
    } cases[] = {
        {"status bar hidden", [](TaskManagerWindow& w) { w.SetStatusBarVisible(false); },
         [](TaskManagerWindow& w) { w.SetStatusBarVisible(true); }},
        {"window minimised", [](TaskManagerWindow& w) { w.setWindowState(Qt::WindowMinimized); },
         [](TaskManagerWindow& w) { w.setWindowState(Qt::WindowNoState); }},
        {"screen locked", [](TaskManagerWindow&) { SetSurfacesLocked(true); },
         [](TaskManagerWindow&) { SetSurfacesLocked(false); }},
    };
    std::int64_t at = 0;
    for (const auto& c : cases) {
        ASSERT_TRUE(testing::WaitFor([&] { return Lights().IsPolling(); })) << c.name;
        EXPECT_TRUE(Lights().RefreshTimer()->isActive()) << c.name;
        PollAt(at += 50);
        c.hide(*window_);
        EXPECT_TRUE(testing::WaitFor([&] {
            return !Lights().PollTimer()->isActive() && !Lights().RefreshTimer()->isActive();
        })) << c.name;
        c.show(*window_);
        ASSERT_TRUE(testing::WaitFor([&] { return Lights().IsPolling(); })) << c.name;
        EXPECT_TRUE(Lights().RefreshTimer()->isActive()) << c.name;
        PollAt(at += 50, 512);
        EXPECT_FALSE(Lights().IsLit("sda")) << c.name << ": the first poll only takes a reading";
        PollAt(at += 50, 512);
        EXPECT_TRUE(Lights().IsLit("sda")) << c.name;
        now_ = at += 1000;
        Lights().ExpireDiskLights();
    }

    // With nothing monitored the poll stops while the rescan goes on.
    Lights().SetDiskMonitored("sda", false);
    EXPECT_FALSE(Lights().PollTimer()->isActive());
    EXPECT_TRUE(Lights().RefreshTimer()->isActive());
    Lights().SetDiskMonitored("sda", true);
    EXPECT_TRUE(Lights().PollTimer()->isActive());
}

TEST_F(DiskLightsWindowTest, AReplacedDiskStartsAfreshAndARemovedOneComesBackInItsPlace) {
    Build();
    Lights().SetDiskMonitored("nvme0n1", true);
    Lights().SetDiskLightColor("nvme0n1", DiskLightColor::blue);
    PollAt(0);
    PollAt(50, 1000, 1000);
    EXPECT_GT(*Lights().ReadRate("sda"), 0.0);
    now_ = 1000;
    Lights().ExpireDiskLights();

    // Another device under the name sda.
    machine_.SetSerial("sda", "OTHER");
    Refresh();
    EXPECT_EQ(Lights().ReadRate("sda"), std::nullopt);
    counters_["sda"] = {1'000'000'000, 0};
    PollAt(1050);
    EXPECT_FALSE(Lights().IsLit("sda")) << "the old device's counters are gone";
    EXPECT_EQ(Lights().ReadRate("sda"), std::nullopt);

    machine_.Unplug("nvme0n1");
    Refresh();
    EXPECT_EQ(LightNames(Strip()), std::vector<std::string>{"sda"});
    machine_.AddDisk("nvme0n1", "0000:00:1d.0/nvme0", "Fast NVMe", 259, 0);
    Refresh();
    EXPECT_EQ(Strip().Lights(), (std::vector<DiskLight>{{"nvme0n1", false, DiskLightColor::blue},
                                                        {"sda", false, DiskLightColor::red}}));
}

TEST_F(DiskLightsWindowTest, AnAutomationRunShowsTheLightsAndCreatesNoTimers) {
    StartupOptions options;
    options.automation = true;
    Build(options);
    EXPECT_EQ(Lights().PollTimer(), nullptr);
    EXPECT_EQ(Lights().RefreshTimer(), nullptr);
    EXPECT_EQ(Lights().FlashOffTimer(), nullptr);
    EXPECT_EQ(Strip().Lights(), (std::vector<DiskLight>{{"sda", false, DiskLightColor::red}}));
    ShowWindow();
    QTest::qWait(120);
    EXPECT_EQ(reads_, 0);
}

TEST_F(DiskLightsWindowTest, TheTooltipGivesRatesAndSpaceAndSaysWhenAVolumeDoesNotAnswer) {
    machine_.Write("dev/sda1", "");
    machine_.Write("proc/self/mountinfo", "20 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    Build();
    const auto start = std::chrono::steady_clock::now();
    const QString text = Lights().DiskLightToolTip("sda");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(text, QStringLiteral(
                        "<b>x</b>\nRead: 0 B/sec   Write: 0 B/sec\n/ \u2014 /   not responding"));
    EXPECT_GE(waited, 190ms);
    EXPECT_LT(waited, 1500ms);

    PollAt(0);
    PollAt(1000, 1024 * 1024, 0);
    EXPECT_TRUE(Lights().DiskLightToolTip("nvme0n1").startsWith(
        QStringLiteral("Fast NVMe\nRead: 0 B/sec   Write: 0 B/sec")));
    EXPECT_TRUE(Lights().DiskLightToolTip("sda").startsWith(
        QStringLiteral("<b>x</b>\nRead: 154 KB/sec   Write: 0 B/sec")));
    EXPECT_TRUE(Lights().DiskLightToolTip("sdq").startsWith(QStringLiteral("sdq\n")));
}

TEST_F(DiskLightsWindowTest, OpeningALightShowsItsDiskOnThePerformancePage) {
    Build();
    ShowWindow();
    // Listed one by one, as the lights know them, not merged into one "Disk".
    window_->SetCombinedDevices(core::DeviceKind::disk, false);
    test::SnapshotBuilder builder;
    builder.SampledAt(1'000'000'000).Cadence(1'000'000'000).LogicalProcessors(2).CpuDevice(5);
    builder.Device(core::DeviceKind::disk, "linux-block:serial:1", "nvme0n1");
    builder.Device(core::DeviceKind::disk, "linux-block:serial:2", "sda");
    window_->EnqueueSnapshot(builder.Share());
    ASSERT_TRUE(testing::WaitFor([&] {
        return std::count_if(window_->Devices().begin(), window_->Devices().end(),
                             [](const auto& d) { return d.key.kind == core::DeviceKind::disk; }) ==
               2;
    }));
    auto* stack = window_->findChild<QStackedWidget*>(QStringLiteral("PageStack"));
    ASSERT_NE(stack, nullptr);

    Lights().OpenDiskFromLights("sdq");
    EXPECT_EQ(stack->currentIndex(), kSummaryPage) << "not a disk of the list";
    Lights().OpenDiskFromLights("sda");
    EXPECT_EQ(stack->currentIndex(), kPerformancePage);
    ASSERT_NE(window_->Performance()->SelectedDevice(), nullptr);
    EXPECT_EQ(window_->Performance()->SelectedDevice()->name, "sda");

    // A disk the snapshot does not carry: the first disk device.
    machine_.AddDisk("sdb", "0000:00:17.0/ata2", "", 8, 16);
    Refresh();
    window_->ShowPage(kSummaryPage);
    Lights().OpenDiskFromLights("sdb");
    EXPECT_EQ(stack->currentIndex(), kPerformancePage);
    EXPECT_EQ(window_->Performance()->SelectedDevice()->name, "nvme0n1");
}

// sda's serial number is a request to the device, answered only when the test lets it.
TEST(DiskLightsList, TheGuiThreadNeverWaitsForADisksIdAndEachIdIsReadOnce) {
    testing::FakeBlockMachine machine;
    machine.AddDisk("sda", "0000:00:17.0/ata1", "Disk", 8, 0);
    machine.SetDiskNumbers("sda", 8, 0, 3);
    WindowKeyMap keys = {{"diskLights.initialized", "true"}, {"diskLights.monitored", "sda"}};
    DiskLightsLinks links;
    links.windowKeys = &keys;
    DiskLightsSeams seams;
    seams.roots = machine.Roots();
    seams.readCounters = [](const std::set<std::string>&, DiskCounterList& list) { list.clear(); };
    DiskLights lights(std::move(links), std::move(seams));
    lights.LoadSettings();
    // Made after the lights, so it goes first and lets a waiting worker go.
    test_support::StallingFile serial(machine.DiskDirectory("sda") / "serial", "S3Z1\n");
    ASSERT_TRUE(serial.Made());

    std::atomic<bool> returned{false};
    std::atomic<bool> released{false};
    std::thread guard([&] {
        if (test_support::PollUntil([&] { return returned.load(); }, 30s)) return;
        released = true;
        while (!returned) serial.ReleaseOne(100ms);
    });
    lights.Start();
    lights.RefreshDiskList();
    returned = true;
    guard.join();
    EXPECT_FALSE(released) << "the GUI thread waited for the serial number";
    EXPECT_TRUE(lights.DiskListPending());

    // The worker waits for the device; once answered, the disk is listed.
    ASSERT_TRUE(serial.ReleaseOne());
    ASSERT_TRUE(serial.Serve());
    ASSERT_TRUE(testing::WaitFor([&] { return !lights.DiskListPending(); }));
    ASSERT_EQ(lights.Disks().size(), 1U);
    EXPECT_EQ(lights.Disks()[0].id, "linux-block:serial:S3Z1");
    EXPECT_EQ(lights.Disks()[0].label, QStringLiteral("Disk"));
    for (int rescan = 0; rescan < 3; ++rescan) {
        lights.RefreshDiskList();
        ASSERT_TRUE(testing::WaitFor([&] { return !lights.DiskListPending(); }));
    }
    EXPECT_EQ(serial.Reads(), 1) << "the id is read when the disk appears, not on every rescan";
    EXPECT_EQ(lights.Disks()[0].id, "linux-block:serial:S3Z1");
}

// The disk under the test's working folder flashes while 64 MiB go to it past the page cache.
TEST(DiskLightsLive, ADirectWriteFlashesItsDisksLight) {
    const std::filesystem::path folder = std::filesystem::current_path();
    struct stat status {};
    ASSERT_EQ(::stat(folder.c_str(), &status), 0);
    std::set<std::string> backing;
    CollectBackingDisks("/sys/dev/block/" + std::to_string(major(status.st_dev)) + ":" +
                            std::to_string(minor(status.st_dev)),
                        "/sys", 0, backing);
    std::optional<std::string> disk;
    for (const BlockDiskInfo& candidate : EnumerateBlockDisks("/sys"))
        if (backing.contains(candidate.name)) disk = candidate.name;
    if (!disk)
        GTEST_SKIP() << folder << " lies on no whole disk of this machine (tmpfs, overlay or a "
                     << "network file system)";
    const std::filesystem::path file = folder / "kavo-disk-lights-live.bin";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_DIRECT | O_CLOEXEC, 0600);
    if (fd < 0) GTEST_SKIP() << "O_DIRECT is not available in " << folder << ": errno " << errno;
    constexpr std::size_t kBytes = 64u << 20;
    void* buffer = nullptr;
    ASSERT_EQ(::posix_memalign(&buffer, 4096, kBytes), 0);
    std::memset(buffer, 0x5a, kBytes);

    WindowKeyMap keys = {{"diskLights.initialized", "true"}, {"diskLights.monitored", *disk}};
    DiskLightsLinks links;
    links.windowKeys = &keys;
    links.automationRun = true;
    DiskLights lights(std::move(links));
    lights.LoadSettings();
    lights.Start();
    // The lights follow the disks of their list, which comes from their worker.
    ASSERT_TRUE(testing::WaitFor([&] { return !lights.DiskListPending(); }));
    lights.PollDiskActivity();
    std::atomic<ssize_t> written{0};
    std::atomic<int> writeError{0};
    std::thread writer([&] {
        written = ::write(fd, buffer, kBytes);
        if (written < 0) writeError = errno;
    });
    const auto start = std::chrono::steady_clock::now();
    bool lit = false;
    while (!lit && std::chrono::steady_clock::now() - start < 200ms) {
        std::this_thread::sleep_for(5ms);
        lights.PollDiskActivity();
        lit = lights.IsLit(*disk);
    }
    writer.join();
    ::close(fd);
    std::filesystem::remove(file);
    std::free(buffer);
    if (written < 0) GTEST_SKIP() << "the direct write failed: errno " << writeError;
    EXPECT_TRUE(lit) << *disk << " did not light within 200 ms";
}

}  // namespace
}  // namespace kavo::host::linux_client
