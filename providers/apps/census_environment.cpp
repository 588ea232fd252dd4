/*
 * Answers two questions from process-wide lists: what an environment variable holds, and whether a
 * path may lie in a folder the desktop user controls. Each setter replaces its whole list without
 * a lock, and the lookups read the lists afresh at every call.
 */
#include "providers/apps/census_environment.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "providers/storage/mount_table.h"

namespace kavo::providers {

namespace {

std::vector<std::pair<std::string, std::string>>& UserHomeVariables() {
    static std::vector<std::pair<std::string, std::string>> variables;
    return variables;
}

std::vector<std::string>& UserPlaces() {
    static std::vector<std::string> places;
    return places;
}

}  // namespace

// Relative folders are dropped. The others are stored normalised and without a trailing slash, so
// "/home/a/../b/" becomes "/home/b", the form LiesInDesktopUserPlace compares with.
void SetDesktopUserPlaces(std::vector<std::string> folders) {
    std::vector<std::string>& places = UserPlaces();
    places.clear();
    for (const std::string& folder : folders) {
        if (!folder.starts_with('/')) continue;
        std::string normal = std::filesystem::path(folder).lexically_normal().native();
        while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
        places.push_back(std::move(normal));
    }
}

bool LiesInDesktopUserPlace(std::string_view path) {
    const std::vector<std::string>& places = UserPlaces();
    if (places.empty()) return false;
    if (!path.starts_with('/')) return true;
    const std::filesystem::path written(path);
    // Checked on the path as written, because normalising removes the evidence:
    // "/home/a/../../etc/x" would become "/etc/x".
    for (const std::filesystem::path& part : written)
        if (part == "..") return true;
    const std::string normal = written.lexically_normal().native();
    for (const std::string& place : places)
        if (IsPathWithin(normal, place)) return true;
    return false;
}

void SetDesktopUserHomeVariables(std::vector<std::pair<std::string, std::string>> variables) {
    UserHomeVariables() = std::move(variables);
}

// The returned function holds no copy of the list, so variables set later also reach lookups
// already handed out.
EnvironmentLookup ProcessEnvironment() {
    return [](const char* name) -> std::optional<std::string> {
        for (const auto& [variable, value] : UserHomeVariables()) {
            if (variable != name) continue;
            // Returning here keeps the process's own value from showing through.
            if (value.empty()) return std::nullopt;
            return value;
        }
        const char* value = std::getenv(name);
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    };
}

std::optional<std::string> NonEmptyVariable(const EnvironmentLookup& environment,
                                            const char* name) {
    std::optional<std::string> value = environment(name);
    if (!value || value->empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace kavo::providers
