/*
 * Resolves interface names to Wi-Fi link details by asking NetworkManager over the D-Bus system
 * bus. One connection serves the whole batch. For each name the path runs from interface name to
 * device object, from device to active access point, and from there to signal strength, frequency
 * and SSID. Failed calls are turned into a status by one shared classifier, so a bad name costs
 * only its own reading. Replies are read by a cursor that moves forward, so containers must be
 * entered, consumed and left in strict nesting order.
 */
#include "providers/network/networkmanager_wifi.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "providers/dbus/sd_bus_binding.h"

namespace kavo::providers {

namespace {

constexpr char kService[] = "org.freedesktop.NetworkManager";
constexpr char kManagerPath[] = "/org/freedesktop/NetworkManager";
constexpr char kManagerInterface[] = "org.freedesktop.NetworkManager";
constexpr char kPropertiesInterface[] = "org.freedesktop.DBus.Properties";
constexpr char kWirelessInterface[] = "org.freedesktop.NetworkManager.Device.Wireless";
constexpr char kDeviceInterface[] = "org.freedesktop.NetworkManager.Device";
constexpr char kAccessPointInterface[] = "org.freedesktop.NetworkManager.AccessPoint";
// Compared with the device's State property to tell a device NetworkManager leaves alone from one
// that is merely idle.
constexpr std::uint32_t kDeviceStateUnmanaged = 10;
constexpr std::size_t kSsidMaxBytes = 32;

struct ErrorNameStatus {
    std::string_view name;
    WifiLinkStatus status;
};

// Matched by exact name in ClassifyNetworkManagerError. Several different errors share notManaged
// because each means the question does not fit that object; a name absent from this table becomes
// noAnswer.
constexpr std::array<ErrorNameStatus, 10> kErrorNames = {{
    {"org.freedesktop.DBus.Error.ServiceUnknown", WifiLinkStatus::busMissing},
    {"org.freedesktop.DBus.Error.NameHasNoOwner", WifiLinkStatus::busMissing},
    {"org.freedesktop.DBus.Error.AccessDenied", WifiLinkStatus::accessRefused},
    {"org.freedesktop.DBus.Error.AuthFailed", WifiLinkStatus::accessRefused},
    {"org.freedesktop.DBus.Error.InvalidArgs", WifiLinkStatus::notManaged},
    {"org.freedesktop.DBus.Error.UnknownObject", WifiLinkStatus::notManaged},
    {"org.freedesktop.DBus.Error.UnknownMethod", WifiLinkStatus::notManaged},
    {"org.freedesktop.DBus.Error.UnknownProperty", WifiLinkStatus::notManaged},
    {"org.freedesktop.DBus.Error.UnknownInterface", WifiLinkStatus::notManaged},
    {"org.freedesktop.NetworkManager.UnknownDevice", WifiLinkStatus::notManaged},
}};

// One call's messages and error record, released together.
struct BusExchange {
    sd_bus_message* call = nullptr;
    sd_bus_message* reply = nullptr;
    // Must start as the null error, since the destructor frees it even when no call was ever sent.
    sd_bus_error error = SdBusErrorNull();

    BusExchange() = default;
    // Copying is off because two copies would release the same messages twice.
    BusExchange(const BusExchange&) = delete;
    BusExchange& operator=(const BusExchange&) = delete;
    ~BusExchange() {
        SdBusMessageUnref(reply);
        SdBusMessageUnref(call);
        SdBusErrorFree(&error);
    }
};

// Builds a method call to NetworkManager that never starts it.
int NewCall(sd_bus* bus, BusExchange& exchange, const char* path, const char* interface,
            const char* member) {
    const int made =
        SdBusMessageNewMethodCall(bus, &exchange.call, kService, path, interface, member);
    if (made < 0) return made;
    // A failure here still leaves the new message in the exchange, whose destructor releases it,
    // so callers need only check the result.
    return SdBusMessageSetAutoStart(exchange.call, 0);
}

// A negative result leaves the daemon's error, if it sent one, in exchange.error, where
// ClassifyNetworkManagerError looks first.
int Send(sd_bus* bus, BusExchange& exchange) {
    return SdBusCall(bus, exchange.call, kNetworkManagerCallTimeoutUsec, &exchange.error,
                     &exchange.reply);
}

WifiLinkReading Status(WifiLinkStatus status) { return WifiLinkReading{status, {}, false}; }

// Reads the object path at the reply's position; empty when it cannot.
std::string ReadPath(sd_bus_message* reply) {
    // The string read belongs to the reply message. Returning std::string copies it, so the path
    // outlives the exchange it came from.
    const char* path = nullptr;
    if (SdBusMessageRead(reply, "o", &path) < 0 || path == nullptr) return {};
    return path;
}

// Runs only after the device reported no access point, to choose between two reasons for that. A
// failed State read is not reported as an error: it falls through to notConnected, as does every
// state other than unmanaged.
WifiLinkReading ReadDeviceState(sd_bus* bus, const std::string& device) {
    BusExchange exchange;
    std::uint32_t state = 0;
    if (GetNetworkManagerProperty(bus, device.c_str(), kDeviceInterface, "State", "u",
                                  &exchange.error, &exchange.reply) >= 0 &&
        SdBusMessageRead(exchange.reply, "u", &state) >= 0 && state == kDeviceStateUnmanaged) {
        return Status(WifiLinkStatus::notManaged);
    }
    return Status(WifiLinkStatus::notConnected);
}

// Walks the GetAll dictionary; the three figures must all be read for a link.
WifiLinkReading ReadAccessPoint(sd_bus* bus, const std::string& accessPoint) {
    // A single GetAll fetches the three figures together, so they cost one round trip and one
    // timeout instead of three.
    BusExchange exchange;
    int result = NewCall(bus, exchange, accessPoint.c_str(), kPropertiesInterface, "GetAll");
    if (result >= 0) result = SdBusMessageAppend(exchange.call, "s", kAccessPointInterface);
    if (result >= 0) result = Send(bus, exchange);
    if (result < 0) return Status(ClassifyNetworkManagerError(exchange.error, result));

    sd_bus_message* reply = exchange.reply;
    if (SdBusMessageEnterContainer(reply, 'a', "{sv}") < 0) {
        return Status(WifiLinkStatus::noAnswer);
    }
    WifiLink link;
    int count = 0;
    // Zero means the array has no more entries and a negative value means an error; both end the
    // walk, and the count below decides the outcome.
    while (SdBusMessageEnterContainer(reply, 'e', "sv") > 0) {
        const char* key = nullptr;
        char type = 0;
        const char* contents = nullptr;
        // The variant's signature is peeked before entering because it is needed both to enter the
        // variant and to pick the matching read. An entry that cannot be opened ends the walk with
        // whatever was counted so far.
        if (SdBusMessageRead(reply, "s", &key) < 0 || key == nullptr ||
            SdBusMessagePeekType(reply, &type, &contents) <= 0 || type != 'v' ||
            contents == nullptr || SdBusMessageEnterContainer(reply, 'v', contents) < 0) {
            break;
        }
        const std::string_view name(key);
        const std::string_view signature(contents);
        // Name and signature are tested together, so a known property carrying an unexpected type
        // is skipped and not counted, instead of being read as the wrong type.
        if (name == "Strength" && signature == "y") {
            if (SdBusMessageRead(reply, "y", &link.strengthPercent) >= 0) ++count;
        } else if (name == "Frequency" && signature == "u") {
            if (SdBusMessageRead(reply, "u", &link.frequencyMhz) >= 0) ++count;
        } else if (name == "Ssid" && signature == "ay") {
            const void* data = nullptr;
            std::size_t size = 0;
            if (SdBusMessageReadArray(reply, 'y', &data, &size) >= 0) {
                // The bytes live in the reply, so they are copied, and no more than 32 of them. An
                // SSID is raw bytes that need not be text. An empty array gives an empty SSID that
                // still counts as read.
                link.ssid.assign(static_cast<const char*>(data),
                                 data == nullptr ? 0 : std::min(size, kSsidMaxBytes));
                ++count;
            }
        } else {
            // The value must be consumed even when unwanted: sd-bus refuses to leave a container
            // that still has unread content.
            SdBusMessageSkip(reply, contents);
        }
        // The first exit leaves the variant and the second the dictionary entry, which puts the
        // cursor on the next entry of the array.
        SdBusMessageExitContainer(reply);
        SdBusMessageExitContainer(reply);
    }
    SdBusMessageExitContainer(reply);
    // With strength and frequency read but no SSID the count is 2, and the partly filled link is
    // dropped for noAnswer.
    if (count != 3) return Status(WifiLinkStatus::noAnswer);
    return WifiLinkReading{WifiLinkStatus::available, std::move(link), false};
}

// Makes at most three calls for one name: device lookup, active access point, then either the
// device state or the access point's properties. With 500 ms for each, a name can wait about 1.5 s
// in all.
WifiLinkReading ReadInterface(sd_bus* bus, const std::string& name) {
    // Declared outside the block so that the path survives while the block's messages are released
    // before the next call.
    std::string device;
    {
        BusExchange exchange;
        int result = NewCall(bus, exchange, kManagerPath, kManagerInterface, "GetDeviceByIpIface");
        if (result >= 0) result = SdBusMessageAppend(exchange.call, "s", name.c_str());
        if (result >= 0) result = Send(bus, exchange);
        if (result < 0) return Status(ClassifyNetworkManagerError(exchange.error, result));
        device = ReadPath(exchange.reply);
        if (device.empty()) return Status(WifiLinkStatus::noAnswer);
    }
    std::string accessPoint;
    {
        BusExchange exchange;
        const int result =
            GetNetworkManagerProperty(bus, device.c_str(), kWirelessInterface, "ActiveAccessPoint",
                                      "o", &exchange.error, &exchange.reply);
        // A device without the wireless interface ends here: an error such as UnknownInterface is
        // classified as notManaged.
        if (result < 0) return Status(ClassifyNetworkManagerError(exchange.error, result));
        accessPoint = ReadPath(exchange.reply);
        if (accessPoint.empty()) return Status(WifiLinkStatus::noAnswer);
    }
    // D-Bus has no null object path, so NetworkManager gives "/" when no access point is active.
    if (accessPoint == "/") return ReadDeviceState(bus, device);
    return ReadAccessPoint(bus, accessPoint);
}

}  // namespace

WifiLinkStatus ClassifyNetworkManagerError(const sd_bus_error& error, int result) {
    // The error name takes precedence over the number: an unlisted name yields noAnswer even if
    // the result is -EACCES.
    if (error.name != nullptr && error.name[0] != '\0') {
        const std::string_view name(error.name);
        for (const ErrorNameStatus& entry : kErrorNames) {
            if (entry.name == name) return entry.status;
        }
        return WifiLinkStatus::noAnswer;
    }
    // Reached by failures without a D-Bus error name, such as the -EBADMSG that
    // GetNetworkManagerProperty returns for a wrong type.
    return result == -EACCES || result == -EPERM ? WifiLinkStatus::accessRefused
                                                 : WifiLinkStatus::noAnswer;
}

int GetNetworkManagerProperty(sd_bus* bus, const char* path, const char* interface,
                              const char* property, const char* signature, sd_bus_error* error,
                              sd_bus_message** reply) {
    sd_bus_message* call = nullptr;
    int result = SdBusMessageNewMethodCall(bus, &call, kService, path, kPropertiesInterface, "Get");
    if (result >= 0) result = SdBusMessageSetAutoStart(call, 0);
    if (result >= 0) result = SdBusMessageAppend(call, "ss", interface, property);
    if (result >= 0) result = SdBusCall(bus, call, kNetworkManagerCallTimeoutUsec, error, reply);
    // The request is released on success and failure alike. The reply is separate and stays with
    // the caller, who must release it even after -EBADMSG.
    SdBusMessageUnref(call);
    if (result < 0) return result;
    char type = 0;
    const char* contents = nullptr;
    result = SdBusMessagePeekType(*reply, &type, &contents);
    if (result < 0) return result;
    // The match is exact: asking for "u" and receiving a variant holding "s" gives -EBADMSG and
    // leaves `error` unfilled.
    if (result == 0 || type != 'v' || contents == nullptr ||
        std::strcmp(contents, signature) != 0) {
        return -EBADMSG;
    }
    result = SdBusMessageEnterContainer(*reply, 'v', signature);
    // Entering a container reports success as a positive number; it is folded to 0 to keep the
    // promised result.
    return result < 0 ? result : 0;
}

WifiLinkReadings ReadNetworkManagerWifiLinks(const std::vector<std::string>& names,
                                             const std::stop_token& stop) {
    WifiLinkReadings readings;
    if (names.empty()) return readings;
    sd_bus* bus = nullptr;
    const int opened = SdBusOpenSystem(&bus);
    if (opened < 0 || bus == nullptr) {
        const WifiLinkStatus status = opened == -EACCES || opened == -EPERM
                                          ? WifiLinkStatus::accessRefused
                                          : WifiLinkStatus::busMissing;
        // Each name gets the same status, so callers find an entry per name even without a bus. A
        // repeated name ends up as one entry.
        for (const std::string& name : names) readings.insert_or_assign(name, Status(status));
        SdBusUnref(bus);
        return readings;
    }
    static_cast<void>(SdBusSetMethodCallTimeout(bus, kNetworkManagerCallTimeoutUsec));
    for (const std::string& name : names) {
        // Checked between names only, so a stop waits for the calls of the name in progress.
        if (stop.stop_requested()) break;
        readings.insert_or_assign(name, ReadInterface(bus, name));
    }
    SdBusUnref(bus);
    return readings;
}

}  // namespace kavo::providers
