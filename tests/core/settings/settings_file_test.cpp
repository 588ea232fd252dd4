#include "core/settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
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

std::vector<std::string> Names(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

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

TEST(SettingsFileTest, MissingFileGivesDefaultsAndCreatesNothing) {
    ScratchDir scratch;
    const SettingsLoadResult result = LoadSettingsFile(scratch / "config/settings.json");
    EXPECT_EQ(result.status, SettingsLoadStatus::noFile);
    EXPECT_EQ(result.settings, SettingsRecord{});
    EXPECT_TRUE(result.quarantinePath.empty());
    EXPECT_TRUE(Names(scratch.path()).empty());
}

TEST(SettingsFileTest, SavedDefaultsAreOwnerOnlyCompleteAndLoadBack) {
    ScratchDir scratch;
    const fs::path path = scratch / "config/kavo/settings.json";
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
    EXPECT_EQ(ReadFile(path), fixture);
    EXPECT_EQ(Names(path.parent_path()), std::vector<std::string>{"settings.json"});

    const SettingsLoadResult loaded = LoadSettingsFile(path);
    EXPECT_EQ(loaded.status, SettingsLoadStatus::loaded);
    EXPECT_EQ(loaded.settings, SettingsRecord{});
}

TEST(SettingsFileTest, UnknownMembersSurviveLoadAndSave) {
    ScratchDir scratch;
    const fs::path path = scratch / "settings.json";
    WriteFile(path, R"({"schemaVersion": 12, "theme": "dark", "future": {"x": [1, 2.50]},
                        "popoutMode": "compact"})");
    SettingsLoadResult loaded = LoadSettingsFile(path);
    ASSERT_EQ(loaded.status, SettingsLoadStatus::loaded) << loaded.message;
    ASSERT_TRUE(SaveSettingsFile(path, loaded.settings));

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

TEST(SettingsFileTest, UnreadableFileIsKeptAsideNotOverwritten) {
    ScratchDir scratch;
    testing_support::HandToUnprivileged(scratch.path());
    const fs::path path = scratch / "settings.json";
    const std::string text = "{\"schemaVersion\": 12, \"theme\": \"light\"}";
    WriteFile(path, text);
    testing_support::HandToUnprivileged(path);
    ::chmod(path.c_str(), 0);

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

TEST(SettingsFileTest, FailedQuarantineExtendsTheMessage) {
    ScratchDir scratch;
    testing_support::HandToUnprivileged(scratch.path());
    const fs::path folder = scratch / "locked";
    fs::create_directory(folder);
    const fs::path path = folder / "settings.json";
    WriteFile(path, "[]");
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
    for (int i = 1; i <= 5; ++i) {
        const fs::path copy = scratch / (prefix + std::to_string(i) + "00");
        WriteFile(copy, "old");
        SetAge(copy, std::chrono::seconds(60 * i));  // the newest name has the oldest time
    }
    WriteFile(scratch / (prefix + "junk"), "unnamed time");
    WriteFile(path, "not json");
    SetAge(path, std::chrono::hours(24 * 365));

    const SettingsLoadResult result = LoadSettingsFile(path);
    ASSERT_TRUE(IsQuarantineName(result.quarantinePath, path));
    const std::string fresh = result.quarantinePath.filename().string();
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
    for (int i = 1; i <= 5; ++i) {
        WriteFile(future / (prefix + "999999999999999999" + std::to_string(i)), "later");
    }
    WriteFile(future / "settings.json", "not json");
    const fs::path previous = fs::current_path();
    fs::current_path(future.path());
    const SettingsLoadResult result = LoadSettingsFile("settings.json");
    fs::current_path(previous);

    ASSERT_FALSE(result.quarantinePath.empty());
    EXPECT_EQ(ReadFile(future / result.quarantinePath), "not json");
    EXPECT_EQ(Names(future.path()).size(), 5u);
    EXPECT_FALSE(fs::exists(future / (prefix + "9999999999999999991")));
}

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

TEST(SettingsFileTest, SaveFailuresLeaveNoTemporaryAndReportWhy) {
    ScratchDir scratch;
    WriteFile(scratch / "plain", "x");
    std::string error;
    EXPECT_FALSE(SaveSettingsFile(scratch / "plain/sub/settings.json", SettingsRecord{}, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Names(scratch.path()), std::vector<std::string>{"plain"});

    SettingsRecord broken;
    broken.popoutOpacity = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(SaveSettingsFile(scratch / "new/settings.json", broken), std::invalid_argument);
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
        return error == "open failed: 13" ? 0 : 2;
    });
    if (!code) GTEST_SKIP() << "could not run as an unprivileged user";
    EXPECT_EQ(*code, 0);
    EXPECT_EQ(ReadFile(folder / "settings.json"), "previous");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"settings.json"});
}

}  // namespace
}  // namespace kavo::core
