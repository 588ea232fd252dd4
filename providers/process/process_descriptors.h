#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/observed_value.h"
#include "providers/process/process_directory.h"
#include "providers/process/sampled_process.h"

namespace kavo::providers {

// Fills `linuxFileDescriptorCount` from the process's "fd" directory. A count younger than
// one second is reused as stale instead of listing the directory again; when listing fails,
// a count younger than two seconds stands in.
void CountProcessDescriptors(const ProcessDirectory& directory, DescriptorCountCache& cache,
                             const core::SampleRequest& request, std::uint64_t observationTime,
                             SampledProcess& record);

// The process's control-group path: the unified hierarchy's when present, else the systemd
// one, else the first listed; empty when unknown.
std::string ReadProcessCgroup(const ProcessDirectory& directory);
std::string ReadProcessCgroup(const std::filesystem::path& procRoot, std::int32_t pid);
// The same choice among the lines of a cgroup file's text; a view into it.
std::string_view SelectCgroupPath(std::string_view text);

// Fills `linuxCgroup` and marks processes that run in a desktop application's scope unit.
void ApplyProcessCgroup(const ProcessDirectory& directory,
                        const core::ValueProvenance& procfsProvenance, SampledProcess& record);
// The same through a read buffer the caller reuses; true when the file was read.
bool ApplyProcessCgroup(const ProcessDirectory& directory,
                        const core::ValueProvenance& procfsProvenance, std::vector<char>& buffer,
                        SampledProcess& record);

// Gives all processes of one application scope the name of its oldest process.
void NameApplicationGroups(std::vector<SampledProcess>& samples);

struct ProcessDescriptorEntry {
    enum Kind : std::uint8_t { path = 0, socket = 1, pipe = 2, other = 3 };
    std::string text;
    std::uint8_t kind = other;
};

// The text shown for one descriptor's link target in the process details.
ProcessDescriptorEntry DescribeDescriptorTarget(const std::string& target);

}  // namespace kavo::providers
