#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/server_interfaces.h"

// Which peers may talk to the server at all: those on the local network, on the user's tailnet
// through the tailnet interface, or inside an on-link IPv6 prefix. Works on numeric address
// texts only; nothing is resolved.
namespace kavo::core::remote {

struct Ipv6Address {
    std::array<std::uint8_t, 16> bytes{};
    bool valid = false;

    friend bool operator==(const Ipv6Address&, const Ipv6Address&) = default;
};

struct Ipv4Address {
    std::array<std::uint8_t, 4> bytes{};
    bool valid = false;

    friend bool operator==(const Ipv4Address&, const Ipv4Address&) = default;
};

struct Endpoint {
    std::string host;
    std::uint16_t port = kRemoteServerPort;

    friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

bool IsAdmitted(const AdmissionFacts& facts);
AdmissionFacts NormalizeAdmissionFacts(const AdmissionFacts& facts);
// On facts that went through NormalizeAdmissionFacts.
bool EvaluateAdmission(const AdmissionFacts& facts);

// IPv4-mapped IPv6 texts become dotted IPv4 text; every other text is returned unchanged.
std::string NormalizeAddressText(std::string_view text);
bool IsLocalNetworkAddress(std::string_view text);
// 100.64.0.0/10.
bool IsTailnetAddress(std::string_view text);
bool IsWithinPrefix(std::string_view address, std::string_view prefix, std::int32_t prefixLength);

Ipv6Address ParseIpv6Text(std::string_view text);
std::optional<std::vector<std::uint16_t>> ParseIpv6Groups(std::string_view text,
                                                          bool allowIpv4Tail);
Ipv4Address ParseIpv4Text(std::string_view text);
std::string FormatIpv4(const std::array<std::uint8_t, 4>& bytes);
std::vector<std::string_view> SplitDottedFields(std::string_view text);
std::string_view TrimEndpointSpace(std::string_view text);

// Viewer side: "host", "host:port", "[v6]:port"; the default port when none is usable.
Endpoint ParseEndpoint(std::string_view text);

}  // namespace kavo::core::remote
