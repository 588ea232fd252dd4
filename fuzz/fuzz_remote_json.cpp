// Arbitrary bytes through the remote JSON parser and every control-message decoder; whatever
// decodes must encode again and decode to an equal record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/remote/control_messages.h"
#include "core/remote/remote_json.h"

namespace {

using namespace kavo::core::remote;

// Both function pointers must name the same Record, so a decoder paired with another message's
// encoder does not compile.
template <typename Record>
void CheckRoundTrip(std::string_view text, std::optional<Record> (*decode)(std::string_view),
                    std::optional<std::string> (*encode)(const Record&)) {
    const std::optional<Record> decoded = decode(text);
    // Text that the decoder refuses ends the check here; the demands below apply just to accepted
    // input.
    if (!decoded) return;
    const std::optional<std::string> encoded = encode(*decoded);
    // A decoder may not accept a record that its encoder refuses, so a failed encoding aborts the
    // run.
    if (!encoded) std::abort();
    const std::optional<Record> again = decode(*encoded);
    // Records are compared rather than texts, because the encoder may lay out the same values
    // differently from the input.
    if (!again || !(*again == *decoded)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ParseRemoteJson(text);
    (void)PeekMessageType(text);
    (void)PeekHandshakeType(text);
    // The same bytes go to each decoder in turn, whatever type the message claims, so one input
    // can exercise several of them.
    CheckRoundTrip(text, DecodePairingHello, EncodePairingHello);
    CheckRoundTrip(text, DecodePairingAccept, EncodePairingAccept);
    CheckRoundTrip(text, DecodePairingCredentials, EncodePairingCredentials);
    CheckRoundTrip(text, DecodePairingGrant, EncodePairingGrant);
    CheckRoundTrip(text, DecodeSessionHello, EncodeSessionHello);
    CheckRoundTrip(text, DecodeSessionAccept, EncodeSessionAccept);
    CheckRoundTrip(text, DecodeSessionProof, EncodeSessionProof);
    CheckRoundTrip(text, DecodeRefusal, EncodeRefusal);
    CheckRoundTrip(text, DecodeSessionReady, EncodeSessionReady);
    CheckRoundTrip(text, DecodeHeartbeat, EncodeHeartbeat);
    CheckRoundTrip(text, DecodeDeviceSelection, EncodeDeviceSelection);
    return 0;
}
