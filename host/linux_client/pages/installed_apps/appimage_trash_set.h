#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/linux_client/pages/installed_apps/uninstall_plan.h"
#include "providers/apps/census_roots.h"

// An AppImage belongs to no package manager: it is removed by moving the file and every desktop
// entry that launches it to the Trash, where the user can still take it back.
namespace kavo::host::linux_client::installed_apps {

// The program an Exec value starts: environment assignments and "env" passed over; a name
// ending in ".appimage" (any case) as written, anything else only when its canonical path
// ends so.
std::optional<std::string> LauncherProgram(std::string_view exec);

// The AppImage itself, then the desktop files whose launcher program is exactly `appImage`.
std::vector<std::filesystem::path> FindAppImageTrashPaths(
    const std::string& appImage, const std::vector<providers::ApplicationsDirectory>& directories);

// Resolution of an AppImage plan: what goes to the Trash, and what that means.
void ResolveAppImage(Plan& plan, const std::vector<providers::ApplicationsDirectory>& directories);

// Moves the plan's paths to the Trash in order and counts what went; true when all did.
bool MovePlanToTrash(Plan& plan);

// The message of a plan that did not move everything.
QString TrashFailureMessage(const Plan& plan);

}  // namespace kavo::host::linux_client::installed_apps
