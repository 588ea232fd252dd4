#pragma once

#include <QColor>
#include <QPen>
#include <QRectF>
#include <vector>

class QPainter;

namespace kavo::host::linux_client {

// A grid or outline pen: square caps and bevel joins keep short lines crisp.
QPen GridPen(const QColor& color, double width = 1);

// Clips the painter to `rect`. An antialiased painter clips through a coverage mask, which
// slows every fill and blend under it; where the rectangle's edges fall on device pixels that
// mask is all or nothing, and the plain rectangle clip it equals is set instead.
void ClipToRect(QPainter* painter, const QRectF& rect);

// Which of a plot grid's horizontal lines to draw.
enum class GridRows { all, firstOnly, allButFirst, none };

// Vertical lines at the given x positions and horizontal lines every 18 px from the top; the
// spacing is deliberately unscaled so the grid keeps its density at any text size. The painter
// is clipped to `plot`. Drawing some rows only is for whole device pixels; elsewhere all rows
// are drawn.
void DrawPlotGrid(QPainter* painter, const QRectF& plot, const std::vector<double>& gridX,
                  const QColor& color, GridRows which = GridRows::all);

}  // namespace kavo::host::linux_client
