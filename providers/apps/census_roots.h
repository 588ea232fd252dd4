#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/model/enumerations.h"
#include "providers/apps/census_environment.h"

namespace kavo::providers {

struct FlatpakInstallationRoot {
    std::filesystem::path root;
    core::InstallScope scope = core::InstallScope::machine;
};

struct ApplicationsDirectory {
    std::filesystem::path directory;
    // Under the user's data home rather than from XDG_DATA_DIRS, or, in an elevated run (with a
    // desktop user's file access installed), from XDG_DATA_DIRS but in the user's home.
    bool user = false;
};

// Where the installed-applications census looks. Built once from the environment; later
// changes of the environment do not reach a record already built.
struct InstalledAppCensusRoots {
    std::filesystem::path dpkgStatusFile;
    std::filesystem::path dpkgInfoDirectory;
    std::vector<FlatpakInstallationRoot> flatpakInstallations;  // system first
    std::filesystem::path snapMountDirectory;
    std::filesystem::path snapdSnapsDirectory;
    std::filesystem::path snapdDesktopApplicationsDirectory;
    std::vector<ApplicationsDirectory> applicationsDirectories;  // highest precedence first
    // PATH, where a desktop entry's program named without a folder is looked up; empty when
    // unset.
    std::string programSearchPath;
};

// Reads HOME, XDG_DATA_HOME, XDG_DATA_DIRS and PATH; touches no file.
InstalledAppCensusRoots DefaultInstalledAppCensusRoots(
    const EnvironmentLookup& environment = ProcessEnvironment());

}  // namespace kavo::providers
