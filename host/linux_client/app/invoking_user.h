#pragma once

#include <sys/types.h>

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/durable_files.h"
#include "providers/owned_fd.h"

// Who the desktop user behind an elevated run (sudo, pkexec, doas) is, and the operations that
// act for that user: writing files that the user then owns and switching a forked child to the
// user.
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

// Whom files written for the desktop user belong to. Active in an elevated run with a known
// desktop user: then every operation on the user's files is the user-side helper's, a process
// that runs as the user, so the kernel applies the user's own rights to every path. Inactive
// otherwise: files are written as this process's own, as any program writes them.
struct UserFileOwner {
    bool active = false;
    uid_t userId = 0;
    gid_t groupId = 0;
};
UserFileOwner InvokingUserFileOwner();

struct UserFileOutcome {
    bool ok = false;
    // On failure a status line: the path and why nothing was written there.
    std::string message;
    // The file written, for the calls that choose its name.
    std::filesystem::path path;
};

// Makes `folder` and every missing folder above it (owner-only, as the user when elevated).
UserFileOutcome MakeFoldersForInvokingUser(const std::filesystem::path& folder,
                                           const UserFileOwner& owner = InvokingUserFileOwner());

// Replaces `path`'s content durably through a fresh temporary in the same folder, making the
// missing folders on the way.
UserFileOutcome WriteFileForInvokingUser(const std::filesystem::path& path, std::string_view bytes,
                                         std::uint32_t mode = 0644,
                                         const UserFileOwner& owner = InvokingUserFileOwner());

// Writes a new file named prefix + six random characters + suffix in `folder`, which must
// exist; the name nobody could guess in advance is in the outcome's path.
UserFileOutcome WriteUniqueFileForInvokingUser(
    const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix,
    std::string_view bytes, std::uint32_t mode,
    const UserFileOwner& owner = InvokingUserFileOwner());

// Publishes `bytes` as a new file at `path` in an existing folder, never replacing a file that
// is there: a hidden temporary in the same folder is written and flushed, then hard-linked under
// the name, which fails when the name is taken.
UserFileOutcome PublishNewFileForInvokingUser(const std::filesystem::path& path,
                                              std::string_view bytes, std::uint32_t mode,
                                              const UserFileOwner& owner = InvokingUserFileOwner());

// A folder of the user's, made or looked at. Not elevated it is held open (fd()), so that what
// is then done in it is named relative to it. Elevated nothing is held on this side (fd() is
// -1): what is done in it goes to the user-side helper by path, as the functions below do.
class UserFolder {
  public:
    UserFolder() = default;
    UserFolder(UserFolder&& other) noexcept;
    UserFolder& operator=(UserFolder&& other) noexcept;
    UserFolder(const UserFolder&) = delete;
    UserFolder& operator=(const UserFolder&) = delete;
    ~UserFolder();

    // Makes the missing folders on the way when `make`; otherwise a missing one fails with
    // missing() set.
    static UserFolder Open(const std::filesystem::path& folder, bool make,
                           const UserFileOwner& owner = InvokingUserFileOwner());

    bool ok() const { return ok_; }
    bool missing() const { return missing_; }
    const UserFileOutcome& outcome() const { return outcome_; }
    int fd() const { return fd_; }

  private:
    int fd_ = -1;
    bool ok_ = false;
    bool missing_ = false;
    UserFileOutcome outcome_;
};

// A file of the user's opened for this process: for reading, or for a writer that streams.
struct OpenedUserFile {
    providers::OwnedFd fd;
    UserFileOutcome outcome;
    bool missing = false;
    // The error number of a refused open.
    int error = 0;
    std::uint64_t size = 0;
};

// Opens a regular file for reading; larger than `maxBytes` (when not 0) is refused.
OpenedUserFile OpenFileForReadingForInvokingUser(
    const std::filesystem::path& path, std::uint64_t maxBytes,
    const UserFileOwner& owner = InvokingUserFileOwner());

// The whole of a regular file of at most `maxBytes`, read through a descriptor that the
// user-side helper opened when elevated.
core::FileReadResult ReadFileForInvokingUser(const std::filesystem::path& path,
                                             std::uint64_t maxBytes,
                                             const UserFileOwner& owner = InvokingUserFileOwner());

// Opens a file for writing with `mode` when made, never through a link at the name. `flags`
// are user_file_helper.h's kOpenExclusive, kOpenReadWrite and kOpenMakeFolders.
OpenedUserFile OpenFileForWritingForInvokingUser(
    const std::filesystem::path& path, std::uint32_t mode, std::uint32_t flags,
    const UserFileOwner& owner = InvokingUserFileOwner());

UserFileOutcome RenameForInvokingUser(const std::filesystem::path& from,
                                      const std::filesystem::path& to, bool noReplace,
                                      const UserFileOwner& owner = InvokingUserFileOwner());

// What lstat says of `path`: its type and permissions, owner and size.
struct UserFileStatus {
    std::uint32_t mode = 0;
    std::uint32_t owner = 0;
    std::uint64_t size = 0;
};
std::optional<UserFileStatus> StatusForInvokingUser(
    const std::filesystem::path& path, const UserFileOwner& owner = InvokingUserFileOwner());

// Removes the file `path` names, never a folder; a link at `path` itself is removed, not
// followed. Nothing there, the folder included, is success; `removed` tells whether there was.
UserFileOutcome RemoveFileForInvokingUser(const std::filesystem::path& path,
                                          const UserFileOwner& owner = InvokingUserFileOwner(),
                                          bool* removed = nullptr);

// The regular files of `folder` (links are not followed, so a link is not listed); nullopt when
// the folder cannot be reached or read or holds more than `maxEntries` entries of any kind. A
// missing folder lists as empty.
std::optional<std::vector<std::filesystem::path>> ListFilesForInvokingUser(
    const std::filesystem::path& folder, std::uint64_t maxEntries,
    const UserFileOwner& owner = InvokingUserFileOwner());

// Elevated only: the regular files and the folders of `folder` as the user-side helper lists
// them (links are not listed), in the order the folder gives; nullopt as for
// ListFilesForInvokingUser.
struct UserFolderEntry {
    std::string name;
    bool folder = false;
};
std::optional<std::vector<UserFolderEntry>> ListEntriesForInvokingUser(
    const std::filesystem::path& folder, std::uint64_t maxEntries);

// The "Running as" row: null when not root.
QString RunningAsDescription();
QString DescribeRunningAs(uid_t effectiveUserId, const InvokingUserInfo& user);

}  // namespace kavo::host::linux_client
