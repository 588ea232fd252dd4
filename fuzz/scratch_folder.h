#pragma once
// A private folder under /tmp for a fuzz target's fixture files, made once and removed at exit.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline const std::filesystem::path& ScratchFolder(const char* name) {
    static const std::filesystem::path folder = [name] {
        std::string pattern = std::string("/tmp/kavo-fuzz-") + name + "-XXXXXX";
        const char* made = ::mkdtemp(pattern.data());
        if (made == nullptr) std::abort();
        return std::filesystem::path(made);
    }();
    // Registered after the folder exists, so it runs before the folder's own destructor.
    static const bool removedAtExit = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(ScratchFolder(nullptr), ignored);
    }) == 0;
    (void)removedAtExit;
    return folder;
}
