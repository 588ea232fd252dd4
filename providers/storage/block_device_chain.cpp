/*
 * Walks from a path to the block devices beneath it: each canonical path component found in
 * class/block goes into one shared set, and that same set keeps the recursion through "slaves"
 * from following a device twice.
 */
#include "providers/storage/block_device_chain.h"

#include <system_error>
#include <vector>

namespace kavo::providers {

namespace {

constexpr std::int32_t kDeepestStack = 8;

}  // namespace

void CollectBlockDeviceChain(const std::filesystem::path& path,
                             const std::filesystem::path& sysRoot, std::int32_t depth,
                             std::set<std::string>& names) {
    if (depth > kDeepestStack) {
        return;
    }
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(path, error);
    if (error) {
        return;
    }
    const std::filesystem::path classBlock = sysRoot / "class" / "block";
    for (const std::filesystem::path& component : canonical) {
        const std::string& name = component.native();
        if (name.empty() || name == "/") {
            continue;
        }
        const std::filesystem::path entry = classBlock / component;
        // The existence test comes first, so a path component that is no block device, such as
        // "devices", stays out of the set.
        if (!std::filesystem::exists(std::filesystem::symlink_status(entry, error)) ||
            !names.insert(name).second) {
            continue;
        }
        // The names are gathered before any is followed, so one directory's walk is over before
        // the next level starts its own.
        std::vector<std::string> below;
        std::filesystem::directory_iterator slaves(entry / "slaves", error);
        for (; !error && slaves != std::filesystem::directory_iterator(); slaves.increment(error)) {
            below.push_back(slaves->path().filename().native());
        }
        for (const std::string& lower : below) {
            CollectBlockDeviceChain(classBlock / lower, sysRoot, depth + 1, names);
        }
    }
}

}  // namespace kavo::providers
