/*
 * Checks what the process list's filter proxy shows and in which order, how change highlights and
 * exit fades run down, and how a process is looked up by key. Most tests hand a snapshot to the
 * fixture's Update, which gives the model its recently exited processes before the snapshot
 * itself, and then read rows through the proxy or colours from the model. Fades run on the
 * fixture's now, in milliseconds, while a snapshot's sample and exit times are in nanoseconds. A
 * spy on layoutChanged tells whether the proxy sorted again.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_lookup.h"
#include "host/linux_client/processes/process_table_model.h"
#include "tests/host/linux_client/processes/process_model_fixture.h"

namespace kavo::host::linux_client {
namespace {

using core::ProcessKey;
using test::SnapshotBuilder;

using test::Key;

// Smoothing is off so that a cell shows the CPU figure of the last sample; the orders and
// highlights expected below follow from those figures. Visible asks for a key with start 1, the
// default of Key.
struct Fixture : test::ProcessModelFixture {
    Fixture() { model.SetSmoothCpu(false); }
    bool Visible(std::uint32_t pid) const { return proxy.IndexOfProcess(Key(pid)).isValid(); }
    // Names of the process rows under a proxy parent, in view order.
    QStringList Names(const QModelIndex& parent) const {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(parent); ++row) {
            // The accessible text is the bare name. The display text of a followed process begins
            // with a flag mark.
            names << proxy.index(row, 0, parent).data(Qt::AccessibleTextRole).toString();
        }
        return names;
    }
};

// The calls after Process fill in that entry, up to the next Process. This gives the chain 1 > 2 >
// 3 with 4 beside 2, while 1234 and 40 have no parent. Editor has a capital so that a filter in
// small letters also tests case.
SnapshotBuilder Tree() {
    SnapshotBuilder b;
    b.Process(1, "init")
        .Cpu(1)
        .Process(2, "shell")
        .Parent(1)
        .User("alice")
        .Cpu(3)
        .Process(3, "Editor")
        .Parent(2)
        .Cpu(2)
        .Process(4, "sibling")
        .Parent(1)
        .Process(1234, "daemon")
        .Cpu(5)
        .Process(40, "browser")
        .App()
        .Cpu(9);
    return b;
}

TEST(ProcessFilterProxy, FilterShowsMatchesWithAncestorsOnly) {
    Fixture f;
    f.Update(Tree());
    // Text of nothing but spaces counts as no filter.
    f.proxy.SetFilterText("   ");
    EXPECT_TRUE(f.Visible(4));
    // Just 3 matches. 2 and 1 stay because a tree row cannot be shown without the rows above it; 4
    // shares the parent 1 but is neither a match nor an ancestor of one.
    f.proxy.SetFilterText("editor");
    EXPECT_TRUE(f.Visible(3));
    EXPECT_TRUE(f.Visible(2));
    EXPECT_TRUE(f.Visible(1));
    EXPECT_FALSE(f.Visible(4));
    EXPECT_FALSE(f.Visible(40));
    f.proxy.SetFilterText("1234");
    EXPECT_TRUE(f.Visible(1234));
    // The filter is still 1234. Following 4 keeps it visible without a match, and its parent 1
    // with it. The followed process is state of the model, so RefreshFilter makes the proxy judge
    // the rows again.
    f.model.SetFollowedProcess(Key(4));
    f.proxy.RefreshFilter();
    EXPECT_TRUE(f.Visible(4));
    EXPECT_TRUE(f.Visible(1));
    EXPECT_FALSE(f.Visible(3));
}

TEST(ProcessFilterProxy, SortOrderRules) {
    Fixture f;
    SnapshotBuilder b;
    b.Process(1, "beta")
        .Cpu(1)
        .Process(2, "Alpha")
        .Process(3, "alpha")
        .Cpu(3)
        .Process(4, "gamma")
        .Cpu(2)
        .Process(9, "app")
        .App();
    // Without the tree each process sits directly under its group, so one level holds the whole
    // order.
    f.model.SetTreeEnabled(false);
    f.Update(b);
    f.proxy.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(f.Names(f.proxy.index(1, 0)), (QStringList{"Alpha", "alpha", "beta", "gamma"}));
    // Group rows keep their places in both directions: applications (0) first, background
    // processes (1) second.
    for (const auto order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        f.proxy.sort(4, order);
        EXPECT_EQ(f.proxy.GroupIdAt(f.proxy.index(0, 0)), 0u);
        EXPECT_EQ(f.proxy.GroupIdAt(f.proxy.index(1, 0)), 1u);
    }
    const QModelIndex background = f.proxy.index(1, 0);
    f.proxy.sort(4, Qt::AscendingOrder);
    // Alpha was given no CPU figure and sorts below beta's 1, so it is first here and last in the
    // other direction.
    EXPECT_EQ(f.Names(background), (QStringList{"Alpha", "beta", "gamma", "alpha"}));
    f.proxy.sort(4, Qt::DescendingOrder);
    EXPECT_EQ(f.Names(f.proxy.index(1, 0)), (QStringList{"alpha", "gamma", "beta", "Alpha"}));
    EXPECT_FALSE(f.proxy.ProcessKeyAt(f.proxy.index(0, 0)));
    EXPECT_FALSE(f.proxy.GroupIdAt(f.proxy.index(0, 0, f.proxy.index(1, 0))));
}

TEST(ProcessFilterProxy, SortsAgainOnlyAfterAChange) {
    Fixture f;
    SnapshotBuilder b;
    b.Process(1, "beta").Cpu(1).Process(2, "alpha").Cpu(3).Process(3, "gamma").Cpu(2);
    f.model.SetTreeEnabled(false);
    f.Update(b);
    // The first call has no earlier order to rely on and sorts by CPU: 3, 2, 1. The spy comes
    // after it, so its count begins with the next sort.
    f.proxy.SortIfStale(4, Qt::DescendingOrder);
    EXPECT_EQ(f.Names(f.proxy.index(0, 0)), (QStringList{"alpha", "gamma", "beta"}));
    QSignalSpy layout(&f.proxy, &QAbstractItemModel::layoutChanged);
    f.Update(b);
    f.proxy.SortIfStale(4, Qt::DescendingOrder);
    EXPECT_EQ(layout.count(), 0);
    b.Mutable().processes[0].cpuPercent.value = 9.0;
    f.Update(b);
    f.proxy.SortIfStale(4, Qt::DescendingOrder);
    EXPECT_EQ(layout.count(), 1);
    EXPECT_EQ(f.Names(f.proxy.index(0, 0)), (QStringList{"beta", "alpha", "gamma"}));
    // An arrival makes the order stale too: delta's 5 belongs between 9 and 3.
    b.Process(4, "delta").Cpu(5);
    f.Update(b);
    f.proxy.SortIfStale(4, Qt::DescendingOrder);
    EXPECT_EQ(f.Names(f.proxy.index(0, 0)), (QStringList{"beta", "delta", "alpha", "gamma"}));
    f.proxy.SortIfStale(0, Qt::AscendingOrder);
    EXPECT_EQ(f.Names(f.proxy.index(0, 0)), (QStringList{"alpha", "beta", "delta", "gamma"}));
}

TEST(ProcessFilterProxy, ChangesThatLeaveEveryLevelInOrderMoveNothing) {
    Fixture f;
    SnapshotBuilder b;
    // Below 1 are a with 4 and b with 2; below a are c with 7 and d and e with 6 each. The tie is
    // there because equal neighbours count as being in order.
    b.Process(1, "init").Cpu(1);
    b.Process(2, "a").Parent(1).Cpu(4).Process(3, "b").Parent(1).Cpu(2);
    b.Process(4, "c").Parent(2).Cpu(7).Process(5, "d").Parent(2).Cpu(6);
    b.Process(6, "e").Parent(2).Cpu(6);
    f.Update(b);
    f.proxy.SortIfStale(4, Qt::DescendingOrder);
    EXPECT_EQ(f.Names(f.proxy.IndexOfProcess(Key(1))), (QStringList{"a", "b"}));
    EXPECT_EQ(f.Names(f.proxy.IndexOfProcess(Key(2))), (QStringList{"c", "d", "e"}));
    QSignalSpy layout(&f.proxy, &QAbstractItemModel::layoutChanged);

    // New figures on two levels, each level still in order and the tie still a tie.
    b.Mutable().processes[1].cpuPercent.value = 3.0;
    // Positions follow the order of building, so 1 is a and 3 is c. a drops to 3, still above b's
    // 2, and c to 6.5, still above the two 6s.
    b.Mutable().processes[3].cpuPercent.value = 6.5;
    f.Update(b);
    f.proxy.SortIfStale(4, Qt::DescendingOrder);
    EXPECT_EQ(layout.count(), 0);
    EXPECT_EQ(f.Names(f.proxy.IndexOfProcess(Key(2))), (QStringList{"c", "d", "e"}));

    // A grandchild overtakes its siblings: the tree sorts again.
    b.Mutable().processes[5].cpuPercent.value = 8.0;
    f.Update(b);
    f.proxy.SortIfStale(4, Qt::DescendingOrder);
    EXPECT_EQ(layout.count(), 1);
    // e now holds 8, c 6.5 and d 6. The level of a and b is still in order, so the check has to
    // look below it.
    EXPECT_EQ(f.Names(f.proxy.IndexOfProcess(Key(2))), (QStringList{"e", "c", "d"}));

    // The other direction is a new order, whatever the rows hold.
    f.proxy.SortIfStale(4, Qt::AscendingOrder);
    EXPECT_EQ(layout.count(), 2);
    EXPECT_EQ(f.Names(f.proxy.IndexOfProcess(Key(2))), (QStringList{"d", "c", "e"}));
}

// Holds SortsBefore, which compares two cell records, to the answer worked out from what
// SortValueOf gives for the same records. If the two drifted apart, rows would not stand in the
// order of their sort values.
TEST(ProcessFilterProxy, DirectSortComparisonAgreesWithSortRoleValues) {
    Fixture f;
    f.model.SetTreeEnabled(false);
    // 2^60 + 1 has no exact double, as a double holds 53 significant bits, so comparing memory by
    // way of doubles would lose the one byte between 1 and 2. Against the total of 2^62 both are
    // 25%.
    const std::uint64_t huge = std::uint64_t(1) << 60;
    SnapshotBuilder b;
    // 1 and 2 differ by a byte but show the same percentage; 3 and 30 miss figures.
    b.PhysicalMemoryTotal(huge * 4)
        .Process(1, "beta")
        .Cpu(1)
        .Memory(huge + 1)
        .DiskRead(5)
        .User("Bob")
        .Process(2, "Alpha")
        .Cpu(1)
        .Memory(huge)
        .User("alice")
        .Process(3, "alpha")
        .Memory(7)
        .Process(30, "")
        .Cpu(0.5)
        .Memory(7)
        .DiskRead(5);
    f.Update(b);
    std::vector<const ProcessCellRecord*> cells;
    for (const std::uint32_t pid : {1u, 2u, 3u, 30u}) {
        cells.push_back(f.model.CellAt(f.model.IndexOfProcess(Key(pid))));
        ASSERT_NE(cells.back(), nullptr);
    }
    for (const bool percents : {false, true}) {
        f.model.SetShowPercents(percents);
        for (int column = 0; column < kProcessColumnCount; ++column) {
            // Each pair is met both ways round, and each record also meets itself, where neither
            // may come first. A sort cannot work with a comparison that calls equal cells less.
            for (const auto* a : cells) {
                for (const auto* c : cells) {
                    const QVariant l = f.model.SortValueOf(*a, column);
                    const QVariant r = f.model.SortValueOf(*c, column);
                    // A missing value sorts before a present one, texts compare without case, and
                    // the rest goes by QVariant. Of two missing values neither is less.
                    const bool expected =
                        l.isValid() != r.isValid() ? r.isValid()
                        : l.userType() == QMetaType::QString
                            ? QString::compare(l.toString(), r.toString(), Qt::CaseInsensitive) < 0
                            : QVariant::compare(l, r) == QPartialOrdering::Less;
                    const auto before = f.model.SortsBefore(*a, *c, column, Qt::CaseInsensitive);
                    if (column == 2) continue;  // the status word is compared as translated
                    ASSERT_TRUE(before.has_value()) << column;
                    EXPECT_EQ(*before, expected) << "column " << column << " pids " << a->key.pid
                                                 << ' ' << c->key.pid << " percents " << percents;
                }
            }
        }
    }
}

TEST(ProcessChangeHighlights, IntensityFadeAndSwitchOff) {
    Fixture f;
    SnapshotBuilder b;
    for (std::uint32_t pid = 1; pid <= 11; ++pid) b.Process(pid, "p").Cpu(1).Memory(100);
    f.Update(b);
    // The first sample has nothing to be compared with, so it highlights nothing.
    EXPECT_FALSE(f.model.HasHighlights());
    for (auto& process : b.Mutable().processes) process.cpuPercent.value = 2.0;
    f.Update(b);
    // The eleven figures rise by the same point, yet the strength differs by process: 1 gets the
    // full 117.3, drawn as 117, and 11 a tenth of it, 11.73 + 0.5 cut to 12.
    EXPECT_EQ(f.model.ChangeHighlightColor(Key(1), kCpuColumn).alpha(), 117);
    EXPECT_EQ(f.model.ChangeHighlightColor(Key(11), kCpuColumn).alpha(),
              static_cast<int>(0.1 * 117.3 + 0.5));
    EXPECT_FALSE(f.model.ChangeHighlightColor(Key(1), kMemoryColumn).isValid());
    // Half the strength is gone after 650 ms: 58.65, rounded to 59.
    f.now += 650;
    EXPECT_EQ(f.model.ChangeHighlightColor(Key(1), kCpuColumn).alpha(), 59);
    const auto painted = f.model.CollectHighlights();
    EXPECT_EQ(painted.cpu.size(), 11u);
    EXPECT_TRUE(painted.memory.empty());
    // Switching off ends the highlights at once, but the cells were painted with colour. The next
    // CollectHighlights therefore lists the eleven once more for a last repaint, and the one after
    // it lists none.
    f.model.SetHighlightUpdates(false);
    EXPECT_FALSE(f.model.HasHighlights());
    const auto cleared = f.model.CollectHighlights();
    EXPECT_EQ(cleared.cpu.size(), 11u);
    EXPECT_TRUE(f.model.CollectHighlights().cpu.empty());
}

TEST(ProcessChangeHighlights, ExitFade) {
    Fixture f;
    SnapshotBuilder b;
    b.SampledAt(20'000'000'000)
        .Process(1, "live")
        .Process(2, "recent")
        .ExitedAt(18'000'000'000)
        .Process(3, "old")
        .ExitedAt(14'000'000'000);
    f.Update(b);
    // 2 ended two seconds before the sample, and the strength falls from 1 to 0 over five: 1 - 2/5
    // = 0.6. 3 ended six seconds before, so it has no value at all rather than a zero.
    EXPECT_DOUBLE_EQ(*f.model.ExitFadeStrength(Key(2)), 0.6);
    EXPECT_FALSE(f.model.ExitFadeStrength(Key(3)));
    EXPECT_TRUE(f.model.HasRecentChanges());
    // The clock carries the fade on without a new sample: 2 s at the sample plus 3 s makes the
    // full five.
    f.now += 3000;
    EXPECT_FALSE(f.model.HasRecentChanges());
}

// The table's highlight clock sleeps until the next moment a painted colour can change: no
// colour changes before it, one does at every wake, and it stops once every fade is over.
TEST(ProcessChangeHighlights, TheClockWakesOnlyWhenAPaintedColourChanges) {
    Fixture f;
    SnapshotBuilder b;
    b.SampledAt(20'000'000'000)
        .Process(1, "live")
        .Cpu(1)
        .Process(2, "recent")
        .ExitedAt(18'000'000'000);
    f.Update(b);
    b.Mutable().processes[0].cpuPercent.value = 40.0;
    f.Update(b);
    ASSERT_TRUE(f.model.HasHighlights());
    const auto colours = [&] {
        return std::pair{f.model.ChangeHighlightColor(Key(1), kCpuColumn).rgba(),
                         f.model.ExitFadeAlpha(Key(2))};
    };
    const std::int64_t start = f.now;
    int wakes = 0;
    while (const auto next = f.model.MsToNextHighlightStep()) {
        ASSERT_GE(*next, 1);
        const auto before = colours();
        // Stopping one millisecond short catches a moment that was named too late, the last
        // millisecond one that was named too early.
        f.now += *next - 1;
        EXPECT_EQ(colours(), before) << "at " << f.now - start;
        f.now += 1;
        EXPECT_NE(colours(), before) << "at " << f.now - start;
        // Ends the test if the model goes on naming moments after its fades should be over.
        ASSERT_LT(++wakes, 100);
    }
    // 32 steps of the change highlight, then the exit fade's own, 162.5 ms apart, to its end
    // three seconds after the start.
    EXPECT_GE(wakes, 32 + 8);
    EXPECT_LE(wakes, 32 + 20);
    // The exit fade was already two of its five seconds old at the start. It outlives the CPU
    // highlight and so sets the end.
    EXPECT_EQ(f.now - start, 3000);
    EXPECT_EQ(f.model.ExitFadeAlpha(Key(2)), 0);
}

// A painted cell asks for all its roles at once; the answers are those of one role at a time,
// for live, exited and group rows alike.
TEST(ProcessFilterProxy, GivesEveryRoleOfACellInOneRequestAsOneByOne) {
    Fixture f;
    SnapshotBuilder b = Tree();
    b.SampledAt(20'000'000'000).Process(7, "recent").Parent(2).ExitedAt(18'000'000'000);
    // pid 7 is absent from the first sample and arrives with the second as already exited, below
    // the live row 2.
    f.Update(Tree());
    f.Update(b);
    const int roles[] = {Qt::DisplayRole,       Qt::AccessibleTextRole, Qt::FontRole,
                         Qt::TextAlignmentRole, Qt::ForegroundRole,     Qt::BackgroundRole,
                         Qt::CheckStateRole,    Qt::DecorationRole,     kProcessSortRole};
    int exited = 0, groups = 0;
    std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
        for (int row = 0; row < f.proxy.rowCount(parent); ++row) {
            for (int column = 0; column < f.proxy.columnCount(parent); ++column) {
                const QModelIndex index = f.proxy.index(row, column, parent);
                std::vector<QModelRoleData> all(std::begin(roles), std::end(roles));
                index.multiData(all);
                for (const QModelRoleData& answer : all)
                    EXPECT_EQ(answer.data(), index.data(answer.role()))
                        << row << ' ' << column << " role " << answer.role();
            }
            const QModelIndex first = f.proxy.index(row, 0, parent);
            exited += f.proxy.ProcessKeyAt(first) == Key(7);
            groups += f.proxy.GroupIdAt(first).has_value();
            // Child rows hang under column 0, so the walk goes down from there.
            visit(first);
        }
    };
    visit({});
    // Without these counts the comparisons would also hold for a walk that met no exited row, no
    // group row or no row at all.
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(groups, 2);
}

// A painted cell's roles cost the proxy one mapping and the model one row lookup, not one of
// each per role.
TEST(ProcessFilterProxy, PassesACellsRolesToTheModelInOneRequest) {
    // Counts the calls that reach the model and passes them on. Qt's own multiData makes one data
    // call per role, so single would also show a model that falls back to that.
    struct CountingModel : ProcessTableModel {
        mutable int single = 0;
        mutable int multiple = 0;
        QVariant data(const QModelIndex& index, int role) const override {
            ++single;
            return ProcessTableModel::data(index, role);
        }
        void multiData(const QModelIndex& index, QModelRoleDataSpan span) const override {
            ++multiple;
            ProcessTableModel::multiData(index, span);
        }
    };
    CountingModel model;
    model.SetSmoothCpu(false);
    ProcessFilterProxyModel proxy(&model);
    SnapshotBuilder b = Tree();
    model.UpdateFromSnapshot(b.Get());
    const QModelIndex cell = proxy.IndexOfProcess(Key(2)).siblingAtColumn(kCpuColumn);
    ASSERT_TRUE(cell.isValid());
    std::array<QModelRoleData, 4> roles = {
        QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::TextAlignmentRole),
        QModelRoleData(Qt::ForegroundRole), QModelRoleData(Qt::BackgroundRole)};
    // Finding the cell may already have asked the model for data, so the counts start from zero
    // just before the request.
    model.single = model.multiple = 0;
    cell.multiData(roles);
    EXPECT_EQ(model.multiple, 1);
    EXPECT_EQ(model.single, 0);
    EXPECT_EQ(roles[0].data().toString(), QStringLiteral("3.0%"));
}

// With many short-lived processes the fades drive most repaints: a row is repainted only when
// its painted step changes, rows that exited at different moments step in the same frame, and
// an exit fade steps only in frames in which the change highlights step too.
TEST(ProcessChangeHighlights, FadesRepaintInFewSharedSteps) {
    Fixture f;
    SnapshotBuilder b;
    b.SampledAt(20'000'000'000).Process(1, "live").Cpu(1);
    f.Update(b);
    f.now += 1000;
    b = SnapshotBuilder();
    // The clock and the sample time have both moved on by one second. The exits lie 0, 70 and 13
    // ms before the sample, so steps counted from each exit on its own would fall at different
    // moments.
    b.SampledAt(21'000'000'000)
        .Process(1, "live")
        .Cpu(2)
        .Process(2, "make")
        .ExitedAt(21'000'000'000)
        .Process(3, "cc1plus")
        .ExitedAt(20'930'000'000)
        .Process(4, "ld")
        .ExitedAt(20'987'000'000);
    f.Update(b);
    ASSERT_TRUE(f.model.HasHighlights());
    EXPECT_EQ(f.model.ExitFadeAlpha(Key(2)), 77);

    const std::vector<std::uint32_t> exited{2, 3, 4};
    std::map<std::uint32_t, std::vector<int>> exitFrames;
    std::map<std::uint32_t, int> shownAlpha;
    std::vector<int> cpuFrames;
    int shownCpuAlpha = f.model.ChangeHighlightColor(Key(1), kCpuColumn).alpha();
    for (const std::uint32_t pid : exited) shownAlpha[pid] = f.model.ExitFadeAlpha(Key(pid));
    // Takes away what the update left to repaint. The alphas noted above are the ones painted at
    // this point, so from here on a listed row means a change against them.
    f.model.CollectHighlights();
    // Frames of the fastest animation rate, for a little longer than the exit fade.
    for (int frame = 1; frame * 33 <= 5300; ++frame) {
        f.now += 33;
        const ProcessHighlightChanges changes = f.model.CollectHighlights();
        const auto listed = [](const std::vector<ProcessKey>& keys, std::uint32_t pid) {
            return std::find(keys.begin(), keys.end(), Key(pid)) != keys.end();
        };
        // What is painted changes only in a frame that repaints it.
        const QColor cpu = f.model.ChangeHighlightColor(Key(1), kCpuColumn);
        // A finished highlight has no colour. Counting it as 0 makes the end of the fade a change
        // like the others.
        const int cpuAlpha = cpu.isValid() ? cpu.alpha() : 0;
        // The equality works both ways: a change that is not listed would stay unseen on screen,
        // and a listed row without a change would be a wasted repaint.
        EXPECT_EQ(listed(changes.cpu, 1), cpuAlpha != shownCpuAlpha) << "frame " << frame;
        if (listed(changes.cpu, 1)) cpuFrames.push_back(frame);
        shownCpuAlpha = cpuAlpha;
        for (const std::uint32_t pid : exited) {
            const int alpha = f.model.ExitFadeAlpha(Key(pid));
            EXPECT_EQ(listed(changes.exited, pid), alpha != shownAlpha[pid])
                << "pid " << pid << " frame " << frame;
            if (listed(changes.exited, pid)) exitFrames[pid].push_back(frame);
            shownAlpha[pid] = alpha;
        }
    }
    for (const std::uint32_t pid : exited) {
        EXPECT_EQ(shownAlpha[pid], 0) << pid;
        // 1/32 steps of the fade, not one repaint per alpha value.
        EXPECT_LE(exitFrames[pid].size(), 33u) << pid;
        // The lower bound keeps the fade smooth: one that went out in a few jumps would still pass
        // the upper bound.
        EXPECT_GE(exitFrames[pid].size(), 20u) << pid;
        // 70 ms is more than two frames, so equal lists mean shared steps and not just steps near
        // each other.
        EXPECT_EQ(exitFrames[pid], exitFrames[2]) << pid;
    }
    EXPECT_LE(cpuFrames.size(), 33u);
    EXPECT_GE(cpuFrames.size(), 20u);
    // After the last CPU step the exit fade goes on by itself, so the rule ends there. Frames were
    // noted in rising order, as binary_search needs.
    for (const int frame : exitFrames[2]) {
        if (frame > cpuFrames.back()) break;
        EXPECT_TRUE(std::binary_search(cpuFrames.begin(), cpuFrames.end(), frame))
            << "exit fade stepped alone in frame " << frame;
    }
}

TEST(ProcessLookup, ReusedPidAndExitedProcess) {
    SnapshotBuilder b;
    b.Process(5, "live", 100).Process(6, "gone", 7).ExitedAt(1);
    EXPECT_EQ(FindProcess(nullptr, Key(5, 100)), nullptr);
    // The same pid with another start is another process, so a key kept from before the pid was
    // reused finds nothing.
    EXPECT_EQ(FindProcess(&b.Get(), Key(5, 101)), nullptr);
    EXPECT_EQ(ProcessDisplayName(&b.Get(), Key(5, 100)), "live");
    // FindProcess also reaches exited processes, while ProcessDisplayName gives a null string for
    // them. A caller that wants the name of an exited process takes it from the record.
    const auto* exited = FindProcess(&b.Get(), Key(6, 7));
    ASSERT_NE(exited, nullptr);
    EXPECT_EQ(exited->name, "gone");
    EXPECT_TRUE(ProcessDisplayName(&b.Get(), Key(6, 7)).isNull());
}

}  // namespace
}  // namespace kavo::host::linux_client
