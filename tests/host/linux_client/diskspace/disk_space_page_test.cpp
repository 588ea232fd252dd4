#include "host/linux_client/diskspace/disk_space_page.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#include "host/diskscan/disk_scan_store.h"
#include "host/linux_client/diskspace/disk_space_canvas.h"
#include "host/linux_client/diskspace/disk_space_history_widget.h"
#include "host/linux_client/diskspace/disk_space_message_bar.h"
#include "host/linux_client/diskspace/disk_space_page_state.h"
#include "host/linux_client/diskspace/folder_scanner.h"
#include "host/linux_client/pages/disk_space/disk_space_page_object.h"
#include "host/linux_client/volumes/volume_probe.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "tests/support/poll_until.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

using namespace std::chrono_literals;
using diskspace::DiskScanUpdate;
using test_support::kSanitizerSlowdown;
using test_support::PollUntil;

// A scan caught inside a call that never returns on its own, as fstatat on the mount of a
// server that went away: it ignores its stop until the test releases it.
struct StuckCall {
    std::mutex mutex;
    std::condition_variable changed;
    int entered = 0;
    bool released = false;

    void Enter() {
        std::unique_lock lock(mutex);
        ++entered;
        changed.notify_all();
        changed.wait(lock, [this] { return released; });
    }
    bool WaitEntered(int count) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 60s, [&] { return entered >= count; });
    }
    void Release() {
        {
            const std::lock_guard lock(mutex);
            released = true;
        }
        changed.notify_all();
    }
};

void WriteBytes(const QString& path, std::size_t size) {
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << std::string(size, 'x');
}

// A page on a machine without volumes, its saved scans in a scratch folder, and a stop box
// that answers as the test says.
class DiskSpacePageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        historyFolder_ = std::filesystem::path(scratch_.filePath("DiskScans").toStdString());
    }
    void TearDown() override { delete widget_; }

    DiskSpacePage* Make(DiskSpacePageSeams seams = {}) {
        ScanTargetSources none;
        none.readMounts = [] { return std::vector<providers::MountInfoEntry>{}; };
        none.probe = [this](const std::vector<std::string>& paths, std::chrono::milliseconds wait) {
            if (probe_) return probe_(paths, wait);
            VolumeProbeResult nothing;
            nothing.status = VolumeProbeStatus::unavailable;
            return std::vector<VolumeProbeResult>(paths.size(), nothing);
        };
        seams.targetSources = none;
        seams.historyFolder = historyFolder_;
        seams.runStopBox = [this](QMessageBox& box) -> QAbstractButton* {
            ++boxes_;
            boxText_ = box.text();
            boxInformative_ = box.informativeText();
            boxFormat_ = box.textFormat();
            if (box.checkBox()) box.checkBox()->setChecked(checkDontAsk_);
            for (QAbstractButton* button : box.buttons())
                if (button->text() == answer_) return button;
            return nullptr;
        };
        widget_ = CreateDiskSpacePage(nullptr, std::move(seams));
        return AsDiskSpacePage(widget_);
    }

    // A folder with three files; the largest is big.bin.
    QString Fixture() {
        const QString root = scratch_.filePath("tree");
        QDir().mkpath(root + "/sub");
        WriteBytes(root + "/big.bin", 1 << 20);
        WriteBytes(root + "/sub/notes.txt", 70000);
        WriteBytes(root + "/sub/main.cpp", 9000);
        return root;
    }

    // A scan that reports once, waits for its stop, then reports a last count of 111 files.
    static DiskSpacePageSeams HeldScan() {
        DiskSpacePageSeams seams;
        seams.runScan = [](const std::vector<std::string>&, std::uint64_t, const std::atomic<bool>*,
                           std::stop_token stop, diskspace::DiskScanUpdateCallback onUpdate) {
            auto first = std::make_unique<DiskScanUpdate>();
            first->fileCount = 1;
            onUpdate(std::move(first));
            while (!stop.stop_requested()) std::this_thread::sleep_for(2ms);
            auto last = std::make_unique<DiskScanUpdate>();
            last->fileCount = 111;
            onUpdate(std::move(last));
        };
        return seams;
    }

    // Every scan reports 7 files once released from `call`.
    static DiskSpacePageSeams StuckScan(std::shared_ptr<StuckCall> call) {
        DiskSpacePageSeams seams;
        seams.runScan = [call](const std::vector<std::string>&, std::uint64_t,
                               const std::atomic<bool>*, std::stop_token,
                               diskspace::DiskScanUpdateCallback onUpdate) {
            call->Enter();
            auto last = std::make_unique<DiskScanUpdate>();
            last->fileCount = 7;
            onUpdate(std::move(last));
        };
        return seams;
    }

    std::vector<std::string> SavedIds() const {
        std::vector<std::string> ids;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(historyFolder_, error)) {
            const std::string name = entry.path().filename().string();
            if (name.size() == 41 && name.ends_with(".json")) ids.push_back(name.substr(0, 36));
        }
        return ids;
    }

    QTemporaryDir scratch_;
    std::filesystem::path historyFolder_;
    // Answers the page's volume measurements when set.
    std::function<std::vector<VolumeProbeResult>(const std::vector<std::string>&,
                                                 std::chrono::milliseconds)>
        probe_;
    QWidget* widget_ = nullptr;
    QString answer_ = "Stop Scanning";
    bool checkDontAsk_ = false;
    int boxes_ = 0;
    QString boxText_;
    QString boxInformative_;
    Qt::TextFormat boxFormat_ = Qt::AutoText;
};

TEST_F(DiskSpacePageTest, FreshPageShowsTheNotScannedState) {
    DiskSpacePage* page = Make();
    EXPECT_EQ(DiskSpacePageStatusText(widget_), "Not scanned yet");
    EXPECT_EQ(page->rootLabel->text(), QDir::homePath());
    EXPECT_EQ(page->progressMeter->ValueText(), QString(QChar(0x2014)));
    EXPECT_EQ(page->breakdownHeading->text(), "Largest Folders");
    EXPECT_EQ(page->capacityDetailLabel->text(), "Capacity unavailable");
    EXPECT_EQ(page->targetCombo->count(), 2) << "Home and Choose Folder…";
    EXPECT_EQ(DiskSpacePageGroup(widget_), 2);

    QWidget other;
    EXPECT_EQ(DiskSpacePageGroup(&other), 2);
    EXPECT_EQ(DiskSpacePageView(&other), 0);
    EXPECT_EQ(DiskSpaceCanvasBallCount(&other), 0);
    EXPECT_TRUE(DiskSpacePageStatusText(nullptr).isEmpty());
    RunDiskSpaceScanInline(&other, "/");   // not the page: nothing
    DiskSpacePageScanCommand(widget_, 1);  // pausing while idle flips nothing
    EXPECT_FALSE(page->paused->load());
}

TEST_F(DiskSpacePageTest, InlineScanShowsTheFinishedScanAndSavesIt) {
    DiskSpacePage* page = Make();
    page->resize(900, 600);
    page->show();
    RunDiskSpaceScanInline(widget_, Fixture());
    const QString status = DiskSpacePageStatusText(widget_);
    EXPECT_TRUE(status.startsWith(QStringLiteral("Done \u2014 "))) << status.toStdString();
    EXPECT_TRUE(status.endsWith("across 3 file(s)")) << status.toStdString();
    ASSERT_GT(page->largestFilesTable->rowCount(), 0);
    EXPECT_EQ(page->largestFilesTable->item(0, 0)->text(), "big.bin");
    EXPECT_FALSE(IsDiskSpaceScanRunning(widget_));
    EXPECT_GT(DiskSpaceCanvasBallCount(widget_), 0);
    EXPECT_EQ(page->progressMeter->ValueText(), "100%");

    ASSERT_TRUE(QTest::qWaitFor([&] { return page->historyList->Entries().size() == 1; }, 60000));
    const std::vector<std::string> ids = SavedIds();
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(page->historyList->Entries()[0].id, ids[0]);
    EXPECT_EQ(page->historyList->Entries()[0].rootPath, scratch_.filePath("tree").toStdString());

    // A scan left out of the history is shown all the same, and the history stays as it was.
    RunDiskSpaceScanInline(widget_, scratch_.filePath("tree/sub"), InlineScanHistory::kLeaveOut);
    EXPECT_TRUE(DiskSpacePageStatusText(widget_).startsWith(QStringLiteral("Done \u2014 ")));
    EXPECT_GT(page->largestFilesTable->rowCount(), 0);
    page->history->JoinRequests();
    QCoreApplication::processEvents();
    EXPECT_EQ(SavedIds(), ids);
    EXPECT_EQ(page->historyList->Entries().size(), 1u);
}

TEST_F(DiskSpacePageTest, StartPauseAndStopThroughTheCommands) {
    DiskSpacePage* page = Make(HeldScan());
    int remembered = 0;
    bool suppressed = false;

    DiskSpacePageScanCommand(widget_, 0);
    EXPECT_TRUE(IsDiskSpaceScanRunning(widget_));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->result != nullptr; }, 60000));
    EXPECT_TRUE(DiskSpacePageStatusText(widget_).startsWith(QStringLiteral("Scanning \u2014")));
    DiskSpacePageScanCommand(widget_, 1);
    EXPECT_TRUE(IsDiskSpaceScanPaused(widget_));
    EXPECT_EQ(page->pauseButton->text(), "Resume");
    EXPECT_TRUE(DiskSpacePageStatusText(widget_).startsWith(QStringLiteral("Paused \u2014")));
    DiskSpacePageScanCommand(widget_, 1);
    EXPECT_FALSE(IsDiskSpaceScanPaused(widget_));

    answer_ = "Keep Scanning";  // no hooks: the box is always asked
    checkDontAsk_ = true;
    DiskSpacePageScanCommand(widget_, 2);
    EXPECT_EQ(boxes_, 1);
    EXPECT_TRUE(IsDiskSpaceScanRunning(widget_)) << "kept scanning";

    SetDiskSpacePageStopConfirmationHooks(
        widget_, [&] { return suppressed; }, [&] { ++remembered, suppressed = true; });
    answer_ = "Stop Scanning";
    DiskSpacePageScanCommand(widget_, 2);
    EXPECT_EQ(boxes_, 2);
    EXPECT_EQ(remembered, 1) << "Don't ask again, with Stop Scanning";
    EXPECT_FALSE(IsDiskSpaceScanRunning(widget_));
    EXPECT_FALSE(page->worker.joinable());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->result->fileCount == 111u; }, 60000))
        << "the stopped run's last update still lands";
    EXPECT_TRUE(DiskSpacePageStatusText(widget_).startsWith(QStringLiteral("Stopped \u2014")));

    // Stop, then Start at once: the first run's late update must not reach the second. The
    // stop has joined the run, so its update is queued ahead of any of the second run's.
    DiskSpacePageScanCommand(widget_, 0);
    DiskSpacePageScanCommand(widget_, 2);
    EXPECT_EQ(boxes_, 2) << "suppressed: no box";
    DiskSpacePageScanCommand(widget_, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->result != nullptr; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->result->fileCount, 1u);
    ShutdownDiskSpacePage(widget_);
}

// A pause pressed between two progress updates: the walk reports where it holds, counts
// nothing more, and a stop from the pause ends on the figures the paused page showed.
TEST_F(DiskSpacePageTest, APausedScanHoldsAndItsStopKeepsWhatWasOnScreen) {
    const QString root = scratch_.filePath("flat");
    QDir().mkpath(root);
    for (int file = 0; file < 30; ++file)
        WriteBytes(root + QStringLiteral("/%1.bin").arg(file), 4096);

    struct Walk {
        std::mutex mutex;
        std::condition_variable changed;
        bool atTwenty = false;
        bool released = false;
        std::atomic<int> pausePolls{0};
        std::atomic<int> examined{0};
    };
    const auto walk = std::make_shared<Walk>();
    DiskSpacePageSeams seams;
    seams.runScan = [walk](const std::vector<std::string>& roots, std::uint64_t expected,
                           const std::atomic<bool>* pauseFlag, std::stop_token stop,
                           diskspace::DiskScanUpdateCallback onUpdate) {
        // The scan's own clock: one progress update after the tenth file, none after.
        auto clock = std::make_shared<std::chrono::steady_clock::time_point>();
        diskspace::DiskScanHooks hooks;
        hooks.now = [clock] { return *clock; };
        hooks.entryExamined = [walk, clock](const std::string&) {
            const int examined = ++walk->examined;
            if (examined == 10) *clock += 1s;
            if (examined != 20) return;
            std::unique_lock lock(walk->mutex);
            walk->atTwenty = true;
            walk->changed.notify_all();
            walk->changed.wait(lock, [&] { return walk->released; });
        };
        hooks.pausePolled = [walk] { ++walk->pausePolls; };
        diskspace::RunDiskScan(roots, expected, pauseFlag, std::move(stop), std::move(onUpdate),
                               hooks);
    };
    DiskSpacePage* page = Make(std::move(seams));
    page->isStopConfirmationSuppressed = [] { return true; };
    page->targets.push_back({root, QStringLiteral("flat"), {root.toStdString()}});
    page->selectedTargetKey = root;
    DiskSpacePageScanCommand(widget_, 0);
    ASSERT_TRUE(IsDiskSpaceScanRunning(widget_));
    {
        std::unique_lock lock(walk->mutex);
        ASSERT_TRUE(walk->changed.wait_for(lock, 60s, [&] { return walk->atTwenty; }));
    }
    QCoreApplication::processEvents();
    DiskSpacePageScanCommand(widget_, 1);
    {
        const std::lock_guard lock(walk->mutex);
        walk->released = true;
    }
    walk->changed.notify_all();
    ASSERT_TRUE(PollUntil([&] { return walk->pausePolls >= 2; })) << "the walk never paused";
    QCoreApplication::processEvents();
    const QString paused = DiskSpacePageStatusText(widget_);
    ASSERT_TRUE(paused.startsWith(QStringLiteral("Paused \u2014 "))) << paused.toStdString();
    ASSERT_NE(page->result, nullptr);
    EXPECT_EQ(page->result->fileCount, 20u) << "the paused page shows where the walk holds";
    EXPECT_EQ(walk->examined, 20) << "and the walk holds there";

    DiskSpacePageScanCommand(widget_, 2);
    ASSERT_FALSE(IsDiskSpaceScanRunning(widget_));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->abandoned; }, 60000));
    QCoreApplication::processEvents();
    const QString stopped = DiskSpacePageStatusText(widget_);
    ASSERT_TRUE(stopped.startsWith(QStringLiteral("Stopped \u2014 "))) << stopped.toStdString();
    const auto figures = [](const QString& text, const QString& prefix, const QString& suffix) {
        return text.mid(prefix.size()).chopped(suffix.size()).toStdString();
    };
    EXPECT_EQ(figures(stopped, QStringLiteral("Stopped \u2014 "), QStringLiteral(" measured")),
              figures(paused, QStringLiteral("Paused \u2014 "), QStringLiteral(" so far")));
    EXPECT_EQ(walk->examined, 20) << "nothing was examined after the pause";
}

TEST_F(DiskSpacePageTest, AWorkerFailureShowsTheFailureText) {
    DiskSpacePageSeams seams;
    seams.runScan = [](const std::vector<std::string>&, std::uint64_t, const std::atomic<bool>*,
                       std::stop_token,
                       diskspace::DiskScanUpdateCallback) { throw std::bad_alloc(); };
    Make(std::move(seams));
    DiskSpacePageScanCommand(widget_, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IsDiskSpaceScanRunning(widget_); }, 60000));
    EXPECT_EQ(DiskSpacePageStatusText(widget_), "Disk scan failed: worker resource error");
}

TEST_F(DiskSpacePageTest, StopQuestionShowsAVolumeNameLiterally) {
    DiskSpacePage* page = Make(HeldScan());
    page->targets.push_back({"/vol", "<b>x</b>", {"/vol"}});
    page->selectedTargetKey = "/vol";
    DiskSpacePageScanCommand(widget_, 0);
    DiskSpacePageScanCommand(widget_, 2);
    EXPECT_EQ(boxFormat_, Qt::PlainText);
    EXPECT_EQ(boxText_, "Stop scanning <b>x</b>?");
}

// A picked folder's scan counts against its whole volume's used space, which says nothing of
// how far its walk is: until it ends, the meter shows no percentage and the stop question gives
// the figures of the status line instead. A volume's scan shows and asks with its percentage.
TEST_F(DiskSpacePageTest, AFolderScanShowsNoPercentageOfItsVolumeUntilItEnds) {
    probe_ = [](const std::vector<std::string>& paths, std::chrono::milliseconds) {
        VolumeProbeResult ready;
        ready.status = VolumeProbeStatus::ready;
        ready.figures = {200LL << 30, 100LL << 30, 100LL << 30, "Data", "/vol", "/dev/sdb1"};
        return std::vector<VolumeProbeResult>(paths.size(), ready);
    };
    struct Run {
        std::mutex mutex;
        std::condition_variable_any changed;  // wakes on the scan's stop too
        bool finish = false;
    };
    const auto run = std::make_shared<Run>();
    DiskSpacePageSeams seams;
    // Reports 10.7 % of the volume, then waits to be finished or stopped.
    seams.runScan = [run](const std::vector<std::string>&, std::uint64_t, const std::atomic<bool>*,
                          std::stop_token stop, diskspace::DiskScanUpdateCallback onUpdate) {
        auto update = std::make_unique<DiskScanUpdate>();
        update->progress = 0.107;
        update->totalBytes = 3 << 20;
        update->fileCount = 3;
        onUpdate(std::move(update));
        std::unique_lock lock(run->mutex);
        run->changed.wait(lock, stop, [&] { return run->finish; });
        auto last = std::make_unique<DiskScanUpdate>();
        last->totalBytes = 7 << 20;
        last->fileCount = 9;
        last->complete = run->finish;
        last->progress = run->finish ? 1.0 : 0.2;
        onUpdate(std::move(last));
    };
    DiskSpacePage* page = Make(std::move(seams));
    const ScanTarget volume{"/vol", "Data", {"/vol"}};
    const ScanTarget folder = MakeChosenFolderTarget("/vol/projects");
    page->targets = {volume, folder};
    page->chosenFolders = {folder};
    const QString keep =
        "Stopping keeps what has been measured so far on screen, but does not save it to history.";
    const struct {
        const ScanTarget& target;
        QString meter;
        QString question;  // %1: the figures of the status line
    } cases[] = {
        {volume, "10.7%", "The scan is 10% through. " + keep},
        {folder, QString(QChar(0x2014)), "%1 measured so far. " + keep},
    };
    answer_ = "Keep Scanning";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.label.toStdString());
        {
            const std::lock_guard lock(run->mutex);
            run->finish = false;
        }
        page->selectedTargetKey = c.target.key;
        DiskSpacePageScanCommand(widget_, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->result != nullptr; }, 60000));
        EXPECT_EQ(page->progressMeter->ValueText(), c.meter);
        const QString status = DiskSpacePageStatusText(widget_);
        const QString prefix = QStringLiteral("Scanning \u2014 ");
        const QString suffix = QStringLiteral(" so far");
        ASSERT_TRUE(status.startsWith(prefix) && status.endsWith(suffix)) << status.toStdString();
        const QString figures = status.mid(prefix.size()).chopped(suffix.size());
        DiskSpacePageScanCommand(widget_, 2);
        EXPECT_EQ(boxInformative_,
                  c.question.contains(u"%1") ? c.question.arg(figures) : c.question);
        ASSERT_TRUE(IsDiskSpaceScanRunning(widget_)) << "kept scanning";

        {
            const std::lock_guard lock(run->mutex);
            run->finish = true;
        }
        run->changed.notify_all();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !IsDiskSpaceScanRunning(widget_); }, 60000));
        EXPECT_EQ(page->progressMeter->ValueText(), "100%") << "the end is known either way";
    }
}

TEST_F(DiskSpacePageTest, ReopenedScanTakesItsHistoryKeyAndLaterRequestsWin) {
    DiskSpacePage* page = Make();
    RunDiskSpaceScanInline(widget_, Fixture());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->historyList->Entries().size() == 1; }, 60000));
    const diskscan::DiskScanSummary saved = page->historyList->Entries()[0];
    page->result.reset();
    page->completed = false;

    page->OpenHistoryEntry(saved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->result != nullptr; }, 60000));
    EXPECT_EQ(page->progressMeter->ContentKey(),
              QStringLiteral("history:%1").arg(QString::fromStdString(saved.id)));
    EXPECT_TRUE(DiskSpacePageStatusText(widget_).startsWith(QStringLiteral("Done")));

    // A scan start (of the fixture, selected by the inline scan) drops a load in flight.
    page->OpenHistoryEntry(saved);
    DiskSpacePageScanCommand(widget_, 0);
    EXPECT_TRUE(page->openScanId.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !IsDiskSpaceScanRunning(widget_); }, 60000));
    page->history->JoinRequests();  // the dropped load has posted what it would
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->progressMeter->ContentKey().startsWith("scan:"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->historyList->Entries().size() == 2; }, 60000));

    // So do deleting the scan being opened and clearing the history.
    const diskscan::DiskScanSummary newer = page->historyList->Entries()[0];
    const std::function<void()> overtakers[] = {
        [&] { page->DeleteHistoryEntry(saved); },
        [&] { page->DeleteAllHistory(); },
    };
    const diskscan::DiskScanSummary opened[] = {saved, newer};
    for (int i = 0; i < 2; ++i) {
        page->result.reset();
        page->OpenHistoryEntry(opened[i]);
        overtakers[i]();
        page->history->JoinRequests();
        QCoreApplication::processEvents();
        EXPECT_EQ(page->result, nullptr) << i;
        EXPECT_TRUE(page->openScanId.empty());
    }
    EXPECT_TRUE(page->historyList->Entries().empty());
    EXPECT_TRUE(SavedIds().empty());
}

// The heading, path and figures always belong to one scan: choosing another target shows that
// target's empty state, a saved scan brings its own target along, and deleting the saved scan
// on screen clears it.
TEST_F(DiskSpacePageTest, FiguresStayWithTheTargetTheyWereScannedFor) {
    DiskSpacePage* page = Make();
    const QString tree = Fixture();
    RunDiskSpaceScanInline(widget_, tree);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->historyList->Entries().size() == 1; }, 60000));
    const diskscan::DiskScanSummary saved = page->historyList->Entries()[0];
    const int treeIndex = page->targetCombo->currentIndex();
    const QString done = DiskSpacePageStatusText(widget_);
    ASSERT_TRUE(done.startsWith("Done"));

    page->ChooseTarget(treeIndex);  // the same target again keeps its scan
    EXPECT_EQ(DiskSpacePageStatusText(widget_), done);

    const int home = FindScanTarget(page->targets, HomeTargetKey());
    ASSERT_GE(home, 0);
    page->ChooseTarget(home);
    EXPECT_EQ(page->rootLabel->text(), QDir::homePath());
    EXPECT_EQ(DiskSpacePageStatusText(widget_), "Not scanned yet");
    EXPECT_EQ(page->largestFilesTable->rowCount(), 0);
    EXPECT_EQ(page->progressMeter->ValueText(), QString(QChar(0x2014)));

    // Opened while Home is chosen, the saved scan of the folder shows under the folder.
    page->OpenHistoryEntry(saved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->result != nullptr; }, 60000));
    EXPECT_EQ(page->rootLabel->text(), tree);
    EXPECT_EQ(page->capacityNameLabel->text(), "tree");
    EXPECT_EQ(page->targetCombo->currentIndex(), treeIndex);
    EXPECT_TRUE(DiskSpacePageStatusText(widget_).startsWith("Done"));

    page->DeleteHistoryEntry(saved);
    EXPECT_EQ(page->result, nullptr);
    EXPECT_EQ(DiskSpacePageStatusText(widget_), "Not scanned yet");
    EXPECT_EQ(page->largestFilesTable->rowCount(), 0);
    EXPECT_TRUE(page->historyList->Entries().empty());
}

TEST_F(DiskSpacePageTest, AnUnreadableSavedScanStaysAndAVanishedOneLeaves) {
    DiskSpacePage* page = Make();
    RunDiskSpaceScanInline(widget_, Fixture());
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->historyList->Entries().size() == 1; }, 60000));
    const diskscan::DiskScanSummary saved = page->historyList->Entries()[0];
    const std::filesystem::path snapshot =
        diskscan::SnapshotPathFor(page->history->Store(), saved.id);
    std::filesystem::resize_file(snapshot, 16 * 1024 * 1024 + 1);

    page->OpenHistoryEntry(saved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->message.has_value(); }, 60000));
    EXPECT_TRUE(page->message->startsWith("Couldn't load the saved scan of tree"));
    EXPECT_TRUE(std::filesystem::exists(snapshot)) << "an oversized file is not deleted";
    EXPECT_EQ(page->historyList->Entries().size(), 1u);
    EXPECT_FALSE(page->messageBar->isHidden());

    std::filesystem::remove(snapshot);
    page->message.reset();
    page->OpenHistoryEntry(saved);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->message.has_value(); }, 60000));
    EXPECT_TRUE(page->historyList->Entries().empty()) << "a vanished scan leaves the pane";
    EXPECT_TRUE(SavedIds().empty());
}

TEST_F(DiskSpacePageTest, PageTimerRunsAtMost20TimesASecondOnlyWhileScanningAndShown) {
    PageContext context;
    DiskSpacePageObject object(context);
    // The object builds the real page; this test only needs its timer rules, so it drives a
    // page of its own with a held scan and registers the object to see the frame rate arrive.
    DiskSpacePage* page = Make(HeldScan());
    page->resize(900, 600);
    TrackSurfacePresence(page);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    QCoreApplication::processEvents();
    EXPECT_FALSE(page->animationTimer->isActive()) << "not scanning";

    page->isStopConfirmationSuppressed = [] { return true; };
    DiskSpacePageScanCommand(widget_, 0);
    const struct {
        int rate;
        int interval;  // 0: no timer
    } cases[] = {{60, 50}, {25, 50}, {10, 100}, {1, 1000}, {0, 0}};
    for (const auto& c : cases) {
        SetDiskSpacePageAnimationRate(widget_, c.rate);
        EXPECT_EQ(page->animationTimer->isActive(), c.interval != 0) << c.rate;
        if (c.interval) EXPECT_EQ(page->animationTimer->interval(), c.interval) << c.rate;
    }
    SetDiskSpacePageAnimationRate(widget_, 60);
    page->hide();
    QCoreApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->animationTimer->isActive(); }, 60000))
        << "hidden";
    page->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->animationTimer->isActive(); }, 60000));

    QWidget* built = object.Build();
    SurfaceRegistry registry;
    object.RegisterSurfaces(registry);
    registry.ApplyFrameRate(12);
    EXPECT_EQ(AsDiskSpacePage(built)->animationRate, 12) << "the window's rate reaches the page";
    delete built;
    ShutdownDiskSpacePage(widget_);
}

// Quitting ends a running scan and finishes a save in flight: the scan is on disk when the
// shutdown returns.
TEST_F(DiskSpacePageTest, ShutdownEndsAScanAndFinishesASave) {
    DiskSpacePage* page = Make(HeldScan());
    DiskSpacePageScanCommand(widget_, 0);
    DiskScanUpdate finished;
    finished.complete = true;
    finished.progress = 1.0;
    page->SaveCompletedScan(finished);
    ShutdownDiskSpacePage(widget_);
    EXPECT_EQ(SavedIds().size(), 1u);
    EXPECT_FALSE(page->worker.joinable());
    EXPECT_FALSE(IsDiskSpaceScanRunning(widget_));
}

// A scan held inside the file system (a network mount whose server went away) used to be
// joined on the GUI thread: Stop, a new Start and quitting froze the window for good. Each now
// returns at once, the user learns the scan was abandoned, and the threads let go end on their
// own once the call returns, touching nothing of the page that is gone by then.
TEST_F(DiskSpacePageTest, StopStartAndQuitLetAStuckScanGo) {
    const auto bound = std::chrono::seconds(1) * kSanitizerSlowdown;
    auto call = std::make_shared<StuckCall>();
    DiskSpacePage* page = Make(StuckScan(call));
    page->isStopConfirmationSuppressed = [] { return true; };
    DiskSpacePageScanCommand(widget_, 0);
    ASSERT_TRUE(call->WaitEntered(1));

    auto started = std::chrono::steady_clock::now();
    DiskSpacePageScanCommand(widget_, 2);
    EXPECT_LT(std::chrono::steady_clock::now() - started, bound) << "Stop";
    EXPECT_FALSE(IsDiskSpaceScanRunning(widget_));
    EXPECT_FALSE(page->worker.joinable());
    EXPECT_EQ(DiskSpacePageStatusText(widget_), "Scan abandoned: a folder did not respond");

    started = std::chrono::steady_clock::now();
    DiskSpacePageScanCommand(widget_, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - started, bound) << "Start";
    EXPECT_TRUE(IsDiskSpaceScanRunning(widget_));
    EXPECT_EQ(DiskSpacePageStatusText(widget_), "Not scanned yet") << "a new scan, a new state";
    ASSERT_TRUE(call->WaitEntered(2));

    started = std::chrono::steady_clock::now();
    ShutdownDiskSpacePage(widget_);
    delete widget_;
    widget_ = nullptr;
    EXPECT_LT(std::chrono::steady_clock::now() - started, bound) << "quit";

    // Released, both threads report into the post box of a page that is gone, and end.
    call->Release();
    EXPECT_TRUE(PollUntil([&] { return call.use_count() == 1; }))
        << "the threads let go hold the scan until they end";
    QCoreApplication::processEvents();
}

// --scan of a folder that is itself a mount whose server went away: the scan on the calling
// thread would block there in the kernel, and with it the event loop that ends the program on
// SIGTERM. The root's measurement never finishes either, so the run ends with the notice and
// the scan is never entered.
TEST_F(DiskSpacePageTest, InlineScanOfAFolderThatDoesNotAnswerEndsWithTheNotice) {
    auto stuck = std::make_shared<StuckCall>();
    VolumeProbe volumes(
        [stuck](const std::string&) {
            stuck->Enter();
            return std::optional<VolumeFigures>();
        },
        VolumeProbe::Limits{});
    probe_ = [&volumes](const std::vector<std::string>& paths, std::chrono::milliseconds wait) {
        return volumes.ProbeAll(paths, wait);
    };
    int scans = 0;
    DiskSpacePageSeams seams;
    seams.runScan = [&scans](const std::vector<std::string>&, std::uint64_t,
                             const std::atomic<bool>*, std::stop_token,
                             diskspace::DiskScanUpdateCallback) { ++scans; };
    DiskSpacePage* page = Make(std::move(seams));
    const QString dead = scratch_.filePath("dead-mount");

    RunDiskSpaceScanInline(widget_, dead);
    EXPECT_TRUE(stuck->WaitEntered(1)) << "the root was measured";
    EXPECT_EQ(scans, 0);
    EXPECT_FALSE(page->completed);
    EXPECT_EQ(page->result, nullptr);
    EXPECT_EQ(DiskSpacePageStatusText(widget_), "Scan abandoned: a folder did not respond");
    EXPECT_TRUE(SavedIds().empty());

    // A root that answers is scanned as before.
    stuck->Release();
    RunDiskSpaceScanInline(widget_, Fixture());
    EXPECT_EQ(scans, 1);

    // So is one whose measurement the page had already started and that answers while the run
    // waits: the probe itself does not wait for a measurement an earlier call started.
    auto held = std::make_shared<StuckCall>();
    VolumeProbe busy(
        [held](const std::string&) {
            held->Enter();
            return std::optional<VolumeFigures>();
        },
        VolumeProbe::Limits{});
    const std::string slow = scratch_.filePath("slow").toStdString();
    busy.ProbeAll({slow}, std::chrono::milliseconds(0));
    ASSERT_TRUE(held->WaitEntered(1));
    bool answered = false;
    probe_ = [&](const std::vector<std::string>& paths, std::chrono::milliseconds wait) {
        std::vector<VolumeProbeResult> results = busy.ProbeAll(paths, wait);
        // The run's own measurement of its root waits longer than the page's of its targets;
        // it finds this one still running, which then answers.
        if (wait > kTargetProbeWait && !answered) {
            answered = true;
            EXPECT_EQ(results.front().status, VolumeProbeStatus::pending);
            held->Release();
        }
        return results;
    };
    RunDiskSpaceScanInline(widget_, QString::fromStdString(slow));
    EXPECT_TRUE(answered);
    EXPECT_EQ(scans, 2);
    held->Release();
    probe_ = nullptr;
}

// When a scan that was let go returns after all, its last update lands and the notice goes.
TEST_F(DiskSpacePageTest, AnAbandonedScanThatEndsShowsWhatItMeasured) {
    auto call = std::make_shared<StuckCall>();
    DiskSpacePage* page = Make(StuckScan(call));
    page->isStopConfirmationSuppressed = [] { return true; };
    DiskSpacePageScanCommand(widget_, 0);
    ASSERT_TRUE(call->WaitEntered(1));
    DiskSpacePageScanCommand(widget_, 2);
    ASSERT_TRUE(page->abandoned);
    call->Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page->abandoned; }, 60000));
    ASSERT_NE(page->result, nullptr);
    EXPECT_EQ(page->result->fileCount, 7u);
    EXPECT_TRUE(DiskSpacePageStatusText(widget_).startsWith(QStringLiteral("Stopped \u2014")));
    EXPECT_FALSE(DiskSpacePageStatusText(widget_).contains("abandoned"));
}

}  // namespace
}  // namespace kavo::host::linux_client
