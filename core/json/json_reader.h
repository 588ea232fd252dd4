#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_value.h"

namespace kavo::core {

// Bounds on what one document may cost; every limit is tested as the value, element or
// byte is added, so hostile input cannot make the parser allocate or recurse beyond them.
struct JsonLimits {
    std::uint64_t maxDepth = 64;
    std::uint64_t maxValues = 4096;
    std::uint64_t maxArrayElements = 4096;
    std::uint64_t maxObjectMembers = 1024;
    std::uint64_t maxStringBytes = 1048576;
    std::uint64_t maxNumberChars = 1024;
};

enum class JsonErrorKind : std::int32_t {
    none = 0,
    syntax = 1,
    duplicateKey = 2,
    nestingLimit = 3,
    valueLimit = 4,
    containerLimit = 5,
    lengthLimit = 6,
    trailingData = 7,
};

struct JsonParseResult {
    std::optional<JsonValue> value;
    JsonErrorKind errorKind = JsonErrorKind::none;
    std::string message;
};

// Reads exactly one RFC 8259 value; the first error is reported with its byte offset.
JsonParseResult ParseJson(std::string_view text, const JsonLimits& limits = JsonLimits{});

// Plain decimal digits without sign or leading zero, up to 18446744073709551615.
std::optional<std::uint64_t> ParseUnsignedDecimal(std::string_view text) noexcept;

// Locale-independent decimal to double, nearest value; overflow and a nonzero number that
// underflows to zero give no result, subnormal results are kept.
std::optional<double> ParseJsonNumber(std::string_view text) noexcept;

// The number `value` holds, as ParseJsonNumber reads it; none for a missing value (null
// pointer), one of another type, or a number the converter cannot represent.
std::optional<double> JsonNumberOf(const JsonValue* value) noexcept;

}  // namespace kavo::core
