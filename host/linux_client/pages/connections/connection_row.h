#pragma once

#include <QString>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

// The records of the Connections page: one row per socket and the processes that hold it.
namespace kavo::host::linux_client {

// How far a socket reaches.
enum class ConnectionExposure : std::int32_t {
    unclassified = 0,
    unspecified = 1,
    allInterfaces = 2,
    loopback = 3,
    localNetwork = 4,
    internet = 5,
    localIpc = 6,
};
inline constexpr std::size_t kConnectionExposureCount = 7;

// "Unknown", "Loopback" and the other exposure names, translated.
QString ConnectionExposureText(ConnectionExposure exposure);

// One process that holds a socket.
struct SocketOwner {
    std::int64_t pid = 0;
    QString name;
    std::uint64_t startTime = 0;  // stat start time; 0 when it could not be read

    bool operator==(const SocketOwner&) const = default;
};

// One socket. Equal rows compare equal field by field, owners included, so that a refresh that
// changes nothing can leave the table alone.
struct ConnectionRow {
    QString key;  // identity across passes: protocol, endpoints and inode (UNIX: inode and path)
    QString ownerText;
    std::int64_t pid = -1;  // the lowest owning pid; -1 without owners
    QString userText;
    QString protocol;
    QString state;
    QString localEndpoint;
    QString remoteEndpoint;
    QString exposureText;
    ConnectionExposure exposure = ConnectionExposure::unclassified;
    std::uint64_t inode = 0;
    std::int64_t observedSinceMs = 0;  // set by the page when it first sees the key
    bool listening = false;
    bool connected = false;
    bool datagram = false;  // UDP; UNIX datagram sockets do not count
    bool localIpc = false;
    std::vector<SocketOwner> owners;  // ascending pid

    bool operator==(const ConnectionRow&) const = default;
};

// A row as the collector hands it on. It is built once and never changed: every later pass and
// result that shows the socket unchanged shares it, so a quiet pass copies no row.
using SharedConnectionRow = std::shared_ptr<const ConnectionRow>;

// Where the collector reads: procRoot/net/{tcp,tcp6,udp,udp6,unix,dev}, the descriptors under
// procRoot, and sysRoot/class/net.
struct ConnectionSources {
    std::filesystem::path procRoot = "/proc";
    std::filesystem::path sysRoot = "/sys";
};

// The bounds of one collection pass.
struct ConnectionLimits {
    std::size_t mostRows = 20000;  // per table and per result
    std::size_t mostProcesses = 262144;
    std::size_t mostDescriptorsPerProcess = 65536;
    std::size_t mostDescriptors = 1000000;
    std::chrono::nanoseconds ownerScanInterval = std::chrono::seconds(10);
};

}  // namespace kavo::host::linux_client
