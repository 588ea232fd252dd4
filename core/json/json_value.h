#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::core {

enum class JsonValueKind : std::int32_t {
    null = 0,
    boolean = 1,
    number = 2,
    string = 3,
    array = 4,
    object = 5,
};

struct JsonMember;

// One parsed JSON value owning its whole subtree. Numbers keep their source text and are
// converted only by the reader that asks for them.
class JsonValue {
  public:
    JsonValue() = default;

    static JsonValue MakeNull();
    static JsonValue MakeBool(bool value);
    static JsonValue MakeNumber(std::string text);
    static JsonValue MakeString(std::string bytes);
    static JsonValue MakeArray(std::vector<JsonValue> elements);
    static JsonValue MakeObject(std::vector<JsonMember> members);

    JsonValueKind Kind() const noexcept { return kind_; }

    // Each accessor gives null unless the value is of its kind; the pointers stay valid
    // while the value lives unchanged.
    const std::vector<JsonMember>* AsObject() const noexcept;
    const std::vector<JsonValue>* AsArray() const noexcept;
    const std::string* AsString() const noexcept;
    const std::string* AsNumber() const noexcept;
    const bool* AsBool() const noexcept;
    bool IsNull() const noexcept { return kind_ == JsonValueKind::null; }

    // The value of the first member whose key equals `key` byte for byte, or null.
    static const JsonValue* FindMember(const std::vector<JsonMember>& members,
                                       std::string_view key) noexcept;

    friend bool operator==(const JsonValue&, const JsonValue&);

  private:
    JsonValueKind kind_ = JsonValueKind::null;
    bool boolean_ = false;
    std::string text_;  // number text or string bytes
    std::vector<JsonValue> elements_;
    std::vector<JsonMember> members_;
};

struct JsonMember {
    std::string key;
    JsonValue value;

    friend bool operator==(const JsonMember&, const JsonMember&) = default;
};

}  // namespace kavo::core
