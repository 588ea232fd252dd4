#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The scrambled form of the Settings interlude's picture and sound. The build tool that makes
// the resource and the page that reads it both use these, so writer and reader always agree.
// Header only and free of Qt, so the build tool needs nothing else.
namespace kavo::host::linux_client {

// Typed on the Settings content, this word starts the interlude.
inline constexpr std::string_view kInterludeWord = "nixies";

inline constexpr std::array<std::uint8_t, 8> kInterludeHeaderMask{0x5A, 0xC3, 0x17, 0x8E,
                                                                  0x69, 0x2D, 0xF0, 0x44};
inline constexpr std::array<std::uint8_t, 16> kInterludeKey{
    0x3B, 0x91, 0xE4, 0x07, 0x6C, 0xD2, 0x58, 0xAF, 0x13, 0x7E, 0xC9, 0x25, 0xB0, 0x4A, 0x86, 0xFD};

// Header (two masked big-endian lengths), then picture and sound, every byte from offset 8
// combined with the key at (offset mod 16).
inline std::string EncodeInterludeResource(std::string_view picture, std::string_view sound) {
    std::string out(8 + picture.size() + sound.size(), '\0');
    const auto putLength = [&out](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) out[at + std::size_t(i)] = char(value >> (24 - 8 * i));
    };
    putLength(0, std::uint32_t(picture.size()));
    putLength(4, std::uint32_t(sound.size()));
    for (std::size_t i = 0; i < 8; ++i)
        out[i] = char(std::uint8_t(out[i]) ^ kInterludeHeaderMask[i]);
    std::size_t at = 8;
    for (std::string_view part : {picture, sound}) {
        for (char byte : part) {
            out[at] = char(std::uint8_t(byte) ^ kInterludeKey[at % 16]);
            ++at;
        }
    }
    return out;
}

// The picture and the sound, or nothing when the header does not fit the size.
inline std::optional<std::pair<std::string, std::string>> DecodeInterludeResource(
    std::string_view bytes) {
    if (bytes.size() < 8) return std::nullopt;
    std::array<std::uint8_t, 8> header{};
    for (std::size_t i = 0; i < 8; ++i)
        header[i] = std::uint8_t(bytes[i]) ^ kInterludeHeaderMask[i];
    const auto length = [&header](std::size_t at) {
        return (std::uint64_t(header[at]) << 24) | (std::uint64_t(header[at + 1]) << 16) |
               (std::uint64_t(header[at + 2]) << 8) | std::uint64_t(header[at + 3]);
    };
    const std::uint64_t pictureLength = length(0);
    const std::uint64_t soundLength = length(4);
    const std::uint64_t payload = bytes.size() - 8;
    if (pictureLength == 0 || soundLength == 0 || pictureLength > payload ||
        soundLength != payload - pictureLength)
        return std::nullopt;
    std::string plain(bytes.substr(8));
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = char(std::uint8_t(plain[i]) ^ kInterludeKey[(i + 8) % 16]);
    std::string sound = plain.substr(std::size_t(pictureLength));
    plain.resize(std::size_t(pictureLength));
    return std::make_pair(std::move(plain), std::move(sound));
}

}  // namespace kavo::host::linux_client
