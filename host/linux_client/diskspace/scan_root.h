#pragma once

#include <string>
#include <string_view>

// How the Disk Space scan reaches its roots and the folders it reopens below them.
namespace kavo::host::linux_client::diskspace {

// Whether links on the way to a root are followed. An elevated run scans folders that the
// desktop user named or controls (a picked folder, --scan=, the home), and any folder on the
// way could be a link the user made into one of root's: there a root is reached without
// following a link anywhere on its path, and a link refuses it.
enum class ScanRootLinks { follow, refuse };

// refuse in an elevated run, follow otherwise.
ScanRootLinks ScanRootLinksOfThisRun();

// `path` held without being opened for reading (O_PATH), links on the way followed or refused
// as `links` says; -1 with errno set, ELOOP for a refused link.
int OpenScanRoot(const std::string& path, ScanRootLinks links);

// The folder `relative` below the held folder `base`, opened for reading, reached without
// following a link and without leaving base's file system; -1 with errno set.
int OpenFolderBelow(int base, std::string_view relative);

// A folder, reached as OpenScanRoot reaches it.
bool IsScanRootFolder(const std::string& path, ScanRootLinks links);

}  // namespace kavo::host::linux_client::diskspace
