/*
 * Reads facts about the machine: its hardware model from files the kernel provides, and its
 * network addresses from the system's interface list. The functions that take an ifaddrs list or a
 * vector of addresses hold the logic and work on whatever they are given, while thin wrappers feed
 * them the live list. Results are copied into strings, so they outlast the list, which is freed
 * when the wrapper returns. Failures are not reported as errors: the caller gets an empty result,
 * or nullopt from ParseAddressText.
 */
#include "host/linux_client/remote/host_facts.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/remote/admission.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::OnLinkPrefix;

constexpr std::size_t kModelReadLimit = 256;

// Texts firmware vendors leave in the model fields when they never filled them in.
constexpr std::array<std::string_view, 9> kModelPlaceholders = {
    "None",
    "Unknown",
    "INVALID",
    "Not Specified",
    "Default string",
    "Not Applicable",
    "System Product Name",
    "To Be Filled By O.E.M.",
    "To be filled by O.E.M.",
};

// The first bytes of a file, or nothing when it cannot be opened or read.
std::string ReadModelFile(const std::filesystem::path& path) {
    std::string bytes(kModelReadLimit, '\0');
    // O_NONBLOCK keeps the open from waiting if the path turns out to be something like a FIFO
    // with no writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    std::size_t used = 0;
    // A read may return fewer bytes than asked for, so it goes on until end of file, an error or a
    // full buffer. Longer files are cut at the limit, and an error midway keeps what was read
    // before it.
    while (used < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        used += static_cast<std::size_t>(got);
    }
    ::close(fd);
    bytes.resize(used);
    return bytes;
}

// Returns a view into `text`, so the bytes behind it must outlive the result.
std::string_view TrimModelText(std::string_view text) {
    // The explicit length is needed because the set begins with a NUL, at which a plain literal
    // would end. Device-tree strings end in a NUL, while sysfs values end in a newline.
    constexpr std::string_view kTrailing("\0 \t\r\n", 5);
    constexpr std::string_view kLeading(" \t\r\n");
    const std::size_t end = text.find_last_not_of(kTrailing);
    if (end == std::string_view::npos) return {};
    text = text.substr(0, end + 1);
    return text.substr(std::min(text.find_first_not_of(kLeading), text.size()));
}

struct InterfaceListDeleter {
    void operator()(ifaddrs* list) const noexcept { ::freeifaddrs(list); }
};
using InterfaceList = std::unique_ptr<ifaddrs, InterfaceListDeleter>;

InterfaceList ReadInterfaceList() {
    ifaddrs* list = nullptr;
    // A null list reads as an empty one to the functions that walk it.
    if (::getifaddrs(&list) != 0) return nullptr;
    return InterfaceList(list);
}

// The caller must have checked that the entry's family equals parsed.family, since the cast relies
// on it. Both sides are in network byte order, so they compare without conversion.
bool SameAddress(const sockaddr* entry, const ParsedAddress& parsed) {
    if (parsed.family == AF_INET) {
        return reinterpret_cast<const sockaddr_in*>(entry)->sin_addr.s_addr == parsed.ipv4;
    }
    const auto& bytes = reinterpret_cast<const sockaddr_in6*>(entry)->sin6_addr.s6_addr;
    return std::memcmp(bytes, parsed.ipv6.data(), parsed.ipv6.size()) == 0;
}

// The number of leading one bits of an IPv6 netmask.
std::int32_t PrefixLength(const sockaddr* netmask) {
    const auto& bytes = reinterpret_cast<const sockaddr_in6*>(netmask)->sin6_addr.s6_addr;
    std::int32_t length = 0;
    for (std::size_t i = 0; i < 16; ++i) {
        if (bytes[i] == 0xFF) {
            length += 8;
            continue;
        }
        // Counts the ones at the top of the first byte that is not full, and nothing after it
        // counts. A /60 mask has seven full bytes, giving 56, then 0xF0, which adds 4.
        for (std::uint8_t bit = 0x80; bit != 0 && (bytes[i] & bit) != 0; bit >>= 1) ++length;
        break;
    }
    return length;
}

}  // namespace

std::string ReadHardwareModelName() { return ReadHardwareModelName("/"); }

// The root is a parameter so that the same lookup can run on another directory tree.
std::string ReadHardwareModelName(const std::filesystem::path& root) {
    // The paths have no leading slash because joining an absolute path would discard `root`. The
    // device tree is asked first, and the DMI name only when that gives nothing usable.
    for (const char* relative : {"proc/device-tree/model", "sys/class/dmi/id/product_name"}) {
        const std::string bytes = ReadModelFile(root / relative);
        const std::string_view model = TrimModelText(bytes);
        // The match is exact and case-sensitive on the trimmed text, which is why one placeholder
        // is listed in two spellings.
        if (model.empty() || std::find(kModelPlaceholders.begin(), kModelPlaceholders.end(),
                                       model) != kModelPlaceholders.end()) {
            continue;
        }
        // Copied because `model` points into `bytes`, which ends with this pass.
        return std::string(model);
    }
    return {};
}

std::vector<Ipv4InterfaceAddress> LocalIpv4AddressesText() {
    const InterfaceList list = ReadInterfaceList();
    return Ipv4InterfaceAddresses(list.get());
}

std::vector<Ipv4InterfaceAddress> Ipv4InterfaceAddresses(const ifaddrs* list) {
    std::vector<Ipv4InterfaceAddress> addresses;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An entry may carry no address at all, so the null check has to come before the family.
        // An interface with several IPv4 addresses gives one result for each.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        // Fifteen characters for the longest dotted IPv4 text, and the closing NUL.
        char text[16] = {};
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (::inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text) == nullptr) continue;
        addresses.push_back({entry->ifa_name != nullptr ? entry->ifa_name : "", text,
                             (entry->ifa_flags & IFF_UP) != 0,
                             (entry->ifa_flags & IFF_LOOPBACK) != 0,
                             (entry->ifa_flags & IFF_POINTOPOINT) != 0});
    }
    return addresses;
}

std::vector<std::string> LocalTailnetAddresses() {
    return TailnetAddresses(LocalIpv4AddressesText());
}

std::vector<std::string> TailnetAddresses(const std::vector<Ipv4InterfaceAddress>& addresses) {
    std::vector<std::string> tailnet;
    for (const Ipv4InterfaceAddress& entry : addresses) {
        // The address alone is not enough: the interface must also be up and point-to-point, so a
        // matching address on an ordinary network card is left out.
        if (entry.up && entry.pointToPoint && core::remote::IsTailnetAddress(entry.address)) {
            tailnet.push_back(entry.address);
        }
    }
    return tailnet;
}

std::optional<ParsedAddress> ParseAddressText(std::string_view text) {
    ParsedAddress parsed;
    // inet_pton does not accept a zone suffix, so it is split off first: a text ending in %eth0
    // gives the scope "eth0". Without a percent sign the whole text is the address and the scope
    // stays empty.
    const std::size_t percent = text.find('%');
    if (percent != std::string_view::npos) parsed.scope = std::string(text.substr(percent + 1));
    const std::string address(text.substr(0, percent));
    in_addr ipv4{};
    if (::inet_pton(AF_INET, address.c_str(), &ipv4) == 1) {
        parsed.family = AF_INET;
        parsed.ipv4 = ipv4.s_addr;
        return parsed;
    }
    in6_addr ipv6{};
    if (::inet_pton(AF_INET6, address.c_str(), &ipv6) != 1) return std::nullopt;
    std::memcpy(parsed.ipv6.data(), ipv6.s6_addr, parsed.ipv6.size());
    // An IPv4 address written in IPv6 form is turned back into plain IPv4, taken from the last
    // four of its sixteen bytes. It then matches the AF_INET entry of the interface, which the
    // mapped form would not.
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
        parsed.family = AF_INET;
        std::memcpy(&parsed.ipv4, ipv6.s6_addr + 12, sizeof parsed.ipv4);
        parsed.ipv6 = {};
        return parsed;
    }
    parsed.family = AF_INET6;
    return parsed;
}

// Works in two passes: the first finds the interface that holds `localAddress`, the second
// collects the IPv6 addresses and prefix lengths of that interface. The local address may be IPv4
// and still yield the IPv6 prefixes beside it.
std::vector<OnLinkPrefix> CollectOnLinkPrefixes(const ifaddrs* list,
                                                std::string_view localAddress) {
    const std::optional<ParsedAddress> parsed = ParseAddressText(localAddress);
    if (!parsed) return {};
    const ifaddrs* found = nullptr;
    for (const ifaddrs* entry = list; entry != nullptr && found == nullptr;
         entry = entry->ifa_next) {
        if (entry->ifa_addr == nullptr || entry->ifa_name == nullptr ||
            entry->ifa_addr->sa_family != parsed->family) {
            continue;
        }
        // The same link-local address can exist on several interfaces, and a scope, compared here
        // as an interface name, picks the right one. Without a scope the first match in the list
        // wins.
        if (!parsed->scope.empty() && parsed->scope != entry->ifa_name) continue;
        if (SameAddress(entry->ifa_addr, *parsed)) found = entry;
    }
    if (found == nullptr) return {};
    // Loopback, point-to-point and down interfaces have no neighbours on a shared link.
    constexpr unsigned kLinkFlags = IFF_UP | IFF_LOOPBACK | IFF_POINTOPOINT;
    // One comparison asks for the up flag set and the other two clear; further flags are masked
    // out and do not matter.
    if ((found->ifa_flags & kLinkFlags) != IFF_UP) return {};
    std::vector<OnLinkPrefix> prefixes;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // Entries are matched by name because the list holds a separate entry for each address of
        // an interface.
        if (entry->ifa_addr == nullptr || entry->ifa_netmask == nullptr ||
            entry->ifa_name == nullptr || entry->ifa_addr->sa_family != AF_INET6 ||
            std::strcmp(entry->ifa_name, found->ifa_name) != 0) {
            continue;
        }
        char text[46] = {};
        const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
        if (::inet_ntop(AF_INET6, &ipv6->sin6_addr, text, sizeof text) == nullptr) continue;
        // The text is the interface's full address, with its host bits still in place; the length
        // says how much of it is the prefix.
        prefixes.push_back({text, PrefixLength(entry->ifa_netmask)});
    }
    return prefixes;
}

std::vector<OnLinkPrefix> OnLinkPrefixesForAddress(const std::string& localAddress) {
    const InterfaceList list = ReadInterfaceList();
    if (!list) return {};
    return CollectOnLinkPrefixes(list.get(), localAddress);
}

}  // namespace kavo::host::linux_client
