/*
 * Paints display cells in two passes: first each cell in its unlit colour, then glow, body, sheen
 * and outline over the cells whose intensity is high enough. The colours of a lit cell come from a
 * palette derived from one base colour. When the painter's scale allows it, both passes draw from
 * images kept in the caller's cache, which stores the inputs beside each image and renders again
 * when they differ; otherwise the same drawing functions work straight on the painter. These
 * functions share one convention: the pen is off between calls.
 */
#include "host/linux_client/widgets/vfd_cells.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {
namespace {

struct VfdCellsGlowLayer {
    double spread;
    double alphaFactor;
};
// Ordered from wide and faint to narrow and strong. The spread is added on each side of the cell.
// An alpha factor may pass 1, as it is multiplied by glow factor, intensity and strength before
// DrawGlowLayer caps it. The glow margin below and the factors 1.1, 0.6 and 0.32 in PaintVfdCells
// depend on these numbers and must change with them.
constexpr VfdCellsGlowLayer kVfdCellsGlowLayers[3] = {{15.75, 0.32}, {9.0, 0.6}, {4.5, 1.1}};

// Sprite margins: room for the widest glow layer, and for the outline's antialiasing.
constexpr int kVfdCellsGlowMargin = 17;
constexpr int kVfdCellsBodyMargin = 2;
constexpr double kVfdCellsRadius = 1.5;

const QColor kVfdRampGreen(48, 209, 88);
const QColor kVfdRampYellow(255, 214, 10);
const QColor kVfdRampRed(255, 69, 58);

// qFuzzyCompare is relative and does not match zero with a tiny value, so two values near zero are
// tested first. Cells at whole coordinates have a fraction of 0 and need this.
bool VfdCellsFuzzyEqual(double a, double b) {
    return (qFuzzyIsNull(a) && qFuzzyIsNull(b)) || qFuzzyCompare(a, b);
}

bool VfdCellsSameRect(const QRectF& a, const QRectF& b) {
    return VfdCellsFuzzyEqual(a.x(), b.x()) && VfdCellsFuzzyEqual(a.y(), b.y()) &&
           VfdCellsFuzzyEqual(a.width(), b.width()) && VfdCellsFuzzyEqual(a.height(), b.height());
}

// HSV hue in [0, 6) of a colour that is not grey; negative for greys and black.
double VfdCellsHue(double r, double g, double b) {
    const double v = std::max({r, g, b});
    const double c = v - std::min({r, g, b});
    // The test for black comes first to keep the division valid. Near-greys count as grey too:
    // (1.0, 0.96, 0.96) has a chroma of 0.04 and gives -1.
    if (v <= 0 || c / v <= 0.05) return -1;
    double h;
    if (v == r)
        h = std::fmod((g - b) / c, 6.0);
    else if (v == g)
        h = (b - r) / c + 2;
    else
        h = (r - g) / c + 4;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, which becomes 5.5.
    if (h < 0) h += 6;
    return h;
}

// The callers pass a keep and an add that sum to 1, so a full channel stays at 1 and no channel
// overflows, while black rises to the grey of add.
QColor VfdCellsTowardWhite(const QColor& colour, double keep, double add) {
    return QColor::fromRgbF(float(colour.redF() * keep + add), float(colour.greenF() * keep + add),
                            float(colour.blueF() * keep + add));
}

QColor VfdCellsBlend(const QColor& from, const QColor& to, double f) {
    const auto channel = [f](int a, int b) { return int(std::lround(a + (b - a) * f)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// How strongly glow shows at the current display saturation.
double VfdCellsGlowStrength(double bloomStrength) {
    // Follows the saturation setting up to 1, then at a fifth of the pace up to 1.2, without a
    // jump: 0.5 gives 0.5, 1.5 gives 1.1, and 3 gives 1.2. A result of 0 makes the callers leave
    // the glow out.
    const double k = CurrentDesignMetrics().colorStrength;
    double h;
    if (k < 0)
        h = 0;
    else if (k <= 1)
        h = k;
    else if (k <= 2)
        h = 1 + (k - 1) * 0.2;
    else
        h = 1.2;
    return h * bloomStrength;
}

// The whole-number device scale the caches can serve, or 0 when this paint must draw directly.
int VfdCellsDeviceScale(const QPainter* painter) {
    // Cached pixels land one to one on device pixels only with a whole, equal scale on both axes
    // and a whole offset; anything else would resample them. A scale of 2 returns 2, while 1.25, a
    // rotation or a mirrored axis returns 0. The upper limit of 8 also bounds the size of the
    // cached images.
    const QTransform& t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale) return 0;
    const double m = t.m11();
    if (m != t.m22() || m < 1 || m > 8) return 0;
    if (m != std::floor(m) || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return 0;
    return int(m);
}

void VfdCellsDrawBody(QPainter* painter, const QRectF& cell, const QColor& body, double alpha) {
    QColor fill = body;
    fill.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(cell, kVfdCellsRadius, kVfdCellsRadius, Qt::AbsoluteSize);
}

QImage VfdCellsSpriteImage(const QRectF& cell, int margin, int scale) {
    const double left = std::floor(cell.x());
    const double top = std::floor(cell.y());
    // Rounds outward so a cell between pixels still fits: x 10.5 and width 20 span 10 to 31, which
    // is 21 units, or 25 with a margin of 2, and 50 pixels at scale 2. The fill is needed because
    // a new QImage holds undefined pixels.
    const int w = int(std::ceil(cell.right()) - left) + 2 * margin;
    const int h = int(std::ceil(cell.bottom()) - top) + 2 * margin;
    QImage image(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// A painter on a sprite image placed so the cell keeps its fractional offset inside it.
void VfdCellsBeginSprite(QPainter& painter, QImage& image, const QRectF& cell, int margin) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A cell at x 10.5 with a margin of 2 moves to 2.5, so its edges are smoothed just as they
    // would be in place.
    painter.translate(margin - std::floor(cell.x()), margin - std::floor(cell.y()));
}

// Renders every layer at full intensity, as the intensity changes from paint to paint and is
// applied later as opacity. The glow strength is baked into the glow layers, so it belongs to the
// key together with palette, cell size, fractional offset and scale. The layers stay separate
// images because they are drawn with different composition modes. Each painter is ended before the
// next image begins, since one QPainter serves them all.
VfdGlowSprite VfdCellsRenderSprite(const QRectF& cell, const VfdPhosphorPalette& palette, int scale,
                                   double strength) {
    VfdGlowSprite sprite;
    sprite.palette = palette;
    sprite.cellWidth = cell.width();
    sprite.cellHeight = cell.height();
    sprite.fractionX = cell.x() - std::floor(cell.x());
    sprite.fractionY = cell.y() - std::floor(cell.y());
    sprite.deviceScale = scale;
    sprite.glowStrength = strength;
    QPainter painter;
    for (int j = 0; j < 3; ++j) {
        sprite.glowLayers[j] = VfdCellsSpriteImage(cell, kVfdCellsGlowMargin, scale);
        VfdCellsBeginSprite(painter, sprite.glowLayers[j], cell, kVfdCellsGlowMargin);
        DrawGlowLayer(&painter, cell, palette, j, 1.0, strength);
        painter.end();
    }
    sprite.body = VfdCellsSpriteImage(cell, kVfdCellsBodyMargin, scale);
    VfdCellsBeginSprite(painter, sprite.body, cell, kVfdCellsBodyMargin);
    VfdCellsDrawBody(&painter, cell, palette.body, 1.0);
    painter.end();
    sprite.sheen = VfdCellsSpriteImage(cell, kVfdCellsBodyMargin, scale);
    VfdCellsBeginSprite(painter, sprite.sheen, cell, kVfdCellsBodyMargin);
    DrawLitSheen(&painter, cell, palette, 1.0f);
    painter.end();
    sprite.outline = VfdCellsSpriteImage(cell, kVfdCellsBodyMargin, scale);
    VfdCellsBeginSprite(painter, sprite.outline, cell, kVfdCellsBodyMargin);
    DrawLitOutline(&painter, cell, palette, 1.0f);
    painter.end();
    return sprite;
}

// Compares everything that shaped the pixels and leaves out the whole part of the position, so
// equal cells at different places share a sprite. An input added to the rendering must be added
// here as well, or stale sprites would be drawn.
bool VfdCellsSpriteMatches(const VfdGlowSprite& sprite, const QRectF& cell,
                           const VfdPhosphorPalette& palette, int scale, double strength) {
    return sprite.palette.glow == palette.glow && sprite.palette.body == palette.body &&
           sprite.palette.sheen == palette.sheen && sprite.palette.outline == palette.outline &&
           VfdCellsFuzzyEqual(sprite.palette.glowFactor, palette.glowFactor) &&
           VfdCellsFuzzyEqual(sprite.palette.sheenFactor, palette.sheenFactor) &&
           VfdCellsFuzzyEqual(sprite.cellWidth, cell.width()) &&
           VfdCellsFuzzyEqual(sprite.cellHeight, cell.height()) &&
           VfdCellsFuzzyEqual(sprite.fractionX, cell.x() - std::floor(cell.x())) &&
           VfdCellsFuzzyEqual(sprite.fractionY, cell.y() - std::floor(cell.y())) &&
           sprite.deviceScale == scale && VfdCellsFuzzyEqual(sprite.glowStrength, strength);
}

// Must look like VfdCellsDrawLitSprite: glow first, then the body covering the glow under the
// cell, then the added sheen, and the outline on top.
void VfdCellsDrawLitDirect(QPainter* painter, const QRectF& cell, const VfdPhosphorPalette& q,
                           double intensity, double strength) {
    if (strength > 0)
        for (int j = 0; j < 3; ++j) DrawGlowLayer(painter, cell, q, j, intensity, strength);
    VfdCellsDrawBody(painter, cell, q.body, intensity);
    DrawLitSheen(painter, cell, q, float(intensity));
    DrawLitOutline(painter, cell, q, float(intensity));
}

void VfdCellsDrawLitSprite(QPainter* painter, const QRectF& cell, const VfdPhosphorPalette& q,
                           double intensity, double strength, int scale, VfdCellLayerCache& cache) {
    const VfdGlowSprite* sprite = nullptr;
    for (const VfdGlowSprite& candidate : cache.sprites) {
        if (VfdCellsSpriteMatches(candidate, cell, q, scale, strength)) {
            sprite = &candidate;
            break;
        }
    }
    if (!sprite) {
        // A full cache is dropped whole rather than by age, and the sprites still in use are
        // rendered again as they come up. The pointer is taken after the insertion, because
        // clearing or growing the list can invalidate earlier ones.
        if (cache.sprites.size() >= kVfdMaxGlowSprites) cache.sprites.clear();
        cache.sprites.push_back(VfdCellsRenderSprite(cell, q, scale, strength));
        sprite = &cache.sprites.back();
    }
    const double left = std::floor(cell.x());
    const double top = std::floor(cell.y());
    // Scales the full-intensity layers down to this cell's intensity. The painter's opacity and
    // composition mode are set outright and end at 1.0 and SourceOver, whatever they were before
    // the call.
    painter->setOpacity(intensity);
    if (strength > 0) {
        painter->setCompositionMode(QPainter::CompositionMode_Plus);
        const QPointF at(left - kVfdCellsGlowMargin, top - kVfdCellsGlowMargin);
        for (const QImage& layer : sprite->glowLayers) painter->drawImage(at, layer);
    }
    const QPointF at(left - kVfdCellsBodyMargin, top - kVfdCellsBodyMargin);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(at, sprite->body);
    painter->setCompositionMode(QPainter::CompositionMode_Plus);
    painter->drawImage(at, sprite->sheen);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(at, sprite->outline);
    painter->setOpacity(1.0);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void VfdCellsDrawUnlit(QPainter* painter, const std::vector<QRectF>& cells,
                       const std::vector<QColor>& colours, int scale, const QSize& size,
                       VfdCellLayerCache& cache) {
    // Without a usable scale the cells go straight to the painter, and the cached layer stays as
    // it is for a later paint that can use it.
    if (scale == 0) {
        for (std::size_t i = 0; i < cells.size(); ++i) DrawCellBase(painter, cells[i], colours[i]);
        return;
    }
    // The cell counts must be compared before std::equal, which reads as many elements from the
    // cached list as there are cells. The colours are compared exactly, so any change of theme or
    // colour that reaches them rebuilds the layer.
    const bool reusable =
        cache.deviceScale == scale && cache.width == size.width() &&
        cache.height == size.height() && cache.cellRects.size() == cells.size() &&
        std::equal(cells.begin(), cells.end(), cache.cellRects.begin(), VfdCellsSameRect) &&
        cache.unlitColors == colours;
    if (!reusable) {
        cache.deviceScale = scale;
        cache.width = size.width();
        cache.height = size.height();
        cache.cellRects = cells;
        cache.unlitColors = colours;
        cache.unlitLayer = QImage(int(std::lround(size.width() * double(scale))),
                                  int(std::lround(size.height() * double(scale))),
                                  QImage::Format_ARGB32_Premultiplied);
        cache.unlitLayer.setDevicePixelRatio(scale);
        cache.unlitLayer.fill(Qt::transparent);
        // This painter ends with the block, before the finished image is drawn below.
        QPainter layer(&cache.unlitLayer);
        layer.setRenderHint(QPainter::Antialiasing);
        layer.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < cells.size(); ++i) DrawCellBase(&layer, cells[i], colours[i]);
    }
    DrawImageInBands(painter, QPointF(0, 0), cache.unlitLayer);
}

}  // namespace

VfdPhosphorPalette MakeVfdPhosphorPalette(const QColor& color) {
    double r = color.redF(), g = color.greenF(), b = color.blueF();
    const double hue = VfdCellsHue(r, g, b);
    // Lifts a coloured input to a saturation of at least 0.85 and a value of at least 0.92 while
    // keeping its hue; greys pass unchanged. For (0.5, 0.25, 0.25) the hue is 0, c is 0.782, x is
    // 0 and m is 0.138, which gives (0.92, 0.138, 0.138).
    if (hue >= 0) {
        const double v = std::max({r, g, b});
        const double s = (v - std::min({r, g, b})) / v;
        const double sv = std::clamp(s, 0.85, 1.0);
        const double vv = std::clamp(v, 0.92, 1.0);
        const double c = sv * vv;
        const double x = c * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
        const double m = vv - c;
        // Adding 6 to a tiny negative hue can round to exactly 6, one past the table, hence the
        // limit.
        const int sector = std::min(5, int(hue));
        const double rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
        r = rgb[sector][0] + m;
        g = rgb[sector][1] + m;
        b = rgb[sector][2] + m;
    }
    VfdPhosphorPalette palette;
    double br = r, bg = g, bb = b;
    const double glowHue = VfdCellsHue(r, g, b);
    if (glowHue >= 0) {
        const double hf = glowHue / 6;
        const double u = std::max({r, g, b});
        // Yellow and green bodies are held to a lower brightness, while the glow keeps the full
        // colour. Pure green has a hue of 2, so hf is 0.333, the scale 0.75 and the body (0, 0.75,
        // 0). One factor for all three channels leaves the hue alone.
        double scale = 1;
        if (hf >= 0.11 && hf < 0.21)
            scale = std::min(0.85, u) / u;
        else if (hf >= 0.21 && hf <= 0.45)
            scale = std::min(0.75, u) / u;
        br *= scale;
        bg *= scale;
        bb *= scale;
        // Blues get half as much glow again: (0, 0, 1) has a hue of 4, so hf is 0.667. This can
        // push the glow alpha past 1, which PaintVfdCells takes into account.
        if (hf >= 0.5 && hf <= 0.72) palette.glowFactor = 1.5;
    }
    const double bodyHue = VfdCellsHue(br, bg, bb);
    if (bodyHue >= 0) {
        const double hf = bodyHue / 6;
        if (hf >= 0.055 && hf < 0.11)
            palette.sheenFactor = 0.75;
        else if (hf >= 0.11 && hf < 0.21)
            palette.sheenFactor = 0.6;
        else if (hf >= 0.21 && hf <= 0.45)
            palette.sheenFactor = 0.8;
    }
    palette.glow = QColor::fromRgbF(float(r), float(g), float(b));
    palette.body = QColor::fromRgbF(float(br), float(bg), float(bb));
    palette.sheen = VfdCellsTowardWhite(palette.body, 0.72, 0.28);
    palette.outline = VfdCellsTowardWhite(palette.glow, 0.65, 0.35);
    return palette;
}

QColor ColorKeyedRampColor(double position) {
    int step;
    if (position > 1 || position >= 1)
        step = 16;
    else if (position < 0)
        step = 0;
    else
        step = int(std::floor(position * 16));
    QColor result;
    const double t = step / 15.0;
    if (step >= 16 || t >= 0.85)
        result = kVfdRampRed;
    else if (t >= 0.6)
        result = VfdCellsBlend(kVfdRampYellow, kVfdRampRed, (t - 0.6) * 4);
    else
        result = VfdCellsBlend(kVfdRampGreen, kVfdRampYellow, t / 0.6);
    return AdjustColorForDisplay(result);
}

QColor UnlitCellColor(const QColor& lit, bool lightUntinted) {
    if (lightUntinted) return QColor(150, 150, 150);
    // Keeps 19 percent of each channel: 255 becomes 48 and 128 becomes 24.
    const auto channel = [](float fraction) {
        const long c = std::clamp(std::lround(255.0 * fraction), 0L, 255L);
        return int(std::lround(0.19 * double(c)));
    };
    return QColor(channel(lit.redF()), channel(lit.greenF()), channel(lit.blueF()));
}

// Expects the pen to be off, or the rounded body would get a stroke. The highlight along the top
// edge needs a pen, which is switched off again for the next cell.
void DrawCellBase(QPainter* painter, const QRectF& cell, const QColor& colour) {
    painter->setBrush(colour);
    painter->drawRoundedRect(cell, kVfdCellsRadius, kVfdCellsRadius, Qt::AbsoluteSize);
    QColor highlight = VfdCellsTowardWhite(colour, 0.78, 0.22);
    highlight.setAlphaF(0.5f);
    painter->setPen(QPen(highlight, 1.0));
    painter->drawLine(QPointF(cell.x() + 1, cell.y()), QPointF(cell.right() - 1, cell.y()));
    painter->setPen(Qt::NoPen);
}

void DrawGlowLayer(QPainter* painter, const QRectF& cell, const VfdPhosphorPalette& palette,
                   int layer, double intensity, double strength) {
    if (layer < 0 || layer > 2) return;
    const VfdCellsGlowLayer& spec = kVfdCellsGlowLayers[layer];
    // The innermost layer at glow factor 1.5, intensity 0.5 and strength 1 gets 1.1 * 1.5 * 0.5 =
    // 0.825. The cap applies to the whole product, so scaling a capped result afterwards is not
    // the same as a lower intensity here.
    const double alpha =
        std::min(1.0, spec.alphaFactor * palette.glowFactor * intensity * strength);
    QColor colour = palette.glow;
    colour.setAlphaF(float(std::max(0.0, alpha)));
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Plus);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    const double s = spec.spread;
    painter->drawRoundedRect(cell.adjusted(-s, -s, s, s), s + 1, s + 1, Qt::AbsoluteSize);
    painter->restore();
}

void DrawLitSheen(QPainter* painter, const QRectF& cell, const VfdPhosphorPalette& palette,
                  float intensity) {
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_Plus);
    painter->setClipRect(cell, Qt::ReplaceClip);
    const float k = float(palette.sheenFactor);
    QLinearGradient gradient(cell.topLeft(), cell.bottomLeft());
    const auto stop = [&](double at, float alpha) {
        QColor colour = palette.sheen;
        colour.setAlphaF(std::clamp(alpha, 0.0f, 1.0f));
        gradient.setColorAt(at, colour);
    };
    // The sheen fades quickly from the top edge and is gone at the bottom. With a sheen factor of
    // 0.6 at full intensity the top stop has an alpha of 0.312.
    stop(0.0, 0.52f * k * intensity);
    stop(0.25, 0.12f * k * intensity);
    stop(0.5, 0.03f * k * intensity);
    stop(1.0, 0.0f);
    painter->fillRect(cell, gradient);
    painter->restore();
}

void DrawLitOutline(QPainter* painter, const QRectF& cell, const VfdPhosphorPalette& palette,
                    float opacity) {
    QColor colour = palette.outline;
    colour.setAlphaF(std::clamp(opacity, 0.0f, 1.0f));
    painter->setPen(QPen(colour, 1.1));
    painter->setBrush(Qt::NoBrush);
    // The inset of 0.6 less half the 1.1 pen leaves 0.05, so the stroke stays just inside the cell
    // and its smoothing fits the small sprite margin.
    painter->drawRoundedRect(cell.adjusted(0.6, 0.6, -0.6, -0.6), kVfdCellsRadius, kVfdCellsRadius,
                             Qt::AbsoluteSize);
    painter->setPen(Qt::NoPen);
}

void PaintVfdCells(QPainter* painter, const std::vector<QRectF>& cells,
                   const VfdCellPaintState& state, VfdCellLayerCache& cache) {
    const QColor c = AdjustColorForDisplay(state.color);
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    const int mode = CurrentDesignMetrics().displayMode;
    const bool tinted = mode >= 2 && mode <= 6;
    const bool lightUntinted = state.windowColor.lightness() >= 128 && (contrast.active || !tinted);
    const int scale = VfdCellsDeviceScale(painter);
    painter->setPen(Qt::NoPen);

    const std::size_t n = cells.size();
    const auto keyedColour = [n](std::size_t i) {
        // Samples the ramp at the middle of each cell: four cells use 0.125, 0.375, 0.625 and
        // 0.875. It is called only for an index below n, so n is not 0 here.
        return ColorKeyedRampColor((double(i) + 0.5) / double(n));
    };
    std::vector<QColor> unlit(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (contrast.active)
            unlit[i] = contrast.faint;
        else
            unlit[i] = UnlitCellColor(state.colorKeyed ? keyedColour(i) : c, lightUntinted);
    }
    // All unlit cells go down before the first lit one, or they would cover the glow that spreads
    // over their neighbours.
    VfdCellsDrawUnlit(painter, cells, unlit, scale, state.widgetSize, cache);

    const VfdPhosphorPalette meterPalette = MakeVfdPhosphorPalette(c);
    const double strength = VfdCellsGlowStrength(state.bloomStrength);
    const std::vector<double>* afterglow = state.afterglow;
    // A null afterglow lights nothing, and a list shorter than the cells leaves the rest unlit.
    // The negated comparison also skips a NaN intensity.
    for (std::size_t i = 0; afterglow && i < n && i < afterglow->size(); ++i) {
        const double intensity = (*afterglow)[i];
        if (!(intensity > 0.001)) continue;
        const VfdPhosphorPalette q =
            state.colorKeyed ? MakeVfdPhosphorPalette(keyedColour(i)) : meterPalette;
        const double widest = 1.1 * q.glowFactor * strength;
        // A sprite is rendered at intensity 1, so a glow alpha above 1 would be capped before the
        // intensity scales it. With glow factor 1.5, strength 1 and intensity 0.5 the inner layer
        // should get 0.825, but a sprite would give 0.5. Such cells are drawn directly.
        const bool direct = scale == 0 || 0.32 * q.glowFactor * strength > 1 ||
                            0.6 * q.glowFactor * strength > 1 || widest > 1;
        if (direct)
            VfdCellsDrawLitDirect(painter, cells[i], q, intensity, strength);
        else
            VfdCellsDrawLitSprite(painter, cells[i], q, intensity, strength, scale, cache);
    }
    painter->setPen(Qt::NoPen);
}

// Returns a reference to a stored image: a null one under high contrast, otherwise one per colour,
// made on first request. The key leaves out the colour's alpha. A source that cannot be read is
// stored as a null image too and is not tried again.
const QImage& VfdGridTexture(const QColor& colour) {
    static const QImage nullImage;
    if (CurrentHighContrastPalette().active) return nullImage;
    static const QImage source = ReadEmbeddedPng(QStringLiteral(":/kavo/VFDGrid.png"));
    // Node-based, so a reference handed out stays valid while later colours are added.
    static std::map<QRgb, QImage> recoloured;
    const QRgb key = colour.rgb();
    if (auto found = recoloured.find(key); found != recoloured.end()) return found->second;
    QImage image;
    if (!source.isNull()) {
        image = source.convertToFormat(QImage::Format_ARGB32);
        const double red = colour.red(), green = colour.green(), blue = colour.blue();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = line[x];
                // Uses the pixel's luma as brightness for the new colour and keeps its alpha:
                // white turns into the colour itself, and grey 128 turns a red of 200 into 100.
                // ARGB32 is not premultiplied, so the channels can be replaced without regard to
                // alpha.
                const double m =
                    (0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel)) / 255.0;
                line[x] = qRgba(int(std::lround(red * m)), int(std::lround(green * m)),
                                int(std::lround(blue * m)), qAlpha(pixel));
            }
        }
    }
    return recoloured.emplace(key, std::move(image)).first->second;
}

}  // namespace kavo::host::linux_client
