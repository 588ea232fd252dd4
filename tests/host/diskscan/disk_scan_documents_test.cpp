/*
 * Checks the JSON text form of a disk scan: writing a snapshot or its summary, reading either
 * back, and the id, time and calendar rules underneath. Several tests start from one snapshot
 * built in memory and a fixture file that must match it byte for byte, then swap a piece of that
 * text and look at what the parser makes of it. The refusal tests compare error sentences, so
 * their wording is fixed here too. The snapshot built in memory and the golden fixtures have to
 * change together.
 */
#include "host/diskscan/disk_scan_documents.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "host/diskscan/civil_date_time.h"
#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::diskscan {
namespace {

using test_support::FixturePath;
using test_support::ReadFile;

// The in-memory twin of golden_snapshot.json. The category arrays follow the order Media,
// Documents, Code, Archives, Applications, System, Other, so the value 200 belongs to Documents.
// The values within each array differ, so two categories swapped by the writer or the parser would
// show.
DiskScanSnapshot GoldenSnapshot() {
    DiskScanSnapshot snapshot;
    snapshot.id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    snapshot.rootPath = "/home/ann";
    snapshot.started = 1700000000;
    snapshot.finished = 1700000042;
    snapshot.totalBytes = 123456789;
    snapshot.fileCount = 42;
    snapshot.categoryBytes = {100, 200, 300, 400, 500, 600, 700};
    snapshot.categoryCounts = {1, 2, 3, 4, 5, 6, 7};
    snapshot.unreadableCount = 3;
    // The second folder has a non-ASCII letter and quotation marks in both name and path, so the
    // golden comparison also fixes how such text is escaped.
    snapshot.folders = {{"Music", "/home/ann/Music", 90000000, 12, 1},
                        {"Café \"quoted\"", "/home/ann/Music/Café \"quoted\"", 5000, 0, 2}};
    snapshot.files = {{"song.flac", "/home/ann/Music/song.flac", 40000000, DiskScanCategory::Media},
                      {"notes.txt", "/home/ann/notes.txt", 1234, DiskScanCategory::Documents}};
    return snapshot;
}

// Swaps the first occurrence only. If the wanted piece is absent it records a test failure and
// returns the text unchanged, so a case that no longer fits the fixture cannot pass unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(DiskScanDocumentsTest, WritesTheGoldenDocumentsAndReadsThemBack) {
    const DiskScanSnapshot snapshot = GoldenSnapshot();
    const std::string snapshotText = ReadFile(FixturePath("diskscan/golden_snapshot.json"));
    const std::string summaryText = ReadFile(FixturePath("diskscan/golden_summary.json"));
    ASSERT_FALSE(snapshotText.empty());

    // Compared as text, not as parsed values, so member order, spacing and number form count as
    // well.
    EXPECT_EQ(SerializeDiskScanSnapshot(snapshot), snapshotText);
    EXPECT_EQ(SerializeDiskScanSummary(SummaryOf(snapshot)), summaryText);

    std::string error;
    EXPECT_EQ(ParseDiskScanSnapshot(snapshotText, &error), snapshot) << error;
    EXPECT_EQ(ParseDiskScanSummary(summaryText, &error), SummaryOf(snapshot)) << error;
    // A snapshot document also reads as its summary.
    EXPECT_EQ(ParseDiskScanSummary(snapshotText, &error), SummaryOf(snapshot)) << error;
}

TEST(DiskScanDocumentsTest, LeavesOutAZeroUnreadableCountButNeverTheEntryArrays) {
    DiskScanSnapshot snapshot = GoldenSnapshot();
    snapshot.unreadableCount = 0;
    snapshot.folders.clear();
    snapshot.files.clear();
    const std::string text = SerializeDiskScanSnapshot(snapshot);
    EXPECT_EQ(text.find("unreadableCount"), std::string::npos);
    // The closing brace in the expected piece also fixes that the files array is the last member
    // of the document.
    EXPECT_NE(text.find("\"folders\":[],\"files\":[]}"), std::string::npos) << text;
    EXPECT_EQ(SerializeDiskScanSummary(SummaryOf(snapshot)).find("unreadableCount"),
              std::string::npos);
    // The text has no unreadable count, so equality here shows that an absent count reads as 0.
    EXPECT_EQ(ParseDiskScanSnapshot(text), snapshot);
}

TEST(DiskScanDocumentsTest, RefusesEachMalformedMemberWithItsSentence) {
    const std::string golden = ReadFile(FixturePath("diskscan/golden_snapshot.json"));
    const std::string id = "\"id\":\"0f8fad5b-d9cb-469f-a165-70867728950e\"";
    // The three numbers of the first folder entry, taken together. Searching for a file count
    // alone could hit another member, such as the total at the top of the document.
    const std::string music = "\"bytes\":90000000,\"fileCount\":12,\"depth\":1";
    struct Case {
        std::string text;
        std::string error;
    };
    // The range cases sit just past a limit: 18446744073709551616 is 2^64 for the total file
    // count, 4294967296 is 2^32 for a folder's file count, and 2147483648 is 2^31 for its depth.
    // 4.2e1 equals 42 but is refused for its exponent form. Where a required member is misspelt,
    // the error names the missing member, not the unknown one. Cases with an inserted entry put it
    // before the good ones, so the parser meets it first.
    const Case cases[] = {
        {"[1]", "the document is not a JSON object"},
        {"{}", "\"id\" is missing or not a string"},
        {Replaced(golden, id, "\"id\":7"), "\"id\" is missing or not a string"},
        {Replaced(golden, id, "\"id\":\"0f8fad5b-d9cb-469f-a165-70867728950g\""),
         "\"id\" is not a UUID"},
        {Replaced(golden, id, "\"id\":\"0f8fad5b-d9cb-469f-a165-70867728950\""),
         "\"id\" is not a UUID"},
        {Replaced(golden, "\"rootPath\":\"/home/ann\"", "\"rootPath\":null"),
         "\"rootPath\" is missing or not a string"},
        {Replaced(golden, "2023-11-14T22:13:20Z", "2023-02-30T22:13:20Z"),
         "\"started\" is not an ISO-8601 date"},
        {Replaced(golden, "2023-11-14T22:14:02Z", "2023-11-14T22:14:02"),
         "\"finished\" is not an ISO-8601 date"},
        {Replaced(golden, "2023-11-14T22:14:02Z", "2023-11-14T22:14:02.Z"),
         "\"finished\" is not an ISO-8601 date"},
        {Replaced(golden, "2023-11-14T22:14:02Z", "2023-11-14T22:14:02+24:00"),
         "\"finished\" is not an ISO-8601 date"},
        {Replaced(golden, "\"totalBytes\":123456789", "\"totalBytes\":-1"),
         "\"totalBytes\" is missing or not a whole number in range"},
        {Replaced(golden, "\"fileCount\":42", "\"fileCount\":4.2e1"),
         "\"fileCount\" is missing or not a whole number in range"},
        {Replaced(golden, "\"fileCount\":42", "\"fileCount\":18446744073709551616"),
         "\"fileCount\" is missing or not a whole number in range"},
        {Replaced(golden, "\"Documents\":200", "\"Documents\":\"200\""),
         "\"categoryBytes\" holds a value for \"Documents\" that is not a whole number"},
        {Replaced(golden, "\"categoryBytes\"", "\"categoryByte\""),
         "\"categoryBytes\" is missing or not an object"},
        {Replaced(golden, "\"unreadableCount\":3", "\"unreadableCount\":true"),
         "\"unreadableCount\" is missing or not a whole number in range"},
        {Replaced(golden, "\"folders\"", "\"folder\""), "\"folders\" is missing or not an array"},
        {Replaced(golden, "\"folders\":[", "\"folders\":[5,"), "a folder entry is not an object"},
        {Replaced(golden, music, "\"bytes\":90000000,\"fileCount\":4294967296,\"depth\":1"),
         "a folder entry is malformed: \"fileCount\" is missing or not a whole number in range"},
        {Replaced(golden, music, "\"bytes\":90000000,\"fileCount\":12,\"depth\":-1"),
         "a folder entry is malformed: \"depth\" is missing or not a whole number in range"},
        {Replaced(golden, music, "\"bytes\":90000000,\"fileCount\":12,\"depth\":2147483648"),
         "a folder entry is malformed: \"depth\" is missing or not a whole number in range"},
        {Replaced(golden, "\"name\":\"Music\"", "\"nam\":\"Music\""),
         "a folder entry is malformed: \"name\" is missing or not a string"},
        {Replaced(golden, "\"files\":[", "\"files\":[[],"), "a file entry is not an object"},
        {Replaced(golden, "\"bytes\":1234", "\"bytes\":\"1234\""),
         "a file entry is malformed: \"bytes\" is missing or not a whole number in range"},
        {Replaced(golden, "\"category\":\"Media\"", "\"category\":\"media\""),
         "a file entry names the unknown category \"media\""},
    };
    for (const Case& c : cases) {
        // Declared anew for each case, so a sentence left by an earlier case cannot satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(ParseDiskScanSnapshot(c.text, &error).has_value()) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(DiskScanDocumentsTest, RefusesTextThatIsNoJsonOrTooDeep) {
    // Depth 9: the document, the folder list, an entry and six more arrays.
    const std::string deep = Replaced(ReadFile(FixturePath("diskscan/golden_snapshot.json")),
                                      "\"depth\":1", "\"depth\":1,\"extra\":[[[[[[1]]]]]]");
    // One array fewer gives 3 + 5 = 8 levels, the deepest nesting shown to be accepted.
    const std::string shallow = Replaced(ReadFile(FixturePath("diskscan/golden_snapshot.json")),
                                         "\"depth\":1", "\"depth\":1,\"extra\":[[[[[1]]]]]");
    // Besides the nesting limit this covers text that ends too early and a second value after a
    // complete document.
    for (const std::string& text : {std::string("{\"id\":"), std::string("{} {}"), deep}) {
        std::string error;
        EXPECT_FALSE(ParseDiskScanSnapshot(text, &error));
        // Finding the prefix at position 0 is a starts-with check; the detail after it is left
        // open.
        EXPECT_EQ(error.rfind("invalid JSON: ", 0), 0u) << error;
        EXPECT_FALSE(ParseDiskScanSummary(text, &error));
        EXPECT_EQ(error.rfind("invalid JSON: ", 0), 0u) << error;
    }
    // The added member is unknown to the parser and is skipped, so depth alone separates this text
    // from the refused one.
    EXPECT_TRUE(ParseDiskScanSnapshot(shallow));
}

TEST(DiskScanDocumentsTest, ReadsWhatTheStrictRulesLeaveOpen) {
    const std::string golden = ReadFile(FixturePath("diskscan/golden_snapshot.json"));
    // A fraction is dropped and a zone of plus one hour reads as one hour earlier in UTC.
    auto zoned = ParseDiskScanSnapshot(
        Replaced(golden, "2023-11-14T22:13:20Z", "2023-11-14T23:13:20.123+01:00"));
    ASSERT_TRUE(zoned);
    // 23:13:20 at one hour ahead is 22:13:20 in UTC, the golden start, and the .123 does not round
    // it.
    EXPECT_EQ(zoned->started, 1700000000);
    auto west =
        ParseDiskScanSummary(Replaced(golden, "2023-11-14T22:13:20Z", "2023-11-14T16:43:20-05:30"));
    ASSERT_TRUE(west);
    // For a zone behind UTC the offset is added: 16:43:20 plus 5 hours 30 minutes is again
    // 22:13:20.
    EXPECT_EQ(west->started, 1700000000);

    // Unknown categories and members are skipped; files may be absent; the id is not read.
    auto lenient = ParseDiskScanSnapshot(
        Replaced(Replaced(Replaced(golden, "\"Media\":100,", "\"Video\":\"x\",\"Media\":100,"),
                          ",\"files\":[", ",\"more\":{},\"filez\":["),
                 "\"id\":\"/home/ann/Music\",", ""));
    // The value of the unknown category is a string, which would be refused under a known name
    // such as Documents. Renaming the files member makes it both absent and unknown, and the id
    // removed is the one inside the first folder entry, not the scan's own, which is required.
    ASSERT_TRUE(lenient);
    EXPECT_EQ(lenient->categoryBytes[0], 100u);
    EXPECT_TRUE(lenient->files.empty());
    // The folder that lost its id still equals the original.
    EXPECT_EQ(lenient->folders, GoldenSnapshot().folders);
    // Without categoryCounts every count is 0.
    auto uncounted = ParseDiskScanSnapshot(
        Replaced(golden,
                 "\"categoryCounts\":{\"Media\":1,\"Documents\":2,\"Code\":3,\"Archives\":4,"
                 "\"Applications\":5,\"System\":6,\"Other\":7},",
                 ""));
    ASSERT_TRUE(uncounted);
    EXPECT_EQ(uncounted->categoryCounts, DiskScanCategoryTotals{});
}

TEST(DiskScanDocumentsTest, WritesTimesInUtcAcrossTheCalendar) {
    // The cases cover both sides of the epoch, the leap day of 2000, and the first and last second
    // that fit a four-digit year.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "1970-01-01T00:00:00Z"},
        {-1, "1969-12-31T23:59:59Z"},
        {951782400, "2000-02-29T00:00:00Z"},
        {1700000042, "2023-11-14T22:14:02Z"},
        {-62167219200, "0000-01-01T00:00:00Z"},
        {253402300799, "9999-12-31T23:59:59Z"},
    };
    // Far outside four-digit years a time still formats, though it cannot be read back.
    EXPECT_EQ(FormatIso8601Utc(std::numeric_limits<std::int64_t>::min()).substr(0, 1), "-");
    // At the two extremes of the 64-bit range only the sign and the closing zone letter are
    // checked, not the digits between.
    EXPECT_EQ(FormatIso8601Utc(std::numeric_limits<std::int64_t>::max()).back(), 'Z');
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(FormatIso8601Utc(seconds), text);
        DiskScanSnapshot snapshot = GoldenSnapshot();
        // Only the finish changes, so in several cases it lies long before the start. The parser
        // accepts that; it does not compare the two times.
        snapshot.finished = seconds;
        auto back = ParseDiskScanSnapshot(SerializeDiskScanSnapshot(snapshot));
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->finished, seconds);
    }
}

TEST(DiskScanDocumentsTest, IdsAndCalendarDatesFollowTheirRules) {
    // Either letter case passes, and so does the id made of zeros, so no version or variant digit
    // is demanded.
    EXPECT_TRUE(IsDiskScanId("0f8fad5b-d9cb-469f-a165-70867728950e"));
    EXPECT_TRUE(IsDiskScanId("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    EXPECT_TRUE(IsDiskScanId("00000000-0000-0000-0000-000000000000"));
    EXPECT_FALSE(IsDiskScanId("0f8fad5b-d9cb-469f-a165-70867728950"));
    EXPECT_FALSE(IsDiskScanId("0f8fad5b-d9cb-469f-a165-70867728950e0"));
    // The length is right here but the first dash sits one place late, so counting characters is
    // not enough.
    EXPECT_FALSE(IsDiskScanId("0f8fad5bd-9cb-469f-a165-70867728950e"));
    EXPECT_FALSE(IsDiskScanId("0f8fad5b-d9cb-469f-a165-70867728950z"));
    EXPECT_FALSE(IsDiskScanId(""));

    // The fields are year, month, day, hour, minute, second. 1900 has no leap day because a
    // century year needs to divide by 400, as 2000 does. Hour 24, minute 60 and second 60 are each
    // one past the end, so a leap second is not valid either.
    const std::pair<CivilDateTime, bool> dates[] = {
        {{2024, 2, 29, 0, 0, 0}, true},  {{2023, 2, 29, 0, 0, 0}, false},
        {{1900, 2, 29, 0, 0, 0}, false}, {{2000, 2, 29, 23, 59, 59}, true},
        {{2023, 4, 31, 0, 0, 0}, false}, {{2023, 13, 1, 0, 0, 0}, false},
        {{2023, 0, 1, 0, 0, 0}, false},  {{2023, 1, 0, 0, 0, 0}, false},
        {{2023, 1, 1, 24, 0, 0}, false}, {{2023, 1, 1, 0, 60, 0}, false},
        {{2023, 1, 1, 0, 0, 60}, false}, {{2023, 12, 31, 0, 0, 0}, true},
    };
    for (const auto& [date, valid] : dates) {
        EXPECT_EQ(date.IsValid(), valid) << date.year << "-" << date.month << "-" << date.day;
    }
}

}  // namespace
}  // namespace kavo::host::diskscan
