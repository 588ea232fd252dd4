/*
 * Exercises a store that keeps benchmark runs in memory and mirrors them to a JSON file under a
 * temporary home. An edit changes memory first and then rewrites the file, so a false result means
 * a failed save, not a lost edit. The tests compare the parsed file with the store's history after
 * edits, failed saves and a background read. A store read in the background holds its edits back
 * from disk until the event loop delivers the file's runs, then merges and saves.
 */
#include "host/linux_client/benchmarks/benchmark_history_store.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "core/io/durable_files.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using core::kBenchmarkCpu;
using core::kBenchmarkDisk;

// The cap is four times the store's own limit, so a file too big for the store can still be read
// here.
std::string ReadFile(const std::filesystem::path& path) {
    return core::ReadWholeFile(path, 4 * core::kBenchmarkHistoryMaxBytes).bytes;
}

class BenchmarkHistoryStoreTest : public testing::TemporaryHome {
  protected:
    std::filesystem::path File() const { return SettingsFolder() / "benchmark-history.json"; }
};

TEST_F(BenchmarkHistoryStoreTest, EveryEditIsWrittenAndReadBackOnce) {
    EXPECT_EQ(BenchmarkHistoryFilePath(), File());
    {
        BenchmarkHistoryStore store(BenchmarkHistoryFilePath());
        EXPECT_TRUE(store.History().Runs(kBenchmarkCpu).empty()) << "no file yet";
        // Times are whole seconds, so the run may carry the same second as either clock reading;
        // both bounds are inclusive.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        ASSERT_TRUE(store.AddRun(kBenchmarkCpu, 5569, 46131));
        ASSERT_TRUE(store.AddRun(kBenchmarkDisk, 550, 505));
        ASSERT_TRUE(store.SetNote(kBenchmarkDisk, 0, "fresh disk"));
        const core::BenchmarkHistoryEntry& run = store.History().Runs(kBenchmarkCpu).at(0);
        EXPECT_GE(run.recordedAt, before);
        EXPECT_LE(run.recordedAt, QDateTime::currentSecsSinceEpoch());
        EXPECT_EQ(core::ParseBenchmarkHistory(ReadFile(File())), store.History());

        // Past the end nothing changes, but the file is still written.
        std::filesystem::remove(File());
        EXPECT_TRUE(store.DeleteRun(kBenchmarkCpu, 5));
        EXPECT_TRUE(std::filesystem::exists(File()));
    }
    BenchmarkHistoryStore reloaded(File());
    EXPECT_EQ(reloaded.History().Runs(kBenchmarkCpu).size(), 1u);
    EXPECT_EQ(reloaded.History().Runs(kBenchmarkDisk).at(0).note, "fresh disk");
    // Read once: a file changed behind the store's back is not read again.
    std::filesystem::remove(File());
    ASSERT_TRUE(reloaded.ClearCategory(kBenchmarkCpu));
    EXPECT_EQ(reloaded.History().Runs(kBenchmarkDisk).size(), 1u);
}

TEST_F(BenchmarkHistoryStoreTest, AnOversizedFileLoadsEmptyAndIsReplacedAtTheNextSave) {
    const std::string run = "{\"recordedAt\":1,\"left\":1,\"right\":2}";
    std::string text = "{\"CPU\":[" + run + "]}";
    // Spaces after the closing brace leave the JSON valid, so one byte over the limit is the sole
    // reason for the empty history.
    text.append(core::kBenchmarkHistoryMaxBytes + 1 - text.size(), ' ');
    scratch_.Write("config/KAVO/Task Manager KAVO/benchmark-history.json", text);
    BenchmarkHistoryStore oversized(File());
    EXPECT_EQ(oversized.History(), core::BenchmarkHistory{});

    text.pop_back();  // exactly 2 MiB is still read
    scratch_.Write("config/KAVO/Task Manager KAVO/benchmark-history.json", text);
    EXPECT_EQ(BenchmarkHistoryStore(File()).History().Runs(kBenchmarkCpu).size(), 1u);

    // This store still holds the empty history it loaded, so its save replaces the padded file
    // with a single run.
    ASSERT_TRUE(oversized.AddRun(kBenchmarkDisk, 1, 2));
    EXPECT_LT(ReadFile(File()).size(), 200u);
}

TEST_F(BenchmarkHistoryStoreTest, AFailedSaveKeepsTheEditAndTheOldFile) {
    BenchmarkHistoryStore store(File());
    ASSERT_TRUE(store.AddRun(kBenchmarkCpu, 1, 2));
    const std::string saved = ReadFile(File());

    // JSON has no way to write infinity, so the save fails after the run has already joined the
    // history.
    EXPECT_FALSE(store.AddRun(kBenchmarkCpu, std::numeric_limits<double>::infinity(), 2));
    EXPECT_EQ(store.History().Runs(kBenchmarkCpu).size(), 2u) << "kept in memory";
    EXPECT_EQ(ReadFile(File()), saved);
    // New runs go to the front, so index 0 is the infinite one; without it the history can be
    // written again.
    ASSERT_TRUE(store.DeleteRun(kBenchmarkCpu, 0));

    // A folder on the way that is a regular file: nothing can be written below it.
    const std::filesystem::path blocker = scratch_.Write("blocker", "x");
    BenchmarkHistoryStore blocked(blocker / "benchmark-history.json");
    EXPECT_FALSE(blocked.AddRun(kBenchmarkDisk, 3, 4));
    EXPECT_EQ(blocked.History().Runs(kBenchmarkDisk).size(), 1u);
    std::filesystem::remove(blocker);
    // The failed edit stayed in memory, so a plain Save writes it once the folder can be created
    // in the blocker's place.
    EXPECT_TRUE(blocked.Save());
    EXPECT_EQ(core::ParseBenchmarkHistory(ReadFile(blocker / "benchmark-history.json")),
              blocked.History());
}

// Read on a worker: the store is there at once, empty; what the tables do before the read is in
// holds afterwards, merged into the runs read, and the file is not replaced by a part of it.
TEST_F(BenchmarkHistoryStoreTest, ARunAddedBeforeTheReadIsInJoinsTheRunsRead) {
    {
        BenchmarkHistoryStore earlier(File());
        ASSERT_TRUE(earlier.AddRun(kBenchmarkCpu, 1, 2));
        ASSERT_TRUE(earlier.AddRun(kBenchmarkDisk, 3, 4));
    }
    const std::string before = ReadFile(File());
    const std::unique_ptr<BenchmarkHistoryStore> store =
        BenchmarkHistoryStore::ReadInBackground(File());
    int changes = 0;
    // The callback refers to a local declared after the store and so destroyed before it, which is
    // why the listener is removed at the end.
    store->AddListener(this, [&] { ++changes; });
    // Nothing is handed over before the event loop runs.
    EXPECT_FALSE(store->Loaded());
    ASSERT_TRUE(store->AddRun(kBenchmarkCpu, 5, 6));
    // The stored disk run is not in memory yet, so the clearing must be remembered and applied to
    // the runs read later.
    ASSERT_TRUE(store->ClearCategory(kBenchmarkDisk));
    EXPECT_EQ(ReadFile(File()), before);

    ASSERT_TRUE(testing::WaitFor([&] { return store->Loaded(); }));
    // The two early edits and the arrival of the file add up to one notification.
    EXPECT_EQ(changes, 1);
    const core::BenchmarkRunList& cpu = store->History().Runs(kBenchmarkCpu);
    ASSERT_EQ(cpu.size(), 2u);
    EXPECT_EQ(cpu[0].left, 5);
    EXPECT_EQ(cpu[1].left, 1);
    EXPECT_TRUE(store->History().Runs(kBenchmarkDisk).empty());
    // The merge itself is saved, with no further edit needed.
    EXPECT_EQ(core::ParseBenchmarkHistory(ReadFile(File())), store->History());
    store->RemoveListener(this);
}

}  // namespace
}  // namespace kavo::host::linux_client
