/*
 * Condenses the firmware's raw SMBIOS table into slot counts, a speed, a form factor and a memory
 * type, and stores them in a system record. Reading yields a probe with a status and a summary,
 * and storing turns that probe into observed values or into one shared reason for their absence.
 * The parser steps from structure to structure and checks lengths before it touches a field, so a
 * damaged table ends the walk but keeps what was gathered.
 */
#include "providers/memory/smbios_memory.h"

#include <array>
#include <set>
#include <string_view>
#include <utility>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/observed_arithmetic.h"
#include "providers/provenance/sample_provenance.h"

namespace kavo::providers {
namespace {

constexpr std::uint8_t kMemoryDeviceType = 17;
constexpr std::uint8_t kEndOfTableType = 127;

// A code not listed gives no word, and the module then has no say in the form factor. The array
// size is written out, so a new entry needs a higher count to compile.
constexpr std::array<std::pair<std::uint8_t, std::string_view>, 8> kFormFactorWords{{
    {0x08, "Proprietary"},
    {0x09, "DIMM"},
    {0x0A, "TSOP"},
    {0x0B, "Row of chips"},
    {0x0C, "RIMM"},
    {0x0D, "SODIMM"},
    {0x0F, "FB-DIMM"},
    {0x10, "Die"},
}};

constexpr std::array<std::pair<std::uint8_t, std::string_view>, 10> kMemoryTypeWords{{
    {0x12, "DDR"},
    {0x13, "DDR2"},
    {0x18, "DDR3"},
    {0x1A, "DDR4"},
    {0x1B, "LPDDR"},
    {0x1C, "LPDDR2"},
    {0x1D, "LPDDR3"},
    {0x1E, "LPDDR4"},
    {0x22, "DDR5"},
    {0x23, "LPDDR5"},
}};

// An empty view means the code is unknown. The words are string literals, so the views stay valid
// in the sets that collect them.
template <std::size_t N>
std::string_view LookUpWord(const std::array<std::pair<std::uint8_t, std::string_view>, N>& table,
                            std::uint8_t code) {
    for (const auto& [value, word] : table) {
        if (value == code) return word;
    }
    return {};
}

// SMBIOS words are little-endian: the bytes 0x80 0x0C give 0x0C80, which is 3200. The caller must
// have checked that both bytes lie inside the structure.
std::uint16_t ReadWord(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

bool IsUsableSpeed(std::uint16_t speed) { return speed != 0 && speed != 0xFFFF; }

// The set compares text, so four DIMM modules leave one word, while a DIMM and an SODIMM give
// "Mixed".
std::string SingleWordOrMixed(const std::set<std::string_view>& words) {
    if (words.empty()) return {};
    if (words.size() > 1) return "Mixed";
    return std::string(*words.begin());
}

}  // namespace

SmbiosMemorySummary ParseSmbiosMemoryDevices(const std::uint8_t* bytes, std::uint64_t count) {
    SmbiosMemorySummary summary;
    if (bytes == nullptr) return summary;
    std::set<std::string_view> formFactors;
    std::set<std::string_view> memoryTypes;

    std::uint64_t p = 0;
    // Testing `count >= 4` first keeps `count - 4` from wrapping on a tiny table. Together the
    // tests ensure that the four header bytes can be read.
    while (count >= 4 && p <= count - 4) {
        const std::uint8_t* s = bytes + p;
        const std::uint8_t type = s[0];
        const std::uint8_t length = s[1];
        // A length below 4 cannot even cover the header, and one beyond the remaining bytes would
        // lead reads past the end.
        if (length < 4 || length > count - p) break;

        if (type == kMemoryDeviceType) {
            ++summary.totalSlotCount;
            // The size word fills bytes 12 and 13, hence the minimum of 14. Sizes 0 (empty slot)
            // and 0xFFFF (unknown size) count toward the total but not as populated.
            const std::uint16_t size = length >= 14 ? ReadWord(s + 0x0C) : 0;
            if (length >= 14 && size != 0 && size != 0xFFFF) {
                ++summary.populatedSlotCount;
                // Older tables have shorter structures, so each field has its own length test:
                // offset 0x0E needs 15 bytes, 0x12 needs 19, and the word at 0x15 needs 23.
                if (length >= 15) {
                    auto word = LookUpWord(kFormFactorWords, s[0x0E]);
                    if (!word.empty()) formFactors.insert(word);
                }
                if (length >= 19) {
                    auto word = LookUpWord(kMemoryTypeWords, s[0x12]);
                    if (!word.empty()) memoryTypes.insert(word);
                }
                if (length >= 23) {
                    std::uint16_t speed = 0;
                    // The configured speed at 0x20 wins over the rated speed at 0x15, which serves
                    // when the first is absent or unusable.
                    if (length >= 34 && IsUsableSpeed(ReadWord(s + 0x20))) {
                        speed = ReadWord(s + 0x20);
                    } else if (IsUsableSpeed(ReadWord(s + 0x15))) {
                        speed = ReadWord(s + 0x15);
                    }
                    if (speed != 0) {
                        // Widened before multiplying, because 3200 becomes 3200000000 and faster
                        // modules would exceed 32 bits.
                        const std::uint64_t transfers = std::uint64_t{speed} * 1000000u;
                        // The slowest populated module sets the figure: 3200 and 2666 give
                        // 2666000000. `hasSpeed` lets the first one in, as the initial 0 would
                        // otherwise never be beaten.
                        if (!summary.hasSpeed || transfers < summary.speedTransfersPerSecond) {
                            summary.speedTransfersPerSecond = transfers;
                        }
                        summary.hasSpeed = true;
                    }
                }
            }
        }

        // The string set ends with two zero bytes in a row; without them the table is cut.
        std::uint64_t q = p + length;
        bool terminated = false;
        while (q + 1 < count) {
            if (bytes[q] == 0 && bytes[q + 1] == 0) {
                terminated = true;
                break;
            }
            ++q;
        }
        if (!terminated) break;
        // With a length of 40 at p = 0 and the strings "A", 0, 0, the pair is found at q = 41 and
        // the next structure starts at 43.
        p = q + 2;
        if (type == kEndOfTableType) break;
    }

    summary.formFactor = SingleWordOrMixed(formFactors);
    summary.memoryType = SingleWordOrMixed(memoryTypes);
    return summary;
}

SmbiosMemoryProbe ReadSmbiosMemoryProbe(const std::filesystem::path& tablePath) {
    SmbiosMemoryProbe probe;
    BoundedFileRead read = ReadBoundedFile(tablePath, kSmbiosTableCap);
    if (!read.complete) {
        probe.errorNumber = read.error;
        // A missing table and a refused one get their own status, since StoreSystemProbeValues
        // reports them as `unsupported` and `accessDenied` and not as a passing error.
        probe.status = IsMissingFileError(read.error)    ? kSmbiosProbeNoTable
                       : IsAccessDeniedError(read.error) ? kSmbiosProbeAccessDenied
                                                         : kSmbiosProbeFailed;
        return probe;
    }
    probe.status = kSmbiosProbeRead;
    // The bytes are viewed as unsigned so that values above 0x7F do not turn negative when
    // ReadWord combines them.
    probe.summary = ParseSmbiosMemoryDevices(
        reinterpret_cast<const std::uint8_t*>(read.contents.data()), read.contents.size());
    return probe;
}

void StoreSystemProbeValues(core::SystemRecord& record, const SmbiosMemoryProbe& probe,
                            const core::ValueProvenance& provenance) {
    using core::ObservedValueStatus;
    core::MemoryDetails& details = record.memoryDetails;
    const SmbiosMemorySummary& summary = probe.summary;
    // A table that was read but lists no memory device is handled like a missing one: the five
    // fields become `unsupported`. The early return keeps the zero counts from being stored as
    // readings.
    if (probe.status != kSmbiosProbeRead || summary.totalSlotCount == 0) {
        const ObservedValueStatus status =
            probe.status == kSmbiosProbeAccessDenied ? ObservedValueStatus::accessDenied
            : probe.status == kSmbiosProbeFailed     ? ObservedValueStatus::transientError
                                                     : ObservedValueStatus::unsupported;
        details.speedTransfersPerSecond = MakeUnavailableValue<std::uint64_t>(status, provenance);
        details.populatedSlotCount = MakeUnavailableValue<std::uint64_t>(status, provenance);
        details.totalSlotCount = MakeUnavailableValue<std::uint64_t>(status, provenance);
        details.formFactor = MakeUnavailableValue<std::string>(status, provenance);
        details.type = MakeUnavailableValue<std::string>(status, provenance);
        return;
    }
    // An empty word means that no populated module had a known code, so it becomes `unsupported`
    // instead of empty text.
    const auto textOrUnsupported = [&provenance](const std::string& text) {
        return text.empty()
                   ? MakeUnavailableValue<std::string>(ObservedValueStatus::unsupported, provenance)
                   : MakeObservedText(std::string(text), provenance);
    };
    details.speedTransfersPerSecond =
        summary.hasSpeed
            ? MakeObservedInteger(provenance, summary.speedTransfersPerSecond)
            : MakeUnavailableValue<std::uint64_t>(ObservedValueStatus::unsupported, provenance);
    details.populatedSlotCount = MakeObservedInteger(provenance, summary.populatedSlotCount);
    details.totalSlotCount = MakeObservedInteger(provenance, summary.totalSlotCount);
    details.formFactor = textOrUnsupported(summary.formFactor);
    details.type = textOrUnsupported(summary.memoryType);
}

}  // namespace kavo::providers
