#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <array>
#include <memory>

#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/app/elevated_relaunch.h"
#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/app/startup_options.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/window/task_manager_window.h"

// Starting this program again: elevated through pkexec, or in another interface language.
namespace kavo::host::linux_client {
namespace {

constexpr int kRelaunchPollMs = 300;
constexpr std::int64_t kRelaunchGiveUpMs = 120000;

// Language codes by position of the Settings page's language selector.
constexpr std::array<const char*, 9> kRelaunchLanguageCodes{"",   "en", "es",      "de",     "fr",
                                                            "nl", "cs", "zh-Hans", "zh-Hant"};

QStringList RelaunchCandidatesFor(int packageKind) {
    return RelaunchExecutableCandidates(packageKind, QCoreApplication::applicationFilePath(),
                                        qEnvironmentVariable("APPIMAGE"));
}

bool RunningAsRoot(const AboutSeams& seams) {
    return seams.runningAsRoot ? seams.runningAsRoot() : IsRunningAsRoot();
}

int PackageKind(const AboutSeams& seams) {
    return seams.packageKind ? seams.packageKind() : RunningPackageKind();
}

}  // namespace

void TaskManagerWindow::RelaunchElevated() {
    if (RunningAsRoot(seams_.about)) return;
    std::vector<std::string> arguments;
    if (pageStack_) {
        const int index = pageStack_->currentIndex();
        if (index >= 0 && index < kPageCount) {
            const QString id = PageIdForIndex(index);
            if (!id.isEmpty()) arguments.push_back(("--start-page=" + id).toStdString());
        }
    }
    arguments.push_back(std::string("--system-color-scheme=") +
                        (SystemPrefersDark() ? "dark" : "light"));
    arguments.push_back(std::string("--system-contrast=") +
                        (desktop_.highContrast ? "high" : "normal"));

    int pid = 0;
    for (const QString& candidate : RelaunchCandidatesFor(PackageKind(seams_.about))) {
        const std::string executable = candidate.toStdString();
        pid = seams_.about.launchElevated ? seams_.about.launchElevated(executable, arguments)
                                          : LaunchElevatedInstance(executable, arguments);
        if (pid > 0) break;
    }
    if (pid <= 0) {
        Ask(PromptKind::warning, tr("Run as administrator"),
            tr("An elevated instance could not be started. Running the client as administrator "
               "needs polkit's pkexec."));
        return;
    }
    WatchElevatedInstance(pid);
}

// Polls without blocking: authorisation can take as long as the user needs to type a password,
// and the window stays usable meanwhile.
void TaskManagerWindow::WatchElevatedInstance(int pid) {
    auto* timer = new QTimer(this);
    timer->setInterval(kRelaunchPollMs);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    const auto now = [this, clock]() -> std::int64_t {
        return seams_.about.monotonicMs ? seams_.about.monotonicMs() : clock->elapsed();
    };
    const std::int64_t launchedAt = now();
    connect(timer, &QTimer::timeout, this, [this, timer, now, launchedAt, pid] {
        const int state = seams_.about.pollElevated ? seams_.about.pollElevated(pid)
                                                    : int(PollElevatedInstance(pid));
        if (state == 0 && now() - launchedAt < kRelaunchGiveUpMs) return;
        timer->stop();
        timer->deleteLater();
        if (state == 3) {
            Ask(PromptKind::warning, tr("Run as administrator"),
                tr("An elevated instance could not be started. polkit did not authorize it: "
                   "there may be no authentication agent in this session."));
        } else if (state == 1) {
            EndForSuccessor();
        }
    });
    timer->start();
}

void TaskManagerWindow::RelaunchForLanguage(int index) {
    const int position = std::clamp(index, 0, int(kRelaunchLanguageCodes.size()) - 1);
    const std::string code = kRelaunchLanguageCodes[std::size_t(position)];
    liveSettings_.applicationLanguage = code;
    // The successor reads the settings file as it starts: the new language must be on disk
    // first, and no queued older copy may land after it.
    if (!SaveSettingsNow()) {
        // The failure is on the status line; the change stays queued for the next write.
        RequestSettingsSave();
        return;
    }

    // A trace that cannot be saved asks now, while there is still one copy: once the successor
    // runs, this one has to end.
    if (!FinishFlightRecordingBeforeClose()) return;

    QStringList arguments{QStringLiteral("--language-relaunch")};
    if (!code.empty()) arguments << QStringLiteral("--language") << QString::fromStdString(code);
    for (const QString& candidate : RelaunchCandidatesFor(PackageKind(seams_.about))) {
        const bool started = seams_.about.startDetached
                                 ? seams_.about.startDetached(candidate, arguments)
                                 : StartSuccessorCopy(candidate, arguments);
        if (started) {
            EndForSuccessor();
            return;
        }
    }
}

// The application's quit alone would close the window only as far as its close button does:
// into the notification area, leaving the popout and the tray icons of a second copy behind.
// The window closes as for File > Exit (settings written, popout gone) and the event loop then
// ends even when some other top-level window is still open.
void TaskManagerWindow::EndForSuccessor() {
    CloseAndQuit();
    if (!quitRequested_) return;  // the user kept the window for a trace that was not saved
    if (seams_.about.quitApplication) {
        seams_.about.quitApplication();
    } else {
        QCoreApplication::quit();
    }
}

}  // namespace kavo::host::linux_client
