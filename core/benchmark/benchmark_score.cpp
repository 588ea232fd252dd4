#include "core/benchmark/benchmark_score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kavo::core {
namespace {

constexpr double kRatioCap = 3.0;

std::string FormatWithDecimals(double value, int decimals) {
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return std::string(buffer, std::size_t(std::max(0, std::min(length, int(sizeof buffer) - 1))));
}

}  // namespace

BenchmarkScoreMeasures BenchmarkScoreRatios(const BenchmarkScoreMeasures& measured,
                                            const BenchmarkScoreMeasures& baseline) {
    BenchmarkScoreMeasures ratios{};
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        const bool usable = std::isfinite(measured[i]) && measured[i] > 0 &&
                            std::isfinite(baseline[i]) && baseline[i] > 0;
        ratios[i] = usable ? measured[i] / baseline[i] : 0.0;
    }
    return ratios;
}

std::int64_t BenchmarkScoreFromRatios(const BenchmarkScoreMeasures& ratios) {
    double sum = 0;
    for (const double ratio : ratios) {
        if (!std::isfinite(ratio) || ratio <= 0) continue;
        sum += std::min(ratio, kRatioCap);
    }
    return std::lround(sum / 6.0 * 100.0);
}

std::string FormatBenchmarkValue(double value) {
    if (!std::isfinite(value) || value < 0) return "0.0000";
    if (value >= 999999.5) return ">99999";
    const int decimals = value < 10      ? 4
                         : value < 100   ? 3
                         : value < 1000  ? 2
                         : value < 10000 ? 1
                                         : 0;
    std::string text = FormatWithDecimals(value, decimals);
    // Rounding can carry into a new digit (9.99996 -> 10.0000); one decimal fewer fits again.
    if (decimals >= 1 && text.size() > 6) text = FormatWithDecimals(value, decimals - 1);
    return text;
}

}  // namespace kavo::core
