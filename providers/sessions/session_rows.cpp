/*
 * Builds, keys and sorts the session rows that the rest of the session code passes around.
 */
#include "providers/sessions/session_rows.h"

#include <algorithm>
#include <utility>

namespace kavo::providers {

core::SessionKey SessionRowKey(const core::SessionSnapshot& row) {
    return core::SessionKey{row.sessionNumber, row.discriminator, row.accountName};
}

core::SessionSnapshot NewSessionRow(std::uint32_t number, std::uint64_t instance,
                                    std::string userName, std::string statusText) {
    core::SessionSnapshot row;
    row.sessionNumber = number;
    row.discriminator = instance;
    // Copied before the move below; the other way round, the row would be keyed by a moved-from
    // string.
    row.accountName = userName;
    row.userName = std::move(userName);
    row.stateText = std::move(statusText);
    return row;
}

void SortSessionRowsByUser(std::vector<core::SessionSnapshot>& rows) {
    // Rows of one user may change places, since std::sort is not stable, and row positions saved
    // earlier no longer hold.
    std::sort(rows.begin(), rows.end(),
              [](const core::SessionSnapshot& a, const core::SessionSnapshot& b) {
                  return a.userName < b.userName;
              });
}

}  // namespace kavo::providers
