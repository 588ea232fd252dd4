#pragma once

#include <QPoint>
#include <optional>

class QRect;

// How the Summary page sheds content as it narrows, and the one-time grow of the window.
namespace kavo::host::linux_client {

// Where the window goes when it grows to show `needed` content pixels: its new top-left
// corner and height, or nothing when it stays as it is. `frame` is the window's frame
// geometry, `windowHeight` its client height, `available` the screen's available area.
struct SummaryGrowTarget {
    QPoint topLeft;
    int height = 0;
};
std::optional<SummaryGrowTarget> SummaryGrowGeometry(const QRect& frame, int windowHeight,
                                                     int viewportHeight, int needed,
                                                     const QRect& available);

// How many tiles of `tileWidth` plus `tileMargins` fit a viewport `viewportWidth` wide; none
// when the viewport is too narrow to decide.
std::optional<int> SummaryTilesThatFit(int viewportWidth, int tileMargins);

}  // namespace kavo::host::linux_client
