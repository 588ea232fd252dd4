// fuzz-links: kavo_diskscan
// Arbitrary bytes as a saved scan's summary or snapshot document: the readers never crash,
// and whatever reads writes back to a document that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "host/diskscan/civil_date_time.h"
#include "host/diskscan/disk_scan_documents.h"

using namespace kavo::host::diskscan;

namespace {

// Documents write four-digit years; a zone offset can carry a time read from year 0000 or
// 9999 just outside them, and such a time cannot be read back by design.
bool WritableTime(std::int64_t seconds) {
    static const std::int64_t first = DaysFromCivil(0, 1, 1) * 86400;
    static const std::int64_t last = DaysFromCivil(10000, 1, 1) * 86400 - 1;
    return seconds >= first && seconds <= last;
}

template <typename Record>
bool Writable(const Record& record) {
    return WritableTime(record.started) && WritableTime(record.finished);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const auto summary = ParseDiskScanSummary(bytes); summary && Writable(*summary)) {
        const auto again = ParseDiskScanSummary(SerializeDiskScanSummary(*summary));
        if (!again || !(*again == *summary)) std::abort();
    }
    if (const auto snapshot = ParseDiskScanSnapshot(bytes); snapshot && Writable(*snapshot)) {
        const std::string text = SerializeDiskScanSnapshot(*snapshot);
        const auto again = ParseDiskScanSnapshot(text);
        if (!again || !(*again == *snapshot)) std::abort();
        if (SerializeDiskScanSnapshot(*again) != text) std::abort();
    }
    return 0;
}
