#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Folders that only root can change, for what an elevated run keeps to itself (its instance
// lock, the settings and caches libraries write on their own) instead of the desktop user's
// home, whose folders and links the user controls.
namespace kavo::host::linux_client {

// Whether `folder` is reached from "/" without a link and every folder on the way belongs to
// root and is writable by nobody else, except a sticky one on the way (as /tmp is: nobody else
// may move or remove root's entries there). `folder` itself must be writable by root alone.
bool IsRootPrivateFolder(const std::filesystem::path& folder);

// `parent`/`name`, made owner-only when missing, when both pass IsRootPrivateFolder.
std::optional<std::filesystem::path> RootPrivateSubfolder(const std::filesystem::path& parent,
                                                          const std::string& name);

// A fresh owner-only folder in /tmp named `stem`, this process's id, "-" and six random
// characters. Never under TMPDIR: in an elevated run that is the desktop user's to choose. The
// folder is this process's alone: locked while it lives, and removed with whatever is in it when
// the process ends, also by SIGINT or SIGTERM. One whose process ended otherwise is removed by
// RemoveStaleRootPrivateFolders.
std::optional<std::filesystem::path> MakeRootPrivateTemporaryFolder(const std::string& stem);

// Removes the folders that MakeRootPrivateTemporaryFolder made in /tmp for processes that have
// ended without removing them (killed, crashed), with what is in them. A folder whose process
// still runs, or that is not root's alone, is left as it is.
void RemoveStaleRootPrivateFolders();

}  // namespace kavo::host::linux_client
