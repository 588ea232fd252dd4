/*
 * Builds observed figures from raw readings, choosing a status that agrees with whether a value is
 * present. Both floating-point makers share one finiteness check and differ only in the status
 * they ask for.
 */
#include "core/model/observed_value.h"

#include <cmath>
#include <utility>

namespace kavo::core {

namespace {

// A finite reading takes `status`; anything else is a transient error with no value.
ObservedValue<double> ObservedFinite(ValueProvenance provenance, double x,
                                     ObservedValueStatus status) {
    ObservedValue<double> result;
    result.provenance = std::move(provenance);
    if (std::isfinite(x)) {
        result.status = status;
        result.value = x;
    } else {
        // The value stays empty here, because transientError is not a status that carries one.
        result.status = ObservedValueStatus::transientError;
    }
    return result;
}

}  // namespace

ObservedValue<double> MakeObservedDouble(ValueProvenance provenance, double x) {
    // NaN compares unequal to 0.0 and so asks for valid, but the finiteness check overrides that.
    return ObservedFinite(std::move(provenance), x,
                          x == 0.0 ? ObservedValueStatus::zero : ObservedValueStatus::valid);
}

ObservedValue<double> MakeStaleObservedDouble(ValueProvenance provenance, double x) {
    return ObservedFinite(std::move(provenance), x, ObservedValueStatus::stale);
}

ObservedValue<bool> MakeObservedFlag(bool flag, ValueProvenance provenance) {
    ObservedValue<bool> result;
    result.status = flag ? ObservedValueStatus::valid : ObservedValueStatus::zero;
    // False is stored too, since zero carries a value.
    result.value = flag;
    result.provenance = std::move(provenance);
    return result;
}

}  // namespace kavo::core
