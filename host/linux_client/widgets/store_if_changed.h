#pragma once

#include <utility>

namespace kavo::host::linux_client {

// Stores `value` in `field` and says whether that changed it, so a setter repaints, lays out or
// notifies only when there is something new.
template <typename T, typename U>
bool StoreIfChanged(T& field, U&& value) {
    if (field == value) return false;
    field = std::forward<U>(value);
    return true;
}

}  // namespace kavo::host::linux_client
