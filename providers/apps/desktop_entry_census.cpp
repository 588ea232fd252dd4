#include "providers/apps/desktop_entry_census.h"

#include <algorithm>
#include <system_error>

#include "providers/apps/census_files.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kDesktopFileLimit = 262144;

std::string_view ValueOf(const std::map<std::string, std::string>& group, std::string_view key) {
    const auto it = group.find(std::string(key));
    return it == group.end() ? std::string_view() : std::string_view(it->second);
}

// The walk builds every path by appending to its root, so the relative part is the text after
// the root and its separator.
std::string DesktopIdFor(const std::filesystem::path& root, const std::filesystem::path& path) {
    std::string_view rest(path.native());
    const std::string_view base(root.native());
    if (!rest.starts_with(base)) {
        return {};
    }
    rest.remove_prefix(base.size());
    while (!rest.empty() && rest.front() == '/') {
        rest.remove_prefix(1);
    }
    std::string id(rest);
    std::replace(id.begin(), id.end(), '/', '-');
    return id;
}

}  // namespace

bool DesktopEntryScan::LimitReached() const noexcept {
    return entries.size() >= kDesktopWalkMaxEntries ||
           visitedEntries >= kDesktopWalkMaxVisitedEntries;
}

bool DesktopEntryScan::ScanDirectory(const std::filesystem::path& root, bool user,
                                     const std::filesystem::path& directory,
                                     std::vector<std::filesystem::path>& pending,
                                     const std::stop_token& stop) {
    std::error_code error;
    std::filesystem::directory_iterator it(
        directory, std::filesystem::directory_options::skip_permission_denied, error);
    if (error) {
        return true;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) {
            return true;
        }
        if (LimitReached()) {
            return true;
        }
        if (stop.stop_requested()) {
            return false;
        }
        ++visitedEntries;
        const std::filesystem::path& path = it->path();
        // The entry's type from the listing spares a stat; links and unknown types are
        // still followed with one.
        std::error_code statusError;
        if (it->is_directory(statusError)) {
            pending.push_back(path);
            continue;
        }
        if (statusError || !it->is_regular_file(statusError) || statusError ||
            path.extension() != ".desktop") {
            continue;
        }
        std::string id = DesktopIdFor(root, path);
        if (id.empty() || !seenDesktopIds.insert(id).second) {
            continue;
        }
        if (auto entry = ReadDesktopApplicationEntry(path, user, stop)) {
            entry->desktopId = std::move(id);
            entries.push_back(std::move(*entry));
        }
    }
    return true;
}

std::vector<DesktopApplicationEntry> CollectDesktopApplicationEntries(
    const std::vector<ApplicationsDirectory>& directories, const std::stop_token& stop) {
    DesktopEntryScan scan;
    std::vector<std::filesystem::path> pending;
    for (const ApplicationsDirectory& applications : directories) {
        if (stop.stop_requested() || scan.LimitReached()) {
            break;
        }
        pending.assign(1, applications.directory);
        while (!pending.empty()) {
            if (scan.LimitReached() || stop.stop_requested()) {
                return std::move(scan.entries);
            }
            const std::filesystem::path next = std::move(pending.back());
            pending.pop_back();
            if (!scan.ScanDirectory(applications.directory, applications.user, next, pending,
                                    stop)) {
                return std::move(scan.entries);
            }
        }
    }
    return std::move(scan.entries);
}

std::optional<DesktopApplicationEntry> ReadDesktopApplicationEntry(
    const std::filesystem::path& path, bool user, const std::stop_token& stop) {
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    const BoundedFileContent file = ReadRegularFileBounded(path, kDesktopFileLimit);
    if (!file.complete) {
        return std::nullopt;
    }
    const auto group = ReadDesktopEntryGroup(file.content, stop);
    if (!group || ValueOf(*group, "Type") != "Application") {
        return std::nullopt;
    }
    if (ParseDesktopBoolean(ValueOf(*group, "Hidden")) ||
        ParseDesktopBoolean(ValueOf(*group, "NoDisplay"))) {
        return std::nullopt;
    }
    DesktopApplicationEntry entry;
    entry.name = std::string(ValueOf(*group, "Name"));
    if (entry.name.empty()) {
        entry.name = path.stem().string();
    }
    if (entry.name.empty()) {
        return std::nullopt;
    }
    entry.path = path.string();
    entry.exec = std::string(ValueOf(*group, "Exec"));
    entry.user = user;
    return entry;
}

std::optional<std::map<std::string, std::string>> ReadDesktopEntryGroup(
    std::string_view text, const std::stop_token& stop) {
    std::map<std::string, std::string> group;
    bool inGroup = false;
    if (stop.stop_requested()) {
        return std::nullopt;
    }
    std::string_view rest = text;
    std::string_view raw;
    while (NextLine(rest, raw)) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        const std::string_view line = TrimSpaceTabCrLfView(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[' && line.back() == ']') {
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = TrimSpaceTabCrLfView(line.substr(0, equals));
        if (key.find('[') != std::string_view::npos) {
            continue;
        }
        group.insert_or_assign(std::string(key),
                               std::string(TrimSpaceTabCrLfView(line.substr(equals + 1))));
    }
    return group;
}

bool ParseDesktopBoolean(std::string_view text) {
    std::string value = TrimSpaceTabCrLf(text);
    for (char& c : value) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return value == "true" || value == "1" || value == "yes";
}

}  // namespace kavo::providers
