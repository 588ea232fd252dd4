#include "host/linux_client/pages/summary/summary_rank_glow.h"

#include <gtest/gtest.h>

#include <functional>

#include "host/linux_client/widgets/fade_steps.h"

namespace kavo::host::linux_client {
namespace {

// Rows for the given pids in list order; each pid's CPU figure is its pid.
std::vector<ProcessAttributionRow> Rows(const std::vector<std::uint32_t>& pids) {
    std::vector<ProcessAttributionRow> rows;
    for (std::uint32_t pid : pids) {
        ProcessAttributionRow& row = rows.emplace_back();
        row.key = {pid, 1, std::nullopt};
        row.cpu = double(pid);
    }
    return rows;
}

std::vector<std::uint32_t> Range(std::uint32_t count) {
    std::vector<std::uint32_t> pids;
    for (std::uint32_t i = 1; i <= count; ++i) pids.push_back(i);
    return pids;
}

// Leaves `glow` with `pids` as the live list it compares the next one with, and no glow: the
// first live list after an inspection only records where rows stand.
void Baseline(RankGlowTracker& glow, const std::vector<std::uint32_t>& pids, std::int64_t now) {
    glow.Update(Rows(pids), true, 0, true, now);
    glow.Update(Rows(pids), false, 0, true, now);
    ASSERT_FALSE(glow.HasGlows());
}

double Strength(const RankGlowTracker& glow, std::uint32_t pid) {
    const auto found = glow.Glows().find(pid);
    return found == glow.Glows().end() ? 0.0 : found->second.strength;
}

TEST(SummaryRankGlow, SwitchingBetweenLiveAndInspectionRestartsTheBaseline) {
    RankGlowTracker glow;
    glow.Update(Rows(Range(12)), false, 0, true, 0);
    EXPECT_TRUE(glow.HasGlows());  // a fresh window's first list is all newcomers

    // Entering inspection makes every row of the first inspected list new, weaker in turn.
    glow.Update(Rows(Range(12)), true, 1, true, 100);
    for (std::uint32_t pid = 1; pid <= 10; ++pid)
        EXPECT_NEAR(Strength(glow, pid), 1.0 - 0.1 * (pid - 1), 1e-9) << pid;
    EXPECT_EQ(Strength(glow, 11), 0.0);
    EXPECT_EQ(glow.GreenAlpha(1, 100), 117);

    // The first live list after the inspection shows none, even with rows moved.
    glow.Update(Rows({12, 11, 10, 9}), false, 0, true, 200);
    EXPECT_FALSE(glow.HasGlows());
    EXPECT_EQ(glow.GreenAlpha(1, 200), 0);
}

struct RankMoveCase {
    const char* name;
    std::vector<std::uint32_t> before;
    std::vector<std::uint32_t> after;
    std::uint32_t pid;
    double strength;
};

class SummaryRankGlowMoves : public ::testing::TestWithParam<RankMoveCase> {};

TEST_P(SummaryRankGlowMoves, GlowFollowsHowFarARowMoved) {
    const RankMoveCase& c = GetParam();
    RankGlowTracker glow;
    Baseline(glow, c.before, 0);
    glow.Update(Rows(c.after), false, 0, true, 10);
    EXPECT_NEAR(Strength(glow, c.pid), c.strength, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryRankGlowMoves,
    ::testing::Values(
        // The riser is the first glow of the pass; the row it passed is the second (0.9).
        RankMoveCase{"OnePlaceUp", {1, 2, 3}, {2, 1, 3}, 2, 0.25},
        RankMoveCase{"OnePlaceDownSecondInPass", {1, 2, 3}, {2, 1, 3}, 1, 0.25 * 0.9},
        RankMoveCase{"FourPlacesLikeANewcomer", {1, 2, 3, 4, 5}, {5, 1, 2, 3, 4}, 5, 1.0},
        RankMoveCase{"Newcomer", {1, 2}, {9, 1, 2}, 9, 1.0},
        RankMoveCase{"Unmoved", {1, 2}, {1, 2}, 1, 0.0},
        RankMoveCase{"FourteenthToNinth",
                     Range(15),
                     {1, 2, 3, 4, 5, 6, 7, 8, 14, 9, 10, 11, 12, 13, 15},
                     14,
                     1.0},
        RankMoveCase{"TwelfthToNinth",
                     Range(15),
                     {1, 2, 3, 4, 5, 6, 7, 8, 12, 9, 10, 11, 13, 14, 15},
                     12,
                     0.75},
        RankMoveCase{"BelowTheTenthNeverGlows",
                     Range(15),
                     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 11, 12, 13, 14},
                     15,
                     0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SummaryRankGlow, ASecondGlowCarriesWhatIsLeftOfTheFirst) {
    RankGlowTracker glow;
    Baseline(glow, {1, 2}, 0);
    glow.Update(Rows({2, 1}), false, 0, true, 1000);
    ASSERT_NEAR(Strength(glow, 2), 0.25, 1e-9);
    glow.Update(Rows({1, 2}), false, 0, true, 1650);
    // Half of 0.25 is left after 0.65 s, plus the new 0.25 (2 is the second glow of the pass).
    EXPECT_NEAR(Strength(glow, 2), 0.125 + 0.25 * 0.9, 1e-9);

    // Faded glows go; a glow is dropped from the records 1300 ms after its last start.
    glow.DropFaded(1650 + 1300);
    EXPECT_FALSE(glow.HasGlows());
}

TEST(SummaryRankGlow, NothingGlowsWithHighlightingOffButRanksAreKept) {
    RankGlowTracker glow;
    Baseline(glow, {1, 2}, 0);
    glow.Update(Rows({2, 1}), false, 0, false, 10);
    EXPECT_FALSE(glow.HasGlows());
    glow.Update(Rows({2, 1}), false, 0, true, 20);
    EXPECT_FALSE(glow.HasGlows());  // compared with the list that was kept silently
}

TEST(SummaryRankGlow, InspectionGlowsWhenTheFigureChangesInPlace) {
    RankGlowTracker glow;
    glow.Update(Rows({1, 2}), true, 0, true, 0);
    glow.Update(Rows({1, 2}), true, 0, true, 2000);
    EXPECT_FALSE(glow.HasGlows());
    auto changed = Rows({1, 2});
    changed[1].cpu = 7.0;
    glow.Update(changed, true, 0, true, 4000);
    EXPECT_NEAR(Strength(glow, 2), 1.0, 1e-9);
    EXPECT_EQ(Strength(glow, 1), 0.0);
}

TEST(SummaryRankGlow, ExitedAndDepartedRowsFadeRed) {
    EXPECT_EQ(DepartingGlowAlpha(*ExitedGlowStrength(0, 0)), 77);
    EXPECT_EQ(DepartingGlowAlpha(*ExitedGlowStrength(1000, 0)), 77);
    // Halfway, give or take the step it is in.
    EXPECT_NEAR(DepartingGlowAlpha(*ExitedGlowStrength(0, 2500)), 38, 3);
    EXPECT_FALSE(ExitedGlowStrength(0, 5000).has_value());
    EXPECT_EQ(DepartingGlowAlpha(DepartedRowLevel(0, 0)), 77);
    EXPECT_NEAR(DepartingGlowAlpha(DepartedRowLevel(0, 625)), 38, 3);
    EXPECT_EQ(DepartingGlowAlpha(DepartedRowLevel(0, 1250)), 0);
    EXPECT_EQ(DepartingGlowAlpha(0.001), 0);
}

// Every fade of the list changes only at a line of the fade grid the process table and the
// popout step on, so a frame between two lines has no row to repaint, and glows that started
// at different moments change in the same frame.
TEST(SummaryRankGlow, FadesHoldBetweenTheLinesOfTheFadeGrid) {
    RankGlowTracker glow;
    Baseline(glow, {1, 2, 3}, 0);
    glow.Update(Rows({3, 1, 2}), false, 0, true, 1003);
    // 28 grid steps of 325/8 ms, rounded up: a line of the exit fade's coarser steps too.
    const std::int64_t line = 1138;
    ASSERT_NE(FadeGridStep(line - 1), FadeGridStep(line));
    struct Fade {
        const char* name;
        std::function<double(std::int64_t)> at;
    };
    const std::vector<Fade> fades = {
        {"green", [&](std::int64_t now) { return double(glow.GreenAlpha(3, now)); }},
        {"exited", [](std::int64_t now) { return *ExitedGlowStrength(990, now); }},
        {"departed", [](std::int64_t now) { return DepartedRowLevel(1001, now); }},
    };
    for (const Fade& fade : fades) {
        SCOPED_TRACE(fade.name);
        const double before = fade.at(line - 1);
        EXPECT_EQ(fade.at(line - 30), before);
        EXPECT_LT(fade.at(line + 1), before);
        EXPECT_EQ(fade.at(line + 1), fade.at(line + 39));
    }
    // Each still ends on time.
    EXPECT_EQ(glow.GreenAlpha(3, 1003 + 1300), 0);
    EXPECT_GT(glow.GreenAlpha(3, 1003 + 1200), 0);
    EXPECT_FALSE(ExitedGlowStrength(990, 990 + 5000).has_value());
    EXPECT_EQ(DepartedRowLevel(1001, 1001 + 1250), 0.0);
}

}  // namespace
}  // namespace kavo::host::linux_client
