/*
 * Publishes one DNS-SD service through an Avahi entry group, as a state machine driven by
 * asynchronous D-Bus replies. Advertise(true) asks for a group, the reply leads to AddService, its
 * reply to Commit, and the StateChanged signal finally marks the service established. A name
 * collision takes a detour: ask for an alternative name, reset the group and add the service
 * again. Each callback gets the Impl as a raw pointer, so slots are released before a call is
 * repeated and before the Impl goes. Losing the bus clears the group and returns to idle, while
 * `wanted` keeps what the server asked for.
 */
#include "host/linux_client/remote/linux_remote_avahi.h"

#include <QObject>
#include <cstring>
#include <utility>

#include "host/linux_client/desktop/desktop_bus_pump.h"
#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client {
namespace {

using namespace providers;

constexpr const char* kAvahiService = "org.freedesktop.Avahi";
constexpr const char* kAvahiServerInterface = "org.freedesktop.Avahi.Server";
constexpr const char* kAvahiGroupInterface = "org.freedesktop.Avahi.EntryGroup";
// Five seconds. A call still unanswered by then reaches its callback as an error reply, so the
// state machine does not wait forever.
constexpr std::uint64_t kAvahiCallTimeoutUsec = 5'000'000;
constexpr std::int32_t kAllInterfaces = -1;
constexpr std::int32_t kAnyProtocol = -1;

// Avahi's entry-group states as its StateChanged signal carries them.
constexpr std::int32_t kGroupEstablished = 2;
constexpr std::int32_t kGroupCollision = 3;
constexpr std::int32_t kGroupFailure = 4;
// Bound for values read from the signal: 0 to 4 are accepted, though only the three states above
// cause a change.
constexpr std::int32_t kGroupStateCount = 5;

// The requests Perform can send. Commit is not among them, because it only ever follows a
// successful AddService and OnAddService sends it directly.
enum class AvahiActionKind { newGroup, addService, reset, alternativeName, free };

bool AvahiNameHasPrefix(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

// The exact names must be tested before the general D-Bus prefix, which would otherwise class them
// as unavailable. A name such as org.freedesktop.DBus.Error.ServiceUnknown matches just the prefix
// and so means that Avahi is not there.
AvahiErrorKind ClassifyAvahiError(const char* errorName) {
    if (errorName == nullptr) return AvahiErrorKind::rejected;
    const std::string_view name(errorName);
    // The D-Bus error prefix alone is 27 bytes and the collision name is longer, so a shorter name
    // could match none of the tests below.
    if (name.size() < 27) return AvahiErrorKind::rejected;
    if (name == "org.freedesktop.DBus.Error.UnknownObject" ||
        name == "org.freedesktop.DBus.Error.UnknownMethod" ||
        name == "org.freedesktop.DBus.Error.UnknownInterface") {
        return AvahiErrorKind::groupGone;
    }
    if (name == "org.freedesktop.DBus.Error.InvalidArgs") return AvahiErrorKind::rejected;
    if (AvahiNameHasPrefix(name, "org.freedesktop.DBus.Error.")) return AvahiErrorKind::unavailable;
    if (name == "org.freedesktop.Avahi.CollisionError") return AvahiErrorKind::collision;
    return AvahiErrorKind::rejected;
}

std::string CutAvahiInstanceName(std::string name) {
    if (name.size() <= kAvahiNameLimit) return name;
    // name[cut] is the first byte that would be dropped. If it is a UTF-8 continuation byte, the
    // cut would split a character, so it moves back. With a two-byte character at bytes 62 and 63,
    // byte 63 is a continuation and byte 62 is not, so 62 bytes remain. If no boundary is found
    // down to 1, the result is empty.
    for (std::size_t cut = kAvahiNameLimit; cut >= 1; --cut) {
        const auto byte = static_cast<unsigned char>(name[cut]);
        if ((byte & 0xC0u) != 0x80u) {
            name.resize(cut);
            return name;
        }
    }
    return {};
}

// Holds the whole advertiser. Its address is handed to sd-bus as callback data, so it must not
// move or go while a slot is alive.
struct LinuxRemoteAvahi::Impl {
    explicit Impl(std::function<std::string()> provider)
        : nameProvider(std::move(provider)), context(new QObject) {}

    ~Impl() {
        // Slots go first so that no callback can run on a half-destroyed object, and the pump lets
        // go of the bus before the bus is closed.
        ReleaseSlots();
        pump.Detach();
        matchPath.clear();
        if (bus != nullptr) bus = SdBusCloseUnref(bus);
        delete context;
    }

    void Advertise(bool discoverable) {
        if (discoverable) {
            // The name is asked for on each announcement. If a registration is already running or
            // established, nothing is sent and the new name waits for the next registration.
            if (nameProvider) requestedName = CutAvahiInstanceName(nameProvider());
            wanted = true;
            recreated = false;
            if (state == AdvertiserState::idle) {
                // The state is set before Perform, because Perform reports failure only by calling
                // Fail, which must be able to overwrite it with idle.
                state = AdvertiserState::creatingGroup;
                Perform(AvahiActionKind::newGroup, {}, {});
            } else if (state == AdvertiserState::groupReady) {
                RegisterIntoGroup();
            }
        } else {
            wanted = false;
            // An alternative name that arrives after this is ignored. A group still being created
            // is left to finish: OnEntryGroupNew keeps it ready but registers nothing, as `wanted`
            // is false.
            resolving = false;
            if (state == AdvertiserState::registering || state == AdvertiserState::established) {
                state = AdvertiserState::groupReady;
                Perform(AvahiActionKind::reset, groupPath, {});
            }
        }
        PumpBus();
        Report();
    }

    // The pending EntryGroupNew call is deliberately kept: its reply finds the state no longer
    // creatingGroup and frees the group it names. Dropping that slot would leave the group with
    // the daemon.
    void Withdraw() {
        wanted = false;
        // Answers still due for the withdrawn group would commit or rename a group that is
        // being freed, and the daemon's refusal would read as Avahi having gone.
        for (sd_bus_slot** slot : {&addServiceCall, &commitCall, &alternativeNameCall})
            *slot = SdBusSlotUnref(*slot);
        if (!groupPath.empty()) {
            Perform(AvahiActionKind::free, groupPath, {});
            groupPath.clear();
        }
        state = AdvertiserState::idle;
        resolving = false;
        PumpBus();
        Report();
    }

    // A fresh registration keeps an alternative name found earlier for the same base name.
    void RegisterIntoGroup() {
        // If "Desk" collided and became "Desk #2", announcing "Desk" again goes straight to "Desk
        // #2". A different requested name replaces both the base and the alternative.
        if (requestedName != baseName) {
            baseName = requestedName;
            serviceName = requestedName;
        }
        state = AdvertiserState::registering;
        Perform(AvahiActionKind::addService, groupPath, serviceName);
    }

    // Opens the system bus on first use and keeps it for later calls. After a failure `bus` is
    // null again, so the next request tries afresh.
    bool OpenBus() {
        if (bus != nullptr) return true;
        if (SdBusOpenSystem(&bus) < 0) {
            bus = nullptr;
            return false;
        }
        SdBusSetMethodCallTimeout(bus, kAvahiCallTimeoutUsec);
        if (!pump.Attach(context, bus, [this] {
                TearDownBus();
                Report();
            })) {
            TearDownBus();
            return false;
        }
        return true;
    }

    // Dropping a slot cancels its callback, so a late reply can no longer touch the state.
    void ReleaseSlots() {
        for (sd_bus_slot** slot :
             {&newGroupCall, &addServiceCall, &commitCall, &alternativeNameCall, &stateMatch}) {
            *slot = SdBusSlotUnref(*slot);
        }
    }

    void TearDownBus() {
        ReleaseSlots();
        pump.Detach();
        // Forgetting the path makes the next SendAddService subscribe again, since the old match
        // died with the connection.
        matchPath.clear();
        if (bus != nullptr) bus = SdBusCloseUnref(bus);
        Fail();
    }

    // Leaves `wanted` alone and does not notify; callers follow with Report. Nothing is retried
    // from here: the next Advertise(true) starts from idle.
    void Fail() {
        groupPath.clear();
        state = AdvertiserState::idle;
        resolving = false;
        availability = AdvertiserAvailability::unavailable;
    }

    // Sends one request without waiting for the answer. `path` is used by the group requests and
    // `name` by addService and alternativeName; the others pass them empty.
    void Perform(AvahiActionKind kind, const std::string& path, const std::string& name) {
        if (!OpenBus()) {
            Fail();
            return;
        }
        switch (kind) {
            case AvahiActionKind::newGroup:
                // Releasing the earlier slot first means only the newest request can answer.
                newGroupCall = SdBusSlotUnref(newGroupCall);
                if (SdBusCallMethodAsync(bus, &newGroupCall, kAvahiService, "/",
                                         kAvahiServerInterface, "EntryGroupNew", &OnEntryGroupNew,
                                         this, "") < 0) {
                    Fail();
                }
                return;
            case AvahiActionKind::addService:
                if (!SendAddService(path, name)) Fail();
                return;
            case AvahiActionKind::reset:
                // Replies to the registration being undone are dropped; otherwise a late
                // AddService reply would commit the group after its reset.
                addServiceCall = SdBusSlotUnref(addServiceCall);
                commitCall = SdBusSlotUnref(commitCall);
                // No slot is kept, so this reply cannot be cancelled on its own and OnReset may
                // run after the state has moved on.
                SdBusCallMethodAsync(bus, nullptr, kAvahiService, path.c_str(),
                                     kAvahiGroupInterface, "Reset", &OnReset, this, "");
                return;
            case AvahiActionKind::alternativeName:
                alternativeNameCall = SdBusSlotUnref(alternativeNameCall);
                if (SdBusCallMethodAsync(bus, &alternativeNameCall, kAvahiService, "/",
                                         kAvahiServerInterface, "GetAlternativeServiceName",
                                         &OnAlternativeName, this, "s", name.c_str()) < 0) {
                    Fail();
                }
                return;
            case AvahiActionKind::free:
                SdBusCallMethodAsync(bus, nullptr, kAvahiService, path.c_str(),
                                     kAvahiGroupInterface, "Free", nullptr, nullptr, "");
                return;
        }
    }

    // Returns false as soon as one step fails, and the steps after it are skipped. True means only
    // that the request was queued; Avahi's verdict comes to OnAddService.
    bool SendAddService(const std::string& path, const std::string& name) {
        // The signal match belongs to one group path, so it is renewed only when the group
        // changes. It is requested before AddService so that state changes of this registration
        // are not missed.
        if (path != matchPath) {
            stateMatch = SdBusSlotUnref(stateMatch);
            matchPath = path;
            // Only Avahi itself may move the group: a forged COLLISION or FAILURE from another
            // client of the system bus would otherwise drive rename and reset loops.
            SdBusMatchSignalAsync(bus, &stateMatch, kAvahiService, path.c_str(),
                                  kAvahiGroupInterface, "StateChanged", &OnStateChanged,
                                  &SdBusIgnoreMessage, this);
        }
        addServiceCall = SdBusSlotUnref(addServiceCall);
        commitCall = SdBusSlotUnref(commitCall);
        sd_bus_message* message = nullptr;
        bool sent = SdBusMessageNewMethodCall(bus, &message, kAvahiService, path.c_str(),
                                              kAvahiGroupInterface, "AddService") >= 0;
        // The port has D-Bus type q, 16 bits, but is passed as int because that is how variadic
        // arguments promote small integers.
        sent = sent && SdBusMessageAppend(message, "iiussssq", kAllInterfaces, kAnyProtocol,
                                          std::uint32_t{0}, name.c_str(), kAvahiServiceType, "", "",
                                          static_cast<int>(core::remote::kRemoteServerPort)) >= 0;
        // An array of byte arrays with a count of zero: the service carries no TXT records.
        sent = sent && SdBusMessageAppend(message, "aay", 0u) >= 0;
        // The zero timeout selects the default that OpenBus set on the connection.
        sent = sent && SdBusCallAsync(bus, &addServiceCall, message, &OnAddService, this, 0) >= 0;
        // Our reference is dropped whether or not the call went out; sd-bus holds its own for a
        // queued message.
        SdBusMessageUnref(message);
        return sent;
    }

    void PumpBus() {
        if (bus != nullptr) pump.Pump();
    }

    void Report() {
        // Only changes of availability are reported, not changes of state. The value is recorded
        // even with no handler set, so a handler installed later hears only of later changes.
        if (availability == reported) return;
        reported = availability;
        if (!changeHandler) return;
        // Queued on the context, so the host never re-enters from inside a call of ours, and a
        // report still pending when the advertiser goes is dropped with the context.
        QMetaObject::invokeMethod(
            context,
            [this] {
                // The handler is looked up when the event runs, and copied so that it can replace
                // itself through SetChangeHandler while it is executing.
                const auto handler = changeHandler;
                if (handler) handler();
            },
            Qt::QueuedConnection);
    }

    // True when the reply was an error, which is then handled and reported.
    bool HandledError(sd_bus_message* reply, AvahiCall call) {
        if (SdBusMessageIsMethodError(reply, nullptr) <= 0) return false;
        const sd_bus_error* error = SdBusMessageGetError(reply);
        HandleFailure(call, ClassifyAvahiError(error != nullptr ? error->name : nullptr));
        Report();
        return true;
    }

    // Decides the next state from the kind of error and from the call that met it. Only a lost
    // group or a collision leads to a new request; the other kinds wait for the next
    // Advertise(true).
    void HandleFailure(AvahiCall call, AvahiErrorKind kind) {
        switch (kind) {
            case AvahiErrorKind::collision:
                // A collision counts only for AddService while the service is wanted, and not
                // while an alternative name is already being sought, so one conflict starts one
                // search.
                if (call == AvahiCall::addService && wanted && !resolving) ResolveCollision();
                return;
            case AvahiErrorKind::groupGone:
                groupPath.clear();
                state = AdvertiserState::idle;
                resolving = false;
                // Once per Advertise(true): a daemon that keeps losing groups is left alone.
                if (wanted && !recreated) {
                    recreated = true;
                    state = AdvertiserState::creatingGroup;
                    Perform(AvahiActionKind::newGroup, {}, {});
                }
                return;
            case AvahiErrorKind::unavailable:
                Fail();
                return;
            case AvahiErrorKind::rejected:
                resolving = false;
                // Without a group the machine must return to idle, while a refused registration
                // keeps its group and can be tried again from groupReady. A refused reset changes
                // nothing, since the state was already settled when it was sent.
                if (call == AvahiCall::entryGroupNew) {
                    state = AdvertiserState::idle;
                } else if (call != AvahiCall::reset && !groupPath.empty()) {
                    state = AdvertiserState::groupReady;
                }
                return;
        }
    }

    void ResolveCollision() {
        resolving = true;
        // An established service can collide too. Going back to registering lets OnAlternativeName
        // accept the proposal and lets a later established signal count.
        state = AdvertiserState::registering;
        Perform(AvahiActionKind::alternativeName, {}, serviceName);
    }

    static int OnEntryGroupNew(sd_bus_message* reply, void* data, sd_bus_error*) {
        auto& self = *static_cast<Impl*>(data);
        if (self.HandledError(reply, AvahiCall::entryGroupNew)) return 0;
        const char* path = nullptr;
        // The path points into the reply message, so it is copied into groupPath before the
        // callback returns.
        if (SdBusMessageRead(reply, "o", &path) < 0 || path == nullptr || *path == '\0') {
            self.resolving = false;
            self.state = AdvertiserState::idle;
        } else if (self.state != AdvertiserState::creatingGroup) {
            // Withdrawn meanwhile: the group must not linger with the daemon.
            self.Perform(AvahiActionKind::free, path, {});
        } else {
            self.groupPath = path;
            // The one place where availability becomes available: a group handed out shows that
            // Avahi answers.
            self.availability = AdvertiserAvailability::available;
            self.state = AdvertiserState::groupReady;
            if (self.wanted) self.RegisterIntoGroup();
        }
        self.Report();
        return 0;
    }

    static int OnAddService(sd_bus_message* reply, void* data, sd_bus_error*) {
        auto& self = *static_cast<Impl*>(data);
        if (self.HandledError(reply, AvahiCall::addService)) return 0;
        // AddService only fills the group; Commit is what publishes it. The state stays
        // registering until the StateChanged signal confirms it.
        self.commitCall = SdBusSlotUnref(self.commitCall);
        if (SdBusCallMethodAsync(self.bus, &self.commitCall, kAvahiService, self.groupPath.c_str(),
                                 kAvahiGroupInterface, "Commit", &OnCommit, data, "") < 0) {
            self.Fail();
        }
        self.Report();
        return 0;
    }

    static int OnCommit(sd_bus_message* reply, void* data, sd_bus_error*) {
        // Success needs no action here, because the established state is taken from the signal and
        // not from this reply.
        static_cast<Impl*>(data)->HandledError(reply, AvahiCall::commit);
        return 0;
    }

    static int OnReset(sd_bus_message* reply, void* data, sd_bus_error*) {
        static_cast<Impl*>(data)->HandledError(reply, AvahiCall::reset);
        return 0;
    }

    static int OnAlternativeName(sd_bus_message* reply, void* data, sd_bus_error*) {
        auto& self = *static_cast<Impl*>(data);
        if (self.HandledError(reply, AvahiCall::alternativeName)) return 0;
        const char* proposed = nullptr;
        if (SdBusMessageRead(reply, "s", &proposed) < 0 || proposed == nullptr ||
            *proposed == '\0') {
            // With no usable proposal the search ends and the group, if there is one, stays ready
            // for a later announcement.
            self.resolving = false;
            if (!self.groupPath.empty()) self.state = AdvertiserState::groupReady;
        } else if (self.resolving) {
            self.serviceName = proposed;
            self.resolving = false;
            if (self.wanted && self.state == AdvertiserState::registering) {
                // The group must be emptied before the renamed service is added. Both requests go
                // out without waiting, relying on D-Bus keeping their order. The reset also clears
                // the AddService slot, so it must not follow the new call.
                self.Perform(AvahiActionKind::reset, self.groupPath, {});
                self.Perform(AvahiActionKind::addService, self.groupPath, self.serviceName);
            }
        }
        self.Report();
        return 0;
    }

    static int OnStateChanged(sd_bus_message* signal, void* data, sd_bus_error*) {
        auto& self = *static_cast<Impl*>(data);
        const char* path = SdBusMessageGetPath(signal);
        // A signal from an earlier group may still be queued, so only the current path counts.
        // After a withdrawal groupPath is empty and nothing matches.
        if (path == nullptr || self.groupPath != path) return 0;
        std::int32_t value = 0;
        if (SdBusMessageRead(signal, "i", &value) < 0 || value < 0 || value >= kGroupStateCount) {
            return 0;
        }
        // A collision or failure matters only once a registration has begun; in groupReady it
        // would concern one already given up.
        const bool registered = self.state == AdvertiserState::registering ||
                                self.state == AdvertiserState::established;
        if (value == kGroupEstablished && self.state == AdvertiserState::registering) {
            self.state = AdvertiserState::established;
        } else if (value == kGroupCollision && registered && self.wanted && !self.resolving) {
            self.ResolveCollision();
        } else if (value == kGroupFailure && registered) {
            // The group is kept but not registered again, so a failing daemon is not asked in a
            // loop.
            self.state = AdvertiserState::groupReady;
        }
        return 0;
    }

    AdvertiserState state = AdvertiserState::idle;
    // The server's last wish, kept apart from `state` so that replies arriving later can tell
    // whether to go on.
    bool wanted = false;
    // True from a collision until an alternative name arrives or the attempt is dropped.
    bool resolving = false;
    bool recreated = false;
    AdvertiserAvailability availability = AdvertiserAvailability::unknown;
    std::string groupPath;
    // The latest name from the provider, already cut to the limit. It becomes baseName at the next
    // registration, while serviceName is the name actually sent and may be an alternative to that
    // base.
    std::string requestedName;
    std::string baseName;
    std::string serviceName;
    std::function<std::string()> nameProvider;
    std::function<void()> changeHandler;
    AdvertiserAvailability reported = AdvertiserAvailability::unknown;
    // Owned here and deleted in the destructor. It ties queued reports to the lifetime of the
    // Impl.
    QObject* context;
    detail::DesktopBusPump pump;
    sd_bus* bus = nullptr;
    // A slot stays set after its reply has come, so a non-null slot does not mean that a call is
    // pending.
    sd_bus_slot* newGroupCall = nullptr;
    sd_bus_slot* addServiceCall = nullptr;
    sd_bus_slot* commitCall = nullptr;
    sd_bus_slot* alternativeNameCall = nullptr;
    sd_bus_slot* stateMatch = nullptr;
    // The group path that stateMatch listens to; empty when no match is in place.
    std::string matchPath;
};

LinuxRemoteAvahi::LinuxRemoteAvahi(std::function<std::string()> nameProvider)
    : impl_(std::make_unique<Impl>(std::move(nameProvider))) {}

LinuxRemoteAvahi::~LinuxRemoteAvahi() = default;

void LinuxRemoteAvahi::SetChangeHandler(std::function<void()> handler) {
    impl_->changeHandler = std::move(handler);
}

// Gives the current value, which can be ahead of the change handler because that runs later from
// the event loop.
AdvertiserAvailability LinuxRemoteAvahi::Availability() const { return impl_->availability; }

AdvertiserState LinuxRemoteAvahi::State() const { return impl_->state; }

void LinuxRemoteAvahi::Advertise(bool discoverable) { impl_->Advertise(discoverable); }

void LinuxRemoteAvahi::Withdraw() { impl_->Withdraw(); }

}  // namespace kavo::host::linux_client
