#pragma once

#include <functional>

class QObject;

namespace kavo::host::linux_client {

// Follows the "LockedHint" of this process's logind session for the lifetime of `window` and
// posts every value it learns to `onLocked` (true locked), from the event loop. Without a
// system bus or logind it never calls back.
void AttachLogindLockWatcher(QObject* window, std::function<void(bool)> onLocked);

}  // namespace kavo::host::linux_client
