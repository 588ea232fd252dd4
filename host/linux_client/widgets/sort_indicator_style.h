#pragma once

#include <QIcon>
#include <QImage>
#include <QProxyStyle>

namespace kavo::host::linux_client {

// The application style over Fusion: a header's sort arrow for a given sort marker always
// points the same way (descending apex up), whatever the base style's habit.
//
// The menu bar's overflow button takes its picture when the bar is made, and Qt reads that
// picture with a reader that loads every image plugin first; here the picture is read only when
// the button is first drawn, which it is only when the menu bar runs out of room.
class SortIndicatorStyle : public QProxyStyle {
  public:
    explicit SortIndicatorStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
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
