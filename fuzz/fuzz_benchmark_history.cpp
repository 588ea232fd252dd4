// Arbitrary bytes as the benchmark history file: reading never crashes, and whatever it keeps
// writes back to a text that reads as the same history and writes the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/benchmark/benchmark_history.h"

using namespace kavo::core;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const BenchmarkHistory history = ParseBenchmarkHistory(bytes);
    for (const BenchmarkRunList& runs : history.lists)
        if (runs.size() > kBenchmarkRunsKept) std::abort();
    // What was read is finite, so writing it cannot throw.
    const std::string text = SerializeBenchmarkHistory(history);
    const BenchmarkHistory again = ParseBenchmarkHistory(text);
    if (!(again == history)) std::abort();
    if (SerializeBenchmarkHistory(again) != text) std::abort();
    return 0;
}
