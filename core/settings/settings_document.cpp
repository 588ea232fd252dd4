/*
 * Turns a settings record into a pretty-printed JSON document and back. One table, kMembers, gives
 * each known member a key, a reading stage and a pair of functions; writing walks it in table
 * order, while parsing walks it once per stage and fills the record through SettingsReader, which
 * counts entries beyond the bounds. A wrongly typed member rejects the document, whereas an
 * out-of-range value or unknown word is passed over. Members with unknown keys are collected last,
 * since they get the room the known ones leave under the size cap, and are written back after
 * them.
 */
#include "core/settings/settings_document.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "core/json/json_reader.h"
#include "core/json/json_value_writer.h"
#include "core/json/json_writer.h"
#include "core/model/enumeration_words.h"

namespace kavo::core {

namespace {

// In these tables a word's position is the enumeration value it stands for, because WordOf indexes
// by value and ValueOf casts the position back. Moving or removing a word shifts the meaning of
// those after it.
constexpr std::array<std::string_view, 3> kThemeWords = {"system", "light", "dark"};
constexpr std::array<std::string_view, 2> kTemperatureWords = {"celsius", "fahrenheit"};
constexpr std::array<std::string_view, 8> kDefaultPageWords = {
    "summary", "processes", "performance", "appHistory", "startup", "users", "details", "services"};
constexpr std::array<std::string_view, 5> kUpdateSpeedWords = {"high", "medium", "normal", "slow",
                                                               "paused"};
constexpr std::array<std::string_view, 2> kSortDirectionWords = {"ascending", "descending"};
constexpr std::array<std::string_view, 2> kThroughputWords = {"bytesPerSecond", "bitsPerSecond"};

// The word of an enumeration value, or words[Fallback] for a value outside the table.
template <std::size_t Fallback, typename Enum, std::size_t N>
std::string_view WordOf(Enum value, const std::array<std::string_view, N>& words) {
    static_assert(Fallback < N);
    // The unsigned cast turns a negative value into a large one, so a single comparison catches
    // both ends. With kThemeWords and Fallback 0, a value of 7 gives "system".
    const auto index = static_cast<std::uint32_t>(value);
    return index < N ? words[index] : words[Fallback];
}

template <typename Enum, std::size_t N>
std::optional<Enum> ValueOf(std::string_view word, const std::array<std::string_view, N>& words) {
    const auto found = std::find(words.begin(), words.end(), word);
    if (found == words.end()) return std::nullopt;
    return static_cast<Enum>(found - words.begin());
}

using WidthMap = std::map<std::string, std::uint32_t>;

// Reads members of a document into a record; the first wrongly typed member ends reading.
// Entries beyond the bounds are counted and left out.
class SettingsReader {
  public:
    // Both references are kept, so the parsed document and the record must outlive the reader. A
    // failed load may leave the record half filled, which is why ParseSettingsDocument then
    // returns a fresh result.
    SettingsReader(const std::vector<JsonMember>& members, SettingsRecord& record)
        : members_(members), record_(record) {}

    SettingsRecord& Record() { return record_; }
    const std::string& Failure() const { return failure_; }
    std::size_t Dropped() const { return dropped_; }

    const JsonValue* Find(std::string_view key) const {
        return JsonValue::FindMember(members_, key);
    }

    // Returns false so that a reader can record the reason and stop the load in one statement. The
    // two texts are joined as they are, so what begins with a space, as in "theme must be a
    // string".
    bool Fail(std::string_view key, std::string_view what) {
        failure_ = std::string(key) + std::string(what);
        return false;
    }

    bool ReadBool(std::string_view key, bool& field) {
        const JsonValue* value = Find(key);
        if (value == nullptr) return true;
        if (value->AsBool() == nullptr) return Fail(key, " must be boolean");
        field = *value->AsBool();
        return true;
    }

    // An absent member, a number that does not parse as unsigned and one outside min to max (both
    // inclusive) leave the field untouched and still succeed. For graphPixelsPerUpdate, with
    // bounds 1 and 32, the number 40 is passed over, while the string "40" fails the load.
    bool ReadUnsigned(std::string_view key, std::uint32_t min, std::uint32_t max,
                      std::uint32_t& field) {
        const JsonValue* value = Find(key);
        if (value == nullptr) return true;
        if (value->AsNumber() == nullptr) return Fail(key, " must be an unsigned integer");
        const auto number = ParseUnsignedDecimal(*value->AsNumber());
        if (number && *number >= min && *number <= max) {
            field = static_cast<std::uint32_t>(*number);
        }
        return true;
    }

    // A text over the limit leaves the field as it was and counts as dropped. It is not charged to
    // the entry budget, which covers lists and width maps.
    bool ReadString(std::string_view key, std::string& field) {
        return ReadWord(key, [&](std::string_view text) {
            if (text.size() <= kSettingsMaxStringBytes) {
                field = text;
            } else {
                ++dropped_;
            }
        });
    }

    // Reads a word member; `apply` takes the word and sets the field when it knows it.
    template <typename Apply>
    bool ReadWord(std::string_view key, Apply apply) {
        const JsonValue* value = Find(key);
        if (value == nullptr) return true;
        if (value->AsString() == nullptr) return Fail(key, " must be a string");
        apply(std::string_view(*value->AsString()));
        return true;
    }

    // A known word sets the field; any other word is ignored.
    template <typename Enum, std::size_t N>
    bool ReadEnum(std::string_view key, const std::array<std::string_view, N>& words, Enum& field) {
        return ReadWord(key, [&](std::string_view word) {
            if (const auto value = ValueOf<Enum>(word, words)) field = *value;
        });
    }

    bool ReadList(std::string_view key, std::size_t maxEntries, std::vector<std::string>& field) {
        const JsonValue* value = Find(key);
        if (value == nullptr) return true;
        const auto* elements = value->AsArray();
        if (elements == nullptr) return Fail(key, " must be an array of strings");
        // Checks the type of each element before adding one, so a bad element at the end fails the
        // load before the list has touched the budget or the dropped count.
        for (const JsonValue& element : *elements) {
            if (element.AsString() == nullptr) return Fail(key, " must be an array of strings");
        }
        std::vector<std::string> list;
        list.reserve(std::min(elements->size(), maxEntries));
        for (const JsonValue& element : *elements) AddEntry(*element.AsString(), maxEntries, list);
        field = std::move(list);
        return true;
    }

    void AddEntry(std::string_view text, std::size_t maxEntries, std::vector<std::string>& list) {
        // The order of the two tests matters: a full list must not charge text it will not hold.
        // An entry too long for the remaining budget is dropped alone, and a shorter one after it
        // can still fit.
        if (list.size() < maxEntries && Keep(text)) {
            list.emplace_back(text);
        } else {
            ++dropped_;
        }
    }

    bool ReadWidths(std::string_view key, WidthMap& field) {
        const JsonValue* value = Find(key);
        if (value == nullptr) return true;
        const auto* members = value->AsObject();
        if (members == nullptr) return Fail(key, " must be an object of unsigned integers");
        WidthMap widths;
        for (const JsonMember& member : *members) {
            const std::string* text = member.value.AsNumber();
            if (text == nullptr) return Fail(key, " must be an object of unsigned integers");
            const auto width = ParseUnsignedDecimal(*text);
            // A number that is no unsigned 32-bit value is skipped without counting as dropped;
            // the count is for entries beyond the bounds.
            if (!width || *width > UINT32_MAX) continue;
            if (widths.size() < kSettingsMaxColumnEntries && Keep(member.key)) {
                widths.emplace(member.key, static_cast<std::uint32_t>(*width));
            } else {
                ++dropped_;
            }
        }
        field = std::move(widths);
        return true;
    }

  private:
    // Charges an entry's text against the budget of all entries; false when it does not fit.
    bool Keep(std::string_view text) {
        // textBytes_ grows only after this test, so it never exceeds the limit and the subtraction
        // cannot wrap. With 10 bytes left, a 10-byte entry fits and an 11-byte one does not.
        if (text.size() > kSettingsMaxEntryTextBytes - textBytes_) return false;
        textBytes_ += text.size();
        return true;
    }

    const std::vector<JsonMember>& members_;
    SettingsRecord& record_;
    std::string failure_;
    std::size_t dropped_ = 0;
    // Shared by the lists and width maps of one load, so what an earlier stage keeps leaves less
    // for the later ones.
    std::size_t textBytes_ = 0;
};

// When a member is read; zero for the derived members, which their field's rule reads.
enum ReadStage : int {
    // Enumerator order is reading order. It decides which of several wrongly typed members is
    // reported, and which entries are served first from the shared text budget: table columns come
    // before the device order and the expanded users.
    kReadByAnother = 0,
    kReadTheme,
    kReadTemperature,
    kReadFont,
    kReadLanguage,
    kReadBloom,
    kReadPage,
    kReadSpeed,
    kReadPixels,
    kReadHistory,
    kReadFrameRate,
    kReadFirstFlag,
    kReadFlags,
    kReadOpacity,
    kReadTables,
    kReadSortColumn,
    kReadSortDirection,
    kReadDeviceKind,
    kReadDeviceId,
    kReadDeviceOrder,
    kReadExpandedUsers,
    kReadThroughput,
    kReadTextSize,
    // Bounds the stage loop, so it has to stay last; a stage placed after it would not be read.
    kReadStageCount,
};

using ReadRule = bool (*)(SettingsReader&, std::string_view key);
using WriteRule = void (*)(JsonWriter&, const SettingsRecord&);

// One member of the document: its key, when it is read, how it is read and written.
struct SettingsMember {
    std::string_view key;
    ReadStage stage;
    ReadRule read;
    WriteRule write;
};

bool ReadNothing(SettingsReader&, std::string_view) { return true; }

// The field is a template argument rather than a captured value, which keeps both lambdas
// captureless so that they convert to the plain function pointers of SettingsMember. The other
// builders below rely on the same thing.
template <bool SettingsRecord::*Field>
constexpr SettingsMember Flag(std::string_view key, ReadStage stage = kReadFlags) {
    return {key, stage,
            [](SettingsReader& reader, std::string_view k) {
                return reader.ReadBool(k, reader.Record().*Field);
            },
            [](JsonWriter& writer, const SettingsRecord& record) { writer.Bool(record.*Field); }};
}

template <std::uint32_t SettingsRecord::*Field, std::uint32_t Min, std::uint32_t Max>
constexpr SettingsMember Unsigned(std::string_view key, ReadStage stage) {
    return {key, stage,
            [](SettingsReader& reader, std::string_view k) {
                return reader.ReadUnsigned(k, Min, Max, reader.Record().*Field);
            },
            [](JsonWriter& writer, const SettingsRecord& record) { writer.UInt(record.*Field); }};
}

template <std::string SettingsRecord::*Field>
constexpr SettingsMember Text(std::string_view key, ReadStage stage) {
    return {key, stage,
            [](SettingsReader& reader, std::string_view k) {
                return reader.ReadString(k, reader.Record().*Field);
            },
            [](JsonWriter& writer, const SettingsRecord& record) { writer.String(record.*Field); }};
}

// An enumeration written as its word; a value outside the table is written as
// Words[Fallback].
template <auto Field, const auto& Words, std::size_t Fallback>
constexpr SettingsMember Word(std::string_view key, ReadStage stage) {
    return {key, stage,
            [](SettingsReader& reader, std::string_view k) {
                return reader.ReadEnum(k, Words, reader.Record().*Field);
            },
            [](JsonWriter& writer, const SettingsRecord& record) {
                writer.String(WordOf<Fallback>(record.*Field, Words));
            }};
}

void WriteList(JsonWriter& writer, const std::vector<std::string>& list) {
    writer.BeginArray();
    for (const std::string& entry : list) writer.String(entry);
    writer.EndArray();
}

template <std::vector<std::string> SettingsRecord::*Field, std::size_t MaxEntries>
constexpr SettingsMember List(std::string_view key, ReadStage stage) {
    return {
        key, stage,
        [](SettingsReader& reader, std::string_view k) {
            return reader.ReadList(k, MaxEntries, reader.Record().*Field);
        },
        [](JsonWriter& writer, const SettingsRecord& record) { WriteList(writer, record.*Field); }};
}

// Uses the same stage as the hidden-column lists, so both draw on the text budget in table order:
// a table's hidden columns are charged before its widths.
template <WidthMap SettingsRecord::*Field>
constexpr SettingsMember Widths(std::string_view key) {
    return {key, kReadTables,
            [](SettingsReader& reader, std::string_view k) {
                return reader.ReadWidths(k, reader.Record().*Field);
            },
            [](JsonWriter& writer, const SettingsRecord& record) {
                writer.BeginObject();
                for (const auto& [column, width] : record.*Field) {
                    writer.UIntMember(column, width);
                }
                writer.EndObject();
            }};
}

using R = SettingsRecord;

// Every member this program reads and writes itself, in the order they are written.
constexpr std::array kMembers = {
    SettingsMember{"schemaVersion", kReadByAnother, ReadNothing,
                   [](JsonWriter& writer, const R&) { writer.UInt(kSettingsSchemaVersion); }},
    Word<&R::theme, kThemeWords, 0>("theme", kReadTheme),
    Word<&R::temperatureUnit, kTemperatureWords, 0>("temperatureUnit", kReadTemperature),
    Text<&R::applicationFont>("applicationFont", kReadFont),
    SettingsMember{
        "textSizePercent", kReadTextSize,
        [](SettingsReader& reader, std::string_view key) {
            // Starts at 100 so that an absent or out-of-range size gives 100, as does one between
            // the listed steps: 125 is kept, while 130 and 300 both become 100. Unlike in the
            // plain builders, the field is set even when the key is absent.
            std::uint32_t size = 100;
            if (!reader.ReadUnsigned(key, 100, 200, size)) return false;
            constexpr std::array<std::uint32_t, 6> kSizes = {100, 110, 125, 150, 175, 200};
            const bool known = std::find(kSizes.begin(), kSizes.end(), size) != kSizes.end();
            reader.Record().textSizePercent = known ? size : 100;
            return true;
        },
        [](JsonWriter& writer, const R& record) { writer.UInt(record.textSizePercent); }},
    Text<&R::applicationLanguage>("applicationLanguage", kReadLanguage),
    SettingsMember{
        "visualBloom", kReadByAnother, ReadNothing,
        [](JsonWriter& writer, const R& record) { writer.Bool(record.visualBloomLevel > 1); }},
    SettingsMember{
        "visualBloomLevel", kReadBloom,
        [](SettingsReader& reader, std::string_view key) {
            // An explicit level wins, and visualBloom is then not looked at, not even for its
            // type. Otherwise the boolean is translated, true to 11 and false to 1, and with
            // neither key the level stays as it is.
            std::uint32_t& level = reader.Record().visualBloomLevel;
            if (reader.Find(key) != nullptr) return reader.ReadUnsigned(key, 1, 11, level);
            bool bloom = level > 1;
            // ReadBool also succeeds for an absent key, so presence is looked up separately.
            // Without that, a level of 5 already in the record would turn into 11 although the
            // document names neither key.
            const bool present = reader.Find("visualBloom") != nullptr;
            if (!reader.ReadBool("visualBloom", bloom)) return false;
            if (present) level = bloom ? 11 : 1;
            return true;
        },
        [](JsonWriter& writer, const R& record) { writer.UInt(record.visualBloomLevel); }},
    Flag<&R::colorKeyedGraphs>("colorKeyedGraphs"),
    Flag<&R::dashedSummaryGraphLines>("dashedSummaryGraphLines"),
    Flag<&R::smoothGraphCurves>("smoothGraphCurves"),
    SettingsMember{
        "highFrequencyVisuals", kReadByAnother, ReadNothing,
        [](JsonWriter& writer, const R& record) { writer.Bool(record.visualFrameRate != 0); }},
    SettingsMember{
        "visualFrameRate", kReadFrameRate,
        [](SettingsReader& reader, std::string_view key) {
            std::uint32_t& field = reader.Record().visualFrameRate;
            if (reader.Find(key) != nullptr) {
                // The values that can be stored are 0, 15, 30 and 60. A 45 is in range but
                // unlisted and becomes 60; a 90 is out of range, leaves rate at 60 and ends the
                // same.
                std::uint32_t rate = 60;
                if (!reader.ReadUnsigned(key, 0, 60, rate)) return false;
                field = (rate == 0 || rate == 15 || rate == 30) ? rate : 60;
                return true;
            }
            // Without visualFrameRate the boolean decides, and its absence counts as true: the
            // result is 60, or 0 for an explicit false.
            bool highFrequency = true;
            if (!reader.ReadBool("highFrequencyVisuals", highFrequency)) return false;
            field = highFrequency ? 60 : 0;
            return true;
        },
        [](JsonWriter& writer, const R& record) { writer.UInt(record.visualFrameRate); }},
    Flag<&R::highlightProcessUpdates>("highlightProcessUpdates"),
    Flag<&R::showSelfInReports>("showSelfInReports"),
    Flag<&R::hideMicrosoftServicesAndProcesses>("hideMicrosoftServicesAndProcesses"),
    Flag<&R::hideKernelThreads>("hideKernelThreads"),
    Flag<&R::perCoreCpuStatistics>("perCoreCpuStatistics"),
    SettingsMember{"defaultPage", kReadPage,
                   [](SettingsReader& reader, std::string_view key) {
                       // "appHistory" has to be tested before the table lookup, which still knows
                       // the word and would select that page. ParseSettingsDocument looks for
                       // "startupApps" once more, because that word also changes the load status.
                       DefaultPage& page = reader.Record().defaultPage;
                       return reader.ReadWord(key, [&](std::string_view word) {
                           // Pages that moved or were retired read as their present place.
                           if (word == "startupApps") {
                               page = DefaultPage::startup;
                           } else if (word == "appHistory") {
                               page = DefaultPage::summary;
                           } else if (const auto known =
                                          ValueOf<DefaultPage>(word, kDefaultPageWords)) {
                               page = *known;
                           }
                       });
                   },
                   [](JsonWriter& writer, const R& record) {
                       writer.String(WordOf<1>(record.defaultPage, kDefaultPageWords));
                   }},
    Word<&R::updateSpeed, kUpdateSpeedWords, 2>("updateSpeed", kReadSpeed),
    Unsigned<&R::graphPixelsPerUpdate, 1, 32>("graphPixelsPerUpdate", kReadPixels),
    Flag<&R::compressedGraphTime>("compressedGraphTime", kReadFirstFlag),
    Unsigned<&R::graphHistoryMultiplier, 4, 63>("graphHistoryMultiplier", kReadHistory),
    Flag<&R::alwaysOnTop>("alwaysOnTop"),
    Flag<&R::hideWhenMinimized>("hideWhenMinimized"),
    Flag<&R::hideOnClose>("hideOnClose"),
    Flag<&R::showFullAccountName>("showFullAccountName"),
    Flag<&R::showAllAccountHistory>("showAllAccountHistory"),
    Flag<&R::confirmEfficiencyMode>("confirmEfficiencyMode"),
    Flag<&R::diskSpaceSuppressStopConfirm>("diskSpaceSuppressStopConfirm"),
    Flag<&R::uptimeVisible>("uptimeVisible"),
    SettingsMember{
        "popoutOpacity", kReadOpacity,
        [](SettingsReader& reader, std::string_view key) {
            const JsonValue* opacity = reader.Find(key);
            if (opacity == nullptr) return true;
            if (opacity->AsNumber() == nullptr) return reader.Fail(key, " must be a number");
            const auto value = ParseJsonNumber(*opacity->AsNumber());
            if (value && *value >= 0.15 && *value <= 1.0) {
                reader.Record().popoutOpacity = *value;
            }
            return true;
        },
        [](JsonWriter& writer, const R& record) { writer.Double(record.popoutOpacity); }},
    Flag<&R::popoutOpaqueOnHover>("popoutOpaqueOnHover"),
    Flag<&R::checkForUpdatesOnStart>("checkForUpdatesOnStart"),
    Flag<&R::autoUpdateOnStart>("autoUpdateOnStart"),
    Flag<&R::showSettingsAsDialog>("showSettingsAsDialog"),
    List<&R::processTableHiddenColumns, kSettingsMaxColumnEntries>("processTableHiddenColumns",
                                                                   kReadTables),
    Widths<&R::processTableColumnWidths>("processTableColumnWidths"),
    List<&R::startupTableHiddenColumns, kSettingsMaxColumnEntries>("startupTableHiddenColumns",
                                                                   kReadTables),
    Widths<&R::startupTableColumnWidths>("startupTableColumnWidths"),
    List<&R::usersTableHiddenColumns, kSettingsMaxColumnEntries>("usersTableHiddenColumns",
                                                                 kReadTables),
    Widths<&R::usersTableColumnWidths>("usersTableColumnWidths"),
    List<&R::servicesTableHiddenColumns, kSettingsMaxColumnEntries>("servicesTableHiddenColumns",
                                                                    kReadTables),
    Widths<&R::servicesTableColumnWidths>("servicesTableColumnWidths"),
    Text<&R::processTableSortColumn>("processTableSortColumn", kReadSortColumn),
    Word<&R::processTableSortDirection, kSortDirectionWords, 1>("processTableSortDirection",
                                                                kReadSortDirection),
    SettingsMember{"performanceSelectedDeviceKind", kReadDeviceKind,
                   [](SettingsReader& reader, std::string_view key) {
                       return reader.ReadWord(key, [&](std::string_view word) {
                           if (const auto kind = ParseDeviceKind(word)) {
                               reader.Record().performanceSelectedDeviceKind = *kind;
                           }
                       });
                   },
                   [](JsonWriter& writer, const R& record) {
                       writer.String(DeviceKindName(record.performanceSelectedDeviceKind));
                   }},
    Text<&R::performanceSelectedDeviceId>("performanceSelectedDeviceId", kReadDeviceId),
    Word<&R::networkThroughputUnit, kThroughputWords, 0>("networkThroughputUnit", kReadThroughput),
    SettingsMember{"performanceDeviceOrder", kReadDeviceOrder,
                   [](SettingsReader& reader, std::string_view key) {
                       std::vector<std::string>& field = reader.Record().performanceDeviceOrder;
                       const JsonValue* order = reader.Find(key);
                       if (order == nullptr || order->AsString() == nullptr) {
                           return reader.ReadList(key, kSettingsMaxIdEntries, field);
                       }
                       // An older form: one entry per line.
                       std::vector<std::string> entries;
                       std::string_view rest = *order->AsString();
                       while (!rest.empty()) {
                           // find gives npos when no line break is left, and min turns that into
                           // the end of the text. For the lines a, empty and b, the loop adds a,
                           // skips the empty one and adds b.
                           const std::size_t end = std::min(rest.find('\n'), rest.size());
                           if (end > 0) {
                               reader.AddEntry(rest.substr(0, end), kSettingsMaxIdEntries, entries);
                           }
                           // The clamp is needed on the last line, where end + 1 would pass the
                           // end of the text; remove_prefix must not be given more than the size.
                           rest.remove_prefix(std::min(end + 1, rest.size()));
                       }
                       field = std::move(entries);
                       return true;
                   },
                   [](JsonWriter& writer, const R& record) {
                       WriteList(writer, record.performanceDeviceOrder);
                   }},
    List<&R::expandedUserIDs, kSettingsMaxIdEntries>("expandedUserIDs", kReadExpandedUsers),
};

// Derived keys such as visualBloom are in the table too, so they count as known and are not stored
// a second time as extras.
bool IsKnownKey(std::string_view key) {
    return std::any_of(kMembers.begin(), kMembers.end(),
                       [key](const SettingsMember& member) { return member.key == key; });
}

// The bounds leave room for every known member within the reader's default limits.
constexpr std::size_t kKnownEntries = 8 * kSettingsMaxColumnEntries + 2 * kSettingsMaxIdEntries;
// These checks tie the settings bounds to the parser's default limits, so a document that fills
// each bound still fits them. Raising a bound too far fails the build instead of producing a file
// that cannot be read back.
static_assert(kMembers.size() + kSettingsMaxExtraMembers <= JsonLimits{}.maxObjectMembers);
static_assert(kSettingsMaxColumnEntries <= JsonLimits{}.maxObjectMembers);
static_assert(kSettingsMaxIdEntries <= JsonLimits{}.maxArrayElements);
// In kKnownEntries the 8 is a hidden-column list and a width map for each of four tables, and the
// 2 is the device order and the expanded users. The leading 1 here is the root object.
static_assert(1 + kMembers.size() + kKnownEntries + kSettingsMaxExtraValues <=
              JsonLimits{}.maxValues);
// Known members stay inside the size cap even when every text byte is written as a
// six-byte escape and every entry takes a line of its own; the extras get what is left.
constexpr std::size_t kStringSettings = 4;
// kStringSettings has to match the number of Text entries in kMembers: font, language, sort column
// and selected device id. A fifth one needs the constant raised, or this check no longer covers
// it.
static_assert(6 * (kSettingsMaxEntryTextBytes + kStringSettings * kSettingsMaxStringBytes) +
                  64 * kMembers.size() + 24 * kKnownEntries <=
              kSettingsFileSizeCap);

// Counts the value itself and each value nested in it, but not the keys: [1,[2]] gives 1 + 1 + 2 =
// 4.
std::size_t CountValues(const JsonValue& value) {
    std::size_t count = 1;
    if (const auto* elements = value.AsArray()) {
        for (const JsonValue& element : *elements) count += CountValues(element);
    } else if (const auto* members = value.AsObject()) {
        for (const JsonMember& member : *members) count += CountValues(member.value);
    }
    return count;
}

// The bytes one root member adds to the pretty document: its lines and a separating comma.
std::size_t WrittenMemberSize(const JsonMember& member) {
    JsonWriter writer(JsonWriterStyle::pretty);
    writer.BeginObject();
    writer.Key(member.key);
    WriteJsonValue(writer, member.value);
    writer.EndObject();
    // Without the braces and their line breaks ("{\n", "}\n"), with one comma.
    return writer.Finish().size() - 3;
}

// Stores the value as compact JSON and, for a text member, a second time as decoded text in
// extraStrings. That second copy is the one SerializeSettings writes.
void AddExtra(const JsonMember& member, SettingsRecord& record) {
    JsonWriter writer;
    WriteJsonValue(writer, member.value);
    record.extraJson.emplace(member.key, writer.Finish());
    if (const std::string* text = member.value.AsString()) {
        record.extraStrings.emplace(member.key, *text);
    }
}

// Both maps have to be cleared together: with only the JSON erased, a text member would still be
// written from extraStrings.
void RemoveExtra(const std::string& key, SettingsRecord& record) {
    record.extraJson.erase(key);
    record.extraStrings.erase(key);
}

// Keeps the unknown members within their bounds, text members first since other parts of
// the program keep their settings as text, each kind in document order. Gives how many
// were dropped.
std::size_t KeepExtraMembers(const std::vector<JsonMember>& members, SettingsRecord& record) {
    std::vector<const JsonMember*> kept;
    std::size_t values = 0;
    std::size_t dropped = 0;
    for (const bool text : {true, false}) {
        for (const JsonMember& member : members) {
            if ((member.value.AsString() != nullptr) != text || IsKnownKey(member.key)) continue;
            const std::size_t count = CountValues(member.value);
            // values stays at or below its bound, so the subtraction cannot wrap. A member too big
            // for what is left is dropped and the search goes on, so a later, smaller one may
            // still be kept.
            if (kept.size() == kSettingsMaxExtraMembers ||
                count > kSettingsMaxExtraValues - values) {
                ++dropped;
                continue;
            }
            values += count;
            kept.push_back(&member);
            AddExtra(member, record);
        }
    }

    // Pretty printing takes more room than a compact file: the last members kept give way
    // until the document fits the size cap again.
    std::size_t size = SerializeSettings(record).size();
    // Text members were added first, so the others are given up before them. Known members are not
    // touched; once kept is empty the loop ends whatever the size.
    while (size > kSettingsFileSizeCap && !kept.empty()) {
        const std::size_t freed = WrittenMemberSize(*kept.back());
        RemoveExtra(kept.back()->key, record);
        kept.pop_back();
        ++dropped;
        // The size is estimated by subtraction, and the document is serialized again only when the
        // estimate fits; that true size then decides whether to go on. With a cap of 1000, a size
        // of 1200 and last members of 150 and 100 bytes, the estimates are 1050 and 950, so one
        // full pass is made.
        size = size > freed ? size - freed : 0;
        if (size <= kSettingsFileSizeCap) size = SerializeSettings(record).size();
    }
    return dropped;
}

// Leaves result.settings at its defaults, so nothing read before the failure reaches the caller.
SettingsLoadResult Rejected(SettingsLoadStatus status, std::string message) {
    SettingsLoadResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

}  // namespace

// Uses the document's own word table, so the spellings accepted here and in the file stay the
// same; an unknown word gives nullopt.
std::optional<UpdateSpeed> ParseUpdateSpeed(std::string_view word) {
    return ValueOf<UpdateSpeed>(word, kUpdateSpeedWords);
}

std::string SerializeSettings(const SettingsRecord& record) {
    JsonWriter writer(JsonWriterStyle::pretty);
    writer.BeginObject();
    for (const SettingsMember& member : kMembers) {
        writer.Key(member.key);
        member.write(writer, record);
    }

    // Members of other values first, as they were read; text members after them, from
    // extraStrings, so that an owner changing or erasing its entry is what gets written.
    for (const auto& [key, json] : record.extraJson) {
        // A member that is also in extraStrings is left to the second loop, otherwise its key
        // would be written twice.
        if (IsKnownKey(key) || record.extraStrings.count(key) != 0) continue;
        JsonParseResult parsed = ParseJson(json);
        // JSON text with no entry in extraStrings means the entry was erased there, so the member
        // disappears from the document.
        if (parsed.value && parsed.value->AsString() != nullptr) continue;
        writer.Key(key);
        if (parsed.value) {
            WriteJsonValue(writer, *parsed.value);
        } else {
            // Stored JSON that does not parse becomes null: the key survives and the document
            // stays well formed.
            writer.Null();
        }
    }
    for (const auto& [key, text] : record.extraStrings) {
        if (IsKnownKey(key)) continue;
        writer.StringMember(key, text);
    }
    writer.EndObject();
    return writer.Finish();
}

SettingsLoadResult ParseSettingsDocument(std::string_view text) {
    const JsonParseResult parsed = ParseJson(text);
    const std::vector<JsonMember>* members = parsed.value ? parsed.value->AsObject() : nullptr;
    if (members == nullptr) {
        return Rejected(SettingsLoadStatus::corrupt, parsed.message.empty()
                                                         ? "settings root must be an object"
                                                         : parsed.message);
    }

    std::optional<std::uint64_t> schema;
    if (const JsonValue* version = JsonValue::FindMember(*members, "schemaVersion")) {
        if (const std::string* number = version->AsNumber()) {
            schema = ParseUnsignedDecimal(*number);
            if (schema && *schema > UINT32_MAX) schema.reset();
        }
    }
    // Were the current version 3, then 0, 4 or a missing number would be corrupt, while 1 and 2 go
    // on to the next test and report a changed definition with default settings.
    if (!schema || *schema == 0 || *schema > kSettingsSchemaVersion) {
        return Rejected(SettingsLoadStatus::corrupt,
                        "unsupported or missing settings schema version");
    }
    if (*schema < kSettingsSchemaVersion) {
        return Rejected(SettingsLoadStatus::definitionChanged,
                        "settings definition changed; all settings reset to defaults");
    }

    SettingsLoadResult result;
    SettingsReader reader(*members, result.settings);
    // Goes through the whole table once per stage, starting past kReadByAnother, whose members
    // have no read of their own. The first failure ends the load, so of several type errors the
    // one in the lowest stage is reported, not the first in the text.
    for (int stage = kReadByAnother + 1; stage < kReadStageCount; ++stage) {
        for (const SettingsMember& member : kMembers) {
            if (member.stage != stage || member.read(reader, member.key)) continue;
            return Rejected(SettingsLoadStatus::corrupt, reader.Failure());
        }
    }
    // The reader has already turned this word into the startup page. The status still reports a
    // changed definition, but unlike the older-schema case above, the settings that were read are
    // kept.
    const JsonValue* page = JsonValue::FindMember(*members, "defaultPage");
    const bool startupAppsPage =
        page != nullptr && page->AsString() != nullptr && *page->AsString() == "startupApps";

    // Has to follow the stage loop: KeepExtraMembers measures the serialized record, known members
    // included, to see what room is left.
    const std::size_t dropped = reader.Dropped() + KeepExtraMembers(*members, result.settings);
    if (dropped > 0) {
        std::fprintf(stderr, "kavo: settings: dropped %zu entries beyond the settings limits\n",
                     dropped);
    }
    result.settings.schemaVersion = kSettingsSchemaVersion;
    result.status =
        startupAppsPage ? SettingsLoadStatus::definitionChanged : SettingsLoadStatus::loaded;
    return result;
}

}  // namespace kavo::core
