#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/update_speed.h"
#include "core/settings/settings_record.h"

namespace kavo::core {

// The largest settings file that is read; a save never writes a larger one.
inline constexpr std::size_t kSettingsFileSizeCap = 1048576;

// What a read keeps of a document, so that every record it gives can be written back and
// read again within the JSON reader's default limits and the size cap. The excess is
// dropped, with one line on stderr naming how many entries went.
inline constexpr std::size_t kSettingsMaxColumnEntries = 128;  // each hidden list, width map
inline constexpr std::size_t kSettingsMaxIdEntries = 1024;     // device order, expanded users
inline constexpr std::size_t kSettingsMaxExtraMembers = 256;
inline constexpr std::size_t kSettingsMaxExtraValues = 768;   // all values of the extras
inline constexpr std::size_t kSettingsMaxStringBytes = 4096;  // each string setting
// Decoded bytes of all list entries and column names together.
inline constexpr std::size_t kSettingsMaxEntryTextBytes = 131072;

// The pretty-printed settings document, ending in a line break. Throws only what the
// JSON writer throws (a non-finite popoutOpacity).
std::string SerializeSettings(const SettingsRecord& record);

// Reads a settings document; never throws for bad input. The status is loaded,
// definitionChanged or corrupt, and the quarantine path stays empty. Entries beyond the
// bounds above are dropped: list entries and column widths after the first ones, a string
// setting that is too long (the field keeps its value), unknown members after the first
// ones (those with text values first) and, when the written document would pass the size
// cap, the last unknown members kept.
SettingsLoadResult ParseSettingsDocument(std::string_view text);

std::optional<UpdateSpeed> ParseUpdateSpeed(std::string_view word);

}  // namespace kavo::core
