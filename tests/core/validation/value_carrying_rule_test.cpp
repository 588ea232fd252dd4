#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/model/observed_value.h"
#include "core/validation/coherence_repair.h"
#include "core/validation/snapshot_validation.h"
#include "tests/core/validation/snapshot_fixture.h"

namespace kavo::core {
namespace {

using S = ObservedValueStatus;

// Which statuses carry a value, written out here on purpose rather than asked of the code,
// so a change to the shared rule shows up as a failure.
struct StatusCase {
    S status;
    bool carries;
};
constexpr StatusCase kStatuses[] = {
    {S::valid, true},
    {S::zero, true},
    {S::stale, true},
    {S::notApplicable, false},
    {S::unsupported, false},
    {S::accessDenied, false},
    {S::notYetAvailable, false},
    {S::transientError, false},
    {static_cast<S>(42), false},
};

TEST(ValueCarryingRuleTest, SharedRuleMatchesTheTable) {
    for (const StatusCase& c : kStatuses) {
        for (const bool present : {false, true}) {
            ObservedValue<double> figure;
            figure.status = c.status;
            if (present) figure.value = 7.0;
            SCOPED_TRACE(::testing::Message() << "status " << static_cast<int>(c.status)
                                              << (present ? " with" : " without") << " value");
            EXPECT_EQ(CarriesValue(c.status), c.carries);
            EXPECT_EQ(HasUsableValue(figure), c.carries && present);
            EXPECT_EQ(HasUsableFiniteValue(figure), c.carries && present);
            EXPECT_EQ(UsableValue(figure) != nullptr, c.carries && present);
        }
    }
}

// A kernel share above the total is clamped by repair and named by validation, but only when
// both treat the kernel figure as carrying a value; an inconsistent figure is left to
// validation to name. Where they disagreed, a snapshot that repair
// left alone would be dropped by validation, or a repaired one still rejected.
TEST(ValueCarryingRuleTest, RepairAndValidationGiveTheSameVerdict) {
    for (const StatusCase& c : kStatuses) {
        for (const bool present : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "status " << static_cast<int>(c.status)
                                              << (present ? " with" : " without") << " value");
            SystemSnapshot snapshot = testing::CoherentSnapshot();
            snapshot.system.cpuPercent = testing::Percent(40);
            ObservedValue<double>& kernel = snapshot.system.cpuKernelPercent;
            // A zero figure must hold 0, which is never above the total.
            const double share = c.status == S::zero ? 0.0 : 60.0;
            kernel = testing::Percent(share);
            kernel.status = c.status;
            if (!present) kernel.value.reset();

            const bool consistent = c.carries == present;
            const bool carried = c.carries && present && share > 40.0;
            const std::string before(ValidateSnapshot(snapshot));
            if (!consistent) {
                EXPECT_EQ(before, "system.cpuKernelPercent");
            } else {
                EXPECT_EQ(before, carried ? "system.cpuKernelAboveTotal" : "");
            }

            const CoherenceRepairReport report = RepairSnapshotCoherence(snapshot);
            EXPECT_EQ(report.clampedPercentages, carried ? 1u : 0u);
            EXPECT_EQ(ValidateSnapshot(snapshot).empty(), consistent);
            if (carried) {
                ASSERT_TRUE(kernel.value.has_value());
                EXPECT_EQ(*kernel.value, 40.0);
            }
        }
    }
}

}  // namespace
}  // namespace kavo::core
