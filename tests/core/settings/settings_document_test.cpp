/*
 * Checks the settings file format in both directions: a record is written as JSON text, and text
 * is parsed into a status, a message and a record. A member of the wrong JSON type rejects the
 * whole document, while a value of the right type that is out of range or unknown falls back
 * quietly to a default. Members the program does not know travel through two extra maps and are
 * written back. Most rules sit in tables of document and expected result, with a helper adding the
 * schema version.
 */
#include "core/settings/settings_document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

namespace kavo::core {
namespace {

std::string Fixture(const std::string& name) {
    // Binary mode keeps line endings as stored, which the exact comparison relies on. A file that
    // cannot be opened yields an empty string, so the comparison fails instead of the read
    // throwing.
    std::ifstream in(std::string(KAVO_FIXTURES_DIR) + "/settings/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A schema-12 document with the given members after the version.
std::string Document(const std::string& members) {
    // The comma is added only when there are members, so an empty argument still gives valid JSON.
    return "{\"schemaVersion\": 12" + (members.empty() ? "" : ", " + members) + "}";
}

TEST(SettingsDocumentTest, DefaultRecordIsWrittenExactlyAndReadBack) {
    const std::string text = SerializeSettings(SettingsRecord{});
    // Compared byte for byte, so a changed default, member order or indent needs a matching change
    // in the fixture.
    EXPECT_EQ(text, Fixture("default_settings.json"));
    const SettingsLoadResult back = ParseSettingsDocument(text);
    EXPECT_EQ(back.status, SettingsLoadStatus::loaded);
    EXPECT_TRUE(back.message.empty());
    EXPECT_TRUE(back.quarantinePath.empty());
    EXPECT_EQ(back.settings, SettingsRecord{});
}

TEST(SettingsDocumentTest, ChangedRecordSurvivesWriteAndRead) {
    SettingsRecord record;
    record.theme = ThemeMode::dark;
    record.temperatureUnit = TemperatureUnit::fahrenheit;
    // Holds quotes, a slash and a two-byte UTF-8 letter, so both escaping and non-ASCII text are
    // put through the round trip.
    record.applicationFont = "Sans \"Serif\"/\xC3\xA9";
    record.textSizePercent = 175;
    record.applicationLanguage = "cs";
    record.visualBloomLevel = 1;
    record.visualFrameRate = 0;
    record.defaultPage = DefaultPage::services;
    record.updateSpeed = UpdateSpeed::paused;
    record.graphPixelsPerUpdate = 32;
    record.graphHistoryMultiplier = 4;
    record.hideKernelThreads = true;
    record.confirmEfficiencyMode = false;
    record.popoutOpacity = 0.15;
    record.processTableHiddenColumns = {"pid", "user"};
    // 4294967295 is the largest 32-bit unsigned value; passing through a signed 32-bit type would
    // lose it.
    record.servicesTableColumnWidths = {{"name", 120}, {"status", 4294967295u}};
    record.processTableSortDirection = SortDirection::ascending;
    record.performanceSelectedDeviceKind = DeviceKind::thermals;
    record.performanceSelectedDeviceId = "hwmon0";
    record.networkThroughputUnit = ThroughputUnit::bitsPerSecond;
    record.performanceDeviceOrder = {"cpu:0", "disk:nvme0n1"};
    record.expandedUserIDs = {"1000"};

    const std::string text = SerializeSettings(record);
    // The boolean is derived from the level and written just before it: level 1 gives false here,
    // as frame rate 0 does for highFrequencyVisuals below. On reading, the number wins when both
    // are present.
    EXPECT_NE(text.find("\"visualBloom\": false,\n  \"visualBloomLevel\": 1,"), std::string::npos);
    EXPECT_NE(text.find("\"highFrequencyVisuals\": false,\n  \"visualFrameRate\": 0,"),
              std::string::npos);
    // A filled array is written with one element per line, indented one step deeper than its
    // member.
    EXPECT_NE(text.find("  \"processTableHiddenColumns\": [\n    \"pid\",\n    \"user\"\n  ],"),
              std::string::npos);
    const SettingsLoadResult back = ParseSettingsDocument(text);
    EXPECT_EQ(back.status, SettingsLoadStatus::loaded);
    EXPECT_EQ(back.settings, record);
}

TEST(SettingsDocumentTest, OutOfTableEnumerationsGetFixedWords) {
    // The casts make values that have no word, on both sides of the range: -1 for the unit,
    // numbers past the end for the others. The writer must still produce a valid word.
    SettingsRecord record;
    record.theme = static_cast<ThemeMode>(9);
    record.temperatureUnit = static_cast<TemperatureUnit>(-1);
    record.defaultPage = static_cast<DefaultPage>(8);
    record.updateSpeed = static_cast<UpdateSpeed>(5);
    record.processTableSortDirection = static_cast<SortDirection>(7);
    record.networkThroughputUnit = static_cast<ThroughputUnit>(2);
    record.performanceSelectedDeviceKind = static_cast<DeviceKind>(9);
    const std::string text = SerializeSettings(record);
    // These words are not always the reader's fallbacks. An unknown speed is written as "normal"
    // but read as medium, an unknown page is written as "processes" but read as summary, and an
    // unknown device kind is written as "other" but read as cpu.
    for (const char* expected : {"\"theme\": \"system\"", "\"temperatureUnit\": \"celsius\"",
                                 "\"defaultPage\": \"processes\"", "\"updateSpeed\": \"normal\"",
                                 "\"processTableSortDirection\": \"descending\"",
                                 "\"networkThroughputUnit\": \"bytesPerSecond\"",
                                 "\"performanceSelectedDeviceKind\": \"other\""}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

TEST(SettingsDocumentTest, NonFiniteOpacityThrowsTheWriterError) {
    SettingsRecord record;
    record.popoutOpacity = std::numeric_limits<double>::infinity();
    try {
        SerializeSettings(record);
        // Reached only if nothing was thrown. The try block is used so that the message can be
        // checked as well as the exception type.
        ADD_FAILURE() << "non-finite opacity written";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "JSON number must be finite");
    }
}

TEST(SettingsDocumentTest, RejectsDocumentsWithMessages) {
    std::string manyMembers = "{\"schemaVersion\": 12";
    // With schemaVersion these make 1,025 members. The error is placed at the last byte, the
    // closing brace, so the first 1,024 were accepted and the limit is passed by the final one.
    for (int i = 0; i < 1024; ++i) manyMembers += ",\"x" + std::to_string(i) + "\":0";
    manyMembers += "}";

    // The version must be written as a plain integer: "12" and 12.0 are both refused. 4294967308
    // is 2^32 + 12, which would look like 12 if cut to 32 bits before the check. Version 11 is
    // recognised but resets everything, so its dark theme is dropped; 0 and 13 count as corrupt.
    const struct {
        std::string text;
        SettingsLoadStatus status;
        // Compared in full, so the wording, the member name and the byte offset are all part of
        // what callers can rely on.
        std::string message;
    } cases[] = {
        {"", SettingsLoadStatus::corrupt, "unexpected end of JSON at byte 0"},
        {"[]", SettingsLoadStatus::corrupt, "settings root must be an object"},
        {"{} x", SettingsLoadStatus::corrupt, "unexpected data after JSON value"},
        {"{}", SettingsLoadStatus::corrupt, "unsupported or missing settings schema version"},
        {"{\"schemaVersion\": 13}", SettingsLoadStatus::corrupt,
         "unsupported or missing settings schema version"},
        {"{\"schemaVersion\": 0}", SettingsLoadStatus::corrupt,
         "unsupported or missing settings schema version"},
        {"{\"schemaVersion\": \"12\"}", SettingsLoadStatus::corrupt,
         "unsupported or missing settings schema version"},
        {"{\"schemaVersion\": 12.0}", SettingsLoadStatus::corrupt,
         "unsupported or missing settings schema version"},
        {"{\"schemaVersion\": 4294967308}", SettingsLoadStatus::corrupt,
         "unsupported or missing settings schema version"},
        {"{\"schemaVersion\": 11, \"theme\": \"dark\", \"x\": 1}",
         SettingsLoadStatus::definitionChanged,
         "settings definition changed; all settings reset to defaults"},
        {Document("\"theme\": 1"), SettingsLoadStatus::corrupt, "theme must be a string"},
        {Document("\"applicationFont\": null"), SettingsLoadStatus::corrupt,
         "applicationFont must be a string"},
        {Document("\"visualBloomLevel\": \"7\""), SettingsLoadStatus::corrupt,
         "visualBloomLevel must be an unsigned integer"},
        {Document("\"visualBloom\": 1"), SettingsLoadStatus::corrupt,
         "visualBloom must be boolean"},
        {Document("\"highFrequencyVisuals\": \"no\""), SettingsLoadStatus::corrupt,
         "highFrequencyVisuals must be boolean"},
        {Document("\"hideOnClose\": 0"), SettingsLoadStatus::corrupt,
         "hideOnClose must be boolean"},
        {Document("\"popoutOpacity\": \"0.5\""), SettingsLoadStatus::corrupt,
         "popoutOpacity must be a number"},
        {Document("\"performanceDeviceOrder\": [\"a\", 1]"), SettingsLoadStatus::corrupt,
         "performanceDeviceOrder must be an array of strings"},
        {Document("\"expandedUserIDs\": {}"), SettingsLoadStatus::corrupt,
         "expandedUserIDs must be an array of strings"},
        {Document("\"processTableColumnWidths\": {\"cpu\": \"80\"}"), SettingsLoadStatus::corrupt,
         "processTableColumnWidths must be an object of unsigned integers"},
        {Document("\"usersTableColumnWidths\": []"), SettingsLoadStatus::corrupt,
         "usersTableColumnWidths must be an object of unsigned integers"},
        {Document("\"textSizePercent\": true"), SettingsLoadStatus::corrupt,
         "textSizePercent must be an unsigned integer"},
        {Document("\"performanceSelectedDeviceKind\": 4"), SettingsLoadStatus::corrupt,
         "performanceSelectedDeviceKind must be a string"},
        // The first failure in reading order is the one reported.
        {Document("\"textSizePercent\": true, \"theme\": 2"), SettingsLoadStatus::corrupt,
         "theme must be a string"},
        {manyMembers, SettingsLoadStatus::corrupt,
         "JSON object-member limit exceeded at byte " + std::to_string(manyMembers.size() - 1)},
    };
    for (const auto& c : cases) {
        const SettingsLoadResult result = ParseSettingsDocument(c.text);
        // Only the first 80 characters are shown on failure, because the document with many
        // members runs to thousands of bytes.
        EXPECT_EQ(result.status, c.status) << c.text.substr(0, 80);
        EXPECT_EQ(result.message, c.message) << c.text.substr(0, 80);
        // A rejected document hands back pure defaults, never a partly filled record, even if some
        // members were read before the failure.
        EXPECT_EQ(result.settings, SettingsRecord{}) << c.text.substr(0, 80);
    }
}

TEST(SettingsDocumentTest, ReadsValuesLeniently) {
    using Check = std::function<bool(const SettingsRecord&)>;
    // Out-of-range numbers return to the default and are not clamped: a bloom level of 12 becomes
    // 7, not 11, and a text size of 250 becomes 100, not the nearest allowed size. Fractions and
    // negatives are tolerated in the same way. If the numeric level or rate is present, its
    // boolean partner is not even checked for type; if it is absent, the boolean picks the value,
    // so visualBloom true gives 11 and false gives 1.
    const struct {
        std::string members;
        // The check returns only true or false, so a failing case is identified by its members and
        // not by the value that was read.
        Check check;
    } cases[] = {
        {"", [](const SettingsRecord& r) { return r == SettingsRecord{}; }},
        {"\"theme\": \"blue\"",
         [](const SettingsRecord& r) { return r.theme == ThemeMode::system; }},
        {"\"theme\": \"light\"",
         [](const SettingsRecord& r) { return r.theme == ThemeMode::light; }},
        {"\"visualBloomLevel\": 12",
         [](const SettingsRecord& r) { return r.visualBloomLevel == 7; }},
        {"\"visualBloomLevel\": 0",
         [](const SettingsRecord& r) { return r.visualBloomLevel == 7; }},
        {"\"visualBloomLevel\": 7.5",
         [](const SettingsRecord& r) { return r.visualBloomLevel == 7; }},
        {"\"visualBloomLevel\": -1",
         [](const SettingsRecord& r) { return r.visualBloomLevel == 7; }},
        {"\"visualBloomLevel\": 7e0",
         [](const SettingsRecord& r) { return r.visualBloomLevel == 7; }},
        {"\"visualBloomLevel\": 11",
         [](const SettingsRecord& r) { return r.visualBloomLevel == 11; }},
        {"\"visualBloom\": true", [](const SettingsRecord& r) { return r.visualBloomLevel == 11; }},
        {"\"visualBloom\": false", [](const SettingsRecord& r) { return r.visualBloomLevel == 1; }},
        {"\"visualBloomLevel\": 3, \"visualBloom\": \"ignored\"",
         [](const SettingsRecord& r) { return r.visualBloomLevel == 3; }},
        {"\"visualFrameRate\": 45",
         [](const SettingsRecord& r) { return r.visualFrameRate == 60; }},
        {"\"visualFrameRate\": 30",
         [](const SettingsRecord& r) { return r.visualFrameRate == 30; }},
        {"\"visualFrameRate\": 0", [](const SettingsRecord& r) { return r.visualFrameRate == 0; }},
        {"\"visualFrameRate\": 61",
         [](const SettingsRecord& r) { return r.visualFrameRate == 60; }},
        {"\"visualFrameRate\": 15, \"highFrequencyVisuals\": 3",
         [](const SettingsRecord& r) { return r.visualFrameRate == 15; }},
        {"\"highFrequencyVisuals\": false",
         [](const SettingsRecord& r) { return r.visualFrameRate == 0; }},
        {"\"textSizePercent\": 125",
         [](const SettingsRecord& r) { return r.textSizePercent == 125; }},
        {"\"textSizePercent\": 120",
         [](const SettingsRecord& r) { return r.textSizePercent == 100; }},
        {"\"textSizePercent\": 250",
         [](const SettingsRecord& r) { return r.textSizePercent == 100; }},
        {"\"popoutOpacity\": 0.1", [](const SettingsRecord& r) { return r.popoutOpacity == 1.0; }},
        {"\"popoutOpacity\": 2", [](const SettingsRecord& r) { return r.popoutOpacity == 1.0; }},
        {"\"popoutOpacity\": 0.15",
         [](const SettingsRecord& r) { return r.popoutOpacity == 0.15; }},
        {"\"popoutOpacity\": 0.5e0",
         [](const SettingsRecord& r) { return r.popoutOpacity == 0.5; }},
        {"\"defaultPage\": \"appHistory\"",
         [](const SettingsRecord& r) { return r.defaultPage == DefaultPage::summary; }},
        {"\"defaultPage\": \"details\"",
         [](const SettingsRecord& r) { return r.defaultPage == DefaultPage::details; }},
        {"\"updateSpeed\": \"slow\"",
         [](const SettingsRecord& r) { return r.updateSpeed == UpdateSpeed::slow; }},
        {"\"updateSpeed\": \"Slow\"",
         [](const SettingsRecord& r) { return r.updateSpeed == UpdateSpeed::medium; }},
        {"\"graphPixelsPerUpdate\": 33, \"graphHistoryMultiplier\": 63",
         [](const SettingsRecord& r) {
             // Each member is judged alone: 33 is refused and becomes 16, while 63 beside it is
             // kept.
             return r.graphPixelsPerUpdate == 16 && r.graphHistoryMultiplier == 63;
         }},
        {"\"performanceSelectedDeviceKind\": \"other\"",
         [](const SettingsRecord& r) {
             // "other" is a word of its own and must be kept; an unknown word would give cpu, as
             // the next case shows.
             return r.performanceSelectedDeviceKind == DeviceKind::other;
         }},
        {"\"performanceSelectedDeviceKind\": \"GPU\"",
         [](const SettingsRecord& r) {
             // Words are matched with their exact case, so the capitals make this an unknown kind.
             return r.performanceSelectedDeviceKind == DeviceKind::cpu;
         }},
        {"\"performanceDeviceOrder\": \"a\\n\\nb\\n\"",
         [](const SettingsRecord& r) {
             // A single string is also accepted here and split at line breaks, with empty pieces
             // dropped: a, blank, b, blank gives a and b. An array holding a non-string is still
             // an error.
             return r.performanceDeviceOrder == std::vector<std::string>{"a", "b"};
         }},
        {"\"processTableColumnWidths\": {\"cpu\": 80, \"pid\": -4, \"user\": 5000000000}",
         [](const SettingsRecord& r) {
             // Widths that do not fit 32 unsigned bits are dropped one at a time: -4 and
             // 5000000000 go, 80 stays. A width given as a string would instead reject the whole
             // document.
             return r.processTableColumnWidths == std::map<std::string, std::uint32_t>{{"cpu", 80}};
         }},
    };
    for (const auto& c : cases) {
        const SettingsLoadResult result = ParseSettingsDocument(Document(c.members));
        // Fallbacks must stay silent: the status is loaded and the message empty even when a value
        // was replaced.
        EXPECT_EQ(result.status, SettingsLoadStatus::loaded) << c.members << result.message;
        EXPECT_TRUE(result.message.empty()) << c.members;
        EXPECT_TRUE(c.check(result.settings)) << c.members;
    }
}

TEST(SettingsDocumentTest, RetiredStartupPageNameMarksDefinitionChanged) {
    const SettingsLoadResult result =
        ParseSettingsDocument(Document("\"defaultPage\": \"startupApps\", \"theme\": \"dark\""));
    // Same status as an outdated schema, but here the settings are kept: the page name is
    // translated to startup and the dark theme survives. The status alone therefore does not tell
    // a caller that everything was reset; the empty message marks the difference.
    EXPECT_EQ(result.status, SettingsLoadStatus::definitionChanged);
    EXPECT_TRUE(result.message.empty());
    EXPECT_EQ(result.settings.defaultPage, DefaultPage::startup);
    EXPECT_EQ(result.settings.theme, ThemeMode::dark);
}

TEST(SettingsDocumentTest, CarriesUnknownMembersThroughReadAndWrite) {
    const SettingsLoadResult read = ParseSettingsDocument(
        Document("\"foo\": [1, 2.50], \"bar\": \"x\", \"popoutMode\": \"compact\", "
                 "\"nested\": {\"a\": null, \"b\": \"\\u00e9\"}"));
    ASSERT_EQ(read.status, SettingsLoadStatus::loaded) << read.message;
    SettingsRecord record = read.settings;
    // Unknown values are kept as compact JSON text, not as parsed numbers, so 2.50 does not turn
    // into 2.5.
    EXPECT_EQ(record.extraJson.at("foo"), "[1,2.50]");
    EXPECT_EQ(record.extraJson.at("bar"), "\"x\"");
    // An unknown string is held twice, as quoted JSON in one map and as plain text in the other.
    // Values of other types appear only in the JSON map.
    EXPECT_EQ(record.extraStrings.at("bar"), "x");
    EXPECT_EQ(record.extraStrings.at("popoutMode"), "compact");
    EXPECT_EQ(record.extraStrings.count("foo"), 0u);

    const std::string text = SerializeSettings(record);
    // expandedUserIDs is the last known member, so the text from there on holds only the carried
    // members.
    const std::string tail = text.substr(text.find("\"expandedUserIDs\": []"));
    EXPECT_EQ(tail,
              "\"expandedUserIDs\": [],\n"
              "  \"foo\": [\n    1,\n    2.50\n  ],\n"
              "  \"nested\": {\n    \"a\": null,\n    \"b\": \"\xC3\xA9\"\n  },\n"
              "  \"bar\": \"x\",\n"
              "  \"popoutMode\": \"compact\"\n"
              "}\n");
    EXPECT_EQ(ParseSettingsDocument(text).settings, record);

    // For strings the plain map decides. Erasing "bar" there removes it from the output although
    // the JSON map still holds it, and setting "foo" there replaces the array kept under the same
    // key.
    record.extraStrings.erase("bar");
    record.extraStrings["foo"] = "y";
    const SettingsLoadResult again = ParseSettingsDocument(SerializeSettings(record));
    EXPECT_EQ(again.settings.extraStrings.count("bar"), 0u);
    EXPECT_EQ(again.settings.extraStrings.at("foo"), "y");
    // After the next read both maps agree again, because they are rebuilt from the text.
    EXPECT_EQ(again.settings.extraJson.at("foo"), "\"y\"");
}

TEST(SettingsDocumentTest, ExtraMapsNeverOverrideKnownKeysOrBreakTheDocument) {
    SettingsRecord record;
    // Known names in either extra map are ignored when writing, so they can neither change a real
    // setting nor repeat its key.
    record.extraStrings["theme"] = "dark";
    record.extraJson["schemaVersion"] = "1";
    record.extraJson["broken"] = "{not json";
    const std::string text = SerializeSettings(record);
    const SettingsLoadResult back = ParseSettingsDocument(text);
    ASSERT_EQ(back.status, SettingsLoadStatus::loaded) << back.message;
    EXPECT_EQ(back.settings.theme, ThemeMode::system);
    // Text that is not valid JSON is written as null, which keeps the key and leaves the rest of
    // the document readable.
    EXPECT_EQ(back.settings.extraJson.at("broken"), "null");
    // The version is read as a known member, so it does not turn up among the extras.
    EXPECT_EQ(back.settings.extraJson.count("schemaVersion"), 0u);
}

TEST(SettingsDocumentTest, ParsesUpdateSpeedWordsExactly) {
    const char* words[] = {"high", "medium", "normal", "slow", "paused"};
    // The position of each word is also its enumeration value, from 0 for high to 4 for paused, so
    // reordering the enumeration breaks this check.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ParseUpdateSpeed(words[i]), static_cast<UpdateSpeed>(i));
    // Nothing is trimmed or case-folded. A word that is not listed gives no value, and the caller
    // has to choose the fallback.
    for (const char* bad : {"", "High", " slow", "fast"}) EXPECT_FALSE(ParseUpdateSpeed(bad));
}

}  // namespace
}  // namespace kavo::core
