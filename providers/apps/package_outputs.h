#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the application remover reads from the package tools it asks before a removal: apt-get's
// simulated removal and rpm's owner query. Plain text in, plain records out, so arbitrary tool
// output can be fed to them without a process or a GUI.
namespace kavo::providers {

// The last `count` lines of `text` that are not empty once trailing blanks and carriage
// returns are cut, joined with '\n'.
std::string LastNonEmptyLines(std::string_view text, std::size_t count);

// Package names that reach a tool's argument list. None of them may start with '-', so none
// can be read as an option.
bool IsDebianPackageKey(std::string_view key);  // "name" or "name:arch"
bool IsSnapName(std::string_view name);
bool IsFlatpakApplicationId(std::string_view id);

// What `apt-get -s remove <key>` printed.
struct AptSimulation {
    // apt warned that essential packages would go.
    bool essential = false;
    // Every package a "Remv " line names, in output order.
    std::vector<std::string> removed;
    // Those of them that are not the requested package itself.
    std::vector<std::string> alsoRemoved;
};
AptSimulation ParseAptSimulation(std::string_view output, std::string_view key);

// The one package rpm names as the owner of a file, or nothing when the query failed, named
// nothing, named two packages or printed anything that is not a package name.
std::optional<std::string> ParseRpmOwner(int exitCode, std::string_view output);

}  // namespace kavo::providers
