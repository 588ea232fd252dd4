#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A newer fontconfig can leave caches under older versions' names, and an older fontconfig
// that reads them crashes. Before the toolkit starts fontconfig, the guard looks for such
// files, warns once, and where it helps gives this process's fontconfig a private cache.
namespace kavo::host::linux_client {

struct FontCacheEnvironment {
    std::string xdgCacheHome;
    std::string home;
};

struct MisversionedCacheFile {
    std::filesystem::path path;
    std::int32_t nameVersion = 0;
    std::int32_t headerVersion = 0;
};

// Runs once, before the application object and any thread exist.
void ApplyFontCacheGuard();

// Tells fontconfig to read no configuration and keep no cache in the home folder. For an
// elevated run, before the first font: the process's home is root's, and this keeps it so even
// for a configuration that names "~".
void KeepFontconfigOutOfHome();

std::filesystem::path UserCacheBase(const FontCacheEnvironment& environment);
std::vector<std::filesystem::path> FontCacheDirectories(const FontCacheEnvironment& environment);
std::vector<MisversionedCacheFile> FindMisversionedCacheFiles(const std::filesystem::path& folder);
std::string FormatFontCacheWarning(const std::vector<MisversionedCacheFile>& files,
                                   const std::filesystem::path& privateFolder);

}  // namespace kavo::host::linux_client
