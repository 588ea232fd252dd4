/*
 * Tests loading and saving of the settings file on real files in scratch folders. A typical test
 * writes some text, loads it, checks status, message, settings and quarantine path, then saves or
 * loads again to see what is left on disk. Much of it rests on one rule: a file that cannot be
 * used is renamed to a name ending in digits, so a later save to the same path cannot overwrite
 * it. Tests that depend on denied permissions go through RunUnprivileged, because root passes mode
 * checks, and are skipped where that cannot run.
 */
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/settings/settings_document.h"
#include "tests/core/io/scratch_dir.h"

namespace kavo::core {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using testing_support::RunUnprivileged;
using testing_support::ScratchDir;
using testing_support::WriteFile;

constexpr std::size_t kCap = 1048576;

// Sorted because directory_iterator gives no fixed order. A missing folder makes the iterator
// throw, and the contents of subfolders are not listed.
std::vector<std::string> Names(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The suffix must be digits: settings.json.corrupt.1700 passes and settings.json.corrupt.junk does
// not. The size comparison is needed because find_first_not_of also returns npos for an empty
// suffix.
bool IsQuarantineName(const fs::path& path, const fs::path& settings) {
    const std::string prefix = settings.filename().string() + ".corrupt.";
    const std::string name = path.filename().string();
    return path.parent_path() == settings.parent_path() && name.starts_with(prefix) &&
           name.size() > prefix.size() &&
           name.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
}

void SetAge(const fs::path& path, std::chrono::seconds age) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
}

// The config folder in the path does not exist either, and the empty listing shows that loading
// did not create it.
TEST(SettingsFileTest, MissingFileGivesDefaultsAndCreatesNothing) {
    ScratchDir scratch;
    const SettingsLoadResult result = LoadSettingsFile(scratch / "config/settings.json");
    EXPECT_EQ(result.status, SettingsLoadStatus::noFile);
    EXPECT_EQ(result.settings, SettingsRecord{});
    EXPECT_TRUE(result.quarantinePath.empty());
    EXPECT_TRUE(Names(scratch.path()).empty());
}

// The first save has to create the missing parent folders; the second replaces an existing file
// and omits the optional error pointer. The listing then holds just settings.json, so neither save
// left a temporary behind.
TEST(SettingsFileTest, SavedDefaultsAreOwnerOnlyCompleteAndLoadBack) {
    ScratchDir scratch;
    const fs::path path = scratch / "config/kavo/settings.json";
    // Starts non-empty to show that a successful save clears the caller's string.
    std::string error = "stale";
    ASSERT_TRUE(SaveSettingsFile(path, SettingsRecord{}, &error));
    EXPECT_TRUE(error.empty());
    ASSERT_TRUE(SaveSettingsFile(path, SettingsRecord{}));

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    std::ifstream expected(std::string(KAVO_FIXTURES_DIR) + "/settings/default_settings.json",
                           std::ios::binary);
    const std::string fixture((std::istreambuf_iterator<char>(expected)),
                              std::istreambuf_iterator<char>());
    // Compared byte for byte, so a changed default or different formatting needs the fixture
    // updated too.
    EXPECT_EQ(ReadFile(path), fixture);
    EXPECT_EQ(Names(path.parent_path()), std::vector<std::string>{"settings.json"});

    const SettingsLoadResult loaded = LoadSettingsFile(path);
    EXPECT_EQ(loaded.status, SettingsLoadStatus::loaded);
    EXPECT_EQ(loaded.settings, SettingsRecord{});
}

// Members without a field of their own are carried along in the record. The number 2.50 must keep
// its spelling while the spaces go, so extraJson holds compact JSON text and not a parsed number.
TEST(SettingsFileTest, UnknownMembersSurviveLoadAndSave) {
    ScratchDir scratch;
    const fs::path path = scratch / "settings.json";
    WriteFile(path, R"({"schemaVersion": 12, "theme": "dark", "future": {"x": [1, 2.50]},
                        "popoutMode": "compact"})");
    SettingsLoadResult loaded = LoadSettingsFile(path);
    ASSERT_EQ(loaded.status, SettingsLoadStatus::loaded) << loaded.message;
    ASSERT_TRUE(SaveSettingsFile(path, loaded.settings));

    // The checks use this second load, because the first would pass even if the save lost the
    // members.
    const SettingsLoadResult again = LoadSettingsFile(path);
    ASSERT_EQ(again.status, SettingsLoadStatus::loaded);
    EXPECT_EQ(again.settings.theme, ThemeMode::dark);
    EXPECT_EQ(again.settings.extraJson.at("future"), R"({"x":[1,2.50]})");
    EXPECT_EQ(again.settings.extraStrings.at("popoutMode"), "compact");
}

TEST(SettingsFileTest, RejectedFileIsMovedAsideAndNextLoadFindsNone) {
    for (const std::string& content : {std::string(), std::string("{\"schemaVersion\": 12,")}) {
        ScratchDir scratch;
        const fs::path path = scratch / "settings.json";
        WriteFile(path, content);
        const SettingsLoadResult result = LoadSettingsFile(path);
        EXPECT_EQ(result.status, SettingsLoadStatus::corrupt);
        EXPECT_EQ(result.settings, SettingsRecord{});
        // The truncated text is 21 bytes long, so byte 21 is its end, where a key was due after
        // the comma. The empty text fails at byte 0.
        EXPECT_EQ(result.message, content.empty() ? "unexpected end of JSON at byte 0"
                                                  : "object key must be a string at byte 21");
        EXPECT_TRUE(IsQuarantineName(result.quarantinePath, path)) << result.quarantinePath;
        EXPECT_EQ(ReadFile(result.quarantinePath), content);
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(LoadSettingsFile(path).status, SettingsLoadStatus::noFile);
    }
}

TEST(SettingsFileTest, FileOfExactlyTheCapIsRead) {
    ScratchDir scratch;
    const fs::path path = scratch / "settings.json";
    std::string text = "{\"schemaVersion\": 12}";
    // Trailing spaces are legal JSON whitespace, so the padding changes the size but not the
    // syntax.
    text.resize(kCap, ' ');
    WriteFile(path, text);
    EXPECT_EQ(LoadSettingsFile(path).status, SettingsLoadStatus::loaded);
}

// An oversized file is not the user's fault to lose: it is kept aside, so the save that
// follows cannot replace it with defaults.
TEST(SettingsFileTest, OversizedFileIsKeptAsideNotOverwritten) {
    ScratchDir scratch;
    const fs::path path = scratch / "settings.json";
    std::string text = "{\"schemaVersion\": 12, \"theme\": \"dark\"}";
    text.resize(kCap + 1, ' ');
    WriteFile(path, text);

    const SettingsLoadResult result = LoadSettingsFile(path);
    EXPECT_EQ(result.status, SettingsLoadStatus::unreadable);
    EXPECT_EQ(result.message, "settings file exceeds size limit");
    EXPECT_EQ(result.settings, SettingsRecord{});
    ASSERT_TRUE(IsQuarantineName(result.quarantinePath, path)) << result.quarantinePath;

    ASSERT_TRUE(SaveSettingsFile(path, result.settings));
    EXPECT_EQ(ReadFile(result.quarantinePath), text);
}

// Mode 0 stops the file from being opened, but a rename needs write permission on the folder and
// not on the file, so it can still be moved aside. The copy keeps mode 0, hence the chmod before
// its text is compared.
TEST(SettingsFileTest, UnreadableFileIsKeptAsideNotOverwritten) {
    ScratchDir scratch;
    testing_support::HandToUnprivileged(scratch.path());
    const fs::path path = scratch / "settings.json";
    const std::string text = "{\"schemaVersion\": 12, \"theme\": \"light\"}";
    WriteFile(path, text);
    testing_support::HandToUnprivileged(path);
    ::chmod(path.c_str(), 0);

    // The lambda answers 0 for success or 1 to 5 for the step that went wrong, so a failed check
    // below shows which one it was.
    const auto code = RunUnprivileged([&] {
        const SettingsLoadResult result = LoadSettingsFile(path);
        if (result.status != SettingsLoadStatus::unreadable) return 1;
        if (result.message != "could not open settings file") return 2;
        if (!IsQuarantineName(result.quarantinePath, path)) return 3;
        if (!SaveSettingsFile(path, result.settings)) return 4;
        ::chmod(result.quarantinePath.c_str(), 0600);
        return ReadFile(result.quarantinePath) == text ? 0 : 5;
    });
    if (!code) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*code, 0);
}

// A folder gives the message for a failed read, not for a failed open. It is not quarantined: the
// path stays empty and the subfolder is still in place.
TEST(SettingsFileTest, FolderInTheFilesPlaceIsReportedAndLeftAlone) {
    ScratchDir scratch;
    const fs::path path = scratch / "settings.json";
    fs::create_directories(path / "inside");
    const SettingsLoadResult result = LoadSettingsFile(path);
    EXPECT_EQ(result.status, SettingsLoadStatus::unreadable);
    EXPECT_EQ(result.message, "could not read settings file");
    EXPECT_TRUE(result.quarantinePath.empty());
    EXPECT_TRUE(fs::is_directory(path / "inside"));
}

// The text is valid JSON with the wrong kind of root, so the file counts as corrupt, and then the
// rename is refused by the folder. The status stays corrupt, the quarantine path stays empty and
// the second reason is appended to the first.
TEST(SettingsFileTest, FailedQuarantineExtendsTheMessage) {
    ScratchDir scratch;
    testing_support::HandToUnprivileged(scratch.path());
    const fs::path folder = scratch / "locked";
    fs::create_directory(folder);
    const fs::path path = folder / "settings.json";
    WriteFile(path, "[]");
    // Under root the folder is root's own and is not handed over, which already keeps the
    // unprivileged user from changing it. Otherwise the test user owns it, so its write permission
    // has to be removed.
    if (::geteuid() != 0) ::chmod(folder.c_str(), 0555);

    const auto code = RunUnprivileged([&] {
        const SettingsLoadResult result = LoadSettingsFile(path);
        if (result.status != SettingsLoadStatus::corrupt) return 1;
        if (!result.quarantinePath.empty()) return 2;
        return result.message ==
                       "settings root must be an object; quarantine failed: Permission denied"
                   ? 0
                   : 3;
    });
    if (!code) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(ReadFile(path), "[]");
}

// Copies are ranked by the time in their names: renaming keeps the old modification time,
// and the copy just made must survive even when its name sorts first.
TEST(SettingsFileTest, KeepsTheFiveNewestQuarantinedCopiesByNameTime) {
    ScratchDir scratch;
    const fs::path path = scratch / "settings.json";
    const std::string prefix = "settings.json.corrupt.";
    // Names 100 to 500 get ages of 60 to 300 seconds, so a ranking by modification time would drop
    // 500 first, the reverse of what is expected.
    for (int i = 1; i <= 5; ++i) {
        const fs::path copy = scratch / (prefix + std::to_string(i) + "00");
        WriteFile(copy, "old");
        SetAge(copy, std::chrono::seconds(60 * i));  // the newest name has the oldest time
    }
    // The suffix is no number, so there is no time to rank it by. It is absent from the expected
    // list although its modification time is the newest.
    WriteFile(scratch / (prefix + "junk"), "unnamed time");
    WriteFile(path, "not json");
    SetAge(path, std::chrono::hours(24 * 365));

    const SettingsLoadResult result = LoadSettingsFile(path);
    ASSERT_TRUE(IsQuarantineName(result.quarantinePath, path));
    const std::string fresh = result.quarantinePath.filename().string();
    // Seven copies exist after the move: five numbered ones, junk and the new one. Keeping five
    // removes junk and 100.
    std::vector<std::string> expected = {prefix + "200", prefix + "300", prefix + "400",
                                         prefix + "500", fresh};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(scratch.path()), expected);
}

TEST(SettingsFileTest, NeverRemovesTheCopyJustMade) {
    // Copies stamped after the present time (a clock set back) outrank the new copy; a bare
    // file name in the current folder is handled like a full path.
    ScratchDir future;
    const std::string prefix = "settings.json.corrupt.";
    // The stamps end in 1 to 5. The new copy makes six, so one has to go, and it must be the
    // lowest of these instead of the new one.
    for (int i = 1; i <= 5; ++i) {
        WriteFile(future / (prefix + "999999999999999999" + std::to_string(i)), "later");
    }
    WriteFile(future / "settings.json", "not json");
    const fs::path previous = fs::current_path();
    // The current folder is shared by the whole process, so it is restored right after the load,
    // before an assertion can end the test early.
    fs::current_path(future.path());
    const SettingsLoadResult result = LoadSettingsFile("settings.json");
    fs::current_path(previous);

    ASSERT_FALSE(result.quarantinePath.empty());
    // A bare name was loaded, so the quarantine path is relative and must be joined to the scratch
    // folder now that the current folder is back.
    EXPECT_EQ(ReadFile(future / result.quarantinePath), "not json");
    EXPECT_EQ(Names(future.path()).size(), 5u);
    EXPECT_FALSE(fs::exists(future / (prefix + "9999999999999999991")));
}

// The age limit lies between 3500 and 3700 seconds. A younger temporary could belong to a save
// still running and stays; the one for other.json stays in spite of being the oldest, because its
// name belongs to a different file.
TEST(SettingsFileTest, SaveRemovesOnlyStaleTemporaries) {
    ScratchDir scratch;
    const fs::path path = scratch / "settings.json";
    const fs::path stale = scratch / "settings.json.tmp.5.1";
    const fs::path young = scratch / "settings.json.tmp.6.2";
    const fs::path other = scratch / "other.json.tmp.7.3";
    for (const fs::path& file : {stale, young, other}) WriteFile(file, "partial");
    SetAge(stale, std::chrono::seconds(3700));
    SetAge(young, std::chrono::seconds(3500));
    SetAge(other, std::chrono::seconds(7200));

    ASSERT_TRUE(SaveSettingsFile(path, SettingsRecord{}));
    EXPECT_EQ(
        Names(scratch.path()),
        (std::vector<std::string>{"other.json.tmp.7.3", "settings.json", "settings.json.tmp.6.2"}));
}

// Three ways to fail: a parent that is a plain file, a record that JSON cannot express, and a
// target that is a folder. The listings check that no temporary remains.
TEST(SettingsFileTest, SaveFailuresLeaveNoTemporaryAndReportWhy) {
    ScratchDir scratch;
    WriteFile(scratch / "plain", "x");
    std::string error;
    EXPECT_FALSE(SaveSettingsFile(scratch / "plain/sub/settings.json", SettingsRecord{}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Names(scratch.path()), std::vector<std::string>{"plain"});

    SettingsRecord broken;
    // JSON has no NaN. This failure is thrown, not returned as false with an error text.
    broken.popoutOpacity = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(SaveSettingsFile(scratch / "new/settings.json", broken), std::invalid_argument);
    // Names throws on a missing folder, so this also shows that the parent folder is created
    // before the record is refused.
    EXPECT_TRUE(Names(scratch / "new").empty());

    // Renaming over a folder fails; the previous content and the folder stay.
    fs::create_directories(scratch / "dirsettings/keep");
    EXPECT_FALSE(SaveSettingsFile(scratch / "dirsettings", SettingsRecord{}, &error));
    EXPECT_TRUE(error.starts_with("rename failed: ")) << error;
    EXPECT_EQ(Names(scratch.path()), (std::vector<std::string>{"dirsettings", "new", "plain"}));
}

TEST(SettingsFileTest, SaveIntoReadOnlyFolderReportsOpenFailure) {
    ScratchDir scratch;
    testing_support::HandToUnprivileged(scratch.path());
    const fs::path folder = scratch / "readonly";
    fs::create_directory(folder);
    WriteFile(folder / "settings.json", "previous");
    ::chmod((folder / "settings.json").c_str(), 0644);
    if (::geteuid() != 0) ::chmod(folder.c_str(), 0555);

    const auto code = RunUnprivileged([&] {
        std::string error;
        if (SaveSettingsFile(folder / "settings.json", SettingsRecord{}, &error)) return 1;
        // 13 is EACCES on Linux. The save reports the number, whereas the quarantine message above
        // carries the system's text.
        return error == "open failed: 13" ? 0 : 2;
    });
    if (!code) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(ReadFile(folder / "settings.json"), "previous");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"settings.json"});
}

// A schema-12 document with two known settings set away from their defaults, then `members`.
std::string DocumentWith(const std::string& members) {
    // These three members are the 3 that the edge cases subtract from their limits. The separator
    // is added only when something follows, because a trailing comma is invalid JSON.
    return "{\"schemaVersion\": 12, \"theme\": \"dark\", \"hideKernelThreads\": true" +
           (members.empty() ? "" : ", " + members) + "}";
}

// `count` comma-separated items made by `item` from their index.
std::string Items(std::size_t count, const std::function<std::string(std::size_t)>& item) {
    std::string items;
    for (std::size_t i = 0; i < count; ++i) items += (i == 0 ? "" : ",") + item(i);
    return items;
}

// Gives "u0": 0,"u1": 0 and so on, numbered in document order so that a check can tell which
// members were kept.
std::string UnknownNumbers(std::size_t count) {
    return Items(count, [](std::size_t i) { return "\"u" + std::to_string(i) + "\": 0"; });
}

std::string StringArray(const std::string& key, std::size_t count) {
    return "\"" + key + "\": [" +
           Items(count, [](std::size_t i) { return "\"e" + std::to_string(i) + "\""; }) + "]";
}

std::string DroppedLine(std::size_t dropped) {
    if (dropped == 0) return "";
    return "kavo: settings: dropped " + std::to_string(dropped) +
           " entries beyond the settings limits\n";
}

// Whatever a file at or beyond the edges loads as is saved and loads again unchanged, with
// every known setting intact; what lies beyond the bounds is dropped and counted.
TEST(SettingsFileTest, FilesAtTheEdgesLoadSaveAndLoadAgain) {
    using Check = std::function<bool(const SettingsRecord&)>;
    // DocumentWith closes the object, so the brace ending this prefix becomes the first character
    // of the blob string. The 2 leaves room for the final quote and brace, which brings the text
    // to exactly kCap bytes.
    const std::string atCapPrefix = DocumentWith("\"blob\": \"");
    const std::string atCap = atCapPrefix + std::string(kCap - atCapPrefix.size() - 2, 'b') + "\"}";
    const struct {
        const char* name;
        // Two texts reach a parser limit exactly: 1021 unknown members plus the 3 fixed ones make
        // 1024, and 4091 strings plus the root, the 3 fixed values and the array itself make 4096.
        std::string text;
        // What the first load must report. For 1000 unknown members it is 1000 - 256 = 744; an
        // array or string refused whole counts as 1, however much it holds.
        std::size_t dropped;
        // Tells what was kept. In the text budget cases two ids of 65536 bytes make 131072 and
        // fit; the one-byte key c brings the total one over, and the second id gives way.
        Check check;
    } cases[] = {
        {"1000 unknown members", DocumentWith(UnknownNumbers(1000)), 1000 - 256,
         [](const SettingsRecord& r) {
             return r.extraJson.size() == 256 && r.extraJson.count("u255");
         }},
        {"4080 expanded users", DocumentWith(StringArray("expandedUserIDs", 4080)), 4080 - 1024,
         [](const SettingsRecord& r) {
             return r.expandedUserIDs.size() == 1024 && r.expandedUserIDs.back() == "e1023";
         }},
        {"object-member limit", DocumentWith(UnknownNumbers(1024 - 3)), 1024 - 3 - 256,
         [](const SettingsRecord& r) { return r.extraJson.size() == 256; }},
        {"value limit", DocumentWith(StringArray("performanceDeviceOrder", 4096 - 5)),
         4096 - 5 - 1024,
         [](const SettingsRecord& r) { return r.performanceDeviceOrder.size() == 1024; }},
        {"size cap, written larger", atCap, 1,
         [](const SettingsRecord& r) { return r.extraJson.empty(); }},
        {"unknown members bound", DocumentWith(UnknownNumbers(256)), 0,
         [](const SettingsRecord& r) { return r.extraJson.size() == 256; }},
        {"text members kept first", DocumentWith(UnknownNumbers(256) + ", \"popoutMode\": \"x\""),
         1,
         [](const SettingsRecord& r) {
             // The text member stands last in the document yet is kept, at the cost of u255. The
             // numbers u0 to u254 make 255, so a size of 256 shows that popoutMode is counted in
             // extraJson as well as held in extraStrings.
             return r.extraJson.size() == 256 && r.extraStrings.at("popoutMode") == "x" &&
                    r.extraJson.count("u254") && !r.extraJson.count("u255");
         }},
        {"extra values bound",
         DocumentWith("\"a\": [" + Items(767, [](std::size_t) { return "1"; }) + "]"), 0,
         [](const SettingsRecord& r) { return r.extraJson.count("a") == 1; }},
        {"extra values one over",
         DocumentWith("\"a\": [" + Items(768, [](std::size_t) { return "1"; }) + "], \"b\": 2"), 1,
         [](const SettingsRecord& r) {
             // With the array itself counted, 767 ones make 768 values and fit, while 768 ones
             // make 769. The member is then dropped whole, not cut short, and b is still read.
             return r.extraJson.count("a") == 0 && r.extraJson.count("b");
         }},
        {"id list bound", DocumentWith(StringArray("expandedUserIDs", 1024)), 0,
         [](const SettingsRecord& r) { return r.expandedUserIDs.size() == 1024; }},
        {"id lines one over",
         DocumentWith("\"performanceDeviceOrder\": \"" +
                      Items(1025, [](std::size_t i) { return "d" + std::to_string(i); }) + "\""),
         0, [](const SettingsRecord& r) { return r.performanceDeviceOrder.size() == 1; }},
        {"column list bound", DocumentWith(StringArray("usersTableHiddenColumns", 128)), 0,
         [](const SettingsRecord& r) { return r.usersTableHiddenColumns.size() == 128; }},
        {"column list one over", DocumentWith(StringArray("usersTableHiddenColumns", 129)), 1,
         [](const SettingsRecord& r) { return r.usersTableHiddenColumns.size() == 128; }},
        {"column widths one over",
         DocumentWith(
             "\"servicesTableColumnWidths\": {" +
             Items(129, [](std::size_t i) { return "\"c" + std::to_string(i) + "\": 9"; }) + "}"),
         1, [](const SettingsRecord& r) { return r.servicesTableColumnWidths.size() == 128; }},
        {"string bound", DocumentWith("\"applicationFont\": \"" + std::string(4096, 'f') + "\""), 0,
         [](const SettingsRecord& r) { return r.applicationFont.size() == 4096; }},
        {"string bound one over",
         DocumentWith("\"applicationFont\": \"" + std::string(4097, 'f') + "\""), 1,
         [](const SettingsRecord& r) { return r.applicationFont == "Michroma"; }},
        {"entry text budget",
         DocumentWith("\"expandedUserIDs\": [\"" + std::string(65536, 'a') + "\", \"" +
                      std::string(65536, 'b') + "\"]"),
         0, [](const SettingsRecord& r) { return r.expandedUserIDs.size() == 2; }},
        {"entry text budget one over",
         DocumentWith("\"expandedUserIDs\": [\"" + std::string(65536, 'a') + "\", \"" +
                      std::string(65536, 'b') + "\"], \"processTableColumnWidths\": {\"c\": 1}"),
         1,
         [](const SettingsRecord& r) {
             // Column widths are read before the lists at the end of the document.
             return r.processTableColumnWidths.size() == 1 && r.expandedUserIDs.size() == 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir scratch;
        const fs::path path = scratch / "settings.json";
        ASSERT_LE(c.text.size(), kCap);
        WriteFile(path, c.text);

        // googletest allows one stderr capture at a time, so GetCapturedStderr has to end this one
        // before the next begins.
        testing::internal::CaptureStderr();
        const SettingsLoadResult first = LoadSettingsFile(path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), DroppedLine(c.dropped));
        ASSERT_EQ(first.status, SettingsLoadStatus::loaded) << first.message;
        EXPECT_EQ(first.settings.theme, ThemeMode::dark);
        EXPECT_TRUE(first.settings.hideKernelThreads);
        EXPECT_TRUE(c.check(first.settings));

        std::string error = "stale";
        ASSERT_TRUE(SaveSettingsFile(path, first.settings, &error)) << error;
        EXPECT_TRUE(error.empty());
        testing::internal::CaptureStderr();
        const SettingsLoadResult again = LoadSettingsFile(path);
        // The first load already cut the settings to the bounds, so the saved file must load
        // without dropping more.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_EQ(again.status, SettingsLoadStatus::loaded) << again.message;
        EXPECT_EQ(again.settings, first.settings);
    }
}

// The save holds the record to the limits of the loader. One that goes over is refused with a
// reason, and the previous file stays as it was, byte for byte.
TEST(SettingsFileTest, RecordThatWouldNotLoadBackIsNotSaved) {
    const struct {
        const char* name;
        std::function<void(SettingsRecord&)> change;
        std::string reason;
    } cases[] = {
        {"too many members",
         [](SettingsRecord& r) {
             // The 1000 members alone would fit under 1024; the known settings written beside them
             // push the object over.
             for (int i = 0; i < 1000; ++i) r.extraStrings["k" + std::to_string(i)] = "v";
         },
         "JSON object-member limit exceeded"},
        {"too many values", [](SettingsRecord& r) { r.expandedUserIDs.assign(5000, "1000"); },
         "JSON value-count limit exceeded"},
        {"too deep",
         [](SettingsRecord& r) {
             r.extraJson["deep"] = std::string(65, '[') + std::string(65, ']');
         },
         "JSON nesting limit exceeded"},
        {"too large", [](SettingsRecord& r) { r.applicationFont.assign(kCap, 'f'); },
         "exceed the size limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir scratch;
        const fs::path path = scratch / "settings.json";
        SettingsRecord previous;
        previous.theme = ThemeMode::light;
        ASSERT_TRUE(SaveSettingsFile(path, previous));
        const std::string before = ReadFile(path);

        // Starts as a copy of the record just saved, so the change alone is what makes this save
        // fail.
        SettingsRecord record = previous;
        c.change(record);
        std::string error;
        EXPECT_FALSE(SaveSettingsFile(path, record, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(ReadFile(path), before);
        EXPECT_EQ(Names(scratch.path()), std::vector<std::string>{"settings.json"});
    }
}

}  // namespace
}  // namespace kavo::core
