#include "host/linux_client/pages/flight_recorder/flight_stroke.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kavo::host::linux_client {
namespace {

// A wave across the area with one gap, as the panels draw it; smooth adds cubics.
QPainterPath FlightStrokeWave(const QRectF& area, bool smooth) {
    QPainterPath path;
    QPointF previous;
    for (int i = 0; i < 120; ++i) {
        const QPointF point(area.x() + area.width() * i / 119.0,
                            area.center().y() + area.height() * 0.4 * std::sin(i / 6.0));
        if (i == 0 || i == 60) {
            path.moveTo(point);
        } else if (smooth) {
            const double third = (point.x() - previous.x()) / 3;
            path.cubicTo(QPointF(previous.x() + third, previous.y()),
                         QPointF(point.x() - third, point.y()), point);
        } else {
            path.lineTo(point);
        }
        previous = point;
    }
    return path;
}

struct FlightStrokeDifference {
    int worst = 0;
    double mean = 0;
};

FlightStrokeDifference FlightCompare(const QImage& a, const QImage& b) {
    FlightStrokeDifference result;
    double sum = 0;
    int inked = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (p == q && p == qRgb(255, 255, 255)) continue;
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            result.worst = std::max(result.worst, d);
            sum += d;
            ++inked;
        }
    }
    result.mean = inked ? sum / inked : 0;
    return result;
}

// The direct rasterizer lays down what Qt's round pen would, at the screen's scale and at twice
// it, with and without cubics; nothing lands outside the area. Where the curve folds back within
// a pixel Qt adds up the overlapping shares while the direct one takes the largest, hence the
// allowance on single pixels.
TEST(FlightStrokeTest, MatchesTheRoundPenWithinTheArea) {
    const QRect area(10, 10, 300, 80);
    for (const double ratio : {1.0, 2.0}) {
        for (const bool smooth : {false, true}) {
            const QPainterPath wave = FlightStrokeWave(QRectF(area).adjusted(2, 2, -2, -2), smooth);
            const QColor glow(40, 120, 220, 87);
            const QColor line(40, 120, 220);
            const auto surface = [&] {
                QImage image((QSizeF(330, 110) * ratio).toSize(),
                             QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::white);
                return image;
            };
            QImage expected = surface();
            {
                QPainter painter(&expected);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setClipRect(area);
                painter.setPen(QPen(glow, 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawPath(wave);
                painter.setPen(QPen(line, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                painter.drawPath(wave);
            }
            QImage drawn = surface();
            {
                QPainter painter(&drawn);
                DrawFlightStrokes(painter, area, {{&wave, glow, 5.0}, {&wave, line, 1.7}});
            }
            const FlightStrokeDifference difference = FlightCompare(expected, drawn);
            EXPECT_LE(difference.worst, 96) << ratio << " " << smooth;
            EXPECT_LE(difference.mean, 6.0) << ratio << " " << smooth;
            // The gap stays open and the area's outside stays clear.
            const auto at = [&](double x, double y) {
                return drawn.pixelColor(int(x * ratio), int(y * ratio));
            };
            EXPECT_EQ(at(5, 50), QColor(Qt::white));
            EXPECT_EQ(at(320, 50), QColor(Qt::white));
        }
    }
}

// A painter that does not lay pixels one to one (here rotated) gets Qt's own stroker.
TEST(FlightStrokeTest, RotatedPaintersFallBackToTheRoundPen) {
    const QRect area(0, 0, 100, 60);
    const QPainterPath wave = FlightStrokeWave(QRectF(area).adjusted(2, 2, -2, -2), false);
    const auto paint = [&](bool direct) {
        QImage image(140, 140, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(70, 10);
        painter.rotate(30);
        if (direct) {
            DrawFlightStrokes(painter, area, {{&wave, Qt::blue, 1.7}});
        } else {
            painter.setClipRect(area);
            painter.setPen(QPen(Qt::blue, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(wave);
        }
        return image;
    };
    EXPECT_EQ(paint(true), paint(false));
}

}  // namespace
}  // namespace kavo::host::linux_client
