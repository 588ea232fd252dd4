/*
 * Builds JSON values as a tagged union in the loose sense: a factory sets the kind and fills the
 * one field that kind uses, leaving the others at their defaults. Readers ask through the
 * accessors, which test the kind before giving out a pointer into the value. Equality rests on the
 * same tag, so numbers and strings can share one text field without being mixed up.
 */
#include "core/json/json_value.h"

#include <utility>

namespace kavo::core {

JsonValue JsonValue::MakeNull() { return JsonValue(); }

JsonValue JsonValue::MakeBool(bool value) {
    JsonValue result;
    result.kind_ = JsonValueKind::boolean;
    result.boolean_ = value;
    return result;
}

// Takes the text as it comes, without checking that it spells a number.
JsonValue JsonValue::MakeNumber(std::string text) {
    JsonValue result;
    result.kind_ = JsonValueKind::number;
    result.text_ = std::move(text);
    return result;
}

JsonValue JsonValue::MakeString(std::string bytes) {
    JsonValue result;
    result.kind_ = JsonValueKind::string;
    result.text_ = std::move(bytes);
    return result;
}

JsonValue JsonValue::MakeArray(std::vector<JsonValue> elements) {
    JsonValue result;
    result.kind_ = JsonValueKind::array;
    result.elements_ = std::move(elements);
    return result;
}

JsonValue JsonValue::MakeObject(std::vector<JsonMember> members) {
    JsonValue result;
    result.kind_ = JsonValueKind::object;
    result.members_ = std::move(members);
    return result;
}

const std::vector<JsonMember>* JsonValue::AsObject() const noexcept {
    return kind_ == JsonValueKind::object ? &members_ : nullptr;
}

const std::vector<JsonValue>* JsonValue::AsArray() const noexcept {
    return kind_ == JsonValueKind::array ? &elements_ : nullptr;
}

const std::string* JsonValue::AsString() const noexcept {
    return kind_ == JsonValueKind::string ? &text_ : nullptr;
}

const std::string* JsonValue::AsNumber() const noexcept {
    return kind_ == JsonValueKind::number ? &text_ : nullptr;
}

// A pointer rather than a bool, so that a stored false differs from a value that is no boolean.
const bool* JsonValue::AsBool() const noexcept {
    return kind_ == JsonValueKind::boolean ? &boolean_ : nullptr;
}

const JsonValue* JsonValue::FindMember(const std::vector<JsonMember>& members,
                                       std::string_view key) noexcept {
    // A linear scan in document order, so with duplicate keys the earliest wins. The result points
    // into `members` and lasts only as long as that vector is unchanged.
    for (const JsonMember& member : members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    // Comes first because number 1 and string "1" both hold the text 1.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case JsonValueKind::null:
            return true;
        case JsonValueKind::boolean:
            return a.boolean_ == b.boolean_;
        case JsonValueKind::number:
        case JsonValueKind::string:
            // Numbers compare by spelling: 1 and 1.0 are unequal.
            return a.text_ == b.text_;
        case JsonValueKind::array:
            return a.elements_ == b.elements_;
        case JsonValueKind::object:
            // Compares members pairwise in order, so the same members in another order make
            // unequal objects.
            return a.members_ == b.members_;
    }
    return false;
}

}  // namespace kavo::core
