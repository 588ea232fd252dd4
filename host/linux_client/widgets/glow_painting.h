#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace kavo::host::linux_client {

// Strokes `path` as a 1 px line with a soft glow below it: two translucent, wider strokes
// shifted down, whose alpha follows `strength` and whose width and offset follow `size`.
void DrawGlowingPath(QPainter* painter, const QPainterPath& path, const QColor& color, double size,
                     double strength);

// The small left-pointing marker of a graph's current value, its tip at `point`.
void DrawValueCaret(QPainter* painter, const QPointF& point, double size);

}  // namespace kavo::host::linux_client
