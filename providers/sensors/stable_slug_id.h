#pragma once

#include <string>
#include <string_view>

namespace kavo::providers {

// A readable, lower-case identifier for a free text, made unique by the hash of the
// original bytes. Sensor and device ids are built from it, so its output must never change.
std::string StableSlugId(std::string_view text);

}  // namespace kavo::providers
