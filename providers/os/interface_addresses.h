#pragma once

#include <map>
#include <string>

namespace kavo::providers {

// The first IPv4 and the first IPv6 address of an interface as numeric text; empty when the
// interface has none of that family.
struct InterfaceAddressTexts {
    std::string ipv4;
    std::string ipv6;
};

// Every interface that has an address of any family, keyed by name; empty when the interfaces
// cannot be listed. Keeps no state and may run on any thread.
std::map<std::string, InterfaceAddressTexts> CollectInterfaceAddresses();

}  // namespace kavo::providers
