#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

namespace kavo::host::linux_client {

// Every channel of a packed premultiplied pixel times `a` / 255, rounded as Qt's raster
// engine rounds, two channels per multiply.
inline QRgb GlowScalePixel(QRgb x, std::uint32_t a) {
    std::uint32_t t = (x & 0xff00ffu) * a + 0x800080u;
    t = ((t + ((t >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    std::uint32_t u = ((x >> 8) & 0xff00ffu) * a + 0x800080u;
    u = (u + ((u >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return u | t;
}

// `x` times `a` plus `y` times `b`, over 255, channel by channel and rounded as Qt's raster
// engine rounds, two channels per multiply; `a` + `b` is at most 255.
inline QRgb MixPixels(QRgb x, std::uint32_t a, QRgb y, std::uint32_t b) {
    std::uint32_t t = (x & 0xff00ffu) * a + (y & 0xff00ffu) * b;
    t = ((t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
    std::uint32_t u = ((x >> 8) & 0xff00ffu) * a + ((y >> 8) & 0xff00ffu) * b;
    u = (u + ((u >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
    return u | t;
}

// `MixPixels` over a row of `count` pixels, eight or four at a time where the processor allows.
void MixPixelRow(QRgb* out, const QRgb* x, std::uint32_t a, const QRgb* y, std::uint32_t b,
                 int count);

// Rows of two same-sized renderings of a glowing cell, one with its band fully opaque
// (`full`) and one without (`none`), mixed at a glow alpha on every step of a fade. Where both
// keep one colour along a stretch of a row (the ground, the band's plain middle) the mix is one
// colour there too and is filled; only the rest (text, the band's rounded ends) is mixed pixel
// by pixel. The same pixels as `MixPixelRow` over the whole row.
class GlowMixRows {
  public:
    // Finds the stretches of rows `firstRow` to `firstRow + rows - 1`.
    void Build(const QImage& full, const QImage& none, int firstRow, int rows);
    // Writes row `firstRow + row` of `full` at `a` plus `none` at 255 - `a` to `out`.
    void MixRow(QRgb* out, const QImage& full, const QImage& none, int row, std::uint32_t a) const;

  private:
    struct Run {
        int start = 0, length = 0;
        bool plain = false;  // one colour in each rendering along the run
        QRgb full = 0, none = 0;
    };
    std::vector<Run> runs_;
    std::vector<int> rowStarts_;  // index of each row's first run, and one past the last
    int firstRow_ = 0;
};

// Strokes `path` as a 1 px line with a soft glow below it: two translucent, wider strokes
// shifted down, whose alpha follows `strength` and whose width and offset follow `size`.
void DrawGlowingPath(QPainter* painter, const QPainterPath& path, const QColor& color, double size,
                     double strength);

// Long runs of scalar floating-point code run at a fraction of their speed on some x86
// processors while a library routine (Qt's raster drawing among them) has left the upper halves
// of the 256-bit vector registers dirty. The graph's heavy geometry calls this first; it does
// nothing where the processor lacks those registers.
void ClearUpperVectorState();

// The small left-pointing marker of a graph's current value, its tip at `point`.
void DrawValueCaret(QPainter* painter, const QPointF& point, double size);

// Draws what DrawValueCaret draws, from small images kept per size, colours, device pixel
// ratio and place of the tip within a device pixel (in steps of 1/32 of a pixel, too small to
// see). Qt strokes the caret's outline afresh on every call, and the tiles and rows draw their
// carets with the timeline, many times a second. Where the painter is rotated, sheared, scaled
// or off the device's pixel grid, the caret is drawn by DrawValueCaret instead.
class ValueCaretStamps {
  public:
    void Draw(QPainter* painter, const QPointF& point, double size);
    // How many images were drawn afresh rather than reused.
    std::size_t BuildCount() const { return builds_; }

  private:
    struct Stamp {
        double size = 0;
        double devicePixelRatio = 0;
        QRgb fill = 0, outline = 0;
        int phaseX = 0, phaseY = 0;
        int margin = 0;  // device pixels from the image's corner to the tip's pixel
        QImage image;
    };
    std::vector<Stamp> stamps_;
    std::size_t builds_ = 0;
};

// One translucent stroke of a glow: the path moved down by `offset`, `width` wide, with round
// caps and joins, in the curve's colour at `alpha` (0-255). Lengths in logical pixels.
struct GlowStrokePass {
    double offset = 0;
    double width = 0;
    int alpha = 0;
};

// Draws the two glow strokes of a history curve straight into a premultiplied layer.
// Qt's general stroker turns a history path (thousands of points, four per pixel column where
// time is compressed) into an outline of thousands of overlapping edges and pays for every one
// when filling it. A curve runs left to right, so each round-joined stroke is one band per
// column: the curve's extent in the column widened by a disc of half the width, which is
// cheap to find and to fill. Buffers are kept from call to call.
class GlowStrokeRasterizer {
  public:
    // Composites the passes of `path` (logical coordinates), coloured by `opaqueBrush`, source
    // over onto `layer` (Format_ARGB32_Premultiplied), whose pixel (0, 0) is the device pixel
    // `deviceOrigin` at the layer's device pixel ratio. Subpaths of fewer than two points draw
    // nothing, as with a pen.
    void Composite(QImage& layer, QPoint deviceOrigin, const QPainterPath& path,
                   const QBrush& opaqueBrush, const std::array<GlowStrokePass, 2>& passes);

  private:
    void Flatten(const QPainterPath& path, double dpr, QPoint deviceOrigin);
    bool TraceRun(std::size_t first, std::size_t end, int width);
    void CoverBand(int pass, double radius, double offset, int height);
    // The brush's colour on each row of the layer.
    const QRgb* PrepareRowColors(const QBrush& opaqueBrush, QPoint deviceOrigin, double dpr,
                                 int height);

    std::vector<QPointF> points_;         // flattened subpaths, device pixels of the layer
    std::vector<std::size_t> runStarts_;  // index in points_ where each subpath begins
    // The curve's extent per sub-column of the current subpath, shared by both passes (each
    // adds its own offset), padded by the widest pass's reach on both sides.
    std::vector<float> low_, high_;
    int reach_ = 0;                    // padding of low_ and high_, in sub-columns
    int runFirst_ = 0, runLast_ = -1;  // sub-columns the current subpath touches
    std::vector<float> top_, bottom_;  // the stroke's extent per sub-column
    std::vector<float> discHalfHeights_;
    std::array<std::vector<std::uint8_t>, 2> coverage_;  // per pass, column-major
    std::array<std::vector<int>, 2> firstRow_,
        lastRow_;  // per pass and column; empty when first > last
    std::vector<QRgb> rowColors_;
    std::vector<QRgb> solidRowColors_;
    // The brush's colours are kept while the brush and the layer's placement stay the same.
    QBrush rowColorsBrush_;
    QPoint rowColorsOrigin_;
    double rowColorsDpr_ = 0;
    QImage brushStrip_;
    // A plain brush's colour scaled by 255 minus each share of a pixel that shows through.
    std::array<QRgb, 255> plainShares_{};
};

// Draws what DrawGlowingPath draws, glows through GlowStrokeRasterizer: the curves of one area
// are composed in a layer of its size, which is then drawn onto the painter in one blit. Qt's
// general stroker pays for every edge of a long round-joined path and hands large antialiased
// fills to its thread pool; a small graph repainted many times a second cannot afford that.
// Keeps its buffers from call to call. Where the painter is rotated, sheared, scaled or off
// the device's pixel grid, the paths are drawn by DrawGlowingPath instead.
class GlowingPathLayer {
  public:
    // Starts a layer over `area`, in the painter's coordinates.
    void Begin(QPainter* painter, const QRectF& area);
    // What DrawGlowingPath(painter, path, color, size, strength) would draw, in call order.
    void Add(const QPainterPath& path, const QColor& color, double size, double strength);
    // Draws the layer onto the painter under its current clip.
    void End();

  private:
    QPainter* painter_ = nullptr;
    bool layered_ = false;
    bool drawn_ = false;
    QPoint origin_;  // device pixel of the layer's pixel (0, 0), before the painter's offset
    double dpr_ = 1;
    QImage layer_;
    QPainter core_;  // strokes the curves' cores on the layer, from the first Add to End
    GlowStrokeRasterizer rasterizer_;
};

// How strongly graph glows follow the colour strength: linear to 1, then at most 20 % more.
double GlowStrengthFactor(double colorStrength);

}  // namespace kavo::host::linux_client
