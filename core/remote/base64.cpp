/*
 * Converts bytes to padded Base64 text and back, using the standard alphabet with '+' and '/'.
 * Both directions work on 24-bit groups, three bytes against four characters, and share one
 * alphabet, from which the decode table is built at compile time. Decoding accepts no line breaks
 * or spaces and gives no partial result on failure.
 */
#include "core/remote/base64.h"

#include <array>

namespace kavo::core::remote {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    // Unused entries need -1 because 0 is a real value, that of 'A'. '=' stays at -1 too.
    for (auto& entry : table) entry = -1;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> kDecodeTable = MakeDecodeTable();

}  // namespace

std::string EncodeBase64(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    // Rounds up to whole groups: 7 bytes need 3 groups, 12 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // "Man" is 0x4D616E, which splits into 19, 22, 5, 46 and gives "TWFu".
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text.push_back(kAlphabet[(group >> 18) & 0x3F]);
        text.push_back(kAlphabet[(group >> 12) & 0x3F]);
        text.push_back(kAlphabet[(group >> 6) & 0x3F]);
        text.push_back(kAlphabet[group & 0x3F]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte fills two characters, the second padded with zero bits: 0x4D gives "TQ==".
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        text.push_back(kAlphabet[(group >> 18) & 0x3F]);
        text.push_back(kAlphabet[(group >> 12) & 0x3F]);
        text.append("==");
    } else if (rest == 2) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        text.push_back(kAlphabet[(group >> 18) & 0x3F]);
        text.push_back(kAlphabet[(group >> 12) & 0x3F]);
        text.push_back(kAlphabet[(group >> 6) & 0x3F]);
        text.push_back('=');
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    // Padding is mandatory. Empty text passes and decodes to no bytes.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t start = 0; start < text.size(); start += 4) {
        std::size_t dataCharacters = 4;
        // Padding is recognized only at the end of the last group; elsewhere '=' reaches the table
        // and fails.
        if (start + 4 == text.size() && text[start + 3] == '=') {
            dataCharacters = text[start + 2] == '=' ? 2 : 3;
        }
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < dataCharacters; ++k) {
            // The cast keeps the index within 0 to 255 where `char` is signed.
            const std::int8_t sextet = kDecodeTable[static_cast<unsigned char>(text[start + k])];
            if (sextet < 0) return std::nullopt;
            group |= static_cast<std::uint32_t>(sextet) << (18 - 6 * k);
        }
        // Two data characters yield one byte, three yield two, four yield three; each cast keeps
        // the low eight bits.
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (dataCharacters >= 3) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (dataCharacters == 4) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace kavo::core::remote
