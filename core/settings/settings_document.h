#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/engine/update_speed.h"
#include "core/settings/settings_record.h"

namespace kavo::core {

// The pretty-printed settings document, ending in a line break. Throws only what the
// JSON writer throws (a non-finite popoutOpacity).
std::string SerializeSettings(const SettingsRecord& record);

// Reads a settings document; never throws for bad input. The status is loaded,
// definitionChanged or corrupt, and the quarantine path stays empty.
SettingsLoadResult ParseSettingsDocument(std::string_view text);

std::optional<UpdateSpeed> ParseUpdateSpeed(std::string_view word);

}  // namespace kavo::core
