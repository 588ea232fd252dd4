/*
 * Checks the comparators that order device, engine, session, process and inventory keys, together
 * with the byte string order. Many pairs differ in an early field while later fields point the
 * other way, so a comparator that reads its fields in the wrong order fails. ExpectStrictlyBefore
 * asks in both directions, which catches a comparison that holds both ways. Two tests also fill a
 * std::map to show which keys share an entry.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "core/model/byte_order.h"
#include "core/model/device_snapshot.h"
#include "core/model/inventory_records.h"
#include "core/model/process_snapshot.h"
#include "core/model/session_snapshot.h"

namespace kavo::core {
namespace {

// The largest unsigned values often stand on the later side of a pair. Read as signed numbers they
// would be -1 and sort first, so a signed comparison fails.
constexpr std::uint32_t kMax32 = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint64_t kMax64 = std::numeric_limits<std::uint64_t>::max();

// Checks that `less` puts a strictly before b.
template <typename Less, typename T>
void ExpectStrictlyBefore(const Less& less, const T& a, const T& b) {
    EXPECT_TRUE(less(a, b));
    EXPECT_FALSE(less(b, a));
}

TEST(KeyComparatorsTest, ByteStringsCompareUnsignedWithPrefixFirst) {
    // Bytes compare as unsigned, so 0x80 follows z; as a signed char it would be negative and come
    // first. A string sorts before any longer string that starts with it.
    const struct {
        std::string a;
        std::string b;
    } cases[] = {
        {"", "a"}, {"sd", "sda"}, {"a", "b"}, {"z", "\x80"}, {"\x7f", "\x80"}, {"\x80", "\xff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " < " + c.b);
        ExpectStrictlyBefore(ByteStringLess, std::string_view(c.a), std::string_view(c.b));
    }
    EXPECT_FALSE(ByteStringLess("same", "same"));
}

TEST(KeyComparatorsTest, DeviceKeysOrderByKindThenIdThenDiscriminator) {
    const DeviceKeyLess less;
    // In the cpu and memory pair the kind decides, although id and discriminator point the other
    // way. The kind compares as a signed number: -1 precedes cpu, which is 0, in spite of its
    // greater id.
    const struct {
        DeviceKey a;
        DeviceKey b;
    } cases[] = {
        {{DeviceKind::disk, "sda", 1}, {DeviceKind::disk, "sda", 2}},
        {{DeviceKind::cpu, "z", 9}, {DeviceKind::memory, "a", 0}},
        {{DeviceKind::disk, "sd", 7}, {DeviceKind::disk, "sda", 0}},
        {{DeviceKind::disk, "z", 0}, {DeviceKind::disk, "\x80", 0}},
        {{static_cast<DeviceKind>(-1), "z", 0}, {DeviceKind::cpu, "", 0}},
        {{DeviceKind::gpu, "x", 1}, {DeviceKind::gpu, "x", kMax64}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.id + " < " + c.b.id);
        ExpectStrictlyBefore(less, c.a, c.b);
        EXPECT_NE(c.a, c.b);
    }
    const DeviceKey key{DeviceKind::disk, "sda", 1};
    EXPECT_FALSE(less(key, key));

    // Keys that differ only in the discriminator are separate entries, so neither assignment
    // overwrites the other.
    std::map<DeviceKey, int, DeviceKeyLess> byKey;
    byKey[{DeviceKind::disk, "sda", 1}] = 1;
    byKey[{DeviceKind::disk, "sda", 2}] = 2;
    EXPECT_EQ(byKey.size(), 2u);
}

TEST(KeyComparatorsTest, EngineKeysOrderByDeviceThenIdThenIndex) {
    const DeviceKeyTextLess less;
    const DeviceKey cpu{DeviceKind::cpu, "system-cpu", 1};
    const DeviceKey gpu{DeviceKind::gpu, "linux-drm-pci:0000:01:00.0", 1};
    ExpectStrictlyBefore(less, DeviceKeyText{gpu, "e", 0}, DeviceKeyText{gpu, "e", kMax32});
    ExpectStrictlyBefore(less, DeviceKeyText{cpu, "z", kMax32}, DeviceKeyText{gpu, "a", 0});
    // The id decides before the index, and "video" is a prefix of "video-decode", so it comes
    // first despite its index 9.
    ExpectStrictlyBefore(less, DeviceKeyText{gpu, "video", 9},
                         DeviceKeyText{gpu, "video-decode", 0});
    EXPECT_FALSE(less(DeviceKeyText{gpu, "e", 3}, DeviceKeyText{gpu, "e", 3}));

    // The comparator takes whole engine records as well as key texts. Device and index are equal
    // here, so the id alone puts decode before encode.
    DeviceEngineRecord encode{gpu, "video-encode", 0, "Video encode", {}};
    DeviceEngineRecord decode{gpu, "video-decode", 0, "Video decode", {}};
    ExpectStrictlyBefore(less, decode, encode);
}

TEST(KeyComparatorsTest, SessionKeysCompareNumbersUnsigned) {
    const SessionKeyLess less;
    // 2147483648 is 2 to the power of 31, the first value that turns negative as a signed 32-bit
    // number. It must follow 1, even though the other two fields are smaller.
    ExpectStrictlyBefore(less, SessionKey{1, 5, "z"}, SessionKey{2147483648u, 0, ""});
    ExpectStrictlyBefore(less, SessionKey{3, 1, "z"}, SessionKey{3, kMax64, "a"});
    ExpectStrictlyBefore(less, SessionKey{3, 1, "ann"}, SessionKey{3, 1, "anna"});
    ExpectStrictlyBefore(less, SessionKey{3, 1, "z"}, SessionKey{3, 1, "\xc3\xa9"});

    // Whole snapshots go through the same comparator as bare keys.
    SessionSnapshot first;
    first.sessionNumber = 1;
    SessionSnapshot second;
    second.sessionNumber = kMax32;
    ExpectStrictlyBefore(less, first, second);
}

TEST(KeyComparatorsTest, ProcessKeysIgnoreTheExtraIdentity) {
    // Equality looks only at the first two fields, so 1, 2 and an absent value in the third all
    // compare equal.
    const ProcessKey withExtra{7, 100, 1};
    const ProcessKey otherExtra{7, 100, 2};
    const ProcessKey withoutExtra{7, 100, std::nullopt};
    EXPECT_EQ(withExtra, otherExtra);
    EXPECT_EQ(withExtra, withoutExtra);
    EXPECT_NE(withExtra, (ProcessKey{7, 101, 1}));

    const ProcessKeyLess less;
    ExpectStrictlyBefore(less, ProcessKey{1, kMax64, {}}, ProcessKey{kMax32, 0, {}});
    ExpectStrictlyBefore(less, ProcessKey{5, 1, {}}, ProcessKey{5, kMax64, {}});
    EXPECT_FALSE(less(withExtra, otherExtra));

    // This map names no comparator and so relies on std::less for ProcessKey, which has to ignore
    // the third field just as ProcessKeyLess does. The second assignment therefore finds the first
    // entry and overwrites it.
    std::map<ProcessKey, int> byKey;
    byKey[withExtra] = 1;
    byKey[otherExtra] = 2;
    EXPECT_EQ(byKey.size(), 1u);
}

TEST(KeyComparatorsTest, InventoryKeysCompareSourceSignedThenTexts) {
    // The source compares as a signed number and before the texts, so -1 comes first although the
    // location "z" sorts after "/home".
    StartupItemSnapshot negative;
    negative.source = static_cast<StartupSource>(-1);
    negative.location = "z";
    StartupItemSnapshot user;
    user.source = StartupSource::userXdgAutostart;
    user.location = "/home/a/.config/autostart";
    user.entryName = "b.desktop";
    StartupItemSnapshot userLater = user;
    userLater.entryName = "b.desktop~";
    // The user source precedes the machine source although "/etc" sorts before "/home", so the
    // location cannot have decided.
    StartupItemSnapshot machine = user;
    machine.source = StartupSource::machineXdgAutostart;
    machine.location = "/etc/xdg/autostart";
    const StartupItemKeyLess startupLess;
    ExpectStrictlyBefore(startupLess, negative, user);
    ExpectStrictlyBefore(startupLess, user, userLater);
    ExpectStrictlyBefore(startupLess, user, machine);

    InstalledAppSnapshot dpkg;
    dpkg.source = InstalledAppSource::linuxDpkg;
    dpkg.id = "zsh";
    InstalledAppSnapshot flatpak;
    flatpak.source = InstalledAppSource::linuxFlatpak;
    flatpak.id = "a";
    InstalledAppSnapshot dpkgPrefix = dpkg;
    dpkgPrefix.id = "zs";
    const InstalledAppKeyLess appLess;
    // The source outranks the id: "zsh" from dpkg precedes "a" from flatpak. Within one source the
    // id decides, and the prefix "zs" comes before "zsh".
    ExpectStrictlyBefore(appLess, dpkg, flatpak);
    ExpectStrictlyBefore(appLess, dpkgPrefix, dpkg);
}

}  // namespace
}  // namespace kavo::core
