/*
 * Builds the text key of a session; the snapshot form only gathers three fields and passes them
 * on.
 */
#include "host/linux_client/pages/users/session_row_key.h"

namespace kavo::host::linux_client {

// Number 3, discriminator 0 and account "ab" give "session|3|0|2:ab".
std::string SessionRowKey(const core::SessionKey& key) {
    const auto& [number, discriminator, account] = key;
    return "session|" + std::to_string(number) + "|" + std::to_string(discriminator) + "|" +
           std::to_string(account.size()) + ":" + account;
}

std::string SessionRowKey(const core::SessionSnapshot& session) {
    return SessionRowKey(
        core::SessionKey{session.sessionNumber, session.discriminator, session.accountName});
}

}  // namespace kavo::host::linux_client
