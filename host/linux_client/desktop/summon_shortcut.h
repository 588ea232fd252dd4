#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class QObject;

// The global summon shortcut, bound by the desktop through the XDG desktop portal's
// GlobalShortcuts interface. The program never grabs keys itself.
namespace kavo::host::linux_client {

// The numbers SummonShortcutStatus::state carries.
enum class SummonShortcutState : std::int32_t {
    Unavailable = 0,
    Checking = 1,
    NotBound = 2,
    AwaitingDesktop = 3,
    Bound = 4,
    Cancelled = 5,
    Failed = 6,
    TimedOut = 7,
};

struct SummonShortcutStatus {
    std::int32_t state = 0;
    std::string message;  // the trigger description in the bound state, else empty
};

// All on the GUI thread, with the main window as `window`.
void InstallSummonShortcut(QObject* window, std::function<void()> onActivated, bool enabled);
void ReleaseSummonShortcut(QObject* window);
void SetSummonShortcutObserver(QObject* window,
                               std::function<void(const SummonShortcutStatus&)> observer);
SummonShortcutStatus CurrentSummonShortcutStatus(const QObject* window);
// False when refused: no registrar, no bus, or a rebind already pending.
bool RebindSummonShortcut(QObject* window);

namespace detail {

// The handle token of one portal request or session: "prefix_serial".
std::string MakeHandleToken(const char* prefix, std::uint32_t serial);
// A unique bus name as the portal writes it into object paths: ":1.42" gives "1_42".
std::string SummonSenderElement(std::string_view uniqueName);
// The object paths the portal gives a request and a session of this connection.
std::string PortalRequestPath(const std::string& senderElement, const std::string& token);
std::string PortalSessionPath(const std::string& senderElement, const std::string& token);

// Test hook: how long a binding may wait for the desktop (120000 ms unless replaced).
void ReplaceSummonTimeoutForTest(int milliseconds);

}  // namespace detail

}  // namespace kavo::host::linux_client
