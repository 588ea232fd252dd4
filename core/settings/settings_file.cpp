#include "core/settings/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/json/json_reader.h"
#include "core/settings/settings_document.h"

namespace kavo::core {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSettingsSizeCap = 1048576;
constexpr auto kStaleTemporaryAge = std::chrono::seconds(3600);
constexpr std::size_t kQuarantinedCopiesKept = 5;

std::atomic<std::uint64_t> saveSequence{0};

std::string ErrnoText(std::string_view prefix, int error) {
    return std::string(prefix) + std::to_string(error);
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

fs::path FolderOf(const fs::path& path) {
    const fs::path parent = path.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

// The nanosecond time in a quarantined copy's name; copies without one rank oldest.
std::uint64_t QuarantineTime(std::string_view name, std::string_view prefix) {
    return ParseUnsignedDecimal(name.substr(prefix.size())).value_or(0);
}

void RemoveStaleSiblings(const fs::path& path, const fs::path& keep) {
    const std::string name = path.filename().native();
    if (name.empty()) return;
    const std::string temporaryPrefix = name + ".tmp.";
    const std::string quarantinePrefix = name + ".corrupt.";

    struct Quarantined {
        std::uint64_t time;
        fs::path path;
    };
    std::vector<Quarantined> quarantined;
    std::size_t quarantinedCount = 0;
    const auto now = fs::file_time_type::clock::now();

    std::error_code error;
    fs::directory_iterator it(FolderOf(path), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const fs::path entry = it->path();
        const std::string entryName = entry.filename().native();
        if (entryName.starts_with(temporaryPrefix)) {
            std::error_code timeError;
            const auto modified = fs::last_write_time(entry, timeError);
            if (!timeError && now - modified > kStaleTemporaryAge) ::unlink(entry.c_str());
        } else if (entryName.starts_with(quarantinePrefix)) {
            ++quarantinedCount;
            // The copy just made is never a candidate, whatever its name says.
            if (!keep.empty() && entryName == keep.filename().native()) continue;
            quarantined.push_back({QuarantineTime(entryName, quarantinePrefix), entry});
        }
    }

    if (quarantinedCount <= kQuarantinedCopiesKept) return;
    // Ranked by the time in the name: a rename keeps the old modification time, so a
    // freshly quarantined old file would otherwise look like the oldest copy.
    std::sort(quarantined.begin(), quarantined.end(), [](const auto& a, const auto& b) {
        return a.time != b.time ? a.time < b.time : a.path < b.path;
    });
    const std::size_t excess =
        std::min(quarantinedCount - kQuarantinedCopiesKept, quarantined.size());
    for (std::size_t i = 0; i < excess; ++i) ::unlink(quarantined[i].path.c_str());
}

void Quarantine(const fs::path& path, SettingsLoadResult& result) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    const fs::path target = WithSuffix(path, ".corrupt." + std::to_string(nanoseconds));
    if (::rename(path.c_str(), target.c_str()) == 0) {
        result.quarantinePath = target;
        RemoveStaleSiblings(path, target);
        return;
    }
    const int error = errno;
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
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        SettingsLoadResult result;
        result.status = SettingsLoadStatus::noFile;
        return result;
    }
    if (error) return Unreadable(error.message());

    // Non-blocking so that a FIFO in the file's place cannot hang start-up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const bool vanished = errno == ENOENT;
        SettingsLoadResult result = Unreadable("could not open settings file");
        if (!vanished) Quarantine(path, result);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Unreadable("could not read settings file");
    }

    std::string bytes(kSettingsSizeCap + 1, '\0');
    std::size_t total = 0;
    bool readFailed = false;
    while (total < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + total, bytes.size() - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) readFailed = true;
        if (n <= 0) break;
        total += static_cast<std::size_t>(n);
    }
    ::close(fd);

    // A file that exists but cannot be taken in is kept aside rather than left for the
    // next save to replace with defaults.
    if (readFailed || total > kSettingsSizeCap) {
        SettingsLoadResult result = Unreadable(readFailed ? "could not read settings file"
                                                          : "settings file exceeds size limit");
        Quarantine(path, result);
        return result;
    }
    bytes.resize(total);

    SettingsLoadResult result = ParseSettingsDocument(bytes);
    if (result.status == SettingsLoadStatus::corrupt) Quarantine(path, result);
    return result;
}

bool SaveSettingsFile(const fs::path& path, const SettingsRecord& record, std::string* error) {
    std::string failure;
    const fs::path parent = path.parent_path();
    if (!parent.empty()) {
        std::error_code createError;
        fs::create_directories(parent, createError);
        if (createError) failure = createError.message();
    }
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    const fs::path temporary = WithSuffix(
        path,
        ".tmp." +
            std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(steady).count()) +
            "." + std::to_string(saveSequence.fetch_add(1)));

    bool created = false;
    if (failure.empty()) {
        const std::string text = SerializeSettings(record);
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            failure = ErrnoText("open failed: ", errno);
        } else {
            created = true;
            std::size_t written = 0;
            while (failure.empty() && written < text.size()) {
                const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    failure = ErrnoText("write failed: ", errno);
                } else if (n == 0) {
                    failure = "write made no progress";
                } else {
                    written += static_cast<std::size_t>(n);
                }
            }
            if (failure.empty() && ::fsync(fd) != 0) failure = ErrnoText("fsync failed: ", errno);
            if (!failure.empty()) {
                ::close(fd);
            } else if (::close(fd) != 0) {
                failure = ErrnoText("close failed: ", errno);
            }
        }
    }

    if (failure.empty()) {
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            failure = ErrnoText("rename failed: ", errno);
        } else {
            const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_CLOEXEC);
            if (folder >= 0) {
                ::fsync(folder);
                ::close(folder);
            }
        }
    }

    if (failure.empty()) {
        RemoveStaleSettingsSiblings(path);
        if (error != nullptr) error->clear();
        return true;
    }
    // Only a temporary this call created is removed; a name it could not claim is not ours.
    if (created) ::unlink(temporary.c_str());
    if (error != nullptr) *error = std::move(failure);
    return false;
}

std::string MoveSettingsFileAside(const fs::path& path) {
    SettingsLoadResult result;
    Quarantine(path, result);
    return result.quarantinePath.empty() ? result.message : std::string();
}

void RemoveStaleSettingsSiblings(const fs::path& path) { RemoveStaleSiblings(path, {}); }

}  // namespace kavo::core
