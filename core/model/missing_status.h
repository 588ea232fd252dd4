#pragma once

#include "core/model/observed_value.h"

namespace kavo::core {

// Which status wins when figures without a usable value are combined. The orders differ on
// purpose, so each is named and written once here.
enum class MissingStatusOrder {
    // Detail rows, Summary tiles and combined devices: notApplicable < unsupported <
    // transientError < notYetAvailable < accessDenied; statuses that carry a value, and unknown
    // codes, rank below all of them.
    detail,
    // Totals over a process tree: as detail, except that notApplicable and unsupported tie, so
    // the first one met stays.
    processTotal,
    // Arithmetic on readings: the least trustworthy input names the result: valid and zero <
    // notApplicable < stale < notYetAvailable < unsupported < accessDenied < transientError and
    // unknown codes.
    arithmetic,
};

constexpr int MissingStatusRank(ObservedValueStatus status, MissingStatusOrder order) noexcept {
    using enum ObservedValueStatus;
    if (order == MissingStatusOrder::arithmetic) {
        switch (status) {
            case valid:
            case zero:
                return 1;
            case notApplicable:
                return 2;
            case stale:
                return 3;
            case notYetAvailable:
                return 4;
            case unsupported:
                return 5;
            case accessDenied:
                return 6;
            default:
                return 7;
        }
    }
    const bool tie = order == MissingStatusOrder::processTotal;
    switch (status) {
        case notApplicable:
            return 1;
        case unsupported:
            return tie ? 1 : 2;
        case transientError:
            return 3;
        case notYetAvailable:
            return 4;
        case accessDenied:
            return 5;
        default:
            return 0;
    }
}

// True when `candidate` outranks `current` under `order`; a tie keeps `current`.
constexpr bool MissingStatusWins(ObservedValueStatus candidate, ObservedValueStatus current,
                                 MissingStatusOrder order) noexcept {
    return MissingStatusRank(candidate, order) > MissingStatusRank(current, order);
}

}  // namespace kavo::core
