#pragma once

#include <filesystem>
#include <string>

#include "core/model/observed_value.h"

namespace kavo::providers {

// How the previous boot ended, when anything that survives a reboot says so.
struct ShutdownEvidence {
    std::string text;  // empty unless present
    bool present = false;
};

inline constexpr char kDefaultPstoreDirectory[] = "/sys/fs/pstore";
inline constexpr char kDefaultWtmpPath[] = "/var/log/wtmp";

// A panic record in the persistent-storage directory wins; otherwise the login accounting
// file decides between an orderly shutdown and none before the last boot. Missing or
// unreadable files give no answer; nothing is logged.
ShutdownEvidence ReadShutdownEvidence(const std::filesystem::path& pstoreDirectory,
                                      const std::filesystem::path& wtmpPath);

// The evidence from the default paths, read on the first call and kept for the lifetime of
// the process: the files only change across a reboot.
const ShutdownEvidence& ProcessShutdownEvidence();

// The system record's last-boot reason, source "linux.boot", with the pass's stamps from
// `provenance`; without evidence it keeps notYetAvailable.
core::ObservedValue<std::string> LastBootReasonValue(const ShutdownEvidence& evidence,
                                                     core::ValueProvenance provenance);

}  // namespace kavo::providers
