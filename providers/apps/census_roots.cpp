/*
 * Gathers the places the census reads: fixed system locations for dpkg, snap and Flatpak, then the
 * folders the environment names. Applications folders are appended in precedence order, the data
 * home before the XDG_DATA_DIRS pieces, and the desktop walk keeps the first file it meets for an
 * id, so reordering the appends changes which entry wins. A desktop user's file access has to be
 * installed before this runs, because its presence decides whether XDG_DATA_DIRS folders can be
 * marked as the user's.
 */
#include "providers/apps/census_roots.h"

#include <optional>
#include <string_view>

#include "providers/apps/census_environment.h"
#include "providers/apps/census_files.h"
#include "providers/storage/mount_table.h"

namespace kavo::providers {

InstalledAppCensusRoots DefaultInstalledAppCensusRoots(const EnvironmentLookup& environment) {
    InstalledAppCensusRoots roots;
    roots.dpkgStatusFile = "/var/lib/dpkg/status";
    roots.dpkgInfoDirectory = "/var/lib/dpkg/info";
    roots.snapMountDirectory = "/snap";
    roots.snapdSnapsDirectory = "/var/lib/snapd/snaps";
    roots.snapdDesktopApplicationsDirectory = "/var/lib/snapd/desktop/applications";
    roots.flatpakInstallations.push_back({"/var/lib/flatpak", core::InstallScope::machine});

    // XDG_DATA_HOME wins over HOME; HOME=/home/u alone gives /home/u/.local/share. With neither
    // set, no data home folder is added.
    std::optional<std::filesystem::path> dataHome;
    if (auto xdgDataHome = NonEmptyVariable(environment, "XDG_DATA_HOME")) {
        dataHome = std::filesystem::path(*xdgDataHome);
    } else if (auto home = NonEmptyVariable(environment, "HOME")) {
        dataHome = std::filesystem::path(*home) / ".local/share";
    }
    if (dataHome) {
        roots.flatpakInstallations.push_back({*dataHome / "flatpak", core::InstallScope::user});
        roots.applicationsDirectories.push_back({*dataHome / "applications", true});
    }

    // An elevated run may have been handed the user's XDG_DATA_DIRS (sudo -E), whose folders in
    // the user's home (the user's Flatpak exports) or the user's other places are the user's
    // own: read as the user's.
    const std::optional<std::string> home = InstalledDesktopUserFileAccess() != nullptr
                                                ? NonEmptyVariable(environment, "HOME")
                                                : std::nullopt;
    const std::string dataDirs =
        NonEmptyVariable(environment, "XDG_DATA_DIRS").value_or("/usr/local/share:/usr/share");
    std::string_view rest(dataDirs);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view piece = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        // An empty piece would become the relative folder "applications", so "/a::/b" gives just
        // /a/applications and /b/applications.
        if (!piece.empty()) {
            const std::filesystem::path folder = std::filesystem::path(piece) / "applications";
            // Normalised as text, so /home/u/../x/applications is compared as
            // /home/x/applications.
            const bool users = home && (IsPathWithin(folder.lexically_normal().native(), *home) ||
                                        LiesInDesktopUserPlace(folder.native()));
            roots.applicationsDirectories.push_back({folder, users});
        }
    }
    roots.programSearchPath = environment("PATH").value_or(std::string());
    return roots;
}

}  // namespace kavo::providers
