// GUI-thread cost of one sample on the Processes page: the model update plus the proxy's
// re-filter and re-sort by CPU, with a fifth of the figures changing and 1 % of processes
// starting and ending per sample.
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"

namespace {

using kavo::core::ObservedValueStatus;
using kavo::core::ProcessSnapshot;
using kavo::core::SystemSnapshot;
namespace client = kavo::host::linux_client;

// Generates a process tree from a fixed seed and measures how long the table model and its sorting
// proxy take to absorb each altered snapshot. MakeProcess derives the stable fields from the pid
// and draws only CPU and memory at random, and a start identity is always pid * 7, so a parent's
// key can be rebuilt from its pid alone. MeasureMs fills the model once untimed, then for 40
// samples edits the snapshot, starts the clock and runs update, filter and sort in that order. It
// returns the mean, and main calls it for two sizes to show how the cost grows.
ProcessSnapshot MakeProcess(std::uint32_t pid, std::uint32_t parentPid, std::mt19937& random) {
    ProcessSnapshot process;
    process.key = {pid, pid * 7ULL, std::nullopt};
    // Pid 1 is made with parent 0 and so has no parent key. For parent 3 the key is {3, 21}, equal
    // to the one process 3 carries itself.
    if (parentPid != 0) process.parent = kavo::core::ProcessKey{parentPid, parentPid * 7ULL, {}};
    process.parentPid = parentPid;
    process.name = "process-" + std::to_string(pid);
    process.userName = {"user" + std::to_string(pid % 5), ObservedValueStatus::valid};
    process.executablePath = {"/usr/bin/" + process.name, ObservedValueStatus::valid};
    process.processClass = pid % 10 == 0 ? kavo::core::ProcessClass::apps
                                         : kavo::core::ProcessClass::background;
    process.state = kavo::core::ProcessState::sleeping;
    process.threadCount = 1 + pid % 8;
    process.cpuPercent.status = ObservedValueStatus::valid;
    // Draws 0.0 to 99.9 in steps of a tenth.
    process.cpuPercent.value = static_cast<double>(random() % 1000) / 10.0;
    process.residentMemoryBytes.status = ObservedValueStatus::valid;
    // A whole number of 4,096-byte units, from 1 to 100,000, so never zero.
    process.residentMemoryBytes.value = 4096ULL * (1 + random() % 100000);
    process.linuxVirtualMemoryBytes = process.residentMemoryBytes;
    process.linuxFileDescriptorCount.status = ObservedValueStatus::valid;
    process.linuxFileDescriptorCount.value = 3 + pid % 50;
    return process;
}

double MeasureMs(int count) {
    // The constant seed gives every call the same sequence of draws, which keeps figures from
    // separate runs comparable.
    std::mt19937 random(42);
    SystemSnapshot snapshot;
    snapshot.system.physicalMemoryTotalBytes.status = ObservedValueStatus::valid;
    snapshot.system.physicalMemoryTotalBytes.value = 16ULL << 30;
    std::uint32_t nextPid = 2;
    snapshot.processes.push_back(MakeProcess(1, 0, random));
    while (static_cast<int>(snapshot.processes.size()) < count) {
        // The parent is picked among processes already in the list, so it exists before its child
        // and no cycle can form.
        const std::uint32_t parent = snapshot.processes[random() % snapshot.processes.size()].key.pid;
        // A picked pid divisible by 3 is kept as parent, otherwise pid 1 is used: 9 stays 9, while
        // 7 becomes 1. The tree gets some depth but most processes hang directly under the root.
        snapshot.processes.push_back(MakeProcess(nextPid++, parent % 3 == 0 ? parent : 1, random));
    }

    client::ProcessTableModel model;
    // The proxy holds on to the model, so the model is declared first and destroyed last.
    client::ProcessFilterProxyModel proxy(&model);
    model.SetSmoothCpu(false);
    // The first fill happens before the timing, so the measured updates work on a model that
    // already has its rows.
    model.UpdateFromSnapshot(snapshot);
    // Every generated name contains this text, so the filter has a pattern to test on each row.
    proxy.SetFilterText("process");
    proxy.sort(4, Qt::DescendingOrder);

    constexpr int kSamples = 40;
    double totalMs = 0.0;
    int resets = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        // 1 % end (leaves only, so the tree shape holds) and as many start under pid 1.
        const int churn = std::max(1, count / 100);
        for (int i = 0; i < churn; ++i) {
            auto& list = snapshot.processes;
            // Stops before index 0, so pid 1 is never removed and stays available as a parent.
            for (std::size_t at = list.size() - 1; at > 0; --at) {
                const auto pid = list[at].key.pid;
                const bool hasChild = std::any_of(list.begin(), list.end(), [&](const auto& p) {
                    return p.parentPid == pid;
                });
                if (!hasChild) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                }
            }
            // Pids only count up, so a new process never takes over the key of an ended one. One
            // removal and one addition per pass keep the list at its original length.
            list.push_back(MakeProcess(nextPid++, 1, random));
        }
        // All changes to the snapshot are finished before the clock starts.
        for (auto& process : snapshot.processes) {
            if (random() % 5 == 0) {
                process.cpuPercent.value = static_cast<double>(random() % 1000) / 10.0;
            }
        }
        const auto start = std::chrono::steady_clock::now();
        // A true result is counted as a model reset; none is expected, as the model should take
        // these changes row by row.
        resets += model.UpdateFromSnapshot(snapshot) ? 1 : 0;
        proxy.RefreshFilter();
        proxy.sort(4, Qt::DescendingOrder);
        totalMs += std::chrono::duration<double, std::milli>(
                       std::chrono::steady_clock::now() - start)
                       .count();
    }
    // Goes to stderr, so the summary on stdout keeps its form, and the run still reports its
    // figures.
    if (resets != 0) std::fprintf(stderr, "unexpected resets: %d\n", resets);
    return totalMs / kSamples;
}

}  // namespace

int main(int argc, char** argv) {
    // Only a default: a platform already chosen in the environment is kept. It has to be set
    // before the application object is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const double small = MeasureMs(1000);
    const double large = MeasureMs(5000);
    std::printf("processes=1000 update_ms=%.2f processes=5000 update_ms=%.2f\n", small, large);
    return 0;
}
