/*
 * Builds the service list of a SysV init system from the scripts in etc/init.d.
 * CollectSysVinitServices drives the pass: it lists and loads the scripts, drops those whose LSB
 * header names no multi-user runlevel, and makes an entry of each one left. The text parsers work
 * on the content loaded during the listing and touch no files. Running state comes from the
 * caller's status query, asked only of scripts whose text shows a status action, and its exit code
 * becomes the service state. RunInitScriptStatus gets such a code from one script, run as a child
 * process under a time limit.
 */
#include "providers/services/sysvinit_services.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <system_error>

#include "providers/apps/census_files.h"
#include "providers/process/child_process.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

// In bytes, 1 MiB. A script that cannot be read completely within it is still listed, but with
// empty content.
constexpr std::uint64_t kInitScriptLimit = 1048576;
// Compared as whole names, so "rc" drops a file called rc but keeps one called rc.local.
constexpr std::array<std::string_view, 6> kNotScripts = {"README", "skeleton",     "rc",
                                                         "rcS",    "functions.sh", "functions"};
constexpr char kStatusPathVariable[] =
    "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";
constexpr long kPollIntervalNs = 5000000;

// Besides the fixed names this drops hidden files, editor backups and package manager leftovers
// such as "ssh.dpkg-old" or "ssh.rpmsave". The empty test has to stay first, because front() and
// back() need at least one character.
bool SkippedScriptName(std::string_view name) {
    return name.empty() || name.front() == '.' || name.back() == '~' ||
           name.find(".dpkg-") != std::string_view::npos ||
           name.find(".rpm") != std::string_view::npos ||
           std::find(kNotScripts.begin(), kNotScripts.end(), name) != kNotScripts.end();
}

// Calls `visit` with each line until it returns false.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
    std::string_view line;
    while (NextLine(text, line) && visit(line)) {
    }
}

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Judges by text alone, without running the script. A script interpreted by init-d-script gets its
// actions from that framework, so its own text need not hold a "status)" case label.
bool OffersStatusAction(std::string_view content) {
    const std::string_view firstLine = content.substr(0, content.find('\n'));
    if (firstLine.starts_with("#!") &&
        firstLine.find("/lib/init/init-d-script") != std::string_view::npos) {
        return true;
    }
    // The character before the match must not belong to a longer word: "  status)" and
    // "stop|status)" count, while "exitstatus)" and "show_status)" do not. A rejected match moves
    // the search on by one character, so a later label is still found.
    for (std::size_t at = content.find("status)"); at != std::string_view::npos;
         at = content.find("status)", at + 1)) {
        if (at == 0 || !IsWordCharacter(content[at - 1])) {
            return true;
        }
    }
    return false;
}

// Runlevels must stand as separate words: "2 3 4 5" matches at its first word, while "S", "0 6"
// and an empty value give false.
bool StartsInMultiUserRunlevel(std::string_view defaultStart) {
    for (const std::string_view word : SplitWhitespace(defaultStart)) {
        if (word == "2" || word == "3" || word == "4" || word == "5") {
            return true;
        }
    }
    return false;
}

// Follows the LSB exit codes of the status action. Codes 1 and 2 mean the program is dead but left
// a pid or lock file behind, hence failed and not stopped; codes above 3, and any other value, say
// nothing definite and give the unknown state.
core::ServiceState StateForStatusExit(int code) {
    switch (code) {
        case 0:
            return core::ServiceState::running;
        case 1:
        case 2:
            return core::ServiceState::failed;
        case 3:
            return core::ServiceState::stopped;
        default:
            return kServiceStateUnknown;
    }
}

void SleepResumed(long nanoseconds) {
    timespec wanted{0, nanoseconds};
    timespec left{};
    // A signal cuts nanosleep short and leaves the unslept time in `left`, so the loop sleeps just
    // the remainder instead of starting the whole interval again.
    while (::nanosleep(&wanted, &left) != 0 && errno == EINTR) {
        wanted = left;
    }
}

}  // namespace

std::optional<std::vector<InitScriptFile>> ListInitScripts(const std::filesystem::path& directory,
                                                           std::string& message) {
    std::error_code error;
    std::filesystem::directory_iterator it(directory, error);
    if (error) {
        message = "could not list " + directory.string() + ": " + error.message();
        return std::nullopt;
    }
    std::vector<InitScriptFile> scripts;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) {
            break;
        }
        std::string name = it->path().filename().string();
        if (SkippedScriptName(name)) {
            continue;
        }
        std::error_code statusError;
        // Follows links, so a link to an executable regular file is accepted and a dangling one is
        // skipped, while the stored path remains that of the link.
        const auto status = std::filesystem::status(it->path(), statusError);
        constexpr auto kAnyExecute = std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::group_exec |
                                     std::filesystem::perms::others_exec;
        if (statusError || !std::filesystem::is_regular_file(status) ||
            (status.permissions() & kAnyExecute) == std::filesystem::perms::none) {
            continue;
        }
        // Only accepted scripts count towards the cap, as skipped names and non-executables have
        // already been passed over.
        if (scripts.size() >= kMaxInitServices) {
            break;
        }
        InitScriptFile script;
        script.name = std::move(name);
        script.path = it->path();
        BoundedFileContent read = ReadRegularFileBounded(script.path, kInitScriptLimit);
        if (read.complete) {
            script.content = std::move(read.content);
        }
        scripts.push_back(std::move(script));
    }
    // Directory iteration has no defined order; sorting keeps the order of the resulting services
    // the same from one pass to the next.
    std::sort(scripts.begin(), scripts.end(),
              [](const InitScriptFile& a, const InitScriptFile& b) { return a.name < b.name; });
    return scripts;
}

std::optional<std::vector<InitScriptFile>> StartInitScriptInventory(
    const std::filesystem::path& root, LinuxServiceManager manager,
    InitServiceInventory& inventory) {
    inventory.manager = manager;
    // The right side must stay relative: with a leading slash, operator/ would discard `root` and
    // list the host's own folder.
    auto scripts = ListInitScripts(root / "etc/init.d", inventory.message);
    if (!scripts) inventory.failed = true;
    return scripts;
}

// Walks the lines as a small state machine: text before the BEGIN marker is ignored, and the block
// counts only once its END marker is reached. Fields are filled on the way, so an unfinished block
// is thrown away whole at the end. When a key is repeated the later value wins.
LsbHeader ParseLsbHeader(std::string_view text) {
    LsbHeader header;
    bool inside = false;
    bool closed = false;
    bool broken = false;
    bool continuation = false;
    ForEachLine(text, [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string_view trimmed = TrimAsciiWhitespace(line);
        if (!inside) {
            inside = trimmed == "### BEGIN INIT INFO";
            return true;
        }
        if (trimmed == "### END INIT INFO") {
            closed = true;
            return false;
        }
        // Each line of the block has to be a comment. A blank or code line before the END marker
        // makes the header invalid, and the caller gets an empty one with `found` false.
        if (line.empty() || line.front() != '#') {
            broken = true;
            return false;
        }
        const std::string_view rest = line.substr(1);
        if (continuation) {
            if (rest.empty()) {
                continuation = false;
                return true;
            }
            // A tab or two spaces after the '#' continue the Description. "# Description: Mail"
            // followed by "#  server: local" gives "Mail server: local"; returning before the key
            // split keeps that colon from starting a new field. A single space begins an ordinary
            // key line.
            if (rest.front() == '\t' || rest.starts_with("  ")) {
                const std::string_view more = TrimAsciiWhitespace(rest);
                if (!more.empty()) {
                    if (!header.description.empty()) {
                        header.description += ' ';
                    }
                    header.description += more;
                }
                return true;
            }
        }
        continuation = false;
        const std::size_t colon = rest.find(':');
        if (colon == std::string_view::npos) {
            return true;
        }
        const std::string_view key = TrimAsciiWhitespace(rest.substr(0, colon));
        const std::string_view value = TrimAsciiWhitespace(rest.substr(colon + 1));
        if (key == "Short-Description") {
            header.shortDescription = value;
        } else if (key == "Description") {
            header.description = value;
            continuation = true;
        } else if (key == "Default-Start") {
            header.defaultStart = value;
        }
        return true;
    });
    if (!closed || broken) {
        return {};
    }
    header.found = true;
    return header;
}

// Only the first line starting with "description=" is looked at. If it yields nothing, for example
// because its quote is never closed, the LSB header is used, short description first.
std::string InitScriptDescription(const InitScriptFile& script) {
    constexpr std::string_view kPrefix = "description=";
    std::string described;
    ForEachLine(script.content, [&](std::string_view line) {
        if (!line.starts_with(kPrefix)) {
            return true;
        }
        const std::string_view value = TrimAsciiWhitespace(line.substr(kPrefix.size()));
        if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
            // Takes the text up to the next quote of the same kind, so `"Bob's daemon" # note`
            // gives Bob's daemon.
            const std::size_t close = value.find(value.front(), 1);
            if (close != std::string_view::npos) {
                described = TrimAsciiWhitespace(value.substr(1, close - 1));
            }
        } else {
            // An unquoted shell value ends at the first blank or '#'; with neither present,
            // find_first_of returns npos and substr keeps the whole value.
            described = TrimAsciiWhitespace(value.substr(0, value.find_first_of(" \t#")));
        }
        return false;
    });
    if (!described.empty()) {
        return described;
    }
    LsbHeader header = ParseLsbHeader(script.content);
    return !header.shortDescription.empty() ? std::move(header.shortDescription)
                                            : std::move(header.description);
}

std::optional<int> RunInitScriptStatus(const std::filesystem::path& script, int limitMs) {
    // Standard streams on /dev/null, nothing else of this process's, a group of its own that
    // the limit ends whole, and only the fixed search path.
    ChildLaunch launch;
    launch.program = script.string();
    launch.arguments = {launch.program, "status"};
    launch.environment = {kStatusPathVariable};
    launch.newProcessGroup = true;
    // Taken before the launch, so the time spent starting the child counts towards the limit.
    const auto started = std::chrono::steady_clock::now();
    const ChildStart start = StartChildProcess(launch);
    if (start.pid <= 0) {
        return std::nullopt;
    }
    const pid_t child = start.pid;

    const auto limit = std::chrono::milliseconds(limitMs);
    for (;;) {
        int status = 0;
        // Polls without blocking so that the time limit can be checked between calls. The exit is
        // tested before the limit, so a script that has finished by the time of the poll still
        // delivers its code even if the limit has passed.
        const pid_t waited = ::waitpid(child, &status, WNOHANG);
        if (waited == child) {
            if (WIFEXITED(status)) {
                const int code = WEXITSTATUS(status);
                // By shell convention 126 means a command could not be executed and 127 that it
                // was not found, so neither tells anything about the service.
                if (code == 126 || code == 127) {
                    return std::nullopt;
                }
                return code;
            }
            return std::nullopt;
        }
        if (waited < 0 && errno != EINTR) {
            return std::nullopt;
        }
        // The negative pid addresses the script's whole process group, including helpers it
        // started. The child has not been reaped yet, so its pid cannot have been reused; the
        // blocking waitpid afterwards collects it and leaves no zombie.
        if (std::chrono::steady_clock::now() - started >= limit) {
            ::kill(-child, SIGKILL);
            ::kill(child, SIGKILL);
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return std::nullopt;
        }
        SleepResumed(kPollIntervalNs);
    }
}

InitServiceInventory CollectSysVinitServices(const std::filesystem::path& root,
                                             const InitScriptStatusQuery& statusQuery,
                                             const std::function<bool()>& keepGoing,
                                             std::chrono::steady_clock::time_point deadline) {
    InitServiceInventory inventory;
    const auto scripts = StartInitScriptInventory(root, LinuxServiceManager::sysVinit, inventory);
    if (!scripts) return inventory;
    for (const InitScriptFile& script : *scripts) {
        const LsbHeader header = ParseLsbHeader(script.content);
        // Only a valid header can exclude a script. One without a header is kept, since nothing
        // tells which runlevels start it, but a valid header with no Default-Start drops it.
        if (header.found && !StartsInMultiUserRunlevel(header.defaultStart)) {
            continue;
        }
        InitServiceEntry entry;
        entry.name = script.name;
        entry.description = InitScriptDescription(script);
        entry.location = script.path.string();
        entry.state = kServiceStateUnknown;
        if (OffersStatusAction(script.content)) {
            // Checked afresh before each query, so one already running is not cut short here and
            // may end after the deadline. Once the time is up, the remaining scripts are still
            // listed, with unknown state.
            if (keepGoing() && std::chrono::steady_clock::now() < deadline) {
                if (const std::optional<int> code = statusQuery(script.path)) {
                    entry.state = StateForStatusExit(*code);
                }
            } else {
                ++inventory.statusNotAskedCount;
            }
        }
        inventory.services.push_back(std::move(entry));
    }
    return inventory;
}

}  // namespace kavo::providers
