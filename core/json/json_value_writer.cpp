/*
 * Walks a value tree depth first and replays it as calls on the writer, which adds the commas,
 * indentation and escapes. Call depth grows with the nesting of the value.
 */
#include "core/json/json_value_writer.h"

namespace kavo::core {

void WriteJsonValue(JsonWriter& writer, const JsonValue& value) {
    switch (value.Kind()) {
        case JsonValueKind::null:
            writer.Null();
            return;
        case JsonValueKind::boolean:
            // The accessor cannot give null here, since the case has already matched the kind.
            writer.Bool(*value.AsBool());
            return;
        case JsonValueKind::number:
            writer.RawNumber(*value.AsNumber());
            return;
        case JsonValueKind::string:
            writer.String(*value.AsString());
            return;
        case JsonValueKind::array:
            writer.BeginArray();
            for (const JsonValue& element : *value.AsArray()) WriteJsonValue(writer, element);
            writer.EndArray();
            return;
        case JsonValueKind::object:
            writer.BeginObject();
            for (const JsonMember& member : *value.AsObject()) {
                // The key must come first: the writer throws on an object value with no pending
                // key.
                writer.Key(member.key);
                WriteJsonValue(writer, member.value);
            }
            writer.EndObject();
            return;
    }
}

}  // namespace kavo::core
