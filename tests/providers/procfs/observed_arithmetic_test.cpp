/*
 * Checks the rules by which observed values, each a status with an optional number and a
 * provenance, are combined into sums, capped percents, counter rates, CPU shares and texts. Most
 * tests are tables of small inputs that compare status and value together, so a right number under
 * a wrong status still fails. A result carries the provenance that the caller passes in; the
 * generations of the summed items only decide whether they may be added at all.
 */
#include "providers/procfs/observed_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "providers/procfs/read_errors.h"

namespace kavo::providers {
namespace {

using core::ValueQuality;
using S = ObservedValueStatus;

// Generation 0 is compatible with every other generation in a sum, so tests that leave the default
// never trip over the rule against mixing samples.
ValueProvenance Prov(std::uint64_t generation = 0) {
    return ValueProvenance{"test.sum", generation, 11, 22, ValueQuality::authoritative};
}

// Passing {} for the value gives an empty optional, not 0.0. The tables rely on this to build
// failures without a number.
ObservedValue<double> D(S status, std::optional<double> value, std::uint64_t generation = 0) {
    return ObservedValue<double>{status, value, Prov(generation)};
}

ObservedValue<std::uint64_t> U(S status, std::optional<std::uint64_t> value) {
    return ObservedValue<std::uint64_t>{status, value, Prov()};
}

TEST(ObservedArithmetic, ReadErrorRule) {
    EXPECT_EQ(StatusForReadError(13), S::accessDenied);
    EXPECT_EQ(StatusForReadError(1), S::accessDenied);
    EXPECT_EQ(StatusForReadError(2), S::notYetAvailable);
    EXPECT_EQ(StatusForReadError(3), S::notYetAvailable);
    EXPECT_EQ(StatusForReadError(71), S::transientError);
    EXPECT_EQ(StatusForReadError(75), S::transientError);
}

TEST(ObservedArithmetic, SumOfDoublesRules) {
    struct Case {
        const char* name;
        std::vector<ObservedValue<double>> items;
        S status;
        std::optional<double> value;
    };
    // Severity decides before any adding: transientError outranks accessDenied, which outranks
    // unsupported in either order, and a failure outranks numbers. Status 42 ranks level with
    // transientError and wins because it comes first. Items that contradict themselves, such as
    // valid without a value or zero holding 1, turn the sum into transientError. So does 1.7e308 +
    // 1.7e308, which exceeds the largest double of about 1.8e308.
    const std::vector<Case> cases = {
        {"empty", {}, S::notApplicable, std::nullopt},
        {"only notApplicable",
         {D(S::notApplicable, {}), D(S::notApplicable, {})},
         S::notApplicable,
         std::nullopt},
        {"one notYet",
         {D(S::notApplicable, {}), D(S::notYetAvailable, {})},
         S::notYetAvailable,
         std::nullopt},
        {"generation 0 never conflicts", {D(S::valid, 2, 7), D(S::valid, 3, 0)}, S::valid, 5},
        {"two samples never mix",
         {D(S::valid, 2, 7), D(S::valid, 3, 8)},
         S::transientError,
         std::nullopt},
        {"zeros", {D(S::valid, 0), D(S::zero, 0)}, S::zero, 0},
        {"stale wins over valid", {D(S::valid, 1), D(S::stale, 2)}, S::stale, 3},
        {"worst by severity",
         {D(S::unsupported, {}), D(S::accessDenied, {})},
         S::accessDenied,
         std::nullopt},
        {"first of the worst",
         {D(S::accessDenied, {}), D(S::unsupported, {})},
         S::accessDenied,
         std::nullopt},
        {"transient beats denied",
         {D(S::transientError, {}), D(S::accessDenied, {})},
         S::transientError,
         std::nullopt},
        {"failure beats numbers",
         {D(S::valid, 5), D(S::accessDenied, {})},
         S::accessDenied,
         std::nullopt},
        {"valid without value", {D(S::valid, 5), D(S::valid, {})}, S::transientError, std::nullopt},
        {"denied with value",
         {D(S::accessDenied, 5), D(S::valid, 1)},
         S::transientError,
         std::nullopt},
        {"zero that is not 0", {D(S::zero, 1)}, S::transientError, std::nullopt},
        {"infinite element", {D(S::valid, INFINITY)}, S::transientError, std::nullopt},
        {"overflowing sum",
         {D(S::valid, 1.7e308), D(S::valid, 1.7e308)},
         S::transientError,
         std::nullopt},
        {"unknown code ranks as transient",
         {D(static_cast<S>(42), {}), D(S::transientError, {})},
         static_cast<S>(42),
         std::nullopt},
    };
    for (const Case& c : cases) {
        // No item uses generation 99, so finding it in the result proves that it came from the
        // argument and not from an item.
        const ObservedValue<double> sum = SumObservedDoubles(c.items, Prov(99));
        EXPECT_EQ(sum.status, c.status) << c.name;
        EXPECT_EQ(sum.value, c.value) << c.name;
        EXPECT_EQ(sum.provenance.generation, 99U) << c.name << ": the given provenance is kept";
        // A stale sum is downgraded to fallback although the provenance passed in says
        // authoritative. The other outcomes keep the given quality.
        EXPECT_EQ(sum.provenance.quality,
                  c.status == S::stale ? ValueQuality::fallback : ValueQuality::authoritative)
            << c.name;
    }
}

TEST(ObservedArithmetic, PercentAndIntegerSums) {
    // 60 + 70 is 130, which is capped at 100. The stale case below shows that capping does not
    // hide the weaker status.
    const auto percent = SumObservedPercents({D(S::valid, 60), D(S::valid, 70)}, Prov());
    EXPECT_EQ(percent.status, S::valid);
    EXPECT_EQ(percent.value, 100.0);
    const auto stalePercent = SumObservedPercents({D(S::stale, 60), D(S::valid, 70)}, Prov());
    EXPECT_EQ(stalePercent.status, S::stale);
    EXPECT_EQ(stalePercent.value, 100.0);

    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    // In 64-bit arithmetic max + 1 would wrap to 0 and look like a real result, so the overflow
    // has to surface as an error. A sum of exactly max, tested next, still fits.
    EXPECT_EQ(SumObservedIntegers({U(S::valid, max), U(S::valid, 1)}, Prov()).status,
              S::transientError);
    const auto fits = SumObservedIntegers({U(S::valid, max - 1), U(S::valid, 1)}, Prov());
    EXPECT_EQ(fits.status, S::valid);
    EXPECT_EQ(fits.value, max);
    EXPECT_EQ(SumObservedIntegers({U(S::zero, 3)}, Prov()).status, S::transientError);
    EXPECT_EQ(SumObservedIntegers({}, Prov()).status, S::notApplicable);
}

TEST(ObservedArithmetic, CounterRates) {
    struct Case {
        std::optional<std::uint64_t> previous;
        std::uint64_t current;
        std::uint64_t intervalNs;
        S status;
        std::optional<double> value;
    };
    // The rate is the increase times 1e9 divided by the interval in nanoseconds: 60 over
    // 60'000'000'000 ns is 1.0 per second. That interval is the longest accepted; one nanosecond
    // more gives notYetAvailable, as do a zero interval, a missing previous count and a counter
    // that fell from 20 to 10. The last row would overflow if the multiplication were done in
    // 64-bit integers.
    const std::vector<Case> cases = {
        {std::nullopt, 10, 1'000'000'000, S::notYetAvailable, std::nullopt},
        {0, 10, 0, S::notYetAvailable, std::nullopt},
        {0, 10, 60'000'000'001, S::notYetAvailable, std::nullopt},
        {0, 60, 60'000'000'000, S::valid, 1.0},
        {20, 10, 1'000'000'000, S::notYetAvailable, std::nullopt},
        {0, 1'000'000'000, 500'000'000, S::valid, 2'000'000'000.0},
        {7, 7, 1'000'000'000, S::zero, 0.0},
        {0, std::numeric_limits<std::uint64_t>::max(), 1, S::valid, 1.8446744073709552e28},
    };
    for (const Case& c : cases) {
        const auto rate = CounterRatePerSecond(c.previous, c.current, c.intervalNs, Prov(3));
        EXPECT_EQ(rate.status, c.status) << c.current << " over " << c.intervalNs;
        EXPECT_EQ(rate.value, c.value) << c.current << " over " << c.intervalNs;
        EXPECT_EQ(rate.provenance.sourceId, "test.sum");
    }
}

TEST(ObservedArithmetic, CpuPercent) {
    struct Case {
        std::optional<CpuTimePair> previous;
        CpuTimePair current;
        std::uint32_t processors;
        S status;
        std::optional<double> value;
    };
    const std::uint64_t second = 1'000'000'000;
    // The share is the growth of both times divided by interval times processors: 500'000'000 ns
    // of growth over one second on 4 processors is 12.5 %. Up to 125 % is capped at 100, while 126
    // % is an error. In the row from {10, 0} to {5, 100} the total grows, yet one time ran
    // backwards, so each member has to be checked on its own. Zero processors must be caught
    // before the division.
    const std::vector<Case> cases = {
        {CpuTimePair{0, 0}, {600'000'000, 500'000'000}, 1, S::valid, 100.0},  // 110 % is noise
        {CpuTimePair{0, 0}, {1'260'000'000, 0}, 1, S::transientError, std::nullopt},
        {CpuTimePair{0, 0}, {1'250'000'000, 0}, 1, S::valid, 100.0},
        {CpuTimePair{5, 5}, {5, 5}, 1, S::zero, 0.0},
        {CpuTimePair{0, 0}, {1, 1}, 0, S::notYetAvailable, std::nullopt},
        {std::nullopt, {1, 1}, 1, S::notYetAvailable, std::nullopt},
        {CpuTimePair{10, 0}, {5, 100}, 1, S::notYetAvailable, std::nullopt},
        {CpuTimePair{second, second},
         {second + 250'000'000, second + 250'000'000},
         4,
         S::valid,
         12.5},
    };
    for (const Case& c : cases) {
        const auto percent =
            CpuPercentFromTimes(c.previous, c.current, second, c.processors, Prov());
        EXPECT_EQ(percent.status, c.status) << c.current.first << "+" << c.current.second;
        EXPECT_EQ(percent.value, c.value) << c.current.first << "+" << c.current.second;
    }
}

TEST(ObservedArithmetic, TextAndUnavailableValues) {
    std::string empty;
    // Empty text is a successful observation: the status is zero, but the value is present and
    // holds an empty string.
    const auto none = MakeObservedText(std::move(empty), Prov());
    EXPECT_EQ(none.status, S::zero);
    EXPECT_EQ(none.value, std::string());
    std::string text = "kept";
    const auto some = MakeObservedText(std::move(text), Prov());
    EXPECT_EQ(some.status, S::valid);
    EXPECT_EQ(some.value, "kept");
    // The source string is inspected after the move on purpose: finding it empty shows that the
    // text was moved out, not copied.
    EXPECT_TRUE(text.empty());

    // The value type has to be spelled out because no argument carries it.
    const auto unavailable = MakeUnavailableValue<double>(S::accessDenied, Prov(4));
    EXPECT_EQ(unavailable.status, S::accessDenied);
    EXPECT_FALSE(unavailable.value);
    EXPECT_EQ(unavailable.provenance.generation, 4U);
}

}  // namespace
}  // namespace kavo::providers
