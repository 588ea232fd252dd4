#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kavo::providers {

// The unindented "key: value" lines of a YAML document; one pair of enclosing quotes is
// removed from a value, nothing is unescaped, and nested or multi-line values are not followed.
std::map<std::string, std::string> ParseYamlTopLevelScalars(std::string_view text);

}  // namespace kavo::providers
