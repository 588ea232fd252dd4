/*
 * Implements the key orderings for devices, engines, sessions, startup items and installed
 * applications. Each one compares its fields from the most to the least significant and stops at
 * the first difference, using byte order for text. Where both a key tuple and a full record can be
 * compared, the two overloads pass their fields to one shared helper, so a container of keys and a
 * sorted list of records agree on the order.
 */
#include <tuple>

#include "core/model/byte_order.h"
#include "core/model/device_snapshot.h"
#include "core/model/inventory_records.h"
#include "core/model/session_snapshot.h"

namespace kavo::core {
namespace {

// -1, 0 or 1 in byte order.
int CompareBytes(std::string_view a, std::string_view b) noexcept {
    // Two one-way tests are needed because a single false could mean either equal or greater.
    if (ByteStringLess(a, b)) return -1;
    if (ByteStringLess(b, a)) return 1;
    return 0;
}

// The device order is asked both ways, and only when neither device comes first do the engine id
// and then the index decide. Engines of one device therefore stay next to each other in sorted
// data.
bool EngineKeyLess(const DeviceKey& deviceA, std::string_view idA, std::uint32_t indexA,
                   const DeviceKey& deviceB, std::string_view idB, std::uint32_t indexB) noexcept {
    const DeviceKeyLess deviceLess;
    if (deviceLess(deviceA, deviceB)) return true;
    if (deviceLess(deviceB, deviceA)) return false;
    if (const int byId = CompareBytes(idA, idB); byId != 0) return byId < 0;
    return indexA < indexB;
}

bool SessionLess(std::uint32_t numberA, std::uint64_t discriminatorA, std::string_view accountA,
                 std::uint32_t numberB, std::uint64_t discriminatorB,
                 std::string_view accountB) noexcept {
    // The account name is reached only when both numbers are equal.
    if (numberA != numberB) return numberA < numberB;
    if (discriminatorA != discriminatorB) return discriminatorA < discriminatorB;
    return ByteStringLess(accountA, accountB);
}

}  // namespace

bool DeviceKeyLess::operator()(const DeviceKey& a, const DeviceKey& b) const noexcept {
    if (a.kind != b.kind) {
        // The signed cast puts an unlisted negative kind before cpu, which is 0.
        return static_cast<std::int32_t>(a.kind) < static_cast<std::int32_t>(b.kind);
    }
    if (const int byId = CompareBytes(a.id, b.id); byId != 0) return byId < 0;
    return a.discriminator < b.discriminator;
}

bool DeviceKeyTextLess::operator()(const DeviceKeyText& a, const DeviceKeyText& b) const noexcept {
    return EngineKeyLess(std::get<0>(a), std::get<1>(a), std::get<2>(a), std::get<0>(b),
                         std::get<1>(b), std::get<2>(b));
}

bool DeviceKeyTextLess::operator()(const DeviceEngineRecord& a,
                                   const DeviceEngineRecord& b) const noexcept {
    // The argument order must match the tuple's: device, engine id, index.
    return EngineKeyLess(a.device, a.engineId, a.engineIndex, b.device, b.engineId, b.engineIndex);
}

bool SessionKeyLess::operator()(const SessionKey& a, const SessionKey& b) const noexcept {
    return SessionLess(std::get<0>(a), std::get<1>(a), std::get<2>(a), std::get<0>(b),
                       std::get<1>(b), std::get<2>(b));
}

bool SessionKeyLess::operator()(const SessionSnapshot& a, const SessionSnapshot& b) const noexcept {
    return SessionLess(a.sessionNumber, a.discriminator, a.accountName, b.sessionNumber,
                       b.discriminator, b.accountName);
}

bool StartupItemKeyLess::operator()(const StartupItemSnapshot& a,
                                    const StartupItemSnapshot& b) const noexcept {
    if (a.source != b.source) {
        return static_cast<std::int32_t>(a.source) < static_cast<std::int32_t>(b.source);
    }
    if (const int byLocation = CompareBytes(a.location, b.location); byLocation != 0) {
        return byLocation < 0;
    }
    // As the last field, the entry name needs no tie test: equal names give false, meaning the
    // items are equivalent.
    return ByteStringLess(a.entryName, b.entryName);
}

bool InstalledAppKeyLess::operator()(const InstalledAppSnapshot& a,
                                     const InstalledAppSnapshot& b) const noexcept {
    if (a.source != b.source) {
        return static_cast<std::int32_t>(a.source) < static_cast<std::int32_t>(b.source);
    }
    // Name and version take no part, so two entries with the same source and id are equivalent
    // here.
    return ByteStringLess(a.id, b.id);
}

}  // namespace kavo::core
