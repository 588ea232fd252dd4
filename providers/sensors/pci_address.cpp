/*
 * Finds PCI addresses in text and paths and brings them into one comparable form. The path search
 * tries each component with the normaliser and relies on it to reject whatever is not an address.
 */
#include "providers/sensors/pci_address.h"

namespace kavo::providers {
namespace {

// Accepts lower-case digits only, so the text must be lower-cased first. Empty text fails, which
// rejects addresses with a blank field.
bool IsHexDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!hex) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> NormalizePciAddress(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (lower.empty()) {
        return std::nullopt;
    }
    // Split from the right, because the domain on the left is optional. For 03:00.0 that yields
    // function 0, device 00 and bus 03, and the domain stays 0.
    const std::string_view all(lower);
    const auto dot = all.rfind('.');
    if (dot == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view function = all.substr(dot + 1);
    const std::string_view beforeDot = all.substr(0, dot);
    const auto deviceColon = beforeDot.rfind(':');
    if (deviceColon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view device = beforeDot.substr(deviceColon + 1);
    const std::string_view rest = beforeDot.substr(0, deviceColon);
    std::string_view bus = rest;
    std::string_view domain = "0";
    if (const auto busColon = rest.rfind(':'); busColon != std::string_view::npos) {
        bus = rest.substr(busColon + 1);
        domain = rest.substr(0, busColon);
    }
    if (!IsHexDigits(domain) || !IsHexDigits(bus) || !IsHexDigits(device) ||
        !IsHexDigits(function)) {
        return std::nullopt;
    }
    // 0001 becomes 1, while a domain of zeros only would end up empty and is therefore written as
    // 0.
    const auto firstNonZero = domain.find_first_not_of('0');
    const std::string_view shortDomain = firstNonZero == std::string_view::npos
                                             ? std::string_view("0")
                                             : domain.substr(firstNonZero);
    std::string result;
    // The 3 covers two colons and one dot.
    result.reserve(shortDomain.size() + bus.size() + device.size() + function.size() + 3);
    result.append(shortDomain).append(":").append(bus).append(":").append(device);
    result.append(".").append(function);
    return result;
}

std::optional<std::string> LastPciAddressInPath(const std::filesystem::path& path) {
    std::optional<std::string> last;
    for (const auto& component : path) {
        if (auto address = NormalizePciAddress(component.native())) {
            // Later components overwrite earlier ones, so a path through 0000:00:01.0 to
            // 0000:03:00.0 gives 0:03:00.0, the device and not the bridge above it.
            last = std::move(address);
        }
    }
    return last;
}

}  // namespace kavo::providers
