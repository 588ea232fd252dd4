/*
 * Reads small files whole, up to a byte cap, and link targets of any length up to a limit. The
 * file readers all end in one read loop, which works on a caller's buffer or on a buffer kept per
 * thread; the text and number helpers use the bytes while that buffer still holds them. Failures
 * are returned as error numbers, and errno is cleared before each system call sequence so that a
 * stale value is not reported.
 */
#include "providers/procfs/bounded_readers.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "providers/owned_fd.h"
#include "providers/procfs/text_parsers.h"

namespace kavo::providers {

namespace {

constexpr std::size_t kPieceBytes = 16384;
constexpr std::uint64_t kTextCap = 65536;
constexpr std::uint64_t kNumberCap = 4096;
constexpr std::size_t kLinkFirstBuffer = 4096;
constexpr std::size_t kLinkLargestBuffer = 4194304;
// A thread's read buffer is kept up to this size; a larger file's room is given back.
constexpr std::size_t kKeptReadBufferBytes = 65536;

// Guarantees a non-zero error after a failure, since 0 would read as success.
std::int32_t ErrnoOr(std::int32_t fallback) noexcept {
    return errno != 0 ? static_cast<std::int32_t>(errno) : fallback;
}

}  // namespace

namespace {

// Reads from the file's start into `buffer` from its start; the buffer only ever grows, a
// piece at a time. `fd` is not closed.
BufferedFileRead ReadFromStartInto(int fd, bool positioned, std::uint64_t cap, PieceEnd end,
                                   std::vector<char>& buffer) {
    BufferedFileRead result;
    std::size_t size = 0;
    for (;;) {
        // Each read needs a whole free piece behind the bytes already held: after a first full
        // piece, a buffer of 16384 bytes grows to 32768. Growing can move the data, so only
        // offsets are kept across rounds.
        if (buffer.size() - size < kPieceBytes) {
            buffer.resize(size + kPieceBytes);
        }
        // pread with an explicit offset ignores the descriptor's own position, so a kept file can
        // be read from 0 again without seeking.
        const ssize_t got =
            positioned ? ::pread(fd, buffer.data() + size, kPieceBytes, static_cast<off_t>(size))
                       : ::read(fd, buffer.data() + size, kPieceBytes);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // A kept file is opened long before it is read: a refusal shows only now, and is
            // reported as the refusal an open would have given.
            result.error =
                positioned && (errno == EACCES || errno == EPERM) ? errno : kReadFailedError;
            return result;
        }
        if (got == 0) {
            break;
        }
        // Compared by subtraction so that the sum cannot overflow. With a cap of 65536, four full
        // pieces are accepted and one further byte fails; a file of exactly the cap passes.
        if (size >= cap || static_cast<std::uint64_t>(got) > cap - size) {
            result.error = kOverCapError;
            return result;
        }
        size += static_cast<std::size_t>(got);
        // A file of exactly 16384 bytes gives no short piece, so it still takes a second read,
        // which returns 0.
        if (end == PieceEnd::shortPiece && static_cast<std::size_t>(got) < kPieceBytes) {
            break;
        }
    }
    // The view is made only after the last resize; an earlier one could point into freed memory.
    result.contents = std::string_view(buffer.data(), size);
    result.complete = true;
    return result;
}

BufferedFileRead ReadOpenFileInto(int fd, std::uint64_t cap, PieceEnd end,
                                  std::vector<char>& buffer) {
    // The callers open the file in the argument list, so errno still holds the open's failure
    // here.
    if (fd < 0) {
        BufferedFileRead result;
        result.error = ErrnoOr(kReadFailedError);
        return result;
    }
    const OwnedFd file(fd);
    return ReadFromStartInto(file.get(), false, cap, end, buffer);
}

// The readers below use the text they read before they read again, so one buffer per thread
// serves them all and a small file costs no allocation beyond the text it returns.
class ThreadReadBuffer {
  public:
    // Two of these alive on one thread would share the same bytes, so a function that holds one
    // must not call another that creates one before it is done with its text.
    ThreadReadBuffer() : buffer_(Buffer()) {}
    ~ThreadReadBuffer() {
        // Swapping with an empty vector gives the memory back, which clear() would not do.
        if (buffer_.capacity() > kKeptReadBufferBytes) std::vector<char>().swap(buffer_);
    }
    ThreadReadBuffer(const ThreadReadBuffer&) = delete;
    ThreadReadBuffer& operator=(const ThreadReadBuffer&) = delete;
    std::vector<char>& get() { return buffer_; }

  private:
    static std::vector<char>& Buffer() {
        thread_local std::vector<char> buffer;
        return buffer;
    }
    std::vector<char>& buffer_;
};

BoundedFileRead ReadOpenFile(int fd, std::uint64_t cap, PieceEnd end) {
    ThreadReadBuffer buffer;
    const BufferedFileRead read = ReadOpenFileInto(fd, cap, end, buffer.get());
    // The text is copied out here, before the shared buffer can be reused or released.
    return BoundedFileRead{std::string(read.contents), read.complete, read.error};
}

}  // namespace

BoundedFileRead ReadBoundedFile(const std::filesystem::path& path, std::uint64_t cap) {
    errno = 0;
    return ReadOpenFile(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY), cap,
                        PieceEnd::emptyRead);
}

BoundedFileRead ReadBoundedFileAt(int directoryFd, const char* name, std::uint64_t cap,
                                  PieceEnd end) {
    errno = 0;
    return ReadOpenFile(::openat(directoryFd, name, O_RDONLY | O_CLOEXEC | O_NOCTTY), cap, end);
}

BufferedFileRead ReadBoundedFileAtInto(int directoryFd, const char* name, std::uint64_t cap,
                                       PieceEnd end, std::vector<char>& buffer) {
    errno = 0;
    return ReadOpenFileInto(::openat(directoryFd, name, O_RDONLY | O_CLOEXEC | O_NOCTTY), cap, end,
                            buffer);
}

BufferedFileRead ReadKeptFileInto(int fd, std::uint64_t cap, PieceEnd end,
                                  std::vector<char>& buffer) {
    errno = 0;
    // No open took place in this call, so errno has nothing to tell and a fixed error is given.
    if (fd < 0) {
        BufferedFileRead result;
        result.error = kReadFailedError;
        return result;
    }
    return ReadFromStartInto(fd, true, cap, end, buffer);
}

std::string ReadTrimmedTextAt(int directoryFd, const char* name, std::uint64_t cap, PieceEnd end) {
    ThreadReadBuffer buffer;
    const BufferedFileRead read = ReadBoundedFileAtInto(directoryFd, name, cap, end, buffer.get());
    if (!read.complete) {
        // An unreadable file and a blank one look the same to the caller.
        return {};
    }
    return std::string(TrimAsciiWhitespace(read.contents));
}

std::optional<std::uint64_t> ReadUnsignedAt(int directoryFd, const char* name, std::uint64_t cap,
                                            PieceEnd end) {
    ThreadReadBuffer buffer;
    const BufferedFileRead read = ReadBoundedFileAtInto(directoryFd, name, cap, end, buffer.get());
    std::uint64_t value = 0;
    // Parsing works directly on the buffer's view, so no string is built for a number.
    if (!read.complete || !ParseTrimmedUInt64(read.contents, &value)) {
        return std::nullopt;
    }
    return value;
}

std::string ReadTrimmedTextFile(const std::filesystem::path& path) {
    // AT_FDCWD makes a relative path count from the working directory; an absolute path ignores
    // it.
    return ReadTrimmedTextAt(AT_FDCWD, path.c_str(), kTextCap, PieceEnd::emptyRead);
}

std::optional<std::uint64_t> ReadUnsignedFile(const std::filesystem::path& path) {
    return ReadUnsignedAt(AT_FDCWD, path.c_str(), kNumberCap, PieceEnd::emptyRead);
}

std::optional<std::int64_t> ReadSignedFile(const std::filesystem::path& path) {
    const std::string text = ReadTrimmedTextFile(path);
    std::int64_t value = 0;
    // A failed read arrives as empty text and so gives nullopt, just as text that is no number
    // does.
    if (text.empty() || !ParseTrimmedInt64(text, &value)) {
        return std::nullopt;
    }
    return value;
}

bool IsRuntimeSuspended(const std::filesystem::path& deviceDirectory) {
    const std::string state = ReadTrimmedTextFile(deviceDirectory / "power" / "runtime_status");
    // When the status cannot be read the text is empty and the device counts as not suspended.
    return state == "suspended" || state == "suspending";
}

namespace {

// readlinkat with a relative name, or readlink when `directoryFd` is AT_FDCWD.
LinkTargetRead ReadLinkIn(int directoryFd, const char* name) {
    LinkTargetRead result;
    char first[kLinkFirstBuffer];
    errno = 0;
    ssize_t length = ::readlinkat(directoryFd, name, first, sizeof first);
    if (length < 0) {
        result.error = ErrnoOr(kReadFailedError);
        return result;
    }
    // readlinkat cuts a long target without an error and adds no terminator, so only a length
    // below the buffer's size proves the target whole. A target of exactly 4096 bytes fills this
    // buffer and is read again with 8192.
    if (static_cast<std::size_t>(length) < sizeof first) {
        result.target.assign(first, static_cast<std::size_t>(length));
        return result;
    }
    // The first buffer was filled, so the target may have been cut: grow until it fits.
    for (std::size_t size = kLinkFirstBuffer * 2; size <= kLinkLargestBuffer; size *= 2) {
        // The sizes double from 8192 to 4194304. Each round reads the link afresh, so a target
        // that changed in between is returned whole and not as a mixture.
        const auto buffer = std::make_unique<char[]>(size);
        errno = 0;
        length = ::readlinkat(directoryFd, name, buffer.get(), size);
        if (length < 0) {
            result.error = ErrnoOr(kReadFailedError);
            return result;
        }
        if (static_cast<std::size_t>(length) < size) {
            result.target.assign(buffer.get(), static_cast<std::size_t>(length));
            return result;
        }
    }
    // Even the largest buffer was filled, so the target cannot be shown to be whole and none of it
    // is returned.
    result.error = kOverCapError;
    return result;
}

}  // namespace

LinkTargetRead ReadLinkTarget(const std::filesystem::path& path) {
    return ReadLinkIn(AT_FDCWD, path.c_str());
}

LinkTargetRead ReadLinkTargetAt(int directoryFd, const char* name) {
    return ReadLinkIn(directoryFd, name);
}

}  // namespace kavo::providers
