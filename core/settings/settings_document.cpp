#include "core/settings/settings_document.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/json/json_reader.h"
#include "core/json/json_value_writer.h"
#include "core/json/json_writer.h"
#include "core/model/enumeration_words.h"

namespace kavo::core {

namespace {

// The members this program reads and writes itself, in the order they are written.
constexpr std::array<std::string_view, 51> kKnownKeys = {
    "schemaVersion",
    "theme",
    "temperatureUnit",
    "applicationFont",
    "textSizePercent",
    "applicationLanguage",
    "visualBloom",
    "visualBloomLevel",
    "colorKeyedGraphs",
    "dashedSummaryGraphLines",
    "smoothGraphCurves",
    "highFrequencyVisuals",
    "visualFrameRate",
    "highlightProcessUpdates",
    "showSelfInReports",
    "hideMicrosoftServicesAndProcesses",
    "hideKernelThreads",
    "perCoreCpuStatistics",
    "defaultPage",
    "updateSpeed",
    "graphPixelsPerUpdate",
    "compressedGraphTime",
    "graphHistoryMultiplier",
    "alwaysOnTop",
    "hideWhenMinimized",
    "hideOnClose",
    "showFullAccountName",
    "showAllAccountHistory",
    "confirmEfficiencyMode",
    "diskSpaceSuppressStopConfirm",
    "uptimeVisible",
    "popoutOpacity",
    "popoutOpaqueOnHover",
    "checkForUpdatesOnStart",
    "autoUpdateOnStart",
    "showSettingsAsDialog",
    "processTableHiddenColumns",
    "processTableColumnWidths",
    "startupTableHiddenColumns",
    "startupTableColumnWidths",
    "usersTableHiddenColumns",
    "usersTableColumnWidths",
    "servicesTableHiddenColumns",
    "servicesTableColumnWidths",
    "processTableSortColumn",
    "processTableSortDirection",
    "performanceSelectedDeviceKind",
    "performanceSelectedDeviceId",
    "networkThroughputUnit",
    "performanceDeviceOrder",
    "expandedUserIDs",
};

bool IsKnownKey(std::string_view key) {
    return std::find(kKnownKeys.begin(), kKnownKeys.end(), key) != kKnownKeys.end();
}

using BoolField = bool SettingsRecord::*;
using ListField = std::vector<std::string> SettingsRecord::*;
using WidthField = std::map<std::string, std::uint32_t> SettingsRecord::*;

struct NamedBool {
    std::string_view key;
    BoolField field;
};

// In the order they are read.
constexpr std::array<NamedBool, 21> kBooleanFields = {{
    {"compressedGraphTime", &SettingsRecord::compressedGraphTime},
    {"colorKeyedGraphs", &SettingsRecord::colorKeyedGraphs},
    {"dashedSummaryGraphLines", &SettingsRecord::dashedSummaryGraphLines},
    {"smoothGraphCurves", &SettingsRecord::smoothGraphCurves},
    {"highlightProcessUpdates", &SettingsRecord::highlightProcessUpdates},
    {"showSelfInReports", &SettingsRecord::showSelfInReports},
    {"hideMicrosoftServicesAndProcesses", &SettingsRecord::hideMicrosoftServicesAndProcesses},
    {"hideKernelThreads", &SettingsRecord::hideKernelThreads},
    {"perCoreCpuStatistics", &SettingsRecord::perCoreCpuStatistics},
    {"alwaysOnTop", &SettingsRecord::alwaysOnTop},
    {"hideWhenMinimized", &SettingsRecord::hideWhenMinimized},
    {"hideOnClose", &SettingsRecord::hideOnClose},
    {"showFullAccountName", &SettingsRecord::showFullAccountName},
    {"showAllAccountHistory", &SettingsRecord::showAllAccountHistory},
    {"confirmEfficiencyMode", &SettingsRecord::confirmEfficiencyMode},
    {"diskSpaceSuppressStopConfirm", &SettingsRecord::diskSpaceSuppressStopConfirm},
    {"uptimeVisible", &SettingsRecord::uptimeVisible},
    {"popoutOpaqueOnHover", &SettingsRecord::popoutOpaqueOnHover},
    {"checkForUpdatesOnStart", &SettingsRecord::checkForUpdatesOnStart},
    {"autoUpdateOnStart", &SettingsRecord::autoUpdateOnStart},
    {"showSettingsAsDialog", &SettingsRecord::showSettingsAsDialog},
}};

struct TableColumns {
    std::string_view hiddenKey;
    ListField hidden;
    std::string_view widthsKey;
    WidthField widths;
};

constexpr std::array<TableColumns, 4> kTables = {{
    {"processTableHiddenColumns", &SettingsRecord::processTableHiddenColumns,
     "processTableColumnWidths", &SettingsRecord::processTableColumnWidths},
    {"startupTableHiddenColumns", &SettingsRecord::startupTableHiddenColumns,
     "startupTableColumnWidths", &SettingsRecord::startupTableColumnWidths},
    {"usersTableHiddenColumns", &SettingsRecord::usersTableHiddenColumns, "usersTableColumnWidths",
     &SettingsRecord::usersTableColumnWidths},
    {"servicesTableHiddenColumns", &SettingsRecord::servicesTableHiddenColumns,
     "servicesTableColumnWidths", &SettingsRecord::servicesTableColumnWidths},
}};

constexpr std::array<std::string_view, 3> kThemeWords = {"system", "light", "dark"};
constexpr std::array<std::string_view, 2> kTemperatureWords = {"celsius", "fahrenheit"};
constexpr std::array<std::string_view, 8> kDefaultPageWords = {
    "summary", "processes", "performance", "appHistory", "startup", "users", "details", "services"};
constexpr std::array<std::string_view, 5> kUpdateSpeedWords = {"high", "medium", "normal", "slow",
                                                               "paused"};
constexpr std::array<std::string_view, 2> kSortDirectionWords = {"ascending", "descending"};
constexpr std::array<std::string_view, 2> kThroughputWords = {"bytesPerSecond", "bitsPerSecond"};

// The word of an enumeration value, or `fallback` for a value outside the table.
template <typename Enum, std::size_t N>
std::string_view WordOf(Enum value, const std::array<std::string_view, N>& words,
                        std::string_view fallback) {
    const auto index = static_cast<std::uint32_t>(value);
    return index < N ? words[index] : fallback;
}

template <typename Enum, std::size_t N>
std::optional<Enum> ValueOf(std::string_view word, const std::array<std::string_view, N>& words) {
    const auto found = std::find(words.begin(), words.end(), word);
    if (found == words.end()) return std::nullopt;
    return static_cast<Enum>(found - words.begin());
}

void WriteList(JsonWriter& writer, std::string_view key, const std::vector<std::string>& list) {
    writer.Key(key);
    writer.BeginArray();
    for (const std::string& entry : list) writer.String(entry);
    writer.EndArray();
}

void WriteWidths(JsonWriter& writer, std::string_view key,
                 const std::map<std::string, std::uint32_t>& widths) {
    writer.Key(key);
    writer.BeginObject();
    for (const auto& [column, width] : widths) {
        writer.Key(column);
        writer.UInt(width);
    }
    writer.EndObject();
}

// Reads known members into a record; the first wrongly typed member ends reading.
class SettingsReader {
  public:
    SettingsReader(const std::vector<JsonMember>& members, SettingsRecord& record)
        : members_(members), record_(record) {}

    const std::string& Failure() const { return failure_; }

    bool ReadAll() {
        const JsonValue* page = Find("defaultPage");
        startupAppsPage_ =
            page != nullptr && page->AsString() != nullptr && *page->AsString() == "startupApps";
        return ReadWords() && ReadVisuals() && ReadFlagsAndOpacity() && ReadTables() &&
               ReadPerformanceAndText();
    }

    bool StartupAppsPage() const { return startupAppsPage_; }

  private:
    const JsonValue* Find(std::string_view key) const {
        return JsonValue::FindMember(members_, key);
    }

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

    bool ReadString(std::string_view key, std::string& field) {
        const JsonValue* value = Find(key);
        if (value == nullptr) return true;
        if (value->AsString() == nullptr) return Fail(key, " must be a string");
        field = *value->AsString();
        return true;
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

    bool ReadList(std::string_view key, std::vector<std::string>& field) {
        const JsonValue* value = Find(key);
        if (value == nullptr) return true;
        const auto* elements = value->AsArray();
        if (elements == nullptr) return Fail(key, " must be an array of strings");
        std::vector<std::string> list;
        list.reserve(elements->size());
        for (const JsonValue& element : *elements) {
            if (element.AsString() == nullptr) return Fail(key, " must be an array of strings");
            list.push_back(*element.AsString());
        }
        field = std::move(list);
        return true;
    }

    bool ReadWidths(std::string_view key, std::map<std::string, std::uint32_t>& field) {
        const JsonValue* value = Find(key);
        if (value == nullptr) return true;
        const auto* members = value->AsObject();
        if (members == nullptr) return Fail(key, " must be an object of unsigned integers");
        std::map<std::string, std::uint32_t> widths;
        for (const JsonMember& member : *members) {
            const std::string* text = member.value.AsNumber();
            if (text == nullptr) return Fail(key, " must be an object of unsigned integers");
            const auto width = ParseUnsignedDecimal(*text);
            if (width && *width <= UINT32_MAX) {
                widths.emplace(member.key, static_cast<std::uint32_t>(*width));
            }
        }
        field = std::move(widths);
        return true;
    }

    // A known word sets the field; any other word is ignored.
    template <typename Enum, std::size_t N>
    bool ReadEnum(std::string_view key, const std::array<std::string_view, N>& words, Enum& field) {
        return ReadWord(key, [&](std::string_view word) {
            if (const auto value = ValueOf<Enum>(word, words)) field = *value;
        });
    }

    bool ReadWords() {
        return ReadEnum("theme", kThemeWords, record_.theme) &&
               ReadEnum("temperatureUnit", kTemperatureWords, record_.temperatureUnit) &&
               ReadString("applicationFont", record_.applicationFont) &&
               ReadString("applicationLanguage", record_.applicationLanguage);
    }

    bool ReadVisuals() {
        if (Find("visualBloomLevel") != nullptr) {
            if (!ReadUnsigned("visualBloomLevel", 1, 11, record_.visualBloomLevel)) return false;
        } else {
            bool bloom = record_.visualBloomLevel > 1;
            const bool present = Find("visualBloom") != nullptr;
            if (!ReadBool("visualBloom", bloom)) return false;
            if (present) record_.visualBloomLevel = bloom ? 11 : 1;
        }
        const bool pageRead = ReadWord("defaultPage", [&](std::string_view word) {
            // Pages that moved or were retired read as their present place.
            if (word == "startupApps") {
                record_.defaultPage = DefaultPage::startup;
            } else if (word == "appHistory") {
                record_.defaultPage = DefaultPage::summary;
            } else if (const auto page = ValueOf<DefaultPage>(word, kDefaultPageWords)) {
                record_.defaultPage = *page;
            }
        });
        if (!pageRead || !ReadEnum("updateSpeed", kUpdateSpeedWords, record_.updateSpeed)) {
            return false;
        }
        if (!ReadUnsigned("graphPixelsPerUpdate", 1, 32, record_.graphPixelsPerUpdate) ||
            !ReadUnsigned("graphHistoryMultiplier", 4, 63, record_.graphHistoryMultiplier)) {
            return false;
        }
        if (Find("visualFrameRate") != nullptr) {
            std::uint32_t rate = 60;
            if (!ReadUnsigned("visualFrameRate", 0, 60, rate)) return false;
            record_.visualFrameRate = (rate == 0 || rate == 15 || rate == 30) ? rate : 60;
        } else {
            bool highFrequency = true;
            if (!ReadBool("highFrequencyVisuals", highFrequency)) return false;
            record_.visualFrameRate = highFrequency ? 60 : 0;
        }
        return true;
    }

    bool ReadFlagsAndOpacity() {
        for (const NamedBool& flag : kBooleanFields) {
            if (!ReadBool(flag.key, record_.*flag.field)) return false;
        }
        const JsonValue* opacity = Find("popoutOpacity");
        if (opacity != nullptr) {
            if (opacity->AsNumber() == nullptr) return Fail("popoutOpacity", " must be a number");
            const auto value = ParseJsonNumber(*opacity->AsNumber());
            if (value && *value >= 0.15 && *value <= 1.0) record_.popoutOpacity = *value;
        }
        return true;
    }

    bool ReadTables() {
        for (const TableColumns& table : kTables) {
            if (!ReadList(table.hiddenKey, record_.*table.hidden) ||
                !ReadWidths(table.widthsKey, record_.*table.widths)) {
                return false;
            }
        }
        return true;
    }

    bool ReadPerformanceAndText() {
        if (!ReadString("processTableSortColumn", record_.processTableSortColumn)) return false;
        if (!ReadEnum("processTableSortDirection", kSortDirectionWords,
                      record_.processTableSortDirection)) {
            return false;
        }
        if (!ReadWord("performanceSelectedDeviceKind", [&](std::string_view word) {
                if (const auto kind = ParseDeviceKind(word)) {
                    record_.performanceSelectedDeviceKind = *kind;
                }
            })) {
            return false;
        }
        if (!ReadString("performanceSelectedDeviceId", record_.performanceSelectedDeviceId)) {
            return false;
        }
        const JsonValue* order = Find("performanceDeviceOrder");
        if (order != nullptr && order->AsString() != nullptr) {
            std::vector<std::string> entries;
            std::string_view rest = *order->AsString();
            while (!rest.empty()) {
                const std::size_t end = std::min(rest.find('\n'), rest.size());
                if (end > 0) entries.emplace_back(rest.substr(0, end));
                rest.remove_prefix(std::min(end + 1, rest.size()));
            }
            record_.performanceDeviceOrder = std::move(entries);
        } else if (!ReadList("performanceDeviceOrder", record_.performanceDeviceOrder)) {
            return false;
        }
        if (!ReadList("expandedUserIDs", record_.expandedUserIDs)) return false;
        if (!ReadEnum("networkThroughputUnit", kThroughputWords, record_.networkThroughputUnit)) {
            return false;
        }
        std::uint32_t textSize = 100;
        if (!ReadUnsigned("textSizePercent", 100, 200, textSize)) return false;
        constexpr std::array<std::uint32_t, 6> kTextSizes = {100, 110, 125, 150, 175, 200};
        const bool known =
            std::find(kTextSizes.begin(), kTextSizes.end(), textSize) != kTextSizes.end();
        record_.textSizePercent = known ? textSize : 100;
        return true;
    }

    const std::vector<JsonMember>& members_;
    SettingsRecord& record_;
    std::string failure_;
    bool startupAppsPage_ = false;
};

SettingsLoadResult Rejected(SettingsLoadStatus status, std::string message) {
    SettingsLoadResult result;
    result.status = status;
    result.message = std::move(message);
    return result;
}

}  // namespace

std::optional<UpdateSpeed> ParseUpdateSpeed(std::string_view word) {
    return ValueOf<UpdateSpeed>(word, kUpdateSpeedWords);
}

std::string SerializeSettings(const SettingsRecord& record) {
    JsonWriter writer(JsonWriterStyle::pretty);
    writer.BeginObject();
    const auto uintMember = [&](std::string_view key, std::uint64_t value) {
        writer.Key(key);
        writer.UInt(value);
    };
    const auto boolMember = [&](std::string_view key, bool value) {
        writer.Key(key);
        writer.Bool(value);
    };
    const auto stringMember = [&](std::string_view key, std::string_view value) {
        writer.Key(key);
        writer.String(value);
    };

    uintMember("schemaVersion", kSettingsSchemaVersion);
    stringMember("theme", WordOf(record.theme, kThemeWords, "system"));
    stringMember("temperatureUnit", WordOf(record.temperatureUnit, kTemperatureWords, "celsius"));
    stringMember("applicationFont", record.applicationFont);
    uintMember("textSizePercent", record.textSizePercent);
    stringMember("applicationLanguage", record.applicationLanguage);
    boolMember("visualBloom", record.visualBloomLevel > 1);
    uintMember("visualBloomLevel", record.visualBloomLevel);
    boolMember("colorKeyedGraphs", record.colorKeyedGraphs);
    boolMember("dashedSummaryGraphLines", record.dashedSummaryGraphLines);
    boolMember("smoothGraphCurves", record.smoothGraphCurves);
    boolMember("highFrequencyVisuals", record.visualFrameRate != 0);
    uintMember("visualFrameRate", record.visualFrameRate);
    boolMember("highlightProcessUpdates", record.highlightProcessUpdates);
    boolMember("showSelfInReports", record.showSelfInReports);
    boolMember("hideMicrosoftServicesAndProcesses", record.hideMicrosoftServicesAndProcesses);
    boolMember("hideKernelThreads", record.hideKernelThreads);
    boolMember("perCoreCpuStatistics", record.perCoreCpuStatistics);
    stringMember("defaultPage", WordOf(record.defaultPage, kDefaultPageWords, "processes"));
    stringMember("updateSpeed", WordOf(record.updateSpeed, kUpdateSpeedWords, "normal"));
    uintMember("graphPixelsPerUpdate", record.graphPixelsPerUpdate);
    boolMember("compressedGraphTime", record.compressedGraphTime);
    uintMember("graphHistoryMultiplier", record.graphHistoryMultiplier);
    boolMember("alwaysOnTop", record.alwaysOnTop);
    boolMember("hideWhenMinimized", record.hideWhenMinimized);
    boolMember("hideOnClose", record.hideOnClose);
    boolMember("showFullAccountName", record.showFullAccountName);
    boolMember("showAllAccountHistory", record.showAllAccountHistory);
    boolMember("confirmEfficiencyMode", record.confirmEfficiencyMode);
    boolMember("diskSpaceSuppressStopConfirm", record.diskSpaceSuppressStopConfirm);
    boolMember("uptimeVisible", record.uptimeVisible);
    writer.Key("popoutOpacity");
    writer.Double(record.popoutOpacity);
    boolMember("popoutOpaqueOnHover", record.popoutOpaqueOnHover);
    boolMember("checkForUpdatesOnStart", record.checkForUpdatesOnStart);
    boolMember("autoUpdateOnStart", record.autoUpdateOnStart);
    boolMember("showSettingsAsDialog", record.showSettingsAsDialog);
    for (const TableColumns& table : kTables) {
        WriteList(writer, table.hiddenKey, record.*table.hidden);
        WriteWidths(writer, table.widthsKey, record.*table.widths);
    }
    stringMember("processTableSortColumn", record.processTableSortColumn);
    stringMember("processTableSortDirection",
                 WordOf(record.processTableSortDirection, kSortDirectionWords, "descending"));
    stringMember("performanceSelectedDeviceKind",
                 DeviceKindName(record.performanceSelectedDeviceKind));
    stringMember("performanceSelectedDeviceId", record.performanceSelectedDeviceId);
    stringMember("networkThroughputUnit",
                 WordOf(record.networkThroughputUnit, kThroughputWords, "bytesPerSecond"));
    WriteList(writer, "performanceDeviceOrder", record.performanceDeviceOrder);
    WriteList(writer, "expandedUserIDs", record.expandedUserIDs);

    // Members of other values first, as they were read; text members after them, from
    // extraStrings, so that an owner changing or erasing its entry is what gets written.
    for (const auto& [key, json] : record.extraJson) {
        if (IsKnownKey(key) || record.extraStrings.count(key) != 0) continue;
        JsonParseResult parsed = ParseJson(json);
        if (parsed.value && parsed.value->AsString() != nullptr) continue;
        writer.Key(key);
        if (parsed.value) {
            WriteJsonValue(writer, *parsed.value);
        } else {
            writer.Null();
        }
    }
    for (const auto& [key, text] : record.extraStrings) {
        if (IsKnownKey(key)) continue;
        stringMember(key, text);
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
    if (!reader.ReadAll()) return Rejected(SettingsLoadStatus::corrupt, reader.Failure());

    for (const JsonMember& member : *members) {
        if (IsKnownKey(member.key)) continue;
        JsonWriter writer;
        WriteJsonValue(writer, member.value);
        result.settings.extraJson.emplace(member.key, writer.Finish());
        if (const std::string* text = member.value.AsString()) {
            result.settings.extraStrings.emplace(member.key, *text);
        }
    }
    result.settings.schemaVersion = kSettingsSchemaVersion;
    result.status = reader.StartupAppsPage() ? SettingsLoadStatus::definitionChanged
                                             : SettingsLoadStatus::loaded;
    return result;
}

}  // namespace kavo::core
