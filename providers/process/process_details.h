#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/model/process_snapshot.h"
#include "providers/process/process_descriptors.h"

namespace kavo::providers {

// How one part of the details was read.
enum class DetailReadStatus : std::uint8_t {
    unavailable = 0,   // not read, or failed for a reason other than access
    accessDenied = 1,  // the system refused access
    available = 2,     // read; the list may still be empty
};

// What the process inspector shows of one process. Arguments and environment may hold
// secrets: they are shown to the user and never written to a log.
struct ProcessDetails {
    DetailReadStatus argumentsStatus = DetailReadStatus::unavailable;
    std::vector<std::string> arguments;
    DetailReadStatus environmentStatus = DetailReadStatus::unavailable;
    std::vector<std::string> environment;  // "NAME=value" as the process holds them
    DetailReadStatus descriptorsStatus = DetailReadStatus::unavailable;
    // Ascending by descriptor number; past the cap, one summary entry of kind other.
    std::vector<ProcessDescriptorEntry> descriptors;
};

inline constexpr std::uint64_t kProcessDetailsListCap = 4194304;
inline constexpr std::size_t kDescribedDescriptorLimit = 4096;

// The details of exactly the process `key` names, or the empty record when it is gone, was
// replaced while being read, or could not be read at all.
ProcessDetails ReadProcessDetails(const core::ProcessKey& key,
                                  const std::filesystem::path& procRoot = "/proc");

// Fills `record` from <procRoot>/<pid> without any identity check.
void BuildProcessDetails(ProcessDetails& record, std::int32_t pid,
                         const std::filesystem::path& procRoot);

// Splits a file of NUL-terminated strings; a final NUL adds no empty element.
void ReadNulSeparatedList(const std::filesystem::path& file, std::vector<std::string>& list,
                          DetailReadStatus& status);

}  // namespace kavo::providers
