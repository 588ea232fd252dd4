/*
 * Holds the values that are filled from device data and then written as JSON, each message struct
 * carrying the type that its encoder writes first. Content describes the devices, and performance
 * carries their figures in a list without ids, so the order of the lists matters. Device detail
 * gives the rows and history of one device, and device series the changing numbers for those rows.
 * The Make functions apply the caps but the encoders do not, so a payload filled by hand goes out
 * at whatever length it has.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/remote/remote_json.h"

// The four data messages of the remote viewer: content, performance, device detail and
// device series, as plain values with their writers, rounding and builder caps.
namespace kavo::core::remote {

// Describes a device without live figures; those are in DeviceFigures, which has no id to match
// against this one.
struct ContentDevice {
    std::string id;
    std::string kind;
    std::string name;
    std::string detail;
    std::optional<double> capacity{};

    friend bool operator==(const ContentDevice&, const ContentDevice&) = default;
};

struct ContentPayload {
    MessageType messageType = MessageType::content;
    std::int32_t protocolVersion = 4;
    std::int64_t revision = 0;
    std::string hostName;
    std::string hardwareModel;
    std::string operatingSystem;
    std::string edition;
    std::string appVersion;
    std::int64_t logicalProcessorCount = 0;
    std::optional<std::string> cpuFrequencyDriver{};
    std::optional<double> cpuBaseFrequencyHz{};
    std::string providerHealth;
    double sampleIntervalSeconds = 0.0;
    std::vector<ContentDevice> devices;
    // An absent outer value means no series were supplied, which differs from an empty list.
    // Inside a series an absent number still takes up a place.
    std::optional<std::vector<std::vector<std::optional<double>>>> series{};

    // Compares all members, revision and series included, so it is stricter than
    // CompareContentPayloads.
    friend bool operator==(const ContentPayload&, const ContentPayload&) = default;
};

// An absent figure means there is none to show, which is not the same as 0. Values are held
// unrounded; EncodePerformanceMessage rounds them.
struct DeviceFigures {
    std::optional<double> utilizationPercent{};
    std::optional<double> activityPercent{};
    std::optional<double> usedBytes{};
    std::optional<double> readBytesPerSecond{};
    std::optional<double> writeBytesPerSecond{};

    friend bool operator==(const DeviceFigures&, const DeviceFigures&) = default;
};

struct ProcessFigures {
    std::int64_t pid = 0;
    std::string name;
    std::optional<double> cpuPercent{};
    std::optional<double> gpuPercent{};
    std::optional<double> memoryBytes{};

    friend bool operator==(const ProcessFigures&, const ProcessFigures&) = default;
};

struct PerformancePayload {
    MessageType messageType = MessageType::performance;
    std::int64_t revision = 0;
    std::uint64_t generation = 0;
    double timestamp = 0.0;  // seconds since 2001-01-01T00:00:00Z
    std::vector<DeviceFigures> devices;
    // Held apart from the size of processes, so whoever fills the payload sets both.
    std::int64_t processCount = 0;
    std::vector<ProcessFigures> processes;
    // Read by position, so a figure that is missing must stay as an absent entry.
    std::vector<std::optional<double>> systemSeries;
    std::optional<double> cpuFrequencyHz{};
    std::optional<double> thermalReading{};
    std::optional<double> memoryAvailableBytes{};
    std::optional<double> memoryCachedBytes{};
    std::optional<double> swapUsedBytes{};
    std::optional<double> powerReading{};

    friend bool operator==(const PerformancePayload&, const PerformancePayload&) = default;
};

// The values double as positions in the word table of payloads.cpp, so inserting or reordering
// units means changing both together.
enum class DetailUnit : std::int32_t {
    text = 0,
    percent = 1,
    hertz = 2,
    bytes = 3,
    bytesPerSecond = 4,
    celsius = 5,
    watts = 6,
    count = 7,
    milliseconds = 8,
};

// The unit's word; an unknown unit gives the empty text.
std::string_view DetailUnitName(DetailUnit unit) noexcept;
std::optional<DetailUnit> ParseDetailUnit(std::string_view word) noexcept;

// Has no member for a number. A row whose unit is not text gets its value from
// DeviceSeriesPayload::rowValues.
struct DetailRow {
    std::string label;
    DetailUnit unit = DetailUnit::text;
    std::optional<std::string> text{};

    friend bool operator==(const DetailRow&, const DetailRow&) = default;
};

struct DeviceDetailPayload {
    MessageType messageType = MessageType::deviceDetail;
    std::string deviceId;
    // Carries the serial that the projection was asked to use, not the generation of the snapshot.
    // It is signed here, unlike in PerformancePayload, so the projection casts it.
    std::int64_t generation = 0;
    std::string title;
    std::string subtitle;
    std::string graphTitle;
    std::vector<DetailRow> rows;
    // Oldest first, since the cap drops entries from the front; an absent entry is a gap.
    std::vector<std::optional<double>> history;

    friend bool operator==(const DeviceDetailPayload&, const DeviceDetailPayload&) = default;
};

struct DeviceSeriesPayload {
    MessageType messageType = MessageType::deviceSeries;
    std::int64_t generation = 0;
    std::optional<double> value{};
    // As the projection fills it, one entry for each row whose unit is not text. With rows of
    // text, percent and bytes there are two values, and index 0 belongs to the percent row.
    std::vector<std::optional<double>> rowValues;

    friend bool operator==(const DeviceSeriesPayload&, const DeviceSeriesPayload&) = default;
};

// Caps both the rows of a detail page and the values of a series update.
inline constexpr std::size_t kMaxDetailRows = 24;
// Equal to kDeviceHistoryLength, so a full recorded history fits without being cut.
inline constexpr std::size_t kMaxDetailHistory = 240;

// Each gives nothing when a number to be written is not finite.
std::optional<std::string> EncodeContentMessage(const ContentPayload& payload);
std::optional<std::string> EncodePerformanceMessage(const PerformancePayload& payload);
std::optional<std::string> EncodeDeviceDetailMessage(const DeviceDetailPayload& payload);
std::optional<std::string> EncodeDeviceSeriesMessage(const DeviceSeriesPayload& payload);

// True when no new content message is needed: revision and series never count, and a NaN
// base frequency or interval never equals anything.
bool CompareContentPayloads(const ContentPayload& a, const ContentPayload& b);

// Halves round away from zero; absent or non-finite input gives nothing.
std::optional<double> RoundToTenth(std::optional<double> x) noexcept;
std::optional<double> RoundToWhole(std::optional<double> x) noexcept;

DetailRow MakeDetailRow(std::string label, DetailUnit unit, std::optional<std::string> text);
DeviceDetailPayload MakeDeviceDetailPayload(std::string deviceId, std::int64_t generation,
                                            std::string title, std::string subtitle,
                                            std::string graphTitle, std::vector<DetailRow> rows,
                                            std::vector<std::optional<double>> history);
DeviceSeriesPayload MakeDeviceSeriesPayload(std::int64_t generation, std::optional<double> value,
                                            std::vector<std::optional<double>> rowValues);

}  // namespace kavo::core::remote
