/*
 * Declares the ATA and SCSI side of SMART collection: records for what a drive answers, the result
 * of one pass over several drives, and the steps from a device name or open descriptor to
 * telemetry rows. DriveSmartProbe has room for an ATA and a SCSI record, and either may be absent.
 * Functions taking a SmartDeviceIo and a descriptor talk to the drive, while the Parse functions
 * get bytes alone and need no device. AtaScsiSmartResult gathers rows by id for the whole pass.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/snapshot_source.h"
#include "core/model/device_snapshot.h"
#include "providers/sensors/telemetry_inventory.h"
#include "providers/smart/scsi_log_pages.h"
#include "providers/smart/smart_reader_state.h"

namespace kavo::core {
struct SystemSnapshot;
}

// SMART of sd and hd disks over SG_IO: ATA drives through SAT pass-through, other SCSI disks
// through their log pages; read at most every 30 min, and never from a sleeping drive.
namespace kavo::providers {

// In nanoseconds, like the sample times: 1,800 s times 1,000,000,000.
inline constexpr std::uint64_t kAtaScsiSmartPeriodNs = 1'800'000'000'000ULL;
inline constexpr std::size_t kAtaSectorBytes = 512;

// Holds bare pointers and owns nothing, so the texts must outlive every user; the two constants
// below point at string literals, which live as long as the program.
struct SmartSourceTexts {
    const char* detail;
    const char* sourceId;
    const char* sourceText;
};

inline constexpr SmartSourceTexts kAtaSmartTexts{"ATA/SATA device", "linux.ata.smart",
                                                 "ATA SMART data via SAT SG_IO"};
inline constexpr SmartSourceTexts kScsiSmartTexts{"SCSI/SAS device", "linux.scsi.smart",
                                                  "SCSI log pages via SG_IO LOG SENSE"};

// A missing threshold stays distinct from a threshold of 0, which is why the field is optional
// while the others default to 0.
struct AtaSmartAttribute {
    std::uint8_t id = 0;
    std::uint16_t flags = 0;
    std::uint8_t current = 0;
    std::uint8_t worst = 0;
    std::uint64_t raw = 0;  // 48 bits
    std::optional<std::uint8_t> threshold;
};

// Both flags start false, so thresholdExceeded being false does not by itself show that the drive
// gave a verdict.
struct AtaSmartData {
    std::vector<AtaSmartAttribute> attributes;
    bool thresholdExceeded = false;
    bool returnStatusKnown = false;
};

// Zero is a possible value for each register, so functions yielding this type wrap it in an
// optional to report that no registers were obtained.
struct AtaRegisters {
    std::uint8_t error = 0;
    std::uint8_t count = 0;
    std::uint8_t lbaLow = 0;
    std::uint8_t lbaMid = 0;
    std::uint8_t lbaHigh = 0;
    std::uint8_t device = 0;
    std::uint8_t status = 0;
};

struct DriveSmartProbe {
    std::optional<AtaSmartData> ata;
    std::optional<ScsiSmartLogData> scsi;
};

struct AtaScsiSmartResult {
    SmartRowsById rows;
    std::set<std::string> scsiDeviceIds;
};

// A default result counts as not good and has no sense bytes; the array's fixed size says nothing
// about how many bytes are filled.
struct SatCommandResult {
    bool good = false;
    std::array<std::uint8_t, 64> sense{};
    std::size_t senseLength = 0;
};

// "sd" or "hd" and one or more of a to z: whole disks, never partitions.
bool IsSdOrHdDiskName(std::string_view name);

void CollectAtaScsiSmart(SmartCollectorState& state, const core::SystemSnapshot& snapshot,
                         const core::SampleRequest& request, std::uint64_t sampleTimeNs,
                         HardwareTelemetryInventory& inventory);

// The map holds plain pointers to devices, so the snapshot that owns them must stay alive and
// unchanged during the pass.
AtaScsiSmartResult ReadAtaScsiSmartPass(
    SmartDeviceAccess& access, const std::map<std::string, const core::DeviceSnapshot*>& drives,
    const core::SampleRequest& request, std::uint64_t sampleTimeNs);

DriveSmartProbe ProbeDriveSmart(SmartDeviceAccess& access, const std::string& name);

// Whether the disk hangs below a USB port; none when its sysfs entry does not resolve.
std::optional<bool> IsUsbAttachedBlockDevice(const SmartDeviceAccess& access,
                                             const std::string& name);

std::string PrintableAsciiTrimmed(const std::uint8_t* bytes, std::size_t count);

std::optional<AtaSmartData> ReadSatSmart(SmartDeviceAccess& access, const std::string& name);

SatCommandResult SatNonDataCommand(SmartDeviceIo& io, int fd,
                                   const std::array<std::uint8_t, 16>& cdb);

std::optional<std::array<std::uint8_t, kAtaSectorBytes>> SatReadSmartSector(SmartDeviceIo& io,
                                                                            int fd,
                                                                            std::uint8_t feature);

std::optional<AtaRegisters> SatSmartReturnStatus(SmartDeviceIo& io, int fd);

std::optional<AtaRegisters> ParseAtaStatusReturn(const std::uint8_t* sense, std::size_t length);

// The fixed span extents make a full 512-byte sector part of the type; an absent threshold sector
// is passed as an empty optional, not as a short span.
std::optional<AtaSmartData> ParseAtaSmartData(
    std::span<const std::uint8_t, kAtaSectorBytes> dataSector,
    std::optional<std::span<const std::uint8_t, kAtaSectorBytes>> thresholdSector);

// Its members are references, so a context must not outlive the inventory, id, texts and
// provenance it was built from.
struct DriveRowContext {
    HardwareTelemetryInventory& target;
    const std::string& deviceId;
    const SmartSourceTexts& texts;
    const core::ValueProvenance& provenance;
};

void AppendAtaAttributeRows(const AtaSmartData& data, const DriveRowContext& context);

}  // namespace kavo::providers
