/*
 * Reads SMART data from sd and hd disks through SG_IO and turns it into telemetry rows. For each
 * disk a probe picks one of two routes, SCSI log pages or ATA commands carried inside SCSI ones,
 * and asks for the power state before reading so that a sleeping disk is left alone. The ATA route
 * checks and parses raw sectors into attributes, and a table maps these to metrics. Reads happen
 * only when the schedule starts a pass; the cached rows are merged into the inventory on each
 * call.
 */
#include "providers/smart/ata_scsi_smart.h"

#include <fcntl.h>
#include <scsi/sg.h>

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "core/model/system_snapshot.h"
#include "core/telemetry/hardware_telemetry_frame.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

using core::TelemetryMetricGroup;
using core::TelemetrySemantics;
using core::TelemetryUnit;

using Cdb16 = std::array<std::uint8_t, 16>;

constexpr Cdb16 kCheckPowerMode = {0x85, 0x06, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xE5, 0x00};
constexpr Cdb16 kSmartReadData = {0x85, 0x08, 0x0E, 0x00, 0xD0, 0x00, 0x01, 0x00,
                                  0x00, 0x00, 0x4F, 0x00, 0xC2, 0x00, 0xB0, 0x00};
constexpr Cdb16 kSmartReadThresholds = {0x85, 0x08, 0x0E, 0x00, 0xD1, 0x00, 0x01, 0x00,
                                        0x01, 0x00, 0x4F, 0x00, 0xC2, 0x00, 0xB0, 0x00};
constexpr Cdb16 kSmartReturnStatus = {0x85, 0x06, 0x20, 0x00, 0xDA, 0x00, 0x00, 0x00,
                                      0x00, 0x00, 0x4F, 0x00, 0xC2, 0x00, 0xB0, 0x00};

// O_NONBLOCK asks the open not to wait for the device, and O_CLOEXEC keeps the descriptor out of
// programs this process starts.
constexpr int kDriveOpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
// In milliseconds and per command: an ATA read sends up to four commands, each with its own limit.
constexpr unsigned kSatTimeoutMs = 1000;
constexpr unsigned kScsiTimeoutMs = 3000;

// Power modes of CHECK POWER MODE in which the drive is spinning or idle; anything else means
// a command would wake it.
bool IsActiveOrIdlePowerMode(std::uint8_t count) {
    switch (count) {
        case 0x41:
        case 0x80:
        case 0x81:
        case 0x82:
        case 0x83:
        case 0xFF:
            return true;
        default:
            return false;
    }
}

// Low-power ASCQs of ASC 5Eh that still let the disk be read: idle, and a change to active or
// idle.
bool IsReadableLowPowerAscq(std::uint8_t ascq) {
    return ascq == 0x01 || ascq == 0x03 || (ascq >= 0x05 && ascq <= 0x08) || ascq == 0x41 ||
           ascq == 0x42;
}

// The bytes of a valid sector, checksum included, add up to a multiple of 256. If the others sum
// to 0x1234, the checksum byte must be 0xCC, as 0x34 + 0xCC = 0x100.
bool SectorChecksumValid(std::span<const std::uint8_t, kAtaSectorBytes> sector) {
    const unsigned sum = std::accumulate(sector.begin(), sector.end(), 0u);
    return (sum & 0xFF) == 0;
}

bool AtaStatusGood(const std::optional<AtaRegisters>& registers) {
    // Bits outside the mask are ignored: 0x50 & 0xE9 is 0x40 and passes, while 0x51 gives 0x41 and
    // fails.
    return registers && (registers->status & 0xE9) == 0x40;
}

// Whether a check condition on a SMART read only reports the returned ATA registers.
bool SenseIsPassThroughInformation(const std::uint8_t* sense, std::size_t length) {
    if (length < 1) {
        return false;
    }
    // The top bit is not part of the code, so 0xF0 is handled as 0x70.
    const std::uint8_t code = sense[0] & 0x7F;
    if (code == 0x72 || code == 0x73) {
        return length >= 4 && (sense[1] & 0x0E) == 0 && sense[2] == 0 && sense[3] == 0x1D;
    }
    if (code == 0x70 || code == 0x71) {
        // The length test makes index 13 readable, and sense[7] > 5 asks the same of the declared
        // length: 8 + 6 = 14 bytes just reach it. The mask 0x0E lets the values 0 and 1 through.
        return length > 13 && sense[7] > 5 && (sense[2] & 0x0E) == 0 && sense[12] == 0 &&
               sense[13] == 0x1D;
    }
    return false;
}

// The header stores pointers and copies nothing, so the command, sense and data buffers must live
// until the ioctl has returned.
sg_io_hdr_t SgHeader(int direction, const std::uint8_t* cdb, unsigned char cdbLength,
                     std::uint8_t* sense, unsigned char senseLength, void* data,
                     unsigned dataLength, unsigned timeoutMs) {
    sg_io_hdr_t header{};
    header.interface_id = 'S';
    header.dxfer_direction = direction;
    header.cmd_len = cdbLength;
    header.mx_sb_len = senseLength;
    header.dxfer_len = dataLength;
    header.dxferp = data;
    // The kernel's field is not const, but the command bytes are only read.
    header.cmdp = const_cast<std::uint8_t*>(cdb);
    header.sbp = sense;
    header.timeout = timeoutMs;
    return header;
}

// REQUEST SENSE answers from the disk's power state without waking it; empty when the disk
// is in a standby condition or the answer cannot be trusted.
bool ScsiDiskAwake(SmartDeviceIo& io, int fd) {
    constexpr std::uint8_t kRequestSense[6] = {0x03, 0x00, 0x00, 0x00, 0x60, 0x00};
    std::array<std::uint8_t, 96> data{};
    std::array<std::uint8_t, 32> sense{};
    sg_io_hdr_t header = SgHeader(SG_DXFER_FROM_DEV, kRequestSense, 6, sense.data(), 32,
                                  data.data(), data.size(), kScsiTimeoutMs);
    // A failed command counts as not awake, so the caller leaves the disk alone instead of risking
    // a wake-up.
    if (io.Ioctl(fd, SG_IO, &header) != 0 || header.host_status != 0 ||
        (header.driver_status & 0x07) != 0 || header.status != 0) {
        return false;
    }
    // At least one byte must have arrived before the response code is read.
    if (header.resid > 95) {
        return false;
    }
    // A residue of 78 means 96 - 78 = 18 bytes arrived; a zero or negative residue counts as a
    // full answer.
    const std::size_t received =
        header.resid > 0 ? 96 - static_cast<std::size_t>(header.resid) : 96;
    const std::uint8_t code = data[0] & 0x7F;
    std::optional<std::pair<std::uint8_t, std::uint8_t>> asc;
    if (code == 0x72 || code == 0x73) {
        if (received < 4) {
            return false;
        }
        asc.emplace(data[2], data[3]);
    } else if (code == 0x70 || code == 0x71) {
        if (received < 8) {
            return false;
        }
        // Bytes 12 and 13 count only if they were both received and declared. With 18 bytes
        // received, data[7] = 10 declares 18 and the pair is read; data[7] = 4 declares 12 and it
        // is not.
        if (std::min<std::size_t>(received, data[7] + 8u) > 13) {
            asc.emplace(data[12], data[13]);
        }
    } else {
        return false;
    }
    // An answer without the pair, or with another first byte, means awake. With 0x5E the second
    // byte decides: 0x03 is readable, 0x02 is not.
    return !asc || asc->first != 0x5E || IsReadableLowPowerAscq(asc->second);
}

// Both routes add their rows here; the context supplies what differs between them, namely the
// target, source texts and provenance.
void AddDriveSmartReading(const DriveRowContext& context, const std::string& metricId,
                          const std::string& displayName, TelemetryMetricGroup group,
                          TelemetryUnit unit, TelemetrySemantics semantics, double value,
                          bool keepStatistics) {
    AddTelemetryReading(context.target, context.deviceId, metricId,
                        {displayName, group, unit, semantics, context.texts.detail,
                         kAtaScsiSmartPeriodNs, keepStatistics},
                        {context.texts.sourceId, context.texts.sourceText}, value,
                        context.provenance);
}

// How one attribute becomes a row: the raw value times `scale` is the figure in `unit`. For id 9 a
// raw value of 100 hours gives 360000 seconds.
struct AtaCounter {
    std::uint8_t id;
    const char* metricId;
    const char* displayName;
    TelemetryUnit unit;
    double scale;
};

// An attribute missing from this table gives no row. Ids 190 and 194 are handled as temperatures
// before the table is searched, so an entry for them here would have no effect.
constexpr AtaCounter kAtaCounters[] = {
    {4, "storage.smart.start_stop_cycles", "Start-Stop Cycles", TelemetryUnit::count, 1},
    {5, "storage.smart.reallocated_sectors", "Reallocated Sectors", TelemetryUnit::count, 1},
    // Power-on hours.
    {9, "storage.smart.power_on_seconds", "Power-on Time", TelemetryUnit::seconds, 3600},
    {12, "storage.power_cycle_count", "Power Cycles", TelemetryUnit::count, 1},
    {171, "storage.smart.program_failures", "Program Failures", TelemetryUnit::count, 1},
    {172, "storage.smart.erase_failures", "Erase Failures", TelemetryUnit::count, 1},
    {174, "storage.smart.unexpected_power_losses", "Unexpected Power Losses", TelemetryUnit::count,
     1},
    {181, "storage.smart.program_failures_total", "Program Failures (Total)", TelemetryUnit::count,
     1},
    {182, "storage.smart.erase_failures_total", "Erase Failures (Total)", TelemetryUnit::count, 1},
    {183, "storage.smart.sata_downshifts", "SATA Downshifts", TelemetryUnit::count, 1},
    {184, "storage.smart.end_to_end_errors", "End-to-End Errors", TelemetryUnit::count, 1},
    {187, "storage.smart.reported_uncorrectable_errors", "Reported Uncorrectable Errors",
     TelemetryUnit::count, 1},
    {188, "storage.smart.command_timeouts", "Command Timeouts", TelemetryUnit::count, 1},
    {189, "storage.smart.high_fly_writes", "High Fly Writes", TelemetryUnit::count, 1},
    {193, "storage.smart.load_unload_cycles", "Load-Unload Cycles", TelemetryUnit::count, 1},
    {196, "storage.smart.reallocation_events", "Reallocation Events", TelemetryUnit::count, 1},
    {197, "storage.smart.pending_sectors", "Pending Sectors", TelemetryUnit::count, 1},
    {198, "storage.smart.offline_uncorrectable_sectors", "Offline Uncorrectable Sectors",
     TelemetryUnit::count, 1},
    {199, "storage.smart.interface_crc_errors", "Interface CRC Errors", TelemetryUnit::count, 1},
};

// The raw value can carry more than the temperature, so single bytes are tried. Raw 0x00140028 has
// the low byte 0x28 and gives 40. Raw 0x00230000 has a low byte of 0, which is out of range; for
// id 190 the third byte then gives 35, for id 194 there is no reading.
std::optional<double> AtaTemperature(const AtaSmartAttribute& attribute) {
    const auto inRange = [](std::uint64_t byte) { return byte >= 1 && byte <= 150; };
    const std::uint64_t lowest = attribute.raw & 0xFF;
    if (inRange(lowest)) {
        return static_cast<double>(lowest);
    }
    const std::uint64_t third = (attribute.raw >> 16) & 0xFF;
    if (attribute.id == 190 && inRange(third)) {
        return static_cast<double>(third);
    }
    return std::nullopt;
}

}  // namespace

// Accepts whole disks such as "sda" or "sdaa" and rejects "sd" and the partition "sda1". Since
// only letters pass, callers can append the name to a directory as a single path component.
bool IsSdOrHdDiskName(std::string_view name) {
    if (name.size() < 3 || !(name.starts_with("sd") || name.starts_with("hd"))) {
        return false;
    }
    return std::all_of(name.begin() + 2, name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string PrintableAsciiTrimmed(const std::uint8_t* bytes, std::size_t count) {
    std::string text(count, ' ');
    for (std::size_t i = 0; i < count; ++i) {
        // Other bytes stay as spaces, so an unprintable byte inside the text leaves a gap and does
        // not join its neighbours.
        if (bytes[i] >= 32 && bytes[i] <= 126) {
            text[i] = static_cast<char>(bytes[i]);
        }
    }
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Empty when the path cannot be resolved, which callers must tell apart from a plain no.
std::optional<bool> IsUsbAttachedBlockDevice(const SmartDeviceAccess& access,
                                             const std::string& name) {
    std::error_code error;
    // The class entry is a symbolic link; only the resolved path names the buses the disk hangs
    // on.
    const std::filesystem::path canonical =
        std::filesystem::canonical(access.blockClassRoot / name, error);
    if (error) {
        return std::nullopt;
    }
    for (const auto& component : canonical) {
        const std::string part = component.string();
        // Matches bus components such as "usb2", but not "usb" alone or "usbhid".
        if (part.size() > 3 && part.starts_with("usb") &&
            std::all_of(part.begin() + 3, part.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            return true;
        }
    }
    return false;
}

std::optional<AtaRegisters> ParseAtaStatusReturn(const std::uint8_t* sense, std::size_t length) {
    if (length < 8) {
        return std::nullopt;
    }
    // Cuts the length to what the header declares, so bytes past the declared end are not parsed.
    // With sense[7] = 14 at most 22 bytes count.
    length = std::min<std::size_t>(length, sense[7] + 8u);
    const std::uint8_t code = sense[0] & 0x7F;
    if (code == 0x72 || code == 0x73) {
        std::size_t at = 8;
        while (at + 2 <= length) {
            // The second byte of a descriptor counts the bytes after it, hence the 2. The size is
            // therefore at least 2 and the walk moves forward each time.
            const std::size_t size = sense[at + 1] + 2u;
            if (at + size > length) {
                break;
            }
            const std::uint8_t* d = sense + at;
            // A length byte of 12 or more means at least 14 bytes, and the check above has shown
            // that they fit, so d[13] is readable.
            if (d[0] == 0x09 && d[1] >= 12) {
                return AtaRegisters{d[3], d[5], d[7], d[9], d[11], d[12], d[13]};
            }
            at += size;
        }
        return std::nullopt;
    }
    if (code == 0x70 || code == 0x71) {
        // A zero in sense[4], the last field filled below, is taken as no registers returned.
        if (length <= 13 || sense[12] != 0 || sense[13] != 0x1D || sense[4] == 0) {
            return std::nullopt;
        }
        // The same seven fields as in the descriptor case, gathered from their places in this
        // layout.
        return AtaRegisters{sense[3], sense[6], sense[9], sense[10], sense[11], sense[5], sense[4]};
    }
    return std::nullopt;
}

// The answer comes back in the sense buffer, since no data is transferred. `good` needs both
// readable registers and a good ATA status.
SatCommandResult SatNonDataCommand(SmartDeviceIo& io, int fd, const Cdb16& cdb) {
    SatCommandResult result;
    sg_io_hdr_t header =
        SgHeader(SG_DXFER_NONE, cdb.data(), 16, result.sense.data(),
                 static_cast<unsigned char>(result.sense.size()), nullptr, 0, kSatTimeoutMs);
    // header.status is left out of this test because a check condition is the normal way for the
    // registers to come back.
    if (io.Ioctl(fd, SG_IO, &header) != 0 || header.host_status != 0 || header.resid != 0) {
        return result;
    }
    // Only the bytes the kernel wrote may be parsed; the rest of the buffer is not part of the
    // answer.
    result.senseLength = std::min<std::size_t>(header.sb_len_wr, result.sense.size());
    result.good = AtaStatusGood(ParseAtaStatusReturn(result.sense.data(), result.senseLength));
    return result;
}

std::optional<std::array<std::uint8_t, kAtaSectorBytes>> SatReadSmartSector(SmartDeviceIo& io,
                                                                            int fd,
                                                                            std::uint8_t feature) {
    std::array<std::uint8_t, kAtaSectorBytes> sector{};
    std::array<std::uint8_t, 64> sense{};
    // Only 0xD1 selects the thresholds; any other value reads the data sector.
    const Cdb16& cdb = feature == 0xD1 ? kSmartReadThresholds : kSmartReadData;
    sg_io_hdr_t header = SgHeader(SG_DXFER_FROM_DEV, cdb.data(), 16, sense.data(), 64,
                                  sector.data(), sector.size(), kSatTimeoutMs);
    // A residue means the sector arrived incomplete, and a partial sector is not used.
    if (io.Ioctl(fd, SG_IO, &header) != 0 || header.host_status != 0 || header.resid != 0) {
        return std::nullopt;
    }
    // A flagged command still counts when its sense data merely reports the registers; any other
    // sense data discards the sector.
    if ((header.info & SG_INFO_CHECK) != 0 &&
        !SenseIsPassThroughInformation(sense.data(),
                                       std::min<std::size_t>(header.sb_len_wr, sense.size()))) {
        return std::nullopt;
    }
    return sector;
}

// Returns registers, not a verdict; ReadSatSmart draws that from the two LBA bytes.
std::optional<AtaRegisters> SatSmartReturnStatus(SmartDeviceIo& io, int fd) {
    const SatCommandResult result = SatNonDataCommand(io, fd, kSmartReturnStatus);
    if (!result.good) {
        return std::nullopt;
    }
    return ParseAtaStatusReturn(result.sense.data(), result.senseLength);
}

std::optional<AtaSmartData> ParseAtaSmartData(
    std::span<const std::uint8_t, kAtaSectorBytes> dataSector,
    std::optional<std::span<const std::uint8_t, kAtaSectorBytes>> thresholdSector) {
    // A bad checksum here discards the whole reading, while a bad threshold sector below costs
    // only the thresholds.
    if (!SectorChecksumValid(dataSector)) {
        return std::nullopt;
    }
    std::array<std::optional<std::uint8_t>, 256> thresholds{};
    if (thresholdSector && SectorChecksumValid(*thresholdSector)) {
        for (std::size_t entry = 0; entry < 30; ++entry) {
            // Entries are 12 bytes long and start at offset 2, so the last, entry 29, covers bytes
            // 350 to 361. An id of 0 marks an unused slot in both sectors.
            const std::uint8_t* t = thresholdSector->data() + 2 + entry * 12;
            if (t[0] != 0) {
                thresholds[t[0]] = t[1];
            }
        }
    }
    AtaSmartData data;
    for (std::size_t entry = 0; entry < 30; ++entry) {
        const std::uint8_t* a = dataSector.data() + 2 + entry * 12;
        if (a[0] == 0) {
            continue;
        }
        AtaSmartAttribute attribute;
        attribute.id = a[0];
        // Low byte first: a[1] = 0x32 and a[2] = 0x01 give 0x0132.
        attribute.flags = static_cast<std::uint16_t>(a[1] | (a[2] << 8));
        attribute.current = a[3];
        attribute.worst = a[4];
        // The raw value is six bytes, lowest first, so the loop runs from a[10] down to a[5]. With
        // a[5] = 0x10, a[6] = 0x27 and zeros above, it yields 0x2710, which is 10000.
        for (int byte = 5; byte >= 0; --byte) {
            attribute.raw = (attribute.raw << 8) | a[5 + byte];
        }
        // Stays empty when the threshold sector was unusable or has no entry for this id.
        attribute.threshold = thresholds[a[0]];
        data.attributes.push_back(attribute);
    }
    return data;
}

std::optional<AtaSmartData> ReadSatSmart(SmartDeviceAccess& access, const std::string& name) {
    if (!IsSdOrHdDiskName(name)) {
        return std::nullopt;
    }
    SmartDeviceHandle node(*access.io, access.devRoot / name, kDriveOpenFlags);
    if (!node.IsOpen()) {
        return std::nullopt;
    }
    SmartDeviceIo& io = node.Io();
    // Must come before the SMART reads, which could spin up a sleeping disk. If the power mode
    // cannot be read, the disk is skipped as well.
    const SatCommandResult power = SatNonDataCommand(io, node.Fd(), kCheckPowerMode);
    const auto registers =
        power.good ? ParseAtaStatusReturn(power.sense.data(), power.senseLength) : std::nullopt;
    if (!registers || !IsActiveOrIdlePowerMode(registers->count)) {
        return std::nullopt;
    }
    const auto dataSector = SatReadSmartSector(io, node.Fd(), 0xD0);
    if (!dataSector) {
        return std::nullopt;
    }
    // Thresholds and return status are extras: if either fails, the attributes are still returned.
    const auto thresholdSector = SatReadSmartSector(io, node.Fd(), 0xD1);
    const auto status = SatSmartReturnStatus(io, node.Fd());
    // The sectors are already copied into local arrays, so the node need not stay open while they
    // are parsed.
    node.Close();

    std::optional<std::span<const std::uint8_t, kAtaSectorBytes>> thresholds;
    if (thresholdSector) {
        // The span refers to `thresholdSector`, which must live until the parse is done.
        thresholds.emplace(*thresholdSector);
    }
    auto data = ParseAtaSmartData(*dataSector, thresholds);
    if (!data) {
        return std::nullopt;
    }
    // The drive answers through these two registers: 0x4F and 0xC2 come back unchanged when no
    // threshold is exceeded, 0xF4 and 0x2C when one is. With any other pair the status stays
    // unknown.
    if (status && status->lbaMid == 0x4F && status->lbaHigh == 0xC2) {
        data->returnStatusKnown = true;
        data->thresholdExceeded = false;
    } else if (status && status->lbaMid == 0xF4 && status->lbaHigh == 0x2C) {
        data->returnStatusKnown = true;
        data->thresholdExceeded = true;
    }
    return data;
}

// Sets at most one of the two results. Both stay empty when the name does not fit, the node cannot
// be opened, the disk is asleep or the read fails.
DriveSmartProbe ProbeDriveSmart(SmartDeviceAccess& access, const std::string& name) {
    DriveSmartProbe probe;
    if (!IsSdOrHdDiskName(name)) {
        return probe;
    }
    // USB bridges and old IDE names speak ATA; INQUIRY would tell nothing more.
    const bool ataOnly = name.starts_with("hd") || IsUsbAttachedBlockDevice(access, name) != false;
    // An attachment that could not be determined compares unequal to false, so it takes the ATA
    // route just like USB.
    if (!ataOnly) {
        SmartDeviceHandle node(*access.io, access.devRoot / name, kDriveOpenFlags);
        if (!node.IsOpen()) {
            return probe;
        }
        constexpr std::uint8_t kInquiry[6] = {0x12, 0x00, 0x00, 0x00, 0x60, 0x00};
        std::array<std::uint8_t, 96> inquiry{};
        const ScsiCommandResult answer =
            ScsiCommandIn(node.Io(), node.Fd(), kInquiry, inquiry.data(), inquiry.size());
        // Byte 4 declares how many bytes follow the first five. With inquiry[4] = 31 the answer is
        // 36 bytes long, the shortest accepted. The check on `received` comes first so that byte 4
        // is known to have arrived.
        const bool answered = answer.outcome == ScsiCommandOutcome::good && answer.received > 4 &&
                              std::min<std::size_t>(answer.received, inquiry[4] + 5u) > 35;
        const std::uint8_t qualifier = inquiry[0] >> 5;
        const std::uint8_t type = inquiry[0] & 0x1F;
        // A SATA disk behind the kernel's translation names "ATA" as its vendor and goes to the
        // ATA route, as does a disk whose INQUIRY gave no full answer.
        const bool scsiDisk = answered && PrintableAsciiTrimmed(&inquiry[8], 8) != "ATA" &&
                              qualifier == 0 && (type == 0x00 || type == 0x0E || type == 0x14);
        if (scsiDisk) {
            if (!ScsiDiskAwake(node.Io(), node.Fd())) {
                // A sleeping SCSI disk ends the probe here and is not tried with ATA commands.
                return probe;
            }
            probe.scsi = ReadScsiLogPages(node.Io(), node.Fd());
            return probe;
        }
    }
    probe.ata = ReadSatSmart(access, name);
    return probe;
}

void AppendAtaAttributeRows(const AtaSmartData& data, const DriveRowContext& context) {
    // Without a known status no row is added, as a 0 would claim that the drive had reported no
    // problem.
    if (data.returnStatusKnown) {
        AddDriveSmartReading(context, "storage.health.smart_threshold_exceeded",
                             "SMART Threshold Exceeded", TelemetryMetricGroup::smart,
                             TelemetryUnit::count, TelemetrySemantics::gauge,
                             data.thresholdExceeded ? 1.0 : 0.0, false);
    }
    // The first of 190 and 194 with a usable value, in the drive's own order, supplies the one
    // temperature row. An unusable value leaves the flag unset, so the other attribute can still
    // supply it.
    bool temperatureSeen = false;
    for (const AtaSmartAttribute& attribute : data.attributes) {
        if (attribute.id == 190 || attribute.id == 194) {
            if (temperatureSeen) {
                continue;
            }
            if (const auto celsius = AtaTemperature(attribute)) {
                temperatureSeen = true;
                AddDriveSmartReading(context, "storage.temperature.composite_c",
                                     "Drive Temperature", TelemetryMetricGroup::temperatures,
                                     TelemetryUnit::celsius, TelemetrySemantics::gauge, *celsius,
                                     true);
            }
            continue;
        }
        const auto counter =
            std::find_if(std::begin(kAtaCounters), std::end(kAtaCounters),
                         [&attribute](const AtaCounter& c) { return c.id == attribute.id; });
        if (counter != std::end(kAtaCounters)) {
            AddDriveSmartReading(context, counter->metricId, counter->displayName,
                                 TelemetryMetricGroup::smart, counter->unit,
                                 TelemetrySemantics::monotonicCounter,
                                 static_cast<double>(attribute.raw) * counter->scale, false);
        }
    }
}

// Reads the given drives one after another. Drives that are skipped or give no result get no entry
// in `rows`, because the entry is created only inside the two branches below.
AtaScsiSmartResult ReadAtaScsiSmartPass(
    SmartDeviceAccess& access, const std::map<std::string, const core::DeviceSnapshot*>& drives,
    const core::SampleRequest& request, std::uint64_t sampleTimeNs) {
    AtaScsiSmartResult result;
    const core::ValueProvenance ataProvenance =
        MakeSampleProvenance(kAtaSmartTexts.sourceId, request, sampleTimeNs);
    const core::ValueProvenance scsiProvenance =
        MakeSampleProvenance(kScsiSmartTexts.sourceId, request, sampleTimeNs);
    for (const auto& [name, device] : drives) {
        if (request.stopToken.stop_requested()) {
            // Drives read before the stop request stay in the result, which may then cover only
            // part of the map.
            break;
        }
        const std::string power = ReadTrimmedTextFile(access.blockClassRoot / name / "device" /
                                                      "power" / "runtime_status");
        // Tested through sysfs before the device node is opened, because opening it could resume
        // the disk.
        if (power == "suspended" || power == "suspending") {
            continue;
        }
        const DriveSmartProbe probe = ProbeDriveSmart(access, name);
        const std::string id = core::TelemetryDeviceIdFor(*device);
        if (probe.scsi) {
            // Recorded even if the log pages yield no rows, so the caller knows which route the
            // disk took.
            result.scsiDeviceIds.insert(id);
            const DriveRowContext context{result.rows[id], id, kScsiSmartTexts, scsiProvenance};
            for (const SmartRow& row : BuildScsiSmartRows(*probe.scsi)) {
                AddDriveSmartReading(context, row.metricId, row.displayName, row.group, row.unit,
                                     row.semantics, row.value, row.keepStatistics);
            }
        } else if (probe.ata) {
            AppendAtaAttributeRows(
                *probe.ata, DriveRowContext{result.rows[id], id, kAtaSmartTexts, ataProvenance});
        }
    }
    return result;
}

void CollectAtaScsiSmart(SmartCollectorState& state, const core::SystemSnapshot& snapshot,
                         const core::SampleRequest& request, std::uint64_t sampleTimeNs,
                         HardwareTelemetryInventory& inventory) {
    // Holds pointers into `snapshot`, which must stay unchanged until the pass is over.
    std::map<std::string, const core::DeviceSnapshot*> drives;
    SmartPassDisks disks;
    for (const core::DeviceSnapshot& device : snapshot.devices) {
        if (device.key.kind != core::DeviceKind::disk || !IsSdOrHdDiskName(device.name)) {
            continue;
        }
        // When several devices share a name, the first one is read and gives its device id;
        // `byName` still lists them all.
        if (drives.emplace(device.name, &device).second) {
            disks.deviceIds.insert(core::TelemetryDeviceIdFor(device));
        }
        disks.byName[device.name].push_back(&device);
    }
    const SmartReaderSchedule schedule{kAtaScsiSmartPeriodNs, SmartRoute::satPassThrough};
    // False means no read in this call; the merge at the end then works from the rows cached
    // earlier.
    if (BeginSmartPass(state.ataScsi, disks, schedule, sampleTimeNs)) {
        AtaScsiSmartResult pass =
            ReadAtaScsiSmartPass(state.devices, drives, request, sampleTimeNs);
        FinishSmartRead(state, state.ataScsi, disks, schedule, request, sampleTimeNs,
                        DirectSmartRead{std::move(pass.rows), std::move(pass.scsiDeviceIds)});
    }
    // Outside the condition, so the inventory gets its SMART rows on samples between two passes
    // too.
    MergeCachedSmartRows(state.ataScsi, disks, inventory);
}

}  // namespace kavo::providers
