#pragma once

#include <filesystem>
#include <string>

namespace kavo::test_support {

// A file or folder under tests/fixtures/.
inline std::filesystem::path FixturePath(const std::string& relative) {
    return std::filesystem::path(KAVO_FIXTURES_DIR) / relative;
}

}  // namespace kavo::test_support
