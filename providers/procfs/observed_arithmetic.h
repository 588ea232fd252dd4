#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/model/observed_value.h"

namespace kavo::providers {

// Where a count or byte figure stops growing instead of wrapping.
inline constexpr std::uint64_t kSaturated = std::numeric_limits<std::uint64_t>::max();

using core::ObservedValue;
using core::ObservedValueStatus;
using core::ValueProvenance;

// Severity when statuses compete: higher is worse. Unknown codes rank as transientError.
int ObservedStatusSeverity(ObservedValueStatus status) noexcept;

// A figure without a value, carrying a copy of the provenance.
template <typename T>
ObservedValue<T> MakeUnavailableValue(ObservedValueStatus status,
                                      const ValueProvenance& provenance) {
    ObservedValue<T> result;
    result.status = status;
    result.provenance = provenance;
    return result;
}

// A counted or measured integer: zero when 0, valid otherwise.
template <typename T>
ObservedValue<T> MakeObservedInteger(ValueProvenance provenance, T value) {
    static_assert(std::is_integral_v<T>);
    ObservedValue<T> result;
    result.status = value == 0 ? ObservedValueStatus::zero : ObservedValueStatus::valid;
    result.value = value;
    result.provenance = std::move(provenance);
    return result;
}

// The same two, written into a figure that is kept from pass to pass: its source id keeps its
// room, so a long one is not allocated again.
template <typename T>
void SetUnavailableValue(ObservedValue<T>& figure, ObservedValueStatus status,
                         const ValueProvenance& provenance) {
    figure.status = status;
    figure.value.reset();
    figure.provenance = provenance;
}

template <typename T>
void SetObservedInteger(ObservedValue<T>& figure, const ValueProvenance& provenance, T value) {
    static_assert(std::is_integral_v<T>);
    figure.status = value == 0 ? ObservedValueStatus::zero : ObservedValueStatus::valid;
    figure.value = value;
    figure.provenance = provenance;
}

// A text that is always present; zero when empty. The caller's string is taken over.
ObservedValue<std::string> MakeObservedText(std::string&& text, ValueProvenance provenance);
// The text when there is one, else unsupported.
ObservedValue<std::string> MakeObservedTextOrUnsupported(std::optional<std::string>&& text,
                                                         ValueProvenance provenance);

// Units per second between two samples of a cumulative counter. notYetAvailable without a
// previous sample, for an interval outside 1 ns .. 60 s, or when the counter went backwards.
ObservedValue<double> CounterRatePerSecond(std::optional<std::uint64_t> previous,
                                           std::uint64_t current, std::uint64_t intervalNs,
                                           ValueProvenance provenance);

using CpuTimePair = std::pair<std::uint64_t, std::uint64_t>;

// Share of the whole machine, 0..100, from two samples of two CPU-time counters (ns).
ObservedValue<double> CpuPercentFromTimes(const std::optional<CpuTimePair>& previous,
                                          const CpuTimePair& current, std::uint64_t intervalNs,
                                          std::uint32_t processorCount, ValueProvenance provenance);

// Sums of figures that may come from different collectors: a failing element wins over any
// number, a stale one makes the sum stale, and figures of two different samples never mix.
ObservedValue<double> SumObservedDoubles(const std::vector<ObservedValue<double>>& values,
                                         ValueProvenance provenance);
ObservedValue<double> SumObservedPercents(const std::vector<ObservedValue<double>>& values,
                                          ValueProvenance provenance);
ObservedValue<std::uint64_t> SumObservedIntegers(
    const std::vector<ObservedValue<std::uint64_t>>& values, ValueProvenance provenance);

}  // namespace kavo::providers
