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

// A fresh owner-only folder named `stem` and six random characters in /tmp. Never under TMPDIR:
// in an elevated run that is the desktop user's to choose.
std::optional<std::filesystem::path> MakeRootPrivateTemporaryFolder(const std::string& stem);

}  // namespace kavo::host::linux_client
