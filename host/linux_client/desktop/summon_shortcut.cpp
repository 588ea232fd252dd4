/*
 * Keeps one global shortcut with the desktop portal and calls back when it is triggered. Start
 * subscribes to activations and, when enabled, creates a portal session and lists its shortcuts to
 * learn whether this one is bound. Rebind asks the desktop to bind it, on the current session if
 * no bind was tried there, otherwise on a new one. A portal request is answered twice: the method
 * reply matters here only as an error, and a later Response signal brings the outcome. One
 * registrar, a named child of the window, holds the session, status and timer these steps share.
 */
#include "host/linux_client/desktop/summon_shortcut.h"

#include <QObject>
#include <QTimer>
#include <cstring>
#include <utility>

#include "host/linux_client/desktop/desktop_bus_pump.h"
#include "host/linux_client/desktop/portal_names.h"
#include "providers/dbus/sd_bus_binding.h"

namespace kavo::host::linux_client {
namespace detail {

using namespace providers;

namespace {

constexpr const char* kSummonRegistrarName = "kavo.summonShortcutRegistrar";
constexpr const char* kSummonShortcutId = "summon";
constexpr const char* kSummonShortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
constexpr const char* kSummonRequestPrefix = "/org/freedesktop/portal/desktop/request/";
constexpr const char* kSummonSessionPrefix = "/org/freedesktop/portal/desktop/session/";

// Returned by reference so the setter below can change it; the default is two minutes.
int& SummonTimeoutMs() {
    static int timeout = 120000;
    return timeout;
}

// The code starts at 2, neither success (0) nor the user's cancel (1), so an unreadable response
// counts as a failure.
struct ShortcutsResponse {
    std::uint32_t response = 2;
    bool found = false;
    std::string triggerDescription;
};

// Walks one shortcut's "a{sv}" for its trigger description.
void SummonReadShortcutEntries(sd_bus_message* message, bool matches, ShortcutsResponse& parsed) {
    while (SdBusMessageEnterContainer(message, 'e', "sv") > 0) {
        const char* key = nullptr;
        if (SdBusMessageRead(message, "s", &key) > 0 && key &&
            std::strcmp(key, "trigger_description") == 0 &&
            SdBusMessageEnterContainer(message, 'v', "s") > 0) {
            const char* text = nullptr;
            // Another shortcut's text is read and dropped, because the read position has to move
            // past it either way.
            if (SdBusMessageRead(message, "s", &text) > 0 && text && matches)
                parsed.triggerDescription = text;
            SdBusMessageExitContainer(message);
        } else {
            // Without a type sd-bus skips the next single element, here the value of an unwanted
            // key.
            SdBusMessageSkip(message, nullptr);
        }
        SdBusMessageExitContainer(message);
    }
}

// Reads a Response signal: a code, then a dictionary whose "shortcuts" entry lists pairs of id and
// properties. Code 0 with ("summon", {"trigger_description": "Ctrl+Shift+Esc"}) gives `found` true
// and that text. A non-zero code returns at once with `found` false.
ShortcutsResponse ParseShortcutsResponse(sd_bus_message* message, const char* soughtId) {
    ShortcutsResponse parsed;
    std::uint32_t code = 0;
    if (SdBusMessageRead(message, "u", &code) <= 0) return parsed;
    parsed.response = code;
    if (code != 0) return parsed;
    if (SdBusMessageEnterContainer(message, 'a', "{sv}") <= 0) return parsed;
    while (SdBusMessageEnterContainer(message, 'e', "sv") > 0) {
        const char* key = nullptr;
        if (SdBusMessageRead(message, "s", &key) > 0 && key && std::strcmp(key, "shortcuts") == 0 &&
            SdBusMessageEnterContainer(message, 'v', "a(sa{sv})") > 0) {
            if (SdBusMessageEnterContainer(message, 'a', "(sa{sv})") > 0) {
                while (SdBusMessageEnterContainer(message, 'r', "sa{sv}") > 0) {
                    const char* id = nullptr;
                    const bool matches = SdBusMessageRead(message, "s", &id) > 0 && id &&
                                         std::strcmp(id, soughtId) == 0;
                    if (SdBusMessageEnterContainer(message, 'a', "{sv}") > 0) {
                        SummonReadShortcutEntries(message, matches, parsed);
                        SdBusMessageExitContainer(message);
                        // A shortcut without a trigger description still counts as found; its text
                        // then stays empty.
                        if (matches) parsed.found = true;
                    }
                    SdBusMessageExitContainer(message);
                }
                SdBusMessageExitContainer(message);
            }
            SdBusMessageExitContainer(message);
        } else {
            SdBusMessageSkip(message, nullptr);
        }
        SdBusMessageExitContainer(message);
    }
    return parsed;
}

}  // namespace

// Prefix "kavo_summon_list" and serial 3 give "kavo_summon_list_3".
std::string MakeHandleToken(const char* prefix, std::uint32_t serial) {
    return std::string(prefix) + "_" + std::to_string(serial);
}

// Turns a unique bus name into the form the portal uses in its object paths, where dots are not
// allowed: ":1.42" becomes "1_42".
std::string SummonSenderElement(std::string_view uniqueName) {
    if (!uniqueName.empty() && uniqueName.front() == ':') uniqueName.remove_prefix(1);
    std::string element(uniqueName);
    for (char& c : element) {
        if (c == '.') c = '_';
    }
    return element;
}

// The path is worked out from the token before the request is sent, which lets the caller
// subscribe to it first. "1_42" and "kavo_summon_list_3" give
// "/org/freedesktop/portal/desktop/request/1_42/kavo_summon_list_3".
std::string PortalRequestPath(const std::string& senderElement, const std::string& token) {
    return kSummonRequestPrefix + senderElement + "/" + token;
}

// The same scheme for sessions: the handle follows from the token sent with CreateSession and is
// not read from the response.
std::string PortalSessionPath(const std::string& senderElement, const std::string& token) {
    return kSummonSessionPrefix + senderElement + "/" + token;
}

// Holds for timers started afterwards; one already running keeps its time.
void ReplaceSummonTimeoutForTest(int milliseconds) { SummonTimeoutMs() = milliseconds; }

class SummonShortcutRegistrar : public QObject {
  public:
    SummonShortcutRegistrar(QObject* window, std::function<void()> onActivated, bool enabled)
        : QObject(window), activationCallback_(std::move(onActivated)), enabled_(enabled) {
        // FindSummonRegistrar looks the object up by this name.
        setObjectName(QLatin1StringView(kSummonRegistrarName));
    }

    ~SummonShortcutRegistrar() override {
        // As slots carry this object's pointer, the pump stops first, then the slots go, and the
        // bus last.
        pump_.Detach();
        for (sd_bus_slot* slot :
             {createResponseSlot_, listResponseSlot_, bindResponseSlot_, activatedSlot_})
            SdBusSlotUnref(slot);
        SdBusUnref(bus_);
    }

    void Start();
    void Release();
    bool Rebind();
    void SetObserver(std::function<void(const SummonShortcutStatus&)> observer) {
        statusObserver_ = std::move(observer);
    }
    SummonShortcutStatus Status() const { return status_; }

  private:
    void SetState(SummonShortcutState state, std::string message = {});
    void Notify() {
        if (statusObserver_) statusObserver_(status_);
    }
    void StartTimeout() { timeoutTimer_->start(SummonTimeoutMs()); }
    // An exchange with the portal has its answer: stop waiting and report the state it left.
    void Settle(SummonShortcutState state, std::string message = {}) {
        // Cleared before the observer is told, so an observer may call Rebind again from its
        // callback.
        rebindPending_ = false;
        timeoutTimer_->stop();
        SetState(state, std::move(message));
        Notify();
    }
    void OnTimeout();

    bool AddResponseMatch(sd_bus_slot*& slot, const std::string& token,
                          sd_bus_message_handler_t handler);
    bool SendRequest(const char* member, const std::function<bool(sd_bus_message*)>& fill,
                     sd_bus_message_handler_t onReply);
    void CloseSession(const std::string& handle);

    void BeginCreateSession();
    void SessionFailure();
    void BeginListShortcuts();
    void ListFailure();
    void BeginBindShortcuts();
    void BindFailure();

    // A method reply that is an error fails its exchange; with `whileEnabled`, only while the
    // shortcut is still turned on.
    template <void (SummonShortcutRegistrar::*Failure)(), bool whileEnabled>
    static int OnReply(sd_bus_message* reply, void* userData, sd_bus_error*) {
        // A successful reply is ignored because the outcome comes with the Response signal.
        auto* self = static_cast<SummonShortcutRegistrar*>(userData);
        if ((!whileEnabled || self->enabled_) && SdBusMessageIsMethodError(reply, nullptr) > 0)
            (self->*Failure)();
        return 0;
    }
    // Watches for the portal's response under `token`, then sends `member`; a request that
    // could not be sent fails as its refusal would.
    template <void (SummonShortcutRegistrar::*Failure)(), bool whileEnabled>
    void Request(sd_bus_slot*& slot, const std::string& token, sd_bus_message_handler_t onResponse,
                 const char* member, const std::function<bool(sd_bus_message*)>& fill) {
        // The match comes first, so a response sent right after the request is not missed; if it
        // cannot be added, nothing is sent.
        const bool sent = AddResponseMatch(slot, token, onResponse) &&
                          SendRequest(member, fill, &OnReply<Failure, whileEnabled>);
        if (!sent && (!whileEnabled || enabled_)) (this->*Failure)();
    }
    static int OnCreateResponse(sd_bus_message* message, void* userData, sd_bus_error*);
    static int OnListResponse(sd_bus_message* message, void* userData, sd_bus_error*);
    static int OnBindResponse(sd_bus_message* message, void* userData, sd_bus_error*);
    static int OnActivated(sd_bus_message* message, void* userData, sd_bus_error*);

    std::function<void()> activationCallback_;
    std::function<void(const SummonShortcutStatus&)> statusObserver_;
    SummonShortcutStatus status_;
    // Whether the shortcut is wanted. Session and list handlers check it, so answers arriving
    // after Release do not revive the shortcut.
    bool enabled_ = false;
    // Raised for each new session that Rebind starts, so its tokens and paths differ from those of
    // the session before.
    std::uint32_t tokenSerial_ = 0;
    // True from the portal's confirmation of the session until it fails, is released or is about
    // to be replaced.
    bool sessionReady_ = false;
    // The portal allows one bind attempt per session, so once this is set the next Rebind needs a
    // new session.
    bool bindAttempted_ = false;
    // A Rebind is under way; another is refused until this one settles, times out or is released.
    bool rebindPending_ = false;
    std::string senderElement_;
    std::string sessionHandle_;
    // The session being replaced, kept until the portal confirms the new one and restored if it
    // does not.
    std::string previousSessionHandle_;
    sd_bus* bus_ = nullptr;
    sd_bus_slot* createResponseSlot_ = nullptr;
    sd_bus_slot* listResponseSlot_ = nullptr;
    sd_bus_slot* bindResponseSlot_ = nullptr;
    sd_bus_slot* activatedSlot_ = nullptr;
    DesktopBusPump pump_;
    QTimer* timeoutTimer_ = nullptr;
};

// Only records the state. Start relies on that to set its first state without a notification;
// Status returns it.
void SummonShortcutRegistrar::SetState(SummonShortcutState state, std::string message) {
    status_.state = static_cast<std::int32_t>(state);
    status_.message = std::move(message);
}

void SummonShortcutRegistrar::Start() {
    if (SdBusOpenUser(&bus_) < 0) {
        bus_ = nullptr;
        return;
    }
    const char* unique = nullptr;
    if (SdBusGetUniqueName(bus_, &unique) < 0 || !unique) return;
    senderElement_ = SummonSenderElement(unique);
    // Activations and request outcomes count only from the portal itself; any other client
    // could send the same signals on the same paths.
    if (SdBusMatchSignalAsync(
            bus_, &activatedSlot_, kPortalService, kPortalObject, kSummonShortcutsInterface,
            "Activated", &SummonShortcutRegistrar::OnActivated, &SdBusIgnoreMessage, this) < 0) {
        activatedSlot_ = nullptr;
        return;
    }
    // The timer is created right after a successful attach, so Rebind, which requires an attached
    // pump, can start it without a null check.
    if (!pump_.Attach(this, bus_)) return;
    timeoutTimer_ = new QTimer(this);
    timeoutTimer_->setSingleShot(true);
    connect(timeoutTimer_, &QTimer::timeout, this, [this] { OnTimeout(); });
    // The bus and the activation match stay in place, so a later Rebind can begin from here.
    if (!enabled_) {
        SetState(SummonShortcutState::NotBound);
        return;
    }
    SetState(SummonShortcutState::Checking);
    StartTimeout();
    BeginCreateSession();
    pump_.Pump();
}

bool SummonShortcutRegistrar::AddResponseMatch(sd_bus_slot*& slot, const std::string& token,
                                               sd_bus_message_handler_t handler) {
    // Ends listening on the previous token's path, so a late answer to an old request is not taken
    // for this one.
    slot = SdBusSlotUnref(slot);
    const std::string path = PortalRequestPath(senderElement_, token);
    if (SdBusMatchSignalAsync(bus_, &slot, kPortalService, path.c_str(),
                              "org.freedesktop.portal.Request", "Response", handler,
                              &SdBusIgnoreMessage, this) < 0) {
        slot = nullptr;
        return false;
    }
    return true;
}

bool SummonShortcutRegistrar::SendRequest(const char* member,
                                          const std::function<bool(sd_bus_message*)>& fill,
                                          sd_bus_message_handler_t onReply) {
    sd_bus_message* call = nullptr;
    if (SdBusMessageNewMethodCall(bus_, &call, kPortalService, kPortalObject,
                                  kSummonShortcutsInterface, member) < 0)
        return false;
    const bool sent = fill(call) && SdBusCallAsync(bus_, nullptr, call, onReply, this, 0) >= 0;
    // A queued call is referenced by the bus, so this reference is dropped whether or not the call
    // was sent.
    SdBusMessageUnref(call);
    return sent;
}

void SummonShortcutRegistrar::CloseSession(const std::string& handle) {
    // The reply is ignored because callers forget the handle straight afterwards.
    SdBusCallMethodAsync(bus_, nullptr, kPortalService, handle.c_str(),
                         "org.freedesktop.portal.Session", "Close", &SdBusIgnoreMessage, nullptr,
                         nullptr);
}

void SummonShortcutRegistrar::BeginCreateSession() {
    const std::string sessionToken = MakeHandleToken("kavo_summon_session", tokenSerial_);
    const std::string requestToken = MakeHandleToken("kavo_summon_create", tokenSerial_);
    // On the first run the previous handle is empty. After Rebind raises the serial from 0 to 1,
    // it holds the path ending in "kavo_summon_session_0" and the current one ends in
    // "kavo_summon_session_1". Activations are compared with the current handle, so from here the
    // old session's are ignored.
    previousSessionHandle_ = sessionHandle_;
    sessionHandle_ = PortalSessionPath(senderElement_, sessionToken);
    Request<&SummonShortcutRegistrar::SessionFailure, true>(
        createResponseSlot_, requestToken, &SummonShortcutRegistrar::OnCreateResponse,
        "CreateSession", [&](sd_bus_message* call) {
            return SdBusMessageAppend(call, "a{sv}", 2, "handle_token", "s", requestToken.c_str(),
                                      "session_handle_token", "s", sessionToken.c_str()) >= 0;
        });
}

// Puts the old handle back, so activations from that session count again. The ready flag stays
// false, which makes the next Rebind create a session instead of binding on the restored one.
void SummonShortcutRegistrar::SessionFailure() {
    if (!previousSessionHandle_.empty()) {
        sessionHandle_ = std::move(previousSessionHandle_);
        // A moved-from string has no promised content, so it is emptied explicitly.
        previousSessionHandle_.clear();
    }
    sessionReady_ = false;
    Settle(SummonShortcutState::Unavailable);
}

int SummonShortcutRegistrar::OnCreateResponse(sd_bus_message* message, void* userData,
                                              sd_bus_error*) {
    auto* self = static_cast<SummonShortcutRegistrar*>(userData);
    std::uint32_t code = 0;
    const bool confirmed = SdBusMessageRead(message, "u", &code) > 0 && code == 0;
    if (confirmed && self->enabled_) {
        // The old session is closed only now that its replacement exists; a refused creation would
        // otherwise leave neither.
        if (!self->previousSessionHandle_.empty()) {
            self->CloseSession(self->previousSessionHandle_);
            self->previousSessionHandle_.clear();
        }
        self->sessionReady_ = true;
        self->BeginListShortcuts();
    } else if (confirmed) {
        // Turned off while the request was under way: the new session is not used, and a handle
        // still held is closed.
        if (!self->sessionHandle_.empty()) {
            self->CloseSession(self->sessionHandle_);
            self->sessionHandle_.clear();
        }
    } else if (self->enabled_) {
        self->SessionFailure();
    }
    return 0;
}

// At start-up the listing alone decides the state; during a Rebind it also tells whether a bind is
// needed.
void SummonShortcutRegistrar::BeginListShortcuts() {
    const std::string token = MakeHandleToken("kavo_summon_list", tokenSerial_);
    Request<&SummonShortcutRegistrar::ListFailure, true>(
        listResponseSlot_, token, &SummonShortcutRegistrar::OnListResponse, "ListShortcuts",
        [&](sd_bus_message* call) {
            return SdBusMessageAppend(call, "oa{sv}", sessionHandle_.c_str(), 1, "handle_token",
                                      "s", token.c_str()) >= 0;
        });
}

void SummonShortcutRegistrar::ListFailure() {
    // A failed listing does not end a Rebind: the bind is tried anyway, once for this session.
    // Outside a Rebind it settles as not bound.
    if (rebindPending_ && !bindAttempted_) {
        bindAttempted_ = true;
        BeginBindShortcuts();
        return;
    }
    Settle(SummonShortcutState::NotBound);
}

int SummonShortcutRegistrar::OnListResponse(sd_bus_message* message, void* userData,
                                            sd_bus_error*) {
    auto* self = static_cast<SummonShortcutRegistrar*>(userData);
    if (!self->enabled_) return 0;
    ShortcutsResponse parsed = ParseShortcutsResponse(message, kSummonShortcutId);
    // On a new session the shortcut may already be bound, and then no bind request is made. If it
    // is absent, the flag is set before asking, so one Rebind binds at most once.
    if (self->rebindPending_ && !self->bindAttempted_) {
        if (!parsed.found) {
            self->bindAttempted_ = true;
            self->BeginBindShortcuts();
            return 0;
        }
    }
    // The trigger description, such as "Ctrl+Shift+Esc", travels to the observer as the status
    // message.
    self->Settle(parsed.found ? SummonShortcutState::Bound : SummonShortcutState::NotBound,
                 std::move(parsed.triggerDescription));
    return 0;
}

// Builds the array of shortcuts by hand with a single struct in it, so the two closes end the
// struct and then the array. The trigger is only a preference: the desktop may assign another,
// which is why the status takes its text from the response.
void SummonShortcutRegistrar::BeginBindShortcuts() {
    const std::string token = MakeHandleToken("kavo_summon_bind", tokenSerial_);
    Request<&SummonShortcutRegistrar::BindFailure, false>(
        bindResponseSlot_, token, &SummonShortcutRegistrar::OnBindResponse, "BindShortcuts",
        [&](sd_bus_message* call) {
            // The first step that fails stops the chain; SendRequest then drops the unfinished
            // message and Request reports a failed bind.
            return SdBusMessageAppend(call, "o", sessionHandle_.c_str()) >= 0 &&
                   SdBusMessageOpenContainer(call, 'a', "(sa{sv})") >= 0 &&
                   SdBusMessageOpenContainer(call, 'r', "sa{sv}") >= 0 &&
                   SdBusMessageAppend(call, "sa{sv}", kSummonShortcutId, 2, "description", "s",
                                      "Summon KAVO", "preferred_trigger", "s",
                                      "CTRL+SHIFT+Escape") >= 0 &&
                   SdBusMessageCloseContainer(call) >= 0 && SdBusMessageCloseContainer(call) >= 0 &&
                   SdBusMessageAppend(call, "sa{sv}", "", 1, "handle_token", "s", token.c_str()) >=
                       0;
        });
}

void SummonShortcutRegistrar::BindFailure() { Settle(SummonShortcutState::Failed); }

int SummonShortcutRegistrar::OnBindResponse(sd_bus_message* message, void* userData,
                                            sd_bus_error*) {
    auto* self = static_cast<SummonShortcutRegistrar*>(userData);
    if (!self->enabled_) return 0;
    ShortcutsResponse parsed = ParseShortcutsResponse(message, kSummonShortcutId);
    // Finding the shortcut decides, not the code alone: code 0 without it is a failure. Code 1 is
    // the user's cancel, and 2 or an unreadable response is a failure.
    if (parsed.found) {
        self->Settle(SummonShortcutState::Bound, std::move(parsed.triggerDescription));
    } else {
        self->Settle(parsed.response == 1 ? SummonShortcutState::Cancelled
                                          : SummonShortcutState::Failed);
    }
    return 0;
}

int SummonShortcutRegistrar::OnActivated(sd_bus_message* message, void* userData, sd_bus_error*) {
    auto* self = static_cast<SummonShortcutRegistrar*>(userData);
    const char* session = nullptr;
    const char* id = nullptr;
    if (SdBusMessageRead(message, "o", &session) <= 0 || !session) return 0;
    if (SdBusMessageRead(message, "s", &id) <= 0 || !id) return 0;
    // The signal reaches this handler for any session on the match, so both the session handle and
    // the id have to agree.
    if (self->sessionHandle_ != session || std::strcmp(id, kSummonShortcutId) != 0) return 0;
    // Called directly from the bus handler, not queued, so it runs during bus processing.
    if (self->activationCallback_) self->activationCallback_();
    return 0;
}

void SummonShortcutRegistrar::OnTimeout() {
    // The state tells which exchange ran out of time: Checking is the start-up query, anything
    // else a Rebind. The response matches stay in place, so a late answer can still settle the
    // state.
    SetState(status_.state == static_cast<std::int32_t>(SummonShortcutState::Checking)
                 ? SummonShortcutState::Unavailable
                 : SummonShortcutState::TimedOut);
    rebindPending_ = false;
    Notify();
}

// Also works when Start gave up early: the timer is then null, both handles are empty and nothing
// is sent.
void SummonShortcutRegistrar::Release() {
    enabled_ = false;
    if (timeoutTimer_) timeoutTimer_->stop();
    // While a session is being replaced there can be two handles, and both are closed.
    for (std::string* handle : {&previousSessionHandle_, &sessionHandle_}) {
        if (handle->empty()) continue;
        CloseSession(*handle);
        handle->clear();
    }
    sessionReady_ = false;
    bindAttempted_ = false;
    rebindPending_ = false;
    SetState(SummonShortcutState::NotBound);
    Notify();
    // The Close calls above are only queued, so the bus is pumped to get them out.
    if (bus_) pump_.Pump();
}

// False means nothing was started, for want of a working bus or because a Rebind is under way.
// True means only that the attempt began; the observer learns how it ends.
bool SummonShortcutRegistrar::Rebind() {
    if (!bus_ || !pump_.Attached() || rebindPending_) return false;
    rebindPending_ = true;
    // After a normal start-up the first Rebind finds a ready session with no bind tried and uses
    // it. The second finds the attempt flag set, so it raises the serial and goes through create,
    // list and, if needed, bind.
    const bool onCurrentSession = sessionReady_ && !bindAttempted_;
    if (onCurrentSession) {
        bindAttempted_ = true;
    } else {
        ++tokenSerial_;
        sessionReady_ = false;
        bindAttempted_ = false;
    }
    enabled_ = true;
    // One timer covers the whole chain, since the later steps do not restart it.
    StartTimeout();
    // Set before anything is sent: a request that cannot be sent settles at once, and its state
    // would be overwritten if this came later.
    SetState(SummonShortcutState::AwaitingDesktop);
    Notify();
    if (onCurrentSession)
        BeginBindShortcuts();
    else
        BeginCreateSession();
    pump_.Pump();
    return true;
}

namespace {

// Looks only at direct children, and the cast gives null if an object of another type bears the
// name. A null window gives null too.
SummonShortcutRegistrar* FindSummonRegistrar(const QObject* window) {
    if (!window) return nullptr;
    auto* found = window->findChild<QObject*>(QLatin1StringView(kSummonRegistrarName),
                                              Qt::FindDirectChildrenOnly);
    return dynamic_cast<SummonShortcutRegistrar*>(found);
}

}  // namespace

}  // namespace detail

void InstallSummonShortcut(QObject* window, std::function<void()> onActivated, bool enabled) {
    // The window owns the registrar as its parent. The functions below find it through the window
    // and have no effect when none is installed.
    auto* registrar = new detail::SummonShortcutRegistrar(window, std::move(onActivated), enabled);
    registrar->Start();
}

void ReleaseSummonShortcut(QObject* window) {
    if (auto* registrar = detail::FindSummonRegistrar(window)) registrar->Release();
}

void SetSummonShortcutObserver(QObject* window,
                               std::function<void(const SummonShortcutStatus&)> observer) {
    if (auto* registrar = detail::FindSummonRegistrar(window))
        registrar->SetObserver(std::move(observer));
}

SummonShortcutStatus CurrentSummonShortcutStatus(const QObject* window) {
    const auto* registrar = detail::FindSummonRegistrar(window);
    // Without a registrar the caller gets a default-constructed status.
    return registrar ? registrar->Status() : SummonShortcutStatus{};
}

bool RebindSummonShortcut(QObject* window) {
    auto* registrar = detail::FindSummonRegistrar(window);
    return registrar && registrar->Rebind();
}

}  // namespace kavo::host::linux_client
