#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "providers/dbus/sd_bus_types.h"

namespace kavo::providers {

inline constexpr std::size_t kUnitFileCensusCap = 4096;

struct UnitFileCensusEntry {
    std::string path;   // as systemd reports it
    std::string state;  // systemd's unit-file state word, unchanged
};

// The installed service unit files. Until a census arrives: neither complete nor failed, and
// no message.
struct SystemdUnitFileInventory {
    std::map<std::string, UnitFileCensusEntry> files;  // by file name, at most 4096
    bool complete = false;
    bool failed = false;
    std::string message;
};

// A name longer than ".service" that ends in it: the names the services inventories keep.
bool IsServiceUnitName(std::string_view name) noexcept;

// Reads "(ss)" entries (path, state) of a reply positioned inside its array into `files`, by
// file name, the last entry winning. Template and alias unit files are skipped. False when an
// entry could not be read; true at the end of the array or at the cap.
bool ParseUnitFileCensusReply(sd_bus_message* reply,
                              std::map<std::string, UnitFileCensusEntry>& files);

// One census over a system bus connection of its own (30 s method-call timeout). Blocks: it
// belongs on a background thread.
SystemdUnitFileInventory CollectUnitFileCensus();

}  // namespace kavo::providers
