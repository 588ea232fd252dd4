#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/linux_client/remote/linux_remote_server.h"
#include "tests/core/remote/openssl_phone.h"
#include "tests/host/linux_client/remote/remote_socket_phone.h"

// The phone's side of pairing and of opening a session against a LinuxRemoteServer running on
// this thread, over a PhoneLink.
namespace kavo::host::linux_client::testing {

using core::remote::testing::OpenSslPhone;

// Each sealed frame opened, or a marker where one did not open.
inline std::vector<std::string> OpenFrames(OpenSslPhone& phone, const std::vector<Frame>& frames) {
    std::vector<std::string> texts;
    for (const Frame& frame : frames) {
        const std::optional<std::string> text = phone.OpenSealed(frame);
        texts.push_back(text ? *text : std::string("<did not open>"));
    }
    return texts;
}

// Hello, accept, proof: the three sealed greetings, opened; empty when the server refused.
inline std::vector<std::string> OpenSession(OpenSslPhone& phone, PhoneLink& link) {
    if (!link.Send(phone.SessionHello())) return {};
    const std::vector<Frame> accept = link.Frames(1);
    if (accept.size() != 1) return {};
    const std::optional<core::remote::testing::Buffer> proof = phone.SessionProofFor(accept[0]);
    if (!proof || !link.Send(*proof)) return {};
    return OpenFrames(phone, link.Frames(3));
}

// Opens the pairing window, pairs over a connection of its own and confirms the code; true
// when the phone holds its credentials and the server closed the pairing connection.
// `adopted` runs right after the phone connected, before the server saw the connection.
template <typename Server>
bool PairPhone(Server& server, OpenSslPhone& phone, std::uint16_t port,
               const std::function<void(PhoneLink&)>& adopted = {}) {
    server.OpenPairingWindow();
    PhoneLink link(port);
    if (adopted) adopted(link);
    if (!link.Connected() || !link.Send(phone.PairingHello())) return false;
    const std::vector<Frame> accept = link.Frames(1);
    if (accept.size() != 1 || !phone.ReadPairingAccept(accept[0])) return false;
    if (!PumpUntil([&] { return server.Status().pendingPairing.has_value(); })) return false;
    if (server.Status().pendingPairing->code != phone.code()) return false;
    server.ConfirmPairing();
    const std::vector<Frame> grant = link.Frames(1);
    return grant.size() == 1 && phone.ReadPairingGrant(grant[0]) && link.WaitClosed();
}

}  // namespace kavo::host::linux_client::testing
