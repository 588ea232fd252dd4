#include "providers/apps/census_roots.h"

#include <optional>
#include <string_view>

namespace kavo::providers {

InstalledAppCensusRoots DefaultInstalledAppCensusRoots(const EnvironmentLookup& environment) {
    InstalledAppCensusRoots roots;
    roots.dpkgStatusFile = "/var/lib/dpkg/status";
    roots.dpkgInfoDirectory = "/var/lib/dpkg/info";
    roots.snapMountDirectory = "/snap";
    roots.snapdSnapsDirectory = "/var/lib/snapd/snaps";
    roots.snapdDesktopApplicationsDirectory = "/var/lib/snapd/desktop/applications";
    roots.flatpakInstallations.push_back({"/var/lib/flatpak", core::InstallScope::machine});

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

    const std::string dataDirs =
        NonEmptyVariable(environment, "XDG_DATA_DIRS").value_or("/usr/local/share:/usr/share");
    std::string_view rest(dataDirs);
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view piece = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (!piece.empty()) {
            roots.applicationsDirectories.push_back(
                {std::filesystem::path(piece) / "applications", false});
        }
    }
    roots.programSearchPath = environment("PATH").value_or(std::string());
    return roots;
}

}  // namespace kavo::providers
