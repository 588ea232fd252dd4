#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace kavo::test_support {

// What a process holds, by descriptor: where each one leads, as /proc/<pid>/fd shows it.
inline std::map<int, std::string> DescriptorsOf(pid_t pid) {
    std::map<int, std::string> found;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        found[std::stoi(entry.path().filename().string())] =
            std::filesystem::read_symlink(entry.path(), error).string();
    }
    return found;
}

}  // namespace kavo::test_support
