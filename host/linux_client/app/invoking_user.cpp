/*
 * Works out which ordinary user started a root process, from the variables the elevation tools set
 * and the passwd database. InvokingUser gathers the process state once and hands it to
 * ResolveInvokingUser, which takes its lookups as arguments and so needs no real accounts. The
 * declared fields can be filled while hasValue is still false; the user's id, home and shell count
 * only once hasValue is true.
 */
#include "host/linux_client/app/invoking_user.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "providers/process/child_process.h"

namespace kavo::host::linux_client {
namespace {

constexpr std::size_t kInvokingUserPasswdBuffer = 16384;
constexpr int kInvokingUserFirstGroupRoom = 64;
constexpr int kInvokingUserMaxGroupRoom = 65536;

// Both lookups end here. The passwd calls report an unknown user as success with a null entry, so
// null is an ordinary case. The strings are copied because the entry points into the caller's
// stack buffer. A missing shell becomes empty, but a home that is not absolute rejects the whole
// entry.
std::optional<PasswdEntry> InvokingUserAcceptEntry(const passwd* entry) {
    if (entry == nullptr || entry->pw_name == nullptr || entry->pw_dir == nullptr ||
        entry->pw_dir[0] != '/') {
        return std::nullopt;
    }
    return PasswdEntry{entry->pw_uid, entry->pw_gid, entry->pw_name, entry->pw_dir,
                       entry->pw_shell != nullptr ? entry->pw_shell : ""};
}

const char* MethodWord(ElevationMethod method) {
    switch (method) {
        case ElevationMethod::Sudo:
            return "sudo";
        case ElevationMethod::Pkexec:
            return "pkexec";
        case ElevationMethod::Doas:
            return "doas";
    }
    return "";
}

}  // namespace

bool IsRunningAsRoot() { return ::geteuid() == 0; }

std::optional<std::string> GetEnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<PasswdEntry> LookupPasswdEntryByUid(std::uint32_t userId) {
    passwd storage{};
    passwd* entry = nullptr;
    std::array<char, kInvokingUserPasswdBuffer> buffer{};
    if (::getpwuid_r(userId, &storage, buffer.data(), buffer.size(), &entry) != 0) {
        return std::nullopt;
    }
    return InvokingUserAcceptEntry(entry);
}

std::optional<PasswdEntry> LookupPasswdEntryByName(const std::string& userName) {
    passwd storage{};
    passwd* entry = nullptr;
    std::array<char, kInvokingUserPasswdBuffer> buffer{};
    if (::getpwnam_r(userName.c_str(), &storage, buffer.data(), buffer.size(), &entry) != 0) {
        return std::nullopt;
    }
    return InvokingUserAcceptEntry(entry);
}

std::optional<std::uint32_t> ParseUserIdVariable(const std::optional<std::string>& value) {
    // Ten digits cannot overflow 64 bits, so the range test after the loop sees the true number:
    // "4294967295" passes and "4294967296" is refused.
    if (!value || value->empty() || value->size() > 10) return std::nullopt;
    std::uint64_t number = 0;
    for (char c : *value) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (number > 0xFFFFFFFFull) return std::nullopt;
    return static_cast<std::uint32_t>(number);
}

InvokingUserInfo ResolveInvokingUser(uid_t effectiveUserId, const ElevationVariables& variables,
                                     const PasswdLookupById& byId,
                                     const PasswdLookupByName& byName) {
    InvokingUserInfo info;
    if (effectiveUserId != 0) return info;
    const auto sudoUid = ParseUserIdVariable(variables.sudoUid);
    const auto pkexecUid = ParseUserIdVariable(variables.pkexecUid);
    // The order decides when several variables are set, and a malformed or zero id falls through
    // to the next tool. SUDO_UID "0" with PKEXEC_UID "1000" gives Pkexec and 1000.
    if (sudoUid && *sudoUid != 0) {
        info.method = ElevationMethod::Sudo;
        info.declaredUserId = sudoUid;
        if (variables.sudoUser && !variables.sudoUser->empty())
            info.declaredUserName = variables.sudoUser;
    } else if (pkexecUid && *pkexecUid != 0) {
        info.method = ElevationMethod::Pkexec;
        info.declaredUserId = pkexecUid;
    } else if (variables.doasUser && !variables.doasUser->empty() &&
               *variables.doasUser != "root") {
        info.method = ElevationMethod::Doas;
        info.declaredUserName = variables.doasUser;
    } else {
        return info;
    }
    // A declared id always decides; the name sudo declares beside it is only shown.
    const std::optional<PasswdEntry> entry =
        info.declaredUserId ? byId(*info.declaredUserId) : byName(*info.declaredUserName);
    // The id is tested again because a name other than "root" can also belong to id 0. On this
    // return the declared fields stay filled and hasValue stays false.
    if (!entry || entry->userId == 0) return info;
    info.userId = entry->userId;
    info.groupId = entry->groupId;
    info.userName = entry->userName;
    info.homeDirectory = entry->homeDirectory;
    info.loginShell = entry->loginShell;
    info.hasValue = true;
    return info;
}

const InvokingUserInfo& InvokingUser() {
    // A local static is initialised once even if several threads call together. Later changes to
    // the environment or the effective id are not seen.
    static const InvokingUserInfo info = [] {
        const uid_t effective = ::geteuid();
        const ElevationVariables variables{
            GetEnvironmentValue("SUDO_UID"), GetEnvironmentValue("SUDO_USER"),
            GetEnvironmentValue("PKEXEC_UID"), GetEnvironmentValue("DOAS_USER")};
        return ResolveInvokingUser(effective, variables, LookupPasswdEntryByUid,
                                   LookupPasswdEntryByName);
    }();
    return info;
}

std::vector<gid_t> InvokingUserGroups(const InvokingUserInfo& user) {
    std::vector<gid_t> groups(kInvokingUserFirstGroupRoom);
    int count = kInvokingUserFirstGroupRoom;
    int result = ::getgrouplist(user.userName.c_str(), user.groupId, groups.data(), &count);
    // On too small an array getgrouplist returns -1 and leaves the needed number in count: for 100
    // groups the first call sets count to 100 and the second fits. The upper bound limits what is
    // allocated on that number's word.
    if (result < 0 && count > kInvokingUserFirstGroupRoom && count <= kInvokingUserMaxGroupRoom) {
        groups.assign(static_cast<std::size_t>(count), 0);
        result = ::getgrouplist(user.userName.c_str(), user.groupId, groups.data(), &count);
    }
    // If the list cannot be had, the primary group alone is used.
    if (result < 0 || count <= 0) return {user.groupId};
    groups.resize(static_cast<std::size_t>(count));
    return groups;
}

// The groups come in ready-made because looking them up allocates and may take locks, which a
// child forked from a threaded process could find held for good.
int DropToInvokingUser(const InvokingUserInfo& user, const std::vector<gid_t>& groups) {
    return providers::DropToUser(user.userId, user.groupId, groups);
}

QString DescribeRunningAs(uid_t effectiveUserId, const InvokingUserInfo& user) {
    if (effectiveUserId != 0) return {};
    if (!user.hasValue) return QStringLiteral("root");
    std::string who;
    if (!user.userName.empty())
        who = user.userName;
    else if (user.declaredUserName)
        who = *user.declaredUserName;
    else if (user.declaredUserId)
        who = "uid " + std::to_string(*user.declaredUserId);
    // For a user "ann" who came through sudo this gives "root (sudo: ann)".
    const std::string text = std::string("root (") + MethodWord(user.method) + ": " + who + ")";
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString RunningAsDescription() { return DescribeRunningAs(::geteuid(), InvokingUser()); }

}  // namespace kavo::host::linux_client
