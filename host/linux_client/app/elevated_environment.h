#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The start-up fix-up of an elevated run: the environment is made to describe the desktop
// user, so every folder derived from it is that user's.
namespace kavo::host::linux_client {

// One edit of the process environment; no value removes the variable.
struct EnvironmentChange {
    std::string name;
    std::optional<std::string> value;

    bool operator==(const EnvironmentChange&) const = default;
};

using PresentVariables = std::vector<std::pair<std::string, std::string>>;

// Root's home from the password database; "/root" when root has no entry.
std::string RootHomeDirectory();

// Must run while the process still has a single thread.
void AdjustElevatedEnvironment();

std::vector<EnvironmentChange> ElevatedEnvironmentChanges(const std::string& userHome,
                                                          const std::string& rootHome,
                                                          const PresentVariables& present);

}  // namespace kavo::host::linux_client
