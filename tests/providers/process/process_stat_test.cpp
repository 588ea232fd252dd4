/*
 * Feeds hand-written stat lines to ParseProcessStat and small stat files to ReadProcessStat, then
 * checks the record or the failure that comes back. Many of the lines join a varying head, holding
 * pid, name and state, to one fixed tail of numbered fields. The parser is used in two forms: one
 * returns an optional record, the other fills a record the caller keeps and returns whether it
 * succeeded. The file reader runs against a scratch directory laid out as pid/stat, and once
 * against the test process itself.
 */
#include "providers/process/process_stat.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace kavo::providers {
namespace {

namespace fs = std::filesystem;

// Fields 4 to 24 with recognisable values: ppid 1, flags 4194560, minflt 10, majflt 2,
// utime 250, stime 30, priority 20, nice 0, threads 3, starttime 5000, vsize 8192, rss 4.
const std::string kTail = "1 100 100 0 -1 4194560 10 0 2 0 250 30 0 0 20 0 3 0 5000 8192 4";

// The head has to end in a space because the tail starts directly with field 4.
std::string Line(const std::string& head) { return head + kTail; }

// A name may hold spaces and parentheses, so the first ')' does not settle where it ends. In "42
// (a) S b) R " the text after the first one already looks like state S, yet the name is "a) S b"
// and the state R.
TEST(ProcessStatParse, NamesEndAtTheLastQualifyingParenthesis) {
    struct Case {
        std::string line;
        std::optional<std::string> comm;  // nullopt: must fail
        // Compared only after a successful parse, so failing rows can hold 0.
        char state;
    };
    // The last four rows vary the pid: zero, blank, negative, and 4294967296, which is one more
    // than 32 bits can hold.
    const std::vector<Case> cases = {
        {Line("42 (bash) S "), "bash", 'S'},
        {Line("42 (a) S b) R "), "a) S b", 'R'},
        {Line("42 (two words) S "), "two words", 'S'},
        {Line("42 ((nested)) Z "), "(nested)", 'Z'},
        {Line("42 (x) ) S "), "x) ", 'S'},
        {Line("42 (x)) y) I "), "x)) y", 'I'},
        {Line("42 () S "), "", 'S'},
        {Line("42 (odd) Q "), std::nullopt, 0},  // Q is no state letter
        {Line("42 (odd)S "), std::nullopt, 0},
        {"42 ()", std::nullopt, 0},
        {"42 (", std::nullopt, 0},
        {"42 bash S " + kTail, std::nullopt, 0},
        {"", std::nullopt, 0},
        {Line("0 (zero) S "), std::nullopt, 0},
        {Line("   (blank) S "), std::nullopt, 0},
        {Line("-4 (neg) S "), std::nullopt, 0},
        {Line("4294967296 (big) S "), std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<ProcessStat> stat = ParseProcessStat(c.line);
        // Stops the test on a mismatch, which also guarantees that c.comm holds a value when it is
        // dereferenced below.
        ASSERT_EQ(stat.has_value(), c.comm.has_value()) << c.line;
        if (stat) {
            EXPECT_EQ(stat->comm, *c.comm) << c.line;
            EXPECT_EQ(stat->state, c.state) << c.line;
            EXPECT_EQ(stat->pid, 42);
        }
    }
}

TEST(ProcessStatParse, KeepsTheNumberedFields) {
    const std::optional<ProcessStat> stat = ParseProcessStat(Line(" 42 (worker) D "));
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->ppid, 1U);
    EXPECT_EQ(stat->flags, 4194560U);
    EXPECT_EQ(stat->minflt, 10U);
    EXPECT_EQ(stat->majflt, 2U);
    EXPECT_EQ(stat->utime, 250U);
    EXPECT_EQ(stat->stime, 30U);
    EXPECT_EQ(stat->priority, 20);
    EXPECT_EQ(stat->nice, 0);
    EXPECT_EQ(stat->num_threads, 3U);
    EXPECT_EQ(stat->starttime, 5000U);
    EXPECT_EQ(stat->vsize, 8192U);
    EXPECT_EQ(stat->rss, 4);
}

TEST(ProcessStatParse, FieldCountAndValueRules) {
    const std::string head = "7 (p) R ";
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < 21; ++i) {
        fields.push_back("1");
    }
    auto join = [](const std::vector<std::string>& parts) {
        std::string out;
        for (const std::string& part : parts) {
            out += part + " ";
        }
        return out;
    };
    EXPECT_TRUE(ParseProcessStat(head + join(fields)));
    // Twenty entries end at field 23, so rss is absent and the line is refused.
    std::vector<std::string> shorter(fields.begin(), fields.end() - 1);
    EXPECT_FALSE(ParseProcessStat(head + join(shorter)));
    std::vector<std::string> longer = fields;
    // Adds 28 entries as fields 25 to 52. They cover the code bounds at 26 and 27, so unreadable
    // bounds do not fail the parse.
    longer.resize(49, "junk");
    EXPECT_TRUE(ParseProcessStat(head + join(longer))) << "fields after 24 are ignored";

    struct Change {
        std::size_t field;  // stat field number
        std::string value;
        bool ok;
    };
    const std::vector<Change> changes = {
        {7, "tty?", true},   // not kept, not validated
        {4, "x", false},     // ppid
        {4, "-1", false},    // ppid cannot be negative
        {18, "-100", true},  // priority
        {19, "-20", true},   // nice
        {24, "-3", true},    // rss
        {22, "0", false},    // a start time of 0
        {22, "-5", false},   // nor a negative one
        {14, "1.5", false},  // utime
        {23, "18446744073709551616", false},
    };
    for (const Change& change : changes) {
        std::vector<std::string> edited = fields;
        // The vector starts at field 4, so field 22 is index 18. Each change is made to a fresh
        // copy, leaving the other fields at 1.
        edited[change.field - 4] = change.value;
        EXPECT_EQ(ParseProcessStat(head + join(edited)).has_value(), change.ok)
            << "field " << change.field << " = " << change.value;
    }
}

TEST(ProcessStatParse, AKeptRecordTakesNothingFromTheLineBefore) {
    // Code bounds are fields 26 and 27; the second line has none, or ones that do not parse.
    const std::string withBounds =
        "9 (a rather long kernel thread name) S " + kTail + " 0 4096 8192 0";
    ProcessStat kept;
    for (const std::string& next :
         {Line("42 (sh) R "), "42 (sh) R " + kTail + " 7 x 8192", std::string("42 (")}) {
        // Refilled on each round, so bounds left over from this line would be seen after the next
        // parse.
        ASSERT_TRUE(ParseProcessStat(withBounds, kept));
        ASSERT_EQ(kept.startcode, 4096U);
        const std::optional<ProcessStat> fresh = ParseProcessStat(next);
        ASSERT_EQ(ParseProcessStat(next, kept), fresh.has_value()) << next;
        // After a failed parse only the result is compared; the content of the kept record is not
        // checked.
        if (!fresh) continue;
        EXPECT_EQ(kept.comm, fresh->comm) << next;
        EXPECT_EQ(kept.pid, 42);
        EXPECT_EQ(kept.state, 'R');
        EXPECT_EQ(kept.startcode, 0U) << next;
        // In the line ending "7 x 8192" the end bound is a good number, but it is still 0 because
        // the start bound does not parse.
        EXPECT_EQ(kept.endcode, 0U) << next;
        EXPECT_EQ(kept.starttime, fresh->starttime);
    }
}

class ProcessStatRead : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = scratch_.path();
        // With an empty root, Put would write relative to the working directory.
        ASSERT_FALSE(root_.empty());
    }
    test_support::ScratchDir scratch_;
    void Put(const std::string& pid, const std::string& text) {
        fs::create_directories(root_ / pid);
        std::ofstream(root_ / pid / "stat") << text;
    }
    fs::path root_;
};

TEST_F(ProcessStatRead, ReportsErrorNumbers) {
    Put("1234", Line("99 (other) S "));
    Put("55", "garbage");
    Put("77", Line("77 (fine) S "));
    // One byte more than 64 KiB, which is reported as too large (75) and not as malformed (71).
    Put("88", std::string(65537, 'x'));

    // Starts at a value that no check expects, so a call that leaves it unset is noticed.
    std::int32_t error = -1;
    EXPECT_FALSE(ReadProcessStat(root_, 1234, &error));
    EXPECT_EQ(error, 71) << "a stat file naming another pid is foreign";
    EXPECT_FALSE(ReadProcessStat(root_, 55, &error));
    EXPECT_EQ(error, 71);
    EXPECT_FALSE(ReadProcessStat(root_, 66, &error));
    EXPECT_EQ(error, 2);
    EXPECT_FALSE(ReadProcessStat(root_, 88, &error));
    EXPECT_EQ(error, 75);
    const auto stat = ReadProcessStat(root_, 77, &error);
    ASSERT_TRUE(stat);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(stat->comm, "fine");
    EXPECT_TRUE(ReadProcessStat(root_, 77, nullptr));
}

TEST(ProcessStatLive, ReadsOwnProcess) {
    std::int32_t error = -1;
    const auto stat = ReadProcessStat(static_cast<std::uint32_t>(::getpid()), &error);
    ASSERT_TRUE(stat) << "error " << error;
    EXPECT_EQ(stat->pid, ::getpid());
    EXPECT_EQ(stat->ppid, static_cast<std::uint32_t>(::getppid()));
    EXPECT_GT(stat->starttime, 0U);
}

}  // namespace
}  // namespace kavo::providers
