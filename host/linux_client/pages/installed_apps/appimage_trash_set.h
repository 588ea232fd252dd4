#pragma once

#include <sys/types.h>

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/pages/installed_apps/uninstall_plan.h"
#include "providers/apps/census_roots.h"

// An AppImage belongs to no package manager: it is removed by moving the file and every desktop
// entry that launches it to the Trash, where the user can still take it back.
//
// From an elevated run root would follow every link the user placed in the Trash or above it,
// so there the move, and the look at each file's size, happen in a child that became the user:
// the kernel then applies the user's rights to each link on the way.
namespace kavo::host::linux_client::installed_apps {

// Who moves files to the Trash: this process through Qt, or a child dropped to `user`.
struct TrashMover {
    bool asInvokingUser = false;
    InvokingUserInfo user;
    std::vector<gid_t> groups;
    // The folder that holds "Trash" (the user's data home).
    std::filesystem::path dataHome;
};

// This process's way: as the invoking user in an elevated run with a known desktop user,
// through Qt otherwise.
TrashMover CurrentTrashMover();

// What became of one path: moved, or why not, and its size as the user saw it before (-1 when
// it could not be told).
struct TrashMoveResult {
    bool moved = false;
    QString error;
    qint64 size = -1;
};

// Moves each path into `mover.dataHome`/Trash as `mover.user`, writing its ".trashinfo" with
// `deletedAt`; one result per path, in order. Nothing is moved across file systems.
std::vector<TrashMoveResult> MoveToTrashAsUser(const std::vector<std::filesystem::path>& paths,
                                               const TrashMover& mover, const QDateTime& deletedAt);

// The AppImage an Exec value starts, as the census tells it (AppImagePathForProgram):
// environment assignments and "env" passed over; a name ending in ".appimage" (any case) as
// written, anything else (a bare name found on `searchPath`) only when its canonical path ends
// so, resolved with the user's rights for a desktop user's own entry (`userEntry`).
std::optional<std::string> LauncherProgram(std::string_view exec, std::string_view searchPath,
                                           bool userEntry);

// The AppImage itself, then the desktop files whose launcher program is exactly `appImage`.
std::vector<std::filesystem::path> FindAppImageTrashPaths(
    const std::string& appImage, const std::vector<providers::ApplicationsDirectory>& directories);

// Resolution of an AppImage plan: what goes to the Trash, and what that means.
void ResolveAppImage(Plan& plan, const std::vector<providers::ApplicationsDirectory>& directories);

// Moves the plan's paths to the Trash in order and counts what went; true when all did.
bool MovePlanToTrash(Plan& plan, const TrashMover& mover = CurrentTrashMover());

// The message of a plan that did not move everything.
QString TrashFailureMessage(const Plan& plan);

}  // namespace kavo::host::linux_client::installed_apps
