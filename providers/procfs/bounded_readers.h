#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "providers/procfs/read_errors.h"

namespace kavo::providers {

// Error numbers the readers produce themselves; every other one comes from the system.
inline constexpr std::int32_t kReadFailedError = kErrnoIo;
inline constexpr std::int32_t kOverCapError = kErrnoOverflow;
inline constexpr std::int32_t kMalformedContentError = kErrnoProtocol;

// All or nothing: either `complete` with the whole file, or a non-zero `error` and no bytes.
struct BoundedFileRead {
    std::string contents;
    bool complete = false;
    std::int32_t error = 0;
};

struct LinkTargetRead {
    std::string target;
    std::int32_t error = 0;
};

// Reads the whole file, giving up with error 75 as soon as it would exceed `cap` bytes.
BoundedFileRead ReadBoundedFile(const std::filesystem::path& path, std::uint64_t cap);

// What proves that a file has been read to its end.
enum class PieceEnd {
    emptyRead,   // a read of 0 bytes: right for every file
    shortPiece,  // a piece shorter than asked for: right only for files the kernel hands out
                 // whole in one read (procfs seq files, regular files), and one read cheaper
};

// As ReadBoundedFile, for `name` relative to an open directory.
BoundedFileRead ReadBoundedFileAt(int directoryFd, const char* name, std::uint64_t cap,
                                  PieceEnd end = PieceEnd::emptyRead);

// As ReadBoundedFileAt, into a buffer the caller keeps between reads, so that reading many
// small files allocates nothing once the buffer has grown to the largest of them. `contents`
// views the buffer and is valid until its next use; empty unless `complete`.
struct BufferedFileRead {
    std::string_view contents;
    bool complete = false;
    std::int32_t error = 0;
};
BufferedFileRead ReadBoundedFileAtInto(int directoryFd, const char* name, std::uint64_t cap,
                                       PieceEnd end, std::vector<char>& buffer);
// The same from a file the caller keeps open, read again from its start: procfs makes a file
// afresh on every read from offset 0. The descriptor stays open.
BufferedFileRead ReadKeptFileInto(int fd, std::uint64_t cap, PieceEnd end,
                                  std::vector<char>& buffer);

// The file's text without surrounding white space; empty when not read completely (cap 64 KiB).
std::string ReadTrimmedTextFile(const std::filesystem::path& path);

// One unsigned decimal (cap 4096 bytes).
std::optional<std::uint64_t> ReadUnsignedFile(const std::filesystem::path& path);

// As ReadTrimmedTextFile and ReadUnsignedFile for `name` relative to an open directory, with the
// cap and end given; both read through a buffer the thread keeps.
std::string ReadTrimmedTextAt(int directoryFd, const char* name, std::uint64_t cap, PieceEnd end);
std::optional<std::uint64_t> ReadUnsignedAt(int directoryFd, const char* name, std::uint64_t cap,
                                            PieceEnd end);

// One signed decimal (cap 64 KiB).
std::optional<std::int64_t> ReadSignedFile(const std::filesystem::path& path);

// True while the device's runtime power state is "suspended" or "suspending", so that the
// caller does not wake it by reading its value files.
bool IsRuntimeSuspended(const std::filesystem::path& deviceDirectory);

// The link's target as stored; targets of 4 MiB or more give error 75.
LinkTargetRead ReadLinkTarget(const std::filesystem::path& path);
LinkTargetRead ReadLinkTargetAt(int directoryFd, const char* name);

}  // namespace kavo::providers
