#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/model/observed_value.h"
#include "core/model/process_snapshot.h"
#include "core/model/session_snapshot.h"
#include "providers/sessions/session_rows.h"

namespace kavo::providers {

// The position of the first row with each key.
using SessionRowIndex = SessionKeyMap<std::size_t>;

// Gives every process of the sample to at most one row and fills the rows' members, CPU and
// memory. Logind rows match on the process's control group; with `byUser` (after a utmp
// fallback) processes go to their user's row with the smallest key.
void AttributeProcessesToSessions(std::vector<core::SessionSnapshot>& rows,
                                  const std::vector<core::ProcessSnapshot>& processes,
                                  const SessionScopeMap& scopeBySession, bool byUser,
                                  const core::ValueProvenance& provenance);

// The row whose session unit is a whole component of the control-group text.
std::optional<std::size_t> FindSessionForCgroup(std::string_view cgroup,
                                                const std::vector<core::SessionSnapshot>& rows,
                                                const SessionScopeMap& scopeBySession,
                                                const SessionRowIndex& index);

// Whether `name` occurs in `cgroup` as a whole path component.
bool CgroupHasComponent(std::string_view cgroup, std::string_view name) noexcept;

}  // namespace kavo::providers
