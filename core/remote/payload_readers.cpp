/*
 * Decodes remote JSON messages into payload structs, looks up figures in them and formats numbers
 * for display. The message decoders first read the whole object, then trim its lists to fixed
 * limits. A performance message carries no device ids: its figures belong to the device at the
 * same index in the content message, so the lookups need both payloads and list order matters.
 * System values are likewise found by position.
 */
#include "core/remote/payload_readers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <unordered_set>

#include "core/remote/display_text.h"
#include "core/text/ascii.h"

namespace kavo::core::remote {
namespace {

// Each inner array is one series whose values may be empty, which is why the element type is an
// optional.
std::optional<std::vector<std::vector<std::optional<double>>>> ReadSeries(const JsonValue& value) {
    return ReadJsonArray(value, ReadJsonNumberArray);
}

template <typename Element>
void KeepFirst(std::vector<Element>& elements, std::size_t count) {
    // Resizes only downwards, so no default element is ever added.
    if (elements.size() > count) elements.resize(count);
}

// Drops elements from the front: of five with a count of three, the first two go.
template <typename Element>
void KeepLast(std::vector<Element>& elements, std::size_t count) {
    if (elements.size() > count) {
        elements.erase(elements.begin(),
                       elements.begin() + static_cast<std::ptrdiff_t>(elements.size() - count));
    }
}

// Takes elements in order, skipping those whose key was already taken, until `limit` are held.
template <typename Element, typename Key>
void KeepFirstDistinct(std::vector<Element>& elements, std::size_t limit, Key&& key) {
    std::vector<Element> kept;
    kept.reserve(std::min(elements.size(), limit));
    // The decltype is never evaluated, so front() is not called on an empty vector. The decayed
    // type makes the set own its keys, which therefore stay valid when an element is moved away.
    std::unordered_set<std::decay_t<decltype(key(elements.front()))>> seen;
    for (Element& element : elements) {
        // Counts the elements kept, not those seen, so duplicates use up none of the limit. Keys
        // 7, 7, 9 with a limit of 2 leave the first 7 and the 9.
        if (kept.size() == limit) break;
        if (!seen.insert(key(element)).second) continue;
        kept.push_back(std::move(element));
    }
    elements = std::move(kept);
}

// Only the first text is folded. The second must already be in lower case, since "Disk" against
// "Disk" gives false.
bool EqualsLowerCased(std::string_view mixed, std::string_view lower) noexcept {
    if (mixed.size() != lower.size()) return false;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        if (AsciiLower(mixed[i]) != lower[i]) return false;
    }
    return true;
}

}  // namespace

// The short keys have a meaning only within their own object: "d" is the detail text here, but the
// device list in a content message and the device id in a detail message.
std::optional<ContentDevice> ReadContentDevice(const JsonValue& value) {
    return ReadJsonObject<ContentDevice>(value, [](JsonMembers& m, ContentDevice& r) {
        m.Required("i", ReadJsonString, r.id);
        m.Required("k", ReadJsonString, r.kind);
        m.Required("n", ReadJsonString, r.name);
        m.Required("d", ReadJsonString, r.detail);
        m.Optional("c", ReadJsonNumber, r.capacity);
    });
}

// All members are optional and none is an id; the entry's place in the list is what ties it to a
// device.
std::optional<DeviceFigures> ReadDeviceFigures(const JsonValue& value) {
    return ReadJsonObject<DeviceFigures>(value, [](JsonMembers& m, DeviceFigures& r) {
        m.Optional("u", ReadJsonNumber, r.utilizationPercent);
        m.Optional("a", ReadJsonNumber, r.activityPercent);
        m.Optional("e", ReadJsonNumber, r.usedBytes);
        m.Optional("r", ReadJsonNumber, r.readBytesPerSecond);
        m.Optional("w", ReadJsonNumber, r.writeBytesPerSecond);
    });
}

std::optional<ProcessFigures> ReadProcessFigures(const JsonValue& value) {
    return ReadJsonObject<ProcessFigures>(value, [](JsonMembers& m, ProcessFigures& r) {
        // The pid also serves as the key by which DecodePerformanceMessage removes duplicates.
        m.Required("i", ReadJsonInt64, r.pid);
        m.Required("n", ReadJsonString, r.name);
        m.Optional("c", ReadJsonNumber, r.cpuPercent);
        m.Optional("g", ReadJsonNumber, r.gpuPercent);
        m.Optional("m", ReadJsonNumber, r.memoryBytes);
    });
}

std::optional<DetailRow> ReadDetailRow(const JsonValue& value) {
    return ReadJsonObject<DetailRow>(value, [](JsonMembers& m, DetailRow& r) {
        m.Required("l", ReadJsonString, r.label);
        m.Required("u", ReadJsonWord<ParseDetailUnit>, r.unit);
        m.Optional("x", ReadJsonString, r.text);
    });
}

std::optional<ContentPayload> DecodeContentMessage(std::string_view text) {
    std::optional<ContentPayload> content =
        DecodeRemoteObject<ContentPayload>(text, [](JsonMembers& m, ContentPayload& r) {
            m.Required("t", ReadMessageType, r.messageType);
            m.Required("v", ReadJsonInt32, r.protocolVersion);
            m.Required("rv", ReadJsonInt64, r.revision);
            m.Required("h", ReadJsonString, r.hostName);
            m.Required("hm", ReadJsonString, r.hardwareModel);
            m.Required("os", ReadJsonString, r.operatingSystem);
            m.Required("ed", ReadJsonString, r.edition);
            m.Required("av", ReadJsonString, r.appVersion);
            m.Required("lp", ReadJsonInt64, r.logicalProcessorCount);
            m.Optional("cd", ReadJsonString, r.cpuFrequencyDriver);
            m.Optional("cb", ReadJsonNumber, r.cpuBaseFrequencyHz);
            m.Required("ph", ReadJsonString, r.providerHealth);
            m.Required("si", ReadJsonNumber, r.sampleIntervalSeconds);
            m.Required(
                "d", [](const JsonValue& v) { return ReadJsonArray(v, ReadContentDevice); },
                r.devices);
            m.Optional("sd", ReadSeries, r.series);
        });
    if (!content) return std::nullopt;
    // Ids are unique from here on, so the exact comparison in DeviceHeadlineValue can match only
    // one entry.
    KeepFirstDistinct(content->devices, kMaxContentDevices,
                      [](const ContentDevice& device) { return device.id; });
    if (content->series) {
        // The list of series is cut at its end, but each series at its start, so the last values
        // of the series that remain are kept.
        KeepFirst(*content->series, kMaxContentSeries);
        for (auto& values : *content->series) KeepLast(values, kMaxContentSeriesValues);
    }
    return content;
}

std::optional<PerformancePayload> DecodePerformanceMessage(std::string_view text) {
    std::optional<PerformancePayload> performance =
        DecodeRemoteObject<PerformancePayload>(text, [](JsonMembers& m, PerformancePayload& r) {
            m.Required("t", ReadMessageType, r.messageType);
            m.Required("rv", ReadJsonInt64, r.revision);
            m.Required("g", ReadJsonUInt64, r.generation);
            m.Required("ts", ReadJsonNumber, r.timestamp);
            m.Required(
                "d", [](const JsonValue& v) { return ReadJsonArray(v, ReadDeviceFigures); },
                r.devices);
            m.Required("pc", ReadJsonInt64, r.processCount);
            m.Required(
                "p", [](const JsonValue& v) { return ReadJsonArray(v, ReadProcessFigures); },
                r.processes);
            m.Required("s", ReadJsonNumberArray, r.systemSeries);
            m.Optional("cf", ReadJsonNumber, r.cpuFrequencyHz);
            m.Optional("th", ReadJsonNumber, r.thermalReading);
            m.Optional("ma", ReadJsonNumber, r.memoryAvailableBytes);
            m.Optional("mc", ReadJsonNumber, r.memoryCachedBytes);
            m.Optional("ms", ReadJsonNumber, r.swapUsedBytes);
            m.Optional("w", ReadJsonNumber, r.powerReading);
        });
    if (!performance) return std::nullopt;
    // Cutting only at the end leaves the remaining devices at their index, which FindDeviceFigures
    // and DeviceHeadlineValue rely on.
    KeepFirst(performance->devices, kMaxPerformanceDevices);
    KeepFirstDistinct(performance->processes, kMaxPerformanceProcesses,
                      [](const ProcessFigures& process) { return process.pid; });
    // Cut at the end for the same reason: SystemSeriesValue finds its values by index.
    KeepFirst(performance->systemSeries, kMaxSystemSeriesValues);
    return performance;
}

std::optional<DeviceDetailPayload> DecodeDeviceDetailMessage(std::string_view text) {
    std::optional<DeviceDetailPayload> detail =
        DecodeRemoteObject<DeviceDetailPayload>(text, [](JsonMembers& m, DeviceDetailPayload& r) {
            m.Required("d", ReadJsonString, r.deviceId);
            m.Required("g", ReadJsonInt64, r.generation);
            m.Required("ti", ReadJsonString, r.title);
            m.Required("st", ReadJsonString, r.subtitle);
            m.Required("gt", ReadJsonString, r.graphTitle);
            m.Required(
                "r", [](const JsonValue& v) { return ReadJsonArray(v, ReadDetailRow); }, r.rows);
            m.Required("sd", ReadJsonNumberArray, r.history);
        });
    if (!detail) return std::nullopt;
    // The type is not among the members read above, so it is set here.
    detail->messageType = MessageType::deviceDetail;
    // A text that NormalizeDisplayText gives no result for becomes empty, and the rest of the
    // detail is still returned. The loop variable hides the parameter of the same name, which has
    // been decoded by now.
    for (std::string* text : {&detail->title, &detail->subtitle, &detail->graphTitle}) {
        *text = NormalizeDisplayText(*text).value_or(std::string{});
    }
    KeepFirst(detail->rows, kMaxDetailRows);
    // Rows lose their end but the history its start, so the last history values remain.
    KeepLast(detail->history, kMaxDetailHistory);
    return detail;
}

std::optional<DeviceSeriesPayload> DecodeDeviceSeriesMessage(std::string_view text) {
    std::optional<DeviceSeriesPayload> series =
        DecodeRemoteObject<DeviceSeriesPayload>(text, [](JsonMembers& m, DeviceSeriesPayload& r) {
            m.Required("g", ReadJsonInt64, r.generation);
            m.Optional("v", ReadJsonNumber, r.value);
            m.Required("r", ReadJsonNumberArray, r.rowValues);
        });
    if (!series) return std::nullopt;
    series->messageType = MessageType::deviceSeries;
    // Same limit and same end as the rows of a device detail, so both lists are cut at the same
    // index.
    KeepFirst(series->rowValues, kMaxDetailRows);
    return series;
}

// The id must be given in lower case; the stored ids may be in mixed case. The first match wins.
std::optional<std::size_t> FindContentDeviceIndex(const ContentPayload& content,
                                                  std::string_view id) {
    for (std::size_t i = 0; i < content.devices.size(); ++i) {
        if (EqualsLowerCased(content.devices[i].id, id)) return i;
    }
    return std::nullopt;
}

std::optional<DeviceFigures> FindDeviceFigures(const PerformancePayload& performance,
                                               const ContentPayload& content, std::string_view id) {
    const std::optional<std::size_t> index = FindContentDeviceIndex(content, id);
    // The two lists come from separate messages and can differ in length, so an index found in one
    // has to be checked against the other.
    if (!index || *index >= performance.devices.size()) return std::nullopt;
    return performance.devices[*index];
}

std::optional<double> SystemSeriesValue(const PerformancePayload& performance,
                                        std::string_view key) {
    // The order of these keys is the order of the values in the message, so reordering them would
    // change which value is returned. "system.thermals" reads index 2, and a series of two values
    // gives nothing for it.
    constexpr std::array<std::string_view, 4> kKeys = {"system.cpu", "system.cpu.kernel",
                                                       "system.thermals", "system.memory"};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i] != key) continue;
        if (i >= performance.systemSeries.size()) return std::nullopt;
        // The element may itself be empty, so a known key can still give no value.
        return performance.systemSeries[i];
    }
    return std::nullopt;
}

// Finds the one number that stands for a device, by kind and by which figures are there. The id is
// compared exactly here, without the case folding of FindContentDeviceIndex.
std::optional<double> DeviceHeadlineValue(const PerformancePayload& performance,
                                          const ContentDevice& device,
                                          const ContentPayload& content) {
    std::optional<std::size_t> index;
    for (std::size_t i = 0; i < content.devices.size(); ++i) {
        if (content.devices[i].id == device.id) {
            index = i;
            break;
        }
    }
    if (!index || *index >= performance.devices.size()) return std::nullopt;
    const DeviceFigures& figures = performance.devices[*index];

    // Network and disk are settled before the percentages, so a disk that also reports utilization
    // still gives its throughput.
    if (EqualsLowerCased(device.kind, "network") || EqualsLowerCased(device.kind, "disk")) {
        // With both directions absent there is no value, rather than a zero. With only one, the
        // other counts as 0: a read of 1500 and no write gives 1500.
        if (!figures.readBytesPerSecond && !figures.writeBytesPerSecond) return std::nullopt;
        return figures.readBytesPerSecond.value_or(0.0) + figures.writeBytesPerSecond.value_or(0.0);
    }
    // The percentages come before the readings, so a thermals or energy device that reports
    // utilization or activity gives that figure instead.
    if (figures.utilizationPercent) return figures.utilizationPercent;
    if (figures.activityPercent) return figures.activityPercent;
    if (EqualsLowerCased(device.kind, "thermals")) return performance.thermalReading;
    if (EqualsLowerCased(device.kind, "energy")) return performance.powerReading;
    return std::nullopt;
}

std::string FormatFixed(double value, int decimals) {
    // The largest double has 309 digits before the point, so with a sign and the point there is
    // still room for 89 decimals. Longer results go to the stream below.
    char buffer[400];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec == std::errc{}) return std::string(buffer, result.ptr);
    // The classic locale keeps the point as decimal separator and adds no digit grouping, matching
    // what to_chars writes.
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.setf(std::ios::fixed, std::ios::floatfield);
    stream.precision(decimals);
    stream << value;
    return stream.str();
}

std::string FormatWholeNumber(double value) {
    const double rounded = std::round(value);
    // The upper bound is exclusive because 2^63 itself does not fit in int64. NaN fails both
    // comparisons, so it never reaches the cast, which would be undefined for it.
    if (rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0) {
        return std::to_string(static_cast<std::int64_t>(rounded));
    }
    return FormatFixed(rounded, 0);
}

// The unit is chosen by size: 2.4e9 gives "2.40 GHz" and 8e8 gives "800 MHz".
std::string FormatFrequency(double hertz) {
    if (hertz >= 1e9) return FormatFixed(hertz / 1e9, 2) + " GHz";
    if (hertz >= 1e6) return FormatFixed(hertz / 1e6, 0) + " MHz";
    return FormatWholeNumber(hertz) + " Hz";
}

std::string FormatByteCount(double bytes) {
    constexpr std::array<std::string_view, 6> kUnits = {"B", "KB", "MB", "GB", "TB", "PB"};
    std::size_t unit = 0;
    // Steps are 1000, not 1024, and stop at the last unit. 1536000 is divided twice to 1.536 and
    // shown as "1.5 MB", while 5e18 stays "5000 PB".
    while (bytes >= 1000.0 && unit + 1 < kUnits.size()) {
        bytes /= 1000.0;
        ++unit;
    }
    std::string text;
    // Plain bytes and values from 100 up are shown without a decimal: 250000000 gives "250 MB".
    if (unit == 0 || bytes >= 100.0) {
        text = FormatWholeNumber(bytes);
    } else {
        text = FormatFixed(bytes, 1);
    }
    text.push_back(' ');
    text.append(kUnits[unit]);
    return text;
}

}  // namespace kavo::core::remote
