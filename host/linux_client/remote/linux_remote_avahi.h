#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/remote/server_interfaces.h"

// Announces the remote viewer over DNS-SD through the system's Avahi daemon while the server
// wants phones to find it. Every bus call is asynchronous on the GUI thread; without sd-bus,
// a system bus or a running Avahi the advertiser only reports itself unavailable, and phones
// can still connect by address.
namespace kavo::host::linux_client {

inline constexpr const char* kAvahiServiceType = "_kavo-remote2._tcp";
inline constexpr std::size_t kAvahiNameLimit = 63;

enum class AdvertiserState : std::int32_t {
    idle = 0,
    creatingGroup = 1,
    groupReady = 2,
    registering = 3,
    established = 4,
};

enum class AdvertiserAvailability : std::int32_t {
    unknown = 0,
    available = 1,
    unavailable = 2,
};

enum class AvahiCall : std::int32_t {
    entryGroupNew = 0,
    addService = 1,
    commit = 2,
    reset = 3,
    alternativeName = 4,
};

enum class AvahiErrorKind : std::int32_t {
    unavailable = 0,
    collision = 1,
    groupGone = 2,
    rejected = 3,
};

// The class of an Avahi error reply by its D-Bus error name; null means no name.
AvahiErrorKind ClassifyAvahiError(const char* errorName);

// The instance name cut to 63 bytes without splitting a UTF-8 character.
std::string CutAvahiInstanceName(std::string name);

class LinuxRemoteAvahi final : public core::remote::ServerAdvertiser {
  public:
    // Opens nothing until the first announcement.
    explicit LinuxRemoteAvahi(std::function<std::string()> nameProvider);
    // Sends nothing to Avahi: the daemon drops the group with the connection.
    ~LinuxRemoteAvahi() override;
    LinuxRemoteAvahi(const LinuxRemoteAvahi&) = delete;
    LinuxRemoteAvahi& operator=(const LinuxRemoteAvahi&) = delete;

    // Runs from the event loop, never inside a call of this object, when availability changes.
    void SetChangeHandler(std::function<void()> handler);
    AdvertiserAvailability Availability() const;
    AdvertiserState State() const;

    // True publishes; false stops publishing and keeps the entry group for the next time.
    void Advertise(bool discoverable) override;
    // Stops for good and frees the entry group; the bus connection stays.
    void Withdraw();

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace kavo::host::linux_client
