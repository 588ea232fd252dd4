// Arbitrary bytes as the stored server state: decoding never crashes, and whatever decodes
// writes back to a text that decodes to the same state.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/remote/persisted_state.h"

using namespace kavo::core::remote;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto state = DecodePersistedServerState(bytes);
    if (!state) return 0;
    const auto text = EncodePersistedServerState(*state);
    if (!text) {
        bool finite = true;
        for (const PairedDevice& device : state->devices) {
            finite = finite && std::isfinite(device.pairedAt) &&
                     (!device.lastSeen || std::isfinite(*device.lastSeen));
        }
        if (finite) std::abort();
        return 0;
    }
    const auto again = DecodePersistedServerState(*text);
    if (!again || !(*again == *state)) std::abort();
    if (EncodePersistedServerState(*again) != text) std::abort();
    (void)IdentityPublicKey(*state);
    return 0;
}
