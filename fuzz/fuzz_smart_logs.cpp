// fuzz-links: kavo_providers
// Arbitrary bytes as what a drive answers: an NVMe health log, ATA SMART data and threshold
// sectors, an ATA status return, and SCSI log pages. The first byte picks the parser; every
// parser must cope with any bytes without crashing or reading past what it was given.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/telemetry/frame_builder.h"
#include "providers/provenance/sample_provenance.h"
#include "providers/smart/ata_scsi_smart.h"
#include "providers/smart/nvme_smart.h"
#include "providers/smart/scsi_log_pages.h"

using namespace kavo;
using namespace kavo::providers;

namespace {

template <std::size_t N>
std::array<std::uint8_t, N> Sector(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, N> sector{};
    std::copy_n(data, std::min(size, N), sector.begin());
    return sector;
}

void NvmeLog(const std::uint8_t* data, std::size_t size) {
    const auto log = Sector<kNvmeHealthLogBytes>(data, size);
    core::HardwareTelemetryInventory inventory;
    DecodeNvmeHealthLog(log, "nvme0", MakeSampleProvenance("fuzz", core::SampleRequest{}, 1),
                        inventory);
    (void)NvmeCounterToDouble(std::span<const std::uint8_t, 16>(log.data(), 16));
}

void AtaSmart(const std::uint8_t* data, std::size_t size) {
    const auto values = Sector<kAtaSectorBytes>(data, size);
    std::optional<std::array<std::uint8_t, kAtaSectorBytes>> thresholds;
    if (size > kAtaSectorBytes)
        thresholds = Sector<kAtaSectorBytes>(data + kAtaSectorBytes, size - kAtaSectorBytes);
    std::optional<std::span<const std::uint8_t, kAtaSectorBytes>> thresholdSpan;
    if (thresholds) thresholdSpan.emplace(*thresholds);
    const std::optional<AtaSmartData> parsed = ParseAtaSmartData(values, thresholdSpan);
    if (parsed) {
        core::HardwareTelemetryInventory inventory;
        const std::string device = "sda";
        const core::ValueProvenance provenance =
            MakeSampleProvenance("fuzz", core::SampleRequest{}, 1);
        AppendAtaAttributeRows(*parsed,
                               DriveRowContext{inventory, device, kAtaSmartTexts, provenance});
    }
    // Sense data is as long as the drive says; the copy keeps the parser inside it.
    const std::vector<std::uint8_t> sense(data, data + size);
    (void)ParseAtaStatusReturn(sense.data(), sense.size());
}

void ScsiLog(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return;
    const std::vector<std::uint8_t> response(data + 2, data + size);
    (void)SelectScsiLogPages(response);
    if (const auto page = ParseScsiLogPage(response, data[0] & 0x3F, data[1])) {
        for (std::uint16_t code : {0x0000, 0x0001, 0x0002, 0x0008, 0x0009})
            (void)LogParameterValue(*page, code);
    }
    ScsiSmartLogData record;
    DecodeScsiLogPage(record, response);
    (void)BuildScsiSmartRows(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0] % 3;
    ++data;
    --size;
    if (choice == 0) NvmeLog(data, size);
    if (choice == 1) AtaSmart(data, size);
    if (choice == 2) ScsiLog(data, size);
    return 0;
}
