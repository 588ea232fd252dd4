/*
 * Feeds JSON text and single edits to the benchmark history and checks what each category's list
 * then holds. Two small builders paste raw JSON together, so a test can also supply input a writer
 * would not produce, such as quoted numbers or repeated keys. The tests then follow the data
 * through parsing, note truncation, inserting, erasing and serializing, and end with CSV quoting.
 * Two rules recur: a list runs newest first with at most 100 runs, and a bad run is skipped while
 * a bad file loads as an empty history.
 */
#include "core/benchmark/benchmark_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavo::core {
namespace {

// The arguments go in as raw JSON, neither quoted nor escaped, which lets a case pass a wrong
// type: RunJson("1", "\"5\"") gives {"recordedAt":1,"left":"5","right":2}. Text in extra must
// bring its own leading comma.
std::string RunJson(const std::string& recordedAt, const std::string& left = "1",
                    const std::string& right = "2", const std::string& extra = "") {
    return "{\"recordedAt\":" + recordedAt + ",\"left\":" + left + ",\"right\":" + right + extra +
           "}";
}

// Puts a comma before each run except the first, told apart by the array text still being empty.
// No runs give {"CPU":[]}.
std::string FileWith(const std::string& key, const std::vector<std::string>& runs) {
    std::string array;
    for (const std::string& run : runs) array += (array.empty() ? "" : ",") + run;
    return "{\"" + key + "\":[" + array + "]}";
}

// Each character takes two bytes in UTF-8, so a limit counted in bytes and one counted in code
// points give different results: 1024 characters are 2048 bytes.
std::string TwoByteNote(std::size_t characters) {
    std::string note;
    for (std::size_t i = 0; i < characters; ++i) note += "\xC3\xA9";  // é
    return note;
}

TEST(BenchmarkHistoryTest, LoadsTheHundredNewestRunsNewestFirst) {
    // 150 runs over 75 seconds, two per second, shuffled; the note tells the file order.
    std::vector<int> seconds(150);
    std::iota(seconds.begin(), seconds.end(), 0);
    // The fixed seed keeps the order repeatable with a given library. The checks below hold for
    // whatever permutation comes out.
    std::shuffle(seconds.begin(), seconds.end(), std::mt19937(7));
    std::vector<std::string> runs;
    // Integer division gives two runs to each second: values 0 and 1 both become 1000, and 148 and
    // 149 both become 1074.
    for (std::size_t i = 0; i < seconds.size(); ++i)
        runs.push_back(RunJson(std::to_string(1000 + seconds[i] / 2), "1", "2",
                               ",\"note\":\"" + std::to_string(i) + "\""));
    const BenchmarkHistory history = ParseBenchmarkHistory(FileWith("CPU", runs));

    const BenchmarkRunList& cpu = history.Runs(kBenchmarkCpu);
    ASSERT_EQ(cpu.size(), 100u);
    // At two runs per second, 100 runs cover 50 seconds: 1074 down to 1025.
    EXPECT_EQ(cpu.front().recordedAt, 1074);
    EXPECT_EQ(cpu.back().recordedAt, 1025);
    for (std::size_t i = 1; i < cpu.size(); ++i) {
        ASSERT_GE(cpu[i - 1].recordedAt, cpu[i].recordedAt);
        // Runs of the same second must stay in file order, so sorting by time has to be stable.
        // The note holds the file position and must rise within a tie.
        if (cpu[i - 1].recordedAt == cpu[i].recordedAt) {
            EXPECT_LT(std::stoi(cpu[i - 1].note), std::stoi(cpu[i].note)) << "file order kept";
        }
    }
}

TEST(BenchmarkHistoryTest, KeepsOnlyUsableRuns) {
    // The time must be a whole number from 0 to 253402300799 inclusive, but its spelling is free:
    // 1.0e9 and 1000.0 pass, 1.5 does not. Both figures must be present as finite JSON numbers, so
    // "5" in quotes and 1e999, which overflows a double, cost the run. Negative figures, unknown
    // members and a note of the wrong type do not.
    const struct {
        std::string run;
        bool kept;
    } cases[] = {
        {RunJson("0"), true},
        {RunJson("1.0e9"), true},
        {RunJson("1000.0"), true},
        {RunJson("253402300799"), true},
        {RunJson("1.5"), false},
        {RunJson("-1"), false},
        {RunJson("253402300800"), false},
        {RunJson("1", "\"5\""), false},
        {"{\"recordedAt\":1,\"left\":1}", false},
        {RunJson("1", "1e999"), false},
        {"[1,2,3]", false},
        {RunJson("1", "-3.5", "0"), true},
        {RunJson("1", "1", "2", ",\"note\":5"), true},
        {RunJson("1", "1", "2", ",\"extra\":true"), true},
    };
    for (const auto& c : cases) {
        // The run sits between two good ones, which load whatever becomes of it.
        const BenchmarkHistory history =
            ParseBenchmarkHistory(FileWith("Disk", {RunJson("5"), c.run, RunJson("3")}));
        EXPECT_EQ(history.Runs(kBenchmarkDisk).size(), c.kept ? 3u : 2u) << c.run;
    }
    const BenchmarkHistory history = ParseBenchmarkHistory(
        FileWith("GPU", {RunJson("7", "1", "2", ",\"note\":5"), RunJson("6", "-3.5", "0")}));
    const BenchmarkRunList& gpu = history.Runs(kBenchmarkGpu);
    ASSERT_EQ(gpu.size(), 2u);
    // A note that is not a string is read as empty, and the run itself is kept.
    EXPECT_EQ(gpu[0], (BenchmarkHistoryEntry{7, 1, 2, ""}));
    EXPECT_EQ(gpu[1], (BenchmarkHistoryEntry{6, -3.5, 0, ""}));
}

TEST(BenchmarkHistoryTest, UnusableFilesLoadEmpty) {
    const std::string good = RunJson("1");
    std::string exactlyTheCap = FileWith("CPU", {good});
    // Spaces after the closing brace are legal JSON, so the padding changes the size and nothing
    // else. The limit is inclusive: exactly the maximum still loads, one byte more gives an empty
    // history.
    exactlyTheCap.append(kBenchmarkHistoryMaxBytes - exactlyTheCap.size(), ' ');
    EXPECT_EQ(ParseBenchmarkHistory(exactlyTheCap).Runs(kBenchmarkCpu).size(), 1u);
    EXPECT_EQ(ParseBenchmarkHistory(exactlyTheCap + " "), BenchmarkHistory{});

    // 1000 runs with notes: 5002 values, beyond the reader's 4096.
    std::vector<std::string> thousand(1000, RunJson("1", "1", "2", ",\"note\":\"\""));
    // Each of these spoils the whole file, unlike a bad run. A repeated key counts as such a fault
    // at the top level and inside a run alike. For the value limit, each run counts as five
    // values, the object and its four members, so 1000 runs make 5000, plus the array and the
    // outer object.
    const std::string texts[] = {
        "[" + good + "]",
        "not json",
        "{\"CPU\":[" + good + "],\"CPU\":[]}",
        "{\"CPU\":[{\"recordedAt\":1,\"recordedAt\":2,\"left\":1,\"right\":2}]}",
        FileWith("CPU", thousand),  // beyond the reader's value limit
        "",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(ParseBenchmarkHistory(text), BenchmarkHistory{}) << text.substr(0, 80);

    // One category of the wrong type leaves only its own list empty.
    const BenchmarkHistory mixed =
        ParseBenchmarkHistory("{\"GPU\":{},\"CPU\":[" + good + "],\"Internet\":[" + good + "]}");
    EXPECT_EQ(mixed.Runs(kBenchmarkCpu).size(), 1u);
    EXPECT_TRUE(mixed.Runs(kBenchmarkGpu).empty());
    EXPECT_EQ(mixed.Runs(kBenchmarkInternet).size(), 1u);
}

TEST(BenchmarkHistoryTest, NotesKeepTheirFirst1024CodePoints) {
    std::string note = TwoByteNote(1500);
    TruncateBenchmarkNote(note);
    EXPECT_EQ(note, TwoByteNote(1024));
    // The emoji is code point 1024 and the "b" is 1025, so the cut falls right behind a four-byte
    // character. The result has 1027 bytes, and no character is split.
    std::string mixed = std::string(1023, 'a') + "\xF0\x9F\x98\x80" + "b";  // 4-byte emoji
    TruncateBenchmarkNote(mixed);
    EXPECT_EQ(mixed, std::string(1023, 'a') + "\xF0\x9F\x98\x80");
    std::string shortNote = "ok";
    TruncateBenchmarkNote(shortNote);
    EXPECT_EQ(shortNote, "ok");

    const BenchmarkHistory loaded = ParseBenchmarkHistory(
        FileWith("CPU", {RunJson("1", "1", "2", ",\"note\":\"" + TwoByteNote(1500) + "\"")}));
    // The limit holds on each way in: parsing here, then inserting and editing below. 1024
    // characters of two bytes each leave 2048 bytes.
    EXPECT_EQ(loaded.Runs(kBenchmarkCpu).at(0).note.size(), 2048u);

    BenchmarkHistory history;
    InsertBenchmarkRun(history, kBenchmarkCpu, {1, 1, 2, TwoByteNote(1500)});
    EXPECT_EQ(history.Runs(kBenchmarkCpu)[0].note.size(), 2048u);
    SetBenchmarkRunNote(history, kBenchmarkCpu, 0, TwoByteNote(2000));
    EXPECT_EQ(history.Runs(kBenchmarkCpu)[0].note, TwoByteNote(1024));
}

TEST(BenchmarkHistoryTest, EditsKeepTheListOrderedAndBounded) {
    BenchmarkHistory history;
    // Times run from 1000 to 1099 and fill the list exactly, so the next insert has to push out
    // the run at 1000.
    for (int i = 0; i < 100; ++i) InsertBenchmarkRun(history, kBenchmarkDisk, {1000 + i, 1, 1, ""});
    InsertBenchmarkRun(history, kBenchmarkDisk, {2000, 1, 1, "new"});
    // Runs returns a reference into the history, so this name also shows the result of the later
    // insert.
    const BenchmarkRunList& disk = history.Runs(kBenchmarkDisk);
    ASSERT_EQ(disk.size(), 100u);
    EXPECT_EQ(disk.front().note, "new");
    EXPECT_EQ(disk.back().recordedAt, 1001) << "the oldest run went";

    // A clock set back: older than every kept run, so it is dropped at once.
    InsertBenchmarkRun(history, kBenchmarkDisk, {5, 1, 1, "old"});
    EXPECT_EQ(disk.size(), 100u);
    EXPECT_EQ(disk.back().recordedAt, 1001);

    // Two runs in one second: the later one is listed first.
    InsertBenchmarkRun(history, kBenchmarkGpu, {10, 1, 1, "first"});
    InsertBenchmarkRun(history, kBenchmarkGpu, {10, 1, 1, "second"});
    EXPECT_EQ(history.Runs(kBenchmarkGpu)[0].note, "second");

    // Past the end nothing changes; category 7 is the CPU list.
    const BenchmarkHistory before = history;
    // The list holds two runs, so index 2 is the first one past the end. Both calls must leave the
    // history equal to the copy.
    EraseBenchmarkRun(history, kBenchmarkGpu, 2);
    SetBenchmarkRunNote(history, kBenchmarkGpu, 2, "x");
    EXPECT_EQ(history, before);
    InsertBenchmarkRun(history, 7, {3, 1, 1, ""});
    EXPECT_EQ(history.Runs(kBenchmarkCpu).size(), 1u);
    EXPECT_EQ(&history.Runs(7), &history.Runs(kBenchmarkCpu));

    EraseBenchmarkRun(history, kBenchmarkGpu, 0);
    EXPECT_EQ(history.Runs(kBenchmarkGpu).at(0).note, "first");
    ClearBenchmarkRuns(history, kBenchmarkDisk);
    EXPECT_TRUE(history.Runs(kBenchmarkDisk).empty());
    EXPECT_EQ(history.Runs(kBenchmarkGpu).size(), 1u);
}

TEST(BenchmarkHistoryTest, WritesTheCompactFileAndReadsItBack) {
    BenchmarkHistory history;
    InsertBenchmarkRun(history, kBenchmarkCpu, {1714566896, 5569, 46131.5, "a/b \"q\"\n"});
    // 0.1 is written with 17 significant digits, enough for a double to read back as the same
    // value. The exact text below is what pins the minus sign of zero, because -0.0 == 0.0 in C++.
    InsertBenchmarkRun(history, kBenchmarkInternet, {0, 0.1, -0.0, ""});
    const std::string text = SerializeBenchmarkHistory(history);
    EXPECT_EQ(text,
              "{\"CPU\":[{\"recordedAt\":1714566896,\"left\":5569,\"right\":46131.5,"
              "\"note\":\"a/b \\\"q\\\"\\n\"}],\"GPU\":[],\"Disk\":[],\"Internet\":["
              "{\"recordedAt\":0,\"left\":0.10000000000000001,\"right\":-0,\"note\":\"\"}]}");
    EXPECT_EQ(ParseBenchmarkHistory(text), history);

    // A full history of long notes still reads back whole.
    BenchmarkHistory full;
    // Four categories of 100 runs carry 819200 bytes of notes. At five values a run they stay near
    // 2000 values, below the reader's limit of 4096. The thirds and 1e300 add long numbers to the
    // text.
    for (BenchmarkCategory category = 0; category < kBenchmarkCategoryCount; ++category)
        for (int i = 0; i < 100; ++i)
            InsertBenchmarkRun(full, category, {i, i / 3.0, 1e300, TwoByteNote(1024)});
    const std::string fullText = SerializeBenchmarkHistory(full);
    EXPECT_LE(fullText.size(), kBenchmarkHistoryMaxBytes);
    EXPECT_EQ(ParseBenchmarkHistory(fullText), full);

    // Inserting accepts an infinite figure, but JSON has no way to write one, so serializing
    // throws instead of producing text.
    InsertBenchmarkRun(history, kBenchmarkGpu, {1, std::numeric_limits<double>::infinity(), 1, ""});
    EXPECT_THROW(SerializeBenchmarkHistory(history), std::invalid_argument);
}

TEST(BenchmarkHistoryTest, QuotesEveryCsvField) {
    // Inner quotes are doubled, while commas and line breaks stay as they are inside the
    // surrounding quotes.
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines\r\n", "\"two\nlines\r\n\""},
    };
    for (const auto& c : cases) EXPECT_EQ(QuoteCsvField(c.text), c.quoted) << c.text;
}

}  // namespace
}  // namespace kavo::core
