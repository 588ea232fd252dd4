#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRect>
#include <initializer_list>

class QPainter;

// Round-capped, round-joined solid strokes of chart curves, rasterized directly into the
// painter's pixels. Qt's general stroker costs about a millisecond for each wide antialiased
// curve of 180 points; a curve stroked here costs a few dozen microseconds and covers the same
// pixels: a point is painted by how far its pixel centre lies from the polyline, which is the
// shape the round pen sweeps.
namespace kavo::host::linux_client {

struct FlightStroke {
    const QPainterPath* path = nullptr;
    QColor colour;
    double width = 1.0;
};

// Draws the strokes, later ones over earlier ones, confined to `area` (in the painter's
// coordinates). Painters that do not paint raster pixels one to one (print, rotation, shear)
// get Qt's own stroker.
void DrawFlightStrokes(QPainter& painter, const QRect& area,
                       std::initializer_list<FlightStroke> strokes);

}  // namespace kavo::host::linux_client
