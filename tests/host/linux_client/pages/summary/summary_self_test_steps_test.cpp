/*
 * Drives the window's self-test steps from both sides: on a healthy window they must pass without
 * output and leave it as they found it, and with one part broken they must fail. The fixture shows
 * a real window, feeds it snapshots through its mailbox and moves its clock by hand. The failure
 * tests build a window per case with SetUp, break one thing, run the step and call TearDown. The
 * lock state lives outside the window, so TearDown clears it as well.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <string>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/program/program_entry.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/surface_presence.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/self_test/window_self_test_steps.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/summary/summary_window_test_peer.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = SummaryWindowTestPeer;
// Snapshot times are in nanoseconds, so sample 3 is stamped 3 * kSecond.
constexpr std::int64_t kSecond = 1'000'000'000;

// Swallows one key sent to one widget, as a broken key path would. It filters the whole
// application because the window does too, and a later filter runs first.
class KeySwallower : public QObject {
  public:
    // The target is also the parent, so the filter is deleted with the widget and a bare `new` at
    // the call site leaks nothing.
    KeySwallower(int key, QWidget* target) : QObject(target), key_(key), target_(target) {
        qApp->installEventFilter(this);
    }
    // Returning true ends delivery of the event. Comparing `watched` with the target lets the same
    // key through to other receivers, and key releases pass as well.
    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == target_ && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == key_;
    }

  private:
    int key_;
    QObject* target_;
};

// A widget of the window that hears its presence flips after every other listener, so it
// can undo what the window did on a lock or an unlock.
class PresenceSaboteur : public QWidget, public SurfacePresenceListener {
  public:
    PresenceSaboteur(QWidget* window, std::function<void(bool)> act)
        : QWidget(window), act_(std::move(act)) {}
    void SurfacePresenceChanged(bool present) override { act_(present); }

  private:
    std::function<void(bool)> act_;
};

// The real window on the offscreen screen at a known size, fed samples through its mailbox.
class SummarySelfTestStepsTest : public testing::TemporaryHome {
  protected:
    // Tests also call this directly to get a new window, so it must work while an earlier window
    // is still held; the assignment to window_ then destroys the old one.
    void SetUp() override {
        TemporaryHome::SetUp();
        window_ = testing::MakeWindow();
        // The window reads now_ through this fixture, so its time stands still between feeds
        // however slowly the test runs.
        Peer::SetClock(*window_, [this] { return now_; });
        window_->resize(1400, 900);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
        // A monitored disk, whatever this machine has, so the lights poll while shown.
        Peer::Lights(*window_).SetDiskMonitored("sda", true);
        window_->ShowPage(kSummaryPage);
        // Three samples one second apart give the graphs a history to scroll; later feeds in a
        // test go on from second 4.
        for (int s = 1; s <= 3; ++s) Feed(s);
        box_ = Peer::FrameRateBox(*window_);
    }
    // May run on an empty window_: tests that rebuild the window call it per case, and the
    // framework calls it once more at the end. The lock must be lifted here because a test may
    // finish with the screen locked, which would reach the next one.
    void TearDown() override {
        SetSurfacesLocked(false);
        window_.reset();
    }

    void Feed(int seconds) {
        Feed(seconds, [](test::SnapshotBuilder&) {});
    }
    // `more` runs after the standard figures are set and before the snapshot is shared, so it can
    // add devices or set further system figures.
    void Feed(int seconds, const std::function<void(test::SnapshotBuilder&)>& more) {
        test::SnapshotBuilder builder;
        builder.SampledAt(seconds * kSecond)
            .Cadence(kSecond)
            .LogicalProcessors(4)
            .CpuDevice(20.0 + seconds)
            .MemoryFigures(8ull << 30, (2ull + std::uint64_t(seconds)) << 30)
            .Disk("sda", 1000.0, 2000.0)
            .NetworkInterface("eth0", 300.0, 400.0);
        // As 13 is prime, the twelve processes get twelve different CPU figures and the order
        // changes with each second. At second 1 pid 12 leads with 12; at second 2 pid 6 does,
        // since 6 * 2 % 13 is 12, and pid 12 drops to 11.
        for (std::uint32_t pid = 1; pid <= 12; ++pid)
            builder.Process(pid, "p" + std::to_string(pid))
                .Cpu(double(pid * seconds % 13))
                .Memory(std::uint64_t(pid) << 20);
        more(builder);
        // Kept so that a test can hand a tile probe the very sample the window was given last.
        last_ = builder.Share();
        window_->EnqueueSnapshot(last_);
        // Lets the window handle the queued sample while the clock still shows this sample's
        // second; only then does time move on.
        QCoreApplication::processEvents();
        now_ += std::chrono::seconds(1);
    }

    // Runs `step`; returns its verdict and what it wrote to standard error.
    static std::pair<bool, std::string> Run(const std::function<bool()>& step) {
        ::testing::internal::CaptureStderr();
        // The verdict is taken before the capture is read, because reading it also ends the
        // capture and the step must have written its lines by then.
        const bool passed = step();
        return {passed, ::testing::internal::GetCapturedStderr()};
    }

    // Not reset by SetUp, so time runs on across rebuilt windows. It is declared before window_
    // and thus outlives it, which the clock callback relies on.
    std::chrono::steady_clock::time_point now_{std::chrono::hours(1)};
    std::unique_ptr<TaskManagerWindow> window_;
    // Owned by the window: SetUp fetches it anew, and after TearDown it points at a deleted box.
    QComboBox* box_ = nullptr;
    std::shared_ptr<const core::SystemSnapshot> last_;
};

TEST_F(SummarySelfTestStepsTest, EveryStepPassesOnTheRealWindowAndRestoresIt) {
    ASSERT_NE(box_, nullptr);
    // The samples set the graphs scrolling, so no clock check is skipped.
    ASSERT_GE(Peer::ScrollTarget(*window_), 2u);
    ASSERT_TRUE(Peer::DiskLightsPolling(*window_));
    // Item 2 is 15 fps. Choosing it, and a page other than Summary, gives the steps a state to
    // restore that differs from the one SetUp leaves.
    box_->setCurrentIndex(2);
    window_->ShowPage(kProcessesPage);
    // A pass must also be silent, so the verdict and the captured text are compared together.
    const std::pair<bool, std::string> quiet{true, ""};
    EXPECT_EQ(
        Run([&] { return WindowSelfTestSteps::SummaryKeyboard(window_->Modes().SelfTestParts()); }),
        quiet);
    EXPECT_EQ(
        Run([&] { return WindowSelfTestSteps::BenchmarksPage(window_->Modes().SelfTestParts()); }),
        quiet);
    EXPECT_EQ(Run([&] {
                  return WindowSelfTestSteps::VisualFrameRate(*window_,
                                                              window_->Modes().SelfTestParts());
              }),
              quiet);
    EXPECT_EQ(Run([&] {
                  return WindowSelfTestSteps::SurfacePresence(*window_,
                                                              window_->Modes().SelfTestParts());
              }),
              quiet);
    EXPECT_EQ(box_->currentIndex(), 2);
    // The stored setting is checked besides the box, since a step could put the shown item back
    // and still leave another rate stored.
    EXPECT_EQ(window_->LiveSettings().visualFrameRate, 15u);
    EXPECT_EQ(Peer::Stack(*window_)->currentIndex(), kProcessesPage);
    EXPECT_FALSE(IsScreenLocked());
}

TEST_F(SummarySelfTestStepsTest, TheTileProbesPassOnTheRealWindowAndPutTheReadingsBack) {
    SummaryTileStrip& tiles = window_->Summary()->Tiles();
    ASSERT_FALSE(tiles.SummaryTiles().empty());
    std::vector<QString> readings;
    for (const auto& [key, tile] : tiles.SummaryTiles())
        readings.push_back(tile.valueLabel->FullText());

    // The probe is given the snapshot the tiles were last filled from, so the composite it works
    // out and the one on the tile have the same source.
    EXPECT_TRUE(tiles.SelfTestSystemPressure(last_.get()));
    // Without a sample there is no composite to hold the tile to.
    EXPECT_FALSE(tiles.SelfTestSystemPressure(nullptr));
    const std::pair<bool, std::string> quiet{true, ""};
    EXPECT_EQ(Run([&] { return tiles.SelfTestFooterTiles(last_.get(), window_->width()); }), quiet);
    std::vector<QString> after;
    for (const auto& [key, tile] : tiles.SummaryTiles())
        after.push_back(tile.valueLabel->FullText());
    // FullText is compared rather than the text on show, so a reading cut to fit cannot hide a
    // difference.
    EXPECT_EQ(after, readings);
}

// A machine with a graphics processor, a load demand above 100 % and no stall figure gives
// every tile its widest everyday texts, in the languages whose texts run longest; the probe holds
// at any width the window can take, and no tile cuts its reading or its detail line.
TEST_F(SummarySelfTestStepsTest, TheFooterProbeHoldsAtEveryWindowWidth) {
    // With the fixture's 4 processors a load of 12.5 is a demand of 312.5 %.
    const auto busy = [](test::SnapshotBuilder& builder) {
        builder.Gpu("card0", 40.0);
        builder.Mutable().system.linuxLoadAverageOne = test::SnapshotBuilder::Valid(12.5);
    };
    // Measures the full text, because an elided label would fit with whatever it has left on show.
    const auto fits = [](const ElidedLabel* label) {
        return label->fontMetrics().horizontalAdvance(label->FullText()) <=
               label->contentsRect().width();
    };
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        // The window from the previous round, or from the framework's SetUp, holds texts in
        // another language. It goes first, the translators are installed next, and the new window
        // is then built with them in place.
        TearDown();
        const std::vector<QTranslator*> translators =
            InstallTranslators(LocaleForLanguage(QLatin1StringView(language)));
        SetUp();
        for (int s = 4; s <= 5; ++s) Feed(s, busy);
        SummaryTileStrip& tiles = window_->Summary()->Tiles();
        ASSERT_EQ(tiles.SummaryTiles().size(), 4u);
        const std::pair<bool, std::string> quiet{true, ""};
        // From the least width the window takes, every 20 px, past the widths where the strip
        // shows two, three and four tiles, to the widest screen's width.
        std::vector<int> widths{1400, 3840};
        // Starts at the window's own minimum, as a smaller request would be raised to it and test
        // the same width twice.
        for (int width = window_->minimumWidth(); width < 2400; width += 20)
            widths.push_back(width);
        for (const int width : widths) {
            SCOPED_TRACE(width);
            window_->resize(width, 900);
            QCoreApplication::processEvents();
            // Fed after the resize so the tiles are filled at the new width, and so last_ is the
            // sample they show when the probe runs.
            Feed(6, busy);
            EXPECT_EQ(Run([&] { return tiles.SelfTestFooterTiles(last_.get(), window_->width()); }),
                      quiet);
            for (const auto& [key, tile] : tiles.SummaryTiles()) {
                // The strip hides tiles that have no room, and a hidden frame's label widths say
                // nothing about what a user sees.
                if (!tile.frame->isVisible()) continue;
                EXPECT_TRUE(fits(tile.detailLabel))
                    << key.id << ": " << tile.detailLabel->FullText().toStdString();
                EXPECT_TRUE(fits(tile.valueLabel))
                    << key.id << ": " << tile.valueLabel->FullText().toStdString();
            }
        }
        // Qt falls back to translators installed earlier when a newer one lacks a text, so leaving
        // these in place would let one language leak into the next.
        for (QTranslator* translator : translators) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

TEST_F(SummarySelfTestStepsTest, TheKeyboardStepNamesWhatBroke) {
    struct Case {
        const char* name;
        std::function<void(TaskManagerWindow&)> breakIt;
        std::string line;
    };
    // Three different breaks share this line: the step reports a missing ring, a wrong focus
    // policy and a wrong tab order alike.
    const std::string cards = "Summary keyboard: cards or focus chain wrong\n";
    const Case cases[] = {
        {"a card lost its focus ring",
         [](TaskManagerWindow& w) {
             // Looks at direct children only, so the ring deleted is the panel's own and not one
             // that belongs to a widget inside it.
             delete Peer::CpuPanel(w)->findChild<QWidget*>(QStringLiteral("KeyboardFocusRing"),
                                                           Qt::FindDirectChildrenOnly);
         },
         cards},
        {"a device tile no longer takes Tab",
         [](TaskManagerWindow& w) { Peer::FirstTileFrame(w)->setFocusPolicy(Qt::ClickFocus); },
         cards},
        {"the chain puts the CPU panel after the top list",
         [](TaskManagerWindow& w) { QWidget::setTabOrder(Peer::TopPanel(w), Peer::CpuPanel(w)); },
         cards},
        {"Space on the memory panel is lost",
         [](TaskManagerWindow& w) { new KeySwallower(Qt::Key_Space, Peer::MemoryPanel(w)); },
         "Summary keyboard: Space did not open\n"},
        {"Return on the CPU panel is lost",
         [](TaskManagerWindow& w) { new KeySwallower(Qt::Key_Return, Peer::CpuPanel(w)); },
         "Summary keyboard: no Return toggle\n"},
    };
    for (const Case& c : cases) {
        // The breaks are not undone, so each case needs its own window; otherwise a later case
        // would report an earlier break.
        SetUp();
        c.breakIt(*window_);
        // The whole output is compared, so a step that went on to print a second line after the
        // first failure would fail the case.
        EXPECT_EQ(Run([&] {
                      return WindowSelfTestSteps::SummaryKeyboard(window_->Modes().SelfTestParts());
                  }),
                  std::make_pair(false, c.line))
            << c.name;
        TearDown();
    }
}

// The saboteur acts after the window has answered the flip. Breaks of the lock side therefore act
// when `present` is false, restarting a clock the window has just stopped, and breaks of the
// unlock side act when it is true.
TEST_F(SummarySelfTestStepsTest, ThePresenceStepNamesTheClockThatKeptRunning) {
    struct Case {
        const char* name;
        // Acts on the window right after the window handled a presence flip.
        std::function<void(TaskManagerWindow&, bool present)> sabotage;
        std::string reason;
    };
    const Case cases[] = {
        {"the graph clock restarts on the lock",
         [](TaskManagerWindow& w, bool present) {
             if (!present) Peer::GraphClock(w)->start();
         },
         "the graph clock ran while locked"},
        {"the meter clock restarts on the lock",
         [](TaskManagerWindow& w, bool present) {
             if (!present) Peer::CpuMeter(w)->findChild<QTimer*>()->start();
         },
         "a meter clock ran while locked"},
        {"a glow clock restarts on the lock",
         [](TaskManagerWindow& w, bool present) {
             // Goes through an accessor that can supply the timer, so the case does not depend on
             // a row having glowed before the lock.
             if (!present) Peer::EnsureGlowTimer(w)->start();
         },
         "a glow clock ran while locked"},
        {"the window stays away after the unlock",
         [](TaskManagerWindow& w, bool present) {
             if (present) w.setWindowState(Qt::WindowMinimized);
         },
         "an unlocked window was not presentable"},
        {"the disk lights poll restarts on the lock",
         [](TaskManagerWindow& w, bool present) {
             if (!present) Peer::SetDiskLightsPolling(w, true);
         },
         "Disk Lights polled while locked"},
        {"the disk lights poll stays off after the unlock",
         [](TaskManagerWindow& w, bool present) {
             if (present) Peer::SetDiskLightsPolling(w, false);
         },
         "the unlock did not restore the Disk Lights poll"},
    };
    for (const Case& c : cases) {
        SetUp();
        // The poll has to run before the lock, or the unlock would have nothing to restore and the
        // last case would prove nothing.
        ASSERT_TRUE(Peer::DiskLightsPolling(*window_));
        TaskManagerWindow& w = *window_;
        // The window owns the saboteur. Its callback refers to `c` and `w`, which both stay valid
        // until TearDown deletes the window in this same round.
        new PresenceSaboteur(window_.get(), [&](bool present) { c.sabotage(w, present); });
        const auto [passed, lines] = Run([&] {
            return WindowSelfTestSteps::SurfacePresence(*window_, window_->Modes().SelfTestParts());
        });
        EXPECT_FALSE(passed) << c.name;
        // Searches for the reason instead of comparing all output, because one sabotage may trip
        // further checks and add lines of its own.
        EXPECT_NE(lines.find("surface presence: " + c.reason + "\n"), std::string::npos)
            << c.name << ": " << lines;
        TearDown();
    }

    // A screen that is already locked is not a screen the step can judge.
    SetUp();
    // Left locked on purpose at the end of the test; the fixture's TearDown lifts it.
    SetSurfacesLocked(true);
    EXPECT_EQ(
        Run([&] {
            return WindowSelfTestSteps::SurfacePresence(*window_, window_->Modes().SelfTestParts());
        }),
        std::make_pair(false, std::string("surface presence: the window was not on screen\n")));
}

TEST_F(SummarySelfTestStepsTest, TheFrameRateStepFailsOnABrokenBox) {
    struct Case {
        const char* name;
        std::function<void(QComboBox&)> breakIt;
    };
    // The step expects the rates 60, 30, 15 and 0 in that order, held as item data. The cases
    // break the count in both directions, one value, and the order.
    const Case cases[] = {
        {"an item missing", [](QComboBox& box) { box.removeItem(3); }},
        {"an extra item", [](QComboBox& box) { box.addItem(QStringLiteral("5 fps"), 5u); }},
        {"wrong item data", [](QComboBox& box) { box.setItemData(1, 45u); }},
        {"items out of order",
         [](QComboBox& box) {
             // Swaps the first two rates. The count and the set of rates stay right, so only a
             // check by position notices.
             box.setItemData(0, 30u);
             box.setItemData(1, 60u);
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.breakIt(*box_);
        // Unlike the other steps, this one fails without a line of text in these cases, hence the
        // empty string.
        EXPECT_EQ(Run([&] {
                      return WindowSelfTestSteps::VisualFrameRate(*window_,
                                                                  window_->Modes().SelfTestParts());
                  }),
                  std::make_pair(false, std::string()))
            << c.name;
        TearDown();
    }

    // A box that no longer stores what it shows.
    SetUp();
    // Has the right items in the right order but none of the window's connections, so picking a
    // rate changes the box and not the setting. Checking the items alone would pass it.
    auto* silent = new QComboBox(window_.get());
    for (std::uint32_t rate : {60u, 30u, 15u, 0u}) silent->addItem(QString::number(rate), rate);
    Peer::SetFrameRateBox(*window_, silent);
    EXPECT_FALSE(WindowSelfTestSteps::VisualFrameRate(*window_, window_->Modes().SelfTestParts()));
}

TEST_F(SummarySelfTestStepsTest, TheBenchmarksStepCountsOnlyTheListsOwnReturnKeys) {
    // The page is built when first reached.
    EXPECT_EQ(window_->findChild<QListWidget*>(QStringLiteral("BenchmarkCategories")), nullptr);
    // Running the step is what builds the page, so the list can be looked up only after this call.
    EXPECT_TRUE(WindowSelfTestSteps::BenchmarksPage(window_->Modes().SelfTestParts()));
    auto* categories = window_->findChild<QListWidget*>(QStringLiteral("BenchmarkCategories"));
    ASSERT_NE(categories, nullptr);
    // One more Return shortcut on the list itself, in the context the step counts, takes the count
    // past what it accepts.
    auto* third = new QShortcut(QKeySequence(Qt::Key_Return), categories);
    third->setContext(Qt::WidgetShortcut);
    EXPECT_FALSE(WindowSelfTestSteps::BenchmarksPage(window_->Modes().SelfTestParts()));
    // The shortcut keeps the list as its parent and changes only its context, which shows that the
    // step counts by context and not by parent alone.
    third->setContext(Qt::ApplicationShortcut);
    EXPECT_TRUE(WindowSelfTestSteps::BenchmarksPage(window_->Modes().SelfTestParts()));
}

}  // namespace
}  // namespace kavo::host::linux_client
