/*
 * Builds figures, each a value with a status and a provenance, from raw samples and from other
 * figures. Text, counter rates and CPU shares check their input first and answer with a status and
 * no value when it cannot give a number. The three sums share one walk, SumObserved, which is
 * handed a check for single values and an add step that reports a sum it cannot hold.
 */
#include "providers/procfs/observed_arithmetic.h"

#include <cmath>

#include "core/model/missing_status.h"

namespace kavo::providers {

namespace {

constexpr std::uint64_t kLongestRateIntervalNs = 60'000'000'000ULL;
// Results above 100 and up to 125 are cut to 100; anything higher is answered with transientError
// and no value.
constexpr long double kHighestPlausibleCpuPercent = 125.0L;

// Zero is refused because both callers divide by the interval. The upper bound also lets
// CpuPercentFromTimes cast it to a signed type without loss.
bool IntervalUsable(std::uint64_t intervalNs) noexcept {
    return intervalNs >= 1 && intervalNs <= kLongestRateIntervalNs;
}

template <typename T>
ObservedValue<T> WithoutValue(ObservedValueStatus status, ValueProvenance&& provenance) {
    ObservedValue<T> result;
    result.status = status;
    result.provenance = std::move(provenance);
    return result;
}

// The walk shared by the three sums. `add` adds one element's value to the running sum and
// returns false when the sum is no longer representable.
template <typename T, typename Add, typename Usable>
ObservedValue<T> SumObserved(const std::vector<ObservedValue<T>>& values,
                             ValueProvenance&& provenance, Usable usable, Add add) {
    if (values.empty()) {
        return WithoutValue<T>(ObservedValueStatus::notApplicable, std::move(provenance));
    }
    T sum{};
    bool sawValue = false;
    bool sawStale = false;
    bool sawNotYet = false;
    std::optional<std::uint64_t> referenceGeneration;
    std::optional<ObservedValueStatus> worst;
    for (const ObservedValue<T>& element : values) {
        // Presence of a value must agree with the status. A mismatch ends the walk at once, so it
        // also beats any status already noted in `worst`.
        if (element.value.has_value() != CarriesValue(element.status)) {
            return WithoutValue<T>(ObservedValueStatus::transientError, std::move(provenance));
        }
        if (element.value) {
            const T value = *element.value;
            if (!usable(value) || (element.status == ObservedValueStatus::zero && value != T{})) {
                return WithoutValue<T>(ObservedValueStatus::transientError, std::move(provenance));
            }
            const std::uint64_t generation = element.provenance.generation;
            // Generation 0 takes no part in the comparison. The first nonzero one sets the
            // reference: 0, 7, 7 add up, while 7, 8 end in transientError.
            if (generation != 0) {
                if (!referenceGeneration) {
                    referenceGeneration = generation;
                } else if (*referenceGeneration != generation) {
                    return WithoutValue<T>(ObservedValueStatus::transientError,
                                           std::move(provenance));
                }
            }
            if (!add(sum, value)) {
                return WithoutValue<T>(ObservedValueStatus::transientError, std::move(provenance));
            }
            sawValue = true;
            sawStale = sawStale || element.status == ObservedValueStatus::stale;
            continue;
        }
        if (element.status == ObservedValueStatus::notApplicable) {
            continue;
        }
        // Remembered only for a sum that finds no value: a valid 5 and a notYetAvailable element
        // give a valid 5.
        if (element.status == ObservedValueStatus::notYetAvailable) {
            sawNotYet = true;
            continue;
        }
        // The walk goes on after a failing status, so the most severe one wins wherever it stands;
        // on equal severity the first is kept.
        if (!worst || ObservedStatusSeverity(element.status) > ObservedStatusSeverity(*worst)) {
            worst = element.status;
        }
    }
    // Checked before the sum, so one failing element hides every number already added.
    if (worst) {
        return WithoutValue<T>(*worst, std::move(provenance));
    }
    if (sawValue) {
        ObservedValue<T> result;
        result.value = sum;
        result.provenance = std::move(provenance);
        if (sawStale) {
            result.status = ObservedValueStatus::stale;
            result.provenance.quality = core::ValueQuality::fallback;
        } else {
            result.status = sum == T{} ? ObservedValueStatus::zero : ObservedValueStatus::valid;
        }
        return result;
    }
    // Reached with no value and no failure: a single notYetAvailable element outweighs any number
    // of notApplicable ones.
    return WithoutValue<T>(
        sawNotYet ? ObservedValueStatus::notYetAvailable : ObservedValueStatus::notApplicable,
        std::move(provenance));
}

}  // namespace

int ObservedStatusSeverity(ObservedValueStatus status) noexcept {
    return core::MissingStatusRank(status, core::MissingStatusOrder::arithmetic);
}

ObservedValue<std::string> MakeObservedText(std::string&& text, ValueProvenance provenance) {
    ObservedValue<std::string> result;
    result.status = text.empty() ? ObservedValueStatus::zero : ObservedValueStatus::valid;
    result.value = std::move(text);
    // A moved-from string has unspecified content, so clearing it leaves the caller with an empty
    // one. The status is set earlier, while the text is still whole.
    text.clear();
    result.provenance = std::move(provenance);
    return result;
}

ObservedValue<std::string> MakeObservedTextOrUnsupported(std::optional<std::string>&& text,
                                                         ValueProvenance provenance) {
    if (!text)
        return MakeUnavailableValue<std::string>(ObservedValueStatus::unsupported, provenance);
    return MakeObservedText(std::move(*text), std::move(provenance));
}

ObservedValue<double> CounterRatePerSecond(std::optional<std::uint64_t> previous,
                                           std::uint64_t current, std::uint64_t intervalNs,
                                           ValueProvenance provenance) {
    // With `current` not below `previous` the unsigned subtraction further down cannot wrap. A
    // counter going from 1000 to 1500 in 2'000'000'000 ns gives 500 / 2 = 250 per second.
    if (!previous || !IntervalUsable(intervalNs) || current < *previous) {
        return WithoutValue<double>(ObservedValueStatus::notYetAvailable, std::move(provenance));
    }
    const long double delta = static_cast<long double>(current - *previous);
    const long double seconds = static_cast<long double>(intervalNs) / 1'000'000'000.0L;
    const double rate = static_cast<double>(delta / seconds);
    if (!std::isfinite(rate) || rate < 0) {
        return WithoutValue<double>(ObservedValueStatus::transientError, std::move(provenance));
    }
    ObservedValue<double> result;
    result.status = rate == 0 ? ObservedValueStatus::zero : ObservedValueStatus::valid;
    result.value = rate;
    result.provenance = std::move(provenance);
    return result;
}

ObservedValue<double> CpuPercentFromTimes(const std::optional<CpuTimePair>& previous,
                                          const CpuTimePair& current, std::uint64_t intervalNs,
                                          std::uint32_t processorCount,
                                          ValueProvenance provenance) {
    // Neither counter may have gone backwards, each checked on its own, and a zero processor count
    // is refused because it would make the capacity 0.
    if (!previous || !IntervalUsable(intervalNs) || processorCount == 0 ||
        current.first < previous->first || current.second < previous->second) {
        return WithoutValue<double>(ObservedValueStatus::notYetAvailable, std::move(provenance));
    }
    const long double busy = static_cast<long double>(current.first - previous->first) +
                             static_cast<long double>(current.second - previous->second);
    // Capacity is the time all processors together could have worked. With 4 processors over 1 s,
    // growth of 1.5 s and 0.5 s gives 2 s of 4 s, so 50 percent.
    const long double capacity = static_cast<long double>(static_cast<std::int64_t>(intervalNs)) *
                                 static_cast<long double>(processorCount);
    const long double percent = busy * 100.0L / capacity;
    const double rounded = static_cast<double>(percent);
    if (!std::isfinite(rounded) || percent < 0 || percent > kHighestPlausibleCpuPercent) {
        return WithoutValue<double>(ObservedValueStatus::transientError, std::move(provenance));
    }
    ObservedValue<double> result;
    result.provenance = std::move(provenance);
    if (rounded > 100.0) {
        result.status = ObservedValueStatus::valid;
        result.value = 100.0;
    } else {
        result.status = rounded == 0 ? ObservedValueStatus::zero : ObservedValueStatus::valid;
        result.value = rounded;
    }
    return result;
}

ObservedValue<double> SumObservedDoubles(const std::vector<ObservedValue<double>>& values,
                                         ValueProvenance provenance) {
    return SumObserved<double>(
        values, std::move(provenance), [](double v) { return std::isfinite(v); },
        [](double& sum, double v) {
            sum += v;
            return std::isfinite(sum);
        });
}

ObservedValue<double> SumObservedPercents(const std::vector<ObservedValue<double>>& values,
                                          ValueProvenance provenance) {
    // Only the total is capped, not the elements, and the status is kept: 60 and 70 give 100,
    // still stale if either was stale.
    ObservedValue<double> result = SumObservedDoubles(values, std::move(provenance));
    if (result.value && *result.value > 100.0) {
        result.value = 100.0;
    }
    return result;
}

ObservedValue<std::uint64_t> SumObservedIntegers(
    const std::vector<ObservedValue<std::uint64_t>>& values, ValueProvenance provenance) {
    // The builtin returns true on overflow, hence the negation. An overflowing sum becomes
    // transientError instead of wrapping or stopping at kSaturated.
    return SumObserved<std::uint64_t>(
        values, std::move(provenance), [](std::uint64_t) { return true; },
        [](std::uint64_t& sum, std::uint64_t v) { return !__builtin_add_overflow(sum, v, &sum); });
}

}  // namespace kavo::providers
