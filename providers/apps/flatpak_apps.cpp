/*
 * Finds the applications deployed in the Flatpak installations and turns them into census rows.
 * ReadFlatpakApps resolves each installation root and lists its "app" folder, and ReadFlatpakApp
 * follows one application's active deployment to its metadata, from which
 * ReadFlatpakMetadataVersion takes the version. User installations go through the user file access
 * helpers at each of these steps, other scopes through the plain filesystem calls. An installation
 * or application that cannot be read is skipped without ending the walk.
 */
#include "providers/apps/flatpak_apps.h"

#include <system_error>

#include "providers/apps/census_files.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kMetadataLimit = 262144;

}  // namespace

std::vector<FlatpakApp> ReadFlatpakApps(const std::vector<FlatpakInstallationRoot>& installations,
                                        const std::stop_token& stop) {
    std::vector<FlatpakApp> apps;
    for (const FlatpakInstallationRoot& installation : installations) {
        std::error_code error;
        if (installation.scope == core::InstallScope::user) {
            // The user's own installation: resolved, listed and read through the user's file
            // access.
            const std::optional<UserPathLook> look =
                LookAtUserPath(installation.root, UserPathKind::folder);
            // A root that cannot be resolved contributes nothing, and the remaining installations
            // are still read.
            if (!look || look->canonical.empty()) {
                continue;
            }
            const std::filesystem::path& root = look->canonical;
            const auto names = ListUserFolder(root / "app", kMaxFlatpakEntriesPerInstallation);
            // A missing listing counts as an empty one, as for an installation without an "app"
            // folder.
            for (const std::string& name : names.value_or(std::vector<std::string>{})) {
                if (stop.stop_requested()) {
                    // The partial list carries no sign that it was cut short, so the caller has to
                    // check the stop token itself.
                    return apps;
                }
                if (auto app = ReadFlatpakApp(root / "app" / name, installation.scope, root)) {
                    apps.push_back(std::move(*app));
                }
            }
            continue;
        }
        const std::filesystem::path root = std::filesystem::canonical(installation.root, error);
        if (error) {
            continue;
        }
        std::filesystem::directory_iterator it(
            root / "app", std::filesystem::directory_options::skip_permission_denied, error);
        if (error) {
            continue;
        }
        // Counts every entry listed, accepted or not, so the cap bounds the work done and not just
        // the number of apps returned.
        std::size_t listed = 0;
        for (; it != std::filesystem::directory_iterator() &&
               listed < kMaxFlatpakEntriesPerInstallation;
             it.increment(error), ++listed) {
            if (error) {
                break;
            }
            if (stop.stop_requested()) {
                return apps;
            }
            if (auto app = ReadFlatpakApp(it->path(), installation.scope, root)) {
                apps.push_back(std::move(*app));
            }
        }
    }
    return apps;
}

std::optional<FlatpakApp> ReadFlatpakApp(const std::filesystem::path& appDirectory,
                                         core::InstallScope scope,
                                         const std::filesystem::path& canonicalRoot) {
    // Both branches fill the same three values: the resolved deployment folder, its modification
    // stamp and its metadata. They differ only in which file access does the reading.
    std::filesystem::path active;
    std::uint64_t stamp = 0;
    BoundedFileContent metadata;
    if (scope == core::InstallScope::user) {
        std::optional<UserPathLook> look =
            LookAtUserPath(appDirectory / "current" / "active", UserPathKind::folder);
        if (!look || look->canonical.empty()) {
            return std::nullopt;
        }
        active = std::move(look->canonical);
        stamp = look->modifiedNs;
        metadata = ReadUserFileBounded(active / "metadata", kMetadataLimit);
    } else {
        std::error_code error;
        // "current" and "active" are links, and both must resolve. An application folder left
        // behind without an active deployment gives no app.
        active = std::filesystem::canonical(appDirectory / "current" / "active", error);
        if (error) {
            return std::nullopt;
        }
        stamp = FileModifiedWallClockNs(active);
        metadata = ReadRegularFileBounded(active / "metadata", kMetadataLimit);
    }
    if (!metadata.complete) {
        return std::nullopt;
    }
    FlatpakApp app;
    app.id = appDirectory.filename().string();
    app.scope = scope;
    app.installationRoot = canonicalRoot;
    app.deploymentStamp = stamp;
    // The resolved path ends in arch/branch/commit, so the parent of the active folder names the
    // branch: ".../x86_64/stable/<commit>" gives "stable". This works only on the resolved path;
    // on the unresolved one the parent would be "current".
    app.branch = active.parent_path().filename().string();
    app.version = ReadFlatpakMetadataVersion(metadata.content);
    return app;
}

// Walks the text line by line, remembering whether the current group is the application one. A
// later version line in that group replaces an earlier one.
std::string ReadFlatpakMetadataVersion(std::string_view text) {
    std::string version;
    bool inApplication = false;
    std::string_view raw;
    while (NextLine(text, raw)) {
        const std::string_view line = TrimSpaceTabCrLfView(raw);
        if (line.empty()) {
            continue;
        }
        if (line.front() == '[') {
            // Any other group header switches the flag off again, so a "version" key further down
            // in another group is not taken.
            inApplication = line == "[Application]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inApplication && equals != std::string_view::npos &&
            line.substr(0, equals) == "version") {
            version = TrimSpaceTabCrLfView(line.substr(equals + 1));
        }
    }
    return version;
}

// The deployment folder's stamp serves as the install time, so it moves when an update deploys a
// new folder. An empty version leaves that figure unsupported.
void AppendFlatpakRows(InstalledAppRowSet& rows, const std::vector<FlatpakApp>& apps,
                       const core::ValueProvenance& provenance) {
    for (const FlatpakApp& app : apps) {
        rows.Add(MakePackageRow(core::InstalledAppSource::linuxFlatpak, app.id, app.scope,
                                app.version, app.deploymentStamp, provenance));
    }
}

}  // namespace kavo::providers
