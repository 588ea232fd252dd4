#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/model/observed_value.h"

// Which snapshot figures the remote content may show as numbers: a usable figure is valid or
// zero with a value (and, for a double, a finite one); a present one is valid, zero or stale.
namespace kavo::core::remote {

inline bool IsPresentStatus(ObservedValueStatus status) noexcept {
    return status == ObservedValueStatus::valid || status == ObservedValueStatus::zero ||
           status == ObservedValueStatus::stale;
}

inline bool IsUsableStatus(ObservedValueStatus status) noexcept {
    return status == ObservedValueStatus::valid || status == ObservedValueStatus::zero;
}

inline std::optional<double> UsableNumber(const ObservedValue<double>& v) noexcept {
    if (!IsUsableStatus(v.status) || !v.value || !std::isfinite(*v.value)) return std::nullopt;
    return *v.value;
}

inline std::optional<double> UsableCount(const ObservedValue<std::uint64_t>& v) noexcept {
    if (!IsUsableStatus(v.status) || !v.value) return std::nullopt;
    return static_cast<double>(*v.value);
}

// Present with a finite value: usable, or stale with a number.
inline bool HasPresentNumber(const ObservedValue<double>& v) noexcept {
    return ShownValue(v) != nullptr;
}

}  // namespace kavo::core::remote
