#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QObject;

namespace kavo::host::linux_client {

struct SummonShortcutStatus;

// The window's ways out to the desktop for relaunching and the summon shortcut. Empty members
// mean the real ones; tests put fakes in.
struct AboutSeams {
    // Starts an elevated copy; the pkexec child's pid, or 0 or less when nothing started.
    std::function<int(const std::string& executable, const std::vector<std::string>& arguments)>
        launchElevated;
    // 0 waiting, 1 the elevated program runs, 2 cancelled by the user, 3 failed.
    std::function<int(int pid)> pollElevated;
    // Starts the successor of a language change; true once it was started.
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    // Ends the event loop once the successor runs.
    std::function<void()> quitApplication;
    // Milliseconds on a monotonic clock; times the elevated start's watch.
    std::function<std::int64_t()> monotonicMs;
    std::function<bool()> runningAsRoot;
    std::function<int()> packageKind;

    std::function<void(QObject* window, std::function<void()> onActivated, bool enabled)>
        installSummon;
    std::function<void(QObject* window)> releaseSummon;
    std::function<void(QObject* window, std::function<void(const SummonShortcutStatus&)>)>
        observeSummon;
    std::function<SummonShortcutStatus(const QObject* window)> currentSummon;
    std::function<bool(QObject* window)> rebindSummon;
};

}  // namespace kavo::host::linux_client
