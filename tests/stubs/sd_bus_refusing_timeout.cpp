// An sd-bus library that refuses a connection-wide method-call timeout: every other symbol
// comes from libsystemd, which this library depends on, so a caller that relies on the
// connection setting alone waits the library's 25 s default.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int sd_bus_set_method_call_timeout(
    void* /*bus*/, std::uint64_t /*usec*/) {
    return -38;
}
