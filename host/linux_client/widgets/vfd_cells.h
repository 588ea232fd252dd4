#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <array>
#include <vector>

class QPainter;

// How the cells of a VFD meter are drawn: dim unlit blocks, glowing phosphor segments, and the
// caches that keep a meter at sixty frames a second cheap. Also the dot-matrix texture that the
// VFD-style character readouts draw behind each character.
namespace kavo::host::linux_client {

// The colours and factors of one lit cell, derived from one colour.
struct VfdPhosphorPalette {
    QColor glow;
    QColor body;
    QColor sheen;
    QColor outline;
    double glowFactor = 1.0;
    double sheenFactor = 1.0;
};

// One lit cell pre-rendered at a given fractional position, size, palette and device scale.
// Intensity is painter opacity, so it is not part of the key.
struct VfdGlowSprite {
    VfdPhosphorPalette palette;
    double cellWidth = 0;
    double cellHeight = 0;
    double fractionX = 0;
    double fractionY = 0;
    int deviceScale = 0;
    double glowStrength = 0;
    std::array<QImage, 3> glowLayers;
    QImage body;
    QImage sheen;
    QImage outline;
};

// One per meter. The unlit layer is reused while scale, size, rectangles and colours stay put.
struct VfdCellLayerCache {
    std::vector<QRectF> cellRects;
    std::vector<QColor> unlitColors;
    int deviceScale = 0;
    int width = -1;
    int height = -1;
    QImage unlitLayer;
    std::vector<VfdGlowSprite> sprites;
};

// Sprites beyond this are not kept: the list is emptied before the next one is added.
inline constexpr std::size_t kVfdMaxGlowSprites = 48;

VfdPhosphorPalette MakeVfdPhosphorPalette(const QColor& color);

// The colour of a colour-keyed cell at `position` (0 start of the fill, 1 its end), in sixteen
// steps from green over yellow to red, shown in the current display colour.
QColor ColorKeyedRampColor(double position);

// 19 % of the lit colour, or mid-grey on a light untinted display.
QColor UnlitCellColor(const QColor& lit, bool lightUntinted);

void DrawCellBase(QPainter* painter, const QRectF& cell, const QColor& colour);
void DrawGlowLayer(QPainter* painter, const QRectF& cell, const VfdPhosphorPalette& palette,
                   int layer, double intensity, double strength);
void DrawLitSheen(QPainter* painter, const QRectF& cell, const VfdPhosphorPalette& palette,
                  float intensity);
void DrawLitOutline(QPainter* painter, const QRectF& cell, const VfdPhosphorPalette& palette,
                    float opacity);

// The meter state the cell painter reads.
struct VfdCellPaintState {
    QColor color;
    bool colorKeyed = false;
    double bloomStrength = 1.0;
    const std::vector<double>* afterglow = nullptr;
    // The meter's QPalette::Window colour: a light window draws unlit cells grey.
    QColor windowColor;
    QSize widgetSize;
};

// Draws the unlit layer and every lit or fading cell; index 0 is the start of the fill.
void PaintVfdCells(QPainter* painter, const std::vector<QRectF>& cells,
                   const VfdCellPaintState& state, VfdCellLayerCache& cache);

// The dot-matrix grid of one character recoloured to `colour` (alpha ignored). The reference
// stays valid until the process ends; a null image in high contrast or when the artwork is
// missing, and callers then draw no texture.
const QImage& VfdGridTexture(const QColor& colour);

}  // namespace kavo::host::linux_client
