/*
 * Lists runit services from two folders: the defined ones in etc/sv and the enabled ones in
 * var/service. Defined services are entered first as stopped, then the enabled ones are laid over
 * them by name and get their state and process id from their supervise files. The pass fails only
 * when neither folder can be listed. Supervise files refused by permissions are counted in the
 * inventory, so that the result can tell how many states are unknown for that reason.
 */
#include "providers/services/runit_services.h"

#include <map>
#include <system_error>

#include "providers/apps/census_files.h"
#include "providers/procfs/read_errors.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kStatLimit = 4096;
constexpr std::uint64_t kPidLimit = 64;

using ServiceFolders = std::map<std::string, std::filesystem::path, std::less<>>;

// The service folders listed in `directory`; false when it cannot be listed.
bool ListServiceFolders(const std::filesystem::path& directory, ServiceFolders& folders) {
    std::error_code error;
    std::filesystem::directory_iterator it(directory, error);
    if (error) {
        return false;
    }
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        // Names gathered before an error are kept, and the listing still counts as done.
        if (error) {
            break;
        }
        std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') {
            continue;
        }
        std::error_code statusError;
        // status follows links, so an enabled service that is a link to its folder is accepted,
        // while a link with a missing target is skipped.
        if (!std::filesystem::is_directory(std::filesystem::status(it->path(), statusError)) ||
            statusError || folders.size() >= kMaxInitServices) {
            continue;
        }
        folders.emplace(std::move(name), it->path());
    }
    return true;
}

// State of a "supervise/stat" text, and whether a main process is worth reading.
std::pair<core::ServiceState, bool> StateFromStat(std::string_view text) {
    // Without a comma, find gives npos and substr takes the whole text, so a bare "run" is matched
    // as well as "run, paused".
    const std::string_view first = TrimAsciiWhitespace(text.substr(0, text.find(',')));
    if (first == "run") {
        // Tested before "paused", so a text with both marks reports the service as stopping.
        if (text.find(", want down") != std::string_view::npos) {
            return {core::ServiceState::stopping, true};
        }
        if (text.find(", paused") != std::string_view::npos) {
            return {core::ServiceState::paused, true};
        }
        return {core::ServiceState::running, true};
    }
    if (first == "down") {
        // "down, want up" becomes starting and a plain "down" becomes stopped. Either way no
        // process is there to be named, so the pid file is not read.
        return {text.find(", want up") != std::string_view::npos ? core::ServiceState::starting
                                                                 : core::ServiceState::stopped,
                false};
    }
    if (first == "finish") {
        return {core::ServiceState::stopping, true};
    }
    return {kServiceStateUnknown, true};
}

}  // namespace

void ReadRunitSupervise(const std::filesystem::path& serviceDirectory, InitServiceEntry& entry,
                        InitServiceInventory& inventory) {
    const BoundedFileContent stat =
        ReadRegularFileBounded(serviceDirectory / "supervise/stat", kStatLimit);
    // The entry keeps the state its caller gave it, and the permission count rises only for a
    // refusal, not for a missing file.
    if (!stat.complete) {
        if (IsAccessDeniedError(stat.error)) {
            ++inventory.unreadableStateCount;
        }
        return;
    }
    const auto [state, readPid] = StateFromStat(TrimAsciiWhitespace(stat.content));
    entry.state = state;
    if (!readPid) {
        return;
    }
    const BoundedFileContent pid =
        ReadRegularFileBounded(serviceDirectory / "supervise/pid", kPidLimit);
    if (!pid.complete) {
        return;
    }
    std::uint32_t value = 0;
    // A pid file that does not parse, or that holds 0, leaves the entry without a process but
    // keeps the state found above.
    entry.hasPid = ParseTrimmedUInt32(pid.content, &value) && value != 0;
    entry.pid = entry.hasPid ? value : 0;
}

InitServiceInventory CollectRunitServices(const std::filesystem::path& root) {
    InitServiceInventory inventory;
    inventory.manager = LinuxServiceManager::runit;
    const std::filesystem::path defined = root / "etc/sv";
    const std::filesystem::path enabled = root / "var/service";
    ServiceFolders definedFolders;
    ServiceFolders enabledFolders;
    const bool listedDefined = ListServiceFolders(defined, definedFolders);
    const bool listedEnabled = ListServiceFolders(enabled, enabledFolders);
    // One readable folder is enough, since a system may have only one of the two.
    if (!listedDefined && !listedEnabled) {
        inventory.failed = true;
        inventory.message = "could not list " + defined.string() + " or " + enabled.string();
        return inventory;
    }

    InitServicesByName services;
    for (const auto& [name, path] : definedFolders) {
        InitServiceEntry entry;
        entry.name = name;
        entry.location = path.string();
        entry.state = core::ServiceState::stopped;
        services.emplace(name, std::move(entry));
    }
    for (const auto& [name, path] : enabledFolders) {
        // A lambda may not capture a structured binding before clang 16.
        const std::filesystem::path& folder = path;
        // A service that is also defined keeps its etc/sv location; the enabled folder is used
        // only for a name not seen before.
        InitServiceEntry* entry = FindOrAddService(services, name, [&] { return folder.string(); });
        if (entry == nullptr) {
            continue;
        }
        // Replaces the "stopped" set for defined services. If the supervise files cannot be read,
        // an enabled service must not be shown as stopped.
        entry->state = kServiceStateUnknown;
        ReadRunitSupervise(path, *entry, inventory);
    }

    MoveServicesInNameOrder(services, inventory);
    return inventory;
}

}  // namespace kavo::providers
