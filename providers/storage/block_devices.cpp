/*
 * Produces one snapshot per whole disk by joining the counters of diskstats with the attributes of
 * sysfs. A pass reads the statistics, lists the disks that have them, gives each a unique id, and
 * builds its snapshot from the current counters and those of the pass before. The state handed in
 * links the passes: the baselines are looked up by stable id and replaced only after every
 * snapshot is built, while the open listing, the id cache and the ordinal registry save or steady
 * work from one pass to the next. Attributes that cannot be read become values with a status and
 * do not fail the pass.
 */
#include "providers/storage/block_devices.h"

#include <array>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/json/utf8.h"
#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/procfs/sysfs_directory.h"
#include "providers/procfs/text_parsers.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {

namespace {

using core::ObservedValueStatus;

constexpr std::size_t kMostDisks = 65536;
// Devices that are never whole disks of their own, tested in this order.
constexpr std::array<const char*, 5> kExcludedPrefixes = {"loop", "ram", "fd", "sr", "zram"};

CollectorOutcome Failure(std::int32_t error, std::string message) {
    return CollectorOutcome{false, false, error, std::move(message)};
}

// Partitions, and entries whose partition file cannot be queried, are not whole disks.
bool IsPartition(const SysfsDirectory& entry) { return entry.StatusError("partition") != ENOENT; }

// "[mq-deadline] kyber none" gives "mq-deadline". Text without a closed pair of brackets comes
// back whole but trimmed, and empty text stays empty, which the caller reports as unavailable.
std::string ActiveScheduler(std::string_view text) {
    const std::size_t open = text.find('[');
    if (open != std::string_view::npos) {
        const std::size_t close = text.find(']', open + 1);
        if (close != std::string_view::npos) {
            return std::string(text.substr(open + 1, close - open - 1));
        }
    }
    return std::string(TrimAsciiWhitespace(text));
}

// A number that cannot be read becomes an unavailable value, not 0, so a reader can tell it from a
// real zero.
core::ObservedValue<std::uint64_t> UnsignedAttribute(const SysfsDirectory& directory,
                                                     const char* name,
                                                     const core::ValueProvenance& provenance) {
    const std::optional<std::uint64_t> value = directory.ReadUnsigned(name);
    if (!value) {
        return MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::notYetAvailable,
                                                   provenance);
    }
    return MakeObservedInteger(provenance, *value);
}

}  // namespace

// The name tests come first because they need no file access; only a name that passes them costs
// the sysfs lookups.
bool IsWholeBlockDisk(const std::filesystem::path& entry, std::string_view name) {
    if (name.empty()) return false;
    for (const char* prefix : kExcludedPrefixes)
        if (StartsWith(name, prefix)) return false;
    const SysfsDirectory directory(entry);
    // Stacked devices (device-mapper, md) list what they are built on.
    return !IsPartition(directory) && !directory.HasEntry("slaves", "");
}

// The callback returns nothing, so it ends the work through `done`: the remaining names are then
// ignored and `outcome` keeps the reason. `ids` must hold the id of every entry, because the
// caller draws the ordinals from it.
CollectorOutcome EnumerateBlockDevices(const std::filesystem::path& sysRoot,
                                       const DiskStatsMap& stats,
                                       const core::SampleRequest& request,
                                       std::vector<BlockDeviceEntry>& entries,
                                       std::set<std::string>& ids, KeptDirectory& listing,
                                       BlockDeviceIdCache& idCache) {
    const std::filesystem::path classBlock = sysRoot / "class" / "block";
    CollectorOutcome outcome{true, false, 0, {}};
    bool done = false;
    std::string name;
    // Cleared so that a value left by earlier calls is not reported as the listing's error.
    errno = 0;
    const bool listed = listing.ForEachEntry(classBlock, [&](const char* entryName) {
        if (done) return;
        if (request.stopToken.stop_requested()) {
            outcome = CollectorOutcome{false, true, 0, {}};
            done = true;
            return;
        }
        name.assign(entryName);
        const auto record = stats.find(name);
        if (record == stats.end()) return;
        // Most entries are loop and ram devices: they are turned away before a path is built.
        for (const char* prefix : kExcludedPrefixes)
            if (StartsWith(name, prefix)) return;
        const std::filesystem::path path = classBlock / name;
        if (!IsWholeBlockDisk(path, name)) return;
        // With 65536 entries already held, one more whole disk fails the pass instead of returning
        // a shortened list.
        if (entries.size() > kMostDisks - 1) {
            outcome = Failure(kOverCapError, "Block-device count exceeded safety limit");
            done = true;
            return;
        }
        std::string id = idCache.StableId(path, name);
        // The first disk with an id keeps it bare. A second one with serial 123 gets
        // "linux-block:serial:123:path:" followed by its canonical path, or by its kernel name if
        // the path cannot be resolved.
        if (!ids.insert(id).second) {
            // Two disks reporting one serial (cheap USB bridges do) stay apart by their path.
            std::error_code canonicalError;
            const std::filesystem::path canonical =
                std::filesystem::weakly_canonical(path, canonicalError);
            id += ":path:";
            id += canonicalError || canonical.empty() ? name : canonical.native();
            ids.insert(id);
        }
        entries.push_back(BlockDeviceEntry{name, std::move(id), record->second});
    });
    // Returns before EndListing: disks not reached after a stop or an overflow were not asked for
    // and would be forgotten as if unplugged.
    if (done) return outcome;
    if (listed) {
        idCache.EndListing();
        return outcome;
    }
    const int error = errno != 0 ? errno : kReadFailedError;
    // Tested before the EACCES case, so a failed read is an error whatever its code.
    if (listing.ReadFailed()) return Failure(error, "sysfs block-device iteration failed");
    // As a listing that skips what it may not read: a refused directory lists nothing.
    if (error == EACCES) return outcome;
    return Failure(error, "sysfs block-device enumeration failed");
}

// An unreadable attribute is marked unavailable and the others are still filled. The type text is
// derived from the rotational flag, so the two are available or unavailable together.
void ReadBlockQueueDetails(const SysfsDirectory& device, const core::ValueProvenance& provenance,
                           core::DiskDetails& details) {
    const std::optional<std::uint64_t> rotational = device.ReadUnsigned("queue/rotational");
    if (rotational) {
        details.linuxRotational = MakeObservedFlag(*rotational != 0, provenance);
        details.type = MakeObservedText(*rotational != 0 ? "Hard disk" : "Solid-state", provenance);
    } else {
        details.linuxRotational =
            MakeUnavailableValue<bool>(ObservedValueStatus::notYetAvailable, provenance);
        details.type =
            MakeUnavailableValue<std::string>(ObservedValueStatus::notYetAvailable, provenance);
    }
    details.linuxLogicalBlockSizeBytes =
        UnsignedAttribute(device, "queue/logical_block_size", provenance);
    std::string scheduler = ActiveScheduler(device.ReadTrimmedText("queue/scheduler"));
    details.linuxScheduler =
        scheduler.empty()
            ? MakeUnavailableValue<std::string>(ObservedValueStatus::notYetAvailable, provenance)
            : MakeObservedText(std::move(scheduler), provenance);
}

// Takes the fixed facts from sysfs and the moving figures from the two counter records. `previous`
// is empty for a disk without a baseline; its totals are still reported.
core::DeviceSnapshot BuildBlockDeviceSnapshot(const BlockDeviceEntry& entry,
                                              const std::optional<DiskStatRecord>& previous,
                                              std::uint64_t discriminator, bool systemDisk,
                                              std::uint64_t intervalNs,
                                              const core::ValueProvenance& provenance,
                                              const std::filesystem::path& sysRoot) {
    const SysfsDirectory directory(sysRoot / "class" / "block" / entry.name);
    core::DeviceSnapshot device;
    device.key = core::DeviceKey{core::DeviceKind::disk, entry.stableId, discriminator};
    device.name = entry.name;
    // USB bridges can report control bytes or invalid UTF-8 as the model.
    device.detail = core::SanitizeUtf8Text(directory.ReadTrimmedText("device/model"));

    // The kernel gives "size" in 512-byte sectors whatever the logical block size: 1000215216
    // sectors are 512110190592 bytes.
    const std::optional<std::uint64_t> sectors = directory.ReadUnsigned("size");
    device.capacityBytes = sectors ? MakeObservedInteger(provenance, SectorsToBytes(*sectors))
                                   : MakeUnavailableValue<std::uint64_t>(
                                         ObservedValueStatus::notYetAvailable, provenance);
    // These fields of the shared snapshot type do not fit a disk, so they are marked notApplicable
    // and not as awaiting a later sample. The busy share goes into utilizationPercent.
    const auto notApplicable =
        MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::notApplicable, provenance);
    device.usedBytes = notApplicable;
    device.dedicatedMemoryBytes = notApplicable;
    device.sharedMemoryBytes = notApplicable;
    device.activityPercent =
        MakeUnavailableValue<double>(ObservedValueStatus::notApplicable, provenance);

    BlockDeviceRateFigures rates =
        ComputeBlockDeviceRates(previous, entry.stats, intervalNs, provenance);
    device.readBytesPerSecond = std::move(rates.readBytesPerSecond);
    device.writeBytesPerSecond = std::move(rates.writeBytesPerSecond);
    device.utilizationPercent = std::move(rates.activeTimePercent);
    core::DiskDetails& details = device.diskDetails;
    details.averageResponseTimeMs = std::move(rates.averageResponseTimeMs);
    details.totalReadBytes = std::move(rates.totalReadBytes);
    details.totalWrittenBytes = std::move(rates.totalWrittenBytes);
    details.formattedCapacityBytes =
        MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::unsupported, provenance);
    details.systemDisk = MakeObservedFlag(systemDisk, provenance);
    ReadBlockQueueDetails(directory, provenance, details);
    return device;
}

// The order matters: the statistics decide which disks can be listed, the listing settles the
// unique ids, and ordinals and baselines are looked up by those ids. `devices` may already hold
// other devices; new ones are appended.
CollectorOutcome CollectBlockDevices(std::vector<core::DeviceSnapshot>& devices,
                                     BlockDeviceCollectorState& state,
                                     const core::SampleRequest& request,
                                     std::uint64_t collectedAtNs,
                                     const BlockDeviceSources& sources) {
    std::int32_t statsError = 0;
    const DiskStatsMap stats = ParseDiskStats(sources.procRoot, statsError);
    if (statsError != 0) {
        // Old counters are dropped when this pass has none, so the next good pass starts without a
        // previous record instead of spanning the gap.
        state.baselines.clear();
        return Failure(statsError, "procfs disk statistics unavailable");
    }
    std::vector<BlockDeviceEntry> entries;
    std::set<std::string> ids;
    const CollectorOutcome listed = EnumerateBlockDevices(sources.sysRoot, stats, request, entries,
                                                          ids, state.classBlock, state.ids);
    if (!listed.ok) {
        return listed;
    }
    const std::map<std::string, std::uint64_t> ordinals = AssignDeviceOrdinals(state.registry, ids);
    const std::set<std::string> rootNames = RootFilesystemDiskNames(
        sources.procRoot, sources.sysRoot, sources.devRoot, sources.rootDevice);
    const core::ValueProvenance provenance =
        MakeSampleProvenance("linux.disk", request, collectedAtNs);
    // A zero or negative elapsed time becomes 0, which ComputeBlockDeviceRates treats as no
    // interval; a plain cast would turn a negative one into a huge number.
    const std::uint64_t intervalNs =
        request.elapsed > 0 ? static_cast<std::uint64_t>(request.elapsed) : 0;

    // Built afresh, so a disk absent from this pass loses its baseline and has no previous record
    // if it returns.
    DiskBaselines next;
    devices.reserve(devices.size() + entries.size());
    for (BlockDeviceEntry& entry : entries) {
        const auto previous = state.baselines.find(entry.stableId);
        std::optional<DiskStatRecord> previousRecord;
        if (previous != state.baselines.end()) previousRecord = previous->second;
        devices.push_back(BuildBlockDeviceSnapshot(
            entry, previousRecord, ordinals.at(entry.stableId), rootNames.contains(entry.name),
            intervalNs, provenance, sources.sysRoot));
        // Must stay last in the loop: the id and counters moved from here are read by the lookup
        // and the snapshot above.
        next.insert_or_assign(std::move(entry.stableId), std::move(entry.stats));
    }
    state.baselines = std::move(next);
    return CollectorOutcome{true, false, 0, "procfs and sysfs block-device metrics collected"};
}

}  // namespace kavo::providers
