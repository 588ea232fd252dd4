#pragma once

#include "core/json/json_value.h"
#include "core/json/json_writer.h"

namespace kavo::core {

// Writes a parsed value back unchanged: numbers keep their literal text, members their
// document order.
void WriteJsonValue(JsonWriter& writer, const JsonValue& value);

}  // namespace kavo::core
