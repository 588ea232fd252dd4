/*
 * Checks how an observed value ties together a status, an optional number and its provenance. Two
 * builders derive the status from the number, MissingStatusWins chooses between two statuses under
 * a given order, and ShownValue and HasUsableFiniteValue decide whether there is a number to use.
 * The builders and the readers keep the same rule for doubles: NaN and infinities are not usable,
 * so the builders store no value for them and the readers refuse them if they are present.
 */
#include "core/model/observed_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/model/missing_status.h"

namespace kavo::core {
namespace {

// Each field differs from its default, so a builder that drops or resets one of them fails the
// comparison of provenance.
ValueProvenance SampleProvenance() {
    return {"linux.procfs.meminfo", 42, 1'000'000, 250'000'000, ValueQuality::estimated};
}

TEST(ObservedValueTest, DefaultValueReadsNotYetAvailable) {
    // A value that has not been filled in must read as pending, without a number, so that it
    // cannot be taken for a measured zero.
    const ObservedValue<double> value;
    EXPECT_EQ(value.status, ObservedValueStatus::notYetAvailable);
    EXPECT_FALSE(value.value.has_value());
    EXPECT_EQ(value.provenance, ValueProvenance{});
    EXPECT_TRUE(value.provenance.sourceId.empty());
    EXPECT_EQ(value.provenance.generation, 0u);
    EXPECT_EQ(value.provenance.sampledAtNs, 0);
    EXPECT_EQ(value.provenance.elapsedNs, 0);
    // 3 is the number of ValueQuality::unknown. Comparing the number also pins the enumerator's
    // position.
    EXPECT_EQ(static_cast<int>(value.provenance.quality), 3);
}

TEST(ObservedValueTest, StatusFollowsTheNumber) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double x;
        ObservedValueStatus fresh;
        ObservedValueStatus stale;
    };
    // A fresh number is zero or valid by exact comparison: -0.0 counts as zero, while the tiny
    // 1e-310 is still valid. The stale builder reports stale even for 0, and both give
    // transientError for NaN and infinities.
    const Case cases[] = {
        {0.0, ObservedValueStatus::zero, ObservedValueStatus::stale},
        {-0.0, ObservedValueStatus::zero, ObservedValueStatus::stale},
        {1e-310, ObservedValueStatus::valid, ObservedValueStatus::stale},
        {-2.5, ObservedValueStatus::valid, ObservedValueStatus::stale},
        {std::numeric_limits<double>::max(), ObservedValueStatus::valid,
         ObservedValueStatus::stale},
        {-std::numeric_limits<double>::max(), ObservedValueStatus::valid,
         ObservedValueStatus::stale},
        {std::numeric_limits<double>::quiet_NaN(), ObservedValueStatus::transientError,
         ObservedValueStatus::transientError},
        {kInf, ObservedValueStatus::transientError, ObservedValueStatus::transientError},
        {-kInf, ObservedValueStatus::transientError, ObservedValueStatus::transientError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const auto fresh = MakeObservedDouble(SampleProvenance(), c.x);
        const auto stale = MakeStaleObservedDouble(SampleProvenance(), c.x);
        EXPECT_EQ(fresh.status, c.fresh);
        EXPECT_EQ(stale.status, c.stale);
        EXPECT_EQ(fresh.provenance, SampleProvenance());
        EXPECT_EQ(stale.provenance, SampleProvenance());
        // A refused number leaves the optional empty, so these cases must stop before the
        // dereferences below.
        if (c.fresh == ObservedValueStatus::transientError) {
            EXPECT_FALSE(fresh.value.has_value());
            EXPECT_FALSE(stale.value.has_value());
            continue;
        }
        // ASSERT stops the test here, because dereferencing an empty optional further down would
        // be undefined behaviour.
        ASSERT_TRUE(fresh.value.has_value());
        ASSERT_TRUE(stale.value.has_value());
        EXPECT_EQ(*fresh.value, c.x);
        EXPECT_EQ(*stale.value, c.x);
        // −0 keeps its sign bit through both builders.
        EXPECT_EQ(std::signbit(*fresh.value), std::signbit(c.x));
        EXPECT_EQ(std::signbit(*stale.value), std::signbit(c.x));
    }
}

TEST(ObservedValueTest, MissingStatusOrders) {
    using enum ObservedValueStatus;
    // Each order from the status that loses to every other up to the one that wins.
    const struct {
        MissingStatusOrder order;
        std::vector<ObservedValueStatus> rising;
    } orders[] = {
        {MissingStatusOrder::detail,
         {stale, notApplicable, unsupported, transientError, notYetAvailable, accessDenied}},
        {MissingStatusOrder::processTotal,
         {valid, unsupported, transientError, notYetAvailable, accessDenied}},
        {MissingStatusOrder::arithmetic,
         {zero, notApplicable, stale, notYetAvailable, unsupported, accessDenied, transientError}},
    };
    for (const auto& c : orders) {
        // The first argument is the candidate and the second the status already chosen. Asking
        // both ways round pins each step as strict: under `detail`, notApplicable replaces stale,
        // but stale does not replace notApplicable.
        for (std::size_t i = 1; i < c.rising.size(); ++i) {
            EXPECT_TRUE(MissingStatusWins(c.rising[i], c.rising[i - 1], c.order)) << i;
            EXPECT_FALSE(MissingStatusWins(c.rising[i - 1], c.rising[i], c.order)) << i;
        }
    }
    // Ties keep the status already chosen.
    EXPECT_FALSE(MissingStatusWins(unsupported, notApplicable, MissingStatusOrder::processTotal));
    // False in both directions means equal rank, so of these two the one that was chosen first
    // stays.
    EXPECT_FALSE(MissingStatusWins(notApplicable, unsupported, MissingStatusOrder::processTotal));
    EXPECT_FALSE(MissingStatusWins(valid, zero, MissingStatusOrder::arithmetic));
    // An unknown code ranks lowest on a detail row and highest in arithmetic.
    const auto unknown = ObservedValueStatus(99);
    EXPECT_FALSE(MissingStatusWins(unknown, notApplicable, MissingStatusOrder::detail));
    EXPECT_TRUE(MissingStatusWins(unknown, accessDenied, MissingStatusOrder::arithmetic));
}

TEST(ObservedValueTest, ShownValueIsUsableAndFinite) {
    using enum ObservedValueStatus;
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Status and number both have to qualify. A valid status does not help a missing or infinite
    // number, and the leftover 7.0 stays hidden behind its failed status. A stale number still
    // counts as usable.
    const struct {
        const char* name;
        ObservedValueStatus status;
        std::optional<double> value;
        bool shown;
    } cases[] = {
        {"valid", valid, 12.5, true},
        {"zero", zero, 0.0, true},
        {"stale", stale, 3.0, true},
        {"NaN", valid, nan, false},
        {"+infinity", valid, inf, false},
        {"-infinity", stale, -inf, false},
        {"missing value", valid, std::nullopt, false},
        {"pending", notYetAvailable, std::nullopt, false},
        {"failed with a leftover value", transientError, 7.0, false},
    };
    for (const auto& c : cases) {
        const ObservedValue<double> figure{c.status, c.value, SampleProvenance()};
        const double* shown = ShownValue(figure);
        EXPECT_EQ(shown != nullptr, c.shown) << c.name;
        EXPECT_EQ(HasUsableFiniteValue(figure), c.shown) << c.name;
        if (shown) {
            // The pointer leads into the figure itself rather than to a copy, so it must not be
            // used after the figure is gone or its value is reset.
            EXPECT_EQ(shown, &*figure.value) << c.name;
        }
    }
    // Whole numbers are always finite: only the status and presence count.
    EXPECT_NE(ShownValue(ObservedValue<std::uint64_t>{stale, 5u, {}}), nullptr);
    // A usable status alone is not enough for whole numbers either: without a stored value the
    // result is null.
    EXPECT_EQ(ShownValue(ObservedValue<std::uint64_t>{valid, std::nullopt, {}}), nullptr);
}

}  // namespace
}  // namespace kavo::core
