/*
 * Decides from address texts whether a peer is admitted, and parses the addresses and endpoints
 * this needs. `IsAdmitted` first rewrites IPv4-mapped texts to dotted form, then tries the local
 * ranges, the tailnet rule and the on-link prefixes; one match is enough, and no match means
 * refusal. The IPv4 and tailnet rules work on text, while prefix matching parses both sides to
 * sixteen bytes. Parsers report failure through an empty optional or a cleared `valid` flag, which
 * callers must check before using the bytes. The functions keep no state between calls.
 */
#include "core/remote/admission.h"

#include <algorithm>
#include <array>

#include "core/text/ascii.h"

namespace kavo::core::remote {

namespace {

// Independent of the locale and defined for negative `char` values too, unlike `std::isdigit`.
bool IsDecimalDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// Upper case is refused, so text must be lowered first, as `ParseIpv6Text` does before it splits
// groups.
bool IsLowerHexDigit(char c) noexcept { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f'); }

// True for empty text, so callers test for emptiness themselves.
bool AllDigits(std::string_view text) noexcept {
    return std::all_of(text.begin(), text.end(), IsDecimalDigit);
}

// Callers bound the length, so the value always fits.
std::uint32_t DecimalValue(std::string_view digits) noexcept {
    // Each step moves the value one decimal place: "172" gives 1, 17, 172. Characters must already
    // have passed `AllDigits`.
    std::uint32_t value = 0;
    for (char c : digits) value = value * 10 + static_cast<std::uint32_t>(c - '0');
    return value;
}

// Takes at most four checked hex digits, which fill 16 bits exactly; a fifth would push the top
// digit out.
std::uint16_t HexValue(std::string_view digits) noexcept {
    std::uint16_t value = 0;
    for (char c : digits) value = static_cast<std::uint16_t>(value * 16 + HexDigitValue(c));
    return value;
}

// The limit of four characters is what `HexValue` relies on.
bool IsHexGroup(std::string_view text) noexcept {
    return !text.empty() && text.size() <= 4 && std::all_of(text.begin(), text.end(), IsHexDigit);
}

// The rest after an IPv4-mapped prefix ("::ffff:" or five zero groups then "ffff:").
std::optional<std::string_view> MappedRest(std::string_view lower) {
    constexpr std::string_view kShort = "::ffff:";
    if (lower.size() > 6 && lower.starts_with(kShort)) return lower.substr(kShort.size());
    std::string_view rest = lower;
    // Each of the five leading groups must be one to four zeros, so "0:0:0:0:0:ffff:" and
    // "0000:0:0:0:0:ffff:" both pass. The result is a view into the argument, which must outlive
    // it.
    for (int group = 0; group < 5; ++group) {
        const std::size_t colon = rest.find(':');
        if (colon == std::string_view::npos || colon == 0 || colon > 4) return std::nullopt;
        if (rest.substr(0, colon).find_first_not_of('0') != std::string_view::npos) {
            return std::nullopt;
        }
        rest.remove_prefix(colon + 1);
    }
    if (!rest.starts_with("ffff:")) return std::nullopt;
    return rest.substr(5);
}

// Looks at the bytes alone; the caller checks `valid` first, since a failed parse also leaves
// bytes behind.
bool IsMapped(const Ipv6Address& address) noexcept {
    for (int i = 0; i < 10; ++i) {
        if (address.bytes[i] != 0) return false;
    }
    return address.bytes[10] == 0xFF && address.bytes[11] == 0xFF;
}

// Decimal digits of one to six characters, as the tailnet and 172.16/12 rules read a field.
std::optional<std::uint32_t> ShortDecimalField(std::string_view field) {
    // Six digits keep the value below one million. The range is left to the caller.
    if (field.empty() || field.size() > 6 || !AllDigits(field)) return std::nullopt;
    return DecimalValue(field);
}

std::optional<std::uint16_t> PortText(std::string_view text) {
    // The length limit comes before the conversion so that a long run of digits cannot overflow.
    // "65535" passes; "0" and "65536" do not.
    if (text.empty() || text.size() > 5 || !AllDigits(text)) return std::nullopt;
    const std::uint32_t value = DecimalValue(text);
    if (value < 1 || value > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

// TAB, SPACE, U+00A0, U+1680, U+2000..U+200B, U+202F, U+205F, U+3000.
constexpr std::array<std::string_view, 19> kEndpointSpace = {
    "\t",           " ",
    "\xC2\xA0",     "\xE1\x9A\x80",
    "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83",
    "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87",
    "\xE2\x80\x88", "\xE2\x80\x89",
    "\xE2\x80\x8A", "\xE2\x80\x8B",
    "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

}  // namespace

bool IsAdmitted(const AdmissionFacts& facts) {
    return EvaluateAdmission(NormalizeAdmissionFacts(facts));
}

// Peer, local and tailnet addresses go through the same rewriting because `EvaluateAdmission`
// compares them as strings. The prefixes are copied as they are, since `IsWithinPrefix` parses
// them to bytes.
AdmissionFacts NormalizeAdmissionFacts(const AdmissionFacts& facts) {
    AdmissionFacts normalized;
    normalized.peerAddress = NormalizeAddressText(facts.peerAddress);
    if (facts.localAddress) normalized.localAddress = NormalizeAddressText(*facts.localAddress);
    normalized.tailnetAddresses.reserve(facts.tailnetAddresses.size());
    for (const std::string& address : facts.tailnetAddresses) {
        normalized.tailnetAddresses.push_back(NormalizeAddressText(address));
    }
    normalized.onLinkPrefixes = facts.onLinkPrefixes;
    return normalized;
}

bool EvaluateAdmission(const AdmissionFacts& facts) {
    if (IsLocalNetworkAddress(facts.peerAddress)) return true;
    // A tailnet peer counts only when it reached us through our own tailnet address.
    if (IsTailnetAddress(facts.peerAddress) && facts.localAddress &&
        std::find(facts.tailnetAddresses.begin(), facts.tailnetAddresses.end(),
                  *facts.localAddress) != facts.tailnetAddresses.end()) {
        return true;
    }
    for (const OnLinkPrefix& prefix : facts.onLinkPrefixes) {
        // Lengths outside 48 to 128 are skipped, not treated as errors. Without the lower bound, a
        // length of 0 would match every valid address that is not IPv4-mapped.
        if (prefix.prefixLength < 48 || prefix.prefixLength > 128) continue;
        if (IsWithinPrefix(facts.peerAddress, prefix.address, prefix.prefixLength)) return true;
    }
    return false;
}

std::string NormalizeAddressText(std::string_view text) {
    if (text.empty()) return std::string(text);
    // Must stay alive to the end of the function, because `rest` and the groups are views into it.
    const std::string lower = ToLowerAscii(text);
    const std::optional<std::string_view> rest = MappedRest(lower);
    if (!rest || rest->empty()) return std::string(text);
    if (rest->find('.') != std::string_view::npos) {
        const Ipv4Address v4 = ParseIpv4Text(*rest);
        return v4.valid ? FormatIpv4(v4.bytes) : std::string(text);
    }
    const std::size_t colon = rest->find(':');
    if (colon == std::string_view::npos) return std::string(text);
    const std::string_view g1 = rest->substr(0, colon);
    // Takes everything after the first colon, so a third group leaves a colon in here and fails
    // `IsHexGroup`.
    const std::string_view g2 = rest->substr(colon + 1);
    if (!IsHexGroup(g1) || !IsHexGroup(g2)) return std::string(text);
    const std::uint16_t high = HexValue(g1);
    const std::uint16_t low = HexValue(g2);
    return FormatIpv4({static_cast<std::uint8_t>(high >> 8), static_cast<std::uint8_t>(high),
                       static_cast<std::uint8_t>(low >> 8), static_cast<std::uint8_t>(low)});
}

bool IsLocalNetworkAddress(std::string_view text) {
    if (text.size() > 2 && text.starts_with("10.")) return true;
    if (text.size() >= 8 && (text.starts_with("192.168.") || text.starts_with("169.254."))) {
        return true;
    }
    if (text == "127.0.0.1") return true;
    if (text.starts_with("172.")) {
        const std::vector<std::string_view> fields = SplitDottedFields(text);
        if (fields.size() < 2) return false;
        const std::optional<std::uint32_t> second = ShortDecimalField(fields[1]);
        return second && *second >= 16 && *second <= 31;
    }
    const std::string lower = ToLowerAscii(text);
    // Compared as text, so the long spelling of the loopback address does not match. The
    // link-local test below looks at the start alone and therefore also accepts a zone suffix such
    // as "fe80::1%eth0".
    if (lower == "::1") return true;
    if (lower.size() >= 5 && lower.starts_with("fe80:")) return true;
    // The two spellings cover fc00::/7, the unique local range, whose first byte is 0xFC or 0xFD.
    return lower.size() >= 2 && (lower.starts_with("fc") || lower.starts_with("fd"));
}

bool IsTailnetAddress(std::string_view text) {
    if (text.size() <= 3 || !text.starts_with("100.")) return false;
    const std::vector<std::string_view> fields = SplitDottedFields(text);
    if (fields.size() != 4) return false;
    std::array<std::uint32_t, 4> values{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::optional<std::uint32_t> value = ShortDecimalField(fields[i]);
        if (!value) return false;
        values[i] = *value;
    }
    // A /10 fixes the first octet and the top two bits of the second, 01 here, which leaves 64 to
    // 127.
    return values[1] >= 64 && values[1] <= 127;
}

// Compares whole bytes first, then the remaining high bits. With length 52, bytes 0 to 5 must be
// equal and byte 6 is compared under the mask 0xF0. A negative length counts as 0.
bool IsWithinPrefix(std::string_view address, std::string_view prefix, std::int32_t prefixLength) {
    if (prefixLength > 128) return false;
    const Ipv6Address a = ParseIpv6Text(address);
    const Ipv6Address p = ParseIpv6Text(prefix);
    // Mapped addresses stand for IPv4 hosts, so they never match an IPv6 prefix.
    if (!a.valid || !p.valid || IsMapped(a) || IsMapped(p)) return false;
    const int length = std::max<std::int32_t>(prefixLength, 0);
    const int whole = length / 8;
    for (int i = 0; i < whole; ++i) {
        if (a.bytes[i] != p.bytes[i]) return false;
    }
    const int bits = length % 8;
    // Needed for length 128 as well: `whole` is then 16, and the masked comparison below would
    // read past the array.
    if (bits == 0) return true;
    const std::uint8_t mask = static_cast<std::uint8_t>(0xFF << (8 - bits));
    return (a.bytes[whole] & mask) == (p.bytes[whole] & mask);
}

std::optional<std::vector<std::uint16_t>> ParseIpv6Groups(std::string_view text,
                                                          bool allowIpv4Tail) {
    std::vector<std::uint16_t> groups;
    // Empty text is a success with no groups, because either side of "::" may be empty. An empty
    // piece between or after colons is a failure.
    if (text.empty()) return groups;
    std::size_t start = 0;
    while (true) {
        const std::size_t colon = text.find(':', start);
        const bool last = colon == std::string_view::npos;
        const std::string_view piece =
            text.substr(start, last ? std::string_view::npos : colon - start);
        if (last && allowIpv4Tail && piece.find('.') != std::string_view::npos) {
            const Ipv4Address v4 = ParseIpv4Text(piece);
            if (!v4.valid) return std::nullopt;
            groups.push_back(static_cast<std::uint16_t>(v4.bytes[0] << 8 | v4.bytes[1]));
            groups.push_back(static_cast<std::uint16_t>(v4.bytes[2] << 8 | v4.bytes[3]));
            return groups;
        }
        if (piece.empty() || piece.size() > 4 ||
            !std::all_of(piece.begin(), piece.end(), IsLowerHexDigit)) {
            return std::nullopt;
        }
        groups.push_back(HexValue(piece));
        if (last) return groups;
        start = colon + 1;
    }
}

Ipv6Address ParseIpv6Text(std::string_view text) {
    Ipv6Address result;
    if (text.empty()) return result;
    // The zone is dropped, so it plays no part in comparisons; a '%' with nothing after it makes
    // the text invalid.
    if (const std::size_t zone = text.find('%'); zone != std::string_view::npos) {
        if (text.back() == '%') return result;
        text = text.substr(0, zone);
    }
    // 45 is the longest full form: six groups of four digits with their colons take 30 characters,
    // a dotted tail up to 15.
    if (text.empty() || text.size() > 45 || text.find(':') == std::string_view::npos) {
        return result;
    }
    const std::string lower = ToLowerAscii(text);
    const std::string_view view = lower;
    std::vector<std::uint16_t> groups(8, 0);
    const std::size_t gap = view.find("::");
    if (gap == std::string_view::npos) {
        const auto all = ParseIpv6Groups(view, true);
        if (!all || all->size() != 8) return result;
        groups = *all;
    } else {
        // The head may not hold a dotted part, since that is allowed only at the end of the
        // address.
        const auto head = ParseIpv6Groups(view.substr(0, gap), false);
        const auto tail = ParseIpv6Groups(view.substr(gap + 2), true);
        // At most seven written groups, so "::" stands for at least one zero group. A second "::"
        // fails earlier, as an empty piece in the tail.
        if (!head || !tail || head->size() + tail->size() > 7) return result;
        std::copy(head->begin(), head->end(), groups.begin());
        // The tail is aligned to the end over the zero fill: "fe80::1" puts 0xfe80 in group 0 and
        // 1 in group 7.
        std::copy(tail->begin(), tail->end(), groups.end() - static_cast<long>(tail->size()));
    }
    for (std::size_t i = 0; i < 8; ++i) {
        // High byte first, the network order that `IsWithinPrefix` needs to compare from the most
        // significant bit.
        result.bytes[2 * i] = static_cast<std::uint8_t>(groups[i] >> 8);
        result.bytes[2 * i + 1] = static_cast<std::uint8_t>(groups[i]);
    }
    result.valid = true;
    return result;
}

Ipv4Address ParseIpv4Text(std::string_view text) {
    Ipv4Address result;
    std::size_t start = 0;
    for (int field = 0; field < 4; ++field) {
        const std::size_t dot = text.find('.', start);
        const bool last = field == 3;
        // Requires a dot after each of the first three fields and none after the fourth. Failures
        // return a fresh value, so bytes already parsed do not leak out.
        if (last != (dot == std::string_view::npos)) return Ipv4Address{};
        const std::string_view digits =
            text.substr(start, last ? std::string_view::npos : dot - start);
        if (digits.empty() || digits.size() > 3 || !AllDigits(digits)) return Ipv4Address{};
        // "0" is fine but "010" is not; some parsers read a leading zero as octal.
        if (digits.size() > 1 && digits[0] == '0') return Ipv4Address{};
        const std::uint32_t value = DecimalValue(digits);
        if (value > 255) return Ipv4Address{};
        result.bytes[field] = static_cast<std::uint8_t>(value);
        // After the last field `dot` is npos and this wraps to 0, which is harmless because the
        // loop ends.
        start = dot + 1;
    }
    result.valid = true;
    return result;
}

std::string FormatIpv4(const std::array<std::uint8_t, 4>& bytes) {
    // `std::to_string` promotes each byte to int, so it prints a number and not a character.
    return std::to_string(bytes[0]) + '.' + std::to_string(bytes[1]) + '.' +
           std::to_string(bytes[2]) + '.' + std::to_string(bytes[3]);
}

std::vector<std::string_view> SplitDottedFields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t dot = text.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? text.size() : dot;
        // Empty fields are dropped: "1..2" gives two fields, not three. The views point into
        // `text`.
        if (end > start) fields.push_back(text.substr(start, end - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return fields;
}

std::string_view TrimEndpointSpace(std::string_view text) {
    // Passes repeat until one removes nothing, since different kinds of space may be mixed.
    // Entries are complete UTF-8 sequences, so a character is never cut in half.
    bool trimmed = true;
    while (trimmed && !text.empty()) {
        trimmed = false;
        for (std::string_view space : kEndpointSpace) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                trimmed = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                trimmed = true;
            }
        }
    }
    return text;
}

Endpoint ParseEndpoint(std::string_view text) {
    const std::string_view trimmed = TrimEndpointSpace(text);
    Endpoint endpoint;
    if (trimmed.empty()) return endpoint;
    const std::size_t close = trimmed.find(']');
    // Brackets are handled first because the colons inside them belong to the address:
    // "[::1]:8443" gives host "::1" and port 8443. An unusable port keeps the default.
    if (trimmed.front() == '[' && close != std::string_view::npos) {
        endpoint.host = std::string(trimmed.substr(1, close - 1));
        const std::string_view after = trimmed.substr(close + 1);
        if (after.starts_with(':')) {
            if (const auto port = PortText(after.substr(1))) endpoint.port = *port;
        }
        return endpoint;
    }
    endpoint.host = std::string(trimmed);
    const std::size_t colon = trimmed.find(':');
    // Two or more colons mean a bare IPv6 address, kept whole as the host.
    if (colon == std::string_view::npos || colon == 0 ||
        trimmed.find(':', colon + 1) != std::string_view::npos) {
        return endpoint;
    }
    // The host is shortened only when the port is valid; otherwise the whole trimmed text stays
    // the host, with the default port.
    if (const auto port = PortText(trimmed.substr(colon + 1))) {
        endpoint.host = std::string(trimmed.substr(0, colon));
        endpoint.port = *port;
    }
    return endpoint;
}

}  // namespace kavo::core::remote
