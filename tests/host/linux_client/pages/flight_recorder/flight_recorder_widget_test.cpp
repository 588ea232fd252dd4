/*
 * Takes the flight recorder widget through its four states, LIVE, RECORDING, UNSAVED and REPLAY,
 * and checks its texts, buttons, panels, timer and saved files in each. Samples go in through
 * AddLiveSample and one button records, stops, retries, plays or pauses depending on the state.
 * The clock, the local time and both dialogs are hooks that read the fixture's fields, so a test
 * sets a field first and then calls the widget. Recordings land under a scratch HOME, where the
 * tests load them again or block the folder to make a save fail.
 */
#include "host/linux_client/pages/flight_recorder/flight_recorder_widget.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <map>

#include "core/flight/flight_trace_files.h"
#include "host/linux_client/pages/flight_recorder/flight_panel.h"
#include "host/linux_client/program/program_entry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

// Snapshot times count in nanoseconds, while a trace's `t` counts in seconds from its first
// sample.
constexpr std::int64_t kFlightSecond = 1'000'000'000;

// A page in a scratch home with a fixed local time, a hand-moved clock and a scripted user.
class FlightRecorderWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        // Both variables are set before the widget is built, so that nothing it reads or writes
        // lands in the real home.
        qputenv("HOME", QByteArray::fromStdString(scratch_.path().string()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((scratch_ / "config").string()));
        FlightRecorderSeams seams;
        seams.steadyMs = [this] { return nowMs_; };
        seams.localNow = [] { return QDateTime(QDate(2024, 1, 1), QTime(9, 30, 15)); };
        seams.confirmDiscard = [this](const QString& title, const QString&) {
            questions_.push_back(title);
            return discard_;
        };
        seams.chooseTraceFile = [this](const QString&, const QString&, const QString&) {
            return chosen_;
        };
        page_ = std::make_unique<FlightRecorderWidget>(nullptr, seams);
        page_->resize(1000, 800);
        page_->show();
        // The widget must really be on screen: a hidden one buffers samples but leaves its panels
        // empty.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    }
    void TearDown() override {
        // The widget goes first, while the scratch home is still in force and the fields its hooks
        // read still exist.
        page_.reset();
        qputenv("HOME", savedHome_);
        // A variable that was not set reads as a null array. It is unset again, because putting it
        // back would leave it set but empty.
        if (savedConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    // Every core carries the same 25.0, so a core panel showing live data can be told from one
    // showing a trace written by WriteTrace.
    static std::shared_ptr<const core::SystemSnapshot> Sample(std::int64_t seconds,
                                                              std::uint32_t cores = 2) {
        return test::SnapshotBuilder()
            .SampledAt(seconds * kFlightSecond)
            .Cadence(kFlightSecond)
            .LogicalProcessors(cores, false, 25.0)
            .MemoryFigures(8ull << 30, 2ull << 30)
            .Share();
    }
    std::filesystem::path Folder() const { return scratch_ / "Documents/KAVO"; }
    // Null when the widget has no panel of that kind.
    FlightPanel* Panel(FlightPanelKind kind) const {
        for (FlightPanel* panel : page_->Panels())
            if (panel->kind() == kind) return panel;
        return nullptr;
    }
    // A trace of `count` samples one second apart (or at the given times) on disk.
    QString WriteTrace(std::vector<double> times) {
        core::FlightTrace trace;
        trace.recordedAt = "2024-05-01T10:00:00Z";
        trace.header.sourcePlatform = "linux";
        trace.header.machine = "Replay machine";
        trace.header.performanceCoreCount = 1;
        for (double t : times) {
            core::FlightTraceSample sample;
            sample.t = t;
            // The load equals the sample's time, held to 100 at most: a sample at 3 s has 3.0, one
            // at 7200 s has 100.0. There is one value because the header declares one core.
            sample.performanceCores = {std::min(t, 100.0)};
            sample.memory = 10.0;
            trace.samples.push_back(sample);
        }
        // The counter gives each trace its own name, trace0, trace1 and so on, so a second one in
        // the same test does not overwrite the first.
        const auto path = scratch_ / ("trace" + std::to_string(traces_++) + ".kavotrace");
        // The save returns something that tests true only when it failed.
        EXPECT_FALSE(core::SaveFlightTrace(trace, path));
        return QString::fromStdString(path.string());
    }

    test_support::ScratchDir scratch_;
    QByteArray savedHome_;
    QByteArray savedConfig_;
    std::unique_ptr<FlightRecorderWidget> page_;
    // Milliseconds. Only the tests move it, so a timer tick that the real event loop happens to
    // deliver finds no time passed and advances nothing.
    std::int64_t nowMs_ = 1000;
    std::vector<QString> questions_;
    bool discard_ = false;
    // The path the file dialog returns; empty stands for a cancelled dialog.
    QString chosen_;
    int traces_ = 0;
};

TEST_F(FlightRecorderWidgetTest, RecordAndStopSaveNamedTracesWithASuffixInTheSameMinute) {
    EXPECT_EQ(page_->StateText(), QStringLiteral("LIVE"));
    EXPECT_EQ(page_->TitleLabel()->text(), QStringLiteral("Waiting for telemetry"));
    // With no sample held there is nothing to start from, so the press only leaves a message and
    // the state stays LIVE.
    page_->OnRecordButton();
    EXPECT_EQ(page_->StatusText(), QStringLiteral("Waiting for the first telemetry sample."));
    EXPECT_EQ(page_->StateText(), QStringLiteral("LIVE"));

    page_->AddLiveSample(*Sample(1));
    page_->OnRecordButton();
    EXPECT_EQ(page_->StateText(), QStringLiteral("RECORDING"));
    EXPECT_EQ(page_->RecordButton()->text(), QStringLiteral("Stop"));
    EXPECT_FALSE(page_->ReplayButton()->isEnabled());
    page_->AddLiveSample(*Sample(2));
    // The gap is deliberate: samples at 1, 2 and 4 s make 4 - 1 = 3 s elapsed with 3 samples. The
    // duration comes from the sample times, as the hand-moved clock has not changed.
    page_->AddLiveSample(*Sample(4));
    EXPECT_EQ(page_->StatusText(), QStringLiteral("00:00:03  \u2022  3 samples"));
    page_->OnRecordButton();
    EXPECT_EQ(page_->StateText(), QStringLiteral("LIVE"));
    // The name takes date, hour and minute from the local time hook, 2024-01-01 09:30:15, and
    // drops the seconds. That is why a second save in the same minute needs a suffix.
    const auto first = Folder() / "KAVO_AI_20240101_0930.kavotrace";
    EXPECT_EQ(page_->LastSavedPath(), first);
    EXPECT_EQ(page_->StatusText(), QStringLiteral("Saved KAVO_AI_20240101_0930.kavotrace"));
    const core::FlightTraceLoadResult saved = core::LoadFlightTraceFile(first);
    ASSERT_TRUE(saved.trace) << saved.message;
    EXPECT_EQ(saved.trace->samples.size(), 3u);
    EXPECT_EQ(saved.trace->samples.back().t, 3.0);

    // Stopped at once, the recording holds the sample on screen when it started.
    page_->OnRecordButton();
    EXPECT_EQ(page_->StatusText(), QStringLiteral("00:00:00  \u2022  1 samples"));
    page_->OnRecordButton();
    const auto second = Folder() / "KAVO_AI_20240101_0930-2.kavotrace";
    EXPECT_EQ(page_->LastSavedPath(), second);
    const core::FlightTraceLoadResult once = core::LoadFlightTraceFile(second);
    ASSERT_TRUE(once.trace) << once.message;
    EXPECT_EQ(once.trace->samples.size(), 1u);

    // What the page saved, it replays.
    page_->OpenReplayFile(QString::fromStdString(first.string()));
    EXPECT_EQ(page_->StateText(), QStringLiteral("REPLAY"));
    // The slider runs over sample indices, so three samples give 0 to 2.
    EXPECT_EQ(page_->ReplaySlider()->maximum(), 2);
    EXPECT_EQ(page_->StatusText(),
              QStringLiteral("00:00:00 / 00:00:03  \u2022  KAVO_AI_20240101_0930.kavotrace"));
}

TEST_F(FlightRecorderWidgetTest, AnUnsavedTraceIsKeptRetriedAndAskedAboutOnClose) {
    // A file where the documents folder should be: the recording folder cannot be made.
    scratch_.Write("Documents", "in the way");
    page_->AddLiveSample(*Sample(1));
    page_->OnRecordButton();
    page_->AddLiveSample(*Sample(2));
    page_->OnRecordButton();
    EXPECT_EQ(page_->StateText(), QStringLiteral("UNSAVED"));
    // The sentence, then the folder and why.
    EXPECT_TRUE(page_->StatusText().startsWith(
        QStringLiteral("The recording folder could not be created. ")))
        << page_->StatusText().toStdString();
    EXPECT_EQ(page_->RecordButton()->text(), QStringLiteral("Retry Save"));
    EXPECT_TRUE(page_->DiscardButton()->isVisible());
    EXPECT_TRUE(page_->ReplayButton()->isVisible());
    EXPECT_FALSE(page_->ReplayButton()->isEnabled());
    // The trace offered here is a good one, so only the unsaved trace can be the reason that no
    // replay opens.
    chosen_ = WriteTrace({0, 1});
    page_->OpenReplay();
    EXPECT_EQ(page_->StateText(), QStringLiteral("UNSAVED")) << "no replay over an unsaved trace";

    // Closing tries again, then asks; Cancel keeps the window and the trace.
    EXPECT_FALSE(page_->FinishBeforeClose());
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0], QStringLiteral("Unsaved Flight Recorder trace"));
    EXPECT_TRUE(page_->HasUnsavedTrace());

    // Once the folder can be made, Retry Save saves it.
    std::filesystem::remove(scratch_ / "Documents");
    // The same button that recorded now saves the held trace. Both samples must have survived the
    // failed tries, and the file gets the plain name because none was written before.
    page_->OnRecordButton();
    EXPECT_EQ(page_->StateText(), QStringLiteral("LIVE"));
    EXPECT_FALSE(page_->HasUnsavedTrace());
    const core::FlightTraceLoadResult saved =
        core::LoadFlightTraceFile(Folder() / "KAVO_AI_20240101_0930.kavotrace");
    ASSERT_TRUE(saved.trace) << saved.message;
    EXPECT_EQ(saved.trace->samples.size(), 2u);
    EXPECT_TRUE(page_->FinishBeforeClose());
    EXPECT_EQ(questions_.size(), 1u) << "nothing left to ask about";

    // Discard drops a held trace; closing with Discard closes.
    std::filesystem::remove_all(scratch_ / "Documents");
    scratch_.Write("Documents", "in the way again");
    // Start and stop with no new sample between them: the recording still holds the latest one, so
    // there is a trace to save, and the save fails again.
    page_->OnRecordButton();
    page_->OnRecordButton();
    ASSERT_TRUE(page_->HasUnsavedTrace());
    page_->DiscardUnsaved();
    EXPECT_EQ(page_->StateText(), QStringLiteral("LIVE"));
    EXPECT_EQ(page_->StatusText(), QString()) << "a new recording forgot the last save";
    page_->OnRecordButton();
    discard_ = true;
    EXPECT_TRUE(page_->FinishBeforeClose()) << "a running recording is stopped, then discarded";
    EXPECT_FALSE(page_->HasUnsavedTrace());
}

// The state word takes the width of the widest of its words in the language in use, so the
// button after it stays where it is through every state: a second click where Record was
// reaches Stop. In English, German, French and Chinese, whose widest words differ.
TEST_F(FlightRecorderWidgetTest, TheRecordButtonStaysPutThroughEveryState) {
    // The fixture's widget is not used here. Each language builds its own after its translators
    // are installed, so the state words are measured in that language.
    page_.reset();
    for (const char* language : {"en", "de", "fr", "zh-hans"}) {
        SCOPED_TRACE(language);
        const std::vector<QTranslator*> translators =
            InstallTranslators(LocaleForLanguage(QString::fromLatin1(language)));
        FlightRecorderSeams seams;
        seams.steadyMs = [this] { return nowMs_; };
        seams.localNow = [] { return QDateTime(QDate(2024, 1, 1), QTime(9, 30, 15)); };
        seams.confirmDiscard = [](const QString&, const QString&) { return true; };
        FlightRecorderWidget page(nullptr, seams);
        page.resize(1000, 800);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        std::map<QString, QRect> placed;
        // Pending layout work has to run before the geometry is read. The map is keyed by the
        // translated state word, so two states sharing a word would leave fewer than four entries.
        const auto place = [&] {
            QCoreApplication::processEvents();
            placed[page.StateText()] = page.RecordButton()->geometry();
        };
        page.AddLiveSample(*Sample(1));
        place();
        page.OnRecordButton();
        place();
        scratch_.Write("Documents", "in the way");  // the save fails: the trace is held
        page.OnRecordButton();
        place();
        // A replay does not open over an unsaved trace, so the held one is dropped first.
        page.DiscardUnsaved();
        page.OpenReplayFile(WriteTrace({0, 1}));
        place();
        ASSERT_EQ(placed.size(), 4u) << "LIVE, RECORDING, UNSAVED and REPLAY";
        // The map sorts by word, so which state comes first depends on the language. Any of them
        // serves as the reference, since all must share one left edge and cover its centre.
        const QRect live = placed.begin()->second;
        for (const auto& [state, button] : placed) {
            EXPECT_EQ(button.left(), live.left()) << state.toStdString();
            EXPECT_TRUE(button.contains(live.center())) << state.toStdString();
        }
        // The blocking file goes and the translators come out, so the next language starts without
        // leftovers from this one.
        std::filesystem::remove(scratch_ / "Documents");
        for (QTranslator* translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

TEST_F(FlightRecorderWidgetTest, TheLiveBufferTakesEachSnapshotOnceAndKeepsSixHundred) {
    const auto first = Sample(1);
    for (int i = 0; i < 3; ++i) page_->AddLiveSample(*first);
    EXPECT_EQ(page_->LiveSampleCount(), 1u);
    EXPECT_EQ(page_->TitleLabel()->text(), QStringLiteral("Unknown machine"));
    page_->AddLiveSample(*Sample(2));
    EXPECT_EQ(page_->LiveSampleCount(), 2u);
    // Another core: the buffer starts over.
    page_->AddLiveSample(*Sample(3, 3));
    EXPECT_EQ(page_->LiveSampleCount(), 1u);
    // Seconds 4 to 604 are 601 samples, which with the one already held makes 602; the two oldest
    // fall out and 600 stay.
    for (int i = 4; i <= 604; ++i) page_->AddLiveSample(*Sample(i, 3));
    EXPECT_EQ(page_->LiveSampleCount(), 600u);
    FlightPanel* cores = Panel(FlightPanelKind::PerformanceCores);
    ASSERT_NE(cores, nullptr);
    // The panel draws only the newest 180 of the 600 samples held.
    EXPECT_EQ(cores->series().size(), 180u);
    EXPECT_EQ(cores->itemLabels().size(), 3u);
    EXPECT_FALSE(Panel(FlightPanelKind::Memory)->isHidden());
    EXPECT_TRUE(Panel(FlightPanelKind::EfficiencyCores)->isHidden());

    // A replay freezes the panels while the live buffer fills on.
    page_->OpenReplayFile(WriteTrace({0, 1, 2}));
    // A replay opens at index 0 and draws the samples up to that point, so the series has one
    // value although the trace has three.
    EXPECT_EQ(cores->series().size(), 1u);
    page_->AddLiveSample(*Sample(700, 3));
    EXPECT_EQ(cores->series().size(), 1u);
    EXPECT_EQ(page_->StateText(), QStringLiteral("REPLAY"));
    EXPECT_EQ(page_->TitleLabel()->text(), QStringLiteral("Replay machine"));
    page_->CloseReplay();
    EXPECT_EQ(cores->series().size(), 180u);
    // The last value is the live 25.0 again, not a load from the trace.
    EXPECT_EQ(cores->series().back(), 25.0);
    EXPECT_EQ(page_->StateText(), QStringLiteral("LIVE"));
}

TEST_F(FlightRecorderWidgetTest, HiddenPagesRefreshTheirPanelsOnShow) {
    page_->hide();
    page_->AddLiveSample(*Sample(1));
    EXPECT_TRUE(Panel(FlightPanelKind::Memory)->series().empty());
    page_->show();
    EXPECT_EQ(Panel(FlightPanelKind::Memory)->series().size(), 1u);
}

TEST_F(FlightRecorderWidgetTest, PanelsTakeTwoColumnsFromTheScaledWidthUnlessManyCores) {
    // The metrics are shared by the whole program, so the scale is put back at the end for the
    // tests that follow.
    const double scale = CurrentDesignMetrics().uiScale;
    // Two columns need 860 times the scale: 860 at 1.0 and 1.5 * 860 = 1290 at 1.5, each tried one
    // pixel below and exactly at the limit. With 13 cores a width of 1200 still gives one column.
    const struct {
        double scale;
        std::uint32_t cores;
        int width;
        int columns;
    } cases[] = {
        {1.0, 2, 859, 1},  {1.0, 2, 860, 2},   {1.5, 2, 1289, 1},
        {1.5, 2, 1290, 2}, {1.0, 13, 1200, 1},
    };
    std::int64_t at = 1;
    for (const auto& c : cases) {
        CurrentDesignMetrics().uiScale = c.scale;
        // Each case needs a later time, because a sample already taken is ignored and its core
        // count with it.
        page_->AddLiveSample(*Sample(at++, c.cores));
        page_->resize(c.width, 800);
        EXPECT_EQ(page_->PanelColumns(), c.columns) << c.width << " at " << c.scale;
    }
    CurrentDesignMetrics().uiScale = scale;
}

TEST_F(FlightRecorderWidgetTest, AReplayOpensPausedPlaysAtRealSpeedAndPausesOnSeek) {
    page_->AddLiveSample(*Sample(1));
    chosen_ = WriteTrace({0, 1, 2, 3});
    page_->OpenReplay();
    EXPECT_EQ(page_->StateText(), QStringLiteral("REPLAY"));
    EXPECT_EQ(page_->ReplayIndex(), 0u);
    EXPECT_FALSE(page_->Playing());
    EXPECT_EQ(page_->RecordButton()->text(), QStringLiteral("Play"));
    EXPECT_FALSE(page_->ReplayButton()->isVisible());
    EXPECT_EQ(page_->ReplaySlider()->maximum(), 3);
    EXPECT_TRUE(
        page_->StatusText().startsWith(QStringLiteral("00:00:00 / 00:00:03  \u2022  trace")));

    page_->OnRecordButton();
    EXPECT_TRUE(page_->Playing());
    EXPECT_EQ(page_->RecordButton()->text(), QStringLiteral("Pause"));
    EXPECT_TRUE(page_->ReplayTimer()->isActive());
    // 1000 / 60 rounded to whole milliseconds, one tick for each frame at sixty a second.
    EXPECT_EQ(page_->ReplayTimer()->interval(), 17);
    // After 2.5 s of playing the position lies between the samples at 2 s and 3 s; the earlier one
    // is shown, hence index 2.
    nowMs_ += 2500;
    page_->AdvanceReplay();
    EXPECT_EQ(page_->ReplayIndex(), 2u);
    EXPECT_EQ(page_->ReplaySlider()->value(), 2) << "moved without seeking";
    EXPECT_TRUE(page_->Playing());

    // Dragging the slider pauses.
    page_->ReplaySlider()->setValue(1);
    EXPECT_FALSE(page_->Playing());
    EXPECT_EQ(page_->ReplayIndex(), 1u);
    EXPECT_FALSE(page_->ReplayTimer()->isActive());

    // Played to its end, it pauses itself; Play there starts over.
    page_->OnRecordButton();
    // Playing resumes from the sample at 1 s, so 5 s more would reach 6 s. The trace ends at 3 s
    // and the index stops at its last sample, 3.
    nowMs_ += 5000;
    page_->AdvanceReplay();
    EXPECT_EQ(page_->ReplayIndex(), 3u);
    EXPECT_FALSE(page_->Playing());
    EXPECT_EQ(page_->RecordButton()->text(), QStringLiteral("Play"));
    page_->OnRecordButton();
    EXPECT_EQ(page_->ReplayIndex(), 0u);
    EXPECT_TRUE(page_->Playing());

    // Restart from a paused middle plays from 0 at once.
    page_->ReplaySlider()->setValue(2);
    page_->RestartReplay();
    EXPECT_EQ(page_->ReplayIndex(), 0u);
    EXPECT_TRUE(page_->Playing());
    page_->CloseReplay();
    EXPECT_FALSE(page_->ReplayTimer()->isActive());
    EXPECT_EQ(page_->StatusText(), QString());
}

TEST_F(FlightRecorderWidgetTest, TheReplayTimerFollowsFrameRateAndPresence) {
    // The samples lie two hours apart, so the wait for the next one is longer than the longest
    // sleep of one hour.
    page_->OpenReplayFile(WriteTrace({0, 7200}));
    page_->OnRecordButton();
    page_->SetFrameRate(1);
    EXPECT_EQ(page_->ReplayTimer()->interval(), 1000);
    EXPECT_FALSE(page_->ReplayTimer()->isSingleShot());

    // Animations off: asleep until the next sample, an hour at most.
    page_->SetFrameRate(0);
    EXPECT_TRUE(page_->ReplayTimer()->isSingleShot());
    EXPECT_EQ(page_->ReplayTimer()->interval(), 3'600'000);
    // One hour in, the sample at 7200 s is still 3600 s away: the index stays 0 and the timer is
    // armed for another full hour.
    nowMs_ += 3'600'000;
    page_->AdvanceReplay();
    EXPECT_EQ(page_->ReplayIndex(), 0u);
    EXPECT_EQ(page_->ReplayTimer()->interval(), 3'600'000);
    // Now at 5400 s, so 1800 s remain, less than the limit. Setting the rate again arms the timer
    // anew from the current position.
    nowMs_ += 1'800'000;
    page_->SetFrameRate(0);
    EXPECT_EQ(page_->ReplayTimer()->interval(), 1'800'000);

    // Absent, no timer runs; present again, it catches up with the time passed.
    page_->hide();
    page_->SurfacePresenceChanged(false);
    EXPECT_FALSE(page_->ReplayTimer()->isActive());
    // A new frame rate must not wake the timer of an absent page; it counts once the page is back.
    page_->SetFrameRate(60);
    EXPECT_FALSE(page_->ReplayTimer()->isActive());
    page_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page_.get()));
    page_->SurfacePresenceChanged(true);
    EXPECT_TRUE(page_->ReplayTimer()->isActive());
    // 5400 + 1800 = 7200 s is the end of the trace: the last sample is shown and playing pauses by
    // itself.
    nowMs_ += 1'800'000;
    page_->AdvanceReplay();
    EXPECT_EQ(page_->ReplayIndex(), 1u);
    EXPECT_FALSE(page_->Playing());
}

TEST_F(FlightRecorderWidgetTest, AFailingLoadStaysLiveWithTheLoadersMessage) {
    page_->AddLiveSample(*Sample(1));
    chosen_ = QString::fromStdString((scratch_ / "missing.kavotrace").string());
    page_->OpenReplay();
    EXPECT_EQ(page_->StateText(), QStringLiteral("LIVE"));
    EXPECT_EQ(page_->StatusText(), QStringLiteral("The selected trace is not a regular file."));
    // Readable JSON this time, with an empty sample list, so the load gets past opening the file
    // and fails with a different message.
    scratch_.Write("bad.kavotrace", "{\"samples\":[]}");
    page_->OpenReplayFile(QString::fromStdString((scratch_ / "bad.kavotrace").string()));
    EXPECT_EQ(page_->StateText(), QStringLiteral("LIVE"));
    EXPECT_EQ(page_->StatusText(), QStringLiteral("That trace contains no samples."));
    // An empty path is a cancelled dialog, so the message of the failed load before it stays.
    chosen_.clear();
    page_->OpenReplay();
    EXPECT_EQ(page_->StatusText(), QStringLiteral("That trace contains no samples."))
        << "a cancelled dialog changes nothing";
}

}  // namespace
}  // namespace kavo::host::linux_client
