// Arbitrary address texts through the admission rules: nothing crashes, normalising twice
// changes nothing, and the parsers agree with what they print.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/remote/admission.h"

using namespace kavo::core::remote;

namespace {

// Lines of the input: peer, local, tailnet address, prefix address; the first byte picks the
// prefix length.
std::vector<std::string> Lines(std::string_view text) {
    // Returns exactly four strings whatever the input holds: "a\nb" gives "a", "b" and two empty
    // ones, and text after a fourth newline is dropped. The caller indexes 0 to 3 without
    // checking.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < 4) {
        const std::size_t end = text.find('\n', start);
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        // After a trailing newline this equals text.size(), where substr is still valid and yields
        // one last empty line.
        start = end + 1;
    }
    lines.resize(4);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Runs from -64 to 191, so negative lengths and lengths above 128 reach the prefix rules too.
    const auto prefixLength = static_cast<std::int32_t>(data[0]) - 64;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> lines = Lines(text);

    for (const std::string& line : lines) {
        const std::string normalized = NormalizeAddressText(line);
        if (NormalizeAddressText(normalized) != normalized) std::abort();

        const Ipv4Address v4 = ParseIpv4Text(line);
        // Only the exact spelling FormatIpv4 prints may parse; a second spelling of the same
        // address aborts here.
        if (v4.valid && FormatIpv4(v4.bytes) != line) std::abort();

        const Ipv6Address v6 = ParseIpv6Text(line);
        // Ten zero bytes, then FF FF, mark an IPv4-mapped address, which the /128 check below
        // leaves out. The explicit length 10 matters, as a plain literal would end at its first
        // zero byte.
        const bool mapped = v6.valid && v6.bytes[10] == 0xFF && v6.bytes[11] == 0xFF &&
                            std::string_view(reinterpret_cast<const char*>(v6.bytes.data()), 10) ==
                                std::string_view("\0\0\0\0\0\0\0\0\0\0", 10);
        if (v6.valid && !mapped && !IsWithinPrefix(line, line, 128)) std::abort();
        // A zero-length prefix compares no bits, so only the failed parse can make this false.
        if (!v6.valid && IsWithinPrefix(line, line, 0)) std::abort();

        if (IsLocalNetworkAddress(line) != IsLocalNetworkAddress(std::string(line))) std::abort();
        (void)IsTailnetAddress(line);
        (void)SplitDottedFields(line);

        const Endpoint endpoint = ParseEndpoint(line);
        if (endpoint.port == 0) std::abort();
        if (endpoint.host.size() > line.size()) std::abort();
    }

    AdmissionFacts facts;
    facts.peerAddress = lines[0];
    if (!lines[1].empty()) facts.localAddress = lines[1];
    facts.tailnetAddresses = {lines[2]};
    facts.onLinkPrefixes = {{lines[3], prefixLength}};
    const AdmissionFacts normalized = NormalizeAdmissionFacts(facts);
    // Raw facts must get the same decision as normalised ones.
    const bool admitted = IsAdmitted(facts);
    if (admitted != EvaluateAdmission(normalized)) std::abort();
    if (EvaluateAdmission(NormalizeAdmissionFacts(normalized)) != admitted) std::abort();
    if (!(NormalizeAdmissionFacts(normalized) == normalized)) std::abort();
    return 0;
}
