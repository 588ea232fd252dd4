/*
 * Keeps one run of 64-bit words per strip, so a mark sets up to 64 rows of a strip with one OR.
 */
#include "host/linux_client/widgets/touched_strips.h"

#include <algorithm>

namespace kavo::host::linux_client {

void TouchedStrips::Reset(QSize size) {
    size_ = size.isValid() ? size : QSize(0, 0);
    // Both divisions round up: 70 columns by 100 rows give 3 strips of 2 words each.
    strips_ = (size_.width() + kStripWidth - 1) / kStripWidth;
    words_ = std::size_t((size_.height() + 63) / 64);
    bits_.assign(std::size_t(strips_) * words_, 0);
}

void TouchedStrips::Mark(const QRect& rect) {
    const QRect area = rect.normalized() & QRect(QPoint(0, 0), size_);
    if (area.isEmpty()) return;
    const int firstStrip = area.left() / kStripWidth;
    const int lastStrip = area.right() / kStripWidth;
    const int top = area.top(), bottom = area.bottom();
    for (std::size_t word = std::size_t(top / 64); word <= std::size_t(bottom / 64); ++word) {
        const int from = std::max(top, int(word) * 64) - int(word) * 64;
        const int to = std::min(bottom, int(word) * 64 + 63) - int(word) * 64;
        // Rows 60 to 70 set bits 60 to 63 of word 0 and bits 0 to 6 of word 1. Bit 63 has its own
        // case because shifting a 64-bit value by 64 is undefined.
        const std::uint64_t high =
            to == 63 ? ~std::uint64_t(0) : (std::uint64_t(1) << (to + 1)) - 1;
        const std::uint64_t mask = high & ~((std::uint64_t(1) << from) - 1);
        for (int strip = firstStrip; strip <= lastStrip; ++strip)
            bits_[std::size_t(strip) * words_ + word] |= mask;
    }
}

std::size_t TouchedStrips::MarkedPixels() const {
    std::size_t pixels = 0;
    ForEachRun([&](int, int, int columns) { pixels += std::size_t(columns); });
    return pixels;
}

}  // namespace kavo::host::linux_client
