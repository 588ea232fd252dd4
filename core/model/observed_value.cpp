#include "core/model/observed_value.h"

#include <cmath>
#include <utility>

namespace kavo::core {

ObservedValue<double> MakeObservedDouble(ValueProvenance provenance, double x) {
    ObservedValue<double> result;
    result.provenance = std::move(provenance);
    if (std::isfinite(x)) {
        result.status = x == 0.0 ? ObservedValueStatus::zero : ObservedValueStatus::valid;
        result.value = x;
    } else {
        result.status = ObservedValueStatus::transientError;
    }
    return result;
}

ObservedValue<double> MakeStaleObservedDouble(ValueProvenance provenance, double x) {
    ObservedValue<double> result;
    result.provenance = std::move(provenance);
    if (std::isfinite(x)) {
        result.status = ObservedValueStatus::stale;
        result.value = x;
    } else {
        result.status = ObservedValueStatus::transientError;
    }
    return result;
}

ObservedValue<bool> MakeObservedFlag(bool flag, ValueProvenance provenance) {
    ObservedValue<bool> result;
    result.status = flag ? ObservedValueStatus::valid : ObservedValueStatus::zero;
    result.value = flag;
    result.provenance = std::move(provenance);
    return result;
}

}  // namespace kavo::core
