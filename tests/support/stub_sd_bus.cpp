// A stand-in for a second sd-bus library, opened by path in the binding's loader tests. It
// exports only a few sd-bus symbols, so the rest of the binding's forwarders stay missing.
#include <atomic>
#include <cstdarg>
#include <cstddef>
#include <cstring>

namespace {

std::atomic<int> g_getEventsCalls{0};
std::atomic<int> g_propertyReads{0};
const char* const* g_entries = nullptr;  // (path, state) pairs handed out by "(ss)" reads
std::size_t g_entryCount = 0;
std::size_t g_nextEntry = 0;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int sd_bus_open_system(void** bus) {
    *bus = nullptr;
    return 42;
}

__attribute__((visibility("default"))) int sd_bus_get_events(void* /*bus*/) {
    return g_getEventsCalls.fetch_add(1) + 1;
}

// Reads the next scripted pair; 0 after the last, -EBADMSG for any other signature.
__attribute__((visibility("default"))) int sd_bus_message_readv(void* /*message*/,
                                                                const char* types, va_list places) {
    if (std::strcmp(types, "(ss)") != 0) {
        return -74;
    }
    if (g_nextEntry >= g_entryCount) {
        return 0;
    }
    const char** first = va_arg(places, const char**);
    const char** second = va_arg(places, const char**);
    *first = g_entries[2 * g_nextEntry];
    *second = g_entries[2 * g_nextEntry + 1];
    ++g_nextEntry;
    return 1;
}

// Answers every trivial property read with 1; the stub has no sd_bus_set_method_call_timeout.
__attribute__((visibility("default"))) int sd_bus_get_property_trivial(
    void* /*bus*/, const char* /*destination*/, const char* /*path*/, const char* /*interface*/,
    const char* /*member*/, void* /*error*/, char /*type*/, void* value) {
    g_propertyReads.fetch_add(1);
    *static_cast<unsigned*>(value) = 1;
    return 0;
}

__attribute__((visibility("default"))) int kavo_stub_property_reads() {
    return g_propertyReads.load();
}

__attribute__((visibility("default"))) int kavo_stub_get_events_calls() {
    return g_getEventsCalls.load();
}

__attribute__((visibility("default"))) void kavo_stub_script_entries(const char* const* pairs,
                                                                     std::size_t count) {
    g_entries = pairs;
    g_entryCount = count;
    g_nextEntry = 0;
}

}  // extern "C"
