#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace kavo::host::linux_client {

// Which pixels of an area were drawn over its ground, coarsely: by strip of columns, one bit
// per row. A repaint that starts from the ground lays it again only where a mark lies instead
// of over the whole area. Marks are kept from paint to paint without new storage.
class TouchedStrips {
  public:
    static constexpr int kStripWidth = 32;

    // Forgets every mark and takes the area's size.
    void Reset(QSize size);
    QSize Size() const { return size_; }
    // Marks the pixels of `rect`, clipped to the area.
    void Mark(const QRect& rect);
    void MarkAll() { Mark(QRect(QPoint(0, 0), size_)); }
    // The marked pixels, row by row from the top: `run(row, firstColumn, columns)` for each run
    // of marked strips in a row.
    template <class Run>
    void ForEachRun(Run&& run) const {
        for (int row = 0; row < size_.height(); ++row) {
            const std::size_t word = std::size_t(row / 64);
            const std::uint64_t bit = std::uint64_t(1) << (row % 64);
            for (int strip = 0; strip < strips_;) {
                if (!(bits_[std::size_t(strip) * words_ + word] & bit)) {
                    ++strip;
                    continue;
                }
                const int first = strip;
                while (strip < strips_ && (bits_[std::size_t(strip) * words_ + word] & bit))
                    ++strip;
                const int left = first * kStripWidth;
                run(row, left, std::min(strip * kStripWidth, size_.width()) - left);
            }
        }
    }
    // How many pixels the marks cover.
    std::size_t MarkedPixels() const;

  private:
    QSize size_;
    int strips_ = 0;
    std::size_t words_ = 0;  // per strip
    std::vector<std::uint64_t> bits_;
};

}  // namespace kavo::host::linux_client
