/*
 * Maps errno values of failed reads to statuses, with one function for process files and one for
 * system files; they differ on ENOENT and ENOTDIR.
 */
#include "providers/procfs/read_errors.h"

namespace kavo::providers {

using core::ObservedValueStatus;

ObservedValueStatus StatusForReadError(std::int32_t error) noexcept {
    if (IsAccessDeniedError(error)) return ObservedValueStatus::accessDenied;
    if (IsProcessGoneError(error)) return ObservedValueStatus::notYetAvailable;
    return ObservedValueStatus::transientError;
}

ObservedValueStatus StatusForSystemReadError(std::int32_t error) noexcept {
    if (IsAccessDeniedError(error)) return ObservedValueStatus::accessDenied;
    if (IsMissingFileError(error)) return ObservedValueStatus::unsupported;
    // ENOENT was already answered as unsupported above, so ESRCH alone is tested here instead of
    // calling IsProcessGoneError.
    if (error == kErrnoNoProcess) return ObservedValueStatus::notYetAvailable;
    return ObservedValueStatus::transientError;
}

}  // namespace kavo::providers
