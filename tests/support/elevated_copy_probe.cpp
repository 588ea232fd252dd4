// One copy of an elevated run, as the program makes it: the start-up in root's world, then what
// the test asks of it. Each case runs in a fresh process, as the invoking user and the copy's
// own folders are fixed at start.
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "host/linux_client/app/elevated_environment.h"
#include "host/linux_client/app/elevated_library_homes.h"
#include "host/linux_client/app/elevated_relaunch.h"

using namespace kavo::host::linux_client;

namespace {

void PrintVariable(const char* name) {
    const char* value = std::getenv(name);
    std::printf("%s=%s\n", name, value ? value : "");
}

bool Gone(pid_t pid) { return pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string command = argv[1];
    AdjustElevatedEnvironment();
    // start: the copy's start-up, then its end.
    if (command == "start") {
        PrintVariable("HOME");
        PrintVariable("XAUTHORITY");
        return 0;
    }
    // hold: the same, then it runs until a signal ends it.
    if (command == "hold") {
        PrintVariable("HOME");
        PrintVariable("XAUTHORITY");
        std::fflush(stdout);
        for (;;) ::pause();
    }
    // relaunch <log> <copies left> <predecessor>: once the copy that started this one has ended,
    // a window on the display; its line in the log once the display shows it; then, while copies
    // are left, the next copy started as a language change starts it.
    if (command == "relaunch" && argc == 5) {
        const pid_t predecessor = std::atoi(argv[4]);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!Gone(predecessor) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        KeepLibraryWritesOutOfUserHome();
        QApplication application(argc, argv);
        QWidget window;
        window.resize(160, 90);
        window.show();
        QElapsedTimer clock;
        clock.start();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
               clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const int left = std::atoi(argv[3]);
        {
            const char* xauthority = std::getenv("XAUTHORITY");
            std::ofstream(argv[2], std::ios::app)
                << "shown " << left << " exposed=" << (window.windowHandle()->isExposed() ? 1 : 0)
                << " XAUTHORITY=" << (xauthority ? xauthority : "") << "\n";
        }
        if (left > 0) {
            const bool started =
                StartSuccessorCopy(QCoreApplication::applicationFilePath(),
                                   {QStringLiteral("relaunch"), QString::fromLocal8Bit(argv[2]),
                                    QString::number(left - 1), QString::number(::getpid())});
            if (!started) std::ofstream(argv[2], std::ios::app) << "not started\n";
        }
        return 0;
    }
    return 2;
}
