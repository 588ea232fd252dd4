/*
 * Feeds ranked process lists to a popout and checks which rows fill, what a click on them opens
 * and how they glow when ranks change or a process ends. Most tests run on the fake clock of the
 * fixture, so strengths and fades come out exact: a test moves the clock, then a readout, a frame
 * rate change or a direct tick makes the window look at it. Glows come from comparing a readout
 * with the one before, so the order of ApplyReadout calls matters. The remaining tests cover long
 * and markup-like names, when the animation runs and what screen readers are told.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/linux_client/popout/popout_readout.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/surface_presence.h"
#include "tests/host/linux_client/popout/popout_window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using Peer = PopoutWindowTestPeer;
using test_support::ShippedSkin;

// Processes named by their pid, ranked in the order given.
PopoutReadout Ranked(const std::vector<std::uint32_t>& pids) {
    PopoutReadout readout;
    for (const std::uint32_t pid : pids) {
        PopoutProcessRow row;
        row.name = QStringLiteral("p%1").arg(pid);
        row.cpuText = QStringLiteral("%1%").arg(pid);
        row.key.pid = pid;
        // Derived from the pid, so a test can foretell the whole key: pid 9 goes with 1009.
        row.key.startIdentity = 1000 + pid;
        readout.processes.push_back(row);
    }
    return readout;
}

// Counts from 1, so the process in row i has pid i + 1. A count of 0 gives an empty list.
std::vector<std::uint32_t> Pids(int count) {
    std::vector<std::uint32_t> pids;
    for (int i = 1; i <= count; ++i) pids.push_back(std::uint32_t(i));
    return pids;
}

class PopoutProcessSectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PopoutSeams seams;
        // Replaces the clock before any readout is applied, so no glow starts on real time.
        seams.monotonicMs = [this] { return now; };
        popout.SetSeams(seams);
    }
    // Declared before popout and therefore destroyed after it, because the clock seam reads this
    // member for as long as the window lives.
    std::int64_t now = 50'000;
    PopoutWindow popout{ShippedSkin("retro"), {}};
};

TEST_F(PopoutProcessSectionTest, TheHeadingCountsTheFilledVisibleRows) {
    // Before the first readout the rows exist already, but empty and disabled, and the heading
    // counts none.
    EXPECT_EQ(Peer::ProcessHeading(popout)->text(), QStringLiteral("TOP 0 PROCESSES"));
    for (const ProcessRowWidgets& row : Peer::ProcessRows(popout)) {
        EXPECT_TRUE(row.nameLabel->text().isEmpty());
        EXPECT_FALSE(row.surface->isEnabled());
    }
    struct Case {
        int processes;
        const char* heading;
    };
    // All cases run on one window, so the later ones also check that rows are emptied again: going
    // from 8 to 0 must clear the five filled before. Eight processes still count as 5, the rows
    // this skin shows, and a single one takes the singular.
    for (const Case c : {Case{1, "TOP 1 PROCESS"}, Case{3, "TOP 3 PROCESSES"},
                         Case{8, "TOP 5 PROCESSES"}, Case{0, "TOP 0 PROCESSES"}}) {
        popout.ApplyReadout(Ranked(Pids(c.processes)));
        EXPECT_EQ(Peer::ProcessHeading(popout)->text(), QString::fromLatin1(c.heading));
        const auto& rows = Peer::ProcessRows(popout);
        ASSERT_EQ(rows.size(), 5U);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool filled = int(i) < c.processes;
            SCOPED_TRACE(std::to_string(c.processes) + " processes, row " + std::to_string(i));
            EXPECT_EQ(rows[i].surface->isEnabled(), filled);
            EXPECT_EQ(rows[i].surface->accessibleName().isEmpty(), !filled);
            // The key joins pid and start identity: row 0 holds "1:1001" and row 4 "5:1005". A row
            // without a process has no key at all.
            EXPECT_EQ(rows[i].surface->property("kavoAccessibleRowKey").toString(),
                      filled ? QStringLiteral("%1:%2").arg(i + 1).arg(1001 + i) : QString());
        }
    }
}

TEST_F(PopoutProcessSectionTest, RowsOpenTheirProcessAndInertRowsNothing) {
    std::vector<std::optional<core::ProcessKey>> shown;
    popout.showProcess = [&shown](const std::optional<core::ProcessKey>& key) {
        shown.push_back(key);
    };
    // The window keeps the given order and does not sort by pid, so row 1 is process 9.
    popout.ApplyReadout(Ranked({7, 9, 3}));
    auto& rows = Peer::ProcessRows(popout);
    rows[1].surface->click();
    rows[4].surface->click();  // empty
    // The click on the empty row must not report a missing key either, so just one entry is
    // expected.
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->pid, 9U);
    EXPECT_EQ(shown[0]->startIdentity, 1009U);
    EXPECT_EQ(rows[1].surface->accessibleName(), QStringLiteral("p9, CPU 9%"));
}

// A glow's strength is weight times amount. The amount is 0.25 for each place moved and 1 for a
// newcomer; the weight starts at 1 and falls by 0.1 with each changed row, counted from the top.
TEST_F(PopoutProcessSectionTest, MovesGlowByDistanceAndTheFirstChangeWeighsMost) {
    popout.ApplyReadout(Ranked({1, 2, 3, 4}));
    EXPECT_TRUE(Peer::Highlights(popout).empty()) << "the first readout only learns ranks";
    popout.ApplyReadout(Ranked({1, 2, 3, 4}));
    EXPECT_TRUE(Peer::Highlights(popout).empty()) << "unchanged ranks";

    now += 100;
    // 3 climbs two places (first change: weight 1), 1 and 2 drop one (weights 0.9, 0.8);
    // 9 is new (weight 0.7, full amount).
    popout.ApplyReadout(Ranked({3, 1, 2, 4, 9}));
    const std::map<std::uint32_t, double> strengths = Peer::Highlights(popout);
    // Process 4 keeps the fourth place, so it neither glows nor uses up a weight: process 9 below
    // it gets 0.7, not 0.6.
    ASSERT_EQ(strengths.size(), 4U);
    EXPECT_DOUBLE_EQ(strengths.at(3), 0.5);
    EXPECT_DOUBLE_EQ(strengths.at(1), 0.9 * 0.25);
    EXPECT_DOUBLE_EQ(strengths.at(2), 0.8 * 0.25);
    EXPECT_DOUBLE_EQ(strengths.at(9), 0.7);
    // The glow of row 0 (process 3): alpha round(0.5 x 117.3) at once.
    EXPECT_EQ(Peer::ProcessRows(popout)[0].surface->OverlayColor().alpha(), 59);

    // Applying the same ranks again neither restarts nor prolongs a glow: it is still there after
    // 1299 ms and gone one millisecond later.
    now += 1299;
    popout.ApplyReadout(Ranked({3, 1, 2, 4, 9}));
    EXPECT_EQ(Peer::Highlights(popout).size(), 4U);
    now += 1;
    popout.ApplyReadout(Ranked({3, 1, 2, 4, 9}));
    EXPECT_TRUE(Peer::Highlights(popout).empty()) << "gone after 1300 ms";
    EXPECT_FALSE(Peer::ProcessRows(popout)[0].surface->OverlayColor().isValid());
}

TEST_F(PopoutProcessSectionTest, ANewcomerGlowsFullyButNothingBelowTheTenthRow) {
    // Twelve processes put two below the tenth place, where changes are not followed. The
    // highlights reach further than the five rows this skin shows.
    popout.ApplyReadout(Ranked(Pids(12)));
    // Only 11 and 12 change places, at the eleventh and twelfth rank, so nothing glows.
    popout.ApplyReadout(Ranked({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11}));
    EXPECT_TRUE(Peer::Highlights(popout).empty());
    popout.ApplyReadout(Ranked({1, 2, 3, 4, 5, 6, 7, 8, 9, 77, 12, 11}));
    // The newcomer in the tenth place is the only change, hence weight 1 times the full amount.
    // Process 10, which left the list, gets no entry.
    EXPECT_EQ(Peer::Highlights(popout), (std::map<std::uint32_t, double>{{77, 1.0}}));
    // Switching animations off drops glows that are already running, not only future ones.
    popout.SetRowAnimationsEnabled(false);
    EXPECT_TRUE(Peer::Highlights(popout).empty());
    popout.ApplyReadout(Ranked({77, 1, 2, 3}));
    EXPECT_TRUE(Peer::Highlights(popout).empty()) << "row animations are off";
}

TEST_F(PopoutProcessSectionTest, AnEndedProcessIsDimmedAndFadesOutInRed) {
    PopoutReadout readout = Ranked({1, 2});
    readout.processes[1].exited = true;
    // Half of the fade is left, which is 2.5 of its 5 seconds.
    readout.processes[1].exitFade = 0.5;
    popout.ApplyReadout(readout);
    const ProcessRowWidgets& ended = Peer::ProcessRows(popout)[1];
    const ProcessRowWidgets& live = Peer::ProcessRows(popout)[0];

    const core::PopoutSkin& skin = popout.Skin();
    const QColor ink = SkinColorToQColor(skin.primaryText);
    // The ended row's text mixes the normal ink with the window's fill colour; name and value must
    // share the result, while the live row keeps the plain ink.
    const QColor dimmed = BlendColors(ink, SkinColorToQColor(skin.windowFill.first), 0.45,
                                      ColorBlend::clampedWithAlpha);
    EXPECT_EQ(ended.nameLabel->styleSheet(),
              QStringLiteral("color: %1;").arg(dimmed.name(QColor::HexArgb)));
    EXPECT_EQ(ended.valueLabel->styleSheet(), ended.nameLabel->styleSheet());
    EXPECT_EQ(live.nameLabel->styleSheet(),
              QStringLiteral("color: %1;").arg(ink.name(QColor::HexArgb)));

    // Red at 30 % of the fade, reaching nothing 5 s x 0.5 after the readout. It falls in
    // steps: 1250 ms in, eight steps of 162.5 ms have passed (0.5 - 0.26 = 0.24 of the fade).
    struct Step {
        std::int64_t afterMs;
        int alpha;  // 0: no glow
    };
    // Alpha is fade x 0.3 x 255: 0.5 gives 38.25, so 38, and 0.24 gives 18.36, so 18. The steps
    // lie on the clock itself and are not counted from the readout: 50000 / 162.5 is 307.7 and
    // 51250 / 162.5 is 315.4, so eight boundaries are crossed in 1250 ms although eight whole
    // steps would last 1300.
    for (const Step step : {Step{0, 38}, Step{1250, 18}, Step{2500, 0}}) {
        now = 50'000 + step.afterMs;
        popout.SetVisualFrameRate(30);  // ticks the animation once
        // An invalid colour means no glow and is compared as alpha 0.
        const QColor glow = ended.surface->OverlayColor();
        EXPECT_EQ(glow.isValid() ? glow.alpha() : 0, step.alpha) << step.afterMs;
        if (glow.isValid()) {
            EXPECT_EQ(glow.red(), 255);
            EXPECT_EQ(glow.green(), 87);
        }
    }
    EXPECT_FALSE(live.surface->OverlayColor().isValid());
}

// A tick between two steps of the fade grid hands no row a new glow, so nothing repaints:
// ticked every millisecond, a newcomer's 1.3 s glow changes at most 32 times and an ended
// process's 5 s fade at most 31 times (not once per visible alpha), every change after the
// first falls on the first millisecond of a grid step (1300 / 32 ms), and both end with no glow.
TEST_F(PopoutProcessSectionTest, GlowsChangeOnlyAtTheStepsOfTheSharedFadeGrid) {
    popout.ApplyReadout(Ranked({1, 2, 3}));
    now += 10;
    // Process 9 enters at the top, so row 0 carries a newcomer's glow, and process 3 moves down to
    // row 3, where it has ended with its whole fade ahead.
    PopoutReadout readout = Ranked({9, 1, 2, 3});
    readout.processes[3].exited = true;
    readout.processes[3].exitFade = 1.0;
    popout.ApplyReadout(readout);
    const std::int64_t start = now;

    std::vector<ProcessRowWidgets>& rows = Peer::ProcessRows(popout);
    ASSERT_GE(rows.size(), 4U);
    std::map<int, std::vector<std::pair<std::int64_t, QColor>>> changes;
    for (const int index : {0, 3}) {
        // Wraps the row's own setter, which is copied first and still called, so the row behaves
        // as before while each colour is noted with its time. The wrapper goes in after the
        // readout and so records only what the ticks change.
        auto apply = rows[std::size_t(index)].setGlow;
        rows[std::size_t(index)].setGlow = [&changes, this, index, apply](const QColor& color) {
            changes[index].emplace_back(now, color);
            apply(color);
        };
    }
    // The loop variable is the clock the window reads. It runs 200 ms beyond the five seconds of
    // the longer fade, leaving room for its last step of 162.5 ms.
    for (now = start + 1; now <= start + 5200; ++now) Peer::AnimationTick(popout);

    // A step lasts 325 / 8 = 40.625 ms, and whole-number division gives the step a time falls in.
    // 40 x 8 / 325 is 0 and 41 x 8 / 325 is 1, so 41 is the first millisecond of a step.
    const auto startsAStep = [](std::int64_t ms) { return ms * 8 / 325 != (ms - 1) * 8 / 325; };
    struct Expect {
        int row;
        std::size_t mostChanges;
    };
    // 1300 / 40.625 is 32. The long fade takes every fourth step, 162.5 ms, and 5000 / 162.5 is
    // 30.8, so 31.
    for (const Expect e : {Expect{0, 32}, Expect{3, 31}}) {
        const auto& seen = changes[e.row];
        ASSERT_FALSE(seen.empty()) << e.row;
        EXPECT_LE(seen.size(), e.mostChanges) << e.row;
        EXPECT_GE(seen.size(), e.mostChanges - 2) << e.row << ": the fade still moves";
        for (const auto& [at, color] : seen) EXPECT_TRUE(startsAStep(at)) << e.row << " at " << at;
        EXPECT_FALSE(seen.back().second.isValid()) << e.row << " ends without a glow";
    }
}

TEST(PopoutProcessRowsTest, HeritageListsTenAndNamesStayText) {
    PopoutWindow popout(ShippedSkin("com.kavo.heritage"), {});
    popout.ApplyMode(2);  // rows take their widths when shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popout));
    PopoutReadout readout = Ranked(Pids(12));
    // Looks like markup on purpose: the label must show the tags as characters, and the tool tip
    // must not turn them into bold text.
    readout.processes[0].name = QStringLiteral("<b>x</b>");
    popout.ApplyReadout(readout);
    EXPECT_EQ(Peer::ProcessHeading(popout)->text(), QStringLiteral("TOP 10 PROCESSES"));
    EXPECT_EQ(popout.VisibleProcessRowCount(), 10);
    const auto& rows = Peer::ProcessRows(popout);
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows[9].nameLabel->text(), QStringLiteral("p10"));
    EXPECT_EQ(rows[0].nameLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(rows[0].nameLabel->text(), QStringLiteral("<b>x</b>"));
    EXPECT_EQ(rows[0].nameLabel->toolTip(), PlainToolTip(QStringLiteral("<b>x</b>")));

    // A long name is cut at the right, whole in its tool tip.
    readout.processes[0].name = QString(200, QLatin1Char('n'));
    popout.ApplyReadout(readout);
    // The code point is the ellipsis, which the label adds itself when 200 letters do not fit.
    EXPECT_TRUE(rows[0].nameLabel->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(rows[0].nameLabel->toolTip(), PlainToolTip(readout.processes[0].name));
    popout.ApplyMode(0);
}

// The glow clock runs only while a row glows, the frame rate is not 0 and the window shows on
// an unlocked screen.
TEST_F(PopoutProcessSectionTest, TheGlowClockRunsOnlyWhileSomethingGlowsOnScreen) {
    popout.SetVisualFrameRate(30);
    popout.ApplyMode(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popout));
    popout.ApplyReadout(Ranked({1, 2, 3}));
    EXPECT_FALSE(popout.AnimationRunning()) << "nothing glows";
    popout.ApplyReadout(Ranked({3, 1, 2}));
    EXPECT_TRUE(popout.AnimationRunning());

    // A rate of 0 stops the clock but keeps the glow, so setting 30 again starts it without a new
    // readout.
    popout.SetVisualFrameRate(0);
    EXPECT_FALSE(popout.AnimationRunning());
    popout.SetVisualFrameRate(30);
    EXPECT_TRUE(popout.AnimationRunning());

    // The lock is set without naming a window, so it has to be lifted again before the test ends.
    // Its effect is waited for instead of being expected at once.
    SetSurfacesLocked(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popout.AnimationRunning(); }));
    SetSurfacesLocked(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popout.AnimationRunning(); }));

    // The fake clock stood still during the waits, so the glow is only now used up. Setting the
    // rate makes the window tick once and notice it.
    now += 1300;
    popout.SetVisualFrameRate(30);
    EXPECT_FALSE(popout.AnimationRunning()) << "faded out";
    popout.ApplyMode(0);
}

// Each readout tells screen readers the heat map's values and the ranked list changed, and
// only while they listen. Whether one listens is the platform bridge's to say, not the
// program's: offscreen none does, and on the private accessibility bus one does.
TEST_F(PopoutProcessSectionTest, AccessibilityHooksAreCalledOnlyWhileScreenReadersListen) {
    // Static because the hooks below are lambdas without captures and could not reach a local
    // list. It is cleared first in case the test runs again in the same process.
    static std::vector<std::pair<char, QObject*>> heard;
    heard.clear();
    const AccessibilityChangeHook savedGrid = CellGridValuesChangedHook;
    const AccessibilityChangeHook savedRanked = RankedListChangedHook;
    CellGridValuesChangedHook = [](QObject* object) { heard.emplace_back('g', object); };
    RankedListChangedHook = [](QObject* object) { heard.emplace_back('r', object); };
    PopoutReadout readout = Ranked({1});
    readout.cores = {5.0, 6.0};
    popout.ApplyReadout(readout);
    // The hooks are shared by the whole program, so they are put back before anything is checked.
    CellGridValuesChangedHook = savedGrid;
    RankedListChangedHook = savedRanked;
    if (QAccessible::isActive()) {
        // One call for each hook, the heat map before the list, each with the widget whose content
        // changed.
        EXPECT_EQ(heard, (std::vector<std::pair<char, QObject*>>{
                             {'g', Peer::CoreGrid(popout)}, {'r', Peer::ProcessTile(popout)}}));
    } else {
        EXPECT_TRUE(heard.empty());
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
