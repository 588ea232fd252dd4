/*
 * Works out how the previous boot ended from two sources, in a fixed order. Stored panic text is
 * searched first and settles the matter; only without it are the last login accounting records
 * loaded and walked backwards from the newest boot record. Read failures along the way turn into
 * empty data, so they end as absent evidence rather than as an error. One function keeps the first
 * result for the process, and another turns a result into an observed value.
 */
#include "providers/os/shutdown_evidence.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "providers/procfs/observed_arithmetic.h"

namespace kavo::providers {

namespace {

constexpr std::size_t kPstoreEntryCap = 1048576;
constexpr std::size_t kWtmpRecordSize = 384;  // the C library's utmp record on 64-bit Linux
constexpr std::uint64_t kWtmpRecordLimit = 4096;
// In that record the user name follows the type with its padding (4 bytes), the process id (4),
// the line (32) and the id (4), which makes 44.
constexpr std::size_t kUserOffset = 44;
constexpr std::size_t kUserSize = 32;
constexpr std::int16_t kRunLevelRecord = 1;
constexpr std::int16_t kBootRecord = 2;

using WtmpRecord = std::array<char, kWtmpRecordSize>;

bool MentionsPanic(std::string bytes) {
    // Folds only ASCII letters, independent of locale, so that "Kernel panic" matches the
    // lower-case patterns and other bytes stay as they are.
    std::transform(bytes.begin(), bytes.end(), bytes.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return bytes.find("kernel panic") != std::string::npos ||
           bytes.find("panic:") != std::string::npos;
}

std::string ReadPrefix(const std::filesystem::path& path, std::size_t cap) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return {};
    }
    std::string bytes(cap, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(cap));
    // A file shorter than the cap sets the eof and fail bits but not bad, so it is still accepted,
    // and gcount gives its real length.
    if (in.bad()) {
        return {};
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool PstoreHoldsPanic(const std::filesystem::path& directory) {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        return false;
    }
    std::filesystem::directory_iterator it(directory, error);
    // An error from opening or advancing the iterator ends the loop, and the entries seen so far
    // then count as holding no panic.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (MentionsPanic(ReadPrefix(it->path(), kPstoreEntryCap))) {
            return true;
        }
    }
    return false;
}

std::int16_t RecordType(const WtmpRecord& record) {
    std::int16_t type = 0;
    // Copied rather than cast, because a char array need not be aligned for a 16-bit integer.
    std::memcpy(&type, record.data(), sizeof type);
    return type;
}

std::string_view RecordUser(const WtmpRecord& record) {
    const std::string_view field(record.data() + kUserOffset, kUserSize);
    // A name that fills all 32 bytes has no terminator; find then gives npos and substr keeps the
    // whole field.
    return field.substr(0, field.find('\0'));
}

// At most the last kWtmpRecordLimit whole records, in file order.
std::vector<WtmpRecord> ReadLastWtmpRecords(const std::filesystem::path& path) {
    std::vector<WtmpRecord> records;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return records;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (!in || size < 0) {
        return records;
    }
    // The division drops an incomplete record at the end. With 5000 whole records, first is 904
    // and reading starts at byte 347136.
    const std::uint64_t whole = static_cast<std::uint64_t>(size) / kWtmpRecordSize;
    const std::uint64_t first = whole > kWtmpRecordLimit ? whole - kWtmpRecordLimit : 0;
    in.seekg(static_cast<std::streamoff>(first * kWtmpRecordSize), std::ios::beg);
    if (!in) {
        return records;
    }
    records.reserve(static_cast<std::size_t>(whole - first));
    WtmpRecord record;
    while (in.read(record.data(), kWtmpRecordSize)) {
        records.push_back(record);
    }
    return records;
}

ShutdownEvidence Present(std::string text) { return {std::move(text), true}; }

}  // namespace

ShutdownEvidence ReadShutdownEvidence(const std::filesystem::path& pstoreDirectory,
                                      const std::filesystem::path& wtmpPath) {
    if (PstoreHoldsPanic(pstoreDirectory)) {
        return Present("Kernel panic");
    }
    const std::vector<WtmpRecord> records = ReadLastWtmpRecords(wtmpPath);
    // The search runs from the end, so this is the newest boot record, taken as the start of the
    // current boot.
    const auto lastBoot = std::find_if(records.rbegin(), records.rend(), [](const WtmpRecord& r) {
        return RecordType(r) == kBootRecord;
    });
    if (lastBoot == records.rend()) {
        return {};
    }
    // Moving on a reverse iterator goes back in time. Whichever comes first decides: boot,
    // shutdown, boot gives an orderly end, while boot, login, boot reaches the older boot and
    // gives an unexpected one.
    for (auto it = std::next(lastBoot); it != records.rend(); ++it) {
        const std::int16_t type = RecordType(*it);
        if (type == kRunLevelRecord && RecordUser(*it) == "shutdown") {
            return Present("User shutdown or restart");
        }
        if (type == kBootRecord) {
            // Two boots with no shutdown written between them.
            return Present("Unexpected shutdown (power loss or crash)");
        }
    }
    // The records ran out before a shutdown or an older boot turned up, so nothing can be said
    // about the previous end.
    return {};
}

const ShutdownEvidence& ProcessShutdownEvidence(const std::filesystem::path& pstoreDirectory,
                                                const std::filesystem::path& wtmpPath) {
    // Initialisation of a local static runs once even when several threads make the first call
    // together.
    static const ShutdownEvidence evidence = ReadShutdownEvidence(pstoreDirectory, wtmpPath);
    return evidence;
}

core::ObservedValue<std::string> LastBootReasonValue(const ShutdownEvidence& evidence,
                                                     core::ValueProvenance provenance) {
    if (!evidence.present) {
        return {};
    }
    // The provenance is this function's own copy, so replacing its source and quality leaves the
    // caller's untouched.
    provenance.sourceId = "linux.boot";
    provenance.quality = core::ValueQuality::authoritative;
    return MakeObservedText(std::string(evidence.text), std::move(provenance));
}

}  // namespace kavo::providers
