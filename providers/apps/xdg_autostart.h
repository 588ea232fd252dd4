#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/model/inventory_records.h"
#include "providers/apps/census_environment.h"

namespace kavo::providers {

struct AutostartDirectory {
    std::filesystem::path path;
    core::StartupSource source = core::StartupSource::userXdgAutostart;
};

// What one file's "[Desktop Entry]" group says; a repeated key keeps its last value.
struct AutostartEntryFields {
    std::string name;
    std::string exec;
    std::string type;
    std::string tryExec;
    std::vector<std::string> onlyShowIn;
    std::vector<std::string> notShowIn;
    bool hidden = false;
    bool autostartEnabled = false;
    bool autostartEnabledPresent = false;
};

// The state of one run over the autostart folders.
struct AutostartScan {
    std::vector<std::string> currentDesktops;
    std::stop_token stop;
    std::chrono::steady_clock::time_point deadline;
    std::optional<std::string> searchPath;  // PATH, for TryExec
    // In an elevated run (with a desktop user's file access installed), the user's home: a
    // system folder there (XDG_CONFIG_DIRS handed over from the user's session) is read as the
    // user's own.
    std::optional<std::string> desktopUserHome;
    std::unordered_set<std::string> seenFileNames;
    std::vector<core::StartupItemSnapshot> items;
    std::uint64_t examinedEntries = 0;

    bool CutShort() const;
};

inline constexpr std::size_t kMaxSystemAutostartDirectories = 128;
inline constexpr std::uint64_t kMaxAutostartExaminedEntries = 8192;
inline constexpr std::size_t kMaxAutostartItems = 2048;

// The XDG autostart entries sorted by display name. `complete`, when given, is set only when
// the run reached its end; a run cut short by `stop` or the deadline returns what it had,
// unsorted.
std::vector<core::StartupItemSnapshot> CollectXdgAutostartItems(
    const std::stop_token& stop, bool* complete, std::chrono::steady_clock::time_point deadline,
    const EnvironmentLookup& environment = ProcessEnvironment());

// The user's autostart folder, when HOME or XDG_CONFIG_HOME names one.
std::optional<std::filesystem::path> UserAutostartDirectory(const EnvironmentLookup& environment);

// From XDG_CONFIG_DIRS (default /etc/xdg), in precedence order, at most 128.
std::vector<std::filesystem::path> SystemAutostartDirectories(
    const EnvironmentLookup& environment = ProcessEnvironment());

// False when the run must stop now; adds at most one item.
bool ReadAutostartEntry(const std::filesystem::path& file, const std::filesystem::path& directory,
                        core::StartupSource source, AutostartScan& scan);

void ApplyAutostartKey(std::string_view key, std::string_view value, AutostartEntryFields& fields);

// A ";"-separated desktop-entry list; "\;" is a literal semicolon, empty items are dropped.
std::vector<std::string> SplitDesktopEntryList(std::string_view value);

// Whether the program that TryExec names is there; `searchPath` is PATH (unset: satisfied). A
// path in the desktop user's own entry (`userEntry`) is looked at as LookAtUserPath looks.
bool TryExecSatisfied(std::string_view value, const std::optional<std::string>& searchPath,
                      bool userEntry);

}  // namespace kavo::providers
