#pragma once

#include <array>
#include <cstdint>
#include <string>

// The KAVO score: six benchmark figures against a fixed reference machine (an Intel Core
// i7-9750H with a GeForce RTX 2070 Max-Q and a Samsung 860 EVO SATA SSD), which scores 100.
namespace kavo::core {

// CPU single core, CPU multi core, GPU compute, GPU graphics, disk read, disk write; each in
// the unit its benchmark records in the history.
using BenchmarkScoreMeasures = std::array<double, 6>;

inline constexpr BenchmarkScoreMeasures BenchmarkScoreBaseline = {5569.0, 46131.0, 2784.0,
                                                                  8880.0, 550.0,   505.0};

// Measured over baseline; 0 where either is missing, not finite or not above 0.
BenchmarkScoreMeasures BenchmarkScoreRatios(const BenchmarkScoreMeasures& measured,
                                            const BenchmarkScoreMeasures& baseline);

// The mean of the six ratios, each capped at 3, times 100, rounded half away from zero: 0..300.
std::int64_t BenchmarkScoreFromRatios(const BenchmarkScoreMeasures& ratios);

// A ratio in at most six characters: four decimals below 10, one fewer per digit before the
// mark, ">99999" from 999999.5; "0.0000" for what is negative or not finite.
std::string FormatBenchmarkValue(double value);

}  // namespace kavo::core
