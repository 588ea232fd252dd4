#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/json/json_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)kavo::core::ParseJson(text);
    return 0;
}
