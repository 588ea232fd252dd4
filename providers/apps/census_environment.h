#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavo::providers {

// One environment variable by name: nothing when unset. The census and autostart readers take
// the environment through this so that tests can give them one of their own.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment, with the desktop user's home variables in place of the
// process's own once SetDesktopUserHomeVariables was called.
EnvironmentLookup ProcessEnvironment();

// For an elevated run, whose own HOME, XDG homes and XDG search lists are root's: the user's
// values of the variables named (HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CONFIG_DIRS,
// XDG_DATA_DIRS), an empty value standing for unset. Called once at start, before any thread
// reads the environment.
void SetDesktopUserHomeVariables(std::vector<std::pair<std::string, std::string>> variables);

// For an elevated run: the folders whose contents are the desktop user's to choose (the home,
// the user's runtime folder, the temporary folders). Called once at start, before any thread
// reads them.
void SetDesktopUserPlaces(std::vector<std::string> folders);
// Whether `path`, taken as written, may lie in one of those places: it does, it is relative (the
// working folder decides), or a ".." in it leaves where it leads to the links on the way. Always
// false while no places are set. A lexical test: nothing is looked at.
bool LiesInDesktopUserPlace(std::string_view path);

// The value when the variable is set and not empty.
std::optional<std::string> NonEmptyVariable(const EnvironmentLookup& environment, const char* name);

}  // namespace kavo::providers
