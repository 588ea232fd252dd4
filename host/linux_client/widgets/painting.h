#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class QAbstractScrollArea;
class QImage;
class QPainter;
class QPointF;
class QRect;
class QRegion;
class QWidget;

namespace kavo::host::linux_client {

// Gives a text widget a colour that follows the display colour; the colour is remembered in
// "kavoDisplayTint" so the window-wide re-tint can apply it again.
void ApplyDisplayTint(QWidget* widget, const QColor& color);

// A widget that paints itself and takes the window's ground from its palette. Plain containers
// are left without a ground of their own, so a repaint under them does not fill their rectangle
// again; a painted widget keeps the ground in its palette as before.
void MarkPaintedWidget(QWidget* widget);
inline constexpr char kPaintedWidgetProperty[] = "kavoPainted";

// The solid colour that shows through where `widget` paints nothing: the ground of the nearest
// ancestor that fills one, when only plain containers with no ground of their own lie between
// and the widget sits clear of that ground's rounded corners and border. Empty when unknown.
std::optional<QColor> SolidGroundUnder(const QWidget* widget);

// Marks `widget` as painting its whole rectangle when `opaque`, so a repaint of it no longer
// repaints every ancestor's ground under it first. A stylesheet clears the mark while polishing
// a widget whose ground is see-through, so a widget that paints the ground under it keeps it
// here, from its paint event: the change waits until the paint is over, then the widget
// repaints in full.
void KeepOpaquePaint(QWidget* widget, bool opaque);

// Lets the viewport of `area` fill the ground that shows through it, when that is the area's
// own solid ground in the viewport's colour. A style sheet leaves the viewport see-through and
// paints the ground on the area, so each repainted row or cell would repaint the area and every
// ancestor's ground under it first; a viewport that fills its ground repaints alone. Kept
// through later polishing.
void KeepViewportGroundOpaque(QAbstractScrollArea* area);

// The one solid opaque colour under everything `painter` paints when it paints into the
// viewport of the item view `widget`, which fills its ground with that colour, and composes
// plainly (source over, fully opaque); otherwise invalid.
QColor ViewportSolidGround(const QPainter* painter, const QWidget* widget);
// The solid opaque colour `viewport` fills its ground with; invalid when it fills none, or one
// that is not a solid opaque colour.
QColor ViewportFillColor(const QWidget* viewport);

// Draws `image` with its top left at `point`, in bands of at most 64 device rows. Under a clip
// that is not one rectangle, Qt hands the blend of a taller image to its thread pool, and for
// an image the size of a tile or a graph waking the pool costs more than the blend itself.
void DrawImageInBands(QPainter* painter, const QPointF& point, const QImage& image);

// The pixels of `area` (in the painter's coordinates, on whole device pixels) of the image the
// painter paints on, as a premultiplied image that shares them, when this paint may change
// every one of them: the painter draws on an image of 32-bit pixels, and neither its clip nor
// the part of the surface being repainted leaves any pixel of `area` out. Otherwise null.
QImage SurfaceArea(const QPainter& painter, const QRect& area);

// Draws `image` at the painter's origin except the device pixels of `hole`, in the same bands,
// and only within the device pixels of `exposed` when it is given: what lies outside the
// repainted part of a widget is not drawn to be clipped away.
void DrawImageAround(QPainter* painter, const QImage& image, const QRect& hole,
                     const QRect& exposed = QRect());

// The device pixels that cover `area` (in logical pixels) at `ratio`, rounded outwards: what a
// repainted part of a widget asks of a kept picture at that ratio.
QRect DevicePixelsOf(const QRect& area, qreal ratio);

// True when the painter's coordinates are device pixels moved by whole pixels.
bool PaintsWholeDevicePixels(const QPainter* painter);

// True when the painter paints on its widget's window surface, which keeps the last frame's
// pixels, rather than on a picture of its own (a grab or a render).
bool PaintsOnWindowSurface(const QPainter& painter);

// Lays `viewport`'s ground over `area` as Qt lays it before a paint of a viewport that is not
// marked opaque: its fill, then what its style sheet draws there.
void LayViewportGround(QPainter& painter, QWidget* viewport, const QRegion& area);

// One-pixel vertical lines at the given x positions, each in its colour, written straight into
// the pixels of `layer` (premultiplied ARGB) from its top row to its bottom one; the layer's
// first column lies at device x `originX`. Each goes on the column an aliased pen gives a line
// at x (floor(x)) and is composed over what the column holds, so the layer laid over a ground
// gives the pixels the lines drawn on that ground under a clip to the layer give, at a fraction
// of the cost of Qt's row-by-row blending. Only the `rowCount` rows from `firstRow` are
// written when `rowCount` is not negative.
void WriteVerticalHairlines(QImage& layer, int originX,
                            const std::vector<std::pair<double, QColor>>& lines, int firstRow = 0,
                            int rowCount = -1);

// A hairline's colour as WriteVerticalHairlines composes it: premultiplied at 16 bits a channel
// and rounded to 8, as Qt prepares a solid colour.
QRgb HairlinePixel(const QColor& colour);
// `pixel` with a hairline of premultiplied colour `source` composed over it.
QRgb OverHairline(QRgb pixel, QRgb source);

// Columns of a layer to give back their ground before new hairlines are written: the ground's
// row for a layer row is `ground` at (groundOrigin.x, groundOrigin.y + row), or, where
// `rowColors` is given, that row's one colour `rowColors[row]`.
struct HairlineGround {
    const QImage* ground = nullptr;
    QPoint groundOrigin;
    const std::vector<int>* columns = nullptr;
    const QRgb* rowColors = nullptr;
};
// The same, first laying the ground again under `restore`'s columns, row by row in the same
// pass: the old lines and the new lie in the same few bytes of each row.
void WriteVerticalHairlines(QImage& layer, int originX,
                            const std::vector<std::pair<double, QColor>>& lines,
                            const HairlineGround& restore);

// How BlendColors treats the fraction and alpha.
enum class ColorBlend {
    // Red, green and blue only, rounded to 8 bits; the result is opaque, and invalid when a
    // channel leaves 0..255 (a fraction outside 0..1 can push it there).
    opaqueRgb,
    // The fraction clamped to 0..1 (not a number counts as 0) and alpha moved like the other
    // channels, in floating point: for layers drawn over a skin's ground.
    clampedWithAlpha,
};

// Moves the channels of `base` the fraction `t` toward `target`, as `blend` says.
QColor BlendColors(const QColor& base, const QColor& target, double t,
                   ColorBlend blend = ColorBlend::opaqueRgb);

// A PNG picture built into the program, read as PNG alone. A reader left to guess the format
// loads every image plugin Qt has (each with its libraries) to ask it first.
QImage ReadEmbeddedPng(const QString& resourcePath);

// The application's display font at `points` design points.
QFont MakeDisplayFont(double points);

// The executables through which the program can start itself again, in the order to try them.
// `packageKind` 1 means the program runs from an AppImage.
QStringList RelaunchExecutableCandidates(int packageKind, const QString& applicationPath,
                                         const QString& appImage);

}  // namespace kavo::host::linux_client
