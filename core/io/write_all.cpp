/*
 * Writes a buffer in a loop, since write(2) may take only part of it, retrying interrupted calls
 * and stopping at an error or a zero-byte result.
 */
#include "core/io/write_all.h"

#include <unistd.h>

#include <cerrno>

namespace kavo::core {

WriteAllResult WriteAll(int fd, const void* data, std::size_t size) noexcept {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {false, errno};
        if (n == 0) return {false, 0};
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return {true, 0};
}

}  // namespace kavo::core
