#include "tests/host/linux_client/tray/host/tray_host.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringList>
#include <QSystemTrayIcon>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/settings/settings_file.h"
#include "host/linux_client/tray/tray_gadgets.h"
#include "tests/support/sanitizer_slowdown.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using namespace std::chrono_literals;

// The limits hold a whole program's start and run, which a sanitizer build slows.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    const auto deadline =
        std::chrono::steady_clock::now() + limit * test_support::kSanitizerSlowdown;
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

// The window tree of the X server, as xwininfo prints it.
QStringList WindowTree() {
    QProcess tree;
    tree.start(QStringLiteral("/usr/bin/xwininfo"),
               {QStringLiteral("-root"), QStringLiteral("-tree")});
    tree.waitForFinished(10'000);
    return QString::fromUtf8(tree.readAllStandardOutput()).split(u'\n');
}

int Indent(const QString& line) {
    int n = 0;
    while (n < line.size() && line[n] == u' ') ++n;
    return n;
}

// How many of the program's windows sit inside trayer's panel.
int DockedIcons() {
    const QStringList lines = WindowTree();
    int docked = 0;
    int panel = -1;
    for (const QString& line : lines) {
        if (panel >= 0 && Indent(line) <= panel) panel = -1;
        if (line.contains(QStringLiteral("(\"panel\" \"trayer\")")))
            panel = Indent(line);
        else if (panel >= 0 && line.contains(QStringLiteral("\"kavo-task-manager\"")))
            ++docked;
    }
    return docked;
}

// The program's main window: a top-level window of its class with its title.
std::uint32_t MainWindowId() {
    static const QRegularExpression top(
        QStringLiteral("^\\s+(0x[0-9a-f]+) \"Task Manager KAVO[^\"]*\": \\(\"kavo-task-manager\""));
    int rootChildren = -1;
    for (const QString& line : WindowTree()) {
        if (line.contains(QStringLiteral("child")) && rootChildren < 0) continue;
        const QRegularExpressionMatch match = top.match(line);
        if (!match.hasMatch()) continue;
        if (rootChildren < 0) rootChildren = Indent(line);
        if (Indent(line) == rootChildren) return match.captured(1).toUInt(nullptr, 16);
    }
    return 0;
}

bool IsViewable(std::uint32_t window) {
    QProcess info;
    info.start(QStringLiteral("/usr/bin/xwininfo"),
               {QStringLiteral("-id"), QStringLiteral("0x%1").arg(window, 0, 16)});
    info.waitForFinished(10'000);
    return info.readAllStandardOutput().contains("IsViewable");
}

// Asks the window to close, as a window manager's close button does.
void SendDeleteWindow(std::uint32_t window) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    const auto atom = [x](const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : XCB_ATOM_NONE;
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // A round trip before hanging up: a busy X server that sees the hang-up with requests still
    // unread closes the connection and drops them, and the window never hears of the close.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    EXPECT_EQ(xcb_connection_has_error(x), 0);
    xcb_disconnect(x);
}

// A settings home for the program with the tray switch on.
struct ProgramHome {
    ProgramHome() {
        const std::filesystem::path folder = dir.path() / "config/KAVO/Task Manager KAVO";
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(dir.path() / "runtime");
        std::filesystem::permissions(dir.path() / "runtime", std::filesystem::perms::owner_all);
        core::SettingsRecord record;
        record.extraStrings["liveTrayIcon"] = "true";
        saved = core::SaveSettingsFile(folder / "settings.json", record);
        settingsFile = folder / "settings.json";
    }
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const auto path = [this](const char* sub) {
            return QString::fromStdString((dir.path() / sub).string());
        };
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }
    test_support::ScratchDir dir;
    std::filesystem::path settingsFile;
    bool saved = false;
};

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
    tray_->Update(snapshot, true);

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

// The program itself, started with the switch on: its icons reach the panel, closing the window
// hides it until a meter is clicked, and "Close" from the menu ends it with the settings written.
TEST(TrayHostProgramTest, CloseFromThePanelMenuEndsTheProgramWithSettingsWritten) {
    ProgramHome home;
    ASSERT_TRUE(home.saved);
    QProcess program;
    program.setProcessEnvironment(home.Environment());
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

    // With the switch on, closing the window hides it; a click on a meter brings it back.
    const std::uint32_t window = MainWindowId();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(WaitUntil([&] { return IsViewable(window); }));
    SendDeleteWindow(window);
    ASSERT_TRUE(WaitUntil([&] { return !IsViewable(window); }));
    EXPECT_EQ(program.state(), QProcess::Running);
    Panel({QStringLiteral("activate"), cpu.service});
    EXPECT_TRUE(WaitUntil([&] { return IsViewable(window); }));

    Panel({QStringLiteral("click"), cpu.service, QStringLiteral("Close")});
    ASSERT_TRUE(WaitUntil([&] { return program.state() == QProcess::NotRunning; }, 20s));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const core::SettingsRecord saved = core::LoadSettingsFile(home.settingsFile).settings;
    EXPECT_EQ(saved.extraStrings.count("liveTrayIcon") ? saved.extraStrings.at("liveTrayIcon")
                                                       : std::string(),
              "true");
    EXPECT_TRUE(saved.extraStrings.count("mainWindowGeometry"));
}

// The self-test with the tray switch on and a notification area present: the walks that need
// the shown window run before the close check, and that close quits instead of hiding.
TEST(TrayHostProgramTest, SelfTestClosesThroughTheTrayAndItsWalksRunFirst) {
    ProgramHome home;
    ASSERT_TRUE(home.saved);
    QProcess program;
    program.setProcessEnvironment(home.Environment());
    program.start(QStringLiteral(KAVO_TASK_MANAGER_BINARY), {QStringLiteral("--self-test")});
    ASSERT_TRUE(program.waitForStarted(10'000));
    ASSERT_TRUE(WaitUntil([&] { return program.state() == QProcess::NotRunning; }, 60s));
    const std::string errors = program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(program.exitCode() == 0 || program.exitCode() == 2) << errors;
    for (const char* message :
         {"closing the window closes the popout",
          "the Summary cards take Tab in reading order, show a ring, open on Space and enter "
          "history on Return",
          "Return in the Benchmarks category list presses the page's Start",
          "native window mouse delivery preserves history tracking"})
        EXPECT_EQ(errors.find(std::string("self-test FAILED: ") + message), std::string::npos)
            << errors;
    EXPECT_EQ(errors.find("Summary keyboard:"), std::string::npos) << errors;
}

// Without a watcher on its bus the program docks into an XEmbed tray, and closing the window
// hides it there.
TEST(TrayHostXEmbedTest, IconsDockIntoTrayerAndTheWindowHidesThere) {
    QProcess trayer;
    trayer.start(QStringLiteral("/usr/bin/trayer"), {});
    const auto endTrayer = qScopeGuard([&] {
        trayer.kill();
        trayer.waitForFinished(5'000);
    });
    ASSERT_TRUE(trayer.waitForStarted(10'000));
    ASSERT_TRUE(
        WaitUntil([] { return WindowTree().join(u'\n').contains(QStringLiteral("\"panel\"")); }));

    ProgramHome home;
    ASSERT_TRUE(home.saved);
    QProcess program;
    QProcessEnvironment environment = home.Environment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/bus"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KAVO_TASK_MANAGER_BINARY), {});
    ASSERT_TRUE(program.waitForStarted(10'000));
    EXPECT_TRUE(WaitUntil([] { return DockedIcons() == 2; }, 30s)) << DockedIcons();
    const std::uint32_t window = MainWindowId();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(WaitUntil([&] { return IsViewable(window); }));

    SendDeleteWindow(window);
    ASSERT_TRUE(WaitUntil([&] { return !IsViewable(window); }));
    EXPECT_EQ(program.state(), QProcess::Running);

    // Qt 6.4 on xcb goes on reporting the XEmbed tray after trayer has gone, so the window's
    // return when the tray vanishes is covered through the D-Bus watcher and the probe seam.
    program.terminate();
    program.waitForFinished(10'000);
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
