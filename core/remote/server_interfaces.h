#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/payloads.h"

// What the remote server core shares with its host: the records that cross the boundary and
// the interfaces the host implements. The core itself reads no clock and does no I/O; every
// host call is made on the one thread that drives the core.
namespace kavo::core::remote {

inline constexpr std::uint16_t kRemoteServerPort = 51843;

struct Instant {
    double monotonic = 0.0;  // seconds on the steady clock; every deadline uses it
    double wall = 0.0;       // seconds since the Unix epoch; for stored dates

    // Steady clock first, system clock second.
    static Instant Now();

    friend bool operator==(const Instant&, const Instant&) = default;
};

struct ListenResult {
    std::int32_t code = 0;  // 0 listening, 1 address in use, 2 access refused, other failures
    std::string detail;     // the failure's text, for codes other than 0, 1 and 2

    friend bool operator==(const ListenResult&, const ListenResult&) = default;
};

struct LoadResult {
    std::int32_t code = 0;  // 0 bytes follow, 1 nothing stored, 2 unusable, other read failure
    std::string bytes;

    friend bool operator==(const LoadResult&, const LoadResult&) = default;
};

struct OnLinkPrefix {
    std::string address;
    std::int32_t prefixLength = 0;

    friend bool operator==(const OnLinkPrefix&, const OnLinkPrefix&) = default;
};

struct AdmissionFacts {
    std::string peerAddress;
    std::optional<std::string> localAddress;
    std::vector<std::string> tailnetAddresses;
    std::vector<OnLinkPrefix> onLinkPrefixes;

    friend bool operator==(const AdmissionFacts&, const AdmissionFacts&) = default;
};

enum class ListenerState : std::int32_t {
    Stopped = 0,
    Listening = 1,
    Failed = 2,
};

enum class ServerProblem : std::int32_t {
    None = 0,
    IdentityUnreadable = 1,
    StoreUnreadable = 2,
    StateNotSaved = 3,
    ResetFailed = 4,
    PortInUse = 5,
    ListenDenied = 6,
    ListenFailed = 7,
};

// Equality of the status records is member-wise with doubles compared by ==, so a NaN
// never equals anything and the driver republishes a status that holds one.
struct PendingPairing {
    std::uint64_t connection = 0;
    std::string deviceName;
    std::string peerAddress;
    std::string code;  // the six comparison characters, without the display space

    friend bool operator==(const PendingPairing&, const PendingPairing&) = default;
};

struct ViewerEntry {
    std::uint64_t connection = 0;
    std::string deviceId;
    std::string deviceName;
    std::string peerAddress;

    friend bool operator==(const ViewerEntry&, const ViewerEntry&) = default;
};

// A paired device without its token: the token never enters the status.
struct PairedDeviceStatus {
    std::string id;
    std::string name;
    double pairedAt = 0.0;
    std::optional<double> lastSeen;

    friend bool operator==(const PairedDeviceStatus&, const PairedDeviceStatus&) = default;
};

enum class RefusalCause : std::int32_t {
    notAdmitted = 0,
    tooManyConnections = 1,
    tooManyFromAddress = 2,
};

struct RefusalNotice {
    RefusalCause cause = RefusalCause::notAdmitted;
    std::string peerAddress;

    friend bool operator==(const RefusalNotice&, const RefusalNotice&) = default;
};

struct ServerStatus {
    ListenerState state = ListenerState::Stopped;
    ServerProblem problem = ServerProblem::None;
    std::string detail;
    std::uint16_t port = kRemoteServerPort;
    bool pairingOpen = false;
    std::optional<PendingPairing> pendingPairing;
    std::vector<ViewerEntry> viewers;
    std::vector<PairedDeviceStatus> pairedDevices;
    std::optional<RefusalNotice> refusal;
    bool saveFailed = false;

    friend bool operator==(const ServerStatus&, const ServerStatus&) = default;
};

class ServerTransport {
  public:
    virtual ~ServerTransport() = default;
    virtual ListenResult StartListening() = 0;
    virtual void StopListening() = 0;
    // The bytes are copied before the call returns; with closeAfter the connection closes once
    // they are written.
    virtual void Send(std::uint64_t connection, std::span<const std::uint8_t> bytes,
                      bool closeAfter) = 0;
    // Ends the connection at once; no Closed event follows for it.
    virtual void Close(std::uint64_t connection) = 0;
    virtual std::size_t PendingBytes(std::uint64_t connection) = 0;
};

class ServerAdvertiser {
  public:
    virtual ~ServerAdvertiser() = default;
    virtual void Advertise(bool advertised) = 0;
};

class ServerStateStore {
  public:
    virtual ~ServerStateStore() = default;
    virtual LoadResult Load() = 0;
    // True only when the bytes are durably stored.
    virtual bool Save(std::string_view bytes) = 0;
    // True when nothing is stored afterwards.
    virtual bool Erase() = 0;
};

class ServerTimer {
  public:
    virtual ~ServerTimer() = default;
    // Arms one wake-up at a monotonic time, replacing any earlier one; empty cancels it.
    virtual void Schedule(std::optional<double> deadline) = 0;
};

class ServerObserver {
  public:
    virtual ~ServerObserver() = default;
    // The argument stays valid until the next driver operation.
    virtual void Changed(const ServerStatus& status) = 0;
};

// What the server publishes; every operation builds its answer anew and changes nothing.
class ServerContent {
  public:
    virtual ~ServerContent() = default;
    virtual ContentPayload CurrentContent() = 0;
    // Processor use, processor kernel use, hotspot temperature and memory use, oldest first.
    virtual std::vector<std::vector<std::optional<double>>> History() = 0;
    virtual bool IsPaused() = 0;
    virtual PerformancePayload Performance(std::int64_t revision) = 0;
    virtual std::optional<std::vector<DetailRow>> DetailLayout(std::string_view deviceId) = 0;
    virtual std::optional<DeviceDetailPayload> DeviceDetail(std::string_view deviceId,
                                                            std::uint64_t serial) = 0;
    virtual std::optional<DeviceSeriesPayload> DeviceSeries(std::string_view deviceId,
                                                            std::uint64_t serial) = 0;
};

// The host's five interfaces, handed to the driver as one value; the driver keeps non-owning
// references and the host keeps every implementation alive for the driver's lifetime.
struct ServerHost {
    ServerTransport& transport;
    ServerAdvertiser& advertiser;
    ServerStateStore& store;
    ServerTimer& timer;
    ServerObserver& observer;
};

}  // namespace kavo::core::remote
