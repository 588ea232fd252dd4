/*
 * Gives the census tests an environment held in a map and a way to write executable files into a
 * scratch tree.
 */
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "providers/apps/census_environment.h"
#include "tests/support/scratch_dir.h"

namespace kavo::providers::testing {

// An environment of exactly these variables.
inline EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> variables) {
    // The closure owns the map, so the lookup outlives this call.
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return std::nullopt;
        }
        // A variable set to "" is returned as set, unlike an absent one.
        return found->second;
    };
}

// Returns the written file's full path.
inline std::filesystem::path WriteExecutable(const test_support::ScratchDir& tree,
                                             const std::string& relative, const std::string& text) {
    const std::filesystem::path path = tree.Write(relative, text);
    ::chmod(path.c_str(), 0755);
    return path;
}

}  // namespace kavo::providers::testing
