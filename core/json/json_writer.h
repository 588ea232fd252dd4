#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::core {

enum class JsonWriterStyle : std::int32_t {
    compact = 0,
    pretty = 1,
};

// Streaming producer of JSON text. Every misuse throws before anything is appended, so a
// document handed out by Finish is always well formed.
class JsonWriter {
  public:
    explicit JsonWriter(JsonWriterStyle style = JsonWriterStyle::compact, bool escapeSlash = false);

    // Room for `bytes` of text up front, for callers that know roughly how long it gets.
    void Reserve(std::size_t bytes) { text_.reserve(bytes); }

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);
    void String(std::string_view value);
    void Bool(bool value);
    void Null();
    void Int(std::int64_t value);
    void UInt(std::uint64_t value);
    void Double(double value);
    // The caller vouches that `text` is a valid JSON number; it is copied unchecked.
    void RawNumber(std::string_view text);
    std::string Finish();

    // A key and its value: the common case inside an object.
    void StringMember(std::string_view key, std::string_view value) {
        Key(key);
        String(value);
    }
    void BoolMember(std::string_view key, bool value) {
        Key(key);
        Bool(value);
    }
    void IntMember(std::string_view key, std::int64_t value) {
        Key(key);
        Int(value);
    }
    void UIntMember(std::string_view key, std::uint64_t value) {
        Key(key);
        UInt(value);
    }
    void DoubleMember(std::string_view key, double value) {
        Key(key);
        Double(value);
    }

    // Values started so far (objects, arrays, strings, numbers, booleans, nulls; keys are not
    // values), as a reader counts them against its value limit. Finish keeps the count.
    std::uint64_t ValueCount() const noexcept { return valueCount_; }

  private:
    enum class FrameKind : std::int32_t { object = 0, array = 1 };
    struct Frame {
        FrameKind kind = FrameKind::object;
        bool first = true;
        bool keyPending = false;
    };

    void ValueStart();
    void Separator(Frame& frame);
    void Close(char closing);
    void Indent(std::size_t levels);
    void QuotedString(std::string_view value);

    std::string text_;
    std::vector<Frame> frames_;
    JsonWriterStyle style_;
    bool rootWritten_ = false;
    bool escapeSlash_;
    std::uint64_t valueCount_ = 0;
};

}  // namespace kavo::core
