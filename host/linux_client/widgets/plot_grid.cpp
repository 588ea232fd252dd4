#include "host/linux_client/widgets/plot_grid.h"

#include <QPainter>
#include <cmath>

#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {

QPen GridPen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void ClipToRect(QPainter* painter, const QRectF& rect) {
    const auto whole = [](double v) { return v == std::floor(v); };
    if (painter->testRenderHint(QPainter::Antialiasing) && PaintsWholeDevicePixels(painter) &&
        whole(rect.left()) && whole(rect.top()) && whole(rect.right()) && whole(rect.bottom())) {
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setClipRect(rect);
        painter->setRenderHint(QPainter::Antialiasing, true);
        return;
    }
    painter->setClipRect(rect);
}

void DrawPlotGrid(QPainter* painter, const QRectF& plot, const std::vector<double>& gridX,
                  const QColor& color, GridRows which) {
    painter->setRenderHint(QPainter::Antialiasing, false);
    const auto rows = [&](auto line) {
        bool first = true;
        for (double y = plot.top(); y <= plot.top() + plot.height(); y += 18) {
            if (which == GridRows::all ||
                (which != GridRows::none && first == (which == GridRows::firstOnly)))
                line(y);
            first = false;
        }
    };
    if (PaintsWholeDevicePixels(painter)) {
        // An aliased one-pixel line at x covers the pixel column floor(x) at a ratio of 1, and
        // its caps end under the clip; filling those pixels in one call spares Qt's line
        // stroker, which costs a tile as much as its glow for a dozen short lines.
        const QRect band = plot.adjusted(-1, -1, 1, 1).toAlignedRect();
        thread_local std::vector<QRect> lines;
        lines.clear();
        for (double x : gridX) lines.emplace_back(int(std::floor(x)), band.top(), 1, band.height());
        rows([&](double y) {
            lines.emplace_back(band.left(), int(std::floor(y)), band.width(), 1);
        });
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawRects(lines.data(), int(lines.size()));
        painter->restore();
        return;
    }
    painter->setPen(GridPen(color));
    which = GridRows::all;
    for (double x : gridX) painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    rows([&](double y) { painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y)); });
}

}  // namespace kavo::host::linux_client
