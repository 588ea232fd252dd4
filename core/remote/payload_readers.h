#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/json_value.h"
#include "core/remote/payloads.h"

// The viewer's half of the data messages: readers that accept exactly what is well formed,
// capped so that a hostile message costs little, and the look-ups and figure texts a viewer
// shows. The server writes these messages and never reads them.
namespace kavo::core::remote {

inline constexpr std::size_t kMaxContentDevices = 32;
inline constexpr std::size_t kMaxContentSeries = 16;
inline constexpr std::size_t kMaxContentSeriesValues = 512;
inline constexpr std::size_t kMaxPerformanceDevices = 32;
inline constexpr std::size_t kMaxPerformanceProcesses = 64;
inline constexpr std::size_t kMaxSystemSeriesValues = 16;

std::optional<ContentPayload> DecodeContentMessage(std::string_view text);
std::optional<PerformancePayload> DecodePerformanceMessage(std::string_view text);
std::optional<DeviceDetailPayload> DecodeDeviceDetailMessage(std::string_view text);
std::optional<DeviceSeriesPayload> DecodeDeviceSeriesMessage(std::string_view text);

std::optional<ContentDevice> ReadContentDevice(const JsonValue& value);
std::optional<DeviceFigures> ReadDeviceFigures(const JsonValue& value);
std::optional<ProcessFigures> ReadProcessFigures(const JsonValue& value);
std::optional<DetailRow> ReadDetailRow(const JsonValue& value);

// The first device whose id, lower-cased in ASCII, equals `id`.
std::optional<std::size_t> FindContentDeviceIndex(const ContentPayload& content,
                                                  std::string_view id);
std::optional<DeviceFigures> FindDeviceFigures(const PerformancePayload& performance,
                                               const ContentPayload& content, std::string_view id);
// "system.cpu", "system.cpu.kernel", "system.thermals" or "system.memory".
std::optional<double> SystemSeriesValue(const PerformancePayload& performance,
                                        std::string_view key);
std::optional<double> DeviceHeadlineValue(const PerformancePayload& performance,
                                          const ContentDevice& device,
                                          const ContentPayload& content);

std::string FormatFixed(double value, int decimals);
std::string FormatWholeNumber(double value);
std::string FormatFrequency(double hertz);
std::string FormatByteCount(double bytes);

}  // namespace kavo::core::remote
