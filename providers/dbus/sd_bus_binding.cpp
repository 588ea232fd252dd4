/*
 * Binds sd-bus at run time: each forwarder asks Resolved for its function pointer, which goes
 * through ResolveSymbol to the one library record that Library fills on first use. Both the record
 * and the pointers are function-local statics, so a result, failure included, holds for the rest
 * of the process. A forwarder without its symbol returns kSdBusMissing, null or nothing, depending
 * on its return type. Two settings have to come early: replacement library names before the first
 * load, and the session bus connector before threads open a bus.
 */
#include "providers/dbus/sd_bus_binding.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <iterator>
#include <string>

namespace kavo::providers {

namespace {

// A borrowed list: it neither copies nor frees the names, so the array behind it must stay alive
// as long as the library record.
struct NameList {
    const std::string_view* names = nullptr;
    std::size_t count = 0;
};

// Null means the built-in names are used. The count belongs to this pointer and is read only after
// the pointer was seen to be non-null.
std::atomic<const std::string_view*> g_testNames{nullptr};
std::atomic<std::size_t> g_testNameCount{0};
std::atomic<std::size_t> g_symbolLookups{0};
// Lets the test hook learn whether the names have been consumed without calling Library, which
// would itself load the library.
std::atomic<bool> g_libraryLoaded{false};

// Keeps the list that was searched beside the result, because opened.position is an index into
// that list and not necessarily into SdBusLibraryNames.
struct LoadedLibrary {
    OpenedLibrary opened;
    NameList names;
};

// Filled once, by whichever thread first needs sd-bus; never closed or retried.
const LoadedLibrary& Library() {
    // Initialisation of a local static runs once even when several threads arrive together; the
    // others wait until the lambda has returned.
    static const LoadedLibrary library = [] {
        NameList names{SdBusLibraryNames, std::size(SdBusLibraryNames)};
        // This acquire pairs with the release store of the pointer in
        // ReplaceSdBusLibraryNamesForTest, so a thread that sees the pointer also sees the count
        // stored before it.
        if (const std::string_view* test = g_testNames.load(std::memory_order_acquire)) {
            names = NameList{test, g_testNameCount.load(std::memory_order_acquire)};
        }
        // Set before the open and whatever its outcome, so replacement names are refused after a
        // failed load too.
        g_libraryLoaded.store(true, std::memory_order_release);
        return LoadedLibrary{OpenFirstLibrary(names.names, names.count), names};
    }();
    return library;
}

// Null has two causes that callers cannot tell apart: no library was opened, or the opened one
// does not export the symbol.
void* ResolveSymbol(const char* symbol) {
    const LoadedLibrary& library = Library();
    if (library.opened.handle == nullptr) {
        return nullptr;
    }
    // Counts attempts, found or not, but none while no library is open. Relaxed order is enough
    // because no other data is published through the counter.
    g_symbolLookups.fetch_add(1, std::memory_order_relaxed);
    return ::dlsym(library.opened.handle, symbol);
}

// Carries a string literal as a template argument, so that each symbol name makes its own instance
// of Resolved with its own static pointer. N includes the terminating NUL: "sd_bus_new" gives N =
// 11, and chars can go to dlsym as it is.
template <std::size_t N>
struct SymbolName {
    // Must stay implicit and constexpr, since Resolved<"..."> converts the literal at compile
    // time.
    constexpr SymbolName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    char chars[N];
};

// One resolution per symbol and process; afterwards a guarded static read, no lock.
template <SymbolName Name, typename Fn>
Fn Resolved() {
    // A null pointer is cached like a found one, so a missing symbol is looked up once and not on
    // every call. The type Fn is not checked against the library; it has to match the C
    // declaration exactly.
    static const Fn function = reinterpret_cast<Fn>(ResolveSymbol(Name.chars));
    return function;
}

// Only the construction of this static is guarded. Later reads and the assignment in
// SetSessionBusConnector take no lock, which is why the connector must be installed before threads
// use it.
SessionBusConnector& Connector() {
    static SessionBusConnector connect;
    return connect;
}

// A client connection on the socket `connect` gives; the bus owns the socket once it is set.
int OpenOnHandedSocket(sd_bus** bus, const SessionBusConnector& connect) {
    const auto create = Resolved<"sd_bus_new", int (*)(sd_bus**)>();
    const auto setFd = Resolved<"sd_bus_set_fd", int (*)(sd_bus*, int, int)>();
    const auto setClient = Resolved<"sd_bus_set_bus_client", int (*)(sd_bus*, int)>();
    const auto start = Resolved<"sd_bus_start", int (*)(sd_bus*)>();
    // Checked before connect() is called, so a library lacking one of these functions costs no
    // socket that would then need closing.
    if (!create || !setFd || !setClient || !start) return kSdBusMissing;
    const int fd = connect();
    // Turns the connector's errno into the negative form sd-bus calls use. If errno is 0, -EIO
    // stands in, because returning 0 would look like success.
    if (fd < 0) return errno > 0 ? -errno : -EIO;
    sd_bus* opened = nullptr;
    int result = create(&opened);
    if (result >= 0) {
        result = setFd(opened, fd, fd);
        // The bus did not take the socket, so it is closed here. After a successful setFd it must
        // not be closed in this function again, as the bus then owns it.
        if (result < 0) ::close(fd);
    } else {
        ::close(fd);
    }
    // Has to come before start: client mode makes sd-bus greet the bus daemon and get a unique
    // name, and it cannot be changed on a started connection.
    if (result >= 0) result = setClient(opened, 1);
    if (result >= 0) result = start(opened);
    // Drops the half-built connection after a failure in any step. The caller's pointer is written
    // only on success, so it keeps its earlier value here.
    if (result < 0) {
        if (opened) SdBusUnref(opened);
        return result;
    }
    *bus = opened;
    return result;
}

}  // namespace

OpenedLibrary OpenFirstLibrary(const std::string_view* names, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // dlopen needs a NUL-terminated name, which a string_view does not promise, hence the
        // copy.
        const std::string name(names[i]);
        if (void* handle = ::dlopen(name.c_str(), RTLD_NOW)) {
            return OpenedLibrary{handle, i};
        }
    }
    // Position 0 is also the position of the first name, so callers have to test the handle before
    // they use the position.
    return OpenedLibrary{};
}

// The handle is not returned and not closed, so each successful call adds one more dlopen
// reference to the library.
std::optional<std::size_t> FirstLoadableLibrary(const std::string_view* names, std::size_t count) {
    const OpenedLibrary opened = OpenFirstLibrary(names, count);
    if (opened.handle == nullptr) {
        return std::nullopt;
    }
    return opened.position;
}

// Asking is enough to trigger the load, after which the library names can no longer be replaced.
bool SdBusAvailable() { return Library().opened.handle != nullptr; }

std::string_view SdBusLibraryName() {
    const LoadedLibrary& library = Library();
    if (library.opened.handle == nullptr) {
        return {};
    }
    // The view points into the name array that was searched, which for replaced names is the array
    // the test supplied.
    return library.names.names[library.opened.position];
}

// The pattern of the plain forwarders: resolve once, pass the arguments through unchanged, and
// answer kSdBusMissing when there is no function. Output parameters are then left untouched, so
// callers must check the result before reading them.
int SdBusOpenSystem(sd_bus** bus) {
    const auto f = Resolved<"sd_bus_open_system", int (*)(sd_bus**)>();
    return f ? f(bus) : kSdBusMissing;
}

int SdBusOpenUser(sd_bus** bus) {
    // An empty std::function tests false, which leaves finding the bus to the library.
    if (const SessionBusConnector& connect = Connector()) return OpenOnHandedSocket(bus, connect);
    const auto f = Resolved<"sd_bus_open_user", int (*)(sd_bus**)>();
    return f ? f(bus) : kSdBusMissing;
}

// Affects later opens only; connections that are already open keep their socket. An empty
// connector brings back the library's own search.
void SetSessionBusConnector(SessionBusConnector connect) { Connector() = std::move(connect); }

// sd-bus returns null from its unref functions as well, so assigning the result to the caller's
// pointer clears it whether or not the symbol exists.
sd_bus* SdBusUnref(sd_bus* bus) {
    const auto f = Resolved<"sd_bus_unref", sd_bus* (*)(sd_bus*)>();
    return f ? f(bus) : nullptr;
}

// Closes the connection without flushing first, so messages still queued for sending may be lost.
sd_bus* SdBusCloseUnref(sd_bus* bus) {
    const auto f = Resolved<"sd_bus_close_unref", sd_bus* (*)(sd_bus*)>();
    return f ? f(bus) : nullptr;
}

int SdBusSetMethodCallTimeout(sd_bus* bus, std::uint64_t usec) {
    const auto f = Resolved<"sd_bus_set_method_call_timeout", int (*)(sd_bus*, std::uint64_t)>();
    return f ? f(bus, usec) : kSdBusMissing;
}

// The missing value is negative and so cannot be taken for a descriptor.
int SdBusGetFd(sd_bus* bus) {
    const auto f = Resolved<"sd_bus_get_fd", int (*)(sd_bus*)>();
    return f ? f(bus) : kSdBusMissing;
}

int SdBusGetEvents(sd_bus* bus) {
    const auto f = Resolved<"sd_bus_get_events", int (*)(sd_bus*)>();
    return f ? f(bus) : kSdBusMissing;
}

int SdBusGetTimeout(sd_bus* bus, std::uint64_t* usec) {
    const auto f = Resolved<"sd_bus_get_timeout", int (*)(sd_bus*, std::uint64_t*)>();
    return f ? f(bus, usec) : kSdBusMissing;
}

int SdBusGetUniqueName(sd_bus* bus, const char** name) {
    const auto f = Resolved<"sd_bus_get_unique_name", int (*)(sd_bus*, const char**)>();
    return f ? f(bus, name) : kSdBusMissing;
}

int SdBusProcess(sd_bus* bus, sd_bus_message** message) {
    const auto f = Resolved<"sd_bus_process", int (*)(sd_bus*, sd_bus_message**)>();
    return f ? f(bus, message) : kSdBusMissing;
}

int SdBusWait(sd_bus* bus, std::uint64_t timeoutUsec) {
    const auto f = Resolved<"sd_bus_wait", int (*)(sd_bus*, std::uint64_t)>();
    return f ? f(bus, timeoutUsec) : kSdBusMissing;
}

int SdBusCall(sd_bus* bus, sd_bus_message* message, std::uint64_t usec, sd_bus_error* error,
              sd_bus_message** reply) {
    const auto f = Resolved<"sd_bus_call", int (*)(sd_bus*, sd_bus_message*, std::uint64_t,
                                                   sd_bus_error*, sd_bus_message**)>();
    return f ? f(bus, message, usec, error, reply) : kSdBusMissing;
}

int SdBusCallAsync(sd_bus* bus, sd_bus_slot** slot, sd_bus_message* message,
                   sd_bus_message_handler_t callback, void* userData, std::uint64_t usec) {
    const auto f =
        Resolved<"sd_bus_call_async", int (*)(sd_bus*, sd_bus_slot**, sd_bus_message*,
                                              sd_bus_message_handler_t, void*, std::uint64_t)>();
    return f ? f(bus, slot, message, callback, userData, usec) : kSdBusMissing;
}

// C variadic arguments cannot be handed on to another variadic function, so this resolves the
// variant that takes a va_list. The arguments must match the types string exactly; the compiler
// does not check them.
int SdBusCallMethod(sd_bus* bus, const char* destination, const char* path, const char* interface,
                    const char* member, sd_bus_error* error, sd_bus_message** reply,
                    const char* types, ...) {
    const auto f = Resolved<"sd_bus_call_methodv",
                            int (*)(sd_bus*, const char*, const char*, const char*, const char*,
                                    sd_bus_error*, sd_bus_message**, const char*, va_list)>();
    // Tested before va_start, so this early return leaves no argument list open.
    if (!f) {
        return kSdBusMissing;
    }
    va_list values;
    va_start(values, types);
    const int result = f(bus, destination, path, interface, member, error, reply, types, values);
    va_end(values);
    return result;
}

// Goes through the va_list variant like SdBusCallMethod. The result only tells whether the call
// was queued; the reply, or an error reply, reaches the callback while the connection is
// processed.
int SdBusCallMethodAsync(sd_bus* bus, sd_bus_slot** slot, const char* destination, const char* path,
                         const char* interface, const char* member,
                         sd_bus_message_handler_t callback, void* userData, const char* types,
                         ...) {
    const auto f =
        Resolved<"sd_bus_call_method_asyncv",
                 int (*)(sd_bus*, sd_bus_slot**, const char*, const char*, const char*, const char*,
                         sd_bus_message_handler_t, void*, const char*, va_list)>();
    if (!f) {
        return kSdBusMissing;
    }
    va_list values;
    va_start(values, types);
    const int result =
        f(bus, slot, destination, path, interface, member, callback, userData, types, values);
    va_end(values);
    return result;
}

int SdBusGetProperty(sd_bus* bus, const char* destination, const char* path, const char* interface,
                     const char* member, sd_bus_error* error, sd_bus_message** reply,
                     const char* type) {
    const auto f = Resolved<"sd_bus_get_property",
                            int (*)(sd_bus*, const char*, const char*, const char*, const char*,
                                    sd_bus_error*, sd_bus_message**, const char*)>();
    return f ? f(bus, destination, path, interface, member, error, reply, type) : kSdBusMissing;
}

// The storage behind value must fit the type code. For 'b' sd-bus writes an int, so passing a
// one-byte bool would overwrite its neighbours.
int SdBusGetPropertyTrivial(sd_bus* bus, const char* destination, const char* path,
                            const char* interface, const char* member, sd_bus_error* error,
                            char type, void* value) {
    const auto f = Resolved<"sd_bus_get_property_trivial",
                            int (*)(sd_bus*, const char*, const char*, const char*, const char*,
                                    sd_bus_error*, char, void*)>();
    return f ? f(bus, destination, path, interface, member, error, type, value) : kSdBusMissing;
}

// On success the string is a fresh allocation that the caller releases with free().
int SdBusGetPropertyString(sd_bus* bus, const char* destination, const char* path,
                           const char* interface, const char* member, sd_bus_error* error,
                           char** value) {
    const auto f = Resolved<"sd_bus_get_property_string",
                            int (*)(sd_bus*, const char*, const char*, const char*, const char*,
                                    sd_bus_error*, char**)>();
    return f ? f(bus, destination, path, interface, member, error, value) : kSdBusMissing;
}

// Returns before the bus daemon has confirmed the match; that answer goes to installCallback.
int SdBusMatchSignalAsync(sd_bus* bus, sd_bus_slot** slot, const char* sender, const char* path,
                          const char* interface, const char* member,
                          sd_bus_message_handler_t callback,
                          sd_bus_message_handler_t installCallback, void* userData) {
    const auto f =
        Resolved<"sd_bus_match_signal_async",
                 int (*)(sd_bus*, sd_bus_slot**, const char*, const char*, const char*, const char*,
                         sd_bus_message_handler_t, sd_bus_message_handler_t, void*)>();
    return f ? f(bus, slot, sender, path, interface, member, callback, installCallback, userData)
             : kSdBusMissing;
}

int SdBusIgnoreMessage(sd_bus_message*, void*, sd_bus_error*) { return 0; }

sd_bus_slot* SdBusSlotUnref(sd_bus_slot* slot) {
    const auto f = Resolved<"sd_bus_slot_unref", sd_bus_slot* (*)(sd_bus_slot*)>();
    return f ? f(slot) : nullptr;
}

int SdBusMessageNewMethodCall(sd_bus* bus, sd_bus_message** message, const char* destination,
                              const char* path, const char* interface, const char* member) {
    const auto f = Resolved<"sd_bus_message_new_method_call",
                            int (*)(sd_bus*, sd_bus_message**, const char*, const char*,
                                    const char*, const char*)>();
    return f ? f(bus, message, destination, path, interface, member) : kSdBusMissing;
}

// Returns the same message with one more reference, to be balanced by SdBusMessageUnref, or null
// without the symbol.
sd_bus_message* SdBusMessageRef(sd_bus_message* message) {
    const auto f = Resolved<"sd_bus_message_ref", sd_bus_message* (*)(sd_bus_message*)>();
    return f ? f(message) : nullptr;
}

sd_bus_message* SdBusMessageUnref(sd_bus_message* message) {
    const auto f = Resolved<"sd_bus_message_unref", sd_bus_message* (*)(sd_bus_message*)>();
    return f ? f(message) : nullptr;
}

int SdBusMessageSetAutoStart(sd_bus_message* message, int flag) {
    const auto f = Resolved<"sd_bus_message_set_auto_start", int (*)(sd_bus_message*, int)>();
    return f ? f(message, flag) : kSdBusMissing;
}

int SdBusMessageAppend(sd_bus_message* message, const char* types, ...) {
    const auto f =
        Resolved<"sd_bus_message_appendv", int (*)(sd_bus_message*, const char*, va_list)>();
    if (!f) {
        return kSdBusMissing;
    }
    va_list values;
    va_start(values, types);
    const int result = f(message, types, values);
    va_end(values);
    return result;
}

// The variadic arguments are pointers to fill, one for each basic type in the types string.
// Strings read with "s" point into the message and are valid only while it is referenced.
int SdBusMessageRead(sd_bus_message* message, const char* types, ...) {
    const auto f =
        Resolved<"sd_bus_message_readv", int (*)(sd_bus_message*, const char*, va_list)>();
    if (!f) {
        return kSdBusMissing;
    }
    va_list places;
    va_start(places, types);
    const int result = f(message, types, places);
    va_end(places);
    return result;
}

// Gives a view into the message, not a copy. The size is in bytes: three elements of type 'u' give
// 12.
int SdBusMessageReadArray(sd_bus_message* message, char type, const void** data,
                          std::size_t* size) {
    const auto f = Resolved<"sd_bus_message_read_array",
                            int (*)(sd_bus_message*, char, const void**, std::size_t*)>();
    return f ? f(message, type, data, size) : kSdBusMissing;
}

int SdBusMessageSkip(sd_bus_message* message, const char* types) {
    const auto f = Resolved<"sd_bus_message_skip", int (*)(sd_bus_message*, const char*)>();
    return f ? f(message, types) : kSdBusMissing;
}

int SdBusMessagePeekType(sd_bus_message* message, char* type, const char** contents) {
    const auto f =
        Resolved<"sd_bus_message_peek_type", int (*)(sd_bus_message*, char*, const char**)>();
    return f ? f(message, type, contents) : kSdBusMissing;
}

int SdBusMessageOpenContainer(sd_bus_message* message, char type, const char* contents) {
    const auto f =
        Resolved<"sd_bus_message_open_container", int (*)(sd_bus_message*, char, const char*)>();
    return f ? f(message, type, contents) : kSdBusMissing;
}

int SdBusMessageCloseContainer(sd_bus_message* message) {
    const auto f = Resolved<"sd_bus_message_close_container", int (*)(sd_bus_message*)>();
    return f ? f(message) : kSdBusMissing;
}

int SdBusMessageEnterContainer(sd_bus_message* message, char type, const char* contents) {
    const auto f =
        Resolved<"sd_bus_message_enter_container", int (*)(sd_bus_message*, char, const char*)>();
    return f ? f(message, type, contents) : kSdBusMissing;
}

int SdBusMessageExitContainer(sd_bus_message* message) {
    const auto f = Resolved<"sd_bus_message_exit_container", int (*)(sd_bus_message*)>();
    return f ? f(message) : kSdBusMissing;
}

// Positive means a match and 0 none. A missing symbol gives -38, which is non-zero too, so compare
// with > 0 rather than testing for truth.
int SdBusMessageIsMethodError(sd_bus_message* message, const char* name) {
    const auto f =
        Resolved<"sd_bus_message_is_method_error", int (*)(sd_bus_message*, const char*)>();
    return f ? f(message, name) : kSdBusMissing;
}

// The record belongs to the message and must not be freed by the caller; it is null for a message
// that is no error.
const sd_bus_error* SdBusMessageGetError(sd_bus_message* message) {
    const auto f = Resolved<"sd_bus_message_get_error", const sd_bus_error* (*)(sd_bus_message*)>();
    return f ? f(message) : nullptr;
}

const char* SdBusMessageGetPath(sd_bus_message* message) {
    const auto f = Resolved<"sd_bus_message_get_path", const char* (*)(sd_bus_message*)>();
    return f ? f(message) : nullptr;
}

// With no library loaded no call could have filled the record, so there is nothing to free.
void SdBusErrorFree(sd_bus_error* error) {
    if (const auto f = Resolved<"sd_bus_error_free", void (*)(sd_bus_error*)>()) {
        f(error);
    }
}

// On success the session name is allocated, and the caller releases it with free().
int SdPidGetSession(pid_t pid, char** session) {
    const auto f = Resolved<"sd_pid_get_session", int (*)(pid_t, char**)>();
    return f ? f(pid, session) : kSdBusMissing;
}

namespace detail {

bool ReplaceSdBusLibraryNamesForTest(const std::string_view* names, std::size_t count) {
    if (g_libraryLoaded.load(std::memory_order_acquire)) {
        return false;
    }
    // The count goes first: Library reads it only after seeing the pointer, so the reverse order
    // could pair new names with an old count. A null pointer selects the built-in names again.
    g_testNameCount.store(count, std::memory_order_release);
    g_testNames.store(names, std::memory_order_release);
    return true;
}

std::size_t SdBusSymbolLookupCount() { return g_symbolLookups.load(std::memory_order_relaxed); }

}  // namespace detail

}  // namespace kavo::providers
