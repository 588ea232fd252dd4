#pragma once

#include <string_view>

#include "core/json/json_writer.h"

namespace kavo::core {

// An array member holding one object per item; `write` adds the members of each object.
template <typename Items, typename WriteItem>
void WriteObjectArrayMember(JsonWriter& writer, std::string_view key, const Items& items,
                            WriteItem&& write) {
    writer.Key(key);
    writer.BeginArray();
    for (const auto& item : items) {
        writer.BeginObject();
        write(item);
        writer.EndObject();
    }
    writer.EndArray();
}

}  // namespace kavo::core
