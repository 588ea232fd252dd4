/*
 * Fills the account figures of session rows from a cache keyed by user name, and gathers the names
 * that still need a lookup. Each pass stamps the entries it reads with the sample number, and the
 * trim at its end uses those stamps to drop the ones read longest ago. The administrator test
 * stands apart from the cache: it asks the group database for the group ids of an account, then
 * for the name behind each id until one matches.
 */
#include "providers/sessions/session_accounts.h"

#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kavo::providers {

namespace {

// Accounts with up to 64 groups need one call; the second constant bounds the buffer of the retry.
constexpr int kAccountGroupGuess = 64;
constexpr int kAccountGroupMost = 4096;

template <typename T>
core::ObservedValue<T> AccountFigureWithout(core::ObservedValueStatus status,
                                            const core::ValueProvenance& provenance) {
    core::ObservedValue<T> figure;
    figure.status = status;
    figure.provenance = provenance;
    return figure;
}

std::size_t AccountGroupBufferBytes() {
    const long suggested = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    // sysconf answers -1 when the system sets no limit, and that lands here as well: -1 is below
    // 1024, so the buffer gets 16384 bytes.
    if (suggested < 1024 || suggested > 1'048'576) {
        return 16'384;
    }
    return static_cast<std::size_t>(suggested);
}

void TrimSessionAccountCache(SessionAccountCache& cache) {
    if (cache.size() <= kSessionAccountCacheCap) {
        return;
    }
    std::vector<SessionAccountCache::iterator> entries;
    entries.reserve(cache.size());
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        entries.push_back(it);
    }
    const std::size_t excess = cache.size() - kSessionAccountCacheCap;
    // With 1030 entries the excess is 6, and this moves the six smallest stamps into the first six
    // places without sorting the rest. Entries with equal stamps go in no fixed order. The erase
    // loop relies on the other saved iterators staying valid.
    std::nth_element(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(excess),
                     entries.end(), [](const auto& a, const auto& b) {
                         return a->second.lastUsedSample < b->second.lastUsedSample;
                     });
    for (std::size_t i = 0; i < excess; ++i) {
        cache.erase(entries[i]);
    }
}

}  // namespace

void MarkSessionAccountUnavailable(core::SessionSnapshot& row, core::ObservedValueStatus status,
                                   const core::ValueProvenance& provenance) {
    row.linuxUserId = AccountFigureWithout<std::uint32_t>(status, provenance);
    row.linuxFullName = AccountFigureWithout<std::string>(status, provenance);
    row.linuxPrimaryGroup = AccountFigureWithout<std::string>(status, provenance);
    row.linuxHomeDirectory = AccountFigureWithout<std::string>(status, provenance);
    row.linuxLoginShell = AccountFigureWithout<std::string>(status, provenance);
    row.linuxAdministrator = AccountFigureWithout<bool>(status, provenance);
}

std::vector<std::string> UnresolvedSessionUserNames(std::vector<core::SessionSnapshot>& rows,
                                                    const core::ValueProvenance& provenance,
                                                    SessionAccountCache& cache,
                                                    std::uint64_t sampleNumber) {
    std::vector<std::string> names;
    std::unordered_set<std::string_view> named;  // views of the rows' names, not of `names`
    const auto addOnce = [&names, &named](const std::string& name) {
        if (named.insert(name).second) {
            names.push_back(name);
        }
    };
    for (core::SessionSnapshot& row : rows) {
        const auto found = cache.find(row.accountName);
        if (found == cache.end()) {
            addOnce(row.accountName);
            MarkSessionAccountUnavailable(row, core::ObservedValueStatus::notYetAvailable,
                                          provenance);
            continue;
        }
        CachedAccount& entry = found->second;
        // Stamped before the record is looked at, so an entry without a record also counts as
        // recently read while its user has a session.
        entry.lastUsedSample = sampleNumber;
        if (entry.record) {
            SetSessionUserId(row, *entry.record, provenance);
            continue;
        }
        // With retryAfterSample 40, samples 38 and 39 only mark the row; sample 40 returns the
        // name again, and so does each later one until the entry changes.
        if (sampleNumber >= entry.retryAfterSample) {
            addOnce(row.accountName);
        }
        MarkSessionAccountUnavailable(row, core::ObservedValueStatus::transientError, provenance);
    }
    // Runs after the loop so that entries read in this sample already carry its number when the
    // oldest are chosen.
    TrimSessionAccountCache(cache);
    return names;
}

bool IsAdministratorGroup(gid_t group) {
    std::vector<char> buffer(AccountGroupBufferBytes());
    ::group entry{};
    ::group* found = nullptr;
    // An unknown group gives a zero result with a null `found`, so both must be tested. An error,
    // such as a buffer too small for the member list, also counts as no administrator group.
    if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->gr_name == nullptr) {
        return false;
    }
    // Points into `buffer`, which must outlive the comparisons.
    const std::string_view name = found->gr_name;
    return name == "sudo" || name == "wheel" || name == "admin";
}

bool IsAdministratorAccount(const char* userName, gid_t primaryGroup) {
    std::vector<gid_t> groups(kAccountGroupGuess);
    int count = kAccountGroupGuess;
    // On a short buffer getgrouplist returns -1 and writes the needed number to `count`. An
    // account with 100 groups fails here and fits on the second call; one with 5000 is clamped to
    // 4096, fails again and is reported as no administrator.
    if (::getgrouplist(userName, primaryGroup, groups.data(), &count) < 0) {
        count = std::clamp(count, 1, kAccountGroupMost);
        groups.assign(static_cast<std::size_t>(count), 0);
        if (::getgrouplist(userName, primaryGroup, groups.data(), &count) < 0) {
            return false;
        }
    }
    // Cuts the vector to the ids written. Unused slots hold 0 and would otherwise be tested as
    // group 0.
    groups.resize(static_cast<std::size_t>(std::max(count, 0)));
    return std::any_of(groups.begin(), groups.end(), IsAdministratorGroup);
}

}  // namespace kavo::providers
