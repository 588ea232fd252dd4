// A started server fed arbitrary events on a few connections: nothing may crash, and no
// sealed frame may leave before a session proof verified, which random bytes cannot make.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "core/remote/protocol_constants.h"
#include "core/remote/server_state_machine.h"
#include "tests/core/remote/remote_fakes.h"

using namespace kavo::core::remote;

namespace {

// Checks the effects of one event. A send must hold whole frames, none of them sealed, and the
// machine must list no viewer afterwards.
void CheckPlain(const std::vector<ServerEffect>& effects, ServerStateMachine& machine) {
    for (const ServerEffect& effect : effects) {
        const auto* send = std::get_if<effect::Send>(&effect);
        if (send == nullptr) continue;
        // ExtractFrames takes the frames it returns out of its buffer, so it works on a copy;
        // bytes left over mean a send ended inside a frame.
        Bytes stream = send->bytes;
        const auto frames = ExtractFrames(stream, kMaxViewerPayload, ~std::size_t{0});
        if (!frames || !stream.empty()) std::abort();
        for (const Bytes& frame : *frames) {
            if (IsSealedFrame(frame)) std::abort();
        }
    }
    if (!machine.Viewers().empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kavo::core::remote::testing::FixedContent content;
    kavo::core::remote::testing::CountingEntropy entropy;
    ServerStateMachine machine{content, entropy, {4}};
    PersistedServerState state = CreatePersistedServerState(entropy);
    // One device is paired before the start, so the machine runs with a non-empty device list from
    // the first event.
    PairedDevice device;
    device.id = "0123456789abcdef0123456789abcdef";
    device.name = "Phone";
    device.token.assign(32, 0xa1);
    state.devices.push_back(device);
    machine.Start(std::move(state), 0.0);

    double now = 0.0;
    std::size_t at = 0;
    // Each event: one byte naming the event (low 3 bits) and the connection (bits 5-6), then
    // its argument bytes.
    while (at < size) {
        // Bit 4 picks a variant of the event and bit 7 the outcome of its saves. 0x31 is event 1
        // (Received) on connection 2 with its length multiplied by four, and its saves succeed.
        const std::uint8_t op = data[at++];
        // Ids run from 1 to 4. Nothing here stops one from being accepted twice, or from receiving
        // or closing before it was accepted.
        const std::uint64_t id = 1 + ((op >> 5) & 3);
        std::vector<ServerEffect> effects;
        switch (op & 7) {
            case 0: {
                AdmissionFacts facts;
                facts.peerAddress = "192.168.0." + std::to_string(id);
                effects = machine.Accepted(id, facts, now);
                break;
            }
            case 1:
            case 2:
            case 3: {
                std::size_t length = at < size ? data[at++] : 0;
                if (op & 0x10) length *= 4;
                // Keeps the view inside the input: a length byte of 200 with bit 4 set asks for
                // 800 bytes, but gets 50 if only 50 remain. The cursor then advances by the capped
                // length.
                length = std::min(length, size - at);
                effects =
                    machine.Received(id, ByteView(data + at, length), Instant{now, 1.7e9 + now});
                at += length;
                break;
            }
            case 4:
                // Time moves only here, by 0 to 31.875 a step and never backwards. Both parts of
                // the Instant advance together.
                now += (at < size ? data[at++] : 0) / 8.0;
                effects = machine.Tick(Instant{now, 1.7e9 + now});
                break;
            case 5:
                effects = machine.OpenPairingWindow(now);
                break;
            case 6:
                effects = (op & 0x10) ? machine.ConfirmPairing(now, 1.7e9 + now)
                                      : machine.DenyPairing(now);
                break;
            default:
                effects = (op & 0x10) ? machine.Broadcast() : machine.Closed(id);
                break;
        }
        CheckPlain(effects, machine);
        // Answer saves as the driver would, alternating success and failure.
        for (const ServerEffect& effect : effects) {
            if (const auto* save = std::get_if<effect::SaveState>(&effect)) {
                // The outcome comes from the event's own byte, so all saves of one event share it:
                // 0x05 reports success, 0x85 failure.
                CheckPlain(machine.Saved(save->updateNumber, (op & 0x80) == 0, now), machine);
            }
        }
    }
    return 0;
}
