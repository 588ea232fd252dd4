#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/linux_client/pages/connections/connection_row.h"
#include "providers/network/socket_tables.h"

// The rules that turn one parsed socket entry into the values of its row: state, endpoints,
// service names, exposure and key. Pure functions: no files, no clock, no shared state.
namespace kavo::host::linux_client {

// The context of every text the Connections page shows.
inline constexpr char kConnectionsContext[] = "ConnectionsWidget";

QString ConnectionsText(const char* text);

enum class AddressScope : std::int32_t {
    invalid = 0,
    unspecified = 1,
    loopback = 2,
    localNetwork = 3,
    internet = 4,
};

// True exactly for "0.0.0.0" and "::".
bool IsUnspecifiedAddress(std::string_view address) noexcept;

// "address:port", "[address]:port" for texts with ':', or an em dash for an unspecified address
// with port 0.
QString FormatEndpoint(std::string_view address, std::uint32_t port);

// Dotted quads of 1 to 3 decimal digits each, leading zeros read as decimal.
std::optional<std::array<std::uint8_t, 4>> ParseDottedIpv4(std::string_view text) noexcept;
// The textual forms of RFC 4291 section 2.2; a '%' zone suffix is ignored.
std::optional<std::array<std::uint8_t, 16>> ParseIpv6Address(std::string_view text) noexcept;

AddressScope ClassifyAddress(std::string_view address) noexcept;

struct WellKnownService {
    std::uint16_t port;
    bool tcp;
    bool udp;
    const char* name;  // translated when shown
};
inline constexpr std::size_t kWellKnownServiceCount = 19;
extern const std::array<WellKnownService, kWellKnownServiceCount> kWellKnownServices;

// The first service row with that port for the transport, or -1.
int WellKnownServiceIndex(std::uint32_t port, bool datagram) noexcept;

// Every translated text the row rules use, looked up once per pass rather than once per row.
struct ConnectionTexts {
    std::array<QString, 12> tcpStates;  // by state code 0..11; code 0 is "Unknown"
    QString unknownState;
    QString listening;
    QString datagram;
    QString connected;
    QString idle;
    QString unixStream;
    QString unixDatagram;
    QString unnamedSocket;
    QString serviceSuffix;  // " · %1"
    std::array<QString, kConnectionExposureCount> exposures;
    std::array<QString, kWellKnownServiceCount> services;

    static ConnectionTexts Translated();
    bool operator==(const ConnectionTexts&) const = default;
    const QString& StateName(std::uint32_t code) const;
    const QString& ExposureText(ConnectionExposure exposure) const;
};

// The em dash that stands for "nothing here" in endpoint and user columns.
QString NoValueText();

// A TCP or UDP row; `label` is "TCP4", "TCP6", "UDP4" or "UDP6".
ConnectionRow BuildSocketRow(const providers::SocketTableEntry& entry, const QString& label,
                             const ConnectionTexts& texts);

ConnectionRow BuildUnixRow(const providers::UnixSocketEntry& entry, const ConnectionTexts& texts);

// The exposure class of a TCP or UDP socket from its address texts.
ConnectionExposure ClassifyExposure(std::string_view localAddress, std::string_view remoteAddress,
                                    bool listening) noexcept;

}  // namespace kavo::host::linux_client
