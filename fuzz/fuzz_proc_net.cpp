// fuzz-links: kavo_providers
// Arbitrary bytes through the socket-table and interface-counter readers: nothing crashes, an
// accepted endpoint's port fits 16 bits, a parsed line's texts come from the line, and a line
// that parses always splits into parts with the same inode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stop_token>
#include <string_view>

#include "providers/network/socket_tables.h"
#include "providers/procfs/text_parsers.h"

using namespace kavo::providers;

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string_view rest = text;
    std::string_view line;
    while (NextLine(rest, line)) {
        for (const bool ipv6 : {false, true}) {
            if (const auto entry = ParseSocketTableLine(line, ipv6)) {
                Check(entry->localPort <= 0xFFFF && entry->remotePort <= 0xFFFF);
                Check(entry->state < 256);
                const auto parts = SplitSocketTableLine(line);
                Check(parts.has_value() && parts->inode == entry->inode);
            }
            std::string_view word = line.substr(0, line.find(' '));
            if (const auto endpoint = ParseHexEndpoint(word, ipv6)) {
                Check(endpoint->second <= 0xFFFF && !endpoint->first.empty());
            }
        }
        const auto unixParts = SplitUnixSocketLine(line);
        if (const auto entry = ParseUnixSocketLine(line)) {
            Check(entry->path.size() <= line.size() && line.ends_with(entry->path));
            Check(unixParts.has_value() && unixParts->inode == entry->inode &&
                  unixParts->path == entry->path);
        } else {
            Check(!unixParts.has_value());
        }
        if (const auto counters = ParseInterfaceCountersLine(line)) {
            Check(!counters->first.empty() && counters->first != "lo");
        }
        (void)ParseHexNumber(line);
    }

    // Every other interface is backed by a device, so both summing rules run.
    bool device = false;
    const auto totals = SumInterfaceCounters(
        text,
        [&device](std::string_view) {
            device = !device;
            return InterfaceKind{device, false};
        },
        std::stop_token{});
    Check(totals.has_value() && totals->valid);
    return 0;
}
