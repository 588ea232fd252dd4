// The notification-area tests run as a panel would see the program: on an X server of their own
// (xvfb-run), with a private session bus (dbus-run-session) on which python3-dbusmock plays the
// StatusNotifierWatcher. Each test process starts its own, so every test begins with the host up.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/host/linux_client/tray/host/tray_host.h"

namespace kavo::host::linux_client::testing {
pid_t g_trayWatcher = -1;
}  // namespace kavo::host::linux_client::testing

namespace {

int ReExecInSession(int argc, char** argv) {
    ::setenv("KAVO_TRAY_HOST_SESSION", "1", 1);
    std::error_code error;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    std::vector<std::string> words = {"/usr/bin/dbus-run-session",
                                      "--",
                                      "/usr/bin/xvfb-run",
                                      "-a",
                                      "-s",
                                      "-screen 0 1280x1024x24 -nolisten tcp",
                                      self};
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    ::execv(arguments[0], arguments.data());
    std::perror("dbus-run-session");
    return 1;
}

// Starts the watcher and waits for its "ready" line.
pid_t StartWatcher() {
    int out[2];
    if (::pipe(out) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A group of its own, so a test can end the wrapper and the mock together.
        ::setpgid(0, 0);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        const std::string script = std::string(KAVO_TEST_SUPPORT_DIR) + "/dbusmock_service.py";
        ::execl("/usr/bin/python3", "python3", script.c_str(), "--session",
                "org.kde.StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher", nullptr);
        ::_exit(127);
    }
    ::close(out[1]);
    char line[16] = {};
    const ssize_t got = pid > 0 ? ::read(out[0], line, sizeof line - 1) : -1;
    ::close(out[0]);
    if (got <= 0 || std::strncmp(line, "ready", 5) != 0) return -1;
    const std::string setup =
        "/usr/bin/python3 '" + std::string(KAVO_TEST_SUPPORT_DIR) + "/tray_panel.py' watcher-setup";
    if (std::system(setup.c_str()) != 0) return -1;
    return pid;
}

}  // namespace

int main(int argc, char** argv) {
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    if (!listing && std::getenv("KAVO_TRAY_HOST_SESSION") == nullptr)
        return ReExecInSession(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (listing) return RUN_ALL_TESTS();
    // Qt asks whether a watcher exists once per process: it must be up before the first ask.
    kavo::host::linux_client::testing::g_trayWatcher = StartWatcher();
    if (kavo::host::linux_client::testing::g_trayWatcher <= 0) {
        std::fputs("the StatusNotifierWatcher did not start\n", stderr);
        return 1;
    }
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const int result = RUN_ALL_TESTS();
    if (kavo::host::linux_client::testing::g_trayWatcher > 0)
        ::kill(-kavo::host::linux_client::testing::g_trayWatcher, SIGKILL);
    return result;
}
