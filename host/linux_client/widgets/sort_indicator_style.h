#pragma once

#include <QImage>
#include <QProxyStyle>

namespace kavo::host::linux_client {

// The application style over Fusion: a header's sort arrow for a given sort marker always
// points the same way (descending apex up), whatever the base style's habit.
class SortIndicatorStyle : public QProxyStyle {
  public:
    explicit SortIndicatorStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Whether the base style already draws a descending marker apex up (or cannot be judged);
    // probed once on a small image and cached.
    bool BaseSortArrowsMatch() const;

  private:
    mutable bool probeAnswer_ = false;
    mutable bool probed_ = false;
};

enum class ArrowDirection { undecided, apexUp, apexDown };

// Judges an arrow by where its ink sits: mostly low means the apex is up.
ArrowDirection MeasureArrowDirection(const QImage& image);

}  // namespace kavo::host::linux_client
