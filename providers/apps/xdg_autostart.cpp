/*
 * Collects the programs a desktop session starts at login, from the user's autostart folder first
 * and the system folders after it. CollectXdgAutostartItems lists the folders and hands each file
 * to ReadAutostartEntry, which parses it, applies the desktop and TryExec filters and adds at most
 * one item. One AutostartScan is carried through the whole run and holds the file names seen, the
 * items, the entry count and the stop conditions. Because the first file of a name decides, the
 * folder order is part of the result. A false from ReadAutostartEntry ends the run; true means go
 * on, whether or not an item was added.
 */
#include "providers/apps/xdg_autostart.h"

#include <algorithm>
#include <system_error>

#include "providers/apps/census_environment.h"
#include "providers/apps/census_files.h"
#include "providers/procfs/text_parsers.h"
#include "providers/storage/mount_table.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kAutostartFileLimit = 262144;
constexpr std::size_t kMaxTryExecLength = 4096;

// Non-empty pieces of a ":"-separated list, in order.
template <typename Visit>
void ForEachColonPiece(std::string_view list, Visit visit) {
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view piece = list.substr(0, colon);
        // The npos test is needed for the loop to end: npos + 1 wraps to 0, and substr(0) would
        // hand back the same list again.
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (!piece.empty() && !visit(piece)) {
            return;
        }
    }
}

// Names are compared exactly, case included. An empty list on either side shares nothing.
bool SharesName(const std::vector<std::string>& names, const std::vector<std::string>& desktops) {
    for (const std::string& name : names) {
        if (std::find(desktops.begin(), desktops.end(), name) != desktops.end()) {
            return true;
        }
    }
    return false;
}

// The user's autostart folder, and in an elevated run any other in the user's home or among the
// user's other places, is listed and read through the desktop user's file access.
bool ReadsAsUser(const AutostartScan& scan, const std::filesystem::path& directory,
                 core::StartupSource source) {
    // Normalizing first folds "..", so "/home/u/../x" is not taken to lie within "/home/u".
    // Without desktopUserHome the source alone decides.
    return source == core::StartupSource::userXdgAutostart ||
           (scan.desktopUserHome &&
            (IsPathWithin(directory.lexically_normal().native(), *scan.desktopUserHome) ||
             LiesInDesktopUserPlace(directory.native())));
}

AutostartEntryFields ParseAutostartFile(std::string_view text) {
    AutostartEntryFields fields;
    bool inGroup = false;
    std::string_view raw;
    while (NextLine(text, raw)) {
        const std::string_view line = TrimAsciiWhitespace(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (line.front() == '[') {
            // Another header, such as "[Desktop Action New]", switches collection off, so that
            // group's Name and Exec cannot replace the entry's own.
            inGroup = line == "[Desktop Entry]";
            continue;
        }
        // Only the first "=" splits the line: "Exec=env A=1 app" keeps "env A=1 app" as its value.
        const std::size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) {
            continue;
        }
        ApplyAutostartKey(TrimAsciiWhitespace(line.substr(0, equals)),
                          TrimAsciiWhitespace(line.substr(equals + 1)), fields);
    }
    return fields;
}

}  // namespace

bool AutostartScan::CutShort() const {
    // The steady clock is not moved by changes to the system time. A deadline equal to now already
    // counts as passed.
    return stop.stop_requested() || std::chrono::steady_clock::now() >= deadline;
}

std::optional<std::filesystem::path> UserAutostartDirectory(const EnvironmentLookup& environment) {
    // HOME is consulted only when XDG_CONFIG_HOME is unset or empty; the two folders are never
    // both used.
    if (auto configHome = NonEmptyVariable(environment, "XDG_CONFIG_HOME")) {
        return std::filesystem::path(*configHome) / "autostart";
    }
    if (auto home = NonEmptyVariable(environment, "HOME")) {
        return std::filesystem::path(*home) / ".config" / "autostart";
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> SystemAutostartDirectories(
    const EnvironmentLookup& environment) {
    const std::string dirs = NonEmptyVariable(environment, "XDG_CONFIG_DIRS").value_or("/etc/xdg");
    std::vector<std::filesystem::path> result;
    ForEachColonPiece(dirs, [&](std::string_view piece) {
        result.push_back(std::filesystem::path(piece) / "autostart");
        // Returning false right after the last allowed folder is added stops the walk, so the
        // result cannot exceed the limit.
        return result.size() < kMaxSystemAutostartDirectories;
    });
    return result;
}

std::vector<core::StartupItemSnapshot> CollectXdgAutostartItems(
    const std::stop_token& stop, bool* complete, std::chrono::steady_clock::time_point deadline,
    const EnvironmentLookup& environment) {
    // Cleared up front so that each early return below leaves it false.
    if (complete != nullptr) {
        *complete = false;
    }
    AutostartScan scan;
    scan.stop = stop;
    scan.deadline = deadline;
    scan.searchPath = environment("PATH");
    // Left empty when no desktop user's file access is installed, and ReadsAsUser then goes by the
    // source alone.
    if (InstalledDesktopUserFileAccess() != nullptr)
        scan.desktopUserHome = NonEmptyVariable(environment, "HOME");
    // If the variable is unset or holds only blanks and colons, currentDesktops stays empty and
    // OnlyShowIn and NotShowIn are not applied.
    if (auto desktops = environment("XDG_CURRENT_DESKTOP")) {
        ForEachColonPiece(*desktops, [&](std::string_view piece) {
            const std::string_view name = TrimAsciiWhitespace(piece);
            if (!name.empty()) {
                scan.currentDesktops.emplace_back(name);
            }
            return true;
        });
    }

    // The user's folder must stay in front: its files claim their names first and thereby override
    // system files of the same name.
    std::vector<AutostartDirectory> directories;
    if (auto user = UserAutostartDirectory(environment)) {
        directories.push_back({std::move(*user), core::StartupSource::userXdgAutostart});
    }
    for (auto& path : SystemAutostartDirectories(environment)) {
        directories.push_back({std::move(path), core::StartupSource::machineXdgAutostart});
    }

    // Reaching a limit only leaves the loops, so the items are still sorted; a stop or a passed
    // deadline returns at once.
    const auto limitReached = [&scan] {
        return scan.examinedEntries >= kMaxAutostartExaminedEntries ||
               scan.items.size() >= kMaxAutostartItems;
    };
    for (const AutostartDirectory& directory : directories) {
        if (scan.CutShort()) {
            // items is a member of a local, which a plain return would copy, so the move is
            // spelled out.
            return std::move(scan.items);
        }
        if (limitReached()) {
            break;
        }
        if (ReadsAsUser(scan, directory.path, directory.source)) {
            // The user's own folder: listed and read through the desktop user's file access.
            const auto names = ListUserFolder(directory.path, kMaxAutostartExaminedEntries);
            // A folder that could not be listed is treated like an empty one.
            for (const std::string& name : names.value_or(std::vector<std::string>{})) {
                if (limitReached()) {
                    break;
                }
                // Counted before the file is looked at, so files without the .desktop extension
                // use up the limit too.
                ++scan.examinedEntries;
                if (scan.CutShort() || !ReadAutostartEntry(directory.path / name, directory.path,
                                                           directory.source, scan)) {
                    return std::move(scan.items);
                }
            }
            continue;
        }
        std::error_code error;
        const auto status = std::filesystem::status(directory.path, error);
        // A missing folder is skipped and the next one is still read.
        if (error || !std::filesystem::exists(status)) {
            continue;
        }
        std::filesystem::directory_iterator it(directory.path, error);
        if (error) {
            continue;  // refused or otherwise unreadable: contributes nothing
        }
        for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
            // A listing error ends this folder only; the items it already gave are kept.
            if (error || limitReached()) {
                break;
            }
            ++scan.examinedEntries;
            if (scan.CutShort() ||
                !ReadAutostartEntry(it->path(), directory.path, directory.source, scan)) {
                return std::move(scan.items);
            }
        }
    }
    // Names are compared byte by byte, so "Zoo" sorts before "apple". Entries with equal names
    // come in no fixed order.
    std::sort(scan.items.begin(), scan.items.end(),
              [](const core::StartupItemSnapshot& a, const core::StartupItemSnapshot& b) {
                  return a.name < b.name;
              });
    if (complete != nullptr) {
        *complete = true;
    }
    return std::move(scan.items);
}

bool ReadAutostartEntry(const std::filesystem::path& file, const std::filesystem::path& directory,
                        core::StartupSource source, AutostartScan& scan) {
    // The match is case-sensitive. A file called just ".desktop" has no extension in
    // std::filesystem terms and is skipped as well.
    if (file.extension() != ".desktop") {
        return true;
    }
    std::string fileName = file.filename().string();
    // The name is claimed before the file is read, so a user file that is unreadable or filtered
    // out below still masks the system file of that name.
    if (!scan.seenFileNames.insert(fileName).second) {
        return true;  // an earlier folder's file of this name decides
    }
    const bool asUser = ReadsAsUser(scan, directory, source);
    const BoundedFileContent read = asUser ? ReadUserFileBounded(file, kAutostartFileLimit)
                                           : ReadRegularFileBounded(file, kAutostartFileLimit);
    // Asked again because the read itself may have taken long; the file just read is then dropped.
    if (scan.CutShort()) {
        return false;
    }
    if (!read.complete) {
        return true;
    }
    const AutostartEntryFields fields = ParseAutostartFile(read.content);
    // A missing Type is accepted as an application. A file holding only Hidden=true has no Exec
    // and gives no item, yet it has already masked later files of its name.
    if ((!fields.type.empty() && fields.type != "Application") || fields.exec.empty()) {
        return true;
    }
    // With the current desktop unknown, entries are kept whatever desktops they name.
    if (!scan.currentDesktops.empty()) {
        if (!fields.onlyShowIn.empty() && !SharesName(fields.onlyShowIn, scan.currentDesktops)) {
            return true;
        }
        if (SharesName(fields.notShowIn, scan.currentDesktops)) {
            return true;
        }
    }
    if (!TryExecSatisfied(fields.tryExec, scan.searchPath, asUser)) {
        return true;
    }

    core::StartupItemSnapshot item;
    item.source = source;
    item.location = directory.string();
    item.entryName = fileName;
    item.name = fields.name.empty() ? fileName : fields.name;
    // Moved last, because entryName and the fallback for name still needed it.
    item.fileName = std::move(fileName);
    // Hidden wins over X-GNOME-Autostart-enabled, and an entry with neither key is enabled.
    if (fields.hidden) {
        item.state = core::StartupState::disabled;
    } else if (fields.autostartEnabledPresent) {
        item.state =
            fields.autostartEnabled ? core::StartupState::enabled : core::StartupState::disabled;
    } else {
        item.state = core::StartupState::enabled;
    }
    item.command = fields.exec;
    // Nothing here looks at running processes, so the field is marked as pending.
    item.runningNow.status = core::ObservedValueStatus::notYetAvailable;
    item.runningNow.provenance.quality = core::ValueQuality::unknown;
    scan.items.push_back(std::move(item));
    return true;
}

// Keys must match exactly, so a translated "Name[de]" is ignored and does not replace Name. For
// the two flags only the exact text "true" counts; "True" and "1" read as false.
void ApplyAutostartKey(std::string_view key, std::string_view value, AutostartEntryFields& fields) {
    if (key == "Name") {
        fields.name = value;
    } else if (key == "Exec") {
        fields.exec = value;
    } else if (key == "Type") {
        fields.type = value;
    } else if (key == "TryExec") {
        fields.tryExec = value;
    } else if (key == "OnlyShowIn") {
        fields.onlyShowIn = SplitDesktopEntryList(value);
    } else if (key == "NotShowIn") {
        fields.notShowIn = SplitDesktopEntryList(value);
    } else if (key == "Hidden") {
        fields.hidden = value == "true";
    } else if (key == "X-GNOME-Autostart-enabled") {
        fields.autostartEnabled = value == "true";
        fields.autostartEnabledPresent = true;
    }
}

std::vector<std::string> SplitDesktopEntryList(std::string_view value) {
    std::vector<std::string> items;
    std::string current;
    // Ends the current item: trims it, keeps it unless empty, and clears the buffer for the next.
    const auto finish = [&] {
        const std::string_view trimmed = TrimAsciiWhitespace(current);
        if (!trimmed.empty()) {
            items.emplace_back(trimmed);
        }
        current.clear();
    };
    for (std::size_t i = 0; i < value.size(); ++i) {
        // "A\;B;C" gives "A;B" and "C". A backslash before another character, or at the very end,
        // is kept as it is.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == ';') {
            current.push_back(';');
            ++i;
        } else if (value[i] == ';') {
            finish();
        } else {
            current.push_back(value[i]);
        }
    }
    // Adds the last item when no ";" follows it; after a closing ";" the buffer is empty and
    // nothing is added.
    finish();
    return items;
}

bool TryExecSatisfied(std::string_view value, const std::optional<std::string>& searchPath,
                      bool userEntry) {
    if (value.empty()) {
        return true;
    }
    // An overlong value counts as a missing program, so the entry gives no item.
    if (value.size() > kMaxTryExecLength) {
        return false;
    }
    // A slash marks a path, which is checked directly and not searched for. Only this branch
    // depends on userEntry.
    if (value.find('/') != std::string_view::npos) {
        const std::filesystem::path program(value);
        return userEntry ? IsExecutableUserFile(program) : IsExecutableRegularFile(program);
    }
    // Without a PATH the program cannot be looked for, and the entry gets the benefit of the
    // doubt.
    if (!searchPath || searchPath->empty()) {
        return true;
    }
    return FindProgramOnSearchPath(value, *searchPath).has_value();
}

}  // namespace kavo::providers
