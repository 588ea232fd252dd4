#include "core/settings/settings_file.h"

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

constexpr auto kStaleTemporaryAge = std::chrono::seconds(3600);
constexpr std::size_t kQuarantinedCopiesKept = 5;

std::atomic<std::uint64_t> saveSequence{0};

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
    FileReadResult file = ReadWholeFile(path, kSettingsFileSizeCap);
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
            Quarantine(path, result);
            return result;
        }
        case FileReadStatus::readFailed: {
            if (file.failedStep == FileReadStep::query) return Unreadable(file.error.message());
            const bool opening = file.failedStep == FileReadStep::open;
            SettingsLoadResult result = Unreadable(opening ? "could not open settings file"
                                                           : "could not read settings file");
            const bool vanished = opening && file.error == std::errc::no_such_file_or_directory;
            if (!vanished) Quarantine(path, result);
            return result;
        }
    }

    SettingsLoadResult result = ParseSettingsDocument(file.bytes);
    if (result.status == SettingsLoadStatus::corrupt) Quarantine(path, result);
    return result;
}

bool SaveSettingsFile(const fs::path& path, const SettingsRecord& record, std::string* error) {
    const auto fail = [error](std::string reason) {
        if (error != nullptr) *error = std::move(reason);
        return false;
    };
    const fs::path parent = path.parent_path();
    if (!parent.empty()) {
        std::error_code createError;
        fs::create_directories(parent, createError);
        if (createError) return fail(createError.message());
    }

    std::string reason;
    const std::optional<std::string> text = SettingsTextToSave(record, &reason);
    if (!text) return fail(std::move(reason));

    std::string failure;
    const AtomicWriteOptions options{
        kSettingsFileMode,
        [&path] { return TemporarySiblingPath(path, saveSequence.fetch_add(1)); }};
    if (!WriteFileAtomically(path, *text, options, &failure)) return fail(std::move(failure));
    RemoveStaleSettingsSiblings(path);
    if (error != nullptr) error->clear();
    return true;
}

std::optional<std::string> SettingsTextToSave(const SettingsRecord& record, std::string* error) {
    // What the next start could not load is never written: the user would lose every
    // setting to the quarantine instead of only this change.
    std::string text = SerializeSettings(record);
    std::string reason;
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
    SettingsLoadResult result;
    Quarantine(path, result);
    return result.quarantinePath.empty() ? result.message : std::string();
}

void RemoveStaleSettingsSiblings(const fs::path& path) { RemoveStaleSiblings(path, {}); }

}  // namespace kavo::core
