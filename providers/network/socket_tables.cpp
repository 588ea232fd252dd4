/*
 * Turns the text of the kernel's network tables under /proc into socket entries and interface byte
 * totals. Socket lines can be handled in two ways: a full parse that builds owned strings, and a
 * cheaper split that returns views for comparing a line with one seen before. The line reader
 * feeds such parsers from a buffer borrowed from the caller, and its views last only until the
 * next read. Interface totals take a separate path: the counter file is read whole, summed line by
 * line, and sorted by what sysfs says of each interface.
 */
#include "providers/network/socket_tables.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "providers/procfs/bounded_readers.h"
#include "providers/procfs/sysfs_directory.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

// Also the longest line the reader can return from a buffer of this size, since a line must fit
// whole to be recognised.
constexpr std::size_t kLineBuffer = 65536;
constexpr std::uint64_t kNetDevCap = 4 * 1024 * 1024;
// sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode
constexpr std::size_t kTableLineFields = 10;
// Positions count words, and values joined by a colon are one word: in "0: 0100007F:0016
// 00000000:0000 0A 00000000:00000000 00:00000000 00000000 1000 0 12345" word 1 is the local end,
// word 7 the uid 1000 and word 9 the inode 12345.
constexpr std::size_t kLocalField = 1;
constexpr std::size_t kRemoteField = 2;
constexpr std::size_t kStateField = 3;
constexpr std::size_t kUidField = 7;
constexpr std::size_t kInodeField = 9;
// Num RefCount Protocol Flags Type St Inode Path
constexpr std::size_t kUnixLineFields = 7;
constexpr std::size_t kUnixFlagsField = 3;
constexpr std::size_t kUnixTypeField = 4;
constexpr std::size_t kUnixStateField = 5;
constexpr std::size_t kUnixInodeField = 6;
// Eight receive counters followed by eight transmit counters.
constexpr std::size_t kInterfaceCounters = 16;
constexpr std::uint32_t kHighestPort = 0xFFFF;
constexpr std::uint64_t kStateCodes = 256;

int HexDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Byte pairs of `digits` into `bytes`, each 32-bit word of four pairs in reverse order.
bool ReadAddressWords(std::string_view digits, unsigned char* bytes) noexcept {
    for (std::size_t pair = 0; pair < digits.size() / 2; ++pair) {
        const int high = HexDigitValue(digits[pair * 2]);
        const int low = HexDigitValue(digits[pair * 2 + 1]);
        if (high < 0 || low < 0) return false;
        const std::size_t word = pair / 4;
        // For "0100007F" the pairs 01, 00, 00, 7F go to bytes 3, 2, 1, 0, giving 7F 00 00 01,
        // which is 127.0.0.1. In an IPv6 address pair 5 lies in word 1 and goes to byte 6. `bytes`
        // must have room for every pair, which the caller ensures by checking the digit count
        // first.
        bytes[word * 4 + (3 - pair % 4)] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

// Blanks at either end are refused here, before the number goes to a parser made for trimmed text.
bool ParseWholeDecimal(std::string_view token, std::uint64_t* out) noexcept {
    return !token.empty() && !IsAsciiWhitespace(token.front()) &&
           !IsAsciiWhitespace(token.back()) && ParseTrimmedUInt64(token, out);
}

// The text from the start of `first` to the end of `last`, both views into one line.
std::string_view SpanOf(std::string_view first, std::string_view last) noexcept {
    // Valid only when both views come from the same line and `first` does not start after `last`;
    // the length is a plain pointer difference.
    return std::string_view(first.data(),
                            static_cast<std::size_t>(last.data() + last.size() - first.data()));
}

// The first seven fields of a UNIX line and the path after them, leading blanks dropped and
// trailing ones kept.
bool SplitUnixFields(std::string_view line, std::array<std::string_view, kUnixLineFields>& fields,
                     std::string_view& path) noexcept {
    std::string_view rest = line;
    for (std::string_view& field : fields) {
        // Each call takes one word off the front of `rest`, so after seven rounds what remains is
        // the path, which may itself contain blanks.
        if (!NextWord(rest, field)) return false;
    }
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    path = rest;
    return true;
}

std::string_view TrimBlanks(std::string_view text) noexcept {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::uint64_t> ParseHexNumber(std::string_view text) noexcept {
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        // A value above UINT64_MAX / 16 has its top four bits in use, and the shift would lose
        // them. Sixteen F digits pass and a seventeenth digit fails, while leading zeros never
        // overflow.
        if (digit < 0 || value > (UINT64_MAX >> 4)) return std::nullopt;
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    return value;
}

std::optional<std::pair<std::string, std::uint32_t>> ParseHexEndpoint(std::string_view token,
                                                                      bool ipv6) {
    const std::size_t colon = token.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view digits = token.substr(0, colon);
    // "0016" gives port 22. A missing port fails too, because empty text is not a number.
    const std::optional<std::uint64_t> port = ParseHexNumber(token.substr(colon + 1));
    if (!port || *port > kHighestPort) return std::nullopt;

    std::array<unsigned char, 16> bytes{};
    // The length test comes first: it limits the address to 4 or 16 bytes, so the writes stay
    // inside the array.
    if (digits.size() != (ipv6 ? 32U : 8U) || !ReadAddressWords(digits, bytes.data())) {
        return std::nullopt;
    }
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (::inet_ntop(ipv6 ? AF_INET6 : AF_INET, bytes.data(), text.data(),
                    static_cast<socklen_t>(text.size())) == nullptr) {
        return std::nullopt;
    }
    return std::pair{std::string(text.data()), static_cast<std::uint32_t>(*port)};
}

std::optional<SocketTableEntry> ParseSocketTableLine(std::string_view line, bool ipv6) {
    std::array<std::string_view, kTableLineFields> fields;
    // Words after the tenth are ignored. The header line is turned away by the endpoint parse, as
    // "local_address" holds no colon.
    if (SplitLeadingWords(line, fields) < kTableLineFields) return std::nullopt;
    auto local = ParseHexEndpoint(fields[kLocalField], ipv6);
    auto remote = ParseHexEndpoint(fields[kRemoteField], ipv6);
    const std::optional<std::uint64_t> state = ParseHexNumber(fields[kStateField]);
    SocketTableEntry entry;
    if (!local || !remote || !state || *state >= kStateCodes ||
        !ParseWholeDecimal(fields[kUidField], &entry.uid) ||
        !ParseWholeDecimal(fields[kInodeField], &entry.inode)) {
        return std::nullopt;
    }
    // The strings are moved only after every field has passed, so a half-filled entry is never
    // returned.
    entry.localAddress = std::move(local->first);
    entry.localPort = local->second;
    entry.remoteAddress = std::move(remote->first);
    entry.remotePort = remote->second;
    entry.state = static_cast<std::uint32_t>(*state);
    return entry;
}

// Checks the field count and the inode but leaves addresses, state and uid as text, which spares
// the conversions and string building when a line is unchanged.
std::optional<SocketLineParts> SplitSocketTableLine(std::string_view line) noexcept {
    std::array<std::string_view, kTableLineFields> fields;
    SocketLineParts parts;
    if (SplitLeadingWords(line, fields) < kTableLineFields ||
        !ParseWholeDecimal(fields[kInodeField], &parts.inode)) {
        return std::nullopt;
    }
    // For a listening socket this could be "0100007F:0016 00000000:0000 0A". The columns after the
    // state, such as queues and timers, stay out, so their changes do not make a line look
    // different.
    parts.endpointsAndState = SpanOf(fields[kLocalField], fields[kStateField]);
    parts.uid = fields[kUidField];
    return parts;
}

std::optional<UnixSocketEntry> ParseUnixSocketLine(std::string_view line) {
    std::array<std::string_view, kUnixLineFields> fields;
    std::string_view path;
    UnixSocketEntry entry;
    // The reference count and protocol are split off but not checked or kept; only the inode has
    // to be a number.
    if (!SplitUnixFields(line, fields, path) ||
        !ParseWholeDecimal(fields[kUnixInodeField], &entry.inode)) {
        return std::nullopt;
    }
    entry.type.assign(fields[kUnixTypeField]);
    entry.flags.assign(fields[kUnixFlagsField]);
    entry.state.assign(fields[kUnixStateField]);
    entry.path.assign(path);
    return entry;
}

std::optional<UnixLineParts> SplitUnixSocketLine(std::string_view line) noexcept {
    std::array<std::string_view, kUnixLineFields> fields;
    UnixLineParts parts;
    // Applies the same two tests as ParseUnixSocketLine and must stay in step with it, so that
    // both accept the same lines.
    if (!SplitUnixFields(line, fields, parts.path) ||
        !ParseWholeDecimal(fields[kUnixInodeField], &parts.inode)) {
        return std::nullopt;
    }
    parts.flagsTypeState = SpanOf(fields[kUnixFlagsField], fields[kUnixStateField]);
    return parts;
}

ProcLineReader::ProcLineReader(const std::filesystem::path& path, std::vector<char>& buffer)
    : buffer_(buffer) {
    // The buffer only grows, so a reused one keeps its size. Two readers must not share a buffer
    // at the same time, as each would overwrite the other's text.
    if (buffer_.size() < kLineBuffer) buffer_.resize(kLineBuffer);
    // A failed open leaves a negative descriptor, which makes Next return false at once.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

ProcLineReader::~ProcLineReader() {
    if (fd_ >= 0) ::close(fd_);
}

// Moves unread text to the front and adds the result of one successful read. This is what
// invalidates the view Next returned earlier.
bool ProcLineReader::Fill() {
    if (begin_ > 0) {
        // memmove is needed because the old and new ranges can overlap.
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    while (end_ < buffer_.size()) {
        const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (got < 0 && errno == EINTR) continue;
        // End of file and a read error are treated alike: both set atEnd_, and Next then hands out
        // what is still buffered.
        if (got <= 0) {
            atEnd_ = true;
            return false;
        }
        end_ += static_cast<std::size_t>(got);
        // A short read is enough; Next searches again and comes back if the newline is still
        // missing.
        return true;
    }
    return true;
}

bool ProcLineReader::Next(std::string_view& line) {
    if (fd_ < 0) return false;
    // Needs no member, because an overlong line is passed over entirely within one call of Next.
    bool overlong = false;
    for (;;) {
        const char* start = buffer_.data() + begin_;
        const auto* feed = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
        if (feed != nullptr) {
            const std::size_t length = static_cast<std::size_t>(feed - start);
            begin_ += length + 1;
            // This newline ends the overlong line, so the text before it is only that line's tail
            // and is dropped; the search goes on with the next line.
            if (overlong) {
                overlong = false;
                continue;
            }
            line = std::string_view(start, length);
            return true;
        }
        // The last line may lack a newline and is still returned, unless it is the tail of an
        // overlong one.
        if (atEnd_) {
            if (begin_ == end_ || overlong) {
                begin_ = end_;
                return false;
            }
            line = std::string_view(start, end_ - begin_);
            begin_ = end_;
            return true;
        }
        // The test needs begin_ at 0: if earlier lines were consumed, Fill can still make room by
        // moving the text forward.
        if (begin_ == 0 && end_ == buffer_.size()) {
            // No newline in a whole buffer: not a line of any table read here.
            overlong = true;
            end_ = 0;
        }
        // The result can be ignored because a failed read sets atEnd_, which the next round
        // examines.
        Fill();
    }
}

std::optional<std::pair<std::string_view, InterfaceCounters>> ParseInterfaceCountersLine(
    std::string_view line) noexcept {
    // Splitting at the colon instead of at blanks handles "eth0:1234", where the first counter
    // touches the name. The table's header lines hold no colon and drop out here.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view name = TrimBlanks(line.substr(0, colon));
    if (name.empty() || name == "lo") return std::nullopt;
    std::array<std::string_view, kInterfaceCounters> fields;
    if (SplitLeadingWords(line.substr(colon + 1), fields) < kInterfaceCounters) {
        return std::nullopt;
    }
    std::array<std::uint64_t, kInterfaceCounters> values{};
    for (std::size_t i = 0; i < kInterfaceCounters; ++i) {
        // All sixteen are checked though two are used, so a damaged line is rejected as a whole.
        if (!ParseWholeDecimal(fields[i], &values[i])) return std::nullopt;
    }
    InterfaceCounters counters;
    counters.receivedBytes = values[0];
    // Index 8 is the first transmit counter, after the eight receive ones.
    counters.transmittedBytes = values[8];
    return std::pair{name, counters};
}

std::optional<MachineInterfaceTotals> SumInterfaceCounters(std::string_view text,
                                                           const InterfaceKindLookup& kind,
                                                           const std::stop_token& stop) {
    // Both sums are kept in one pass, since whether any physical interface exists is known only
    // after the last line.
    MachineInterfaceTotals all{0, 0, true};
    MachineInterfaceTotals physical{0, 0, true};
    bool anyPhysical = false;
    std::string_view line;
    while (NextLine(text, line)) {
        if (stop.stop_requested()) return std::nullopt;
        const auto parsed = ParseInterfaceCountersLine(line);
        if (!parsed) continue;
        const InterfaceCounters& counters = parsed->second;
        all.receivedBytes += counters.receivedBytes;
        all.transmittedBytes += counters.transmittedBytes;
        const InterfaceKind found = kind(parsed->first);
        // A bond over two cards has lower interfaces and is left out, as its bytes are already
        // counted on the cards.
        if (found.hasDevice && !found.hasLower) {
            anyPhysical = true;
            physical.receivedBytes += counters.receivedBytes;
            physical.transmittedBytes += counters.transmittedBytes;
        }
    }
    // If eth0 has a device and received 1000 bytes, and bridge br0 without one also received 1000,
    // `all` holds 2000 and the result is 1000. With br0 alone, `all` is returned.
    return anyPhysical ? physical : all;
}

InterfaceKind ReadInterfaceKind(const std::filesystem::path& sysRoot, std::string_view name) {
    // Interface names never hold '/'; one that does is not looked up outside class/net.
    if (name.find('/') != std::string_view::npos || name == "." || name == "..") return {};
    const SysfsDirectory directory(sysRoot / "class" / "net" / name);
    // On Linux, "device" links to the hardware behind an interface, and a stacked interface has a
    // link named "lower_" plus the name of each one beneath it.
    return InterfaceKind{directory.Exists("device"), directory.HasEntry("", "lower_")};
}

std::optional<MachineInterfaceTotals> ReadInterfaceTotals(const std::filesystem::path& procRoot,
                                                          const std::filesystem::path& sysRoot,
                                                          const std::stop_token& stop) {
    const BoundedFileRead read = ReadBoundedFile(procRoot / "net" / "dev", kNetDevCap);
    // An incomplete read is not summed, since partial totals would look like a drop in traffic.
    // The result is present but not valid, which keeps it distinct from the empty result of a
    // stop.
    if (!read.complete) return MachineInterfaceTotals{};
    return SumInterfaceCounters(
        read.contents,
        [&sysRoot](std::string_view name) { return ReadInterfaceKind(sysRoot, name); }, stop);
}

}  // namespace kavo::providers
