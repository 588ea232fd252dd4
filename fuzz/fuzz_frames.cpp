// Arbitrary peer bytes through the stream and sealed-frame layers: nothing may crash, read
// out of bounds, or open without the key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/remote/frames.h"
#include "core/remote/protocol_constants.h"

using namespace kavo::core::remote;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ByteView input(data, size);

    // The first byte picks the phase and a frame-count limit; the rest is the stream.
    const std::size_t maxLength =
        size > 0 && (data[0] & 1) ? kMaxViewerPayload : kMaxHandshakePayload;
    const std::size_t maxCount = size > 0 && (data[0] & 2) ? (data[0] >> 2) : ~std::size_t{0};
    Bytes buffer(input.begin() + (size > 0 ? 1 : 0), input.end());
    const std::size_t before = buffer.size();
    const auto frames = ExtractFrames(buffer, maxLength, maxCount);
    if (frames) {
        std::size_t consumed = 0;
        for (const Bytes& frame : *frames) {
            if (frame.empty() || frame.size() > maxLength) std::abort();
            consumed += 4 + frame.size();
        }
        if (consumed + buffer.size() != before) std::abort();
    }

    const auto sealed = ParseSealedFrame(input);
    if (sealed && (sealed->body.size() + 9 != size || !IsSealedFrame(input))) std::abort();

    // A fixed session key: forged frames must never open, and a failure leaves the counter.
    Bytes32 sessionKey{};
    sessionKey[0] = 1;
    FrameCipher server = MakeServerFrameCipher(sessionKey);
    if (sealed) server.receiveCounter = sealed->counter;
    const std::uint64_t counter = server.receiveCounter;
    const auto opened = OpenFrame(server, input);
    if (opened && opened->size() + 25 != size) std::abort();
    if (!opened && server.receiveCounter != counter) std::abort();

    // Round trip: whatever the input holds, sealed by the viewer, opens at the server.
    FrameCipher viewer = MakeViewerFrameCipher(sessionKey);
    FrameCipher fresh = MakeServerFrameCipher(sessionKey);
    if (size > 0 && size <= kMaxViewerPayload - 25) {
        const auto frame = SealFrame(viewer, input);
        if (!frame) std::abort();
        const auto back = OpenFrame(fresh, ByteView(*frame).subspan(4));
        if (!back || *back != Bytes(input.begin(), input.end())) std::abort();
    }
    return 0;
}
