#include "host/linux_client/widgets/glow_painting.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kavo::host::linux_client {
namespace {

constexpr std::array<GlowStrokePass, 2> kOffsetGlow = {GlowStrokePass{6, 7.5, 69},
                                                       GlowStrokePass{3, 4.5, 161}};
constexpr std::array<GlowStrokePass, 2> kHalo = {GlowStrokePass{0, 10.5, 60},
                                                 GlowStrokePass{0, 5.25, 158}};

QImage TransparentLayer(QSize size, double dpr) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

// What Qt's own stroker draws for the same passes.
QImage QtStrokedGlow(QSize size, double dpr, QPoint origin, const QPainterPath& path,
                     const QBrush& brush, const std::array<GlowStrokePass, 2>& passes) {
    QImage image = TransparentLayer(size, dpr);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(-origin.x() / dpr, -origin.y() / dpr);
    for (const GlowStrokePass& pass : passes) {
        painter.save();
        painter.translate(0, pass.offset);
        QBrush translucent = brush;
        if (brush.style() == Qt::SolidPattern) {
            QColor c = brush.color();
            c.setAlpha(pass.alpha);
            translucent = QBrush(c);
        } else {
            painter.setOpacity(pass.alpha / 255.0);
        }
        painter.setPen(QPen(translucent, pass.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
        painter.restore();
    }
    return image;
}

QPainterPath SmoothWave() {
    QPainterPath path;
    path.moveTo(-4, 60);
    for (int x = 0; x < 300; x += 6)
        path.cubicTo(x + 2, 60 + 30 * std::sin(x * 0.05), x + 4, 60 + 30 * std::sin((x + 4) * 0.05),
                     x + 6, 60 + 30 * std::sin((x + 6) * 0.05));
    return path;
}

// Four points per pixel column where time is compressed, a break, then a lone point.
QPainterPath DenseZigzagWithBreaks() {
    QPainterPath path;
    path.moveTo(-2, 50);
    for (int column = 0; column < 120; ++column) {
        const double x = column + 0.1;
        path.lineTo(x, 50 + (column % 7) * 6);
        path.lineTo(x + 0.3, 20 + (column % 5) * 3);
        path.lineTo(x + 0.6, 100 - (column % 11) * 4);
        path.lineTo(x + 0.9, 55);
    }
    path.moveTo(150, 90);
    path.lineTo(152, 20);  // a steep spike
    path.lineTo(154, 90);
    path.lineTo(260, 70);
    path.moveTo(280, 40);  // one point only: nothing to stroke
    return path;
}

struct GlowCase {
    std::string name;
    QPainterPath path;
    std::array<GlowStrokePass, 2> passes;
    double dpr;
    bool gradient;
};

TEST(GlowStrokeRasterizerTest, MatchesQtRoundJoinedStrokes) {
    const GlowCase cases[] = {
        {"smooth offset glow", SmoothWave(), kOffsetGlow, 1, false},
        {"dense zigzag halo", DenseZigzagWithBreaks(), kHalo, 1, false},
        {"dense zigzag offset glow, colour keyed", DenseZigzagWithBreaks(), kOffsetGlow, 1, true},
        {"smooth halo at device pixel ratio 2", SmoothWave(), kHalo, 2, false},
    };
    GlowStrokeRasterizer rasterizer;
    for (const GlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF plot(1.5, 1.5, 297, 130);
        const QPoint origin(qRound(plot.left() * c.dpr), qRound(plot.top() * c.dpr));
        const QSize size(qRound(plot.right() * c.dpr) - origin.x(),
                         qRound(plot.bottom() * c.dpr) - origin.y());
        QBrush brush(QColor(255, 128, 0));
        if (c.gradient) {
            QLinearGradient gradient(plot.bottomLeft(), plot.topLeft());
            gradient.setColorAt(0, QColor(48, 209, 88));
            gradient.setColorAt(1, QColor(255, 69, 58));
            brush = QBrush(gradient);
        }
        const QImage expected = QtStrokedGlow(size, c.dpr, origin, c.path, brush, c.passes);
        QImage drawn = TransparentLayer(size, c.dpr);
        rasterizer.Composite(drawn, origin, c.path, brush, c.passes);

        double expectedSum = 0, drawnSum = 0, differenceSum = 0;
        int worst = 0, worstColour = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb e = expected.pixel(x, y), d = drawn.pixel(x, y);
                expectedSum += qAlpha(e);
                drawnSum += qAlpha(d);
                const int difference = std::abs(qAlpha(e) - qAlpha(d));
                differenceSum += difference;
                worst = std::max(worst, difference);
                // Where both are clearly lit, the colour matches the brush's at that row.
                if (qAlpha(e) > 120 && qAlpha(d) > 120) {
                    const QRgb ec = qUnpremultiply(e), dc = qUnpremultiply(d);
                    worstColour = std::max({worstColour, std::abs(qRed(ec) - qRed(dc)),
                                            std::abs(qGreen(ec) - qGreen(dc)),
                                            std::abs(qBlue(ec) - qBlue(dc))});
                }
            }
        }
        ASSERT_GT(expectedSum, 0);
        // The same shape: total ink within 6% (a band per half-pixel column errs a little wide
        // on slopes), pixels within a sliver of anti-aliasing.
        EXPECT_NEAR(drawnSum / expectedSum, 1.0, 0.06);
        EXPECT_LT(differenceSum / (size.width() * size.height()), 1.0);
        EXPECT_LE(worst, 100);
        EXPECT_LE(worstColour, 12);  // unpremultiplied at partial alpha, rounding grows
        // Nothing past the lone point at x = 280.
        if (c.name.find("zigzag") == std::string::npos) continue;
        for (int y = 0; y < size.height(); ++y)
            ASSERT_EQ(qAlpha(drawn.pixel(int(285 * c.dpr) - origin.x(), y)),
                      qAlpha(expected.pixel(int(285 * c.dpr) - origin.x(), y)));
    }
}

TEST(GlowStrokeRasterizerTest, CompositesOverWhatTheLayerHolds) {
    GlowStrokeRasterizer rasterizer;
    QImage layer = TransparentLayer(QSize(60, 40), 1);
    layer.fill(qRgba(0, 0, 255, 255));
    QPainterPath path;
    path.moveTo(-10, 20);
    path.lineTo(70, 20);
    rasterizer.Composite(layer, QPoint(0, 0), path, QBrush(Qt::white),
                         {GlowStrokePass{0, 6, 128}, GlowStrokePass{0, 2, 255}});
    EXPECT_EQ(layer.pixel(30, 2), qRgba(0, 0, 255, 255));       // outside: untouched
    EXPECT_EQ(layer.pixel(30, 19), qRgba(255, 255, 255, 255));  // under the opaque core
    const QRgb edge = layer.pixel(30, 22);  // only the wide pass: half white over blue
    EXPECT_NEAR(qRed(edge), 128, 2);
    EXPECT_EQ(qBlue(edge), 255);
    EXPECT_EQ(qAlpha(edge), 255);
}

// The brush's colours are kept between calls; a new brush or a moved layer must not reuse them.
TEST(GlowStrokeRasterizerTest, EachCallTakesItsOwnBrushAndPlacement) {
    GlowStrokeRasterizer rasterizer;
    QPainterPath path;
    path.moveTo(-10, 20);
    path.lineTo(70, 20);
    const std::array<GlowStrokePass, 2> opaque = {GlowStrokePass{0, 6, 255},
                                                  GlowStrokePass{0, 2, 255}};
    QLinearGradient gradient(QPointF(0, 40), QPointF(0, 0));
    gradient.setColorAt(0, QColor(0, 255, 0));
    gradient.setColorAt(1, QColor(255, 0, 0));
    const struct {
        QBrush brush;
        QPoint origin;
    } calls[] = {{QBrush(QColor(255, 0, 0)), {0, 0}},
                 {QBrush(QColor(0, 0, 255)), {0, 0}},
                 {QBrush(gradient), {0, 0}},
                 {QBrush(gradient), {0, 10}}};
    for (const auto& call : calls) {
        QImage layer = TransparentLayer(QSize(60, 40), 1);
        rasterizer.Composite(layer, call.origin, path, call.brush, opaque);
        QImage expected = TransparentLayer(QSize(1, 40), 1);
        {
            QPainter painter(&expected);
            painter.translate(-call.origin);
            painter.fillRect(QRectF(call.origin, QSizeF(1, 40)), call.brush);
        }
        const int row = 20 - call.origin.y();
        EXPECT_EQ(layer.pixel(30, row), expected.pixel(0, row))
            << call.brush.color().name().toStdString();
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
