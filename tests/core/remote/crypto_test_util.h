/*
 * Supplies the conversions and repeatable random bytes that the crypto tests build their inputs
 * from. Hex and Hex32 decode published vectors and throw on characters or sizes they cannot
 * accept, so a mistyped vector stops the test; ToHex turns results back into comparable text.
 * SeededBytes advances one internal state with every draw, so a test's inputs depend on its seed
 * and on the order of its calls.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/crypto/sha256.h"
#include "core/remote/secret_bytes.h"

namespace kavo::core::remote::testing {

// Hex text (spaces and colons ignored) to bytes.
inline std::vector<std::uint8_t> Hex(std::string_view text) {
    std::vector<std::uint8_t> out;
    // Holds the first digit of a pair, or -1 when none is waiting. Separators leave it alone, so a
    // pair may be split by a space.
    int high = -1;
    for (char ch : text) {
        int nibble;
        if (ch >= '0' && ch <= '9')
            nibble = ch - '0';
        else if (ch >= 'a' && ch <= 'f')
            nibble = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F')
            nibble = ch - 'A' + 10;
        else if (ch == ' ' || ch == ':' || ch == '\n')
            continue;
        else
            throw std::invalid_argument("bad hex");
        if (high < 0) {
            high = nibble;
        } else {
            out.push_back(static_cast<std::uint8_t>(high << 4 | nibble));
            high = -1;
        }
    }
    return out;
}

inline Bytes32 Hex32(std::string_view text) {
    const std::vector<std::uint8_t> bytes = Hex(text);
    // Checked before the copy, which would otherwise write past the fixed array or leave part of
    // it unset.
    if (bytes.size() != 32) throw std::invalid_argument("not 32 bytes");
    Bytes32 out;
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out;
}

template <typename Range>
std::string ToHex(const Range& bytes) {
    return core::ToLowerHex(bytes.data(), bytes.size());
}

// first, first + 1, ... as in the published vectors.
inline std::vector<std::uint8_t> Sequence(std::uint8_t first, std::size_t count) {
    std::vector<std::uint8_t> out(count);
    // The cast wraps modulo 256, so a sequence that passes 0xff continues at 0.
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<std::uint8_t>(first + i);
    return out;
}

inline std::vector<std::uint8_t> Text(std::string_view text) { return {text.begin(), text.end()}; }

// Deterministic bytes for seeded comparisons (splitmix64).
class SeededBytes {
  public:
    explicit SeededBytes(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    std::vector<std::uint8_t> Bytes(std::size_t count) {
        std::vector<std::uint8_t> out(count);
        // Spends a whole 64-bit draw on each byte and keeps the low 8 bits. An added or removed
        // byte therefore shifts all later values from the same generator.
        for (auto& byte : out) byte = static_cast<std::uint8_t>(Next());
        return out;
    }
    Bytes32 Key() {
        Bytes32 out;
        for (auto& byte : out) byte = static_cast<std::uint8_t>(Next());
        return out;
    }

  private:
    std::uint64_t state_;
};

}  // namespace kavo::core::remote::testing
