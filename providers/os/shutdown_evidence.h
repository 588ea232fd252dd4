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

// The evidence read on the first call, from that call's paths, and kept for the lifetime of
// the process: it only changes across a reboot. Later calls return it whatever they pass.
const ShutdownEvidence& ProcessShutdownEvidence(
    const std::filesystem::path& pstoreDirectory = kDefaultPstoreDirectory,
    const std::filesystem::path& wtmpPath = kDefaultWtmpPath);

// The system record's last-boot reason, source "linux.boot", with the pass's stamps from
// `provenance`; without evidence it keeps notYetAvailable.
core::ObservedValue<std::string> LastBootReasonValue(const ShutdownEvidence& evidence,
                                                     core::ValueProvenance provenance);

}  // namespace kavo::providers
