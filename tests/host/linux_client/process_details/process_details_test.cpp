/*
 * Tests the process details dialog in a real window fed by fake services and hand-made snapshots.
 * The fixture pauses updates, so a test decides through its snapshots which processes are live,
 * exited or absent. Showing a live process starts a details read on a worker thread, and that read
 * blocks in the fake services until the test opens their gate, which lets a test act during a
 * read. Start identities come from a seam that agrees with the fixture's keys unless a test asks
 * for a reused pid.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <condition_variable>
#include <map>
#include <mutex>

#include "core/settings/settings_file.h"
#include "host/linux_client/process_details/process_details_controller.h"
#include "host/linux_client/process_details/process_details_rows.h"
#include "host/linux_client/process_details/process_details_state.h"
#include "host/linux_client/process_details/process_environment_widget.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/wrapped_text_view.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client::testing {
namespace {

constexpr const char* kExitMessage = "The process exited before its details could be read.";

// Services whose details read waits for the test's permission and names the process it read.
class GatedDetailsServices final : public providers::PlatformServices,
                                   public core::ISnapshotSource,
                                   public core::IProcessResolver,
                                   public core::IActionBackend {
  public:
    core::ISnapshotSource& SnapshotSource() override { return *this; }
    core::IProcessResolver& ProcessResolver() override { return *this; }
    core::IActionBackend& ActionBackend() override { return *this; }
    providers::CapabilityMap DescribeCapabilities() const override { return {}; }
    void RequestInstalledAppsRefresh() override {}
    std::shared_ptr<core::SystemSnapshot> Collect(const core::SampleRequest&) override {
        return nullptr;
    }
    void ResetBaselines() override {}
    core::ProcessResolution Resolve(const core::ProcessKey&) override { return {}; }
    core::ActionResult Execute(const core::ResolvedProcess&, const core::ActionRequest&) override {
        return {};
    }

    // Runs on the inspector's worker thread. It records the pid before blocking, so a test can
    // tell that a read has begun while its result is still held back. The wait releases the mutex,
    // which lets the test thread call Asked, MaxActive and Open meanwhile.
    providers::ProcessDetails ReadProcessDetails(const core::ProcessKey& key) const override {
        std::unique_lock lock(mutex_);
        asked_.push_back(key.pid);
        // The peak is taken before the wait, so a second read that started beside a blocked one
        // would raise it to 2 even if neither had finished.
        maxActive_ = std::max(maxActive_, ++active_);
        wake_.wait(lock, [this] { return open_ || permits_ > 0; });
        if (!open_) --permits_;
        --active_;
        providers::ProcessDetails details;
        details.argumentsStatus = providers::DetailReadStatus::available;
        // Without a preset command line the pid is the argument, so pid 4103 gives "pid4103" and
        // the label shows whose result was applied.
        details.arguments = arguments.empty()
                                ? std::vector<std::string>{"pid" + std::to_string(key.pid)}
                                : arguments;
        details.environmentStatus = providers::DetailReadStatus::available;
        details.environment = {"FOO=bar"};
        // One section is refused while the others succeed, which shows that the dialog reports a
        // status for each section by itself.
        details.descriptorsStatus = providers::DetailReadStatus::accessDenied;
        return details;
    }

    // The command line every read gives, when set before the first read.
    std::vector<std::string> arguments;

    // The gate stays open once opened: blocked reads go on and later ones pass straight through.
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        wake_.notify_all();
    }
    // Returns a copy made under the lock, because a worker may append to the list while the test
    // looks at its copy.
    std::vector<std::uint32_t> Asked() const {
        std::lock_guard lock(mutex_);
        return asked_;
    }
    int MaxActive() const {
        std::lock_guard lock(mutex_);
        return maxActive_;
    }

  private:
    // The members below are mutable because the read is a const method of the interface but must
    // still count and wait.
    mutable std::mutex mutex_;
    mutable std::condition_variable wake_;
    mutable std::vector<std::uint32_t> asked_;
    mutable int active_ = 0;
    mutable int maxActive_ = 0;
    mutable int permits_ = 0;
    bool open_ = false;
};

class InspectorTest : public TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        core::SettingsRecord record;
        // With updates paused, the snapshots a test installs are not replaced by sampling in the
        // middle of its checks.
        record.updateSpeed = core::UpdateSpeed::paused;
        std::filesystem::create_directories(SettingsFolder());
        ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
        // The caller of the seam owns the services. The fixture keeps a plain pointer to control
        // the gate, which is valid only while the window lives.
        seams_.createPlatformServices = [this] {
            auto services = std::make_unique<GatedDetailsServices>();
            services_ = services.get();
            return services;
        };
        seams_.readProcessStartIdentity =
            [this](std::uint32_t pid) -> std::optional<std::uint64_t> {
            // The lock is needed because identity reads can come from the details worker as well
            // as from the test's thread.
            std::lock_guard lock(startMutex_);
            const int call = ++startReads_[pid];
            // For a reused pid the first read matches the key and later ones do not: pid 4102
            // gives 5102 first, then 999, as if the process had been replaced in between.
            if (reusedPid_ == pid && call >= 2) return 999;  // another process took the pid
            return 1000 + pid;
        };
    }
    void TearDown() override { Close(); }
    // Lets any read still waiting finish, then ends the window.
    void Close() {
        // The gate must open before the window is destroyed, or a read blocked in it could not end
        // and its thread could not be joined.
        if (services_) services_->Open();
        window_.reset();
        // The services went with the window. Clearing the pointer also lets TearDown call Close
        // again after a test has already done so.
        services_ = nullptr;
    }

    // The start identity, 1000 plus the pid, must stay equal to what the identity seam returns, or
    // every process would look reused.
    static core::ProcessKey Key(std::uint32_t pid) { return {pid, 1000 + pid, std::nullopt}; }

    // Stored settings are put in after the window exists but before any inspector is shown, so the
    // dialog finds them when it picks its opening size. Three live processes are ready afterwards.
    TaskManagerWindow& Open(const std::map<std::string, std::string>& keys = {}) {
        window_ = testing::MakeWindow(StartupOptions{}, seams_);
        for (const auto& [key, value] : keys) window_->LiveSettings().extraStrings[key] = value;
        window_->show();
        SetProcesses({4101, 4102, 4103}, {});
        return *window_;
    }
    // Replaces the whole snapshot, so a pid in neither list is simply gone. A given name is shared
    // by all live processes and also forms their path: "x" gives "/tmp/x". Without one, pid 4101
    // is called "proc4101" and has no path set.
    void SetProcesses(const std::vector<std::uint32_t>& live,
                      const std::vector<std::uint32_t>& exited, const std::string& name = {}) {
        auto snapshot = std::make_shared<core::SystemSnapshot>();
        for (const std::uint32_t pid : live) {
            core::ProcessSnapshot process;
            process.key = Key(pid);
            process.name = name.empty() ? "proc" + std::to_string(pid) : name;
            if (!name.empty())
                process.executablePath = {"/tmp/" + name, core::ObservedValueStatus::valid};
            process.threadCount = 3;
            snapshot->processes.push_back(process);
        }
        for (const std::uint32_t pid : exited) {
            core::ExitedProcessSnapshot process;
            process.key = Key(pid);
            process.name = "proc" + std::to_string(pid);
            snapshot->recentlyExited.push_back(process);
        }
        TaskManagerWindowTestPeer::SetCurrentSnapshot(*window_, std::move(snapshot));
    }
    // Needs an open window. The state can still be read after the dialog has been closed, which
    // the closing tests rely on.
    ProcessInspectorState& State() { return *window_->Inspector()->State(); }
    QString CommandLine() { return State().commandLineLabel->text(); }

    WindowSeams seams_;
    GatedDetailsServices* services_ = nullptr;
    std::mutex startMutex_;
    std::map<std::uint32_t, int> startReads_;
    std::uint32_t reusedPid_ = 0;
    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(InspectorTest, QuickSwitchesShowOnlyTheLastProcessAndNeverOverlapReads) {
    TaskManagerWindow& window = Open();
    window.Inspector()->Show(Key(4101));
    // Waiting for the first read to reach the gate makes sure that both switches below happen
    // while it runs.
    ASSERT_TRUE(WaitFor([&] { return services_->Asked().size() == 1; }));
    window.Inspector()->Show(Key(4102));
    window.Inspector()->Show(Key(4103));
    // The title comes from the snapshot and changes at once, while the command line has to wait
    // for the read.
    EXPECT_EQ(State().dialog->windowTitle(), "proc4103 (4103)");
    EXPECT_EQ(CommandLine(), "Loading…");
    EXPECT_FALSE(State().refreshButton->isEnabled());
    // The first read still runs: the later ones wait for it instead of starting beside it.
    WaitFor([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(services_->Asked().size(), 1u);
    EXPECT_EQ(window.Inspector()->DetailsWorkerCount(), 1);

    services_->Open();
    ASSERT_TRUE(WaitFor([&] { return CommandLine() == "pid4103"; }));
    // Pid 4102 was replaced by 4103 while it waited, so it is not read at all. The result for 4101
    // arrives but is dropped, since the dialog has moved on.
    EXPECT_EQ(services_->Asked(), (std::vector<std::uint32_t>{4101, 4103}));
    EXPECT_EQ(services_->MaxActive(), 1);
    EXPECT_TRUE(State().refreshButton->isEnabled());
    // The fake environment holds the single entry FOO=bar.
    EXPECT_EQ(State().environmentWidget->ShownEntries().size(), 1u);
    EXPECT_EQ(State().descriptorsLabel->text(), "Access denied");
    // The first thread was reaped before the last one started; the last is joined at the next
    // retirement.
    EXPECT_EQ(window.Inspector()->DetailsWorkerCount(), 1);
}

TEST_F(InspectorTest, ClosingDuringAReadAppliesNothingAndReapsTheThread) {
    TaskManagerWindow& window = Open();
    window.Inspector()->Show(Key(4101));
    ASSERT_TRUE(WaitFor([&] { return services_->Asked().size() == 1; }));
    State().dialog->close();
    // Closing does not wait for the thread: it is still blocked in the gate, so it still counts as
    // a worker.
    EXPECT_EQ(window.Inspector()->DetailsWorkerCount(), 1);
    services_->Open();
    ASSERT_TRUE(WaitFor([&] { return window.Inspector()->DetailsWorkerCount() == 0; }));
    // The extra time lets a late result arrive. If it were applied, the label would change from
    // "Loading…" to "pid4101".
    WaitFor([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(CommandLine(), "Loading…");
    EXPECT_FALSE(State().dialog->isVisible());
}

TEST_F(InspectorTest, APidReusedDuringTheReadShowsTheExitMessage) {
    // Set before the window opens, so that no identity read can come before it.
    reusedPid_ = 4102;
    TaskManagerWindow& window = Open();
    services_->Open();
    window.Inspector()->Show(Key(4102));
    // The fake read itself succeeds and returns "pid4102", so the exit message can come only from
    // the start identity that changed between the two checks.
    ASSERT_TRUE(WaitFor([&] { return CommandLine() == kExitMessage; }));
    EXPECT_EQ(State().descriptorsLabel->text(), kExitMessage);
    EXPECT_EQ(State().environmentWidget->MessageLabel()->text(), kExitMessage);
    EXPECT_TRUE(State().exited);
    EXPECT_FALSE(State().refreshButton->isEnabled());
}

TEST_F(InspectorTest, AnExitSeenBySamplingMarksTheInspectorOnce) {
    TaskManagerWindow& window = Open();
    services_->Open();
    window.Inspector()->Show(Key(4101));
    ASSERT_TRUE(WaitFor([&] { return CommandLine() == "pid4101"; }));
    // Taken after the read has been applied, so the rise checked below belongs to the exit alone.
    const std::uint64_t before = State().sequence;

    // Moves 4101 from the live list to the exited one, as a sampling pass would after it ended.
    SetProcesses({4102}, {4101});
    window.Inspector()->Refresh();
    EXPECT_EQ(State().summaryValueLabels[3]->FullText(), "Exited");
    EXPECT_EQ(CommandLine(), kExitMessage);
    EXPECT_FALSE(State().refreshButton->isEnabled());
    // The exit raises the sequence once. A second refresh with the same snapshot must not raise it
    // again, which shows that the exit is handled on the change and not on each refresh.
    EXPECT_EQ(State().sequence, before + 1);
    window.Inspector()->Refresh();
    EXPECT_EQ(State().sequence, before + 1);

    SetProcesses({4102}, {});  // gone from both lists: figures stay, Status says Exited
    window.Inspector()->Refresh();
    EXPECT_EQ(State().summaryValueLabels[3]->FullText(), "Exited");
    EXPECT_FALSE(State().refreshButton->isEnabled());
}

TEST_F(InspectorTest, DetailRowsAlternateBetweenTheTwoColumnPairs) {
    TaskManagerWindow& window = Open();
    services_->Open();
    window.Inspector()->Show(Key(4101));
    // Lets the layout run, since the label positions compared below are not settled before that.
    QCoreApplication::processEvents();
    core::ProcessSnapshot process;
    // An empty snapshot will do: only the captions, their order and their number are compared.
    const auto rows = BuildProcessInspectorRows(process);
    ASSERT_EQ(State().detailValueLabels.size(), rows.size());
    EXPECT_EQ(rows.front().first, "PID");
    EXPECT_EQ(rows.back().first, "Base priority");
    for (const auto& row : rows) {
        EXPECT_NE(row.first, "Threads");
        EXPECT_NE(row.first, "Memory");
    }
    // Rows fill from left to right and then down: rows 0 and 1 share a line, and row 2 starts the
    // next line under row 0.
    const QPoint first = State().detailValueLabels[0]->pos();
    const QPoint second = State().detailValueLabels[1]->pos();
    const QPoint third = State().detailValueLabels[2]->pos();
    EXPECT_EQ(first.y(), second.y());
    EXPECT_GT(second.x(), first.x());
    EXPECT_GT(third.y(), first.y());
    EXPECT_EQ(third.x(), first.x());
}

TEST_F(InspectorTest, StoredSizesCountOnlyAsWholeDecimalsWithinBounds) {
    TaskManagerWindow& probe = Open();
    services_->Open();
    probe.Inspector()->Show(Key(4101));
    // The default height is taken from a dialog opened without stored sizes, so the table need not
    // repeat it. The width is pinned to 620.
    const QSize defaults = State().dialog->size();
    ASSERT_EQ(defaults.width(), 620);
    Close();

    struct Case {
        const char* width;
        const char* height;
        int expectedWidth;
        int expectedHeight;
    };
    const int h = defaults.height();
    // Width and height are judged apart: "4097" with "450" falls back to width 620 but keeps
    // height 450. The smallest accepted pair is 480 by 400, so "479" and "399" both fall back.
    // Signs, blanks and trailing letters make a value invalid instead of being skipped, and a
    // number too long for 32 bits is refused, not wrapped.
    const Case cases[] = {
        {"700", "450", 700, 450},  {"480", "400", 480, 400},
        {"4097", "450", 620, 450}, {"479", "399", 620, h},
        {"12a", "", 620, h},       {"-500", " 450", 620, h},
        {"+700", "450x", 620, h},  {"99999999999", "450", 620, 450},
    };
    for (const Case& c : cases) {
        // Each case needs a window of its own, because the stored size is looked up when the
        // inspector first opens.
        TaskManagerWindow& window = Open(
            {{"processInspectorWidthDips", c.width}, {"processInspectorHeightDips", c.height}});
        services_->Open();
        window.Inspector()->Show(Key(4101));
        EXPECT_EQ(State().dialog->size(), QSize(c.expectedWidth, c.expectedHeight))
            << c.width << " x " << c.height;
        Close();
    }
}

TEST_F(InspectorTest, ResizesAreSavedOnceAfterTheyStopAndClosingSavesAtOnce) {
    TaskManagerWindow& window = Open();
    services_->Open();
    window.Inspector()->Show(Key(4101));
    // Refers to the window's own map, so saves show up here without another lookup.
    auto& keys = window.LiveSettings().extraStrings;
    // The opening size itself may be saved after the pause; let that pass first.
    WaitFor([] { return false; }, std::chrono::milliseconds(700));
    keys.clear();

    // Restarted at every resize, so it measures the pause since the last one and not since the
    // first.
    QElapsedTimer sinceLast;
    for (const int width : {500, 560, 640}) {
        State().dialog->resize(width, 420);
        sinceLast.start();
        // Delivers the resize event, so the dialog sees three separate changes and not just the
        // final size.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(keys.count("processInspectorWidthDips"), 0u);
    ASSERT_TRUE(WaitFor([&] { return keys.count("processInspectorWidthDips") == 1; }));
    // Nothing is stored during the burst, and the save comes at least 350 ms after the last
    // resize, with the last width, 640.
    EXPECT_GE(sinceLast.elapsed(), 350);
    EXPECT_EQ(keys["processInspectorWidthDips"], "640");
    EXPECT_EQ(keys["processInspectorHeightDips"], "420");

    keys.clear();
    State().dialog->resize(700, 450);
    QCoreApplication::processEvents();
    // Closing follows the resize with no pause, so these values can be there only if closing
    // stores the pending size itself.
    State().dialog->close();
    EXPECT_EQ(keys["processInspectorWidthDips"], "700");
    EXPECT_EQ(keys["processInspectorHeightDips"], "450");
}

TEST_F(InspectorTest, InspectingAnExitedOrUnknownProcess) {
    TaskManagerWindow& window = Open();
    SetProcesses({4102}, {4101});
    window.Inspector()->Show(Key(4101));
    EXPECT_EQ(State().summaryValueLabels[3]->FullText(), "Exited");
    EXPECT_EQ(CommandLine(), kExitMessage);
    EXPECT_FALSE(State().refreshButton->isEnabled());
    // The gate was not opened, so a started read would still be blocked and counted here. Zero
    // shows that an exited process starts none.
    EXPECT_EQ(window.Inspector()->DetailsWorkerCount(), 0);

    window.Inspector()->Show(Key(4999));  // in neither list: nothing changes
    EXPECT_EQ(State().key.pid, 4101u);
}

// Text a process chooses (its name, executable path and command line) is shown literally:
// rendered as markup, <img src=…> would make the window open any file the process names.
TEST_F(InspectorTest, ProcessChosenMarkupIsShownAsPlainText) {
    const std::string markup = "<img src=/dev/zero>";
    TaskManagerWindow& window = Open();
    // The name also goes into the executable path, so both texts carry the tag.
    SetProcesses({4101}, {}, markup);
    // Must be set before Show, since the worker reads this field without any locking against the
    // test.
    services_->arguments = {markup, "<b>x</b>"};
    services_->Open();
    window.Inspector()->Show(Key(4101));
    ASSERT_TRUE(WaitFor([&] { return CommandLine().contains(u"<img"); }));
    const QWidget* dialog = State().dialog;
    int marked = 0;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        // An elided label may display a shortened text, so its full text is searched too;
        // otherwise a cut-off tag would escape the check.
        const bool markupShown =
            label->text().contains(u"<img") ||
            (dynamic_cast<const ElidedLabel*>(label) &&
             static_cast<const ElidedLabel*>(label)->FullText().contains(u"<img"));
        if (!markupShown) continue;
        ++marked;
        // A label left at Qt's default AutoText would take the tag for rich text, so the format
        // has to be set explicitly.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    }
    EXPECT_GE(marked, 1);  // the name row at least
    // The command line is a plain-text view: its document holds the markup as characters.
    EXPECT_TRUE(State().commandLineLabel->document()->toPlainText().contains(u"<img src="));
    // Qt also guesses the format of tooltips and they have no plain-text setting, so the raw tag
    // must not appear in one.
    for (const QWidget* widget : dialog->findChildren<QWidget*>())
        EXPECT_FALSE(widget->toolTip().contains(u"<img")) << widget->toolTip().toStdString();
}

// The captions' column is sized to fit them, so each one shows whole.
TEST_F(InspectorTest, EveryDetailCaptionShowsWhole) {
    TaskManagerWindow& window = Open();
    services_->Open();
    window.Inspector()->Show(Key(4101));
    ASSERT_TRUE(WaitFor([&] { return CommandLine() == "pid4101"; }));
    QCoreApplication::processEvents();
    int captions = 0;
    for (const QLabel* widget : State().dialog->findChildren<QLabel*>()) {
        const auto* label = dynamic_cast<const ElidedLabel*>(widget);
        // Captions are told from values by the colon at their end.
        if (!label || !label->FullText().endsWith(u':')) continue;
        ++captions;
        // Elides the caption again with the label's own font and real width. Getting the same
        // string back means that nothing is cut off.
        const QString shown =
            label->fontMetrics().elidedText(label->FullText(), Qt::ElideRight, label->width());
        EXPECT_EQ(shown, label->FullText());
    }
    // Without this the test would pass even if the loop found no captions.
    EXPECT_GT(captions, 0);
}

}  // namespace
}  // namespace kavo::host::linux_client::testing
