/*
 * Asks the kernel for an open descriptor's path by reading its link under /proc/self/fd.
 */
#include "providers/held_path.h"

#include <unistd.h>

#include <climits>
#include <string_view>

namespace kavo::providers {

std::optional<std::string> HeldPath(int fd) {
    if (fd < 0) return std::nullopt;
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(link.c_str(), buffer, sizeof buffer);
    // readlink cuts a long target short without an error, so a result that fills the buffer is
    // refused.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer || buffer[0] != '/')
        return std::nullopt;
    const std::string_view path(buffer, static_cast<std::size_t>(length));
    if (path.ends_with(" (deleted)")) return std::nullopt;
    return std::string(path);
}

}  // namespace kavo::providers
