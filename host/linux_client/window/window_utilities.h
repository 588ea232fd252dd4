#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/session_snapshot.h"

class QString;
class QWidget;

namespace kavo::host::linux_client {

// The maker's web site; help pages and hints append their paths to it.
inline constexpr char kProductSite[] = "https://kavo-task-manager.github.io";

// "session|<number>|<discriminator>|<length>:<id>": the length prefix keeps the key
// unambiguous whatever the id text holds. Entries of expandedUserIDs and Users-page row ids.
std::string SessionRowKey(const core::SessionSnapshot& session);
std::string SessionRowKey(const core::SessionKey& key);

// "<kind word>:<device id>" for each device, in the given order: the performanceDeviceOrder
// entries.
std::vector<std::string> DeviceOrderKeys(const core::DeviceSnapshot* devices, std::size_t count);

// A copy of `items` with the block [first, last] moved before the item that stood at
// `destination` (at the end for `count`); an invalid or no-op request returns the copy as is.
std::vector<std::string> MoveStringBlock(const std::string* items, std::size_t count,
                                         std::size_t first, std::size_t last,
                                         std::size_t destination);

// Copies `text` to the clipboard; nothing without one.
void CopyTextToClipboard(const QString& text);

// Brings a window forward: a minimised one shown normal, any other shown; then raised and
// activated.
void ShowRaiseAndActivate(QWidget* window);

// Lets Tab reach a clickable widget and rings it while it has keyboard focus; null is ignored.
void EnableKeyboardFocusRing(QWidget* widget, int radius);

}  // namespace kavo::host::linux_client
