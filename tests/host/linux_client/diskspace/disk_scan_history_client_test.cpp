/*
 * Tests the client that runs scan history requests on worker threads and hands results back
 * through the Qt event loop. A store with instrumented file calls lets a test stop a worker at a
 * chosen path, start a competing request, and then release it, which makes the races repeatable.
 * Results arrive only while the test turns the loop, so a test waits for an expected delivery with
 * SpinUntil, and shows that none is coming by joining the workers and then calling Settle. The
 * later tests cover the delivery mailbox, the history folder and the user-facing texts.
 */
#include "host/linux_client/diskspace/disk_scan_history_client.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QThread>
#include <QTranslator>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "host/diskscan/disk_scan_store.h"
#include "host/linux_client/diskspace/disk_scan_history_delivery.h"
#include "host/linux_client/diskspace/disk_space_history_widget.h"
#include "host/linux_client/program/program_entry.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;
using diskscan::DiskScanHistoryListing;
using diskscan::DiskScanSnapshot;
using diskscan::DiskScanStore;
using test_support::ScratchDir;

// Gives a well-formed id that is unique for each n: 1 becomes
// 00000001-0000-4000-8000-000000000001. That is 36 characters plus the terminator, which fits the
// buffer of 40.
std::string IdNumber(int n) {
    char id[40];
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012x", n, n);
    return id;
}

DiskScanSnapshot Snapshot(int n, std::int64_t finished) {
    DiskScanSnapshot snapshot;
    snapshot.id = IdNumber(n);
    snapshot.rootPath = "/home/ann/" + std::to_string(n);
    snapshot.finished = finished;
    snapshot.folders = {{"a", "/home/ann/a", 900, 2, 1}};
    return snapshot;
}

// The store's file calls as the tests see them: each can be held at a gate until the test lets
// it through, writes can be made to fail, and every call records the thread it ran on.
struct StoreSeams {
    std::mutex mutex;
    std::condition_variable changed;
    bool gateOpen = true;
    // Compared as a suffix: "DiskScans" stops the listing of the folder but not calls on the files
    // inside it, while an id followed by ".json" stops the calls on that one file.
    std::string gatedPath;  // calls on paths ending in this wait while the gate is shut
    bool failWrites = false;
    int held = 0;  // calls waiting at the gate now
    std::vector<std::pair<std::string, std::thread::id>> calls;

    void Pass(const char* call, const fs::path& path) {
        std::unique_lock lock(mutex);
        // Recorded before any waiting, so a call held at the gate is already in the list.
        calls.emplace_back(call, std::this_thread::get_id());
        const auto through = [&] {
            const std::string& text = path.native();
            // The length test has to come first: for a path shorter than the suffix the
            // subtraction would wrap round and compare would throw.
            return gateOpen || text.size() < gatedPath.size() ||
                   text.compare(text.size() - gatedPath.size(), gatedPath.size(), gatedPath) != 0;
        };
        if (through()) return;
        ++held;
        // Wakes WaitHeld, which sleeps on the same condition variable. The wait below gives up the
        // mutex, so the test can read the count and open the gate meanwhile.
        changed.notify_all();
        changed.wait(lock, through);
        --held;
    }
    // Waits until `count` calls wait at the gate.
    bool WaitHeld(int count) {
        std::unique_lock lock(mutex);
        // False means that a minute passed without enough calls arriving. The tests assert on this
        // before they start the competing request.
        return changed.wait_for(lock, std::chrono::seconds(60), [&] { return held >= count; });
    }
    void Shut(std::string path) {
        std::lock_guard lock(mutex);
        gateOpen = false;
        gatedPath = std::move(path);
    }
    void Open() {
        {
            std::lock_guard lock(mutex);
            gateOpen = true;
        }
        // Notifying after the lock is released lets the woken calls take the mutex at once. Each
        // one checks the gate again before it goes on.
        changed.notify_all();
    }
};

// The store's functions capture nothing and reach the current test's state through this pointer.
// It must be set before the first store call and stay valid until the last worker has been joined.
StoreSeams* seams = nullptr;

// Builds a store whose four file calls first go through the gate and then do the real work on
// disk, so the tests see true files and not a simulation.
DiskScanStore SeamStore(const fs::path& folder) {
    DiskScanStore store;
    store.folder = folder;
    store.readFile = [](const fs::path& path, std::uint64_t limit) {
        seams->Pass("read", path);
        return core::ReadWholeFile(path, limit);
    };
    store.writeFile = [](const fs::path& path, std::string_view bytes) {
        seams->Pass("write", path);
        bool fail = false;
        {
            std::lock_guard lock(seams->mutex);
            // Read after the gate and under the mutex, because writes run on worker threads. When
            // it is set, the real write is skipped and nothing reaches the disk.
            fail = seams->failWrites;
        }
        return !fail && DiskScanStore::WriteFileAtomicallyDefault(path, bytes);
    };
    store.removeFile = [](const fs::path& path) {
        seams->Pass("remove", path);
        return core::RemoveFileIfPresent(path);
    };
    store.listFiles = [](const fs::path& folder, std::uint64_t limit) {
        seams->Pass("list", folder);
        return DiskScanStore::ListScanFolderFiles(folder, limit);
    };
    return store;
}

// Turns the event loop until `done` holds; the minute only ends a test that would hang.
template <typename Done>
bool SpinUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so a result that is already there succeeds without
    // turning the loop.
    while (!done()) {
        if (timer.elapsed() > 60000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Lets queued deliveries that are already posted run.
void Settle() {
    // Twenty rounds with a 2 ms sleep in each give late deliveries at least 40 ms to show up. Join
    // the workers first, or a result could still be posted after this returns.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

class DiskScanHistoryClientTest : public ::testing::Test {
  protected:
    DiskScanHistoryClientTest() : client(&context, SeamStore(scratch / "DiskScans")) {
        seams = &state;
    }
    // The order matters: a worker still held at the gate would make JoinRequests wait forever, and
    // a worker still running would use the pointer after it was cleared.
    ~DiskScanHistoryClientTest() override {
        state.Open();
        client.JoinRequests();
        seams = nullptr;
    }

    // Members are destroyed in reverse order, so the client goes first, while the folder, the
    // seams and the context it uses still exist.
    ScratchDir scratch;
    StoreSeams state;
    QObject context;  // outlives the client, as the page does
    DiskScanHistoryClient client;
};

TEST_F(DiskScanHistoryClientTest, OnlyTheLatestListingRequestIsDelivered) {
    int refreshes = 0;
    std::vector<std::optional<std::string>> saves;
    // Holds folder listings only. The save can write its file, but neither request can finish its
    // listing before both have been started.
    state.Shut("DiskScans");
    client.RefreshListing([&](DiskScanHistoryListing) { ++refreshes; });
    client.Save(Snapshot(1, 100),
                [&](std::optional<std::string> error, DiskScanHistoryListing listing) {
                    saves.push_back(error);
                    EXPECT_EQ(listing.summaries.size(), 1u);
                });
    state.Open();
    ASSERT_TRUE(SpinUntil([&] { return !saves.empty(); }));
    client.JoinRequests();
    Settle();
    EXPECT_EQ(refreshes, 0);
    // The save was the later request, so it is delivered exactly once and without an error, while
    // the refresh before it stays silent.
    EXPECT_EQ(saves, (std::vector<std::optional<std::string>>{std::nullopt}));

    // A Delete while a listing is in flight: that listing never arrives.
    state.Shut("DiskScans");
    client.RefreshListing([&](DiskScanHistoryListing) { ++refreshes; });
    ASSERT_TRUE(state.WaitHeld(1));
    // Delete runs on this thread, so the gated suffix must not match a path it removes: the call
    // would wait for an Open that comes only afterwards.
    EXPECT_TRUE(client.Delete(IdNumber(1)));
    state.Open();
    client.JoinRequests();
    Settle();
    EXPECT_EQ(refreshes, 0);
}

// A save overtaken by a Delete used to vanish: no listing carried the new scan until the next
// start. The save now lists again and the pane shows the scan.
TEST_F(DiskScanHistoryClientTest, ASaveOvertakenByADeleteStillReachesThePane) {
    DiskSpaceHistoryWidget pane(nullptr);
    int deliveries = 0;
    state.Shut(IdNumber(2) + ".json");
    client.Save(Snapshot(2, 200),
                [&](std::optional<std::string> error, DiskScanHistoryListing listing) {
                    EXPECT_EQ(error, std::nullopt);
                    ++deliveries;
                    pane.SetEntries(std::move(listing.summaries));
                });
    ASSERT_TRUE(state.WaitHeld(1));
    // A different id from the one being saved: it overtakes the save without touching its file,
    // and it does not stop at the gate.
    EXPECT_TRUE(client.Delete(IdNumber(7)));
    state.Open();
    ASSERT_TRUE(SpinUntil([&] { return deliveries > 0; }));
    client.JoinRequests();
    Settle();
    // Listing again must not turn into a second delivery for the same save.
    EXPECT_EQ(deliveries, 1);
    ASSERT_EQ(pane.Entries().size(), 1u);
    EXPECT_EQ(pane.Entries()[0].id, IdNumber(2));
}

// A failing save overtaken by a refresh used to drop its error: the user never learnt that the
// scan was not kept.
TEST_F(DiskScanHistoryClientTest, AFailedSaveOvertakenByARefreshStillReportsItsError) {
    {
        std::lock_guard lock(state.mutex);
        state.failWrites = true;
    }
    std::vector<std::optional<std::string>> errors;
    state.Shut(IdNumber(3) + ".json");
    client.Save(Snapshot(3, 300), [&](std::optional<std::string> error, DiskScanHistoryListing) {
        errors.push_back(std::move(error));
    });
    ASSERT_TRUE(state.WaitHeld(1));
    client.RefreshListing([](DiskScanHistoryListing) {});
    state.Open();
    ASSERT_TRUE(SpinUntil([&] { return !errors.empty(); }));
    client.JoinRequests();
    Settle();
    EXPECT_EQ(errors, (std::vector<std::optional<std::string>>{std::string(
                          "Couldn't save scan history: the snapshot file could not be written.")}));
}

TEST_F(DiskScanHistoryClientTest, OnlyTheLatestLoadIsDeliveredAndNoneAfterInvalidation) {
    // A store without seams, so preparing the two files adds nothing to the recorded calls.
    DiskScanStore plain;
    plain.folder = scratch / "DiskScans";
    ASSERT_EQ(diskscan::SaveDiskScan(plain, Snapshot(1, 100)), std::nullopt);
    ASSERT_EQ(diskscan::SaveDiskScan(plain, Snapshot(2, 200)), std::nullopt);

    std::vector<std::string> loaded;
    // Puts either the loaded id or the error text into one list, so a single comparison checks
    // both what was delivered and in which order.
    const auto record = [&](std::optional<DiskScanSnapshot> snapshot, std::string error) {
        loaded.push_back(snapshot ? snapshot->id : error);
    };
    // A's load is held back and finishes last.
    state.Shut(IdNumber(1) + ".json");
    client.Load(IdNumber(1), record);
    client.Load(IdNumber(2), record);
    // The second load arrives while the first is still at the gate. Releasing the first afterwards
    // shows that a late result is dropped and does not replace the newer one.
    ASSERT_TRUE(SpinUntil([&] { return !loaded.empty(); }));
    state.Open();
    client.JoinRequests();
    Settle();
    EXPECT_EQ(loaded, std::vector<std::string>{IdNumber(2)});

    client.Load(IdNumber(1), record);
    client.InvalidatePendingLoad();
    client.JoinRequests();
    Settle();
    EXPECT_EQ(loaded, std::vector<std::string>{IdNumber(2)});

    // A malformed id is reported through the same callback. It also shows that an earlier
    // invalidation does not silence loads started after it.
    client.Load("not-an-id", record);
    ASSERT_TRUE(SpinUntil([&] { return loaded.size() == 2; }));
    EXPECT_EQ(loaded.back(), "the scan id is malformed");
}

TEST_F(DiskScanHistoryClientTest, DeleteRunsAtOnceAndOnlyDeleteTouchesFilesOnTheGuiThread) {
    EXPECT_TRUE(client.Delete(IdNumber(9)));  // absent files count as removed
    // One character short; the next id has the right length but ends in g, which is not a
    // hexadecimal digit. Both are refused.
    EXPECT_FALSE(client.Delete(IdNumber(9).substr(1)));
    EXPECT_FALSE(client.Delete("0f8fad5b-d9cb-469f-a165-70867728950g"));

    bool saved = false;
    bool listed = false;
    bool loaded = false;
    client.Save(Snapshot(4, 400), [&](auto, auto) { saved = true; });
    // The scan must be on disk before the load below asks for it.
    ASSERT_TRUE(SpinUntil([&] { return saved; }));
    client.RefreshListing([&](DiskScanHistoryListing) { listed = true; });
    client.Load(IdNumber(4), [&](auto, auto) { loaded = true; });
    // Both must arrive, so a load does not cancel a listing that was requested just before it.
    ASSERT_TRUE(SpinUntil([&] { return listed && loaded; }));
    EXPECT_TRUE(client.Delete(IdNumber(4)));
    EXPECT_FALSE(fs::exists(scratch / "DiskScans" / (IdNumber(4) + ".json")));

    std::lock_guard lock(state.mutex);
    int onGui = 0;
    bool workerCalls = false;
    for (const auto& [call, thread] : state.calls) {
        if (thread == std::this_thread::get_id()) {
            EXPECT_EQ(call, "remove");
            ++onGui;
        } else {
            workerCalls = true;
        }
    }
    // The successful calls are those for ids 9 and 4, which makes 2 x 2. The two refused ids add
    // no file call.
    EXPECT_EQ(onGui, 4);  // two removals for each successful Delete
    EXPECT_TRUE(workerCalls);
}

TEST_F(DiskScanHistoryClientTest, JoinRequestsWaitsForEveryRunningRequest) {
    client.JoinRequests();  // nothing running: returns at once
    std::atomic<int> finished = 0;
    state.Shut("DiskScans");
    // Four requests stand at the gate together, which they can do only if each runs without
    // waiting for the one before.
    for (int i = 0; i < 4; ++i) {
        client.Dispatch([&finished]() {
            seams->Pass("list", "DiskScans");
            ++finished;
        });
    }
    // JoinRequests blocks this thread, so another one has to open the gate. It waits for four held
    // calls first, so the join normally begins with requests still running.
    std::thread opener([this] {
        state.WaitHeld(4);
        state.Open();
    });
    client.JoinRequests();
    EXPECT_EQ(finished.load(), 4);
    client.JoinRequests();
    opener.join();
}

// Copying or moving carries the counts along, so the object that finally arrives tells how often
// its value was copied and moved on the whole way.
struct MoveCounter {
    MoveCounter() = default;
    MoveCounter(const MoveCounter& other) : copies(other.copies + 1), moves(other.moves) {}
    MoveCounter(MoveCounter&& other) noexcept : copies(other.copies), moves(other.moves + 1) {}
    int copies = 0;
    int moves = 0;
};

TEST(DiskScanHistoryDeliveryTest, MovesThePayloadAndDeliversOnlyFromTheLoop) {
    HandBackMailbox mailbox([](std::function<void()> run) { run(); });
    std::optional<MoveCounter> received;
    std::thread worker([&] {
        PostThroughMailbox(mailbox, MoveCounter{},
                           [&](MoveCounter payload) { received.emplace(std::move(payload)); });
    });
    worker.join();
    // The worker has finished posting, but the loop has not turned since, so nothing may have been
    // delivered yet.
    EXPECT_FALSE(received);
    ASSERT_TRUE(SpinUntil([&] { return received.has_value(); }));
    EXPECT_EQ(received->copies, 0);
    EXPECT_GT(received->moves, 0);

    // Posted from the GUI thread itself, it still waits for the loop.
    bool ran = false;
    PostThroughMailbox(mailbox, 1, [&](int) { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(SpinUntil([&] { return ran; }));
}

TEST(DiskScanHistoryTextsTest, FolderFollowsTheDataLocation) {
    ScratchDir scratch;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(scratch.path().string()));
    const fs::path folder = ScanHistoryFolder();
    // A null value means the variable was not set, which differs from set but empty. Restoring the
    // right one keeps the change from reaching later tests in this process.
    if (previous.isNull()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", previous);
    }
    EXPECT_EQ(folder.filename(), "DiskScans");
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // folder lies under the scratch path.
    EXPECT_EQ(folder.string().rfind(scratch.path().string(), 0), 0u) << folder;
}

TEST(DiskScanHistoryTextsTest, SaveAndListingFailuresReadAsSentences) {
    QTranslator translator;
    ASSERT_TRUE(LoadTranslation(translator, QLocale(QStringLiteral("xx")), QStringLiteral("kavo"),
                                QStringLiteral(":/i18n")));
    QCoreApplication::installTranslator(&translator);

    EXPECT_EQ(SaveFailureText(diskscan::kSaveTooLargeText),
              QString::fromUtf8(diskscan::kSaveTooLargeText));
    EXPECT_EQ(SaveFailureText("something else <b>"), QStringLiteral("something else <b>"));

    using Entries = std::vector<diskscan::DiskScanUnreadableEntry>;
    const Entries three{{IdNumber(1), "x"}, {IdNumber(2), "y"}, {IdNumber(3), "z"}};
    Entries withFolder = three;
    // One entry for the folder itself outweighs the rest: the message no longer counts the 3 scans
    // but says that the folder could not be managed.
    withFolder.push_back({"", "folder"});
    EXPECT_EQ(HistoryListingMessage({}), QString());
    EXPECT_EQ(HistoryListingMessage({three[0]}),
              QStringLiteral("1 saved scan could not be read and is not listed."));
    EXPECT_EQ(HistoryListingMessage(three),
              QStringLiteral("3 saved scans could not be read and are not listed."));
    EXPECT_EQ(HistoryListingMessage(withFolder),
              QStringLiteral("Couldn't read the scan history folder, or it holds too many "
                             "entries to manage safely."));
    QCoreApplication::removeTranslator(&translator);
}

TEST(DiskScanHistoryTextsTest, AClientWithoutAFolderReportsItOnSave) {
    QObject context;
    DiskScanHistoryClient client(&context, fs::path());
    std::optional<std::string> error;
    client.Save(Snapshot(1, 1), [&](std::optional<std::string> e, DiskScanHistoryListing) {
        error = std::move(e);
    });
    // Even this early failure comes through the event loop. A save reported without an error would
    // leave the value empty and end here after the time limit.
    ASSERT_TRUE(SpinUntil([&] { return error.has_value(); }));
    EXPECT_EQ(*error, "Couldn't locate the scan history folder.");
}

}  // namespace
}  // namespace kavo::host::linux_client
