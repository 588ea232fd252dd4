#include "host/linux_client/pages/flight_recorder/flight_recorder_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "host/linux_client/pages/flight_recorder/flight_panel.h"
#include "tests/host/linux_client/support/fake_page_context.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::int64_t kSecond = 1'000'000'000;

class FlightRecorderPageTest : public ::testing::Test, protected test::FakePageContext {
  protected:
    void SetUp() override {
        savedHome_ = qgetenv("HOME");
        qputenv("HOME", QByteArray::fromStdString(scratch_.path().string()));
        page_ = std::make_unique<FlightRecorderPage>(MakeContext());
        widget_.reset(page_->Build());
    }
    void TearDown() override {
        page_.reset();
        widget_.reset();
        qputenv("HOME", savedHome_);
    }

    // A pass over the sample taken at `second`, or the refresh of the page just shown.
    PageSample At(int second) {
        samples_.push_back(test::SnapshotBuilder().SampledAt(second * kSecond).Share());
        PageSample pass{*samples_.back(), *samples_.back()};
        pass.note = [this](Refreshed step) { steps_.push_back(step); };
        pass.noteShown = [this](const char* what) { shownNotes_.push_back(what); };
        return pass;
    }
    std::size_t Taken() const { return page_->Widget()->LiveSampleCount(); }

    test_support::ScratchDir scratch_;
    QByteArray savedHome_;
    std::unique_ptr<FlightRecorderPage> page_;
    std::unique_ptr<QWidget> widget_;
    std::vector<std::shared_ptr<const core::SystemSnapshot>> samples_;
    std::vector<Refreshed> steps_;
    std::vector<std::string> shownNotes_;
};

// A re-run pass, a page switch and a late older sample must not hand the recorder a sample it
// already holds, whichever way the sample comes.
TEST_F(FlightRecorderPageTest, TakesEachSampleOnceWhateverBringsIt) {
    EXPECT_EQ(page_->Policy(), RefreshPolicy::kOwnClock);
    page_->TakeSample(At(1));
    EXPECT_EQ(Taken(), 1u);
    page_->TakeSample(At(1));
    page_->RefreshShown(At(1));
    EXPECT_EQ(Taken(), 1u);
    EXPECT_EQ(steps_, std::vector<Refreshed>{Refreshed::FlightRecorder});
    EXPECT_TRUE(shownNotes_.empty());

    page_->RefreshShown(At(2));
    EXPECT_EQ(Taken(), 2u);
    EXPECT_EQ(shownNotes_, std::vector<std::string>{"flightRecorder"});
    page_->TakeSample(At(2));
    page_->TakeSample(At(1));
    EXPECT_EQ(Taken(), 2u);
    page_->TakeSample(At(3));
    EXPECT_EQ(Taken(), 3u);
}

// The window's newest sample is kept as it is, shared, for a recording's start; a sample that
// is not the window's own is copied.
TEST_F(FlightRecorderPageTest, KeepsTheWindowsNewestSampleWithoutCopyingIt) {
    auto newest = std::make_shared<core::SystemSnapshot>(
        test::SnapshotBuilder().SampledAt(5 * kSecond).Get());
    shown_ = newest;
    PageSample pass{*newest, *newest};
    page_->TakeSample(pass);
    EXPECT_EQ(page_->Widget()->LatestSnapshot(), newest.get());

    const std::shared_ptr<const core::SystemSnapshot> other =
        test::SnapshotBuilder().SampledAt(6 * kSecond).Share();
    page_->TakeSample(PageSample{*other, *other});
    ASSERT_NE(page_->Widget()->LatestSnapshot(), nullptr);
    EXPECT_NE(page_->Widget()->LatestSnapshot(), other.get());
    EXPECT_EQ(page_->Widget()->LatestSnapshot()->sampledAt, other->sampledAt);
}

// A screen recording may film the page while another page is current, or before it was ever
// shown: the panels must follow the samples then, and only then.
TEST_F(FlightRecorderPageTest, AHiddenPageDrawsItsPanelsOnlyWhileFilmed) {
    const QString waiting = QStringLiteral("Waiting for telemetry");
    const auto title = [this] { return page_->Widget()->TitleLabel()->text(); };
    const auto drawn = [this] { return page_->Widget()->Panels().front()->series().size(); };
    ASSERT_FALSE(widget_->isVisible());
    PageSample unseen = At(1);
    unseen.live = true;
    page_->TakeSample(unseen);
    EXPECT_EQ(title(), waiting);

    // The recording starts with the sample the page already holds.
    PageSample filmed = At(1);
    filmed.live = true;
    filmed.recordedPage = page_->Index();
    page_->RefreshShown(filmed);
    EXPECT_NE(title(), waiting);
    EXPECT_EQ(drawn(), 1u);

    PageSample next = At(2);
    next.live = true;
    next.recordedPage = page_->Index();
    page_->TakeSample(next);
    EXPECT_EQ(Taken(), 2u);
    EXPECT_EQ(drawn(), 2u);
}

}  // namespace
}  // namespace kavo::host::linux_client
