#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/model/session_snapshot.h"

namespace kavo::providers {

// Ordered maps of the session inventory, keyed by session row.
template <typename Value>
using SessionKeyMap = std::map<core::SessionKey, Value, core::SessionKeyLess>;

// The session unit of each logind row that has one, and the logind id of each logind row.
using SessionScopeMap = SessionKeyMap<std::string>;
using SessionIdMap = SessionKeyMap<std::string>;

// The key of a row: number, instance and user name.
core::SessionKey SessionRowKey(const core::SessionSnapshot& row);

// A fresh row as both sources start it: no members, and every figure not yet available with an
// empty provenance, until attribution and account resolution fill them.
core::SessionSnapshot NewSessionRow(std::uint32_t number, std::uint64_t instance,
                                    std::string userName, std::string statusText);

// By user name, bytewise, a prefix first.
void SortSessionRowsByUser(std::vector<core::SessionSnapshot>& rows);

}  // namespace kavo::providers
