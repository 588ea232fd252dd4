/*
 * Draws small single-colour pictograms into transparent pixmaps, one for device pixel ratio 1 and
 * one for ratio 2. Each render function scales its painter so that the shapes can be given in
 * fixed grid units, 16 across for the small glyphs and 24 for the large ones. The small ones are
 * also bundled into an icon. Nothing is cached, so each call paints afresh.
 */
#include "host/linux_client/widgets/glyph_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <iterator>

namespace kavo::host::linux_client {
namespace {

// The pixmap holds `size` * `ratio` device pixels but carries the ratio, so a painter on it works
// in logical pixels: size 18 at ratio 2 is 36 pixels wide and still 18 units to draw on. A new
// pixmap's contents are undefined until filled.
QPixmap TransparentPixmap(int size, int ratio) {
    QPixmap pixmap(size * ratio, size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// Each glyph on the 16-unit grid; `pen` is the default line, `fill` the brush of solid parts.
void DrawGlyph(QPainter& p, int glyph, const QColor& color, double penWidth) {
    const QPen pen(color, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Runs `draw` with the brush alone, so a solid part has exactly the size of its rectangle with
    // no line width added. The save and restore bring back the line pen and the empty brush for
    // whatever the glyph draws next.
    const auto filled = [&](auto draw) {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        draw();
        p.restore();
    };
    switch (glyph) {
        case 0:  // processor chip
            p.drawRoundedRect(QRectF(4, 4, 8, 8), 1.4, 1.4);
            p.drawRect(QRectF(6.6, 6.6, 2.8, 2.8));
            for (double at : {5.6, 8.0, 10.4}) {
                p.drawLine(QPointF(at, 1.9), QPointF(at, 4));
                p.drawLine(QPointF(at, 12), QPointF(at, 14.1));
                p.drawLine(QPointF(1.9, at), QPointF(4, at));
                p.drawLine(QPointF(12, at), QPointF(14.1, at));
            }
            break;
        case 1: {  // list window
            p.drawRoundedRect(QRectF(1.4, 2.2, 13.2, 11.6), 1.8, 1.8);
            QPen thin = pen;
            // RenderGlyphPixmaps passes 1.3 / scale, so this comes to 1 / scale: a line one
            // logical pixel wide.
            thin.setWidthF(penWidth / 1.3);
            p.setPen(thin);
            // Set only after the frame is drawn, which would otherwise be filled solid; from here
            // the brush fills the bullets.
            p.setBrush(color);
            for (double y : {5.4, 8.0, 10.6}) {
                p.drawEllipse(QRectF(3.9, y - 0.6, 1.2, 1.2));
                p.drawLine(QPointF(6.6, y), QPointF(12.2, y));
            }
            break;
        }
        case 2:  // pulse line
            p.drawPolyline(
                QPolygonF{{1.4, 8}, {4.6, 8}, {6.2, 3.4}, {8.2, 12.4}, {9.8, 8}, {14.6, 8}});
            break;
        case 3:  // paper plane
            p.drawPolygon(QPolygonF{{1.7, 7.3}, {14.3, 1.8}, {10, 14.2}, {7.1, 9}});
            p.drawLine(QPointF(7.1, 9), QPointF(14.3, 1.8));
            break;
        case 4:  // thermometer
            // The bulb starts at 8.2 and the tube ends at 11, so the two overlap and read as one
            // shape.
            filled([&] {
                p.drawEllipse(QRectF(4.8, 8.2, 6.4, 6.4));
                p.drawRoundedRect(QRectF(6.9, 2.4, 2.2, 8.6), 1.1, 1.1);
            });
            break;
        case 5:  // memory module
            p.drawRoundedRect(QRectF(2.4, 3.6, 11.2, 7.6), 1.2, 1.2);
            for (double x : {4.6, 6.9, 9.2, 11.5}) p.drawLine(QPointF(x, 11.2), QPointF(x, 13.4));
            break;
        case 6:  // drive
            p.drawRoundedRect(QRectF(1.8, 4.4, 12.4, 7.2), 1.6, 1.6);
            filled([&] { p.drawEllipse(QRectF(10.5, 6.9, 2.2, 2.2)); });
            break;
        case 7:  // globe
            p.drawEllipse(QRectF(1.9, 1.9, 12.2, 12.2));
            p.drawEllipse(QRectF(5.4, 1.9, 5.2, 12.2));
            p.drawLine(QPointF(1.9, 8), QPointF(14.1, 8));
            break;
        case 8:  // display
            p.drawRoundedRect(QRectF(1.8, 3, 12.4, 8.4), 1.4, 1.4);
            p.drawLine(QPointF(8, 11.4), QPointF(8, 13.2));
            p.drawLine(QPointF(5.2, 13.2), QPointF(10.8, 13.2));
            break;
        case 9:  // network of nodes
            for (double y : {3.4, 8.0, 12.6}) {
                p.drawLine(QPointF(4.4, y), QPointF(11.6, 5.7));
                p.drawLine(QPointF(4.4, y), QPointF(11.6, 10.3));
            }
            // The discs are centred on the ends of the lines: 2.9 + 1.5 is 4.4 on the left, 10.1 +
            // 1.5 is 11.6 on the right. Moving a node means changing both.
            filled([&] {
                for (double y : {3.4, 8.0, 12.6}) p.drawEllipse(QRectF(2.9, y - 1.5, 3, 3));
                p.drawEllipse(QRectF(10.1, 4.2, 3, 3));
                p.drawEllipse(QRectF(10.1, 8.8, 3, 3));
            });
            break;
        case 10:  // paint brush: head, ferrule and a curved tip
            filled([&] {
                p.save();
                // The brush is described upright around the origin and then turned 45 degrees
                // clockwise about the grid's centre, which puts the handle at the upper right and
                // the tip at the lower left. The inner save and restore keep this turn from
                // reaching later drawing.
                p.translate(8, 8);
                p.rotate(45);
                p.drawRoundedRect(QRectF(-1.3, -7.4, 2.6, 7.2), 1.1, 1.1);
                p.drawRect(QRectF(-2.1, -0.6, 4.2, 2.2));
                QPainterPath tip;
                // Starts at 2.2 while the block above ends at -0.6 + 2.2 = 1.6, leaving a gap of
                // 0.6 units between them. The last curve returns to this point, so the outline
                // closes by itself.
                tip.moveTo(-2.1, 2.2);
                tip.lineTo(2.1, 2.2);
                tip.cubicTo(2.1, 4.6, 1.2, 6.2, -1.6, 7.4);
                tip.cubicTo(-1.0, 5.8, -2.1, 4.4, -2.1, 2.2);
                p.drawPath(tip);
                p.restore();
            });
            break;
        case 11:  // application window
            p.drawRoundedRect(QRectF(1.6, 3, 12.8, 10), 1.6, 1.6);
            p.drawLine(QPointF(1.6, 6.2), QPointF(14.4, 6.2));
            filled([&] {
                for (double x : {3.6, 5.6, 7.6}) p.drawEllipse(QRectF(x - 0.55, 4.05, 1.1, 1.1));
            });
            break;
        case 12: {  // keyboard
            p.drawRoundedRect(QRectF(1.4, 3.8, 13.2, 8.8), 1.4, 1.4);
            p.drawLine(QPointF(5.2, 10.4), QPointF(10.8, 10.4));
            QPen key = pen;
            // Each key is a single point drawn with a round cap, so the pen's width is the key's
            // diameter: 1.7 logical pixels with the width RenderGlyphPixmaps passes.
            key.setWidthF(penWidth * 1.7 / 1.3);
            p.setPen(key);
            const QPointF keys[] = {{3.7, 6.2}, {5.9, 6.2}, {8.1, 6.2}, {10.3, 6.2}, {12.4, 6.2},
                                    {4.8, 8.3}, {7, 8.3},   {9.2, 8.3}, {11.4, 8.3}};
            p.drawPoints(keys, int(std::size(keys)));
            break;
        }
        default:
            break;
    }
}

}  // namespace

std::vector<QPixmap> RenderGlyphPixmaps(int glyph, const QColor& color, int size) {
    std::vector<QPixmap> pixmaps;
    // A size of zero or less gives an empty vector, which also keeps the division by `scale` below
    // away from zero.
    if (size <= 0) return pixmaps;
    const double scale = size / 16.0;
    // The same scale serves both ratios because the pixmap's own ratio already maps logical to
    // device pixels. At size 24 the scale is 1.5 and the pen 0.867 units, which is 1.3 logical
    // pixels again.
    for (int ratio : {1, 2}) {
        QPixmap pixmap = TransparentPixmap(size, ratio);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        // 1.3 device-independent pixels whatever the size.
        DrawGlyph(painter, glyph, color, 1.3 / scale);
        // Painting has to be finished before the pixmap is copied into the vector.
        painter.end();
        pixmaps.push_back(pixmap);
    }
    return pixmaps;
}

// Both ratios go in under the same mode and state, leaving the icon to choose by the screen's
// ratio. A size of zero or less adds nothing and gives a null icon.
QIcon MakeGlyphIcon(int glyph, const QColor& color, int size) {
    QIcon icon;
    for (const QPixmap& pixmap : RenderGlyphPixmaps(glyph, color, size)) {
        icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    return icon;
}

std::vector<QPixmap> RenderLargeGlyphPixmaps(int kind, const QColor& color, int pixels) {
    std::vector<QPixmap> pixmaps;
    if (pixels <= 0) return pixmaps;
    for (int ratio : {1, 2}) {
        QPixmap pixmap = TransparentPixmap(pixels, ratio);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Pen widths below are in grid units and grow with the glyph, unlike those of the small
        // glyphs: 1.8 units are 1.8 logical pixels at size 24 and 3.6 at size 48.
        painter.scale(pixels / 24.0, pixels / 24.0);
        painter.setBrush(Qt::NoBrush);
        if (kind == -2) {
            painter.setPen(QPen(color, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolygon(QPolygonF{
                {14, 2.5}, {6.5, 13}, {11.5, 13}, {9.5, 21.5}, {17.5, 10.5}, {12.5, 10.5}});
        } else {
            painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawEllipse(QRectF(2.75, 2.75, 18.5, 18.5));
            const QRectF hub(10.2, 10.2, 3.6, 3.6);
            QPainterPath needle;
            // The arc runs counter-clockwise round the far side of the hub, from 210.7 to 59.3
            // degrees. The needle's tip lies at 135 degrees, 7.3 units from the centre, and
            // acos(1.8 / 7.3) is 75.7 degrees, so the straight sides leave the hub as tangents.
            // Moving the tip or resizing the hub means working out both angles again.
            needle.arcMoveTo(hub, 210.72504930015907);
            needle.arcTo(hub, 210.72504930015907, 208.54990139968186);
            needle.lineTo(6.8381204973382035, 6.838120497338203);
            needle.closeSubpath();
            painter.fillPath(needle, color);
        }
        painter.end();
        pixmaps.push_back(pixmap);
    }
    return pixmaps;
}

}  // namespace kavo::host::linux_client
