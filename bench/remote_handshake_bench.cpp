// A paired phone opening sessions through the driver and a fake host: the server's share of
// each session hello and token proof, including the last-seen save. The phone's own work
// (OpenSSL) is not timed.
#include <chrono>
#include <cstdio>
#include <string>

#include "core/remote/persisted_state.h"
#include "core/remote/remote_server_driver.h"
#include "tests/core/remote/openssl_phone.h"
#include "tests/core/remote/remote_fakes.h"

namespace {

using namespace kavo::core::remote;
using Clock = std::chrono::steady_clock;

constexpr int kSessions = 1000;

}  // namespace

int main() {
    testing::FakeHost host;
    testing::FixedContent content;
    testing::CountingEntropy entropy;
    // The paired device goes into the stored state before the driver is built, so the phone can
    // open sessions without pairing first. The phone receives the same id and token, and the
    // public key derived from this state.
    PersistedServerState state = CreatePersistedServerState(entropy);
    PairedDevice device;
    device.id = "0123456789abcdef0123456789abcdef";
    device.name = "Phone";
    device.token.assign(32, 0xa1);
    state.devices.push_back(device);
    const Bytes32 identity = *IdentityPublicKey(state);
    host.store.stored = *EncodePersistedServerState(state);

    RemoteServerDriver driver{content, entropy, {4}, host.Host()};
    driver.Synchronize(true, Instant::Now());
    testing::OpenSslPhone phone(device.id);
    phone.SetCredentials(device.token, identity);

    // Sums two spans per session, the hello and the proof. Building the phone's messages,
    // splitting frames and the checks fall between the spans.
    Clock::duration serverTime{};
    int viewers = 0;
    for (int i = 1; i <= kSessions; ++i) {
        const auto id = static_cast<std::uint64_t>(i);
        AdmissionFacts facts;
        facts.peerAddress = "192.168.0.20";
        const testing::Buffer hello = phone.SessionHello();

        auto start = Clock::now();
        driver.Accepted(id, facts, Instant::Now());
        driver.Received(id, hello, Instant::Now());
        serverTime += Clock::now() - start;

        const auto accept = testing::PhoneSplitFrames(host.transport.Take(id));
        if (accept.size() != 1) {
            std::fprintf(stderr, "session %d: no session accept\n", i);
            return 1;
        }
        const auto proof = phone.SessionProofFor(accept[0]);

        start = Clock::now();
        driver.Received(id, *proof, Instant::Now());
        serverTime += Clock::now() - start;

        // Exactly one viewer is expected because the previous session was closed at the end of its
        // round; without that close the count could exceed one.
        viewers = static_cast<int>(driver.Status().viewers.size());
        if (viewers != 1) {
            std::fprintf(stderr, "session %d: not a viewer\n", i);
            return 1;
        }
        driver.Closed(id, Instant::Now());
        // Emptied each round, so the fakes' records do not pile up over 1000 sessions.
        host.transport.sent.clear();
        host.transport.output.clear();
        host.log.clear();
    }
    // Divides the sum by sessions, so the figure covers hello and proof together: 150 ms in all
    // gives 0.150 ms.
    const double ms = std::chrono::duration<double, std::milli>(serverTime).count() / kSessions;
    std::printf("handshake: %.3f ms per hello\n", ms);
    return 0;
}
