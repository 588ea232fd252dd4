#pragma once

#include <optional>
#include <string>

namespace kavo::providers {

// The path the kernel gives what a held descriptor names, links resolved (its /proc/self/fd
// link), so that a path is resolved without looking up any part of it again; nullopt when
// /proc cannot tell, or for what has no path (a pipe, a removed file).
std::optional<std::string> HeldPath(int fd);

}  // namespace kavo::providers
