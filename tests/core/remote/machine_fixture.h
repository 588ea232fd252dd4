/*
 * Drives the state machine without sockets: each call returns a list of effects, and the helpers
 * filter that list, split its bytes into frames and let a phone open them. SetUp stores the
 * devices and starts the machine; a test then accepts a connection, sends a session hello and
 * sends the proof. HelloAndProof stops before the proof is delivered, while Connect goes through
 * to the end. The stored devices and the phones follow the same token rule, which has to change in
 * both places together.
 */
#pragma once

// A started state machine with paired devices whose tokens the test knows, and OpenSSL
// phones that talk to it through effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/remote/server_state_machine.h"
#include "core/remote/x25519.h"
#include "tests/core/remote/openssl_phone.h"
#include "tests/core/remote/remote_fakes.h"

namespace kavo::core::remote::testing {

using Effects = std::vector<ServerEffect>;

// Wall time is far from monotonic time but advances with it, so a test notices when one is used in
// place of the other.
inline Instant MachineAt(double monotonic) { return Instant{monotonic, 1.7e9 + monotonic}; }

// Gives a 32-character id, 31 fixed characters and one digit; n = 2 ends in "e2". Keep n within 0
// to 9, since a larger value would append something other than a digit.
inline std::string DeviceIdFor(int n) {
    std::string id = "0123456789abcdef0123456789abcde";
    id.push_back(static_cast<char>('0' + n));
    return id;
}

// Effects of the given kind, in order.
template <typename Kind>
std::vector<Kind> EffectsOf(const Effects& effects) {
    std::vector<Kind> found;
    for (const ServerEffect& effect : effects) {
        // Matches are copied, so the result stays usable after the effects list is gone.
        if (const auto* kind = std::get_if<Kind>(&effect)) found.push_back(*kind);
    }
    return found;
}

// The payloads sent to one connection, in order.
inline std::vector<Buffer> PayloadsTo(const Effects& effects, std::uint64_t id) {
    std::vector<Buffer> payloads;
    for (const effect::Send& send : EffectsOf<effect::Send>(effects)) {
        if (send.connection != id) continue;
        // One Send may hold several frames back to back, so the payload count can exceed the
        // number of Send effects.
        for (Buffer& payload : PhoneSplitFrames(send.bytes)) payloads.push_back(std::move(payload));
    }
    return payloads;
}

// Looks at the first closing Send for the connection and returns its reason word, or "" when there
// is none. The bracketed results say which step failed, so a mismatch in a test explains itself.
inline std::string RefusalWord(const Effects& effects, std::uint64_t id) {
    for (const effect::Send& send : EffectsOf<effect::Send>(effects)) {
        if (send.connection != id || !send.closeAfter) continue;
        const auto frames = PhoneSplitFrames(send.bytes);
        // A refusal has to travel alone; a second frame in the same closing Send counts as
        // malformed.
        if (frames.size() != 1) return "<bad frame>";
        const std::string text(frames[0].begin(), frames[0].end());
        if (MessageTypeWord(text) != "r") return "<not a refusal>";
        const auto refusal = DecodeRefusal(text);
        return refusal ? std::string(RefusalReasonName(refusal->reason)) : "<undecodable>";
    }
    return "";
}

class MachineWithPhones : public ::testing::Test {
  protected:
    static constexpr int kPairedDevices = 6;

    void SetUp() override {
        PersistedServerState state = CreatePersistedServerState(entropy);
        for (int n = 0; n < kPairedDevices; ++n) {
            PairedDevice device;
            device.id = DeviceIdFor(n);
            device.name = "Phone " + std::to_string(n);
            // Device n gets 32 bytes of 0xa0 + n, so device 2 holds 0xa2 throughout. PairedPhone
            // builds the same bytes, which is what makes its proof verify.
            device.token.assign(32, static_cast<std::uint8_t>(0xa0 + n));
            device.pairedAt = 1.6e9;
            state.devices.push_back(device);
        }
        // Has to be read before the next line moves the state into the machine.
        identity = *IdentityPublicKey(state);
        machine.Start(std::move(state), 0.0);
    }

    // Works as a paired phone for n below kPairedDevices; a higher n yields an id that SetUp did
    // not store.
    OpenSslPhone PairedPhone(int n) {
        OpenSslPhone phone(DeviceIdFor(n), static_cast<std::uint8_t>(0x10 + n));
        phone.SetCredentials(Buffer(32, static_cast<std::uint8_t>(0xa0 + n)), identity);
        return phone;
    }

    Effects Accept(std::uint64_t id, double now = 0.0) {
        AdmissionFacts facts;
        // Each id gets its own address, so the limit on connections per address does not
        // interfere. Ids above 255 would not form a valid IPv4 address.
        facts.peerAddress = "192.168.0." + std::to_string(id);
        return machine.Accepted(id, facts, now);
    }

    // Session hello answered; returns the framed proof the phone would send next.
    Buffer HelloAndProof(OpenSslPhone& phone, std::uint64_t id, double now = 0.0) {
        // Accepts the connection itself, so the caller must pass an id that is not already in use.
        Accept(id, now);
        const Effects accepted = machine.Received(id, phone.SessionHello(), MachineAt(now));
        const std::vector<Buffer> payloads = PayloadsTo(accepted, id);
        // Throws because the fatal test assertions can only be used in functions that return void.
        if (payloads.size() != 1) throw std::runtime_error("no session accept");
        return *phone.SessionProofFor(payloads[0]);
    }

    // A full session; the effects of the proof step.
    Effects Connect(OpenSslPhone& phone, std::uint64_t id, double now = 0.0) {
        const Buffer proof = HelloAndProof(phone, id, now);
        return machine.Received(id, proof, MachineAt(now));
    }

    // Opens every sealed payload sent to the connection, in order; "" when one does not open.
    static std::vector<std::string> Opened(OpenSslPhone& phone, const Effects& effects,
                                           std::uint64_t id) {
        std::vector<std::string> texts;
        for (const Buffer& payload : PayloadsTo(effects, id)) {
            // A failed opening still takes a slot, so positions in the result match those of the
            // payloads.
            texts.push_back(phone.OpenSealed(payload).value_or(std::string()));
        }
        return texts;
    }

    static std::vector<std::string> Types(const std::vector<std::string>& texts) {
        std::vector<std::string> types;
        for (const std::string& text : texts) types.push_back(MessageTypeWord(text));
        return types;
    }

    // Answers an update in flight as the driver would, with the outcome given.
    Effects SaveResult(const Effects& effects, bool ok, double now = 0.0) {
        const auto saves = EffectsOf<effect::SaveState>(effects);
        if (saves.empty()) throw std::runtime_error("no SaveState");
        // Answers the last save in the list, using its own update number; a list without a save is
        // an error in the test.
        return machine.Saved(saves.back().updateNumber, ok, now);
    }

    // Content and entropy are declared before the machine because members are built in declaration
    // order and the machine's constructor receives both.
    FixedContent content;
    CountingEntropy entropy;
    ServerStateMachine machine{content, entropy, {4}};
    Bytes32 identity{};
};

}  // namespace kavo::core::remote::testing
