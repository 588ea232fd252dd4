#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kavo::providers {

// One environment variable by name: nothing when unset. The census and autostart readers take
// the environment through this so that tests can give them one of their own.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment.
EnvironmentLookup ProcessEnvironment();

// The value when the variable is set and not empty.
std::optional<std::string> NonEmptyVariable(const EnvironmentLookup& environment, const char* name);

}  // namespace kavo::providers
