#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/json/json_reader.h"
#include "core/json/json_value.h"
#include "core/json/json_writer.h"

// The JSON layer every message of the remote viewer protocol and the server's state file
// share: parsing under the protocol's limits, the presence rule (a null member is absent),
// typed readers, the type words and a writer that refuses non-finite numbers.
namespace kavo::core::remote {

enum class MessageType : std::int32_t {
    c = 0,
    a = 1,
    refusal = 2,
    sessionReady = 3,
    content = 4,
    performance = 5,
    heartbeat = 6,
    n = 7,
    deviceDetail = 8,
    deviceSeries = 9,
};

enum class HandshakeType : std::int32_t {
    pairingHello = 0,
    pairingAccept = 1,
    pairingGrant = 2,
    sessionHello = 3,
    sessionAccept = 4,
    sessionProof = 5,
};

enum class RefusalReason : std::int32_t {
    pair = 0,
    version = 1,
    off = 2,
    full = 3,
    revoked = 4,
};

JsonLimits RemoteJsonLimits() noexcept;

// Present only when the text parses under RemoteJsonLimits and its root is an object.
std::optional<JsonValue> ParseRemoteJson(std::string_view text);

// The member under `key` when it exists and is not null; the presence rule of every decoder.
const JsonValue* FindPresentMember(const JsonValue& object, std::string_view key) noexcept;

std::optional<std::string> ReadJsonString(const JsonValue& value);
std::optional<double> ReadJsonNumber(const JsonValue& value) noexcept;
std::optional<bool> ReadJsonBool(const JsonValue& value) noexcept;
std::optional<std::int64_t> ReadJsonInt64(const JsonValue& value) noexcept;
// Out-of-range integers are clamped to the 32-bit range, not refused.
std::optional<std::int32_t> ReadJsonInt32(const JsonValue& value) noexcept;
std::optional<std::uint64_t> ReadJsonUInt64(const JsonValue& value) noexcept;
std::optional<std::vector<std::uint8_t>> ReadJsonBase64(const JsonValue& value);
// Null gives a present result holding no number.
std::optional<std::optional<double>> ReadJsonNumberOrNull(const JsonValue& value) noexcept;

// Absent when `value` is not an array or any element reader gives nothing.
template <typename Reader>
auto ReadJsonArray(const JsonValue& value, Reader&& elementReader) -> std::optional<
    std::vector<typename std::invoke_result_t<Reader&, const JsonValue&>::value_type>> {
    using Element = typename std::invoke_result_t<Reader&, const JsonValue&>::value_type;
    const std::vector<JsonValue>* elements = value.AsArray();
    if (elements == nullptr) return std::nullopt;
    std::vector<Element> result;
    result.reserve(elements->size());
    for (const JsonValue& element : *elements) {
        auto read = elementReader(element);
        if (!read) return std::nullopt;
        result.push_back(std::move(*read));
    }
    return result;
}

std::optional<std::vector<std::optional<double>>> ReadJsonNumberArray(const JsonValue& value);

// Reads the members of one object under the presence rule into a record, remembering whether
// every required member was present and every present member was of its type. A value that
// is not an object is never valid.
class JsonMembers {
  public:
    explicit JsonMembers(const JsonValue& object) noexcept
        : object_(object), valid_(object.AsObject() != nullptr) {}

    template <typename Reader, typename Field>
    void Required(std::string_view key, Reader&& reader, Field& field) {
        const JsonValue* value = FindPresentMember(object_, key);
        if (value == nullptr) {
            valid_ = false;
            return;
        }
        auto read = reader(*value);
        if (!read) {
            valid_ = false;
            return;
        }
        field = std::move(*read);
    }

    // Absent or null leaves `field` empty; a present value of the wrong type spoils the object.
    template <typename Reader, typename Field>
    void Optional(std::string_view key, Reader&& reader, std::optional<Field>& field) {
        field.reset();
        const JsonValue* value = FindPresentMember(object_, key);
        if (value == nullptr) return;
        auto read = reader(*value);
        if (!read) {
            valid_ = false;
            return;
        }
        field = std::move(*read);
    }

    bool Valid() const noexcept { return valid_; }

  private:
    const JsonValue& object_;
    bool valid_;
};

// Fills a record from the members of one object value; the record only when all were read.
template <typename Record, typename Fill>
std::optional<Record> ReadJsonObject(const JsonValue& value, Fill&& fill) {
    JsonMembers members(value);
    Record record;
    fill(members, record);
    if (!members.Valid()) return std::nullopt;
    return record;
}

// The same for a whole message text, parsed with ParseRemoteJson.
template <typename Record, typename Fill>
std::optional<Record> DecodeRemoteObject(std::string_view text, Fill&& fill) {
    const std::optional<JsonValue> root = ParseRemoteJson(text);
    if (!root) return std::nullopt;
    return ReadJsonObject<Record>(*root, std::forward<Fill>(fill));
}

// The words of a wire enumeration, indexed by its value: a word not in the table parses to
// nothing, and a value outside it writes the empty text.
template <typename Enum, std::size_t N>
std::optional<Enum> ParseWireWord(const std::array<std::string_view, N>& words,
                                  std::string_view word) noexcept {
    for (std::size_t i = 0; i < N; ++i) {
        if (words[i] == word) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

template <typename Enum, std::size_t N>
std::string_view WireWordOf(const std::array<std::string_view, N>& words, Enum value) noexcept {
    const auto index = static_cast<std::int32_t>(value);
    if (index < 0 || static_cast<std::size_t>(index) >= N) return {};
    return words[static_cast<std::size_t>(index)];
}

// A member holding one word of an enumeration, read by that enumeration's parser.
template <auto Parse>
auto ReadJsonWord(const JsonValue& value) noexcept -> decltype(Parse(std::string_view{})) {
    const std::string* word = value.AsString();
    if (word == nullptr) return std::nullopt;
    return Parse(*word);
}

std::optional<MessageType> ParseMessageType(std::string_view word) noexcept;
std::optional<HandshakeType> ParseHandshakeType(std::string_view word) noexcept;
std::optional<RefusalReason> ParseRefusalReason(std::string_view word) noexcept;
std::optional<MessageType> ReadMessageType(const JsonValue& value) noexcept;
std::optional<HandshakeType> ReadHandshakeType(const JsonValue& value) noexcept;
std::optional<MessageType> PeekMessageType(std::string_view text);
std::optional<HandshakeType> PeekHandshakeType(std::string_view text);

// Out-of-range values give the empty text.
std::string_view MessageTypeName(MessageType type) noexcept;
std::string_view HandshakeTypeName(HandshakeType type) noexcept;
std::string_view RefusalReasonName(RefusalReason reason) noexcept;

// Compact, with '/' escaped.
JsonWriter MakeRemoteWriter();
void WriteMessageType(JsonWriter& writer, MessageType type);
void WriteHandshakeType(JsonWriter& writer, HandshakeType type);
// One string value; the caller writes the key first.
void WriteBase64(JsonWriter& writer, const std::vector<std::uint8_t>& bytes);
// A key and its value.
void WriteBytesMember(JsonWriter& writer, std::string_view key,
                      const std::vector<std::uint8_t>& bytes);

// A message holding a number that is not finite is never sent in part: the number is written
// as null so the document stays well formed, and Finish then gives nothing and wipes what was
// written.
class RemoteJsonWriter {
  public:
    RemoteJsonWriter();

    void Number(double x);
    void OptionalNumberMember(std::string_view key, std::optional<double> x);
    void WriteNumberArray(const std::vector<std::optional<double>>& values);
    std::optional<std::string> Finish();

    JsonWriter writer;
    bool allNumbersFinite = true;
};

// Plain decimals for 0.0001 <= |x| <= 2^53, exponent form otherwise, always with the
// shortest digits that read back exactly. Throws std::invalid_argument for NaN and infinity.
std::string FormatRemoteNumber(double x);
std::string FormatShortestScientific(double x);

}  // namespace kavo::core::remote
