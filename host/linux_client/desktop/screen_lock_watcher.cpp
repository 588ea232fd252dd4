/*
 * Learns whether the login session is locked and hands each value to a callback through the event
 * loop. Start-up is a chain of asynchronous steps: open the system bus, ask logind for the
 * session's object path, subscribe to property changes on that path, then read the hint once.
 * After that a change signal either carries the new value or prompts a fresh read. The handlers
 * share the bus, the session path and the slots held by one QObject.
 */
#include "host/linux_client/desktop/screen_lock_watcher.h"

#include <QObject>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "host/linux_client/desktop/desktop_bus_pump.h"
#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client {
namespace detail {

using namespace providers;

namespace {

constexpr const char* kLockLogindService = "org.freedesktop.login1";
constexpr const char* kLockSessionInterface = "org.freedesktop.login1.Session";
constexpr const char* kLockedHint = "LockedHint";

}  // namespace

class LogindLockWatcher : public QObject {
  public:
    LogindLockWatcher(QObject* window, std::function<void(bool)> onLocked)
        : QObject(window), lockCallback_(std::move(onLocked)) {}

    ~LogindLockWatcher() override {
        // The pump lets go of the bus first and the bus reference goes last. Releasing a slot
        // drops its callback, so none is left holding a pointer to the destroyed watcher.
        pump_.Detach();
        SdBusSlotUnref(lockedHintSlot_);
        SdBusSlotUnref(propertiesSlot_);
        SdBusSlotUnref(getSessionSlot_);
        SdBusUnref(bus_);
    }

    void Start();

  private:
    static int OnGetSession(sd_bus_message* reply, void* userData, sd_bus_error*);
    static int OnLockedHint(sd_bus_message* reply, void* userData, sd_bus_error*);
    static int OnPropertiesChanged(sd_bus_message* message, void* userData, sd_bus_error*);

    // Releases the previous read and asks again; false delivered when it cannot be sent.
    void RequestLockedHint();
    void Deliver(bool locked);

    std::function<void(bool)> lockCallback_;
    sd_bus* bus_ = nullptr;
    sd_bus_slot* getSessionSlot_ = nullptr;
    sd_bus_slot* propertiesSlot_ = nullptr;
    sd_bus_slot* lockedHintSlot_ = nullptr;
    DesktopBusPump pump_;
    std::string sessionPath_;
};

void LogindLockWatcher::Start() {
    if (SdBusOpenSystem(&bus_) < 0) {
        bus_ = nullptr;
        return;
    }
    // logind accepts "auto" for the caller's own session, which covers a process whose id yields
    // no session name.
    std::string sessionId = "auto";
    char* own = nullptr;
    if (SdPidGetSession(0, &own) >= 0 && own && *own) sessionId = own;
    // The library allocates the name for the caller; it has been copied by now, and freeing null
    // does nothing.
    std::free(own);
    if (SdBusCallMethodAsync(bus_, &getSessionSlot_, kLockLogindService, "/org/freedesktop/login1",
                             "org.freedesktop.login1.Manager", "GetSession",
                             &LogindLockWatcher::OnGetSession, this, "s", sessionId.c_str()) < 0) {
        getSessionSlot_ = nullptr;
        return;
    }
    // When the pump runs this callback it delivers unlocked, so a listener does not stay on an
    // earlier locked value.
    if (!pump_.Attach(this, bus_, [this] { Deliver(false); })) return;
    pump_.Pump();
}

void LogindLockWatcher::Deliver(bool locked) {
    if (!lockCallback_) return;
    // Queued, so the callback runs after the bus handler has returned; with this object as context
    // Qt drops the call if the watcher is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, locked] { lockCallback_(locked); }, Qt::QueuedConnection);
}

void LogindLockWatcher::RequestLockedHint() {
    // Releasing the slot cancels a read still in flight, so an older reply cannot overwrite a
    // newer one.
    lockedHintSlot_ = SdBusSlotUnref(lockedHintSlot_);
    if (SdBusCallMethodAsync(bus_, &lockedHintSlot_, kLockLogindService, sessionPath_.c_str(),
                             "org.freedesktop.DBus.Properties", "Get",
                             &LogindLockWatcher::OnLockedHint, this, "ss", kLockSessionInterface,
                             kLockedHint) < 0) {
        lockedHintSlot_ = nullptr;
        Deliver(false);
    }
}

int LogindLockWatcher::OnGetSession(sd_bus_message* reply, void* userData, sd_bus_error*) {
    auto* self = static_cast<LogindLockWatcher*>(userData);
    // Without a session path there is nothing to watch, so an error here ends the chain and
    // delivers nothing.
    if (SdBusMessageIsMethodError(reply, nullptr) > 0) return 0;
    const char* path = nullptr;
    if (SdBusMessageRead(reply, "o", &path) <= 0 || !path) return 0;
    // The string belongs to the reply, so it is copied for later reads.
    self->sessionPath_ = path;
    // Subscribed before the first read: a change between the two then arrives as a signal instead
    // of being lost.
    if (SdBusMatchSignalAsync(self->bus_, &self->propertiesSlot_, kLockLogindService,
                              self->sessionPath_.c_str(), "org.freedesktop.DBus.Properties",
                              "PropertiesChanged", &LogindLockWatcher::OnPropertiesChanged,
                              &SdBusIgnoreMessage, self) < 0) {
        self->propertiesSlot_ = nullptr;
        return 0;
    }
    self->RequestLockedHint();
    return 0;
}

int LogindLockWatcher::OnLockedHint(sd_bus_message* reply, void* userData, sd_bus_error*) {
    auto* self = static_cast<LogindLockWatcher*>(userData);
    bool locked = false;
    if (SdBusMessageIsMethodError(reply, nullptr) <= 0 &&
        SdBusMessageEnterContainer(reply, 'v', "b") > 0) {
        // sd-bus writes a "b" value as an int, so a bool cannot be the target.
        int value = 0;
        if (SdBusMessageRead(reply, "b", &value) > 0) locked = value != 0;
    }
    self->Deliver(locked);
    return 0;
}

// The signal holds an interface name, a dictionary of changed values and a list of names changed
// without a value. With LockedHint true in the dictionary, `found` and `locked` become true and
// true is delivered.
int LogindLockWatcher::OnPropertiesChanged(sd_bus_message* message, void* userData, sd_bus_error*) {
    auto* self = static_cast<LogindLockWatcher*>(userData);
    const char* interface = nullptr;
    if (SdBusMessageRead(message, "s", &interface) <= 0 || !interface ||
        std::strcmp(interface, kLockSessionInterface) != 0)
        return 0;
    if (SdBusMessageEnterContainer(message, 'a', "{sv}") <= 0) return 0;
    bool found = false;
    bool locked = false;
    for (;;) {
        const int entered = SdBusMessageEnterContainer(message, 'e', "sv");
        if (entered < 0) return 0;
        if (entered == 0) break;
        const char* key = nullptr;
        if (SdBusMessageRead(message, "s", &key) <= 0 || !key) return 0;
        if (std::strcmp(key, kLockedHint) == 0) {
            int value = 0;
            if (SdBusMessageEnterContainer(message, 'v', "b") <= 0 ||
                SdBusMessageRead(message, "b", &value) <= 0 ||
                SdBusMessageExitContainer(message) < 0)
                return 0;
            found = true;
            locked = value != 0;
        } else if (SdBusMessageSkip(message, "v") < 0) {
            return 0;
        }
        if (SdBusMessageExitContainer(message) < 0) return 0;
    }
    bool invalidated = false;
    if (SdBusMessageExitContainer(message) >= 0 &&
        SdBusMessageEnterContainer(message, 'a', "s") > 0) {
        const char* name = nullptr;
        while (SdBusMessageRead(message, "s", &name) > 0) {
            if (name && std::strcmp(name, kLockedHint) == 0) invalidated = true;
        }
    }
    // A value in the signal wins; a name that is merely invalidated costs another read.
    if (found) {
        self->Deliver(locked);
    } else if (invalidated) {
        self->RequestLockedHint();
    }
    return 0;
}

}  // namespace detail

void AttachLogindLockWatcher(QObject* window, std::function<void(bool)> onLocked) {
    // The window is the QObject parent and deletes the watcher, so the pointer is not kept.
    auto* watcher = new detail::LogindLockWatcher(window, std::move(onLocked));
    watcher->Start();
}

}  // namespace kavo::host::linux_client
