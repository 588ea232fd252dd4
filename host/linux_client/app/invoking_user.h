#pragma once

#include <sys/types.h>

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Who the desktop user behind an elevated run (sudo, pkexec, doas) is, and switching a forked
// child to that user. The user's files are user_files.h's.
namespace kavo::host::linux_client {

bool IsRunningAsRoot();

enum class ElevationMethod : std::int32_t { Sudo = 0, Pkexec = 1, Doas = 2 };

struct PasswdEntry {
    std::uint32_t userId = 0;
    std::uint32_t groupId = 0;
    std::string userName;
    std::string homeDirectory;
    std::string loginShell;
};

struct InvokingUserInfo {
    ElevationMethod method = ElevationMethod::Sudo;
    std::optional<std::uint32_t> declaredUserId;
    std::optional<std::string> declaredUserName;
    std::uint32_t userId = 0;
    std::uint32_t groupId = 0;
    std::string userName;
    std::string homeDirectory;
    std::string loginShell;
    bool hasValue = false;
};

// The elevation tools' variables as the process saw them; absent when unset.
struct ElevationVariables {
    std::optional<std::string> sudoUid;
    std::optional<std::string> sudoUser;
    std::optional<std::string> pkexecUid;
    std::optional<std::string> doasUser;
};

using PasswdLookupById = std::function<std::optional<PasswdEntry>(std::uint32_t)>;
using PasswdLookupByName = std::function<std::optional<PasswdEntry>(const std::string&)>;

// The process-wide record, computed on the first call from the start-up environment.
const InvokingUserInfo& InvokingUser();

// The decision behind InvokingUser, free of process state.
InvokingUserInfo ResolveInvokingUser(uid_t effectiveUserId, const ElevationVariables& variables,
                                     const PasswdLookupById& byId,
                                     const PasswdLookupByName& byName);

// A user id as the elevation tools write it: 1 to 10 decimal digits fitting 32 bits.
std::optional<std::uint32_t> ParseUserIdVariable(const std::optional<std::string>& value);

std::optional<std::string> GetEnvironmentValue(const char* name);

std::optional<PasswdEntry> LookupPasswdEntryByUid(std::uint32_t userId);
std::optional<PasswdEntry> LookupPasswdEntryByName(const std::string& userName);

std::vector<gid_t> InvokingUserGroups(const InvokingUserInfo& user);

// For a freshly forked child: 0 once the child is the user and cannot become root again,
// otherwise an error number. Allocates nothing.
int DropToInvokingUser(const InvokingUserInfo& user, const std::vector<gid_t>& groups);

// The "Running as" row: null when not root.
QString RunningAsDescription();
QString DescribeRunningAs(uid_t effectiveUserId, const InvokingUserInfo& user);

}  // namespace kavo::host::linux_client
