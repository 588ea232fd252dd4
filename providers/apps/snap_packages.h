/*
 * Declares the record for one installed snap, the reader that fills such records and the step that
 * adds them to the application rows.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "providers/apps/installed_app_rows.h"

namespace kavo::providers {

// One snap mounted below the snap mount folder.
struct SnapPackage {
    std::string name;
    std::string version;
    // Last component of the "current" link's target; empty when the link could not be read.
    std::string revision;
    // Empty when the package file was not found, which differs from a size of zero.
    std::optional<std::uint64_t> snapFileBytes;
    std::uint64_t stamp = 0;  // the package file's, else snap.yaml's
};

inline constexpr std::size_t kMaxSnapMountEntries = 4096;

std::vector<SnapPackage> ReadSnapPackages(const std::filesystem::path& mountRoot,
                                          const std::filesystem::path& snapsDirectory,
                                          const std::stop_token& stop);

void AppendSnapRows(InstalledAppRowSet& rows, const std::vector<SnapPackage>& snaps,
                    const core::ValueProvenance& provenance);

}  // namespace kavo::providers
