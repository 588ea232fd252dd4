#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The kernel's socket tables (/proc/net/tcp, tcp6, udp, udp6, unix) and the interface byte
// counters of /proc/net/dev, read as text. Nothing here knows what a row on screen looks like.
namespace kavo::providers {

// The whole text as one hexadecimal number: digits of either case, no sign, prefix or blank;
// empty text and overflow past 64 bits fail.
std::optional<std::uint64_t> ParseHexNumber(std::string_view text) noexcept;

// "0100007F:0016" (IPv4) or 32 digits and a port (IPv6): the address in the system's text form
// and the port. The kernel prints each 32-bit word of the address in host (little-endian) order.
std::optional<std::pair<std::string, std::uint32_t>> ParseHexEndpoint(std::string_view token,
                                                                      bool ipv6);

// One line of a TCP or UDP table.
struct SocketTableEntry {
    std::string localAddress;
    std::uint32_t localPort = 0;
    std::string remoteAddress;
    std::uint32_t remotePort = 0;
    std::uint32_t state = 0;  // the kernel's state code, below 256
    std::uint64_t uid = 0;
    std::uint64_t inode = 0;
};

// Empty for the header line and for any line that is short or malformed.
std::optional<SocketTableEntry> ParseSocketTableLine(std::string_view line, bool ipv6);

// The parts of a TCP or UDP line its entry is made of, as views into the line: lines with equal
// parts parse alike, so a reader may keep what it made of one line and compare the next time.
struct SocketLineParts {
    std::string_view endpointsAndState;  // local, remote and state, blanks between included
    std::string_view uid;
    std::uint64_t inode = 0;
};

// Empty where ParseSocketTableLine fails for the field count or the inode; other faults show
// only when the line is parsed.
std::optional<SocketLineParts> SplitSocketTableLine(std::string_view line) noexcept;

// One line of /proc/net/unix. Type, flags and state are the kernel's hexadecimal texts as
// printed, leading zeros and all.
struct UnixSocketEntry {
    std::string type;
    std::string flags;
    std::string state;
    std::uint64_t inode = 0;
    std::string path;  // empty for an unnamed socket; abstract names as the kernel prints them
};

// Empty for a line with fewer than seven fields or an inode that is not a decimal number. The
// path is the rest of the line after the inode, trailing blanks included.
std::optional<UnixSocketEntry> ParseUnixSocketLine(std::string_view line);

// The same for a UNIX line: flags, type and state with the blanks between, and the path. Empty
// exactly where ParseUnixSocketLine is.
struct UnixLineParts {
    std::string_view flagsTypeState;
    std::string_view path;
    std::uint64_t inode = 0;
};
std::optional<UnixLineParts> SplitUnixSocketLine(std::string_view line) noexcept;

// Reads a procfs text file line by line through a buffer the caller keeps from file to file, so
// that a table of many thousand sockets is never held whole and a warm pass allocates nothing.
// A line longer than the buffer is passed over.
class ProcLineReader {
  public:
    ProcLineReader(const std::filesystem::path& path, std::vector<char>& buffer);
    ~ProcLineReader();
    ProcLineReader(const ProcLineReader&) = delete;
    ProcLineReader& operator=(const ProcLineReader&) = delete;

    bool IsOpen() const noexcept { return fd_ >= 0; }
    // The next line without its newline, valid until the next call; false at the end of the
    // file or on a read error.
    bool Next(std::string_view& line);

  private:
    bool Fill();

    int fd_ = -1;
    std::vector<char>& buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
};

// What sysfs says of one interface: backed by a device, stacked on another interface.
struct InterfaceKind {
    bool hasDevice = false;
    bool hasLower = false;
};

// One interface of /proc/net/dev.
struct InterfaceCounters {
    std::uint64_t receivedBytes = 0;     // the first counter
    std::uint64_t transmittedBytes = 0;  // the ninth counter
};

// The machine's byte totals over its interfaces other than "lo".
struct MachineInterfaceTotals {
    std::uint64_t receivedBytes = 0;
    std::uint64_t transmittedBytes = 0;
    bool valid = false;  // the counter file was read
};

// The interface name and counters of one /proc/net/dev line; empty for the header lines,
// "lo", an empty name, and lines whose first 16 counters are not all decimal numbers.
std::optional<std::pair<std::string_view, InterfaceCounters>> ParseInterfaceCountersLine(
    std::string_view line) noexcept;

using InterfaceKindLookup = std::function<InterfaceKind(std::string_view name)>;

// Sums a /proc/net/dev text. When some interface is backed by a device and stacked on none, only
// such interfaces count (bridges, tunnels and virtual pairs repeat their traffic); otherwise all
// do. Empty when a stop is requested.
std::optional<MachineInterfaceTotals> SumInterfaceCounters(std::string_view text,
                                                           const InterfaceKindLookup& kind,
                                                           const std::stop_token& stop);

// The interface's kind from sysRoot/class/net/<name>.
InterfaceKind ReadInterfaceKind(const std::filesystem::path& sysRoot, std::string_view name);

// procRoot/net/dev summed with kinds from sysRoot; totals 0 and not valid when the file cannot
// be read. Empty when a stop is requested.
std::optional<MachineInterfaceTotals> ReadInterfaceTotals(const std::filesystem::path& procRoot,
                                                          const std::filesystem::path& sysRoot,
                                                          const std::stop_token& stop);

}  // namespace kavo::providers
