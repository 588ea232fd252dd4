#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "core/model/session_snapshot.h"

namespace kavo::providers {

// Rows are kept up to this count; records beyond it are ignored.
inline constexpr std::size_t kUtmpSessionRowCap = 512;

struct UtmpSessionInventory {
    std::vector<core::SessionSnapshot> sessions;  // in database order
    bool collected = false;                       // the walk reached its end or its bound
    bool cancelled = false;                       // a stop request or the deadline ended it
    std::string message;
};

// One row per logged-in user process of the user-accounting database, within `deadlineNs`
// (steady clock). `databasePath` names another database file than the C library's default.
UtmpSessionInventory ReadUtmpSessions(const std::stop_token& stop, std::int64_t deadlineNs,
                                      const std::optional<std::string>& databasePath = {});

}  // namespace kavo::providers
