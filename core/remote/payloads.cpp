#include "core/remote/payloads.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/remote/display_text.h"

namespace kavo::core::remote {
namespace {

constexpr std::array<std::string_view, 9> kDetailUnitWords = {"t", "%", "hz", "b", "bs",
                                                              "c", "w", "n",  "ms"};

void StringMember(RemoteJsonWriter& w, std::string_view key, std::string_view text) {
    w.writer.Key(key);
    w.writer.String(text);
}

void IntMember(RemoteJsonWriter& w, std::string_view key, std::int64_t value) {
    w.writer.Key(key);
    w.writer.Int(value);
}

bool EqualOptionalNumbers(const std::optional<double>& a, const std::optional<double>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || *a == *b;
}

}  // namespace

std::string_view DetailUnitName(DetailUnit unit) noexcept {
    const auto index = static_cast<std::int32_t>(unit);
    if (index < 0 || static_cast<std::size_t>(index) >= kDetailUnitWords.size()) return {};
    return kDetailUnitWords[static_cast<std::size_t>(index)];
}

std::optional<double> RoundToTenth(std::optional<double> x) noexcept {
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return std::round(*x * 10.0) / 10.0;
}

std::optional<double> RoundToWhole(std::optional<double> x) noexcept {
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return std::round(*x);
}

DetailRow MakeDetailRow(std::string label, DetailUnit unit, std::optional<std::string> text) {
    DetailRow row;
    row.label = DisplayTextOrEmpty(label);
    row.unit = unit;
    if (text) row.text = NormalizeDisplayText(*text);
    return row;
}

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
    if (rows.size() > kMaxDetailRows) rows.resize(kMaxDetailRows);
    payload.rows = std::move(rows);
    if (history.size() > kMaxDetailHistory) {
        history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(
                                                             history.size() - kMaxDetailHistory));
    }
    payload.history = std::move(history);
    return payload;
}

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
    RemoteJsonWriter w;
    w.writer.BeginObject();
    WriteMessageType(w.writer, payload.messageType);
    IntMember(w, "v", payload.protocolVersion);
    IntMember(w, "rv", payload.revision);
    StringMember(w, "h", payload.hostName);
    StringMember(w, "hm", payload.hardwareModel);
    StringMember(w, "os", payload.operatingSystem);
    StringMember(w, "ed", payload.edition);
    StringMember(w, "av", payload.appVersion);
    IntMember(w, "lp", payload.logicalProcessorCount);
    if (payload.cpuFrequencyDriver) StringMember(w, "cd", *payload.cpuFrequencyDriver);
    w.OptionalNumberMember("cb", payload.cpuBaseFrequencyHz);
    StringMember(w, "ph", payload.providerHealth);
    w.writer.Key("si");
    w.Number(payload.sampleIntervalSeconds);
    w.writer.Key("d");
    w.writer.BeginArray();
    for (const ContentDevice& device : payload.devices) {
        w.writer.BeginObject();
        StringMember(w, "i", device.id);
        StringMember(w, "k", device.kind);
        StringMember(w, "n", device.name);
        StringMember(w, "d", device.detail);
        w.OptionalNumberMember("c", device.capacity);
        w.writer.EndObject();
    }
    w.writer.EndArray();
    if (payload.series) {
        w.writer.Key("sd");
        w.writer.BeginArray();
        for (const auto& values : *payload.series) w.WriteNumberArray(values);
        w.writer.EndArray();
    }
    w.writer.EndObject();
    return w.Finish();
}

std::optional<std::string> EncodePerformanceMessage(const PerformancePayload& payload) {
    RemoteJsonWriter w;
    w.writer.BeginObject();
    WriteMessageType(w.writer, payload.messageType);
    IntMember(w, "rv", payload.revision);
    w.writer.Key("g");
    w.writer.UInt(payload.generation);
    // A timestamp that is not finite, or overflows when scaled, loses the whole message.
    w.writer.Key("ts");
    w.Number(std::round(payload.timestamp * 1000.0) / 1000.0);
    w.writer.Key("d");
    w.writer.BeginArray();
    for (const DeviceFigures& device : payload.devices) {
        w.writer.BeginObject();
        w.OptionalNumberMember("u", RoundToTenth(device.utilizationPercent));
        w.OptionalNumberMember("a", RoundToTenth(device.activityPercent));
        w.OptionalNumberMember("e", RoundToWhole(device.usedBytes));
        w.OptionalNumberMember("r", RoundToWhole(device.readBytesPerSecond));
        w.OptionalNumberMember("w", RoundToWhole(device.writeBytesPerSecond));
        w.writer.EndObject();
    }
    w.writer.EndArray();
    IntMember(w, "pc", payload.processCount);
    w.writer.Key("p");
    w.writer.BeginArray();
    for (const ProcessFigures& process : payload.processes) {
        w.writer.BeginObject();
        IntMember(w, "i", process.pid);
        StringMember(w, "n", process.name);
        w.OptionalNumberMember("c", RoundToTenth(process.cpuPercent));
        w.OptionalNumberMember("g", RoundToTenth(process.gpuPercent));
        w.OptionalNumberMember("m", RoundToWhole(process.memoryBytes));
        w.writer.EndObject();
    }
    w.writer.EndArray();
    std::vector<std::optional<double>> system;
    system.reserve(payload.systemSeries.size());
    for (const std::optional<double>& value : payload.systemSeries) {
        system.push_back(RoundToTenth(value));
    }
    w.writer.Key("s");
    w.WriteNumberArray(system);
    w.OptionalNumberMember("cf", RoundToWhole(payload.cpuFrequencyHz));
    w.OptionalNumberMember("th", RoundToTenth(payload.thermalReading));
    w.OptionalNumberMember("ma", RoundToWhole(payload.memoryAvailableBytes));
    w.OptionalNumberMember("mc", RoundToWhole(payload.memoryCachedBytes));
    w.OptionalNumberMember("ms", RoundToWhole(payload.swapUsedBytes));
    w.OptionalNumberMember("w", RoundToTenth(payload.powerReading));
    w.writer.EndObject();
    return w.Finish();
}

std::optional<std::string> EncodeDeviceDetailMessage(const DeviceDetailPayload& payload) {
    RemoteJsonWriter w;
    w.writer.BeginObject();
    WriteMessageType(w.writer, payload.messageType);
    StringMember(w, "d", payload.deviceId);
    IntMember(w, "g", payload.generation);
    StringMember(w, "ti", payload.title);
    StringMember(w, "st", payload.subtitle);
    StringMember(w, "gt", payload.graphTitle);
    w.writer.Key("r");
    w.writer.BeginArray();
    for (const DetailRow& row : payload.rows) {
        w.writer.BeginObject();
        StringMember(w, "l", row.label);
        StringMember(w, "u", DetailUnitName(row.unit));
        if (row.text) StringMember(w, "x", *row.text);
        w.writer.EndObject();
    }
    w.writer.EndArray();
    w.writer.Key("sd");
    w.WriteNumberArray(payload.history);
    w.writer.EndObject();
    return w.Finish();
}

std::optional<std::string> EncodeDeviceSeriesMessage(const DeviceSeriesPayload& payload) {
    RemoteJsonWriter w;
    w.writer.BeginObject();
    WriteMessageType(w.writer, payload.messageType);
    IntMember(w, "g", payload.generation);
    w.OptionalNumberMember("v", payload.value);
    w.writer.Key("r");
    w.WriteNumberArray(payload.rowValues);
    w.writer.EndObject();
    return w.Finish();
}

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
