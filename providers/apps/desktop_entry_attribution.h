#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "providers/apps/dpkg_inventory.h"
#include "providers/apps/flatpak_apps.h"
#include "providers/apps/installed_app_rows.h"

namespace kavo::providers {

// What one census knows about the packages, for attaching desktop entries to their rows.
struct DesktopEntryAttributionContext {
    const DpkgInventory* dpkgInventory = nullptr;
    const std::vector<FlatpakApp>* flatpakApps = nullptr;
    std::filesystem::path snapdDesktopDirectory;
    std::optional<std::filesystem::path> canonicalSnapRoot;
    // PATH, for a program written without a folder; the working directory is never used.
    std::string programSearchPath;
};

// Attaches the entry to the dpkg, Flatpak or snap row that installed it, or appends an
// AppImage or desktop-entry row of its own.
void ClassifyDesktopEntry(InstalledAppRowSet& rows, const DesktopApplicationEntry& entry,
                          const DesktopEntryAttributionContext& context,
                          const core::ValueProvenance& provenance);

// The snap that installed the entry, or empty.
std::string SnapNameForDesktopEntry(const DesktopApplicationEntry& entry,
                                    const std::optional<std::filesystem::path>& canonicalEntryPath,
                                    const std::filesystem::path& snapdDesktopDirectory,
                                    const std::optional<std::filesystem::path>& canonicalSnapRoot);

// The program an Exec line starts: "env" and assignments skipped, double quotes honoured.
std::optional<std::string> DesktopExecProgram(std::string_view exec);

// A name ending in ".AppImage", in any case.
bool EndsWithAppImage(std::string_view text);

// The AppImage file the program names, or nothing. The program of a desktop user's own entry
// (`userEntry`) is resolved as LookAtUserPath looks.
std::optional<std::string> AppImagePathForProgram(const std::string& program,
                                                  std::string_view searchPath, bool userEntry);

// The AppImage's row; its size and date come from a look at the file, as LookAtUserPath looks
// for a desktop user's own entry, so a link to what only root may read shows neither.
core::InstalledAppSnapshot MakeAppImageRow(const DesktopApplicationEntry& entry,
                                           const std::string& path,
                                           const core::ValueProvenance& provenance);

}  // namespace kavo::providers
