#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kavo::providers {

// One environment variable by name: nothing when unset. The census and autostart readers take
// the environment through this so that tests can give them one of their own.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment, with the desktop user's home variables in place of the
// process's own once SetDesktopUserHomeVariables was called.
EnvironmentLookup ProcessEnvironment();

// For an elevated run, whose own HOME and XDG homes are root's: the user's values of the
// variables named (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME), an empty value standing for unset.
// Called once at start, before any thread reads the environment.
void SetDesktopUserHomeVariables(std::vector<std::pair<std::string, std::string>> variables);

// The value when the variable is set and not empty.
std::optional<std::string> NonEmptyVariable(const EnvironmentLookup& environment, const char* name);

}  // namespace kavo::providers
