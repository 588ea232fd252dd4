#pragma once

#include <functional>
#include <string>

namespace kavo::providers {

// Where the route probe pretends to send: a well-known public DNS resolver. Connecting a
// datagram socket sends nothing; the kernel only picks the route and local address.
inline constexpr char kRouteProbeIpv4Address[] = "1.1.1.1";
inline constexpr char kRouteProbeIpv6Address[] = "2606:4700:4700::1111";

// The interface the kernel would use to reach the internet for `family` (AF_INET or
// AF_INET6); empty without a route, and never "lo".
std::string ProbePrimaryRouteInterface(int family);

// The probe as the network collector calls it; tests inject a fixed answer.
using PrimaryRouteProbe = std::function<std::string(int family)>;

}  // namespace kavo::providers
