/*
 * Looks for fontconfig cache files whose header holds a higher version than their name says and,
 * if there are some, prints a warning and may move this process to a private cache.
 * ApplyFontCacheGuard drives this: it reads the environment, scans each candidate folder, tries
 * the private cache if all finds lie in the user cache folder, and words the warning by whether
 * that worked. SetUpPrivateFontCache changes the process environment for the length of one call,
 * so no other thread may be reading it then. KeepFontconfigOutOfHome stands apart and shares no
 * state with the rest.
 */
#include "host/linux_client/app/font_cache_guard.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>


namespace kavo::host::linux_client {
namespace {

constexpr std::uint32_t kFontCacheMagic = 0xFC02FC04u;
constexpr int kFontCacheListingCap = 4096;
constexpr const char kFontCacheMarker[] = ".cache-";

// Reads the number after the last marker: "ab.cache-9" gives 9, while ".cache-9" gives nothing
// because no name stands before the marker. At most six digits are taken, so the value stays at or
// below 999999 and cannot overflow.
std::optional<std::int32_t> FontCacheNameVersion(const std::string& name) {
    const std::size_t marker = name.rfind(kFontCacheMarker);
    if (marker == std::string::npos || marker == 0) return std::nullopt;
    const std::string digits = name.substr(marker + std::strlen(kFontCacheMarker));
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    std::int32_t version = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        version = version * 10 + (c - '0');
    }
    return version;
}

// Non-blocking and regular files only: a FIFO or device named like a cache must not hang
// the start.
std::optional<std::int32_t> FontCacheHeaderVersion(int folder, const char* name) {
    const int descriptor = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    std::uint32_t header[2] = {0, 0};
    ssize_t received = 0;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
        received = ::read(descriptor, header, sizeof header);
    ::close(descriptor);
    // A file shorter than the two words gives a short read and counts as no cache. The words are
    // compared in this machine's byte order, so a header written in the other order fails the
    // magic test too.
    if (received != static_cast<ssize_t>(sizeof header) || header[0] != kFontCacheMagic)
        return std::nullopt;
    return static_cast<std::int32_t>(header[1]);
}

// Makes the private cache folder and points the loaded fontconfig at it for its start-up.
bool SetUpPrivateFontCache(const std::filesystem::path& privateFolder) {
    // The process's own cache folder: in an elevated run HOME and XDG_CACHE_HOME are root's.
    std::error_code error;
    std::filesystem::create_directories(privateFolder / "fontconfig", error);
    if (error) {
        const std::string line = "KAVO: no private font cache: " +
                                 (privateFolder / "fontconfig").string() + ": " + error.message() +
                                 "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        return false;
    }

    // RTLD_NOLOAD gives a handle only if the library is already in the process; it never brings
    // fontconfig in by itself.
    void* library = ::dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) return false;
    using FcInitFunction = int (*)();
    using FcRescanFunction = int (*)(void*, int);
    auto* initialise = reinterpret_cast<FcInitFunction>(::dlsym(library, "FcInit"));
    auto* rescan =
        reinterpret_cast<FcRescanFunction>(::dlsym(library, "FcConfigSetRescanInterval"));
    if (initialise == nullptr || rescan == nullptr) {
        ::dlclose(library);
        return false;
    }
    // setenv may invalidate the string getenv returned, so the old value is copied first. Unset is
    // kept apart from empty, so that each can be put back as it was.
    const char* previous = std::getenv("XDG_CACHE_HOME");
    const std::optional<std::string> remembered =
        previous ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("XDG_CACHE_HOME", privateFolder.c_str(), 1);
    // fontconfig works out its cache folders while it loads its configuration, so the variable has
    // to point at the private folder just across this call. Child processes started later see the
    // user's own value again.
    const int initialised = initialise();
    if (remembered)
        ::setenv("XDG_CACHE_HOME", remembered->c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
    // An interval of 0 turns off the check for changed configuration. A reload would run with the
    // restored variable and so go back to the shared cache.
    if (initialised != 0) rescan(nullptr, 0);
    ::dlclose(library);
    return initialised != 0;
}

}  // namespace

void KeepFontconfigOutOfHome() {
    // Loaded by name as the toolkit loads it; kept loaded so that the setting holds when the
    // toolkit starts it.
    void* library = ::dlopen("libfontconfig.so.1", RTLD_NOW);
    if (library == nullptr) return;
    using FcEnableHomeFunction = int (*)(int);
    if (auto* enableHome =
            reinterpret_cast<FcEnableHomeFunction>(::dlsym(library, "FcConfigEnableHome"))) {
        enableHome(0);
    }
}

std::filesystem::path UserCacheBase(const FontCacheEnvironment& environment) {
    // An empty variable counts as unset. With only HOME set to "/home/ann" the base is
    // "/home/ann/.cache"; with both empty the result is an empty path, which the callers test for.
    if (!environment.xdgCacheHome.empty()) return environment.xdgCacheHome;
    if (!environment.home.empty()) return std::filesystem::path(environment.home) / ".cache";
    return {};
}

std::vector<std::filesystem::path> FontCacheDirectories(const FontCacheEnvironment& environment) {
    std::vector<std::filesystem::path> folders;
    const std::filesystem::path base = UserCacheBase(environment);
    if (!base.empty()) folders.push_back(base / "fontconfig");
    if (!environment.home.empty())
        folders.push_back(std::filesystem::path(environment.home) / ".fontconfig");
    return folders;
}

std::vector<MisversionedCacheFile> FindMisversionedCacheFiles(const std::filesystem::path& folder) {
    std::vector<MisversionedCacheFile> found;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return found;
    for (int advances = 0; advances < kFontCacheListingCap;) {
        errno = 0;
        const dirent* entry = ::readdir(listing);
        if (entry == nullptr) break;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        // Entries that are not caches count towards the cap too, so a huge folder cannot hold up
        // the start.
        ++advances;
        const auto nameVersion = FontCacheNameVersion(entry->d_name);
        if (!nameVersion) continue;
        const auto headerVersion = FontCacheHeaderVersion(::dirfd(listing), entry->d_name);
        // Only a higher header version is a find: name 7 with header 9 is listed, name 9 with
        // header 9 or 7 is not.
        if (headerVersion && *headerVersion > *nameVersion)
            found.push_back({folder / entry->d_name, *nameVersion, *headerVersion});
    }
    ::closedir(listing);
    return found;
}

std::string FormatFontCacheWarning(const std::vector<MisversionedCacheFile>& files,
                                   const std::filesystem::path& privateFolder) {
    if (files.empty()) return {};
    const MisversionedCacheFile& first = files.front();
    std::string text =
        "KAVO: " + first.path.parent_path().string() + " holds " + std::to_string(files.size()) +
        (files.size() == 1 ? " font cache file" : " font cache files") +
        " that a newer fontconfig wrote under older versions' names (" +
        first.path.filename().string() + " holds version " + std::to_string(first.headerVersion) +
        " data). " + "Programs that read them with an older fontconfig crash";
    // An empty folder here means that no private cache is in use, so the text must not promise
    // one.
    if (!privateFolder.empty()) {
        text += "; KAVO is using its own font cache in " + (privateFolder / "fontconfig").string() +
                " instead";
    }
    text += ". Run \"fc-cache -f\" to rebuild the shared cache.\n";
    return text;
}

void ApplyFontCacheGuard() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const FontCacheEnvironment environment{cacheHome ? cacheHome : "", home ? home : ""};
    std::vector<MisversionedCacheFile> found;
    for (const auto& folder : FontCacheDirectories(environment)) {
        auto files = FindMisversionedCacheFiles(folder);
        found.insert(found.end(), files.begin(), files.end());
    }
    if (found.empty()) return;
    const std::filesystem::path base = UserCacheBase(environment);
    const std::filesystem::path userFolder = base / "fontconfig";
    std::filesystem::path privateFolder;
    // The private cache takes the place of what lies under XDG_CACHE_HOME. One find in the home
    // folder's ".fontconfig", which that variable does not move, is enough to leave it at the
    // warning.
    bool onlyUserFolder = true;
    for (const auto& file : found)
        onlyUserFolder = onlyUserFolder && file.path.parent_path() == userFolder;
    if (onlyUserFolder && !base.empty()) privateFolder = base / "KAVO" / "font-cache";
    if (!privateFolder.empty() && !SetUpPrivateFontCache(privateFolder)) privateFolder.clear();
    const std::string warning = FormatFontCacheWarning(found, privateFolder);
    std::fwrite(warning.data(), 1, warning.size(), stderr);
    std::fflush(stderr);
}

}  // namespace kavo::host::linux_client
