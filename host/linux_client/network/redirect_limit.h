#pragma once

// How far any request of the program follows redirects: a loop between hosts, or a chain that
// wanders off to other hosts, ends after these.
namespace kavo::host::linux_client {

inline constexpr int kMaxRedirectsPerRequest = 5;

}  // namespace kavo::host::linux_client
