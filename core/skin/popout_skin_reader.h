#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/json/json_value.h"
#include "core/skin/popout_skin.h"

namespace kavo::core {

// Skin documents come from anyone; a larger one is refused before it is parsed.
inline constexpr std::size_t kPopoutSkinDocumentMaxBytes = 262144;

enum class PopoutSkinLoadStatus : std::uint8_t {
    loaded = 0,
    unreadable = 1,   // not JSON within the parser's limits, or the root is not an object
    otherFormat = 2,  // "format" is an integer other than 1
    invalid = 3,      // too large, a bad "format", or a missing or bad identity
};

struct PopoutSkinLoadResult {
    PopoutSkinLoadStatus status = PopoutSkinLoadStatus::invalid;
    std::optional<std::int32_t> format;  // whenever "format" read as an integer
    std::optional<PopoutSkin> skin;      // exactly when loaded
};

// Reads one skin document (a folder's "skin.json" or a whole ".kavoskin" file). Forgiving:
// apart from the size cap, the JSON, "format" and the identity, every bad value is clamped,
// cut, defaulted or ignored. `picturesAllowed` is false for a single-file skin, which has no
// folder to hold pictures. Pure: no file access, safe on any thread.
PopoutSkinLoadResult LoadPopoutSkinDocument(std::string_view document, bool picturesAllowed);

// Reads a parsed root object over the default skin; empty exactly when "id" or "name" is
// missing or invalid.
std::optional<PopoutSkin> ParsePopoutSkin(const JsonValue& root, bool picturesAllowed);

// A picture name that is safe as a plain file name on every common file system: no path
// separators or reserved characters, no leading dot, no device name as its stem.
bool IsPortableFileName(std::string_view name);

}  // namespace kavo::core
