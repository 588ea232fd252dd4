/*
 * Checks how operating system facts and load figures reach a SystemRecord. The load average is
 * tested first as plain text and then through a loadavg file. The OsRelease fixture runs
 * CollectOsRelease on a scratch tree with a replaceable kernel release function and keeps one
 * cache across calls, so a test can change its sources between two collections and see which facts
 * are kept and which are looked for again.
 */
#include "providers/os/os_facts.h"

#include <gtest/gtest.h>

#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

using core::ObservedValueStatus;
using test_support::ScratchDir;

core::SampleRequest Request() {
    core::SampleRequest request;
    request.sequence = 2;
    request.cadence = 1000000000;
    return request;
}

// Three outcomes of asking for the kernel release: a value, no answer, and an answer that is
// empty. The last two must stay distinct, as they lead to transientError and zero.
std::optional<std::string> FixedRelease() { return std::string("6.1.0-test"); }
std::optional<std::string> FailingRelease() { return std::nullopt; }
std::optional<std::string> EmptyRelease() { return std::string(); }

TEST(ParseLoadAverage, ReadsAveragesAndTaskCounts) {
    const auto load = ParseLoadAverage("0.50 0.40 0.30 1/234 5678\n");
    ASSERT_TRUE(load);
    EXPECT_DOUBLE_EQ(load->one, 0.5);
    EXPECT_DOUBLE_EQ(load->five, 0.4);
    EXPECT_DOUBLE_EQ(load->fifteen, 0.3);
    EXPECT_EQ(load->runnableTasks, 1U);
    EXPECT_EQ(load->totalTasks, 234U);

    // A fourth field without a slash costs only the task counts; the averages are still returned.
    const auto noCounts = ParseLoadAverage("1.00 2.00 3.00 12 5678\n");
    ASSERT_TRUE(noCounts);
    EXPECT_FALSE(noCounts->runnableTasks);
    // Both halves have to be numbers: the readable 5 is dropped along with the x.
    EXPECT_FALSE(ParseLoadAverage("1.00 2.00 3.00 x/5 5678\n")->totalTasks);

    // Each of these refuses the whole line: a missing fourth field, a negative, infinite or NaN
    // average, decimal commas, or no text at all.
    for (const char* bad : {"0.50 0.40 0.30\n", "0.50 -0.40 0.30 1/2 3\n", "0.50 inf 0.30 1/2 3\n",
                            "0,50 0,40 0,30 1/2 3\n", "", "nan 1 1 1/1 1"}) {
        EXPECT_FALSE(ParseLoadAverage(bad)) << bad;
    }
}

TEST(CollectLoadAverage, WritesAllFiveOrNothing) {
    ScratchDir tree;
    core::ValueProvenance provenance;
    provenance.sourceId = "linux.system.metadata";
    core::SystemRecord record;
    // Zero is a real reading here, so 0.00 and the 0 of 0/234 get the status zero and not that of
    // a missing value.
    tree.Write("loadavg", "0.00 0.40 0.30 0/234 5678\n");
    CollectLoadAverage(record, provenance, tree.path());
    EXPECT_EQ(record.linuxLoadAverageOne.status, ObservedValueStatus::zero);
    EXPECT_EQ(record.linuxLoadAverageFifteen.value, 0.3);
    EXPECT_EQ(record.linuxRunnableTaskCount.status, ObservedValueStatus::zero);
    EXPECT_EQ(record.linuxTotalTaskCount.value, 234U);
    EXPECT_EQ(record.linuxTotalTaskCount.provenance, provenance);

    // A fresh record, so that equality with a default ObservedValue proves nothing was written,
    // not even a provenance.
    core::SystemRecord untouched;
    tree.Write("loadavg", "0.50 0.40 0.30\n");
    CollectLoadAverage(untouched, provenance, tree.path());
    EXPECT_EQ(untouched.linuxLoadAverageOne, core::ObservedValue<double>{});
    EXPECT_EQ(untouched.linuxTotalTaskCount, core::ObservedValue<std::uint64_t>{});
}

class OsRelease : public ::testing::Test {
  protected:
    void Collect(std::optional<std::string> (*release)() = &FixedRelease) {
        // The record is cleared but cache_ is not, so a fact seen after a second call comes from
        // that call or from the cache, never from the old record.
        record_ = {};
        CollectOsRelease(record_, Request(), 40, cache_,
                         {tree_.path() / "os-release", tree_.path(), release});
    }

    ScratchDir tree_;
    // Starts empty in each test, because GoogleTest builds a new fixture object for every one.
    OsFactsCache cache_;
    core::SystemRecord record_;
};

TEST_F(OsRelease, FillsFactsAndStopsReadingOnceFound) {
    tree_.Write("os-release", "PRETTY_NAME=\"Example OS 12\"\nNAME=Example\nVERSION_ID=\"12\"\n");
    tree_.Write("loadavg", "0.50 0.40 0.30 1/234 5678\n");
    Collect();
    EXPECT_EQ(record_.linuxDistribution.value, "Example OS 12");
    EXPECT_EQ(record_.linuxDistribution.provenance.sourceId, "linux.system.metadata");
    // Compares the whole observed value, so status and provenance have to match as well as the
    // text.
    EXPECT_EQ(record_.operatingSystemName, record_.linuxDistribution);
    EXPECT_EQ(record_.operatingSystemVersion.value, "12");
    EXPECT_EQ(record_.linuxKernelRelease.value, "6.1.0-test");
    EXPECT_EQ(record_.operatingSystemBuild, record_.linuxKernelRelease);
    EXPECT_EQ(record_.linuxLoadAverageOne.value, 0.5);

    // Both sources now give something else: a changed file and a failing release function. The old
    // values can therefore only come from the cache.
    tree_.Write("os-release", "NAME=Changed\n");
    Collect(&FailingRelease);
    EXPECT_EQ(record_.linuxDistribution.value, "Example OS 12");
    EXPECT_EQ(record_.operatingSystemVersion.value, "12");
    EXPECT_EQ(record_.linuxKernelRelease.value, "6.1.0-test");
}

TEST_F(OsRelease, MissingFactsAndRetries) {
    Collect(&FailingRelease);
    EXPECT_EQ(record_.linuxDistribution.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(record_.operatingSystemName.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(record_.operatingSystemVersion.status, ObservedValueStatus::notYetAvailable);
    EXPECT_EQ(record_.linuxKernelRelease.status, ObservedValueStatus::transientError);
    EXPECT_EQ(record_.operatingSystemBuild.status, ObservedValueStatus::transientError);
    EXPECT_EQ(record_.linuxKernelRelease.provenance.sourceId, "linux.system.metadata");
    EXPECT_EQ(record_.linuxLoadAverageOne, core::ObservedValue<double>{});

    // A file without names still gives the version; the name is looked for again.
    tree_.Write("os-release", "ID=example\n");
    Collect(&EmptyRelease);
    EXPECT_EQ(record_.linuxDistribution.status, ObservedValueStatus::notYetAvailable);
    // The file was read and has no VERSION_ID, so the version is unsupported; while there was no
    // file it was only not yet available.
    EXPECT_EQ(record_.operatingSystemVersion.status, ObservedValueStatus::unsupported);
    EXPECT_EQ(record_.linuxKernelRelease.status, ObservedValueStatus::zero);

    tree_.Write("os-release", "PRETTY_NAME=\"\"\nNAME=Example\n");
    // The release function now returns a real text, yet the empty release from the call before
    // stays, because an empty answer counts as found. Only the name was still open, and NAME fills
    // it since PRETTY_NAME is empty.
    Collect();
    EXPECT_EQ(record_.linuxDistribution.value, "Example");
    EXPECT_EQ(record_.linuxKernelRelease.status, ObservedValueStatus::zero) << "kept once found";
}

}  // namespace
}  // namespace kavo::providers
