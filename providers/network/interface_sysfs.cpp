/*
 * Builds the record of one network interface by joining its byte counters with what sysfs tells
 * about it: identity, hardware backing, stacking and wireless. One reader opens the files afresh
 * on each call; the other goes through a KeptInterface, whose open files and cached flags last
 * from run to run. A run calls StartRun, then Find for each interface, then EndRun, which drops
 * those that Find did not mark. A caller may hold Find's references past EndRun, because each
 * entry is a separate heap object.
 */
#include "providers/network/interface_sysfs.h"

#include <string_view>

#include "providers/procfs/sysfs_directory.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kUeventCap = 4096;

constexpr std::uint64_t kTextCap = 65536;
constexpr std::uint64_t kNumberCap = 4096;

bool UeventSaysWlan(std::string_view text) {
    std::string_view rest = text, line;
    while (NextLine(rest, line)) {
        if (line == "DEVTYPE=wlan") return true;
    }
    return false;
}

// An incompletely read uevent counts as not wireless, even if the marker is in the part that was
// read.
bool UeventSaysWlan(const SysfsDirectory& directory) {
    const BoundedFileRead read = directory.ReadFile("uevent", kUeventCap);
    return read.complete && UeventSaysWlan(read.contents);
}

}  // namespace

InterfaceRecord ReadInterfaceSysfs(const NetDevCounters& counters,
                                   const std::filesystem::path& sysRoot) {
    InterfaceRecord record;
    static_cast<NetDevCounters&>(record) = counters;
    record.sysfsDirectory = sysRoot / "class" / "net" / counters.name;
    const SysfsDirectory directory(record.sysfsDirectory);

    const std::string index = directory.ReadTrimmedText("ifindex");
    record.hardwareAddress = directory.ReadTrimmedText("address");
    record.deviceId = "linux-net:";
    // Interface 3 without a readable address becomes "linux-net:3:"; eth0 with neither file
    // readable becomes "linux-net:eth0:".
    record.deviceId += index.empty() ? counters.name : index;
    record.deviceId += ':';
    record.deviceId += record.hardwareAddress;
    if (!ParseTrimmedUInt32(index, &record.ifindex)) record.ifindex = 0;

    record.hasDevice = directory.Exists("device");
    record.hasLowerLink = directory.HasEntry("", "lower_");
    record.isWireless =
        directory.Exists("phy80211") || directory.Exists("wireless") || UeventSaysWlan(directory);
    return record;
}

// The view points into `buffer`, which the next read of this interface reuses; a caller must copy
// the text before reading another attribute.
std::string_view KeptInterface::ReadTrimmedText(KeptFd& file, const char* name) {
    path.assign(directory).append("/").append(name);
    const BufferedFileRead read =
        ReadKeptOrReopen(file, path.c_str(), kTextCap, PieceEnd::shortPiece, buffer);
    return read.complete ? TrimAsciiWhitespace(read.contents) : std::string_view();
}

std::optional<std::uint64_t> KeptInterface::ReadUnsigned(KeptFd& file, const char* name) {
    path.assign(directory).append("/").append(name);
    const BufferedFileRead read =
        ReadKeptOrReopen(file, path.c_str(), kNumberCap, PieceEnd::shortPiece, buffer);
    std::uint64_t value = 0;
    if (!read.complete || !ParseTrimmedUInt64(read.contents, &value)) return std::nullopt;
    return value;
}

KeptInterface& InterfaceSysfsFiles::Find(std::string_view name) {
    for (const auto& kept : interfaces) {
        if (kept->name == name) {
            kept->listed = true;
            return *kept;
        }
    }
    auto& added = interfaces.emplace_back(std::make_unique<KeptInterface>());
    added->name = name;
    added->directory = (std::filesystem::path(sysRoot) / "class" / "net" / added->name).native();
    added->listed = true;
    return *added;
}

void InterfaceSysfsFiles::StartRun(const std::filesystem::path& root) {
    if (sysRoot != root.native()) {
        // The kept directories and open files belong to the old root, so none can be reused under
        // the new one.
        interfaces.clear();
        sysRoot = root.native();
    }
    for (const auto& kept : interfaces) kept->listed = false;
}

void InterfaceSysfsFiles::EndRun() {
    std::erase_if(interfaces, [](const auto& kept) { return !kept->listed; });
}

InterfaceRecord ReadInterfaceSysfs(const NetDevCounters& counters, KeptInterface& kept) {
    InterfaceRecord record;
    static_cast<NetDevCounters&>(record) = counters;
    record.sysfsDirectory = kept.directory;

    const std::string_view index = kept.ReadTrimmedText(kept.ifindex, "ifindex");
    // identityRead is needed for an interface whose ifindex is unreadable: its empty text equals
    // the initial ifindexText, and the comparison alone would leave hasDevice and isWireless
    // unread.
    if (!kept.identityRead || index != kept.ifindexText) {
        // A new interface, or a new one under the same name: its identity is read again and
        // the files of the one before are let go.
        kept.ifindexText.assign(index);
        kept.address = KeptFd();
        kept.speed = KeptFd();
        kept.mtu = KeptFd();
        kept.operstate = KeptFd();
        kept.listing.Close();
        const SysfsDirectory directory(record.sysfsDirectory);
        kept.hasDevice = directory.Exists("device");
        kept.isWireless = directory.Exists("phy80211") || directory.Exists("wireless") ||
                          UeventSaysWlan(directory);
        kept.identityRead = true;
    }
    // The address read below overwrites the buffer behind `index`, so the copy is used from here
    // on.
    const std::string_view ifindexText = kept.ifindexText;
    record.hardwareAddress = kept.ReadTrimmedText(kept.address, "address");
    record.deviceId = "linux-net:";
    record.deviceId += ifindexText.empty() ? counters.name : ifindexText;
    record.deviceId += ':';
    record.deviceId += record.hardwareAddress;
    if (!ParseTrimmedUInt32(ifindexText, &record.ifindex)) record.ifindex = 0;

    record.hasDevice = kept.hasDevice;
    // Stacking can change while the ifindex stays, so the lower_ links are listed again on every
    // call; hasDevice and isWireless come from the cache.
    bool lower = false;
    kept.listing.ForEachEntry(record.sysfsDirectory, [&lower](const char* name) {
        lower = lower || std::string_view(name).starts_with("lower_");
    });
    record.hasLowerLink = lower;
    record.isWireless = kept.isWireless;
    return record;
}

}  // namespace kavo::providers
