#include "host/linux_client/widgets/glow_painting.h"

#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {

void DrawGlowingPath(QPainter* painter, const QPainterPath& path, const QColor& color, double size,
                     double strength) {
    if (!painter || path.isEmpty()) return;
    painter->setBrush(Qt::NoBrush);
    if (strength > 0) {
        const struct { double alpha, width, offset; } strokes[] = {{46, 5, 4}, {107, 3, 2}};
        for (const auto& stroke : strokes) {
            QColor glow = color;
            glow.setAlpha(std::clamp(int(stroke.alpha * strength + 0.5), 0, 255));
            painter->save();
            painter->translate(0, stroke.offset * size);
            painter->setBrush(Qt::NoBrush);
            painter->setPen(
                QPen(glow, stroke.width * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->drawPath(path);
            painter->restore();
        }
    }
    // The core pen stays on the painter so callers can keep stroking in the curve's colour.
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
}

void DrawValueCaret(QPainter* painter, const QPointF& point, double size) {
    if (!painter || size <= 0) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(AdjustColorForDisplay(Qt::white));
    painter->setPen(QPen(AdjustColorForDisplay(Qt::black), 1.3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    const QPolygonF caret{QPointF(point.x(), point.y() - size),
                          QPointF(point.x() - size, point.y()),
                          QPointF(point.x(), point.y() + size)};
    painter->drawPolygon(caret);
    painter->restore();
}

}  // namespace kavo::host::linux_client
