#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/model/observed_value.h"
#include "core/model/system_record.h"

namespace kavo::providers {

// What the firmware's memory-device structures say about the installed modules.
struct SmbiosMemorySummary {
    std::uint64_t speedTransfersPerSecond = 0;
    bool hasSpeed = false;
    std::uint64_t populatedSlotCount = 0;
    std::uint64_t totalSlotCount = 0;
    std::string formFactor;  // one word, "Mixed" or empty
    std::string memoryType;  // one word, "Mixed" or empty
};

// Walks a raw SMBIOS structure table (no entry point in front). Never reads past `count`;
// a truncated table yields what was counted before the damage.
SmbiosMemorySummary ParseSmbiosMemoryDevices(const std::uint8_t* bytes, std::uint64_t count);

// Outcome of one attempt to read the DMI table.
enum SmbiosProbeStatus : std::int32_t {
    kSmbiosProbeRead = 0,
    kSmbiosProbeAccessDenied = 1,
    kSmbiosProbeNoTable = 2,
    kSmbiosProbeFailed = 3,
};

struct SmbiosMemoryProbe {
    std::int32_t status = kSmbiosProbeFailed;
    std::int32_t errorNumber = 0;
    SmbiosMemorySummary summary;
};

inline constexpr std::uint64_t kSmbiosTableCap = 16777216;

// Reads and parses the DMI table at `tablePath` (normally
// /sys/firmware/dmi/tables/DMI); the table can hold serial numbers, so only the summary is
// kept.
SmbiosMemoryProbe ReadSmbiosMemoryProbe(const std::filesystem::path& tablePath);

// Writes the five memory-module fields of `record.memoryDetails` from the probe, each with a
// copy of `provenance`.
void StoreSystemProbeValues(core::SystemRecord& record, const SmbiosMemoryProbe& probe,
                            const core::ValueProvenance& provenance);

}  // namespace kavo::providers
