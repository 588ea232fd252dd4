#pragma once

#include <cstdint>

namespace kavo::host::linux_client {

// One preset step of the text size from `percent`.
std::uint32_t BiggerTextSizePercent(std::uint32_t percent);
std::uint32_t SmallerTextSizePercent(std::uint32_t percent);

}  // namespace kavo::host::linux_client
