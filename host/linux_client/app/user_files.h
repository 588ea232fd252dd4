#pragma once

#include <QStandardPaths>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/io/durable_files.h"
#include "host/linux_client/app/user_file_helper.h"
#include "providers/owned_fd.h"

// The desktop user's files: one interface, two implementations, chosen once at start. A normal
// run is the user, and carries out each operation in this process; an elevated run hands each
// to the user-side helper, a process running as the user, so the kernel applies the user's own
// rights to every path and the root process never resolves a path under the user's home. Both
// carry out the very same operations, so the user's files come out alike in either run, and no
// caller asks which run it is.
namespace kavo::host::linux_client {

struct UserFileOutcome {
    bool ok = false;
    // On failure a status line: the path and why nothing was written there.
    std::string message;
    // The file written, for the calls that choose its name.
    std::filesystem::path path;
    // The error number behind a failure, when there is one.
    int error = 0;
};

// A file of the user's opened for this process: for reading, for a writer that streams, or a
// folder to list.
struct OpenedUserFile {
    providers::OwnedFd fd;
    UserFileOutcome outcome;
    bool missing = false;
    // The error number of a refused open.
    int error = 0;
    std::uint64_t size = 0;
};

// What lstat (or stat, following a link) says of a path.
struct UserFileStatus {
    std::uint32_t mode = 0;
    std::uint32_t owner = 0;
    std::uint64_t size = 0;
    // Nanoseconds since the epoch.
    std::int64_t modified = 0;
};

struct UserFolderEntry {
    std::string name;
    bool folder = false;
};

class UserFiles {
  public:
    virtual ~UserFiles() = default;

    // The user's standard folder of that kind (with the organisation and application names for
    // the application's own); empty when it cannot be told.
    virtual QString WritableLocation(QStandardPaths::StandardLocation location) const = 0;

    // A program that must have ended by `deadline`: no operation from now on waits past it.
    virtual void EndWaitsBy(std::chrono::steady_clock::time_point deadline) = 0;

    // Makes `folder` and every missing folder above it. The folders on the way follow the
    // umask; `folder` itself is made with `mode` before the umask. Folders already there are
    // left as they are.
    UserFileOutcome MakeFolders(const std::filesystem::path& folder, std::uint32_t mode = 0777);

    // Replaces `path`'s content durably through a fresh temporary in the same folder, making the
    // missing folders on the way unless told not to; a link at `path` is replaced, not
    // followed.
    UserFileOutcome WriteFile(const std::filesystem::path& path, std::string_view bytes,
                              std::uint32_t mode = 0644, bool makeFolders = true);

    // Writes a new file named prefix + six random characters + suffix in `folder`, which must
    // exist; the name nobody could guess in advance is in the outcome's path.
    UserFileOutcome WriteUniqueFile(const std::filesystem::path& folder, std::string_view prefix,
                                    std::string_view suffix, std::string_view bytes,
                                    std::uint32_t mode);

    // Publishes `bytes` as a new file at `path` in an existing folder, never replacing a file
    // that is there: a hidden temporary in the same folder is written and flushed, then
    // hard-linked under the name, which fails when the name is taken.
    UserFileOutcome PublishNewFile(const std::filesystem::path& path, std::string_view bytes,
                                   std::uint32_t mode);

    // Opens a regular file for reading; larger than `maxBytes` (when not 0) is refused, and
    // without `followLink` so is a link at the name.
    OpenedUserFile OpenForReading(const std::filesystem::path& path, std::uint64_t maxBytes,
                                  bool followLink = true);

    // The whole of a regular file of at most `maxBytes`.
    core::FileReadResult ReadFile(const std::filesystem::path& path, std::uint64_t maxBytes);

    // Opens a regular file for writing with `mode` when made, never through a link at the name.
    // `flags` are user_file_helper.h's kOpenExclusive, kOpenReadWrite and kOpenMakeFolders.
    OpenedUserFile OpenForWriting(const std::filesystem::path& path, std::uint32_t mode,
                                  std::uint32_t flags);

    // Opens a folder for listing; what is in it is opened by name through the calls above.
    OpenedUserFile OpenFolder(const std::filesystem::path& folder);

    UserFileOutcome Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                           bool noReplace);

    // Of the link itself, or with `follow` of what it leads to; `error`, when given, tells why
    // there is none.
    std::optional<UserFileStatus> Status(const std::filesystem::path& path, bool follow = false,
                                         int* error = nullptr);

    // Removes the file `path` names, never a folder; a link at `path` itself is removed, not
    // followed. Nothing there, the folder included, is success; `removed` tells whether there
    // was.
    UserFileOutcome RemoveFile(const std::filesystem::path& path, bool* removed = nullptr);

    // The regular files of `folder` (links are not followed, so a link is not listed); nullopt
    // when the folder cannot be reached or read or holds more than `maxEntries` entries of any
    // kind. A missing folder lists as empty.
    std::optional<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder,
                                                                std::uint64_t maxEntries);

    // The regular files and the folders of `folder` (links are not listed), in the order the
    // folder gives; nullopt as for ListFiles.
    std::optional<std::vector<UserFolderEntry>> ListEntries(const std::filesystem::path& folder,
                                                            std::uint64_t maxEntries);

  protected:
    // One request, carried out and answered.
    virtual HelperReply Carry(UserFileRequest kind, std::string_view first,
                              std::string_view second = {}, std::string_view third = {},
                              std::uint32_t mode = 0, std::uint32_t flags = 0,
                              std::uint64_t limit = 0,
                              std::optional<std::string_view> data = std::nullopt) = 0;
};

// The operations carried out in this process: a normal run's.
std::unique_ptr<UserFiles> MakeInProcessUserFiles();
// The operations handed to the user-side helper that runs: an elevated run's.
std::unique_ptr<UserFiles> MakeHelperUserFiles();

// The implementation of this run: in this process until the start of an elevated run puts the
// helper's in place, once, while the process has one thread.
UserFiles& UserFilesInUse();
void UseHelperForUserFiles();

}  // namespace kavo::host::linux_client
