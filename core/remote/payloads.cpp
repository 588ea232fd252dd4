/*
 * Turns the four message payloads into JSON text and builds the detail and series payloads within
 * their caps. Each encoder hands a lambda to one shared helper, which opens the object, writes the
 * type, lets the lambda add its members and returns the writer's result. Performance figures are
 * rounded here while being written; the numbers of the other messages go to the writer as the
 * payload holds them. A separate comparison decides whether two content payloads differ enough to
 * matter. No state is kept between calls.
 */
#include "core/remote/payloads.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/json/json_object_array.h"
#include "core/remote/display_text.h"

namespace kavo::core::remote {
namespace {

// The words stand in the order of the DetailUnit values: percent (1) pairs with "%" and
// milliseconds (8) with "ms". A new unit needs its word at the matching position, and a changed
// word changes what goes over the wire.
constexpr std::array<std::string_view, 9> kDetailUnitWords = {"t", "%", "hz", "b", "bs",
                                                              "c", "w", "n",  "ms"};

// One message object: its type first, then what `write` adds.
template <typename Write>
std::optional<std::string> EncodeMessage(MessageType type, Write&& write) {
    // A fresh writer for each message, so a number that fails in one message cannot spoil the
    // next.
    RemoteJsonWriter w;
    w.writer.BeginObject();
    WriteMessageType(w.writer, type);
    write(w);
    w.writer.EndObject();
    // The lambdas report no errors of their own. A number that could not be written shows up here,
    // as an empty result in place of partial text.
    return w.Finish();
}

// Absent entries are passed along with the rest, because the place of a number in the array is
// what says which figure it is.
void NumberArrayMember(RemoteJsonWriter& w, std::string_view key,
                       const std::vector<std::optional<double>>& values) {
    w.writer.Key(key);
    w.WriteNumberArray(values);
}

// Two absent numbers are equal, and an absent one differs from a present one, even from 0. Two
// present numbers compare with ==, so NaN differs from itself.
bool EqualOptionalNumbers(const std::optional<double>& a, const std::optional<double>& b) {
    if (a.has_value() != b.has_value()) return false;
    // The check above has settled that both are present or both absent, so testing a alone is
    // enough before reading b.
    return !a || *a == *b;
}

}  // namespace

std::string_view DetailUnitName(DetailUnit unit) noexcept {
    return WireWordOf(kDetailUnitWords, unit);
}

// Reads the same table as DetailUnitName, so writing and parsing cannot drift apart.
std::optional<DetailUnit> ParseDetailUnit(std::string_view word) noexcept {
    return ParseWireWord<DetailUnit>(kDetailUnitWords, word);
}

// Scales by ten, rounds to a whole number and scales back: 12.34 becomes 123.4, then 123, then
// 12.3. A negative half moves away from zero too, so -0.25 becomes -0.3.
std::optional<double> RoundToTenth(std::optional<double> x) noexcept {
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return std::round(*x * 10.0) / 10.0;
}

// The result stays a double, so large byte counts need no integer conversion that could overflow:
// 2.5 gives 3 and -2.5 gives -3.
std::optional<double> RoundToWhole(std::optional<double> x) noexcept {
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return std::round(*x);
}

// The label is cleaned in every case, the text just when there is one. A row without text keeps it
// absent, and the encoder then leaves the member out.
DetailRow MakeDetailRow(std::string label, DetailUnit unit, std::optional<std::string> text) {
    DetailRow row;
    row.label = DisplayTextOrEmpty(label);
    row.unit = unit;
    if (text) row.text = NormalizeDisplayText(*text);
    return row;
}

// Titles go through the display text clean-up, but the device id is moved in unchanged because it
// is a key for look-ups. The rows are taken as they come, so their labels must have been cleaned
// beforehand, as MakeDetailRow does.
DeviceDetailPayload MakeDeviceDetailPayload(std::string deviceId, std::int64_t generation,
                                            std::string title, std::string subtitle,
                                            std::string graphTitle, std::vector<DetailRow> rows,
                                            std::vector<std::optional<double>> history) {
    DeviceDetailPayload payload;
    payload.messageType = MessageType::deviceDetail;
    payload.deviceId = std::move(deviceId);
    payload.generation = generation;
    payload.title = DisplayTextOrEmpty(title);
    payload.subtitle = DisplayTextOrEmpty(subtitle);
    payload.graphTitle = DisplayTextOrEmpty(graphTitle);
    // Surplus rows go from the end: 30 rows become the first 24, and those kept hold their
    // positions.
    if (rows.size() > kMaxDetailRows) rows.resize(kMaxDetailRows);
    payload.rows = std::move(rows);
    // History is cut at the other end, because the newest samples are last: of 250 samples the
    // first 10 are erased. The size test also keeps the unsigned subtraction from wrapping.
    if (history.size() > kMaxDetailHistory) {
        history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(
                                                             history.size() - kMaxDetailHistory));
    }
    payload.history = std::move(history);
    return payload;
}

// Does no rounding, so the caller passes figures already rounded. Extra values are cut from the
// end, which leaves each remaining value at the index of its row.
DeviceSeriesPayload MakeDeviceSeriesPayload(std::int64_t generation, std::optional<double> value,
                                            std::vector<std::optional<double>> rowValues) {
    DeviceSeriesPayload payload;
    payload.messageType = MessageType::deviceSeries;
    payload.generation = generation;
    payload.value = value;
    if (rowValues.size() > kMaxDetailRows) rowValues.resize(kMaxDetailRows);
    payload.rowValues = std::move(rowValues);
    return payload;
}

std::optional<std::string> EncodeContentMessage(const ContentPayload& payload) {
    return EncodeMessage(payload.messageType, [&](RemoteJsonWriter& w) {
        w.writer.IntMember("v", payload.protocolVersion);
        w.writer.IntMember("rv", payload.revision);
        w.writer.StringMember("h", payload.hostName);
        w.writer.StringMember("hm", payload.hardwareModel);
        w.writer.StringMember("os", payload.operatingSystem);
        w.writer.StringMember("ed", payload.edition);
        w.writer.StringMember("av", payload.appVersion);
        w.writer.IntMember("lp", payload.logicalProcessorCount);
        // An absent driver leaves the key out, which keeps it distinct from a driver with an empty
        // name.
        if (payload.cpuFrequencyDriver) w.writer.StringMember("cd", *payload.cpuFrequencyDriver);
        w.OptionalNumberMember("cb", payload.cpuBaseFrequencyHz);
        w.writer.StringMember("ph", payload.providerHealth);
        w.writer.Key("si");
        w.Number(payload.sampleIntervalSeconds);
        // The key "d" is used twice without a clash: here it names the device list, and inside a
        // device object it names the detail text.
        WriteObjectArrayMember(w.writer, "d", payload.devices, [&](const ContentDevice& device) {
            w.writer.StringMember("i", device.id);
            w.writer.StringMember("k", device.kind);
            w.writer.StringMember("n", device.name);
            w.writer.StringMember("d", device.detail);
            w.OptionalNumberMember("c", device.capacity);
        });
        // No series means no key at all, while an empty list of series is still written as an
        // empty array.
        if (payload.series) {
            w.writer.Key("sd");
            w.writer.BeginArray();
            for (const auto& values : *payload.series) w.WriteNumberArray(values);
            w.writer.EndArray();
        }
    });
}

std::optional<std::string> EncodePerformanceMessage(const PerformancePayload& payload) {
    return EncodeMessage(payload.messageType, [&](RemoteJsonWriter& w) {
        w.writer.IntMember("rv", payload.revision);
        w.writer.UIntMember("g", payload.generation);
        // A timestamp that is not finite, or overflows when scaled, loses the whole message.
        w.writer.Key("ts");
        // Rounds to milliseconds: 12.34567 becomes 12345.67, then 12346, then 12.346.
        w.Number(std::round(payload.timestamp * 1000.0) / 1000.0);
        // Device figures carry no id, so they must be written in the order given. Percentages keep
        // one decimal, while byte counts and rates are sent whole.
        WriteObjectArrayMember(w.writer, "d", payload.devices, [&](const DeviceFigures& device) {
            w.OptionalNumberMember("u", RoundToTenth(device.utilizationPercent));
            w.OptionalNumberMember("a", RoundToTenth(device.activityPercent));
            w.OptionalNumberMember("e", RoundToWhole(device.usedBytes));
            w.OptionalNumberMember("r", RoundToWhole(device.readBytesPerSecond));
            w.OptionalNumberMember("w", RoundToWhole(device.writeBytesPerSecond));
        });
        // Sent as given and not derived from the list that follows, so the two may differ.
        w.writer.IntMember("pc", payload.processCount);
        WriteObjectArrayMember(w.writer, "p", payload.processes,
                               [&](const ProcessFigures& process) {
                                   w.writer.IntMember("i", process.pid);
                                   w.writer.StringMember("n", process.name);
                                   w.OptionalNumberMember("c", RoundToTenth(process.cpuPercent));
                                   w.OptionalNumberMember("g", RoundToTenth(process.gpuPercent));
                                   w.OptionalNumberMember("m", RoundToWhole(process.memoryBytes));
                               });
        // The payload is const, so the rounded figures go into a copy. Absent or non-finite
        // entries are pushed as absent to keep the later ones in place.
        std::vector<std::optional<double>> system;
        system.reserve(payload.systemSeries.size());
        for (const std::optional<double>& value : payload.systemSeries) {
            system.push_back(RoundToTenth(value));
        }
        NumberArrayMember(w, "s", system);
        w.OptionalNumberMember("cf", RoundToWhole(payload.cpuFrequencyHz));
        w.OptionalNumberMember("th", RoundToTenth(payload.thermalReading));
        w.OptionalNumberMember("ma", RoundToWhole(payload.memoryAvailableBytes));
        w.OptionalNumberMember("mc", RoundToWhole(payload.memoryCachedBytes));
        w.OptionalNumberMember("ms", RoundToWhole(payload.swapUsedBytes));
        // At this level "w" is the power reading; inside a device object the same key is the write
        // rate.
        w.OptionalNumberMember("w", RoundToTenth(payload.powerReading));
    });
}

std::optional<std::string> EncodeDeviceDetailMessage(const DeviceDetailPayload& payload) {
    return EncodeMessage(payload.messageType, [&](RemoteJsonWriter& w) {
        w.writer.StringMember("d", payload.deviceId);
        w.writer.IntMember("g", payload.generation);
        w.writer.StringMember("ti", payload.title);
        w.writer.StringMember("st", payload.subtitle);
        w.writer.StringMember("gt", payload.graphTitle);
        // A row gives its label, unit and perhaps text, but no number. The numbers of the other
        // rows travel in the series message.
        WriteObjectArrayMember(w.writer, "r", payload.rows, [&](const DetailRow& row) {
            w.writer.StringMember("l", row.label);
            w.writer.StringMember("u", DetailUnitName(row.unit));
            if (row.text) w.writer.StringMember("x", *row.text);
        });
        NumberArrayMember(w, "sd", payload.history);
    });
}

std::optional<std::string> EncodeDeviceSeriesMessage(const DeviceSeriesPayload& payload) {
    return EncodeMessage(payload.messageType, [&](RemoteJsonWriter& w) {
        w.writer.IntMember("g", payload.generation);
        w.OptionalNumberMember("v", payload.value);
        NumberArrayMember(w, "r", payload.rowValues);
    });
}

// Narrower than operator==, which also looks at revision and series. Devices are compared by
// position, so the same devices in another order count as a change.
bool CompareContentPayloads(const ContentPayload& a, const ContentPayload& b) {
    if (a.messageType != b.messageType || a.protocolVersion != b.protocolVersion) return false;
    if (a.hostName != b.hostName || a.hardwareModel != b.hardwareModel ||
        a.operatingSystem != b.operatingSystem || a.edition != b.edition ||
        a.appVersion != b.appVersion || a.providerHealth != b.providerHealth) {
        return false;
    }
    if (a.logicalProcessorCount != b.logicalProcessorCount) return false;
    if (a.cpuFrequencyDriver != b.cpuFrequencyDriver) return false;
    if (!EqualOptionalNumbers(a.cpuBaseFrequencyHz, b.cpuBaseFrequencyHz)) return false;
    if (!(a.sampleIntervalSeconds == b.sampleIntervalSeconds)) return false;
    // Must come before the loop, which uses the indexes of a to read b.
    if (a.devices.size() != b.devices.size()) return false;
    for (std::size_t i = 0; i < a.devices.size(); ++i) {
        const ContentDevice& x = a.devices[i];
        const ContentDevice& y = b.devices[i];
        if (x.id != y.id || x.kind != y.kind || x.name != y.name || x.detail != y.detail ||
            !EqualOptionalNumbers(x.capacity, y.capacity)) {
            return false;
        }
    }
    return true;
}

}  // namespace kavo::core::remote
