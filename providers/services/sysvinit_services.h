#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "providers/services/init_service_inventory.h"

namespace kavo::providers {

struct InitScriptFile {
    std::string name;
    std::filesystem::path path;  // links not resolved
    std::string content;         // empty when not read completely
};

struct LsbHeader {
    bool found = false;
    std::string shortDescription;
    std::string description;
    std::string defaultStart;
};

// The init scripts of a folder sorted by name; nothing when the folder cannot be listed, with
// `message` saying why.
std::optional<std::vector<InitScriptFile>> ListInitScripts(const std::filesystem::path& directory,
                                                           std::string& message);

// A new inventory of `manager` and the scripts of root/etc/init.d; when they cannot be listed
// the inventory is marked failed, with the reason, and no scripts come back.
std::optional<std::vector<InitScriptFile>> StartInitScriptInventory(
    const std::filesystem::path& root, LinuxServiceManager manager,
    InitServiceInventory& inventory);

LsbHeader ParseLsbHeader(std::string_view text);

// A "description=" line first, the LSB header's descriptions after it; may be empty.
std::string InitScriptDescription(const InitScriptFile& script);

// The exit code of `script status`, or nothing when it could not run, was killed, or ran
// past `limitMs`.
std::optional<int> RunInitScriptStatus(const std::filesystem::path& script, int limitMs);

using InitScriptStatusQuery = std::function<std::optional<int>(const std::filesystem::path&)>;

// root/etc/init.d, keeping scripts a multi-user runlevel starts. Status actions are asked one
// by one while `keepGoing` holds and before `deadline`; the rest are counted, not asked.
InitServiceInventory CollectSysVinitServices(const std::filesystem::path& root,
                                             const InitScriptStatusQuery& statusQuery,
                                             const std::function<bool()>& keepGoing,
                                             std::chrono::steady_clock::time_point deadline);

}  // namespace kavo::providers
