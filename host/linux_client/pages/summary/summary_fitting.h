#pragma once

#include <QPoint>
#include <optional>
#include <span>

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

// How many tiles fit a viewport `viewportWidth` wide, in strip order; none when the viewport is
// too narrow to decide. A tile takes the tile width plus `tileMargins`, or the width its texts
// ask for in `tileWidths` (with the spacing after it) when that is more; tiles past that list
// take the tile width. At least one tile is shown.
std::optional<int> SummaryTilesThatFit(int viewportWidth, int tileMargins,
                                       std::span<const int> tileWidths = {});

}  // namespace kavo::host::linux_client
