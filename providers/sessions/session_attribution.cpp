/*
 * Matches processes to session rows and totals their CPU and memory per row. An index from session
 * key to row position is built first, and either the user table or the control-group search turns
 * a process into a position through it. The control-group search tries the known scope names
 * before it builds names from logind ids. Positions tie the index, the value lists and the rows
 * together, so rows must not be added or reordered during a call.
 */
#include "providers/sessions/session_attribution.h"

#include <string>
#include <unordered_map>

#include "providers/procfs/observed_arithmetic.h"
#include "providers/sessions/logind_sessions.h"

namespace kavo::providers {

namespace {

// Each user's row with the smallest key: a walk of the index in key order, done once per call
// instead of once per process.
std::unordered_map<std::string_view, std::size_t> AttributionRowsByUser(
    const SessionRowIndex& index) {
    // The views point into the keys of `index`, which must outlive this map.
    std::unordered_map<std::string_view, std::size_t> rows;
    rows.reserve(index.size());
    for (const auto& [key, position] : index) {
        // emplace keeps the entry already there, so in key order the smallest key of each user
        // wins.
        rows.emplace(std::get<2>(key), position);
    }
    return rows;
}

}  // namespace

bool CgroupHasComponent(std::string_view cgroup, std::string_view name) noexcept {
    // An empty name is found at position 0 and would match any text that starts with a slash.
    if (name.empty()) {
        return false;
    }
    // A hit inside a longer component does not end the search. For "session-2.scope" in
    // "/x-session-2.scope" the character before the hit is "-", so the search goes on one
    // character further. A newline may end a component because the text can hold several lines.
    for (std::size_t at = cgroup.find(name); at != std::string_view::npos;
         at = cgroup.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        const bool startsComponent = at == 0 || cgroup[at - 1] == '/';
        const bool endsComponent =
            end == cgroup.size() || cgroup[end] == '/' || cgroup[end] == '\n';
        if (startsComponent && endsComponent) {
            return true;
        }
    }
    return false;
}

std::optional<std::size_t> FindSessionForCgroup(std::string_view cgroup,
                                                const std::vector<core::SessionSnapshot>& rows,
                                                const SessionScopeMap& scopeBySession,
                                                const SessionRowIndex& index) {
    if (!cgroup.empty()) {
        for (const auto& [key, scope] : scopeBySession) {
            if (scope.empty() || !CgroupHasComponent(cgroup, scope)) {
                continue;
            }
            if (const auto found = index.find(key); found != index.end()) {
                return found->second;
            }
            // The first matching scope ends this walk even when its key has no row; the rows are
            // then tried by logind id.
            break;
        }
    }
    // Kept across calls of one thread so that a warm pass builds the unit names in place.
    thread_local core::SessionKey key;
    thread_local std::string sessionId;
    thread_local std::string unitName;
    for (std::size_t position = 0; position < rows.size(); ++position) {
        const core::SessionSnapshot& row = rows[position];
        std::get<0>(key) = row.sessionNumber;
        std::get<1>(key) = row.discriminator;
        std::get<2>(key).assign(row.accountName);
        // Rows with a known scope had their turn above, and a row without a logind id has no unit
        // name to build.
        if (scopeBySession.contains(key) || !LogindSessionIdRegistry::Find(key, sessionId)) {
            continue;
        }
        // Id "c2" gives "session-c2.scope".
        unitName.assign("session-").append(sessionId).append(".scope");
        if (CgroupHasComponent(cgroup, unitName)) {
            return position;
        }
    }
    return std::nullopt;
}

void AttributeProcessesToSessions(std::vector<core::SessionSnapshot>& rows,
                                  const std::vector<core::ProcessSnapshot>& processes,
                                  const SessionScopeMap& scopeBySession, bool byUser,
                                  const core::ValueProvenance& provenance) {
    SessionRowIndex index;
    for (std::size_t position = 0; position < rows.size(); ++position) {
        rows[position].members.clear();
        // When two rows share a key, the first position stays in the index and the later row
        // receives no processes.
        index.emplace(SessionRowKey(rows[position]), position);
    }
    std::unordered_map<std::string_view, std::size_t> rowByUser;
    if (byUser) {
        rowByUser = AttributionRowsByUser(index);
    }
    // One list per row position, in step with `rows`, so that each total is formed once after all
    // processes are placed.
    std::vector<std::vector<core::ObservedValue<double>>> cpu(rows.size());
    std::vector<std::vector<core::ObservedValue<std::uint64_t>>> memory(rows.size());
    for (const core::ProcessSnapshot& process : processes) {
        std::optional<std::size_t> row;
        if (byUser) {
            if (const auto found = rowByUser.find(process.userName.text);
                found != rowByUser.end()) {
                row = found->second;
            }
        } else if (const std::string* cgroup = core::UsableValue(process.linuxCgroup)) {
            // A process without a usable control group skips this search and stays unassigned.
            row = FindSessionForCgroup(*cgroup, rows, scopeBySession, index);
        }
        if (!row) {
            continue;
        }
        rows[*row].members.push_back(process.key);
        cpu[*row].push_back(process.cpuPercent);
        memory[*row].push_back(process.residentMemoryBytes);
    }
    // Covers rows without processes too, so their totals come from an empty list and no figure of
    // an earlier call remains.
    for (std::size_t position = 0; position < rows.size(); ++position) {
        rows[position].cpuPercent = SumObservedPercents(cpu[position], provenance);
        rows[position].memoryBytes = SumObservedIntegers(memory[position], provenance);
    }
}

}  // namespace kavo::providers
