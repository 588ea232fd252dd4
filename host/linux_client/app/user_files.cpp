/*
 * Turns each operation on the desktop user's files into one request, passes it to the virtual
 * Carry and turns the HelperReply into an outcome, an open descriptor, a status or a listing.
 * Paths go through Whole before they are sent, while outcomes keep the path as the caller spelled
 * it. The two subclasses answer Carry either in this process or through the helper; the checks
 * around it are shared. The object in use hangs on one atomic pointer, which UseHelperForUserFiles
 * sets and UserFilesInUse reads at each call.
 */
#include "host/linux_client/app/user_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include "host/linux_client/app/elevated_environment.h"
#include "host/linux_client/app/user_folders.h"

namespace kavo::host::linux_client {
namespace {

namespace fs = std::filesystem;

// For refusals decided in this file: `error` stays 0, so a caller has only the message to go by.
UserFileOutcome Failed(std::string message) { return {false, std::move(message), {}}; }

// The operations take absolute paths only; the folder the user started the program in makes a
// relative one whole.
std::string Whole(const fs::path& path) { return WholeUserPath(path).lexically_normal().string(); }

// The message and the path use the caller's spelling, not the whole path that was sent. The error
// number is passed on only with a failure.
UserFileOutcome FromReply(const fs::path& path, const HelperReply& reply) {
    if (!reply.ok) return {false, HelperFailureText(path.string(), reply), {}, reply.error};
    return {true, {}, path};
}

// Takes the reply by value because the descriptor is moved out of it; the other fields are read
// first.
OpenedUserFile Opened(const fs::path& path, HelperReply reply) {
    OpenedUserFile opened;
    opened.missing = reply.error == ENOENT;
    opened.error = reply.error;
    opened.outcome = FromReply(path, reply);
    opened.size = reply.size;
    opened.fd = std::move(reply.fd);
    // A reply may say ok and still bring no descriptor. Turning that into a failure keeps the rule
    // that an ok outcome comes with an open file.
    if (opened.outcome.ok && !opened.fd) opened.outcome = Failed(path.string() + ": no file");
    return opened;
}

// The names of a listing's reply, each one plain; folders end in '/' when they were asked for.
std::optional<std::vector<UserFolderEntry>> Entries(const HelperReply& reply,
                                                    std::uint64_t maxEntries) {
    // Each name ends in a NUL. The text "a\0sub/\0" is 7 bytes: the first name ends at 1, the
    // second starts at 2 and ends at 6, and start becomes 7, which ends the loop with file "a" and
    // folder "sub". An empty text is an empty listing, not a failure.
    if (!reply.ok) return std::nullopt;
    std::vector<UserFolderEntry> entries;
    std::size_t start = 0;
    while (start < reply.text.size()) {
        const std::size_t end = reply.text.find('\0', start);
        // A tail without its NUL means the text was cut short, so the whole listing is refused
        // rather than returned without its last name.
        if (end == std::string::npos) return std::nullopt;
        UserFolderEntry entry{reply.text.substr(start, end - start), false};
        start = end + 1;
        // The slash is only a mark, so it comes off before the name is checked and stored.
        if (entry.name.ends_with('/')) {
            entry.name.pop_back();
            entry.folder = true;
        }
        // One name that is not plain voids the listing. Callers join these names to a folder, so a
        // name must not lead elsewhere.
        if (!IsPlainFileName(entry.name)) return std::nullopt;
        entries.push_back(std::move(entry));
    }
    // The limit also went out with the request; this holds the reply to it. With 4096, a listing
    // of 4096 names passes and one of 4097 does not.
    if (entries.size() > maxEntries) return std::nullopt;
    return entries;
}

class InProcessUserFiles final : public UserFiles {
  public:
    QString WritableLocation(QStandardPaths::StandardLocation location) const override {
        return QStandardPaths::writableLocation(location);
    }
    // Nothing here waits on another process.
    void EndWaitsBy(std::chrono::steady_clock::time_point) override {}

  protected:
    HelperReply Carry(UserFileRequest kind, std::string_view first, std::string_view second,
                      std::string_view third, std::uint32_t mode, std::uint32_t flags,
                      std::uint64_t limit, std::optional<std::string_view> data) override {
        return ServeUserFileRequestHere(kind, first, second, third, mode, flags, limit, data);
    }
};

class HelperUserFiles final : public UserFiles {
  public:
    QString WritableLocation(QStandardPaths::StandardLocation location) const override {
        // Without folders from the helper the answer is an empty string, never this process's own
        // idea of the folder.
        const std::optional<UserFolders>& folders = HelperUserFolders();
        return folders ? LocationInUserFolders(*folders, location) : QString();
    }
    void EndWaitsBy(std::chrono::steady_clock::time_point deadline) override {
        EndUserFileHelperWaitsBy(deadline);
    }

  protected:
    HelperReply Carry(UserFileRequest kind, std::string_view first, std::string_view second,
                      std::string_view third, std::uint32_t mode, std::uint32_t flags,
                      std::uint64_t limit, std::optional<std::string_view> data) override {
        return AskUserFileHelper(kind, first, second, third, mode, flags, limit, data);
    }
};

// A static inside a function is built at first use, so the pointer is ready even if another file's
// static initialiser asks for it. Null stands for the in-process implementation.
std::atomic<UserFiles*>& Chosen() {
    static std::atomic<UserFiles*> chosen{nullptr};
    return chosen;
}

}  // namespace

UserFileOutcome UserFiles::MakeFolders(const fs::path& folder, std::uint32_t mode) {
    return FromReply(folder, Carry(UserFileRequest::makeFolders, Whole(folder), {}, {}, mode));
}

UserFileOutcome UserFiles::WriteFile(const fs::path& path, std::string_view bytes,
                                     std::uint32_t mode, bool makeFolders) {
    // The last part is tested as the caller gave it, before Whole folds the dots: "x/a/.." is
    // tested as "..", not as the folder "x/" it folds to.
    if (!IsPlainFileName(path.filename().native()))
        return Failed(path.string() + ": not a file name");
    // `bytes` becomes an optional that holds a value even when it is empty, so an empty file is
    // still a request with data.
    return FromReply(path, Carry(UserFileRequest::writeFile, Whole(path), {}, {}, mode,
                                 makeFolders ? kWriteReplace : kWriteReplaceInFolder, 0, bytes));
}

UserFileOutcome UserFiles::WriteUniqueFile(const fs::path& folder, std::string_view prefix,
                                           std::string_view suffix, std::string_view bytes,
                                           std::uint32_t mode) {
    // The random middle is letters and digits, so one name tells whether all would be plain.
    const std::string sample = std::string(prefix) + "XXXXXX" + std::string(suffix);
    if (!IsPlainFileName(sample)) return Failed((folder / sample).string() + ": not a file name");
    // The first path is the folder here, not the file. The prefix and suffix travel as the second
    // and third strings, and the chosen name comes back in the reply's text.
    const HelperReply reply = Carry(UserFileRequest::writeFile, Whole(folder), prefix, suffix, mode,
                                    kWriteUniqueName, 0, bytes);
    if (!reply.ok) return FromReply(folder, reply);
    const std::string& name = reply.text;
    // The name that came back must fit what was asked. For "log-" and ".txt" the sample has 4 + 6
    // + 4 = 14 characters, so "log-aB3dE9.txt" passes. The length matters by itself: with "aa" as
    // both prefix and suffix, the bare name "aa" would pass the other two tests.
    if (!IsPlainFileName(name) || !name.starts_with(prefix) || !name.ends_with(suffix) ||
        name.size() != sample.size())
        return Failed(folder.string() + ": an unexpected file name came back");
    return {true, {}, folder / name};
}

UserFileOutcome UserFiles::PublishNewFile(const fs::path& path, std::string_view bytes,
                                          std::uint32_t mode) {
    if (!IsPlainFileName(path.filename().native()))
        return Failed(path.string() + ": not a file name");
    // The same kind of request as WriteFile; the flag alone makes a taken name a failure instead
    // of a replacement.
    return FromReply(path, Carry(UserFileRequest::writeFile, Whole(path), {}, {}, mode,
                                 kWritePublishNew, 0, bytes));
}

OpenedUserFile UserFiles::OpenForReading(const fs::path& path, std::uint64_t maxBytes,
                                         bool followLink) {
    return Opened(path, Carry(UserFileRequest::openForReading, Whole(path), {}, {}, 0,
                              followLink ? 0 : kReadNoFollow, maxBytes));
}

// Opens the file, then reads to its end, checking the cap before each chunk is added. With a cap
// of 20000, chunks of 16384 and 3616 bytes fit exactly, and one byte more gives tooLarge. A cap of
// 0 does not mean unlimited here as it does for OpenForReading: any byte read is then too many.
core::FileReadResult UserFiles::ReadFile(const fs::path& path, std::uint64_t maxBytes) {
    core::FileReadResult result;
    OpenedUserFile opened = OpenForReading(path, maxBytes);
    if (!opened.outcome.ok) {
        // Three refusals have a status of their own. Everything else, trouble with the helper
        // included, becomes readFailed, and the error number tells those cases apart.
        result.status = opened.missing           ? core::FileReadStatus::missing
                        : opened.error == EFBIG  ? core::FileReadStatus::tooLarge
                        : opened.error == EINVAL ? core::FileReadStatus::notRegularFile
                                                 : core::FileReadStatus::readFailed;
        result.failedStep = core::FileReadStep::open;
        // An open can fail with error 0, as when an ok reply brought no descriptor. EIO stands in,
        // since an error_code of 0 would read as success. The generic category keeps the value a
        // plain errno that callers can compare.
        result.error =
            std::error_code(opened.error != 0 ? opened.error : EIO, std::generic_category());
        return result;
    }
    char chunk[16384];
    while (true) {
        const ssize_t n = ::read(opened.fd.get(), chunk, sizeof chunk);
        // A signal interrupted the read before any byte came; nothing is lost by asking again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = core::FileReadStatus::readFailed;
            result.failedStep = core::FileReadStep::read;
            result.error = std::error_code(errno, std::generic_category());
            // Half a file is never handed out: the bytes read so far go with the failure.
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        // The file grew past the cap after it was measured.
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.status = core::FileReadStatus::tooLarge;
            result.bytes.clear();
            return result;
        }
        result.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    result.status = core::FileReadStatus::ok;
    return result;
}

OpenedUserFile UserFiles::OpenForWriting(const fs::path& path, std::uint32_t mode,
                                         std::uint32_t flags) {
    return Opened(path, Carry(UserFileRequest::openForWriting, Whole(path), {}, {}, mode, flags));
}

OpenedUserFile UserFiles::OpenFolder(const fs::path& folder) {
    return Opened(folder, Carry(UserFileRequest::openFolder, Whole(folder)));
}

// A failure names `from`, a success carries `to`, where the file now is.
UserFileOutcome UserFiles::Rename(const fs::path& from, const fs::path& to, bool noReplace) {
    const HelperReply reply = Carry(UserFileRequest::rename, Whole(from), Whole(to), {}, 0,
                                    noReplace ? kRenameNoReplace : 0);
    if (!reply.ok) return FromReply(from, reply);
    return {true, {}, to};
}

std::optional<UserFileStatus> UserFiles::Status(const fs::path& path, bool follow, int* error) {
    const HelperReply reply =
        Carry(UserFileRequest::status, Whole(path), {}, {}, 0, follow ? kStatusFollow : 0);
    // Written on success too, so the caller's variable does not keep an older value.
    if (error != nullptr) *error = reply.error;
    if (!reply.ok) return std::nullopt;
    return UserFileStatus{reply.mode, reply.owner, reply.size, reply.modified};
}

UserFileOutcome UserFiles::RemoveFile(const fs::path& path, bool* removed) {
    // Cleared before any check, so every early return leaves it false.
    if (removed != nullptr) *removed = false;
    // Unlike in WriteFile the path is folded first, so "x/a/.." is tested as "x/", whose last part
    // is empty.
    const fs::path normal = path.lexically_normal();
    if (!IsPlainFileName(normal.filename().native()))
        return Failed(path.string() + ": not a file name");
    const HelperReply reply = Carry(UserFileRequest::remove, Whole(normal));
    // An ok reply with no flags means there was nothing to remove, which is still a success.
    if (reply.ok && removed != nullptr) *removed = reply.flags != 0;
    // A folder gets its own wording, and this outcome carries no error number.
    if (reply.error == EISDIR) return Failed(path.string() + " is a folder; it is not removed");
    return FromReply(path, reply);
}

std::optional<std::vector<fs::path>> UserFiles::ListFiles(const fs::path& folder,
                                                          std::uint64_t maxEntries) {
    const std::optional<std::vector<UserFolderEntry>> entries =
        Entries(Carry(UserFileRequest::list, Whole(folder), {}, {}, 0, 0, maxEntries), maxEntries);
    if (!entries) return std::nullopt;
    std::vector<fs::path> files;
    files.reserve(entries->size());
    for (const UserFolderEntry& entry : *entries) {
        // Folders were not asked for, so one in the reply means that the reply does not answer
        // this request; the whole listing is dropped.
        if (entry.folder) return std::nullopt;
        files.push_back(folder / entry.name);
    }
    return files;
}

std::optional<std::vector<UserFolderEntry>> UserFiles::ListEntries(const fs::path& folder,
                                                                   std::uint64_t maxEntries) {
    return Entries(
        Carry(UserFileRequest::list, Whole(folder), {}, {}, 0, kListWithFolders, maxEntries),
        maxEntries);
}

// A separate object for the caller to own; the choice that UserFilesInUse reads is not touched.
std::unique_ptr<UserFiles> MakeInProcessUserFiles() {
    return std::make_unique<InProcessUserFiles>();
}

std::unique_ptr<UserFiles> MakeHelperUserFiles() { return std::make_unique<HelperUserFiles>(); }

// Both possible objects are statics, so the reference stays good while the program runs. One taken
// before the switch goes on naming the in-process object. The acquire pairs with the release in
// UseHelperForUserFiles: whoever sees the pointer sees the finished object behind it.
UserFiles& UserFilesInUse() {
    static InProcessUserFiles inProcess;
    UserFiles* chosen = Chosen().load(std::memory_order_acquire);
    return chosen != nullptr ? *chosen : inProcess;
}

// Calling it again stores the same pointer, and nothing here switches back.
void UseHelperForUserFiles() {
    static HelperUserFiles helper;
    Chosen().store(&helper, std::memory_order_release);
}

}  // namespace kavo::host::linux_client
