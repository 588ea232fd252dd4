#include "tests/host/linux_client/tray/host/tray_host.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QSystemTrayIcon>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/settings/settings_file.h"
#include "host/linux_client/tray/tray_gadgets.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using namespace std::chrono_literals;

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Runs the panel helper while this process keeps answering the bus; its output lines.
QStringList Panel(const QStringList& arguments) {
    QProcess panel;
    panel.start(QStringLiteral("/usr/bin/python3"),
                QStringList{QStringLiteral(KAVO_TEST_SUPPORT_DIR "/tray_panel.py")} + arguments);
    EXPECT_TRUE(WaitUntil([&] { return panel.state() == QProcess::NotRunning; }, 20s));
    EXPECT_EQ(panel.exitCode(), 0) << panel.readAllStandardError().toStdString();
    return QString::fromUtf8(panel.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

struct PanelItem {
    QString service;
    QString title;
    QString pixels16;
};

std::vector<PanelItem> Items() {
    std::vector<PanelItem> out;
    for (const QString& line : Panel({QStringLiteral("items")})) {
        const QStringList fields = line.split(u'\t');
        if (fields.size() == 3) out.push_back({fields[0], fields[1], fields[2]});
    }
    return out;
}

core::ObservedValue<double> Valid(double value) {
    core::ObservedValue<double> figure;
    figure.status = core::ObservedValueStatus::valid;
    figure.value = value;
    return figure;
}

class TrayHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TrayGadgetCallbacks c;
        c.showWindow = [this] { calls_.push_back("window"); };
        c.showDeviceKind = [this](core::DeviceKind kind) {
            calls_.push_back("kind " + std::to_string(int(kind)));
        };
        c.showSettings = [this] { calls_.push_back("settings"); };
        c.quit = [this] { calls_.push_back("quit"); };
        c.availabilityChanged = [this] { calls_.push_back("availability"); };
        tray_ = std::make_unique<TrayGadgets>(std::move(c));
        core::SettingsRecord record;
        record.extraStrings["liveTrayIcon"] = "true";
        tray_->LoadSettings(record);
    }
    PanelItem ItemTitled(const QString& prefix) {
        PanelItem found;
        EXPECT_TRUE(WaitUntil(
            [&] {
                for (const PanelItem& item : Items())
                    if (item.title.startsWith(prefix)) found = item;
                return !found.service.isEmpty();
            },
            20s))
            << prefix.toStdString();
        return found;
    }

    std::vector<std::string> calls_;
    std::unique_ptr<TrayGadgets> tray_;
};

TEST_F(TrayHostTest, PanelSeesTheChosenMetersWithThePaintersPixels) {
    ASSERT_TRUE(tray_->IsNotificationAreaAvailable());
    core::SystemSnapshot snapshot;
    snapshot.system.cpuPercent = Valid(100.0);
    tray_->Update(snapshot);

    ASSERT_TRUE(WaitUntil([] { return Items().size() == 2; }, 20s));
    const PanelItem cpu = ItemTitled(QStringLiteral("CPU Meter \u2014 100%"));
    ItemTitled(QStringLiteral("Memory Used \u2014"));
    std::vector<std::uint32_t> words(16 * 16);
    PaintTrayGadgetPixels(words.data(), words.size(), 16, 16, TrayGadget::CpuMeter,
                          tray_->Readings());
    QString expected;
    for (const std::uint32_t word : words)
        expected += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    EXPECT_EQ(cpu.pixels16, expected);
}

TEST_F(TrayHostTest, ActivateAndTheMenuEntriesReachTheOwner) {
    const PanelItem cpu = ItemTitled(QStringLiteral("CPU Meter"));
    Panel({QStringLiteral("activate"), cpu.service});
    ASSERT_TRUE(WaitUntil([&] { return !calls_.empty(); }));
    EXPECT_EQ(calls_.front(), "kind 0");
    Panel({QStringLiteral("click"), cpu.service, QStringLiteral("Settings…")});
    Panel({QStringLiteral("click"), cpu.service, QStringLiteral("Close")});
    ASSERT_TRUE(WaitUntil([&] { return calls_.size() == 3; }));
    EXPECT_EQ(calls_, (std::vector<std::string>{"kind 0", "settings", "quit"}));

    // A meter chosen from the panel's menu gets an icon of its own.
    Panel({QStringLiteral("click"), cpu.service, QStringLiteral("GPU History")});
    ASSERT_TRUE(WaitUntil([&] { return tray_->IsChosen(TrayGadget::GpuHistory); }));
    ItemTitled(QStringLiteral("GPU History"));
}

// The program itself, started with the switch on: its icons reach the panel, and "Close" from
// their menu ends it cleanly with the settings written.
TEST(TrayHostProgramTest, CloseFromThePanelMenuEndsTheProgramWithSettingsWritten) {
    test_support::ScratchDir home;
    ASSERT_FALSE(home.path().empty());
    const std::filesystem::path folder = home.path() / "config/KAVO/Task Manager KAVO";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(home.path() / "runtime");
    std::filesystem::permissions(home.path() / "runtime", std::filesystem::perms::owner_all);
    core::SettingsRecord record;
    record.extraStrings["liveTrayIcon"] = "true";
    ASSERT_TRUE(core::SaveSettingsFile(folder / "settings.json", record));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QString::fromStdString((home.path() / "config").string()));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       QString::fromStdString((home.path() / "data").string()));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       QString::fromStdString((home.path() / "runtime").string()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KAVO_TASK_MANAGER_BINARY), {});
    ASSERT_TRUE(program.waitForStarted(10'000));

    PanelItem cpu;
    EXPECT_TRUE(WaitUntil(
        [&] {
            for (const PanelItem& item : Items())
                if (item.title.startsWith(QStringLiteral("CPU Meter"))) cpu = item;
            return !cpu.service.isEmpty() || program.state() == QProcess::NotRunning;
        },
        30s));
    ASSERT_FALSE(cpu.service.isEmpty()) << program.readAllStandardError().toStdString();
    Panel({QStringLiteral("click"), cpu.service, QStringLiteral("Close")});
    ASSERT_TRUE(WaitUntil([&] { return program.state() == QProcess::NotRunning; }, 20s));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const core::SettingsRecord saved = core::LoadSettingsFile(folder / "settings.json").settings;
    EXPECT_EQ(saved.extraStrings.count("liveTrayIcon") ? saved.extraStrings.at("liveTrayIcon")
                                                       : std::string(),
              "true");
    EXPECT_TRUE(saved.extraStrings.count("mainWindowGeometry"));
}

// It ends the watcher, so it comes last when the tests share one process.
using TrayHostWatcherTest = TrayHostTest;

TEST_F(TrayHostWatcherTest, StoppingTheWatcherHidesTheIconsWithinAPoll) {
    ItemTitled(QStringLiteral("CPU Meter"));
    ASSERT_GT(testing::g_trayWatcher, 0);
    ::kill(-testing::g_trayWatcher, SIGKILL);
    ::waitpid(testing::g_trayWatcher, nullptr, 0);
    testing::g_trayWatcher = -1;
    const auto stopped = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitUntil([&] { return !calls_.empty(); }, 5s));
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, 2500ms);
    EXPECT_EQ(calls_.front(), "availability");
    EXPECT_FALSE(tray_->IsNotificationAreaAvailable());
    EXPECT_FALSE(tray_->MeterIcon(TrayGadget::CpuMeter)->isVisible());
}

}  // namespace
}  // namespace kavo::host::linux_client
