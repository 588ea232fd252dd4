/*
 * Converts between Unix seconds and Gregorian calendar dates with integer arithmetic alone, so no
 * time zone data or C library call takes part. Both directions split time into 400-year eras,
 * within which the leap pattern repeats exactly, and count years from March. DaysFromCivil expects
 * a date that IsValid has accepted and does not check it again, while CivilFromUnixSeconds yields
 * the fields from any 64-bit count of seconds.
 */
#include "host/diskscan/civil_date_time.h"

namespace kavo::host::diskscan {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// 400 years of 365 days plus 97 leap days: 146000 + 97.
constexpr std::int64_t kDaysPerEra = 146097;

std::int32_t DaysInMonth(std::int64_t year, std::int32_t month) noexcept {
    static constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    // The month indexes the table directly, so callers must have it within 1 to 12.
    return kDays[month - 1];
}

// Floor division, so that dates before the epoch fall into the era and day they belong to.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) noexcept {
    const std::int64_t quotient = value / divisor;
    // Built-in division rounds towards zero: -1 / 86400 gives 0, and the correction makes it -1,
    // the day before the epoch.
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

bool IsLeapYear(std::int64_t year) noexcept {
    // 2000 is a leap year and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool CivilDateTime::IsValid() const noexcept {
    // Must come before the day check, which uses the month as an index.
    if (month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    return hour >= 0 && hour <= 23 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

std::int64_t DaysFromCivil(std::int64_t year, std::int32_t month, std::int32_t day) noexcept {
    // Years start in March, so the leap day is the last day of the shifted year.
    const std::int64_t shiftedYear = month <= 2 ? year - 1 : year;
    const std::int64_t era = FloorDivide(shiftedYear, 400);
    const std::int64_t yearOfEra = shiftedYear - era * 400;
    const std::int64_t shiftedMonth = month > 2 ? month - 3 : month + 9;
    // From March, each run of five months has 153 days. April is shifted month 1 and starts at
    // (153 + 2) / 5 = 31.
    const std::int64_t dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01.
    return era * kDaysPerEra + dayOfEra - 719468;
}

CivilDateTime CivilFromUnixSeconds(std::int64_t unixSeconds) noexcept {
    const std::int64_t days = FloorDivide(unixSeconds, kSecondsPerDay);
    // From the remainder, so that the earliest representable second does not overflow.
    std::int64_t secondOfDay = unixSeconds % kSecondsPerDay;
    // Second -1 becomes 86399 on day -1, which is 1969-12-31 23:59:59.
    if (secondOfDay < 0) secondOfDay += kSecondsPerDay;

    const std::int64_t shifted = days + 719468;
    const std::int64_t era = FloorDivide(shifted, kDaysPerEra);
    const std::int64_t dayOfEra = shifted - era * kDaysPerEra;
    // Takes out the leap days before dividing. The era's last day, 146096, gives (146096 - 100 + 4
    // - 1) / 365 = 399, not 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;

    CivilDateTime civil;
    civil.day = static_cast<std::int32_t>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    civil.month =
        static_cast<std::int32_t>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    // January and February end the shifted year, so they belong to the next calendar year.
    civil.year = yearOfEra + era * 400 + (civil.month <= 2 ? 1 : 0);
    civil.hour = static_cast<std::int32_t>(secondOfDay / 3600);
    civil.minute = static_cast<std::int32_t>(secondOfDay / 60 % 60);
    civil.second = static_cast<std::int32_t>(secondOfDay % 60);
    return civil;
}

}  // namespace kavo::host::diskscan
