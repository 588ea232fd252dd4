#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kavo::providers {

// Parses the kernel's processor-list syntax ("0-3,8,10-11") into ascending unique numbers.
// Malformed text fails whole rather than yielding a partial list.
std::optional<std::vector<std::uint32_t>> ParseCpuList(std::string_view text);

}  // namespace kavo::providers
