/*
 * Checks how ProcessTableModel turns one snapshot after another into rows, signals and cell texts.
 * Update returns true when the model was reset and false when it worked the snapshot into the rows
 * it had; tests read that answer together with spies, which are attached after the first sample so
 * that they count just the later signals. Rows are addressed by process key, because row numbers
 * change as processes come and go. CPU smoothing is on unless a test turns it off. The last tests
 * cover column ids and status words, which need no model.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>
#include <limits>
#include <set>

#include "host/linux_client/format/value_texts.h"
#include "tests/host/linux_client/processes/process_model_fixture.h"
#include "tests/host/linux_client/support/context_tagging_translator.h"

namespace kavo::host::linux_client {
namespace {

using core::ObservedValueStatus;
using core::ProcessKey;
using test::SnapshotBuilder;

using test::Key;

// Text finds the row by key and then asks for the wanted column under the same parent, since a row
// number means something only together with its parent. It reads the model and not the proxy, so a
// filter or a sort order does not matter to it.
struct Fixture : test::ProcessModelFixture {
    QString Text(const ProcessKey& key, int column, int role = Qt::DisplayRole) const {
        const QModelIndex at = model.IndexOfProcess(key);
        return model.index(at.row(), column, at.parent()).data(role).toString();
    }
    QModelIndex ParentOf(const ProcessKey& key) const { return model.IndexOfProcess(key).parent(); }
};

// Tests below reach into processes by position, which is the order of building: 0 is the parent
// 10, 1 the child 11 and 2 the application 20. With the two group rows that makes five rows.
// Against the total of 1000, the parent's memory of 100 is 10.0%.
SnapshotBuilder Family() {
    SnapshotBuilder b;
    b.PhysicalMemoryTotal(1000)
        .Process(10, "parent")
        .Cpu(5)
        .Memory(100)
        .Process(11, "child")
        .Parent(10)
        .Cpu(1)
        .Memory(50)
        .Process(20, "app")
        .App("linux-application-scope:a")
        .Cpu(2)
        .Memory(10);
    return b;
}

TEST(ProcessTableModelUpdates, FirstResetsThenUnchangedEmitsNothing) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    EXPECT_TRUE(f.Update(Family()));
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&f.model, &QAbstractItemModel::modelReset);
    // Family builds a second, equal snapshot, so the model has to compare contents. A signal here
    // would make the views repaint for nothing.
    EXPECT_FALSE(f.Update(Family()));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
}

TEST(ProcessTableModelUpdates, OneChangedFigureTouchesOneRowAllColumns) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    f.Update(Family());
    SnapshotBuilder next = Family();
    // Position 1 is the child 11. Its parent is expanded and shows its own figures, so no other
    // row changes.
    next.Mutable().processes[1].cpuPercent.value = 7.0;
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    EXPECT_FALSE(f.Update(next));
    ASSERT_EQ(changed.count(), 1);
    const auto topLeft = changed[0][0].value<QModelIndex>();
    const auto bottomRight = changed[0][1].value<QModelIndex>();
    EXPECT_EQ(f.model.ProcessKeyOf(topLeft), Key(11));
    EXPECT_EQ(topLeft.column(), 0);
    EXPECT_EQ(bottomRight.column(), 12);
    EXPECT_EQ(bottomRight.row(), topLeft.row());
}

TEST(ProcessTableModelUpdates, ChangedMemoryTotalTouchesEveryRow) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    f.Update(Family());
    SnapshotBuilder next = Family();
    // The total belongs to no single process, yet a new one reaches rows whose own figures stay
    // the same, group rows included.
    next.PhysicalMemoryTotal(2000);
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    EXPECT_FALSE(f.Update(next));
    // Neighbouring rows share one signal, so count the rows the signals cover.
    std::set<std::pair<std::uint32_t, bool>> touched;  // (pid or group id, group row)
    for (const auto& signal : changed) {
        const auto topLeft = signal[0].value<QModelIndex>();
        const auto bottomRight = signal[1].value<QModelIndex>();
        EXPECT_EQ(topLeft.column(), 0);
        EXPECT_EQ(bottomRight.column(), 12);
        EXPECT_EQ(topLeft.parent(), bottomRight.parent());
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            const QModelIndex at = f.model.index(row, 0, topLeft.parent());
            // A group id can be the same number as a pid. The flag in the pair keeps the two kinds
            // of row apart in the set.
            if (const auto key = f.model.ProcessKeyOf(at)) touched.insert({key->pid, false});
            if (const auto group = f.model.GroupIdOf(at)) touched.insert({*group, true});
        }
    }
    EXPECT_EQ(touched.size(), 5u);  // three processes, two group rows
}

// Hundreds of processes can end or change in one sample: the views get one signal per run of
// neighbouring rows, and the rows left behind stay where the model tester expects them.
TEST(ProcessTableModelUpdates, ExitsAndChangesOfNeighbouringRowsArriveAsRanges) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    // The parent keeps its figure of 1 while the children take the one passed in, so a changed
    // figure means a child.
    const auto machine = [](std::initializer_list<std::uint32_t> children, double cpu) {
        SnapshotBuilder b;
        b.PhysicalMemoryTotal(1000).Process(10, "parent").Cpu(1).Memory(100);
        for (const std::uint32_t pid : children) {
            b.Process(pid, "child-" + std::to_string(pid)).Parent(10).Cpu(cpu).Memory(10);
        }
        return b;
    };
    f.Update(machine({11, 12, 13, 14, 15, 16}, 1));
    // 10 stays where it is through the update, so this index still serves for comparison
    // afterwards.
    const QModelIndex parent = f.model.IndexOfProcess(Key(10));
    ASSERT_EQ(f.model.rowCount(parent), 6);

    QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    // Children 11 to 16 are rows 0 to 5. 12, 13 and 14 go as rows 1 to 3 and 16 goes as row 5; 15
    // stays between them at row 4, hence two ranges. Arguments 1 and 2 of rowsRemoved are the
    // first and the last row.
    EXPECT_FALSE(f.Update(machine({11, 15}, 3)));
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed[0][1].toInt(), 5);  // 16 first, so 12 to 14 keep their numbers
    EXPECT_EQ(removed[0][2].toInt(), 5);
    EXPECT_EQ(removed[1][1].toInt(), 1);
    EXPECT_EQ(removed[1][2].toInt(), 3);
    EXPECT_EQ(f.model.ProcessKeyOf(f.model.index(0, 0, parent)), Key(11));
    EXPECT_EQ(f.model.ProcessKeyOf(f.model.index(1, 0, parent)), Key(15));
    // 15 has moved up from row 4, and the lookup by key has to follow.
    EXPECT_EQ(f.model.IndexOfProcess(Key(15)).row(), 1);
    EXPECT_FALSE(f.model.IndexOfProcess(Key(13)).isValid());
    // Both remaining children changed their figure; the group row's count changed too.
    std::vector<std::pair<int, int>> underParent;
    for (const auto& signal : changed) {
        if (signal[0].value<QModelIndex>().parent() != parent) continue;
        underParent.emplace_back(signal[0].value<QModelIndex>().row(),
                                 signal[1].value<QModelIndex>().row());
    }
    // The rows are numbered as they stand after the removals, so 11 and 15 are neighbours by now
    // and fit in one range.
    EXPECT_EQ(underParent, (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST(ProcessTableModelUpdates, InPlaceUpdateFollowsTextsAndCollapsedTotals) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    f.Update(Family());
    // Collapsing comes before the spy, so its own signal is not counted below.
    f.model.SetProcessCollapsed(Key(10), true);
    SnapshotBuilder next = Family();
    auto& child = next.Mutable().processes[1];
    child.name = "renamed";
    child.searchText = "--only-in-the-command-line";
    child.cpuPercent.value = 4.0;
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    EXPECT_FALSE(f.Update(next));
    EXPECT_EQ(f.Text(Key(11), 0), "renamed");
    EXPECT_EQ(f.Text(Key(10), 4), "9.0%");  // the collapsed parent's total follows its child
    // 10 and 11 change together but lie under different parents. One dataChanged covers rows of
    // one parent, so it takes two.
    ASSERT_EQ(changed.count(), 2);
    std::set<std::uint32_t> touched;
    for (const auto& signal : changed) {
        touched.insert(f.model.ProcessKeyOf(signal[0].value<QModelIndex>())->pid);
    }
    EXPECT_EQ(touched, (std::set<std::uint32_t>{10, 11}));
    // These words are in the child's search text and not in its name, so the match shows that the
    // in-place update carried that field along.
    f.proxy.SetFilterText("only-in-the-command");
    EXPECT_TRUE(f.proxy.IndexOfProcess(Key(11)).isValid());
    EXPECT_FALSE(f.proxy.IndexOfProcess(Key(20)).isValid());
    f.proxy.SetFilterText({});

    // The same texts again change nothing; an emptied name falls back to the dash.
    changed.clear();
    EXPECT_FALSE(f.Update(next));
    EXPECT_EQ(changed.count(), 0);
    next.Mutable().processes[1].name.clear();
    f.Update(next);
    EXPECT_EQ(f.Text(Key(11), 0), "\u2014");
}

TEST(ProcessTableModelUpdates, ArrivalsAndExitsAreRowInsertsAndRemoves) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    f.Update(Family());
    SnapshotBuilder next = Family();
    // Position 1 is the child 11. The other processes keep their parents, so one row goes out and
    // one comes in. A reset would also arrive at the right rows, but it makes a view lose its
    // selection and its open branches.
    next.Mutable().processes.erase(next.Mutable().processes.begin() + 1);
    next.Process(30, "new").Parent(10);
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&f.model, &QAbstractItemModel::rowsRemoved);
    EXPECT_FALSE(f.Update(next));
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_FALSE(f.model.IndexOfProcess(Key(11)).isValid());
    EXPECT_EQ(f.model.ProcessKeyOf(f.ParentOf(Key(30))), Key(10));
}

TEST(ProcessTableModelUpdates, InterleavedArrivalsGoInAsOneRangePerParentInArrivalOrder) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    const auto machine = [](bool arrivals) {
        SnapshotBuilder b;
        b.Process(10, "ten").Process(11, "ten-old").Parent(10).Process(20, "twenty");
        if (!arrivals) return b;
        // 51 comes before its parent 50, so it finds its place only after 52 has.
        b.Process(31, "a")
            .Parent(10)
            .Process(41, "b")
            .Parent(20)
            .Process(51, "c")
            .Parent(50)
            .Process(32, "d")
            .Parent(10)
            .Process(50, "e")
            .Parent(10)
            .Process(42, "f")
            .Parent(20)
            .Process(52, "g")
            .Parent(50);
        return b;
    };
    f.Update(machine(false));
    QSignalSpy inserted(&f.model, &QAbstractItemModel::rowsInserted);
    EXPECT_FALSE(f.Update(machine(true)));
    const auto children = [&](std::uint32_t pid) {
        std::vector<std::uint32_t> pids;
        const QModelIndex parent = f.model.IndexOfProcess(Key(pid));
        for (int row = 0; row < f.model.rowCount(parent); ++row) {
            pids.push_back(f.model.ProcessKeyOf(f.model.index(row, 0, parent))->pid);
        }
        return pids;
    };
    // The new rows go behind the old child 11, in the order of the sample.
    EXPECT_EQ(children(10), (std::vector<std::uint32_t>{11, 31, 32, 50}));
    EXPECT_EQ(children(20), (std::vector<std::uint32_t>{41, 42}));
    EXPECT_EQ(children(50), (std::vector<std::uint32_t>{52, 51}));
    // One range under 10, one under 20, one under the new 50 after 50 itself went in.
    std::vector<std::pair<std::uint32_t, int>> ranges;
    // rowsInserted carries the parent and the first and last new row, so last minus first plus 1
    // is the number that went in. A parent that is a group row has no pid and is noted as 0.
    for (const auto& signal : inserted) {
        const auto parent = f.model.ProcessKeyOf(signal[0].value<QModelIndex>());
        ranges.emplace_back(parent ? parent->pid : 0, signal[2].toInt() - signal[1].toInt() + 1);
    }
    // 10 gets 31, 32 and 50 in one go, although arrivals for 20 and 50 stand between them in the
    // sample.
    EXPECT_EQ(ranges, (std::vector<std::pair<std::uint32_t, int>>{{10, 3}, {20, 2}, {50, 2}}));
}

TEST(ProcessTableModelUpdates, ShapeChangesReset) {
    {
        Fixture f;
        f.Update(Family());
        // The setting arranges the same sample in different rows, so the next Update resets, both
        // when the tree goes off and when it comes back.
        f.model.SetTreeEnabled(false);
        EXPECT_TRUE(f.Update(Family()));
        f.model.SetTreeEnabled(true);
        EXPECT_TRUE(f.Update(Family()));
    }
    {
        Fixture f;
        f.Update(Family());
        SnapshotBuilder moved = Family();
        moved.Process(12, "other").Memory(1);
        // 11 leaves 10 for the new process 12. An arrival alone does not reset, as the tests above
        // show; it is the changed parent that does.
        moved.Mutable().processes[1].parent = Key(12);
        f.Update(Family());
        EXPECT_TRUE(f.Update(moved));
    }
    {
        Fixture f;
        f.Update(Family());
        SnapshotBuilder duplicate = Family();
        // Two entries now share one key. Rows are found by key, so the model starts afresh, and
        // the lookup must still end at a row with that key.
        duplicate.Process(20, "again");
        EXPECT_TRUE(f.Update(duplicate));
        EXPECT_EQ(f.model.ProcessKeyOf(f.model.IndexOfProcess(Key(20))), Key(20));
    }
}

TEST(ProcessTableModelShape, ParentInOtherGroupAndCycles) {
    Fixture f;
    SnapshotBuilder b;
    b.Process(1, "bg")
        .Process(2, "app")
        .App()
        .Parent(1)
        .Process(5, "a")
        .Parent(6)
        .Process(6, "b")
        .Parent(5);
    f.Update(b);
    // 2 is an application whose parent is a background process. It does not hang under a row of
    // the other group but goes directly under its own.
    EXPECT_EQ(f.model.GroupIdOf(f.ParentOf(Key(2))), 0u);
    // The earlier member of the cycle goes under its group, the other stays under it.
    EXPECT_EQ(f.model.GroupIdOf(f.ParentOf(Key(5))), 1u);
    EXPECT_EQ(f.model.ProcessKeyOf(f.ParentOf(Key(6))), Key(5));
}

TEST(ProcessTableModelShape, GroupCountsAndCountCheck) {
    Fixture f;
    SnapshotBuilder b;
    b.SampledAt(10'000'000'000)
        .Process(1, "a1")
        .App("scope:x")
        .Process(2, "a2")
        .App("scope:x")
        .Process(3, "a3")
        .App()
        .Process(4, "a4")
        .App()
        .Process(99, "self")
        .Process(7, "kthread")
        .KernelThread()
        .Process(8, "bg")
        .Process(50, "gone")
        .ExitedAt(9'000'000'000)
        .Process(99, "self-exited", 5)
        .ExitedAt(9'000'000'000);
    f.model.SetExcludedPid(99);
    f.model.SetHideKernelThreads(true);
    f.Update(b);
    // 1 and 2 share a scope and count as one application; 3 and 4 count as one each.
    EXPECT_EQ(f.model.index(0, 0).data().toString(), "Applications (3)");
    // self and kthread get no row, which leaves bg and the exited gone in this group.
    EXPECT_EQ(f.model.index(1, 0).data().toString(), "Background processes (2)");
    EXPECT_EQ(f.model.ExcludedProcessCount(), 2);
    EXPECT_EQ(f.model.ExitedRowCount(), 1);
    // The snapshot lists 7 live processes, as the exited ones are held apart in recentlyExited.
    // The model has 6 process rows: 1 to 4, 8 and the exited 50. 6 + 2 left out - 1 exited gives 7
    // again.
    EXPECT_EQ(
        static_cast<int>(b.Get().processes.size()),
        f.model.ProcessRowCount() + f.model.ExcludedProcessCount() - f.model.ExitedRowCount());
    EXPECT_TRUE(f.model.IsExitedProcess(Key(50)));
    // The excluded pid is left out whatever its start value, among the exited processes too.
    EXPECT_FALSE(f.model.IndexOfProcess(Key(99, 5)).isValid());
}

TEST(ProcessTableModelShape, EmptySnapshotHasNoGroupRows) {
    Fixture f;
    // A group without processes has no row, so here even the top level is empty.
    f.Update(SnapshotBuilder{});
    EXPECT_EQ(f.model.rowCount(), 0);
}

TEST(ProcessTableModelFigures, CpuSmoothing) {
    Fixture f;
    SnapshotBuilder first;
    first.Process(1, "p").Cpu(0, 1'000'000'000);
    f.Update(first);
    SnapshotBuilder second;
    second.Process(1, "p").Cpu(100, 2'000'000'000);
    f.Update(second);
    // One second after a reading of 0, a reading of 100 moves the shown figure by 28 of the 100
    // points.
    EXPECT_EQ(f.Text(Key(1), 4), "28.0%");
    SnapshotBuilder repeated;
    // The reading has the same time as the one before. No time has passed, so the 50 does not
    // enter and the figure stays.
    repeated.Process(1, "p").Cpu(50, 2'000'000'000);
    f.Update(repeated);
    EXPECT_EQ(f.Text(Key(1), 4), "28.0%");
    SnapshotBuilder untimed;
    // With a time of 0 there is no interval to smooth over, so the 50 is shown as it is.
    untimed.Process(1, "p").Cpu(50, 0);
    f.Update(untimed);
    EXPECT_EQ(f.Text(Key(1), 4), "50.0%");
}

TEST(ProcessTableModelFigures, CollapsedRowShowsSubtreeTotals) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    SnapshotBuilder b;
    // This is 10 below the largest 64-bit value, so adding 100 and 5 would wrap round to 94. The
    // total has to stop at the largest value instead.
    const auto huge = std::numeric_limits<std::uint64_t>::max() - 10;
    b.Process(1, "root")
        .Cpu(50)
        .Memory(huge)
        .Process(2, "c1")
        .Parent(1)
        .Cpu(100)
        .Memory(100)
        .Process(3, "c2")
        .Parent(1)
        .Cpu(100)
        .Memory(5);
    f.Update(b);
    f.model.SetProcessCollapsed(Key(1), true);
    // 50 + 100 + 100 is 250, held at 100 until the ceiling is raised further down.
    EXPECT_EQ(f.Text(Key(1), 4), "100.0%");
    // Reads the sort value and not the text, since a text rounded to a unit would not tell the
    // largest value from one just below it.
    EXPECT_EQ(f.model.index(f.model.IndexOfProcess(Key(1)).row(), 5, f.ParentOf(Key(1)))
                  .data(kProcessSortRole)
                  .toULongLong(),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(f.Text(Key(1), 8), "3");
    f.model.SetCpuPercentCeiling(400);
    // The same sample again: with the ceiling at 400, the full sum shows.
    f.Update(b);
    EXPECT_EQ(f.Text(Key(1), 4), "250.0%");
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    // The set names just the row that is already collapsed, so there is nothing to signal.
    f.model.SetCollapsedRows(ProcessKeySet{Key(1)});
    EXPECT_EQ(changed.count(), 0);
}

TEST(ProcessTableModelFigures, CollapsingSignalsOnlyRowsThatStartOrStopShowingTotals) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    f.Update(Family());
    QSignalSpy changed(&f.model, &QAbstractItemModel::dataChanged);
    f.model.SetProcessCollapsed(Key(10), true);
    // The parent now shows 5 + 1. The child's own figures are untouched, so its row stays silent.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(f.model.ProcessKeyOf(changed[0][0].value<QModelIndex>())->pid, 10u);
    EXPECT_EQ(f.Text(Key(10), 4), "6.0%");
    changed.clear();
    f.model.SetProcessCollapsed(Key(20), true);  // no children: it shows its own figures still
    EXPECT_EQ(changed.count(), 0);
    // SetCollapsedRows replaces the whole set. 10 is not in it, so it opens and returns to its own
    // 5; 20 was collapsed before and has nothing new to show.
    f.model.SetCollapsedRows(ProcessKeySet{Key(20)});
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(f.model.ProcessKeyOf(changed[0][0].value<QModelIndex>())->pid, 10u);
    EXPECT_EQ(f.Text(Key(10), 4), "5.0%");
}

TEST(ProcessTableModelCells, FigureAndTextRules) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    SnapshotBuilder b;
    b.PhysicalMemoryTotal(0)
        .Process(1, "stale")
        .Cpu(12.34, 0, ObservedValueStatus::stale)
        .DiskRead(1536)
        .User("root", ObservedValueStatus::accessDenied)
        .Memory(2048)
        .Process(2, "denied")
        .DiskRead(std::numeric_limits<double>::quiet_NaN())
        .Process(3, "");
    // 2 and 3 were built without a CPU figure, and their status is set by hand because the text
    // follows from it: a denied figure says so, while one that is not yet available shows the
    // dash.
    b.Mutable().processes[1].cpuPercent.status = ObservedValueStatus::accessDenied;
    b.Mutable().processes[2].cpuPercent.status = ObservedValueStatus::notYetAvailable;
    f.model.SetShowPercents(true);
    f.Update(b);
    // A stale figure is still shown, with one decimal like a fresh one, but marked.
    EXPECT_EQ(f.Text(Key(1), 4), "12.3% (stale)");
    EXPECT_EQ(f.Text(Key(2), 4), "Access denied");
    EXPECT_EQ(f.Text(Key(3), 4), "\u2014");
    EXPECT_EQ(f.Text(Key(3), 0), "\u2014");
    EXPECT_EQ(f.Text(Key(1), 6), "1.50 KB/sec");
    // The status outranks the value: root is in the snapshot and yet is not shown.
    EXPECT_EQ(f.Text(Key(1), 3), "Access denied");
    EXPECT_EQ(f.Text(Key(1), 5), "2.0 KB");  // Percents without a usable total
    // A rate that is no number or lies below zero reads as 0. 102400 / 1024 is 100 and takes no
    // decimals, unlike the 1536 / 1024 = 1.50 above.
    EXPECT_EQ(FormatByteRate(std::numeric_limits<double>::quiet_NaN()), "0 B/sec");
    EXPECT_EQ(FormatByteRate(102400), "100 KB/sec");
    EXPECT_EQ(FormatByteRate(-1), "0 B/sec");
}

TEST(ProcessTableModelCells, ExitedFollowedAndGroupRows) {
    Fixture f;
    SnapshotBuilder b;
    b.SampledAt(10'000'000'000).Process(1, "live").Process(2, "dead").ExitedAt(9'000'000'000);
    f.model.SetFollowedProcess(Key(1));
    f.Update(b);
    EXPECT_EQ(f.Text(Key(2), 2), "Exited");
    const QModelIndex exited = f.model.IndexOfProcess(Key(2));
    // An exited row brings its own text colour. The live row gives none, which leaves the colour
    // to the view.
    EXPECT_TRUE(exited.data(Qt::ForegroundRole).value<QColor>().isValid());
    EXPECT_FALSE(f.model.IndexOfProcess(Key(1)).data(Qt::ForegroundRole).isValid());
    EXPECT_TRUE(exited.data(Qt::BackgroundRole).value<QColor>().isValid());
    // The flag marks the followed process for the eye. The accessible text leaves it out, so a
    // screen reader gets just the name.
    EXPECT_EQ(f.Text(Key(1), 0), QStringLiteral("\u2691 live"));
    EXPECT_EQ(f.Text(Key(1), 0, Qt::AccessibleTextRole), "live");
    const QModelIndex group = f.model.index(0, 0);
    EXPECT_TRUE(group.data(Qt::FontRole).value<QFont>().bold());
    // Enabled but not selectable, so a group heading cannot become part of a selection.
    EXPECT_EQ(f.model.flags(group), Qt::ItemIsEnabled);
    EXPECT_FALSE(f.model.index(0, 3).data().isValid());
    EXPECT_FALSE(f.model.headerData(0, Qt::Vertical).isValid());
    // A title the header cuts reads whole in its tool tip.
    EXPECT_EQ(f.model.headerData(0, Qt::Horizontal, Qt::ToolTipRole),
              f.model.headerData(0, Qt::Horizontal));
    EXPECT_EQ(f.model.headerData(12, Qt::Horizontal).toString(), "Command");
}

// Headers and group names sit in tables as untranslated literals; they must be looked up in
// the same context the status words use, or a catalogue never reaches them.
TEST(ProcessTableModelCells, TextsAreLookedUpInTheModelsContext) {
    // Made before the fixture and alive to the end of the test, so the model's lookups pass
    // through it. It puts the context in front of each text it is asked for; a text that went
    // round the lookup would come back bare.
    const test::ContextTaggingTranslator translator;
    Fixture f;
    SnapshotBuilder b;
    b.SampledAt(10'000'000'000).Process(1, "app").App("scope:x").Process(2, "bg");
    f.Update(b);
    EXPECT_EQ(f.model.headerData(0, Qt::Horizontal).toString(), "ProcessTableModel|Name");
    EXPECT_EQ(f.model.headerData(10, Qt::Horizontal).toString(), "ProcessTableModel|FDs");
    EXPECT_EQ(f.model.index(0, 0).data().toString(), "ProcessTableModel|Applications (1)");
    EXPECT_EQ(f.model.index(1, 0).data().toString(), "ProcessTableModel|Background processes (1)");
    EXPECT_TRUE(f.Text(Key(2), 2).startsWith("ProcessTableModel|"))
        << f.Text(Key(2), 2).toStdString();
}

// Display texts are kept between repaints; every change of what a row shows reaches them, read
// before the change or not. The accessible text is made afresh each time and is the same text.
TEST(ProcessTableModelCells, KeptTextsFollowEveryChange) {
    Fixture f;
    f.model.SetSmoothCpu(false);
    // Walks the whole tree from column 1 on. Column 0 is left out because display and accessible
    // text need not agree there, as the flag of a followed process shows.
    const auto visit = [&](const auto& each) {
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int row = 0; row < f.model.rowCount(parent); ++row) {
                for (int column = 1; column < kProcessColumnCount; ++column)
                    each(f.model.index(row, column, parent));
                walk(f.model.index(row, 0, parent));
            }
        };
        walk({});
    };
    SnapshotBuilder next = Family();
    // The steps build on each other. next keeps the 60 from the second step, so collapsing later
    // gives 60 + 1 = 61, and expanding goes back to 60. Another order would need other texts.
    const struct {
        const char* change;
        std::function<void()> apply;
        ProcessKey key;
        int column;
        QString shown;
    } steps[] = {
        {"first sample", [&] { f.Update(Family()); }, Key(10), 4, "5.0%"},
        {"figure moves",
         [&] {
             next.Mutable().processes[0].cpuPercent.value = 60.0;
             f.Update(next);
         },
         Key(10), 4, "60.0%"},
        {"percents", [&] { f.model.SetShowPercents(true); }, Key(10), 5, "10.0%"},
        {"collapsed total", [&] { f.model.SetProcessCollapsed(Key(10), true); }, Key(10), 4,
         "61.0%"},
        {"expanded again", [&] { f.model.SetProcessCollapsed(Key(10), false); }, Key(10), 4,
         "60.0%"},
        {"exited",
         [&] {
             next.SampledAt(5'000'000'000).Process(30, "gone").Cpu(3).ExitedAt(4'000'000'000);
             f.Update(next);
         },
         Key(30), 2, "Exited"},
    };
    for (const auto& step : steps) {
        // Reads the display texts before the change, so that there are kept texts which the change
        // could leave out of date. Before the first step the model has no rows and nothing is
        // read.
        visit([](const QModelIndex& index) { index.data(Qt::DisplayRole); });
        step.apply();
        EXPECT_EQ(f.Text(step.key, step.column), step.shown) << step.change;
        int cells = 0;
        // Goes over the cells that the step did not aim at as well. The accessible text is made
        // afresh, so a kept text that missed the change differs from it.
        visit([&](const QModelIndex& index) {
            ++cells;
            EXPECT_EQ(index.data(Qt::DisplayRole), index.data(Qt::AccessibleTextRole))
                << step.change << ", row " << index.row() << ", column " << index.column();
        });
        // Keeps the comparison from holding merely because the walk met no cell.
        EXPECT_GT(cells, 0);
    }
}

TEST(ProcessColumnIds, ConversionsIgnoreUnknownAndName) {
    EXPECT_EQ(ProcessColumnId(5), "memory");
    // 13 is one past the last column.
    EXPECT_TRUE(ProcessColumnId(13).isEmpty());
    EXPECT_EQ(ProcessColumnFromId("fileDescriptors"), 10);
    // Ids are matched with case, so Memory is not memory.
    EXPECT_FALSE(ProcessColumnFromId("Memory"));
    // name is dropped, so the name column cannot be hidden this way. bogus is unknown and skipped,
    // and nice, given twice, leaves one entry, column 11.
    EXPECT_EQ(HiddenProcessColumnsFromIds({"name", "nice", "bogus", "nice"}), std::set<int>{11});
}

TEST(ProcessStatusWordTest, NamesEachStateAndFallsBackToUnknown) {
    // Numbers outside 0 to 5 read Unknown on either side, as 6 and -1 do. For an exited process
    // the state does not count: 0 would be Running and 99 is no known state, yet both read Exited.
    const struct {
        std::int32_t state;
        bool exited;
        const char* word;
    } cases[] = {
        {0, false, "Running"},   {1, false, "Sleeping"}, {2, false, "Stopped"},
        {3, false, "Suspended"}, {4, false, "Zombie"},   {5, false, "Not responding"},
        {6, false, "Unknown"},   {-1, false, "Unknown"}, {0, true, "Exited"},
        {99, true, "Exited"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProcessStatusWord(c.state, c.exited), QString::fromUtf8(c.word)) << c.state;
}

}  // namespace
}  // namespace kavo::host::linux_client
