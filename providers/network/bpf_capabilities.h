#pragma once

namespace kavo::providers {

// The installed program may hold CAP_BPF and CAP_NET_ADMIN as file capabilities for its
// per-process network counters. When it does not run as root, they stay out of the effective
// set except for the few kernel calls that need them, and never reach a child.

// Lowers both from the effective and inheritable sets and clears the ambient set. The program
// entry calls it before any thread starts, so every thread begins without them.
void DropBpfCapabilitiesAtStart();

// Raises both into the calling thread's effective set for its lifetime, where they are
// permitted; does nothing for root or where they are not permitted.
class ScopedBpfCapabilities {
  public:
    ScopedBpfCapabilities();
    ~ScopedBpfCapabilities();
    ScopedBpfCapabilities(const ScopedBpfCapabilities&) = delete;
    ScopedBpfCapabilities& operator=(const ScopedBpfCapabilities&) = delete;

  private:
    bool raised_ = false;
};

}  // namespace kavo::providers
