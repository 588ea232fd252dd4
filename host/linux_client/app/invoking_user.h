#pragma once

#include <filesystem>

namespace kavo::host::linux_client {

bool IsRunningAsRoot();

// Fixes the environment of a run elevated for a desktop user.
void AdjustElevatedEnvironment();

// Gives the directory and everything below it to the desktop user of an elevated run.
void ChownTreeToInvokingUser(const std::filesystem::path& directory);

}  // namespace kavo::host::linux_client
