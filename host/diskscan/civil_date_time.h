#pragma once

#include <cstdint>

namespace kavo::host::diskscan {

// A calendar date and time of day in the proleptic Gregorian calendar, as documents and traces
// write it; no zone of its own.
struct CivilDateTime {
    std::int64_t year = 1970;
    std::int32_t month = 1;
    std::int32_t day = 1;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;

    // Month 1 to 12, a day that month has (29 February only in leap years), hour at most 23,
    // minute and second below 60.
    bool IsValid() const noexcept;

    bool operator==(const CivilDateTime&) const = default;
};

bool IsLeapYear(std::int64_t year) noexcept;

// Days from 1970-01-01 to the given date (negative before it), counted in 400-year eras.
std::int64_t DaysFromCivil(std::int64_t year, std::int32_t month, std::int32_t day) noexcept;

// The date and time of `unixSeconds` in UTC; seconds before 1970 count backwards too.
CivilDateTime CivilFromUnixSeconds(std::int64_t unixSeconds) noexcept;

}  // namespace kavo::host::diskscan
