#pragma once

#include <cstddef>
#include <string_view>

namespace kavo::core {

// How writing a whole buffer ended. A write that took nothing leaves `error` at 0: a retry
// would take nothing either.
struct WriteAllResult {
    bool complete = false;
    int error = 0;  // errno of the write that failed
};

// Writes all `size` bytes to `fd`, going on after short writes and interruptions. It calls
// only write(2), so a forked child may use it before it execs or leaves.
WriteAllResult WriteAll(int fd, const void* data, std::size_t size) noexcept;

inline WriteAllResult WriteAll(int fd, std::string_view bytes) noexcept {
    return WriteAll(fd, bytes.data(), bytes.size());
}

}  // namespace kavo::core
