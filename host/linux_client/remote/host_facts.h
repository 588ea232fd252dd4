#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/server_interfaces.h"

struct ifaddrs;

// Facts about this machine that only the host can read for the remote viewer: the hardware
// model text, the IPv4 interface addresses with the tailnet ones among them, and the IPv6
// prefixes on-link at the interface a connection arrived on. Nothing is cached: every call
// reads the system afresh, and a system failure gives an empty answer, never an exception.
namespace kavo::host::linux_client {

struct Ipv4InterfaceAddress {
    std::string name;     // empty when the system gives none
    std::string address;  // dotted text as inet_ntop writes it
    bool up = false;
    bool loopback = false;
    bool pointToPoint = false;

    friend bool operator==(const Ipv4InterfaceAddress&, const Ipv4InterfaceAddress&) = default;
};

struct ParsedAddress {
    int family = 0;                       // AF_INET or AF_INET6
    std::array<std::uint8_t, 16> ipv6{};  // network order, for IPv6 results
    std::uint32_t ipv4 = 0;               // network order, also for IPv4-mapped IPv6 input
    std::string scope;                    // the text after the first '%'
};

// The model text from "proc/device-tree/model", else "sys/class/dmi/id/product_name", below
// `root`; firmware placeholders count as no model. Empty when neither names one.
std::string ReadHardwareModelName();
std::string ReadHardwareModelName(const std::filesystem::path& root);

// Every IPv4 address of every interface, in the order getifaddrs lists them; empty when the
// list cannot be read.
std::vector<Ipv4InterfaceAddress> LocalIpv4AddressesText();
std::vector<Ipv4InterfaceAddress> Ipv4InterfaceAddresses(const ifaddrs* list);

// The addresses of up point-to-point interfaces that lie in 100.64.0.0/10, in order: where a
// tailnet client puts the machine's tailnet address. The loopback flag is not looked at.
std::vector<std::string> LocalTailnetAddresses();
std::vector<std::string> TailnetAddresses(const std::vector<Ipv4InterfaceAddress>& addresses);

// A numeric IPv4 or IPv6 text with an optional "%scope"; IPv4-mapped IPv6 reads as IPv4.
std::optional<ParsedAddress> ParseAddressText(std::string_view text);

// The IPv6 addresses and prefix lengths of the interface that holds `localAddress`, when that
// interface is up and neither loopback nor point-to-point; empty otherwise.
std::vector<core::remote::OnLinkPrefix> CollectOnLinkPrefixes(const ifaddrs* list,
                                                              std::string_view localAddress);
std::vector<core::remote::OnLinkPrefix> OnLinkPrefixesForAddress(const std::string& localAddress);

}  // namespace kavo::host::linux_client
