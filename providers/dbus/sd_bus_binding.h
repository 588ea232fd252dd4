#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "providers/dbus/sd_bus_types.h"

// Every D-Bus conversation of the program goes through these forwarders. The library is opened
// on first use, never linked: without libsystemd, libelogind or basu the program still runs and
// the forwarders answer like a failed call.
namespace kavo::providers {

// What a missing int-returning forwarder returns: -ENOSYS.
inline constexpr int kSdBusMissing = -38;

// Tried in this order; bare names, so the dynamic loader's usual search applies.
inline constexpr std::string_view SdBusLibraryNames[] = {
    "libsystemd.so.0",
    "libelogind.so.0",
    "libbasu.so.0",
};

struct OpenedLibrary {
    void* handle = nullptr;
    std::size_t position = 0;
};

// Opens the first name that loads (RTLD_NOW); (null, 0) when none does.
OpenedLibrary OpenFirstLibrary(const std::string_view* names, std::size_t count);
// The position of the first name that loads, which stays loaded.
std::optional<std::size_t> FirstLoadableLibrary(const std::string_view* names, std::size_t count);

bool SdBusAvailable();
// The file name of the opened library; empty when none opened.
std::string_view SdBusLibraryName();

int SdBusOpenSystem(sd_bus** bus);
// The session bus: through the installed connector when there is one, else as the library finds
// it from the environment.
int SdBusOpenUser(sd_bus** bus);

// Gives a socket connected to the session bus, or -1 with errno set.
using SessionBusConnector = std::function<int()>;
// For a process that must not reach the session bus's socket itself (an elevated run, where it
// lies among the desktop user's folders): every SdBusOpenUser from now on speaks on a socket
// `connect` hands over. Installed once at start, before any thread opens a bus.
void SetSessionBusConnector(SessionBusConnector connect);
sd_bus* SdBusUnref(sd_bus* bus);
sd_bus* SdBusCloseUnref(sd_bus* bus);
int SdBusSetMethodCallTimeout(sd_bus* bus, std::uint64_t usec);
int SdBusGetFd(sd_bus* bus);
int SdBusGetEvents(sd_bus* bus);
int SdBusGetTimeout(sd_bus* bus, std::uint64_t* usec);
int SdBusGetUniqueName(sd_bus* bus, const char** name);
int SdBusProcess(sd_bus* bus, sd_bus_message** message);
int SdBusWait(sd_bus* bus, std::uint64_t timeoutUsec);
int SdBusCall(sd_bus* bus, sd_bus_message* message, std::uint64_t usec, sd_bus_error* error,
              sd_bus_message** reply);
int SdBusCallAsync(sd_bus* bus, sd_bus_slot** slot, sd_bus_message* message,
                   sd_bus_message_handler_t callback, void* userData, std::uint64_t usec);
int SdBusCallMethod(sd_bus* bus, const char* destination, const char* path, const char* interface,
                    const char* member, sd_bus_error* error, sd_bus_message** reply,
                    const char* types, ...);
int SdBusCallMethodAsync(sd_bus* bus, sd_bus_slot** slot, const char* destination, const char* path,
                         const char* interface, const char* member,
                         sd_bus_message_handler_t callback, void* userData, const char* types, ...);
int SdBusGetProperty(sd_bus* bus, const char* destination, const char* path, const char* interface,
                     const char* member, sd_bus_error* error, sd_bus_message** reply,
                     const char* type);
int SdBusGetPropertyTrivial(sd_bus* bus, const char* destination, const char* path,
                            const char* interface, const char* member, sd_bus_error* error,
                            char type, void* value);
int SdBusGetPropertyString(sd_bus* bus, const char* destination, const char* path,
                           const char* interface, const char* member, sd_bus_error* error,
                           char** value);
int SdBusMatchSignalAsync(sd_bus* bus, sd_bus_slot** slot, const char* sender, const char* path,
                          const char* interface, const char* member,
                          sd_bus_message_handler_t callback,
                          sd_bus_message_handler_t installCallback, void* userData);
// A handler that takes a message and does nothing with it: for a reply nobody waits for, or a
// match's installation, whose failure would otherwise end the connection.
int SdBusIgnoreMessage(sd_bus_message* message, void* userData, sd_bus_error* error);
sd_bus_slot* SdBusSlotUnref(sd_bus_slot* slot);
int SdBusMessageNewMethodCall(sd_bus* bus, sd_bus_message** message, const char* destination,
                              const char* path, const char* interface, const char* member);
sd_bus_message* SdBusMessageRef(sd_bus_message* message);
sd_bus_message* SdBusMessageUnref(sd_bus_message* message);
int SdBusMessageSetAutoStart(sd_bus_message* message, int flag);
int SdBusMessageAppend(sd_bus_message* message, const char* types, ...);
int SdBusMessageRead(sd_bus_message* message, const char* types, ...);
int SdBusMessageReadArray(sd_bus_message* message, char type, const void** data, std::size_t* size);
int SdBusMessageSkip(sd_bus_message* message, const char* types);
int SdBusMessagePeekType(sd_bus_message* message, char* type, const char** contents);
int SdBusMessageOpenContainer(sd_bus_message* message, char type, const char* contents);
int SdBusMessageCloseContainer(sd_bus_message* message);
int SdBusMessageEnterContainer(sd_bus_message* message, char type, const char* contents);
int SdBusMessageExitContainer(sd_bus_message* message);
int SdBusMessageIsMethodError(sd_bus_message* message, const char* name);
const sd_bus_error* SdBusMessageGetError(sd_bus_message* message);
const char* SdBusMessageGetPath(sd_bus_message* message);
void SdBusErrorFree(sd_bus_error* error);
int SdPidGetSession(pid_t pid, char** session);

namespace detail {

// Test hook: the names the binding tries instead of SdBusLibraryNames; the array must outlive
// the process. False, and no effect, once the library record has been loaded.
bool ReplaceSdBusLibraryNamesForTest(const std::string_view* names, std::size_t count);

// How many symbol look-ups the binding has made so far in this process.
std::size_t SdBusSymbolLookupCount();

}  // namespace detail

}  // namespace kavo::providers
