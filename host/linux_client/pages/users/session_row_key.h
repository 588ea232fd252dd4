#pragma once

#include <string>

#include "core/model/session_snapshot.h"

namespace kavo::host::linux_client {

// "session|<number>|<discriminator>|<length>:<id>": the length prefix keeps the key
// unambiguous whatever the id text holds. Entries of expandedUserIDs and Users-page row ids.
std::string SessionRowKey(const core::SessionSnapshot& session);
std::string SessionRowKey(const core::SessionKey& key);

}  // namespace kavo::host::linux_client
