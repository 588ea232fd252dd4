#pragma once

#include <cstdint>
#include <optional>

// Figures of the Summary panels that follow from more than one sample.
namespace kavo::host::linux_client {

// The smallest span, in percent of `total`, the automatic memory graph scale may zoom to.
double SummaryMemoryMinimumSpan(std::optional<std::uint64_t> total);

// The clock meter's fill: where `hertz` stands between the lowest and highest clock seen,
// which it widens; the first clock and a range of one value stand at 50.
std::optional<double> SummaryClockFill(std::optional<std::uint64_t> hertz,
                                       std::optional<std::uint64_t>& minimum,
                                       std::optional<std::uint64_t>& maximum);

}  // namespace kavo::host::linux_client
