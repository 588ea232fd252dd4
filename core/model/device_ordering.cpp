/*
 * Puts disks into display order by name while devices of other kinds stay where they are. A name
 * that looks like a kernel disk is split into prefix, drive letters and partition digits, and the
 * parts are compared in that order; other names are compared as natural text. Each comparison only
 * says less or not less, so a caller that must recognise a tie asks a second time with the
 * arguments swapped. No state is kept between calls.
 */
#include "core/model/device_ordering.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "core/model/byte_order.h"

namespace kavo::core {
namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool IsLowerLetter(char c) noexcept { return c >= 'a' && c <= 'z'; }

// A kernel disk name seen as prefix, drive letters and partition digits. Views into the
// name, so comparing allocates nothing.
struct BlockDeviceName {
    bool structured = false;
    std::string_view prefix;
    std::string_view letters;
    std::string_view digits;
};

std::size_t RunEnd(std::string_view text, std::size_t from, bool (*belongs)(char)) noexcept {
    while (from < text.size() && belongs(text[from])) ++from;
    return from;
}

BlockDeviceName SplitBlockDeviceName(std::string_view name) noexcept {
    static constexpr std::array<std::string_view, 4> kPrefixes = {"sd", "vd", "hd", "xvd"};
    for (const std::string_view prefix : kPrefixes) {
        if (!name.starts_with(prefix)) continue;
        const std::size_t lettersEnd = RunEnd(name, prefix.size(), IsLowerLetter);
        const std::size_t digitsEnd = RunEnd(name, lettersEnd, IsDigit);
        // At least one letter is required and the digits must reach the end, so sd, sd1 and sda1x
        // are all treated as plain names. Trying further prefixes is pointless, since the four
        // start with different letters.
        if (lettersEnd == prefix.size() || digitsEnd != name.size()) return {};
        // For sda12 the parts are sd, a and 12; for sda the digits are empty.
        return {true, name.substr(0, prefix.size()),
                name.substr(prefix.size(), lettersEnd - prefix.size()), name.substr(lettersEnd)};
    }
    return {};
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) noexcept {
    std::size_t i = 0;
    std::size_t j = 0;
    while (true) {
        // Testing b first makes equal strings give false, as a sort comparator must; a proper
        // prefix then comes before the longer string.
        if (j == b.size()) return false;
        if (i == a.size()) return true;
        const char x = a[i];
        const char y = b[j];
        if (IsDigit(x) && IsDigit(y)) {
            const std::size_t runEndA = RunEnd(a, i, IsDigit);
            const std::size_t runEndB = RunEnd(b, j, IsDigit);
            std::size_t significantA = i;
            while (significantA < runEndA && a[significantA] == '0') ++significantA;
            std::size_t significantB = j;
            while (significantB < runEndB && b[significantB] == '0') ++significantB;
            // With leading zeros skipped, the longer run is the larger number: 9 has one digit and
            // 10 has two, so 9 comes first. Nothing is converted to an integer, so long runs
            // cannot overflow. A run of zeros alone counts 0 digits.
            const std::size_t countA = runEndA - significantA;
            const std::size_t countB = runEndB - significantB;
            if (countA != countB) return countA < countB;
            // Digits of equal count compare as numbers when compared as text.
            const int byValue =
                a.substr(significantA, countA).compare(b.substr(significantB, countB));
            if (byValue != 0) return byValue < 0;
            const std::size_t lengthA = runEndA - i;
            const std::size_t lengthB = runEndB - j;
            // Equal numbers still differ by their zeros, 7 before 007, so only byte-identical
            // strings end in a tie.
            if (lengthA != lengthB) return lengthA < lengthB;
            i = runEndA;
            j = runEndB;
            continue;
        }
        if (IsDigit(x) != IsDigit(y)) return IsDigit(x);
        // Plain char may be signed, which would put bytes from 0x80 upwards before ASCII.
        const auto ux = static_cast<unsigned char>(x);
        const auto uy = static_cast<unsigned char>(y);
        if (ux != uy) return ux < uy;
        ++i;
        ++j;
    }
}

bool BlockDeviceNameLess(std::string_view a, std::string_view b) noexcept {
    const BlockDeviceName splitA = SplitBlockDeviceName(a);
    const BlockDeviceName splitB = SplitBlockDeviceName(b);
    // A structured name ranks among the plain ones as its bare prefix.
    const std::string_view keyA = splitA.structured ? splitA.prefix : a;
    const std::string_view keyB = splitB.structured ? splitB.prefix : b;
    if (NaturalLess(keyA, keyB)) return true;
    if (NaturalLess(keyB, keyA)) return false;
    // On equal keys the plain name goes first, so a device called just sd precedes sda.
    if (splitA.structured != splitB.structured) return !splitA.structured;
    if (!splitA.structured) return false;
    // Drive letters as the kernel hands them out: every one-letter drive before the two-letter
    // ones.
    if (splitA.letters.size() != splitB.letters.size()) {
        return splitA.letters.size() < splitB.letters.size();
    }
    if (const int byLetters = splitA.letters.compare(splitB.letters); byLetters != 0) {
        return byLetters < 0;
    }
    // Empty digits sort first, giving sda, sda2, sda10.
    return NaturalLess(splitA.digits, splitB.digits);
}

bool DeviceOrderLess(const DeviceSnapshot& a, const DeviceSnapshot& b) noexcept {
    if (BlockDeviceNameLess(a.name, b.name)) return true;
    if (BlockDeviceNameLess(b.name, a.name)) return false;
    return ByteStringLess(a.key.id, b.key.id);
}

void OrderDisksByName(std::vector<DeviceSnapshot>& devices) {
    std::vector<std::size_t> slots;
    for (std::size_t index = 0; index < devices.size(); ++index) {
        if (devices[index].key.kind == DeviceKind::disk) slots.push_back(index);
    }
    if (slots.empty()) return;
    std::vector<DeviceSnapshot> disks;
    disks.reserve(slots.size());
    for (const std::size_t slot : slots) disks.push_back(std::move(devices[slot]));
    std::stable_sort(disks.begin(), disks.end(), DeviceOrderLess);
    // Slots were collected in ascending order, so the k-th sorted disk lands in the k-th disk
    // position: cpu, sdb, network, sda becomes cpu, sda, network, sdb. This also refills each
    // element that was moved from above.
    for (std::size_t k = 0; k < slots.size(); ++k) devices[slots[k]] = std::move(disks[k]);
}

}  // namespace kavo::core
