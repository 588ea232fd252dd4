#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "providers/apps/census_roots.h"
#include "providers/apps/installed_app_rows.h"

namespace kavo::providers {

// One application deployed in a Flatpak installation.
struct FlatpakApp {
    std::string id;
    std::string branch;
    std::string version;
    core::InstallScope scope = core::InstallScope::machine;
    std::uint64_t deploymentStamp = 0;
    std::filesystem::path installationRoot;  // canonical
};

// True for a system-wide app whose id the user's installation also holds: the user's copy
// shadows it.
struct InstalledAppKeyFilter {
    const std::set<std::string, std::less<>>* userIds = nullptr;

    bool operator()(const FlatpakApp& app) const {
        return app.scope != core::InstallScope::user && userIds != nullptr &&
               userIds->contains(app.id);
    }
};

inline constexpr std::size_t kMaxFlatpakEntriesPerInstallation = 4096;

// Every installation in order, each in listing order; what was read so far when stopped.
std::vector<FlatpakApp> ReadFlatpakApps(const std::vector<FlatpakInstallationRoot>& installations,
                                        const std::stop_token& stop);

// An app with an active deployment and a readable metadata file.
std::optional<FlatpakApp> ReadFlatpakApp(const std::filesystem::path& appDirectory,
                                         core::InstallScope scope,
                                         const std::filesystem::path& canonicalRoot);

// The "version" key of the "[Application]" group; empty when none.
std::string ReadFlatpakMetadataVersion(std::string_view text);

void AppendFlatpakRows(InstalledAppRowSet& rows, const std::vector<FlatpakApp>& apps,
                       const core::ValueProvenance& provenance);

}  // namespace kavo::providers
