#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/observed_value.h"
#include "core/model/system_snapshot.h"
#include "core/remote/displayed_devices.h"
#include "core/remote/payloads.h"
#include "core/remote/remote_text.h"

// The label/value rows of the phone's device detail page, rebuilt from the newest snapshot on
// every query. Labels are fixed English words; every translated word comes from RemoteText.
namespace kavo::core::remote {

// A numeric row (unit other than text, no text, value or not) or a text row (unit text, a
// non-empty text, no value).
struct ProjectedDetailRow {
    DetailRow row;
    std::optional<double> value{};
};

class DetailRowBuilder {
  public:
    explicit DetailRowBuilder(const RemoteText* text) : text_(text) {}

    void AddTextRow(std::string_view label, std::string_view text);
    void AddNumberRow(std::string_view label, DetailUnit unit, std::optional<double> value);
    void AddObservedNumberRow(std::string_view label, DetailUnit unit,
                              const ObservedValue<double>& value);
    void AddObservedCountRow(std::string_view label, DetailUnit unit,
                             const ObservedValue<std::uint64_t>& value);
    void AddObservedTextRow(std::string_view label, const ObservedValue<std::string>& value);
    void AddYesNoRow(std::string_view label, const ObservedValue<bool>& value, RemoteLabel whenTrue,
                     RemoteLabel whenFalse);
    void AddThermalStateRow(std::string_view label, const ObservedValue<std::string>& value);
    void AddPowerSourceRow(std::string_view label, const ObservedValue<std::string>& value);

    std::vector<ProjectedDetailRow> Take() { return std::move(rows_); }

  private:
    // The text shown for a figure that has no usable value: its status word, or for a present
    // figure the shown text with the stale marker.
    template <typename T, typename Show>
    void AddObservedWordRow(std::string_view label, const ObservedValue<T>& value, Show&& show);
    void AddStaleNumberText(std::string_view label, DetailUnit unit, ObservedValueStatus status,
                            double value);

    const RemoteText* text_;
    std::vector<ProjectedDetailRow> rows_;
};

struct TemperatureSensor {
    std::string key;  // telemetry device id, "|", metric id
    std::string label;
    ObservedValue<double> reading;
    bool cpu = false;
    std::string deviceName;
};

inline constexpr std::size_t kMaxTemperatureRows = 8;

// Rows for one displayed device; a kind above thermals gives none.
std::vector<ProjectedDetailRow> BuildDetailRows(const SystemSnapshot& snapshot,
                                                const DisplayedDevices& displayed,
                                                const DisplayedDevice& device,
                                                const RemoteText* text);

// The sorted Celsius readings of the snapshot's telemetry, at most kMaxTemperatureRows.
std::vector<TemperatureSensor> CollectTemperatureSensors(const SystemSnapshot& snapshot);
// The same order without device names and without the limit.
std::vector<TemperatureSensor> ListTemperatureSensors(const SystemSnapshot& snapshot);

bool TemperatureSensorLess(const TemperatureSensor& a, const TemperatureSensor& b);
// Digit runs compare by value (Core 2 before Core 10); letters ignore ASCII case.
int NaturalCompare(std::string_view a, std::string_view b) noexcept;
// The fixed thermal phrase of a thermal-state word, or the word unchanged.
std::string ThermalStateKey(std::string_view text);

// Locale-independent fixed notation.
std::string FormatFixed(int decimals, double x);
// Truncated toward zero.
std::string FormatIntegerPart(double x);

}  // namespace kavo::core::remote
