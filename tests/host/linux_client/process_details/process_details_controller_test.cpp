/*
 * Drives the process inspector with fakes in place of the main window: settings, samples, status
 * text, prompts and worker threads all reach it through the links filled in by SetUp. The fakes
 * record what they are called with in the fixture's members, which the tests then compare. A test
 * changes what the inspector sees by replacing the latest sample and calling Refresh. One test
 * follows the dialog from opening to closing, the other follows a sample request to its worker and
 * back.
 */
#include "host/linux_client/process_details/process_details_controller.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <vector>

#include "host/linux_client/process_details/process_details_state.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/wrapped_text_view.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_support.h"

// The inspector built and fed without a window: everything it reaches goes through the links
// these tests hand it.
namespace kavo::host::linux_client {
namespace {

using testing::WaitFor;

constexpr const char* kExitMessage = "The process exited before its details could be read.";

// The links capture this fixture by pointer, so the inspector must not outlive it or be used after
// its members are gone.
class ProcessInspectorAloneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        latest_ = test::SnapshotBuilder().Process(1, "init").Process(40, "bash").Share();
        ProcessInspectorLinks links;
        links.dialogParent = &parent_;
        // The written return type makes the lambda hand out settings_ itself. Without it the
        // lambda would return a copy.
        links.settings = [this]() -> const core::SettingsRecord& { return settings_; };
        // Applies the change at once and counts it, so saves_ is the number of change calls, not
        // of fields changed.
        links.changeSettings = [this](const std::function<void(core::SettingsRecord&)>& change) {
            change(settings_);
            ++saves_;
        };
        // Reads latest_ at the time of the call, so a test can swap in a new snapshot after the
        // inspector has been built.
        links.latestSample = [this] { return latest_; };
        links.requestSample = [this] { ++sampleRequests_; };
        links.showStatus = [this](const QString& text) { status_ = text; };
        // Answers yes immediately and notes the prompt, so no modal dialog can hold up a test.
        links.ask = [this](PromptKind kind, const QString&, const QString& text) {
            asked_.push_back({kind, text});
            return true;
        };
        links.shuttingDown = [] { return false; };
        // The jthread passes its own stop token to the body, so a stop requested on the thread
        // reaches the worker.
        links.startWorker = [](std::function<void(std::stop_token)> body) {
            return std::jthread(std::move(body));
        };
        links.platformServices = [] { return nullptr; };
        // No file of the sample report can be read: the target counts as gone.
        links.readSampleFile = [](const std::string&) { return std::pair<std::string, bool>(); };
        inspector_ = std::make_unique<ProcessInspector>(std::move(links));
    }
    // Destroys the inspector while the parent widget and the members behind the links are still
    // alive.
    void TearDown() override { inspector_.reset(); }

    // Dereferences without a check, so a test has to make sure first that a dialog has been shown.
    ProcessInspectorState& State() { return *inspector_->State(); }

    struct Asked {
        PromptKind kind;
        QString text;
    };
    QWidget parent_;
    core::SettingsRecord settings_;
    std::shared_ptr<const core::SystemSnapshot> latest_;
    int saves_ = 0;
    int sampleRequests_ = 0;
    QString status_;
    std::vector<Asked> asked_;
    std::unique_ptr<ProcessInspector> inspector_;
};

// The sizes are stored as strings in the settings: 700 x 450 is read when the dialog opens, and
// 640 x 480 is written when it closes.
TEST_F(ProcessInspectorAloneTest, ShowsFollowsTheSampleAndSavesItsSizeOnClose) {
    settings_.extraStrings["processInspectorWidthDips"] = "700";
    settings_.extraStrings["processInspectorHeightDips"] = "450";
    inspector_->Show({40, 1, std::nullopt});
    ASSERT_TRUE(inspector_->State());
    EXPECT_EQ(State().dialog->windowTitle(), "bash (40)");
    EXPECT_EQ(State().dialog->parentWidget(), &parent_);
    EXPECT_EQ(State().dialog->size(), QSize(700, 450));
    // Without anything to read details with, the sections say so at once.
    EXPECT_EQ(State().commandLineLabel->text(), "Unavailable");
    EXPECT_EQ(inspector_->DetailsWorkerCount(), 0);

    // The button only asks for a new sample. The dialog changes later, when Refresh reads the
    // snapshot.
    State().refreshButton->click();
    EXPECT_EQ(sampleRequests_, 1);

    // The same process ID returns under a new name and as exited, so the title must follow the
    // sample while the sections switch to the exit message.
    latest_ = test::SnapshotBuilder().Process(1, "init").Process(40, "zsh").ExitedAt(5).Share();
    inspector_->Refresh();
    EXPECT_EQ(State().dialog->windowTitle(), "zsh (40)");
    EXPECT_EQ(State().summaryValueLabels[3]->FullText(), "Exited");
    EXPECT_EQ(State().commandLineLabel->text(), kExitMessage);
    EXPECT_FALSE(State().refreshButton->isEnabled());

    // Drops the changes counted so far. The single save expected below then shows that width and
    // height are written together on closing.
    saves_ = 0;
    State().dialog->resize(640, 480);
    State().dialog->close();
    EXPECT_EQ(saves_, 1);
    EXPECT_EQ(settings_.extraStrings["processInspectorWidthDips"], "640");
    EXPECT_EQ(settings_.extraStrings["processInspectorHeightDips"], "480");
}

TEST_F(ProcessInspectorAloneTest, ASampleOutcomeComesBackFromItsWorker) {
    // No worker runs yet, so the request ends at once with a status text instead of waiting in a
    // queue.
    inspector_->RequestSample({40, 1, std::nullopt});
    EXPECT_EQ(status_, "Process actions unavailable");

    inspector_->StartWorkers();
    EXPECT_EQ(inspector_->RunningWorkerCount(), 1);
    inspector_->RequestSample({40, 1, std::nullopt});
    EXPECT_EQ(status_, QStringLiteral("Create process sample…"));
    // The fake file reader returns an empty text and false, so the worker finds the target gone
    // and its outcome arrives as a warning prompt.
    ASSERT_TRUE(WaitFor([&] { return !asked_.empty(); }));
    EXPECT_EQ(asked_[0].kind, PromptKind::warning);
    EXPECT_EQ(asked_[0].text, "That process has exited or its process ID was reused.");
    // The status line no longer says the sample is under way.
    EXPECT_EQ(status_,
              "Create process sample failed: That process has exited or its process ID was "
              "reused.");

    // The count is compared only after the join, when no worker can still be finishing.
    inspector_->StopWorkers();
    inspector_->JoinWorkers();
    EXPECT_EQ(inspector_->RunningWorkerCount(), 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
