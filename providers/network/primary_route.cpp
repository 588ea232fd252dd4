/*
 * Finds the interface that carries the default traffic by letting the kernel do the routing. A
 * datagram socket is connected to a public address, the local address the kernel bound to it is
 * read back, and that address is looked up among the machine's interfaces. Failure at any stage
 * gives an empty name.
 */
#include "providers/network/primary_route.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "providers/owned_fd.h"

namespace kavo::providers {

namespace {

constexpr std::uint16_t kDiscardPort = 9;

// Owns the list from getifaddrs for one lookup. Entries and their names point into it, so nothing
// taken from it by pointer may outlive this object.
class InterfaceList {
  public:
    InterfaceList() {
        // Reset on failure so that iteration sees an empty list and the destructor has nothing to
        // free.
        if (::getifaddrs(&list_) != 0) list_ = nullptr;
    }
    InterfaceList(const InterfaceList&) = delete;
    InterfaceList& operator=(const InterfaceList&) = delete;
    ~InterfaceList() {
        if (list_ != nullptr) ::freeifaddrs(list_);
    }
    const ifaddrs* begin() const noexcept { return list_; }

  private:
    ifaddrs* list_ = nullptr;
};

// The local address the kernel chose, as raw bytes (4 or 16); false when there is none.
bool ChosenLocalAddress(int family, unsigned char* local) {
    const OwnedFd socket(::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) return false;
    sockaddr_storage remote{};
    socklen_t remoteLength = 0;
    if (family == AF_INET) {
        auto* ipv4 = reinterpret_cast<sockaddr_in*>(&remote);
        ipv4->sin_family = AF_INET;
        ipv4->sin_port = htons(kDiscardPort);
        if (::inet_pton(AF_INET, kRouteProbeIpv4Address, &ipv4->sin_addr) != 1) return false;
        remoteLength = sizeof(sockaddr_in);
    } else {
        auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&remote);
        ipv6->sin6_family = AF_INET6;
        ipv6->sin6_port = htons(kDiscardPort);
        if (::inet_pton(AF_INET6, kRouteProbeIpv6Address, &ipv6->sin6_addr) != 1) return false;
        remoteLength = sizeof(sockaddr_in6);
    }
    // Connecting makes the kernel select a route and source address; without a route it fails,
    // which counts as no address.
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&remote), remoteLength) != 0) {
        return false;
    }
    // Aligned for the socket address types it is read through below.
    alignas(sockaddr_storage) unsigned char buffer[128] = {};
    socklen_t length = sizeof buffer;
    if (::getsockname(socket.get(), reinterpret_cast<sockaddr*>(buffer), &length) != 0) {
        return false;
    }
    if (family == AF_INET) {
        // Copied in network byte order, the order interface addresses use too, so the caller can
        // compare raw bytes.
        std::memcpy(local, &reinterpret_cast<const sockaddr_in*>(buffer)->sin_addr, 4);
    } else {
        std::memcpy(local, &reinterpret_cast<const sockaddr_in6*>(buffer)->sin6_addr, 16);
    }
    return true;
}

}  // namespace

std::string ProbePrimaryRouteInterface(int family) {
    // Needed before the probe, which treats every family other than AF_INET as IPv6.
    if (family != AF_INET && family != AF_INET6) return {};
    unsigned char local[16] = {};
    if (!ChosenLocalAddress(family, local)) return {};
    const std::size_t size = family == AF_INET ? 4 : 16;
    const InterfaceList interfaces;
    for (const ifaddrs* entry = interfaces.begin(); entry != nullptr; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr, so this test must come before the
        // family is read.
        if (entry->ifa_name == nullptr || entry->ifa_addr == nullptr ||
            entry->ifa_addr->sa_family != family || std::strcmp(entry->ifa_name, "lo") == 0) {
            continue;
        }
        const void* address =
            family == AF_INET
                ? static_cast<const void*>(
                      &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr)
                : static_cast<const void*>(
                      &reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr)->sin6_addr);
        // Compares 4 bytes for IPv4 and 16 for IPv6; the first match wins. The name is copied into
        // the returned string before the list is freed.
        if (std::memcmp(address, local, size) == 0) return entry->ifa_name;
    }
    // Also reached when the address vanished between the probe and the listing.
    return {};
}

}  // namespace kavo::providers
