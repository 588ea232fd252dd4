/*
 * Turns raw kernel socket entries into display-ready rows: state, endpoint texts, exposure and a
 * key. BuildSocketRow handles TCP and UDP entries and BuildUnixRow handles UNIX sockets; both take
 * their words from a ConnectionTexts filled beforehand by Translated, so building a row needs no
 * translation lookup. Exposure is worked out from the address texts alone: ClassifyExposure asks
 * ClassifyAddress for the scope of an end, which relies on the IPv4 and IPv6 parsers below. The
 * name tables are indexed by numeric codes, so their order is part of the logic.
 */
#include "host/linux_client/pages/connections/connection_classification.h"

#include <QCoreApplication>
#include <charconv>

#include "core/text/ascii.h"

namespace kavo::host::linux_client {

namespace {

// The Linux kernel's TCP state code for a listening socket; it is also the position of "Listening"
// in kTcpStateNames.
constexpr std::uint32_t kTcpListen = 10;

// An inode number's decimal text, kept on the stack while a row key is composed.
class InodeText {
  public:
    // The buffer cannot run out: the largest 64-bit value has 20 digits and there is room for 24,
    // so the to_chars result needs no error check.
    explicit InodeText(std::uint64_t inode) noexcept
        : size_(static_cast<qsizetype>(
              std::to_chars(digits_.data(), digits_.data() + digits_.size(), inode).ptr -
              digits_.data())) {}
    qsizetype size() const noexcept { return size_; }
    // The result points into this object, so it must be used while the InodeText is still alive.
    QLatin1String Text() const noexcept { return QLatin1String(digits_.data(), size_); }

  private:
    // Must stay declared before size_: members are initialized in declaration order, and size_'s
    // initializer writes the digits in here. The other way round, the zero fill would wipe them.
    std::array<char, 24> digits_{};
    qsizetype size_ = 0;
};

// Indexed by the kernel's TCP state code, 1 being Established and 11 Closing; entry 0 also serves
// codes past the end. The macro only marks the texts for translation, the lookup happens in
// ConnectionsText.
constexpr std::array<const char*, 12> kTcpStateNames = {
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Unknown"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Established"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "SYN sent"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "SYN received"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "FIN wait 1"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "FIN wait 2"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Time wait"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Closed"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Close wait"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Last ACK"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Listening"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Closing"),
};

// Indexed by the numeric value of ConnectionExposure, so a new or moved enumerator needs the same
// change here. Entry 0 is the fallback for values out of range.
constexpr std::array<const char*, kConnectionExposureCount> kExposureNames = {
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Unknown"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Unspecified"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "All interfaces"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Loopback"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Local network"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Internet"),
    QT_TRANSLATE_NOOP("ConnectionsWidget", "Local IPC"),
};

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

AddressScope ClassifyIpv4(const std::array<std::uint8_t, 4>& b) noexcept {
    if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0) return AddressScope::unspecified;
    if (b[0] == 127) return AddressScope::loopback;
    if (b[0] == 10 || (b[0] == 100 && b[1] >= 64 && b[1] <= 127) || (b[0] == 169 && b[1] == 254) ||
        (b[0] == 172 && b[1] >= 16 && b[1] <= 31) || (b[0] == 192 && b[1] == 168) ||
        (b[0] >= 224 && b[0] <= 239)) {
        return AddressScope::localNetwork;
    }
    return AddressScope::internet;
}

// Groups of 1 to 4 hex digits separated by single ':' into `groups`; the last may be a dotted
// IPv4 part when `dottedAllowed`, counting as two groups. False on any other text.
bool ParseIpv6Groups(std::string_view text, bool dottedAllowed, std::uint16_t* groups,
                     std::size_t* count) noexcept {
    *count = 0;
    // An empty side of "::" is valid and yields no groups, as with the text before the gap in
    // "::1".
    if (text.empty()) return true;
    for (;;) {
        const std::size_t colon = text.find(':');
        const std::string_view group = text.substr(0, colon);
        // No colon left means this is the last group, the one place where a dotted part may stand.
        if (colon == std::string_view::npos && dottedAllowed &&
            group.find('.') != std::string_view::npos) {
            const auto v4 = ParseDottedIpv4(group);
            // The dotted part fills two of the eight slots, so at most six may be taken already.
            if (!v4 || *count > 6) return false;
            groups[(*count)++] = static_cast<std::uint16_t>((*v4)[0] << 8 | (*v4)[1]);
            groups[(*count)++] = static_cast<std::uint16_t>((*v4)[2] << 8 | (*v4)[3]);
            return true;
        }
        // At most four hex digits keep the value within 16 bits, so the cast below loses nothing;
        // the count check protects the caller's array of eight.
        if (group.size() > 4 || *count >= 8) return false;
        const std::optional<std::uint64_t> value = providers::ParseHexNumber(group);
        if (!value) return false;
        groups[(*count)++] = static_cast<std::uint16_t>(*value);
        if (colon == std::string_view::npos) return true;
        text.remove_prefix(colon + 1);
    }
}

// The exposure an address of this scope alone gives; nothing for the scopes where the other
// end or the listening flag decides.
std::optional<ConnectionExposure> ScopeExposure(AddressScope scope) noexcept {
    switch (scope) {
        case AddressScope::loopback:
            return ConnectionExposure::loopback;
        case AddressScope::localNetwork:
            return ConnectionExposure::localNetwork;
        case AddressScope::internet:
            return ConnectionExposure::internet;
        // Unspecified and invalid scopes end here, and ClassifyExposure settles them itself.
        default:
            return std::nullopt;
    }
}

}  // namespace

QString ConnectionsText(const char* text) {
    return QCoreApplication::translate(kConnectionsContext, text);
}

QString ConnectionExposureText(ConnectionExposure exposure) {
    const auto index = static_cast<std::size_t>(exposure);
    return ConnectionsText(kExposureNames[index < kExposureNames.size() ? index : 0]);
}

// Each row holds the port, whether it applies to TCP, whether it applies to UDP, and the name. A
// row's position is also its index in ConnectionTexts::services, so both follow the same order.
const std::array<WellKnownService, kWellKnownServiceCount> kWellKnownServices = {{
    {22, true, false, QT_TRANSLATE_NOOP("ConnectionsWidget", "SSH")},
    {25, true, false, QT_TRANSLATE_NOOP("ConnectionsWidget", "SMTP")},
    {53, true, true, QT_TRANSLATE_NOOP("ConnectionsWidget", "DNS")},
    {67, false, true, QT_TRANSLATE_NOOP("ConnectionsWidget", "DHCP")},
    {68, false, true, QT_TRANSLATE_NOOP("ConnectionsWidget", "DHCP")},
    {80, true, false, QT_TRANSLATE_NOOP("ConnectionsWidget", "HTTP")},
    {110, true, false, QT_TRANSLATE_NOOP("ConnectionsWidget", "POP3")},
    {123, false, true, QT_TRANSLATE_NOOP("ConnectionsWidget", "NTP")},
    {143, true, false, QT_TRANSLATE_NOOP("ConnectionsWidget", "IMAP")},
    {443, true, true, QT_TRANSLATE_NOOP("ConnectionsWidget", "HTTPS")},
    {445, true, false, QT_TRANSLATE_NOOP("ConnectionsWidget", "SMB")},
    {548, true, false, QT_TRANSLATE_NOOP("ConnectionsWidget", "AFP")},
    {631, true, true, QT_TRANSLATE_NOOP("ConnectionsWidget", "IPP")},
    {993, true, false, QT_TRANSLATE_NOOP("ConnectionsWidget", "IMAPS")},
    {995, true, false, QT_TRANSLATE_NOOP("ConnectionsWidget", "POP3S")},
    {1900, false, true, QT_TRANSLATE_NOOP("ConnectionsWidget", "SSDP")},
    {3389, true, true, QT_TRANSLATE_NOOP("ConnectionsWidget", "RDP")},
    {5353, false, true, QT_TRANSLATE_NOOP("ConnectionsWidget", "mDNS")},
    {5900, true, false, QT_TRANSLATE_NOOP("ConnectionsWidget", "Screen Sharing")},
}};

// Finds the first row with this port that is valid for the transport, or gives -1. Port 443 yields
// 9 for TCP and UDP alike, while port 22 yields 0 for TCP and -1 for UDP. Callers must check for
// -1 before indexing.
int WellKnownServiceIndex(std::uint32_t port, bool datagram) noexcept {
    for (std::size_t i = 0; i < kWellKnownServices.size(); ++i) {
        const WellKnownService& service = kWellKnownServices[i];
        if (service.port == port && (datagram ? service.udp : service.tcp)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Looks up every text under the translator installed at the time of the call. The result keeps
// those strings, so a change of language needs a fresh object.
ConnectionTexts ConnectionTexts::Translated() {
    ConnectionTexts texts;
    for (std::size_t i = 0; i < kTcpStateNames.size(); ++i) {
        texts.tcpStates[i] = ConnectionsText(kTcpStateNames[i]);
    }
    // These two copy from the array, so they must come after the loop that fills it.
    texts.unknownState = texts.tcpStates[0];
    texts.listening = texts.tcpStates[kTcpListen];
    texts.datagram = ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "Datagram"));
    texts.connected = ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "Connected"));
    texts.idle = ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "Idle"));
    texts.unixStream = ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "UNIX stream"));
    texts.unixDatagram = ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "UNIX datagram"));
    texts.unnamedSocket = ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "Unnamed socket"));
    // The placeholder is filled with a service name by BuildSocketRow, so a translation has to
    // keep %1.
    texts.serviceSuffix = ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", " · %1"));
    for (std::size_t i = 0; i < kExposureNames.size(); ++i) {
        texts.exposures[i] = ConnectionsText(kExposureNames[i]);
    }
    for (std::size_t i = 0; i < kWellKnownServices.size(); ++i) {
        texts.services[i] = ConnectionsText(kWellKnownServices[i].name);
    }
    return texts;
}

// Returns a reference into this object, valid only as long as it lives. Codes from 12 up give the
// unknown text.
const QString& ConnectionTexts::StateName(std::uint32_t code) const {
    return code < tcpStates.size() ? tcpStates[code] : unknownState;
}

const QString& ConnectionTexts::ExposureText(ConnectionExposure exposure) const {
    const auto index = static_cast<std::size_t>(exposure);
    return exposures[index < exposures.size() ? index : 0];
}

QString NoValueText() { return QStringLiteral("\u2014"); }

// Compares the text exactly, so other spellings of the zero address, such as "0:0:0:0:0:0:0:0", do
// not match here although ClassifyAddress recognizes them.
bool IsUnspecifiedAddress(std::string_view address) noexcept {
    return address == "0.0.0.0" || address == "::";
}

QString FormatEndpoint(std::string_view address, std::uint32_t port) {
    if (port == 0 && IsUnspecifiedAddress(address)) return NoValueText();
    const bool bracketed = address.find(':') != std::string_view::npos;
    // Composed as bytes first, so that each of the thousands of rows of a first pass makes one
    // string rather than three; the kernel's address texts always fit.
    std::array<char, 128> bytes;
    // The 16 spare bytes cover two brackets, the colon and the ten digits a 32-bit port may take.
    // Addresses longer than 112 bytes take the slower route through QString, so the buffer is not
    // overrun.
    if (address.size() + 16 > bytes.size()) {
        QString endpoint =
            QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
        if (bracketed) endpoint = QLatin1Char('[') + endpoint + QLatin1Char(']');
        return endpoint + QLatin1Char(':') + QString::number(port);
    }
    char* end = bytes.data();
    if (bracketed) *end++ = '[';
    end = std::copy(address.begin(), address.end(), end);
    if (bracketed) *end++ = ']';
    *end++ = ':';
    end = std::to_chars(end, bytes.data() + bytes.size(), port).ptr;
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(end - bytes.data()));
}

std::optional<std::array<std::uint8_t, 4>> ParseDottedIpv4(std::string_view text) noexcept {
    std::array<std::uint8_t, 4> bytes{};
    for (std::size_t part = 0; part < 4; ++part) {
        std::size_t digits = 0;
        unsigned value = 0;
        while (digits < text.size() && IsDigit(text[digits])) {
            // Stopping at a fourth digit also keeps the value at 999 or less, so it cannot
            // overflow.
            if (digits == 3) return std::nullopt;
            value = value * 10 + static_cast<unsigned>(text[digits] - '0');
            ++digits;
        }
        if (digits == 0 || value > 255) return std::nullopt;
        bytes[part] = static_cast<std::uint8_t>(value);
        text.remove_prefix(digits);
        if (part < 3) {
            if (text.empty() || text.front() != '.') return std::nullopt;
            text.remove_prefix(1);
        }
    }
    if (!text.empty()) return std::nullopt;
    return bytes;
}

// Gives the 16 address bytes in network order, or nothing for malformed text. The groups before
// and after "::" are parsed separately and the gap between them is left zero.
std::optional<std::array<std::uint8_t, 16>> ParseIpv6Address(std::string_view text) noexcept {
    // Cuts off a zone such as "%eth0"; without a '%' find returns npos and the whole text stays.
    text = text.substr(0, text.find('%'));
    if (text.empty()) return std::nullopt;
    if (text.front() == ':' && !text.starts_with("::")) return std::nullopt;
    if (text.back() == ':' && !text.ends_with("::")) return std::nullopt;

    std::array<std::uint16_t, 8> head{};
    std::array<std::uint16_t, 8> tail{};
    std::size_t headCount = 0;
    std::size_t tailCount = 0;
    const std::size_t gap = text.find("::");
    if (gap == std::string_view::npos) {
        // Without "::" nothing can be filled in, so all eight groups must be written out.
        if (!ParseIpv6Groups(text, true, head.data(), &headCount) || headCount != 8) {
            return std::nullopt;
        }
    } else {
        const std::string_view before = text.substr(0, gap);
        const std::string_view after = text.substr(gap + 2);
        // A second "::" would make the gap's length ambiguous. The groups before the gap may not
        // be dotted, since an IPv4 part has to end the address, and the total stops at seven
        // because the gap stands for at least one zero group.
        if (after.find("::") != std::string_view::npos ||
            !ParseIpv6Groups(before, false, head.data(), &headCount) ||
            !ParseIpv6Groups(after, true, tail.data(), &tailCount) || headCount + tailCount > 7) {
            return std::nullopt;
        }
    }
    std::array<std::uint16_t, 8> groups{};
    for (std::size_t i = 0; i < headCount; ++i) groups[i] = head[i];
    // The tail is aligned to the end: "fe80::1:2" puts fe80 in group 0, and 1 and 2 in groups 6
    // and 7.
    for (std::size_t i = 0; i < tailCount; ++i) groups[8 - tailCount + i] = tail[i];
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < 8; ++i) {
        // High byte first, so group 0xFE80 becomes 0xFE, 0x80, which the prefix tests in
        // ClassifyAddress depend on.
        bytes[i * 2] = static_cast<std::uint8_t>(groups[i] >> 8);
        bytes[i * 2 + 1] = static_cast<std::uint8_t>(groups[i] & 0xFF);
    }
    return bytes;
}

// Tries the special words first, then IPv4, then IPv6; text that is none of these is invalid.
AddressScope ClassifyAddress(std::string_view address) noexcept {
    if (address.empty()) return AddressScope::invalid;
    address = address.substr(0, address.find('%'));
    // Checked again because a text holding only a zone, such as "%eth0", is empty once it is cut.
    if (address.empty()) return AddressScope::invalid;
    if (address == "*") return AddressScope::unspecified;
    if (core::EqualsIgnoringAsciiCase(address, "localhost")) return AddressScope::loopback;
    if (const auto v4 = ParseDottedIpv4(address)) return ClassifyIpv4(*v4);
    const auto v6 = ParseIpv6Address(address);
    if (!v6) return AddressScope::invalid;
    const std::array<std::uint8_t, 16>& b = *v6;
    bool firstTenZero = true;
    for (std::size_t i = 0; i < 10; ++i) firstTenZero = firstTenZero && b[i] == 0;
    bool allButLastZero = firstTenZero;
    for (std::size_t i = 10; i < 15; ++i) allButLastZero = allButLastZero && b[i] == 0;
    if (allButLastZero && b[15] == 0) return AddressScope::unspecified;
    if (firstTenZero && b[10] == 0xFF && b[11] == 0xFF) {
        return ClassifyIpv4({b[12], b[13], b[14], b[15]});
    }
    if (allButLastZero && b[15] == 1) return AddressScope::loopback;
    // Unique local (fc00::/7), link-local (fe80::/10) and multicast (ff00::/8) addresses.
    if (b[0] == 0xFC || b[0] == 0xFD || (b[0] == 0xFE && b[1] >= 0x80 && b[1] <= 0xBF) ||
        b[0] == 0xFF) {
        return AddressScope::localNetwork;
    }
    return AddressScope::internet;
}

ConnectionExposure ClassifyExposure(std::string_view localAddress, std::string_view remoteAddress,
                                    bool listening) noexcept {
    if (!remoteAddress.empty()) {
        const AddressScope remote = ClassifyAddress(remoteAddress);
        // A remote text that cannot be parsed ends the search here, without falling back to the
        // local address.
        if (remote == AddressScope::invalid) return ConnectionExposure::unclassified;
        if (const std::optional<ConnectionExposure> exposure = ScopeExposure(remote))
            return *exposure;
    }
    const AddressScope local = ClassifyAddress(localAddress);
    if (local == AddressScope::unspecified)
        return listening ? ConnectionExposure::allInterfaces : ConnectionExposure::unspecified;
    if (const std::optional<ConnectionExposure> exposure = ScopeExposure(local)) return *exposure;
    // Only an invalid local address gets this far, which includes an empty one.
    return localAddress.empty() && remoteAddress.empty() ? ConnectionExposure::unspecified
                                                         : ConnectionExposure::unclassified;
}

ConnectionRow BuildSocketRow(const providers::SocketTableEntry& entry, const QString& label,
                             const ConnectionTexts& texts) {
    ConnectionRow row;
    // The label's prefix alone picks the transport, so callers must pass labels beginning with
    // "UDP" for datagram sockets.
    row.datagram = label.startsWith(QLatin1String("UDP"));
    if (row.datagram) {
        // UDP has no listening state, so a socket with a bound local port and no peer is taken as
        // listening.
        row.listening = entry.localPort != 0 && entry.remotePort == 0 &&
                        IsUnspecifiedAddress(entry.remoteAddress);
    } else {
        row.listening = entry.state == kTcpListen;
    }
    row.connected = !row.listening && entry.remotePort != 0;
    if (row.listening) {
        row.state = texts.listening;
    } else {
        row.state = row.datagram ? texts.datagram : texts.StateName(entry.state);
    }
    row.protocol = label;
    row.localEndpoint = FormatEndpoint(entry.localAddress, entry.localPort);
    // A listener has no peer, so the remote column shows what it offers instead: the service name
    // for a known port, else the port number, such as "8080".
    if (row.listening) {
        const int service = WellKnownServiceIndex(entry.localPort, row.datagram);
        if (entry.localPort == 0) {
            row.remoteEndpoint = NoValueText();
        } else if (service >= 0 && !texts.services[service].isEmpty()) {
            row.remoteEndpoint = texts.services[service];
        } else {
            row.remoteEndpoint = QString::number(entry.localPort);
        }
    } else {
        row.remoteEndpoint = FormatEndpoint(entry.remoteAddress, entry.remotePort);
        const int service = WellKnownServiceIndex(entry.remotePort, row.datagram);
        if (service >= 0 && !texts.services[service].isEmpty()) {
            row.remoteEndpoint += texts.serviceSuffix.arg(texts.services[service]);
        }
    }
    row.exposure = ClassifyExposure(entry.localAddress, entry.remoteAddress, row.listening);
    row.exposureText = texts.ExposureText(row.exposure);
    row.userText = QString::number(entry.uid);
    row.inode = entry.inode;
    const InodeText inode(entry.inode);
    // The 3 stands for the separating colons.
    row.key.reserve(label.size() + row.localEndpoint.size() + row.remoteEndpoint.size() +
                    inode.size() + 3);
    // The state is left out, so the key survives a change of state text alone. The inode tells
    // apart sockets with equal endpoints. The remote text may hold a translated service name, so
    // keys can differ between languages.
    row.key += label;
    row.key += QLatin1Char(':');
    row.key += row.localEndpoint;
    row.key += QLatin1Char(':');
    row.key += row.remoteEndpoint;
    row.key += QLatin1Char(':');
    row.key += inode.Text();
    return row;
}

ConnectionRow BuildUnixRow(const providers::UnixSocketEntry& entry, const ConnectionTexts& texts) {
    ConnectionRow row;
    // The kernel's fields are compared as the fixed-width hex text they arrive in. Types other
    // than datagram, sequenced packets among them, are shown as streams.
    row.protocol = entry.type == "0002" ? texts.unixDatagram : texts.unixStream;
    // This flag marks a socket that accepts connections. It is tested before the state, so such a
    // socket is shown as listening whatever its state field says.
    if (entry.flags == "00010000") {
        row.listening = true;
        row.state = texts.listening;
    } else if (entry.state == "03") {
        row.connected = true;
        row.state = texts.connected;
    } else {
        row.state = texts.idle;
    }
    row.localEndpoint =
        entry.path.empty()
            ? texts.unnamedSocket
            : QString::fromLocal8Bit(entry.path.data(), static_cast<qsizetype>(entry.path.size()));
    row.remoteEndpoint = NoValueText();
    // The row carries no user, so the column gets the same dash as the remote end.
    row.userText = row.remoteEndpoint;
    row.exposure = ConnectionExposure::localIpc;
    row.exposureText = texts.ExposureText(row.exposure);
    row.localIpc = true;
    row.inode = entry.inode;
    const InodeText inode(entry.inode);
    // The 6 covers "unix:" and the second colon.
    row.key.reserve(inode.size() + row.localEndpoint.size() + 6);
    row.key += QLatin1String("unix:");
    // Unnamed sockets share one local text, so the inode is what keeps their keys apart.
    row.key += inode.Text();
    row.key += QLatin1Char(':');
    row.key += row.localEndpoint;
    return row;
}

}  // namespace kavo::host::linux_client
