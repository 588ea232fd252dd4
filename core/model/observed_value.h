#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

namespace kavo::core {

// What a reading produced. Kept as a plain 32-bit number so that an unknown code read from
// elsewhere survives a copy; the word functions name such codes "transientError".
enum class ObservedValueStatus : std::int32_t {
    valid = 0,
    zero = 1,
    notApplicable = 2,
    unsupported = 3,
    accessDenied = 4,
    notYetAvailable = 5,
    stale = 6,
    transientError = 7,
};

enum class ValueQuality : std::int32_t {
    authoritative = 0,
    fallback = 1,
    estimated = 2,
    unknown = 3,
};

// Where and when a value was read. Values set from one source in one collection share one
// provenance, so consumers can tell which collector and which sample a figure came from.
struct ValueProvenance {
    std::string sourceId;
    std::uint64_t generation = 0;  // 0: no sample
    std::int64_t sampledAtNs = 0;  // steady clock at the start of the collection
    std::int64_t elapsedNs = 0;    // sample interval of that collection
    ValueQuality quality = ValueQuality::unknown;

    bool operator==(const ValueProvenance&) const = default;
};

// A measured figure. `value` is present exactly for valid, zero and stale; a default value
// reads as not yet collected.
template <typename T>
struct ObservedValue {
    ObservedValueStatus status = ObservedValueStatus::notYetAvailable;
    std::optional<T> value;
    ValueProvenance provenance;

    bool operator==(const ObservedValue&) const = default;
};

// The one rule of which statuses carry a value: valid, zero and stale do, every other status
// does not. Repair, validation and every collector ask this, so they never disagree on which
// figures are kept.
constexpr bool CarriesValue(ObservedValueStatus status) noexcept {
    return status == ObservedValueStatus::valid || status == ObservedValueStatus::zero ||
           status == ObservedValueStatus::stale;
}

// The value when the status carries one and it is there; otherwise null.
template <typename T>
const T* UsableValue(const ObservedValue<T>& figure) noexcept {
    return CarriesValue(figure.status) && figure.value.has_value() ? &*figure.value : nullptr;
}

template <typename T>
bool HasUsableValue(const ObservedValue<T>& figure) noexcept {
    return UsableValue(figure) != nullptr;
}

// The value a reader may show or compute with: usable and, for a floating-point figure, finite;
// otherwise null. Every view asks this instead of testing status and finiteness itself.
template <typename T>
const T* ShownValue(const ObservedValue<T>& figure) noexcept {
    const T* value = UsableValue(figure);
    if constexpr (std::is_floating_point_v<T>) {
        if (value && !std::isfinite(*value)) return nullptr;
    }
    return value;
}

// A usable number that is also finite: the only kind arithmetic and comparisons may use.
inline bool HasUsableFiniteValue(const ObservedValue<double>& figure) noexcept {
    return ShownValue(figure) != nullptr;
}

// Still as default-constructed in the parts a collector sets: no collector touched it.
template <typename T>
bool IsUntouched(const ObservedValue<T>& figure) noexcept {
    return figure.status == ObservedValueStatus::notYetAvailable && !figure.value.has_value() &&
           figure.provenance.sourceId.empty();
}

// A text with a status but without provenance, for the few per-process texts where a
// provenance per row would cost more than it tells.
struct ObservedText {
    std::string text;
    ObservedValueStatus status = ObservedValueStatus::notYetAvailable;

    bool operator==(const ObservedText&) const = default;
};

// A finite x becomes valid (zero when it equals 0, keeping the sign of −0); NaN and the
// infinities become transientError without a value. The provenance is kept either way.
ObservedValue<double> MakeObservedDouble(ValueProvenance provenance, double x);

// As MakeObservedDouble, but a finite x is always stale, zero included.
ObservedValue<double> MakeStaleObservedDouble(ValueProvenance provenance, double x);

// A flag: valid for true, zero for false.
ObservedValue<bool> MakeObservedFlag(bool flag, ValueProvenance provenance);

}  // namespace kavo::core
