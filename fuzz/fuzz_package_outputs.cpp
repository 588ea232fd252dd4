// fuzz-links: kavo_providers
// Arbitrary bytes as what the package tools print before a removal: apt-get's simulated removal
// and rpm's owner query, plus the key checks every name passes before it reaches a tool. The
// first byte picks the reader; none may crash or hang, and nothing they accept may start
// with '-'.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "providers/apps/package_outputs.h"

using namespace kavo::providers;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0] % 4;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (choice) {
        case 0: {
            // The key is the text's first line, the output the rest.
            const std::size_t cut = text.find('\n');
            const std::string_view key = text.substr(0, cut);
            const std::string_view output =
                cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
            const AptSimulation simulation = ParseAptSimulation(output, key);
            if (simulation.alsoRemoved.size() > simulation.removed.size()) std::abort();
            (void)LastNonEmptyLines(output, 1);
            break;
        }
        case 1: {
            const auto owner = ParseRpmOwner(0, text);
            if (owner && (owner->empty() || owner->front() == '-')) std::abort();
            break;
        }
        case 2:
            (void)LastNonEmptyLines(text, 4);
            break;
        default:
            if ((IsDebianPackageKey(text) || IsSnapName(text) || IsFlatpakApplicationId(text)) &&
                text.front() == '-')
                std::abort();
            break;
    }
    return 0;
}
