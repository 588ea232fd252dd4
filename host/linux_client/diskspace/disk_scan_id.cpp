/*
 * Draws 128 random bits and writes them out as a UUID string.
 */
#include "host/linux_client/diskspace/disk_scan_id.h"

#include <array>
#include <cstdint>
#include <random>

namespace kavo::host::linux_client {

std::string NewDiskScanId() {
    std::random_device device("default");
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t draw = 0; draw < 4; ++draw) {
        const std::uint32_t value = device();
        for (std::size_t k = 0; k < 4; ++k)
            bytes[draw * 4 + k] = std::uint8_t(value >> (24 - 8 * k));
    }
    // Byte 6 carries the version in its high half: 0xAB becomes 0x4B. Byte 8 carries the variant
    // in its top two bits: 0xFF becomes 0xBF.
    bytes[6] = std::uint8_t(0x40 | (bytes[6] & 0x0F));
    bytes[8] = std::uint8_t(0x80 | (bytes[8] & 0x3F));
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string id;
    id.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes give groups of 8-4-4-4-12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) id.push_back('-');
        id.push_back(kDigits[bytes[i] >> 4]);
        id.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return id;
}

}  // namespace kavo::host::linux_client
