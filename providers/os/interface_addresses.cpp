/*
 * Walks the system's interface address list once and keeps, for each name, the first IPv4 and IPv6
 * address as text.
 */
#include "providers/os/interface_addresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace kavo::providers {
namespace {

// Room for the longest IPv6 text with its terminator, so IPv4 fits as well.
constexpr socklen_t kAddressTextSize = 46;

std::string AddressText(int family, const void* address) {
    char buffer[kAddressTextSize] = {};
    if (inet_ntop(family, address, buffer, kAddressTextSize) == nullptr) return {};
    return buffer;
}

}  // namespace

std::map<std::string, InterfaceAddressTexts> CollectInterfaceAddresses() {
    std::map<std::string, InterfaceAddressTexts> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return addresses;
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        if (entry->ifa_name == nullptr || entry->ifa_addr == nullptr) continue;
        // The record is created before the family is looked at, so an interface with only a
        // link-layer address still appears, with both texts empty.
        InterfaceAddressTexts& texts = addresses[entry->ifa_name];
        const int family = entry->ifa_addr->sa_family;
        if (family == AF_INET && texts.ipv4.empty()) {
            const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
            texts.ipv4 = AddressText(AF_INET, &ipv4->sin_addr);
        } else if (family == AF_INET6 && texts.ipv6.empty()) {
            const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
            texts.ipv6 = AddressText(AF_INET6, &ipv6->sin6_addr);
        }
    }
    // The entries belong to this list, so it is freed only after the texts have been copied out.
    freeifaddrs(list);
    return addresses;
}

}  // namespace kavo::providers
