// A busy machine for many samples: processes arrive, exit, change parents and reuse pids, rows
// of exited processes linger, kernel threads come and go, all through the real proxy with sort
// and filter on and both models watched by Qt's model tester. Any inconsistency the proxy sees
// (it prints "invalid inserted rows" and drops its mapping) fails the test.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QtGlobal>
#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/host/linux_client/processes/process_model_fixture.h"

namespace kavo::host::linux_client {
namespace {

using test::SnapshotBuilder;

// Every warning Qt prints while the churn runs is a failure.
std::vector<std::string>* g_warnings = nullptr;
QtMessageHandler g_previous = nullptr;
void RecordWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (g_warnings && type != QtDebugMsg && type != QtInfoMsg)
        g_warnings->push_back(message.toStdString());
    if (g_previous) g_previous(type, context, message);
}

struct Process {
    std::uint64_t start = 1;
    std::uint32_t parent = 0;  // 0: none
    std::string name;
    bool kernel = false;
    bool app = false;
    std::uint64_t memory = 0;
};

struct Exited {
    std::uint32_t pid;
    Process process;
    std::int64_t at;
};

class Machine {
  public:
    explicit Machine(unsigned seed) : random_(seed) {
        for (std::uint32_t pid = 2; pid < 30; ++pid) Arrive(pid);
    }

    // One sample's worth of change.
    void Step(std::int64_t now) {
        // About as many arrive as exit, around 30 to 60 processes.
        const int arrivals = processes_.size() > 60 ? 0 : Pick(0, 5);
        for (int i = 0; i < arrivals; ++i) Arrive(NewPid());
        const int exits = processes_.size() < 30 ? 0 : Pick(0, 5);
        for (int i = 0; i < exits; ++i) Exit(RandomPid(), now);
        if (Pick(0, 3) == 0 && !processes_.empty()) {
            // Re-parenting: orphans go to another process, as to a subreaper.
            auto& process = processes_[RandomPid()];
            process.parent = Pick(0, 4) == 0 ? 0 : RandomPid();
        }
        if (Pick(0, 4) == 0 && !exited_.empty()) {
            // Pid reuse: a new process takes the pid of one that just exited.
            const Exited& gone = exited_[std::size_t(Pick(0, int(exited_.size()) - 1))];
            if (!processes_.contains(gone.pid)) Arrive(gone.pid);
        }
        for (auto& [pid, process] : processes_) {
            if (Pick(0, 2) == 0) process.memory = std::uint64_t(Pick(1, 1000)) * 4096;
            if (Pick(0, 40) == 0) process.name = Name();
            if (Pick(0, 60) == 0) process.app = !process.app;
        }
        std::erase_if(exited_, [&](const Exited& e) { return now - e.at > 3'000'000'000; });
    }

    SnapshotBuilder Snapshot(std::uint64_t generation, std::int64_t now) const {
        SnapshotBuilder b;
        b.Generation(generation).SampledAt(now).PhysicalMemoryTotal(1ULL << 32);
        for (const auto& [pid, process] : processes_) {
            b.Process(pid, process.name, process.start).Memory(process.memory).Cpu(double(pid % 7));
            // A parent that is not (or no longer) running leaves the process at the top.
            if (process.parent != 0) {
                const auto parent = processes_.find(process.parent);
                b.Parent(process.parent,
                         parent != processes_.end() ? parent->second.start : std::uint64_t(1));
            }
            if (process.kernel) b.KernelThread();
            if (process.app) b.App("linux-application-scope:" + std::to_string(pid));
        }
        for (const Exited& e : exited_) {
            b.Process(e.pid, e.process.name, e.process.start).Memory(e.process.memory);
            if (e.process.parent != 0) b.Parent(e.process.parent);
            b.ExitedAt(e.at);
        }
        return b;
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::string Name() {
        static const char* const names[] = {"bash", "app", "cat", "worker", "alpha", "zeta", "db"};
        return names[Pick(0, 6)];
    }
    std::uint32_t NewPid() {
        // A small pid space so reuse and neighbours of removed rows are common.
        for (;;) {
            const auto pid = std::uint32_t(Pick(2, 400));
            if (!processes_.contains(pid)) return pid;
        }
    }
    std::uint32_t RandomPid() {
        auto it = processes_.begin();
        std::advance(it, Pick(0, int(processes_.size()) - 1));
        return it->first;
    }
    void Arrive(std::uint32_t pid) {
        Process process;
        process.start = ++starts_;
        process.parent = processes_.empty() || Pick(0, 5) == 0 ? 0 : RandomPid();
        process.name = Name();
        process.kernel = Pick(0, 15) == 0;
        process.app = Pick(0, 6) == 0;
        process.memory = std::uint64_t(Pick(1, 1000)) * 4096;
        processes_[pid] = process;
    }
    void Exit(std::uint32_t pid, std::int64_t now) {
        const auto found = processes_.find(pid);
        if (found == processes_.end()) return;
        exited_.push_back({pid, found->second, now});
        processes_.erase(found);
    }

    std::mt19937 random_;
    std::map<std::uint32_t, Process> processes_;
    std::vector<Exited> exited_;
    std::uint64_t starts_ = 1000;
};

// Visits every row as an expanded view would, so the proxy keeps a mapping under every parent.
int WalkAll(const QAbstractItemModel& model, const QModelIndex& parent) {
    int rows = 0;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        ++rows;
        rows += WalkAll(model, model.index(row, 0, parent));
    }
    return rows;
}

TEST(ProcessModelChurn, ThousandsOfSamplesKeepModelAndProxyConsistent) {
    const std::uint64_t kSamples = 500;
    struct Run {
        bool tree;
        unsigned seed;
        int sortColumn;
        Qt::SortOrder order;
        const char* filter;
    };
    const Run runs[] = {
        {true, 1, 0, Qt::AscendingOrder, "a"},
        {true, 2, 3, Qt::DescendingOrder, ""},
        {false, 3, 0, Qt::DescendingOrder, "a"},
        {false, 4, 3, Qt::AscendingOrder, ""},
    };
    std::vector<std::string> warnings;
    g_warnings = &warnings;
    g_previous = qInstallMessageHandler(RecordWarning);
    for (const Run& run : runs) {
        SCOPED_TRACE(::testing::Message() << "tree " << run.tree << " seed " << run.seed);
        test::ProcessModelFixture f;
        f.model.SetTreeEnabled(run.tree);
        f.model.SetSmoothCpu(false);
        f.proxy.SetFilterText(QString::fromLatin1(run.filter));
        Machine machine(run.seed);
        for (std::uint64_t sample = 1; sample <= kSamples && warnings.empty(); ++sample) {
            f.now += 1'000'000'000;
            if (sample > 1) machine.Step(f.now);
            f.Update(machine.Snapshot(sample, f.now));
            f.proxy.SortIfStale(run.sortColumn, run.order);
            WalkAll(f.proxy, {});
            if (sample % 97 == 0) f.proxy.SetFilterText(sample % 2 ? "" : "a");
            if (sample % 53 == 0) f.model.SetHideKernelThreads(sample % 2 == 0);
            // Collapse and expand a parent now and then, as a reader does.
            if (sample % 29 == 0 && f.model.rowCount({}) > 0) {
                const auto key = f.model.ProcessKeyOf(f.model.index(0, 0));
                if (key) f.model.SetProcessCollapsed(*key, sample % 58 == 0);
            }
        }
    }
    qInstallMessageHandler(g_previous);
    g_warnings = nullptr;
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

}  // namespace
}  // namespace kavo::host::linux_client
