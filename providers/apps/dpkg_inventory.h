#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include "providers/apps/installed_app_rows.h"

namespace kavo::providers {

struct DpkgPackage {
    std::string name;  // "name:arch" when the name alone is not unique
    std::string architecture;
    std::string version;
    std::string maintainer;
    std::optional<std::uint64_t> installedSizeBytes;
};

// The dpkg database as last read; kept between censuses and read again only when the status
// file's modification stamp changes.
struct DpkgInventory {
    bool valid = false;
    std::uint64_t statusStamp = 0;
    std::vector<DpkgPackage> packages;
    std::unordered_map<std::string, std::size_t> desktopFileOwners;  // path -> package position
    std::vector<std::uint64_t> listStamps;  // per package; 0 without a file list
};

inline constexpr std::uint64_t kDpkgStatusBudget = 67108864;
inline constexpr std::size_t kMaxDpkgPackages = 65536;

// Refreshes `inventory` in place. A stop leaves it as it was, so the next census reads again.
void ReadDpkgInventory(DpkgInventory& inventory, const std::filesystem::path& statusFile,
                       const std::filesystem::path& infoDirectory, const std::stop_token& stop);

// The installed packages of a status file, reading at most `budget` bytes.
std::vector<DpkgPackage> ParseDpkgStatus(std::istream& stream, std::uint64_t budget);

// The package's file list in the info folder, or an empty path.
std::filesystem::path DpkgListFilePath(const std::filesystem::path& infoDirectory,
                                       const DpkgPackage& package);

void AppendDpkgRows(InstalledAppRowSet& rows, const DpkgInventory& inventory,
                    const core::ValueProvenance& provenance);

}  // namespace kavo::providers
