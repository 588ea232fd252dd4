#include "providers/network/interface_sysfs.h"

#include <string_view>

#include "providers/procfs/sysfs_directory.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kUeventCap = 4096;

bool UeventSaysWlan(const SysfsDirectory& directory) {
    const BoundedFileRead read = directory.ReadFile("uevent", kUeventCap);
    if (!read.complete) return false;
    const std::string_view text = read.contents;
    std::string_view rest = text, line;
    while (NextLine(rest, line)) {
        if (line == "DEVTYPE=wlan") return true;
    }
    return false;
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

}  // namespace kavo::providers
