/*
 * Checks the path from six measures to a score: each is turned into a ratio to its baseline, and
 * the mean of the ratios times 100 is rounded to a whole number. Unusable values count as zero
 * rather than spoiling the mean. The display format for single values is checked separately.
 */
#include "core/benchmark/benchmark_score.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kavo::core {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Scales all six baseline measures alike, so each ratio equals the factor.
BenchmarkScoreMeasures Times(double factor) {
    BenchmarkScoreMeasures measures = BenchmarkScoreBaseline;
    for (double& value : measures) value *= factor;
    return measures;
}

TEST(BenchmarkScoreTest, ScoresAgainstTheReferenceMachine) {
    // One unusable measure leaves five ratios of 1: 5 / 6 * 100 = 83.3, so 83.
    const struct {
        BenchmarkScoreMeasures measured;
        std::int64_t score;
    } cases[] = {
        {BenchmarkScoreBaseline, 100},
        {Times(2), 200},
        {Times(5), 300},  // each measure is capped at three times the reference
        {{0, 46131, 2784, 8880, 550, 505}, 83},
        {{5569, kNaN, 2784, 8880, 550, 505}, 83},
        {{5569, 46131, -1, 8880, 550, 505}, 83},
        {{0, 0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            BenchmarkScoreFromRatios(BenchmarkScoreRatios(c.measured, BenchmarkScoreBaseline)),
            c.score)
            << c.measured[0] << " " << c.measured[1];
}

TEST(BenchmarkScoreTest, RatiosOfUnusableBaselinesAreZeroAndHalvesRoundUp) {
    BenchmarkScoreMeasures baseline = BenchmarkScoreBaseline;
    baseline[0] = 0;
    baseline[1] = kNaN;
    const BenchmarkScoreMeasures ratios = BenchmarkScoreRatios(Times(2), baseline);
    EXPECT_EQ(ratios[0], 0);
    EXPECT_EQ(ratios[1], 0);
    EXPECT_DOUBLE_EQ(ratios[2], 2);

    // A mean of 1.005: 100.5 rounds away from zero.
    EXPECT_EQ(BenchmarkScoreFromRatios({1, 1, 1, 1, 1, 1.03}), 101);
    // NaN and -2 count as zero: 4 / 6 gives 67. Infinity does too: 15 / 6 gives 250.
    EXPECT_EQ(BenchmarkScoreFromRatios({kNaN, -2, 1, 1, 1, 1}), 67);
    EXPECT_EQ(BenchmarkScoreFromRatios({std::numeric_limits<double>::infinity(), 3, 3, 3, 3, 3}),
              250);
}

TEST(BenchmarkScoreTest, FormatsValuesInSixCharacters) {
    // Decimals shrink as the number grows, judged after rounding: 9.99996 becomes 10.000. 999999.5
    // would round to seven digits, so it shows >99999.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.23456, "1.2346"},  {9.99996, "10.000"},
        {12.3456, "12.346"},  {999.996, "1000.0"},
        {9999.96, "10000"},   {12345.6, "12346"},
        {999999.4, "999999"}, {999999.5, ">99999"},
        {0, "0.0000"},        {-1, "0.0000"},
        {kNaN, "0.0000"},     {std::numeric_limits<double>::infinity(), "0.0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatBenchmarkValue(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace kavo::core
