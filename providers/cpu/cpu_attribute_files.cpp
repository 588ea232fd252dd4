/*
 * Reads small per-processor number files through descriptors kept between samples. Track has to
 * come first: it sets the directory BuildPath starts from and drops descriptors opened for another
 * directory or processor list. ReadUnsigned then picks the slot for a processor and attribute, and
 * its calls share one path string and one buffer.
 */
#include "providers/cpu/cpu_attribute_files.h"

#include <charconv>

#include "providers/kept_file.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {
namespace {

constexpr std::uint64_t kAttributeCap = 4096;

}  // namespace

const char* CpuAttributePath(CpuAttribute attribute) noexcept {
    switch (attribute) {
        case CpuAttribute::currentFrequency:
            return "cpufreq/scaling_cur_freq";
        case CpuAttribute::minimumFrequency:
            return "cpufreq/scaling_min_freq";
        case CpuAttribute::maximumFrequency:
            return "cpufreq/scaling_max_freq";
        case CpuAttribute::energyPerfBias:
            return "power/energy_perf_bias";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

void CpuAttributeFiles::Track(const std::filesystem::path& cpuDirectory,
                              const std::vector<std::uint32_t>& processors) {
    // The lists are compared in order, so the same processors in another order also drop the
    // files.
    if (directory_ == cpuDirectory.native() && processors_ == processors) {
        return;
    }
    directory_ = cpuDirectory.native();
    processors_ = processors;
    for (auto& files : files_) {
        for (KeptFd& file : files) {
            file = KeptFd();
        }
    }
}

std::optional<std::uint64_t> CpuAttributeFiles::ReadUnsigned(std::uint32_t processor,
                                                             CpuAttribute attribute) {
    // Slots go by processor number, not by place in the list: processor 7 alone needs eight.
    if (files_.size() <= processor) {
        files_.resize(static_cast<std::size_t>(processor) + 1);
    }
    KeptFd& file = files_[processor][static_cast<std::size_t>(attribute)];
    // Built every time, into kept room: a failed read of an open file opens it again.
    BuildPath(processor, attribute);
    const BufferedFileRead read =
        ReadKeptOrReopen(file, path_.c_str(), kAttributeCap, PieceEnd::shortPiece, buffer_);
    std::uint64_t value = 0;
    if (!read.complete || !ParseTrimmedUInt64(read.contents, &value)) {
        return std::nullopt;
    }
    return value;
}

void CpuAttributeFiles::BuildPath(std::uint32_t processor, CpuAttribute attribute) {
    // A 32-bit number has at most ten digits, so to_chars always has room.
    char number[16];
    const auto end = std::to_chars(number, number + sizeof number, processor).ptr;
    path_.assign(directory_)
        .append("/cpu")
        .append(number, end)
        .append("/")
        .append(CpuAttributePath(attribute));
}

}  // namespace kavo::providers
