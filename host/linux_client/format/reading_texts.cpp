/*
 * Builds display texts for durations, rates and percentages. The functions that take an observed
 * value hand it to FormatReading with a small lambda, so the lambda deals with a bare number. The
 * percentage functions take a plain double and differ in how many decimals they show and when.
 */
#include "host/linux_client/format/reading_texts.h"

#include <cmath>
#include <cstdio>

#include "host/linux_client/format/number_text.h"
#include "host/linux_client/format/value_texts.h"

namespace kavo::host::linux_client {

QString FormatDurationReading(const core::ObservedValue<std::uint64_t>& nanoseconds) {
    return FormatReading(nanoseconds, [](std::uint64_t n) {
        constexpr std::uint64_t kSecond = 1'000'000'000ULL;
        constexpr std::uint64_t kMinute = 60 * kSecond;
        constexpr std::uint64_t kHour = 60 * kMinute;
        char buffer[64] = {};
        // Integer division truncates every part, so no field can round up to 60: 59.999 s gives
        // 0:59.99 and 3661.9 s gives 1:01:01.
        if (n >= kHour) {
            std::snprintf(buffer, sizeof buffer, "%llu:%02llu:%02llu",
                          static_cast<unsigned long long>(n / kHour),
                          static_cast<unsigned long long>((n / kMinute) % 60),
                          static_cast<unsigned long long>((n / kSecond) % 60));
        } else {
            std::snprintf(buffer, sizeof buffer, "%llu:%02llu.%02llu",
                          static_cast<unsigned long long>(n / kMinute),
                          static_cast<unsigned long long>((n / kSecond) % 60),
                          static_cast<unsigned long long>((n % kSecond) / 10'000'000ULL));
        }
        return QString::fromUtf8(buffer);
    });
}

QString FormatThroughputReading(const core::ObservedValue<double>& bytesPerSecond) {
    return FormatReading(bytesPerSecond, [](double rate) { return FormatThroughput(rate); });
}

QString FormatByteRateReading(const core::ObservedValue<double>& bytesPerSecond) {
    return FormatReading(bytesPerSecond, [](double rate) { return FormatByteRate(rate); });
}

QString FormatWholePercent(double percent) {
    return QString::number(percent, 'f', 0) + QLatin1Char('%');
}

QString FormatScorePercent(double percent) {
    // NaN, infinities, zero and negative input keep this zero and print 0.0%.
    long tenths = 0;
    if (std::isfinite(percent) && percent > 0.0) {
        tenths = std::lround(percent * 10.0);
        // The choice rests on the rounded tenths, so 9.96 (tenths 100) becomes 10% and not 10.0%,
        // while 9.94 (tenths 99) stays 9.9%.
        if (tenths >= 100) return NumberWithSuffix(double(std::lround(percent)), 0, "%");
    }
    char buffer[64] = {};
    std::snprintf(buffer, sizeof buffer, "%ld.%ld%%", tenths / 10, tenths % 10);
    return QString::fromUtf8(buffer);
}

QString FormatOneDecimalPercent(double percent) { return NumberWithSuffix(percent, 1, "%"); }

}  // namespace kavo::host::linux_client
