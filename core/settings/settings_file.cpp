/*
 * Loads, saves and sets aside one settings file, and prunes the leftovers next to it. A load opens
 * the folder once, reads and parses the file relative to that descriptor, and renames a file it
 * rejects to a quarantine name in the same folder. A save serializes the record, proves that the
 * text parses again, replaces the file atomically and only then prunes. Pruning is split in two:
 * StaleSettingsSiblings decides from a plain list of names, while RemoveStaleSiblings gathers that
 * list and unlinks the result. The only state shared between calls is the counter that numbers
 * temporaries.
 */
#include "core/settings/settings_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/io/durable_files.h"
#include "core/json/json_reader.h"
#include "core/settings/settings_document.h"

namespace kavo::core {

namespace fs = std::filesystem;

namespace {

// The limit leaves alone a temporary that another save may still be writing. The comparison is
// strict, so one aged exactly 3600 seconds stays.
constexpr auto kStaleTemporaryAge = std::chrono::seconds(3600);
constexpr std::size_t kQuarantinedCopiesKept = 5;

// Atomic, so that saves running at once in this process draw different numbers for their
// temporaries.
std::atomic<std::uint64_t> saveSequence{0};

// A bare file name has an empty parent path, which open() would reject with ENOENT; "." stands for
// the current folder instead.
fs::path FolderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// The nanosecond time in a quarantined copy's name; copies without one rank oldest.
std::uint64_t QuarantineTime(std::string_view name, std::string_view prefix) {
    // The name must start with the prefix, as the caller has checked: substr throws when the
    // prefix is longer than the name.
    return ParseUnsignedDecimal(name.substr(prefix.size())).value_or(0);
}

// The folder a by-path call acts in, held open so that every step names the same folder. O_PATH
// needs only search rights, as naming the file by its path does.
class OpenFolder {
  public:
    explicit OpenFolder(const fs::path& path)
        : fd_(::open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)), error_(errno) {}
    // A copy would close the same descriptor a second time, perhaps after its number had been
    // reused.
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }
    int error() const { return error_; }

  private:
    // Must stay declared before error_: members are initialized in this order, so errno is read
    // after the open. error_ has meaning only when fd_ is negative.
    int fd_;
    int error_;
};

// Best effort: a folder that cannot be listed or a name that cannot be unlinked is passed over
// silently. The caller keeps ownership of the folder descriptor.
void RemoveStaleSiblings(int folder, const fs::path& path, const fs::path& keep) {
    const std::string name = path.filename().native();
    if (name.empty() || folder < 0) return;
    const std::string temporaryPrefix = name + ".tmp.";

    // A descriptor of its own for the listing: closedir closes it, not the caller's.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (dir == nullptr) {
        // fdopendir takes over the descriptor only when it succeeds, so after a failure it must be
        // closed here.
        if (listing >= 0) ::close(listing);
        return;
    }
    // The whole listing is gathered before anything is removed, because how many copies may go
    // depends on how many there are.
    std::vector<SettingsSibling> siblings;
    while (const dirent* entry = ::readdir(dir)) {
        SettingsSibling sibling{entry->d_name, std::nullopt};
        // Only a temporary's age is weighed.
        struct stat status {};
        // When the query fails the time stays empty, and a temporary without a time is kept.
        if (sibling.name.starts_with(temporaryPrefix) &&
            ::fstatat(folder, sibling.name.c_str(), &status, 0) == 0) {
            sibling.modified = std::chrono::system_clock::time_point(
                std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::seconds(status.st_mtim.tv_sec) +
                    std::chrono::nanoseconds(status.st_mtim.tv_nsec)));
        }
        siblings.push_back(std::move(sibling));
    }
    ::closedir(dir);
    for (const std::string& stale : StaleSettingsSiblings(
             name, siblings, std::chrono::system_clock::now(), keep.filename().native()))
        ::unlinkat(folder, stale.c_str(), 0);
}

// Renames and removes inside `folder` only, so that nothing is reached through the folder's
// path again.
void Quarantine(int folder, int folderError, const fs::path& path, SettingsLoadResult& result) {
    // The full target path is only for the result; the rename itself uses bare names within the
    // open folder.
    const fs::path target = path.parent_path() / QuarantineNameFor(path);
    const std::string name = path.filename().native();
    const std::string targetName = target.filename().native();
    int error = folderError;
    if (folder >= 0) {
        if (::renameat(folder, name.c_str(), folder, targetName.c_str()) == 0) {
            result.quarantinePath = target;
            // Passing the new copy as the one to keep protects it even if the clock went back and
            // its name ranks oldest.
            RemoveStaleSiblings(folder, path, target);
            return;
        }
        error = errno;
    }
    // An earlier reason is kept in front, as in "settings file exceeds size limit; quarantine
    // failed: ...".
    if (!result.message.empty()) result.message += "; ";
    result.message += "quarantine failed: " + std::generic_category().message(error);
}

SettingsLoadResult Unreadable(std::string message) {
    SettingsLoadResult result;
    result.status = SettingsLoadStatus::unreadable;
    result.message = std::move(message);
    return result;
}

}  // namespace

SettingsLoadResult LoadSettingsFile(const fs::path& path) {
    const OpenFolder folder(path);
    if (folder.fd() >= 0) return LoadSettingsFileInFolder(folder.fd(), path);
    // Without a folder there can be no file, which is the ordinary noFile case. Other errors, such
    // as EACCES, say nothing about whether settings exist, so they are reported as unreadable.
    if (folder.error() != ENOENT && folder.error() != ENOTDIR)
        return Unreadable(std::generic_category().message(folder.error()));
    SettingsLoadResult result;
    result.status = SettingsLoadStatus::noFile;
    return result;
}

SettingsLoadResult LoadSettingsFileInFolder(int folder, const fs::path& path) {
    FileReadResult file = ReadWholeFileAt(folder, path.filename(), kSettingsFileSizeCap);
    // A file that exists but cannot be taken in is kept aside rather than left for the
    // next save to replace with defaults.
    switch (file.status) {
        case FileReadStatus::ok:
            break;
        case FileReadStatus::missing: {
            SettingsLoadResult result;
            result.status = SettingsLoadStatus::noFile;
            return result;
        }
        case FileReadStatus::notRegularFile:
            return Unreadable("could not read settings file");
        case FileReadStatus::tooLarge: {
            SettingsLoadResult result = Unreadable("settings file exceeds size limit");
            Quarantine(folder, EBADF, path, result);
            return result;
        }
        case FileReadStatus::readFailed: {
            if (file.failedStep == FileReadStep::query) return Unreadable(file.error.message());
            const bool opening = file.failedStep == FileReadStep::open;
            SettingsLoadResult result = Unreadable(opening ? "could not open settings file"
                                                           : "could not read settings file");
            // A file that disappeared before it could be opened leaves nothing to rename, yet the
            // load still reports unreadable.
            const bool vanished = opening && file.error == std::errc::no_such_file_or_directory;
            if (!vanished) Quarantine(folder, EBADF, path, result);
            return result;
        }
    }

    SettingsLoadResult result = ParseSettingsDocument(file.bytes);
    // Only a corrupt document is moved; one with the status definitionChanged stays in place.
    if (result.status == SettingsLoadStatus::corrupt) Quarantine(folder, EBADF, path, result);
    return result;
}

bool SaveSettingsFile(const fs::path& path, const SettingsRecord& record, std::string* error) {
    const auto fail = [error](std::string reason) {
        if (error != nullptr) *error = std::move(reason);
        return false;
    };
    if (!CreateParentFolders(path, error)) return false;

    std::string reason;
    const std::optional<std::string> text = SettingsTextToSave(record, &reason);
    if (!text) return fail(std::move(reason));

    std::string failure;
    // The lambda draws a new number each time it is called, so a repeated request gets another
    // sequence number.
    const AtomicWriteOptions options{
        kSettingsFileMode,
        [&path] { return TemporarySiblingPath(path, saveSequence.fetch_add(1)); }};
    if (!WriteFileAtomically(path, *text, options, &failure)) return fail(std::move(failure));
    // Runs only after the new file is in place, and its outcome does not affect the result of the
    // save.
    RemoveStaleSettingsSiblings(path);
    if (error != nullptr) error->clear();
    return true;
}

std::optional<std::string> SettingsTextToSave(const SettingsRecord& record, std::string* error) {
    // What the next start could not load is never written: the user would lose every
    // setting to the quarantine instead of only this change.
    std::string text = SerializeSettings(record);
    std::string reason;
    // A text of exactly 1048576 bytes still passes, and the size is tested first so that an
    // oversized text is not parsed.
    if (text.size() > kSettingsFileSizeCap) {
        reason = "settings not saved: " + std::to_string(text.size()) +
                 " bytes exceed the size limit of " + std::to_string(kSettingsFileSizeCap);
    } else if (const JsonParseResult check = ParseJson(text); !check.value) {
        reason = "settings not saved: they would not load back: " + check.message;
    }
    if (reason.empty()) return text;
    if (error != nullptr) *error = std::move(reason);
    return std::nullopt;
}

std::string MoveSettingsFileAside(const fs::path& path) {
    const OpenFolder folder(path);
    SettingsLoadResult result;
    Quarantine(folder.fd(), folder.error(), path, result);
    // Success is judged by the quarantine path, which is set only after the rename worked.
    return result.quarantinePath.empty() ? result.message : std::string();
}

std::string MoveSettingsFileAsideInFolder(int folder, const fs::path& path) {
    SettingsLoadResult result;
    Quarantine(folder, EBADF, path, result);
    return result.quarantinePath.empty() ? result.message : std::string();
}

std::vector<std::string> StaleSettingsSiblings(std::string_view name,
                                               const std::vector<SettingsSibling>& siblings,
                                               std::chrono::system_clock::time_point now,
                                               std::string_view keep) {
    std::vector<std::string> stale;
    if (name.empty()) return stale;
    const std::string temporaryPrefix = std::string(name) + ".tmp.";
    const std::string quarantinePrefix = std::string(name) + ".corrupt.";
    struct Quarantined {
        std::uint64_t time;
        std::string name;
    };
    std::vector<Quarantined> quarantined;
    std::size_t quarantinedCount = 0;
    for (const SettingsSibling& sibling : siblings) {
        if (sibling.name.starts_with(temporaryPrefix)) {
            // A modification time in the future gives a negative age, so that temporary is kept.
            if (sibling.modified && now - *sibling.modified > kStaleTemporaryAge)
                stale.push_back(sibling.name);
        } else if (sibling.name.starts_with(quarantinePrefix)) {
            // Counted before the kept copy is skipped, so that copy takes one of the five places.
            // With it and six others the count is 7 and the excess 2: the two oldest of the six
            // go, and five copies remain.
            ++quarantinedCount;
            // The copy just made is never a candidate, whatever its name says.
            if (!keep.empty() && sibling.name == keep) continue;
            quarantined.push_back({QuarantineTime(sibling.name, quarantinePrefix), sibling.name});
        }
    }
    if (quarantinedCount <= kQuarantinedCopiesKept) return stale;
    // Ranked by the time in the name: a rename keeps the old modification time, so a
    // freshly quarantined old file would otherwise look like the oldest copy.
    std::sort(quarantined.begin(), quarantined.end(), [](const auto& a, const auto& b) {
        // Times compare as numbers, so 999 ranks before 1000, which text order would reverse.
        // Equal times fall back to the name to keep the order definite.
        return a.time != b.time ? a.time < b.time : a.name < b.name;
    });
    const std::size_t excess =
        std::min(quarantinedCount - kQuarantinedCopiesKept, quarantined.size());
    for (std::size_t i = 0; i < excess; ++i) stale.push_back(std::move(quarantined[i].name));
    return stale;
}

std::string QuarantineNameFor(const fs::path& path) {
    // The system clock, unlike a steady one, gives times that can be ranked against copies made
    // before a restart.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    return path.filename().native() + ".corrupt." + std::to_string(nanoseconds);
}

void RemoveStaleSettingsSiblings(const fs::path& path) {
    const OpenFolder folder(path);
    // No copy is singled out here, so all quarantined ones compete by time. If the folder did not
    // open, the descriptor is negative and the call does nothing.
    RemoveStaleSiblings(folder.fd(), path, {});
}

}  // namespace kavo::core
