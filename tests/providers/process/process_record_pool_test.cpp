/*
 * Checks how the buffers of a released snapshot get back to the pool for the next one. A pooled
 * snapshot is filled, its last reference dropped, and Take or TakeCollectorStatus must then return
 * the same storage, compared by address. The last test covers the other half, clearing a record
 * for reuse without giving up its string buffers.
 */
#include "providers/process/process_record_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace kavo::providers {
namespace {

core::ProcessSnapshot Record(std::uint32_t pid) {
    core::ProcessSnapshot record;
    record.key.pid = pid;
    // Too long for the string's inline buffer, so the name owns heap memory whose capacity can be
    // followed.
    record.name = "a process name longer than fits inside a string";
    return record;
}

TEST(ProcessRecordPool, ReleasedSnapshotHandsItsTableBackFromAnyThread) {
    auto pool = std::make_shared<ProcessRecordPool>();
    std::shared_ptr<core::SystemSnapshot> snapshot = MakePooledSnapshot(pool);
    snapshot->processes = {Record(1), Record(2)};
    // The address tells a moved table from a copied one, which would hold equal records elsewhere.
    const core::ProcessSnapshot* storage = snapshot->processes.data();
    std::shared_ptr<const core::SystemSnapshot> reader = snapshot;
    snapshot.reset();
    EXPECT_TRUE(pool->Take().empty()) << "a reader still holds the snapshot";

    // The last reference goes away on another thread; join makes sure the table is back before
    // Take runs.
    std::thread([held = std::move(reader)]() mutable { held.reset(); }).join();
    std::vector<core::ProcessSnapshot> taken = pool->Take();
    ASSERT_EQ(taken.size(), 2U);
    EXPECT_EQ(taken.data(), storage);
    EXPECT_EQ(taken[1].key.pid, 2U);
    EXPECT_TRUE(pool->Take().empty());
}

TEST(ProcessRecordPool, KeepsOnlyTheLatestTableAndOutlivesItsOwner) {
    auto pool = std::make_shared<ProcessRecordPool>();
    std::shared_ptr<core::SystemSnapshot> older = MakePooledSnapshot(pool);
    std::shared_ptr<core::SystemSnapshot> newer = MakePooledSnapshot(pool);
    older->processes = {Record(1)};
    newer->processes = {Record(5), Record(6)};
    // Released in the opposite order of creation: the table of two goes back first, then the table
    // of one replaces it. The latest release counts, not the latest snapshot.
    newer.reset();
    older.reset();
    std::vector<core::ProcessSnapshot> taken = pool->Take();
    ASSERT_EQ(taken.size(), 1U);
    EXPECT_EQ(taken[0].key.pid, 1U);

    // The snapshot keeps the pool alive after the sampling side has let go of it.
    std::shared_ptr<core::SystemSnapshot> last = MakePooledSnapshot(pool);
    last->processes = {Record(3)};
    // From here only the snapshot can keep the pool alive, and releasing it still has to hand its
    // table over.
    pool.reset();
    last.reset();
}

TEST(ProcessRecordPool, ReleasedSnapshotHandsItsCapabilityRowsBack) {
    auto pool = std::make_shared<ProcessRecordPool>();
    std::shared_ptr<core::SystemSnapshot> snapshot = MakePooledSnapshot(pool);
    snapshot->collectorStatus["system.cpu"].source = "a source text longer than the inline room";
    const std::string* text = &snapshot->collectorStatus["system.cpu"].source;
    snapshot.reset();
    ProcessRecordPool::CollectorStatusMap taken = pool->TakeCollectorStatus();
    ASSERT_EQ(taken.size(), 1U);
    EXPECT_EQ(&taken.at("system.cpu").source, text) << "the node itself comes back";
    EXPECT_TRUE(pool->TakeCollectorStatus().empty());
}

TEST(ProcessRecordPool, ClearingKeepsRoomButNoFigure) {
    core::ProcessSnapshot record = Record(4);
    record.executablePath = {"/usr/bin/a-program-with-a-rather-long-path",
                             core::ObservedValueStatus::valid};
    record.linuxCgroup.value = "/user.slice/user-1000.slice/session-2.scope";
    record.linuxCgroup.status = core::ObservedValueStatus::valid;
    record.networkBytesPerSecond.provenance.sourceId = "linux.process.network";
    record.parent = core::ProcessKey{1, 1, {}};
    record.threadCount = 3;
    // Capacities are noted before clearing, since only the buffers filled above can show whether
    // room was kept.
    const std::size_t nameRoom = record.name.capacity();
    const std::size_t pathRoom = record.executablePath.text.capacity();

    ClearKeepingCapacity(record);
    const core::ProcessSnapshot fresh;
    EXPECT_TRUE(record.name.empty());
    EXPECT_EQ(record.name.capacity(), nameRoom);
    EXPECT_EQ(record.executablePath, fresh.executablePath);
    EXPECT_EQ(record.executablePath.text.capacity(), pathRoom);
    EXPECT_EQ(record.networkBytesPerSecond, fresh.networkBytesPerSecond);
    EXPECT_EQ(record.key, fresh.key);
    EXPECT_FALSE(record.parent.has_value());
    EXPECT_EQ(record.threadCount, 0U);
    // The optional stays engaged with an empty string, because resetting it would free the buffer.
    // Status, not has_value, therefore tells whether a cgroup was read.
    ASSERT_TRUE(record.linuxCgroup.value.has_value());
    EXPECT_TRUE(record.linuxCgroup.value->empty());
    EXPECT_EQ(record.linuxCgroup.status, fresh.linuxCgroup.status);
}

}  // namespace
}  // namespace kavo::providers
