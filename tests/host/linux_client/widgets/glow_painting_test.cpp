#include "host/linux_client/widgets/glow_painting.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/linux_client/widgets/display_color.h"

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

// The brush's colours are kept between calls; a new brush or a moved layer must not reuse them,
// and a plain brush between two uses of a gradient must not spoil the gradient's.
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
                 {QBrush(gradient), {0, 10}},
                 // A keyed curve and a plain one in turn, as a graph's series are.
                 {QBrush(QColor(0, 0, 255)), {0, 10}},
                 {QBrush(gradient), {0, 10}},
                 {QBrush(gradient), {0, 0}}};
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

// A small graph's background: a dark, slightly tinted fill and a grid, as the tiles have.
QImage TileBackground(QSize size, double dpr) {
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(QColor(14, 19, 25));
    QPainter painter(&image);
    painter.setPen(QColor(45, 57, 68));
    for (int x = 10; x < size.width(); x += 24) painter.drawLine(x, 0, x, size.height());
    for (int y = 4; y < size.height(); y += 18) painter.drawLine(0, y, size.width(), y);
    return image;
}

// A processor tile's utilisation and kernel curves: dense columns of the compressed history.
QPainterPath TileCurve(double phase, double base, double swing, QRectF plot) {
    QPainterPath path;
    path.moveTo(plot.left() - 2, base);
    for (double x = plot.left(); x <= plot.right() + 2; x += 0.25)
        path.lineTo(x, base + swing * std::sin(x * 0.21 + phase) * std::cos(x * 0.05));
    return path;
}

// A layer's pixels as one number, row by row over its width only.
std::uint64_t LayerDigest(const QImage& image) {
    std::uint64_t digest = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int i = 0; i < image.width() * 4; ++i) digest = (digest ^ row[i]) * 1099511628211ull;
    }
    return digest;
}

// The composition is made faster in ways that must not move a pixel: over a clear layer and
// over a patterned one, in a plain colour and a gradient, with both passes, one pass and the
// halo, at device pixel ratios 1 and 2, the layer holds exactly what the simple column by
// column composition left (digests taken from it).
TEST(GlowStrokeRasterizerTest, CompositionKeepsEveryPixel) {
    const std::array<GlowStrokePass, 2> onePass = {GlowStrokePass{0, 0, 0},
                                                   GlowStrokePass{2, 3, 107}};
    QLinearGradient gradient(QPointF(0, 133), QPointF(0, 0));
    gradient.setColorAt(0, QColor(48, 209, 88));
    gradient.setColorAt(1, QColor(255, 69, 58));
    const struct {
        QPainterPath path;
        std::array<GlowStrokePass, 2> passes;
        double dpr;
        bool gradient, patterned;
        std::uint64_t digest;
    } cases[] = {
        {SmoothWave(), kOffsetGlow, 1, false, false, 0xf9853f6d42241219ull},
        {SmoothWave(), kOffsetGlow, 1, false, true, 0x4ce1e17d33524b07ull},
        {DenseZigzagWithBreaks(), kHalo, 1, false, true, 0x20fe95a10d89ace7ull},
        {DenseZigzagWithBreaks(), kOffsetGlow, 1, true, false, 0xa8524e5bae493d66ull},
        {DenseZigzagWithBreaks(), onePass, 1, false, true, 0xbe36959809e05225ull},
        {SmoothWave(), kHalo, 2, true, true, 0x2d54edf6de8173eeull},
        {TileCurve(0.3, 60, 50, QRectF(1.5, 1.5, 297, 130)), kOffsetGlow, 1, false, true,
         0x2ac5e9cedd6a2eabull},
    };
    GlowStrokeRasterizer rasterizer;
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        const QPoint origin(qRound(1.5 * c.dpr), qRound(1.5 * c.dpr));
        const QSize size(qRound(298.5 * c.dpr) - origin.x(), qRound(131.5 * c.dpr) - origin.y());
        QImage layer = TransparentLayer(size, c.dpr);
        if (c.patterned) {
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    layer.setPixel(x, y, qRgba((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255, 255));
        }
        const QBrush brush = c.gradient ? QBrush(gradient) : QBrush(QColor(255, 128, 0));
        rasterizer.Composite(layer, origin, c.path, brush, c.passes);
        EXPECT_EQ(LayerDigest(layer), c.digest);
    }
}

// The tiles' and rows' glows, at the small sizes they draw them, over several scroll phases,
// with one rasterizer going from layer to layer of different sizes as a grid's tiles do: each
// layer holds exactly what the simple composition left (digests taken from it), whatever the
// layer before it was.
TEST(GlowStrokeRasterizerTest, SmallGlowsKeepEveryPixelFromLayerToLayer) {
    const auto tilePasses = [](double size, int strength) {
        const auto alpha = [&](double a) { return std::clamp(int(a * strength + 0.5), 0, 255); };
        return std::array<GlowStrokePass, 2>{GlowStrokePass{4 * size, 5 * size, alpha(46)},
                                             GlowStrokePass{2 * size, 3 * size, alpha(107)}};
    };
    const struct {
        QRectF plot;
        double phase, size;
        int strength;
        std::uint64_t digest;
    } cases[] = {
        {QRectF(5, 17, 110, 70), 0.3, 0.4375, 1, 0x9e9823552150ff40ull},
        {QRectF(5, 17, 110, 70), 0.47, 0.4375, 1, 0xd3b93a24251b0473ull},
        {QRectF(5, 17, 110, 70), 0.61, 0.4375, 2, 0x7c1857a5b2e6c9c9ull},
        {QRectF(3.5, 1.5, 69, 47), 1.1, 1, 1, 0xd19e568d18ecf4bcull},
        {QRectF(5, 17, 110, 70), 0.83, 0.4375, 1, 0x90f88164d8ec0ebbull},
        {QRectF(3.5, 1.5, 69, 47), 1.37, 1, 2, 0x760248106c012ad3ull},
    };
    GlowStrokeRasterizer rasterizer;
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        const QPoint origin(int(std::floor(c.plot.left())), int(std::floor(c.plot.top())));
        const QSize size(int(std::ceil(c.plot.right())) - origin.x(),
                         int(std::ceil(c.plot.bottom())) - origin.y());
        QImage layer = TransparentLayer(size, 1);
        const double middle = c.plot.center().y(), swing = c.plot.height() * 0.45;
        for (const QColor& color : {QColor(65, 198, 255), QColor(255, 69, 58)})
            rasterizer.Composite(layer, origin, TileCurve(c.phase, middle, swing, c.plot),
                                 QBrush(color), tilePasses(c.size, c.strength));
        EXPECT_EQ(LayerDigest(layer), c.digest);
    }
}

// The layered glow of the small graphs draws what DrawGlowingPath draws: both curves, their
// glows and cores, over the tile's background and inside its clip, at the glow sizes and
// strengths the tiles and device rows use.
TEST(GlowingPathLayerTest, MatchesTheStrokedGlowOfSmallGraphs) {
    const struct {
        const char* name;
        QSize size;
        QRectF plot;
        double dpr;
        double glowSize;
        double strength;
    } cases[] = {
        {"processor tile", QSize(120, 90), QRectF(5, 17, 110, 70), 1, 0.4375, 1.5},
        {"device row at full saturation", QSize(80, 56), QRectF(4.5, 3.5, 69, 47), 1, 1, 1.8},
        {"processor tile at device pixel ratio 2", QSize(120, 90), QRectF(5, 17, 110, 70), 2,
         0.4375, 1.5},
        {"large tile, weak glow", QSize(260, 200), QRectF(5, 17, 250, 180), 1, 1, 0.3},
    };
    GlowingPathLayer layer;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QPainterPath series =
            TileCurve(0.3, c.plot.center().y(), c.plot.height() * 0.35, c.plot);
        const QPainterPath kernel =
            TileCurve(1.7, c.plot.bottom() - c.plot.height() * 0.2, c.plot.height() * 0.1, c.plot);
        const QColor seriesColour(65, 198, 255), kernelColour(255, 69, 58);

        QImage expected = TileBackground(c.size, c.dpr);
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setClipRect(c.plot);
            DrawGlowingPath(&painter, series, seriesColour, c.glowSize, c.strength);
            DrawGlowingPath(&painter, kernel, kernelColour, c.glowSize, c.strength);
        }
        QImage drawn = TileBackground(c.size, c.dpr);
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setClipRect(c.plot);
            layer.Begin(&painter, c.plot);
            layer.Add(series, seriesColour, c.glowSize, c.strength);
            layer.Add(kernel, kernelColour, c.glowSize, c.strength);
            layer.End();
        }
        const QImage background = TileBackground(c.size, c.dpr);
        double expectedInk = 0, drawnInk = 0, differenceSum = 0;
        int worst = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb e = expected.pixel(x, y), d = drawn.pixel(x, y),
                           b = background.pixel(x, y);
                const auto distance = [](QRgb p, QRgb q) {
                    return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                           std::abs(qBlue(p) - qBlue(q));
                };
                expectedInk += distance(e, b);
                drawnInk += distance(d, b);
                const int difference = distance(e, d);
                differenceSum += difference;
                worst = std::max(worst, difference);
                // Nothing outside the clip.
                if (!c.plot.adjusted(-1, -1, 1, 1).contains(QPointF(x / c.dpr, y / c.dpr)))
                    ASSERT_EQ(d, b) << x << "," << y;
            }
        }
        ASSERT_GT(expectedInk, 0);
        // A band per half-pixel column errs a little wide on the thinnest glows (a processor
        // tile's are 1.3 and 2.2 pixels wide): the same curves, a few percent more light.
        EXPECT_NEAR(drawnInk / expectedInk, 1.0, 0.12);
        EXPECT_LT(differenceSum / (expected.width() * expected.height()), 4.0);
        EXPECT_LE(worst, 300);
    }
}

// Where the painter is not on the device's pixel grid, the layer hands the paths to the
// stroker: the result is the stroker's, pixel for pixel.
TEST(GlowingPathLayerTest, OffTheGridPaintersDrawAsTheStroker) {
    const QRectF plot(5, 17, 110, 70);
    const QPainterPath series = TileCurve(0.3, 50, 20, plot);
    for (const QTransform& transform :
         {QTransform::fromTranslate(0.5, 0), QTransform().rotate(3)}) {
        QImage expected = TileBackground(QSize(120, 90), 1), drawn = expected;
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setTransform(transform);
            DrawGlowingPath(&painter, series, QColor(65, 198, 255), 0.5, 1.5);
        }
        GlowingPathLayer layer;
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setTransform(transform);
            layer.Begin(&painter, plot);
            layer.Add(series, QColor(65, 198, 255), 0.5, 1.5);
            layer.End();
        }
        EXPECT_EQ(drawn, expected);
    }
}

// A caret from a kept image looks as the stroked one wherever its tip falls within a pixel and
// at any ratio: its place is rounded to a 32nd of a pixel, a step of a few levels at its edges.
// A painter off the pixel grid gets the stroked caret itself.
TEST(ValueCaretStampsTest, LookAsTheStrokedCaret) {
    ValueCaretStamps stamps;
    for (const double dpr : {1.0, 1.5, 2.0}) {
        for (const double size : {3.0, 6.0}) {
            for (const QPointF tip : {QPointF(60.5, 30.0), QPointF(60.5, 30.27),
                                      QPointF(59.0, 12.031), QPointF(61.3, 44.99)}) {
                SCOPED_TRACE(std::to_string(dpr) + " " + std::to_string(size) + " " +
                             std::to_string(tip.x()) + "," + std::to_string(tip.y()));
                QImage expected = TileBackground(QSize(80, 60), dpr), drawn = expected;
                {
                    QPainter painter(&expected);
                    DrawValueCaret(&painter, tip, size);
                }
                {
                    QPainter painter(&drawn);
                    stamps.Draw(&painter, tip, size);
                }
                int worst = 0;
                for (int y = 0; y < expected.height(); ++y)
                    for (int x = 0; x < expected.width(); ++x) {
                        const QRgb e = expected.pixel(x, y), d = drawn.pixel(x, y);
                        worst = std::max({worst, std::abs(qRed(e) - qRed(d)),
                                          std::abs(qGreen(e) - qGreen(d)),
                                          std::abs(qBlue(e) - qBlue(d))});
                    }
                EXPECT_LE(worst, 12);
            }
        }
    }
    QImage expected = TileBackground(QSize(80, 60), 1), drawn = expected;
    for (QImage* image : {&expected, &drawn}) {
        QPainter painter(image);
        painter.translate(0.5, 0);
        if (image == &expected)
            DrawValueCaret(&painter, QPointF(60, 30.4), 6);
        else
            stamps.Draw(&painter, QPointF(60, 30.4), 6);
    }
    EXPECT_EQ(drawn, expected);
}

// An image is made once per size, colours, ratio and place within a pixel, and again when any
// of them changes.
TEST(ValueCaretStampsTest, KeptUntilSizeColoursRatioOrPlaceChange) {
    const HighContrastPalette savedContrast = CurrentHighContrastPalette();
    ValueCaretStamps stamps;
    QImage plain = TileBackground(QSize(80, 60), 1), doubled = TileBackground(QSize(80, 60), 2);
    const auto draw = [&](QImage& image, QPointF tip, double size) {
        QPainter painter(&image);
        stamps.Draw(&painter, tip, size);
        return stamps.BuildCount();
    };
    EXPECT_EQ(draw(plain, {60.5, 20.25}, 6), 1u);
    EXPECT_EQ(draw(plain, {60.5, 20.25}, 6), 1u);
    EXPECT_EQ(draw(plain, {40.5, 33.25}, 6), 1u);  // another pixel, the same place within it
    EXPECT_EQ(draw(plain, {60.5, 20.5}, 6), 2u);
    EXPECT_EQ(draw(plain, {60.5, 20.25}, 3), 3u);
    EXPECT_EQ(draw(doubled, {60.5, 20.25}, 6), 4u);
    HighContrastPalette& contrast = CurrentHighContrastPalette();
    contrast.active = true;
    contrast.background = QColor(0, 0, 0x80);
    contrast.foreground = QColor(0xFF, 0xFF, 0);
    contrast.accent = QColor(0, 0xFF, 0xFF);
    contrast.highlightedText = QColor(0, 0, 0);
    contrast.dim = QColor(0x80, 0x80, 0);
    contrast.faint = QColor(0x40, 0x40, 0);
    ASSERT_NE(AdjustColorForDisplay(Qt::white), QColor(Qt::white));
    EXPECT_EQ(draw(plain, {60.5, 20.25}, 6), 5u);
    CurrentHighContrastPalette() = savedContrast;
    EXPECT_EQ(draw(plain, {60.5, 20.25}, 6), 5u);  // still kept
}

}  // namespace
}  // namespace kavo::host::linux_client

namespace kavo::host::linux_client {
namespace {

// A row mixed in wide steps, narrow steps and one by one, at every split of a row's length
// among them and at both ends of the weights, gives each pixel as MixPixels does.
TEST(GlowMixRowsTest, RowMixMatchesPixelMixAtEveryLength) {
    std::vector<QRgb> x(40), y(40);
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Premultiplied pixels: no channel above the alpha.
        const auto premultiplied = [](std::uint32_t v) {
            const std::uint32_t a = v >> 24;
            const auto c = [a](std::uint32_t ch) { return a ? (ch & 0xff) % (a + 1) : 0; };
            return qRgba(int(c(v >> 16)), int(c(v >> 8)), int(c(v)), int(a));
        };
        x[i] = i % 5 == 0 ? 0xffffffffu : premultiplied(next());
        y[i] = i % 7 == 0 ? 0xff000000u : premultiplied(next());
    }
    for (const std::uint32_t a : {0u, 1u, 117u, 128u, 254u, 255u}) {
        for (int count = 0; count <= int(x.size()); ++count) {
            std::vector<QRgb> out(x.size(), 0x12345678u);
            MixPixelRow(out.data(), x.data(), a, y.data(), 255 - a, count);
            for (int i = 0; i < int(x.size()); ++i) {
                const QRgb expected =
                    i < count ? MixPixels(x[std::size_t(i)], a, y[std::size_t(i)], 255 - a)
                              : 0x12345678u;
                ASSERT_EQ(out[std::size_t(i)], expected)
                    << "alpha " << a << " count " << count << " pixel " << i;
            }
        }
    }
}

// A glowing cell's two renderings: a rounded band with text over a ground. The rows mixed
// stretch by stretch are the rows mixed pixel by pixel, at every alpha, for stretches of every
// length (a one-pixel gap between words, runs just under and over the shortest filled one).
TEST(GlowMixRowsTest, MixesAsPixelByPixel) {
    const QSize size(97, 18);
    const QColor ground(30, 34, 40);
    const auto render = [&](bool band) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(ground);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        if (band) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x57, 0xFF, 0x73));
            painter.drawRoundedRect(QRectF(-3, 2, 90, 14), 3, 3);
        }
        painter.setPen(QColor(220, 230, 240));
        for (const int x : {2, 40, 49, 58, 66, 75}) painter.fillRect(x, 6, 1 + x % 9, 5, Qt::white);
        painter.drawText(QRectF(10, 0, 30, 18), Qt::AlignCenter, QStringLiteral("fire fox"));
        return image;
    };
    const QImage full = render(true), none = render(false);
    GlowMixRows rows;
    rows.Build(full, none, 1, size.height() - 2);
    std::vector<QRgb> expected(std::size_t(size.width())), mixed(std::size_t(size.width()));
    for (const std::uint32_t alpha : {0u, 1u, 29u, 117u, 200u, 255u}) {
        for (int row = 0; row < size.height() - 2; ++row) {
            MixPixelRow(expected.data(), reinterpret_cast<const QRgb*>(full.constScanLine(row + 1)),
                        alpha, reinterpret_cast<const QRgb*>(none.constScanLine(row + 1)),
                        255 - alpha, size.width());
            std::fill(mixed.begin(), mixed.end(), 0u);
            rows.MixRow(mixed.data(), full, none, row, alpha);
            ASSERT_EQ(mixed, expected) << "alpha " << alpha << " row " << row;
        }
    }
}

TEST(GlowStrengthFactorTest, AtMostTwentyPercentAboveFullStrength) {
    const std::pair<double, double> cases[] = {{-0.5, 0},  {0, 0},   {0.5, 0.5}, {1, 1},
                                               {1.5, 1.1}, {2, 1.2}, {3, 1.2}};
    for (const auto& [strength, factor] : cases)
        EXPECT_DOUBLE_EQ(GlowStrengthFactor(strength), factor) << strength;
}

}  // namespace
}  // namespace kavo::host::linux_client
