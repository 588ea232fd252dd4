#pragma once

#include <cstdint>

// The sd-bus types as the library's public API passes them. They are declared here so that
// the build needs no sd-bus development package; the objects stay opaque, and only the error
// record's layout matters, because callers keep it on their stack.
struct sd_bus;
struct sd_bus_message;
struct sd_bus_slot;

struct sd_bus_error {
    const char* name;
    const char* message;
    int _need_free;
};

using sd_bus_message_handler_t = int (*)(sd_bus_message* message, void* userData,
                                         sd_bus_error* error);

namespace kavo::providers {

// An empty error record, as sd-bus wants it before a call that may fill it.
constexpr sd_bus_error SdBusErrorNull() noexcept { return sd_bus_error{nullptr, nullptr, 0}; }

}  // namespace kavo::providers
