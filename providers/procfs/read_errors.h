#pragma once

#include <cerrno>
#include <cstdint>

#include "core/model/observed_value.h"

// What a failed read's error number means, in one place: the readers report plain errno
// values and every collector classifies them through these.
namespace kavo::providers {

inline constexpr std::int32_t kErrnoNotPermitted = EPERM;
inline constexpr std::int32_t kErrnoNoEntry = ENOENT;
inline constexpr std::int32_t kErrnoNoProcess = ESRCH;
inline constexpr std::int32_t kErrnoIo = EIO;
inline constexpr std::int32_t kErrnoAccess = EACCES;
inline constexpr std::int32_t kErrnoNotDirectory = ENOTDIR;
inline constexpr std::int32_t kErrnoProtocol = EPROTO;
inline constexpr std::int32_t kErrnoOverflow = EOVERFLOW;

// Refused: the caller lacks the right to read it.
constexpr bool IsAccessDeniedError(std::int32_t error) noexcept {
    return error == kErrnoAccess || error == kErrnoNotPermitted;
}

// The file or one of its folders does not exist.
constexpr bool IsMissingFileError(std::int32_t error) noexcept {
    return error == kErrnoNoEntry || error == kErrnoNotDirectory;
}

// A /proc/<pid> read that failed because the process is gone.
constexpr bool IsProcessGoneError(std::int32_t error) noexcept {
    return error == kErrnoNoEntry || error == kErrnoNoProcess;
}

// A file of a process: refused access is accessDenied, a vanished file or process
// notYetAvailable, anything else transientError.
core::ObservedValueStatus StatusForReadError(std::int32_t error) noexcept;

// A file of the kernel or a device: refused access is accessDenied, a missing file means the
// feature is absent (unsupported), a vanished process notYetAvailable, anything else
// transientError.
core::ObservedValueStatus StatusForSystemReadError(std::int32_t error) noexcept;

}  // namespace kavo::providers
