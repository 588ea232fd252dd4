/*
 * Helps widgets repaint cheaply by finding out when a ground is one opaque colour and when pixels
 * may be written straight into the surface being painted. Image drawing runs through one helper
 * that asks SurfaceArea for the target's memory and goes back to the painter, in bands, when it
 * gets a null image. Hairlines are blended by hand into a premultiplied layer, after the columns
 * of earlier lines are restored if the caller asks. Changes to a widget's fill or opaque-paint
 * attribute are queued to the event loop, so they never take effect in the middle of a paint.
 */
#include "host/linux_client/widgets/painting.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QImageReader>
#include <QMetaObject>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/glow_painting.h"

namespace kavo::host::linux_client {
namespace {

// Watches a viewport's paints: polishing by a style sheet turns its filling off again.
class ViewportGroundKeeper : public QObject {
  public:
    explicit ViewportGroundKeeper(QAbstractScrollArea* area) : QObject(area), area_(area) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sees the paint before the viewport does, and returning false lets the event
        // go on to it.
        if (event->type() == QEvent::Paint && watched == area_->viewport()) Check();
        return false;
    }

  private:
    void Check() {
        QWidget* viewport = area_->viewport();
        // A viewport that fills its ground without a style sheet is Qt's own and left alone.
        if (viewport->autoFillBackground() && !filling_) return;
        const QBrush& own = viewport->palette().brush(viewport->backgroundRole());
        const QBrush& areaGround = area_->palette().brush(QPalette::Window);
        const bool areaFills =
            area_->autoFillBackground() || area_->testAttribute(Qt::WA_StyledBackground);
        // Filling is turned on only where the area already paints the same opaque colour beneath,
        // so the viewport looks the same with it or without it.
        const bool fill = areaFills && own.style() == Qt::SolidPattern &&
                          own.color().alpha() == 255 && areaGround.style() == Qt::SolidPattern &&
                          areaGround.color() == own.color();
        if (viewport->autoFillBackground() == fill) return;
        // Not while Qt paints: the change takes effect from the next repaint.
        QMetaObject::invokeMethod(
            this,
            [this, fill] {
                // The state is read again because several paints may each have queued a call
                // before the first one ran.
                QWidget* viewport = area_->viewport();
                if (viewport->autoFillBackground() == fill) return;
                viewport->setAutoFillBackground(fill);
                // Remembering who turned the filling on lets a later Check turn it off again once
                // the colours differ, or back on after polishing cleared it.
                filling_ = fill;
                viewport->update();
            },
            Qt::QueuedConnection);
    }

    QAbstractScrollArea* area_;
    bool filling_ = false;  // the filling was turned on here
};

}  // namespace

void ApplyDisplayTint(QWidget* widget, const QColor& color) {
    if (!widget) return;
    // The property holds the colour as given, while the style sheet holds what DisplayTextColor
    // makes of it. It is set even when the sheet stays the same.
    widget->setProperty("kavoDisplayTint", QVariant::fromValue(color));
    const QString sheet =
        QStringLiteral("color: %1").arg(DisplayTextColor(color).name(QColor::HexRgb));
    // Setting a style sheet polishes the widget again and rebuilds its rule caches even when
    // the text is the same, and tiles tint their notes on every sample.
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

void MarkPaintedWidget(QWidget* widget) {
    if (widget) widget->setProperty(kPaintedWidgetProperty, true);
}

// Climbs from the widget through its parents, keeping `area` in the coordinates of the parent
// being looked at, until one fills with an opaque solid colour. Gives nothing for a window itself,
// since it has no ground under it.
std::optional<QColor> SolidGroundUnder(const QWidget* widget) {
    if (!widget) return std::nullopt;
    // Clear of an 8 px rounded corner and its border.
    constexpr int kCornerClearance = 12;
    QRect area = widget->rect();
    for (const QWidget* child = widget; !child->isWindow();) {
        const QWidget* parent = child->parentWidget();
        if (!parent) return std::nullopt;
        area.translate(child->pos());
        const QBrush& ground = parent->palette().brush(QPalette::Window);
        const bool fills = parent->isWindow() || parent->autoFillBackground() ||
                           parent->testAttribute(Qt::WA_StyledBackground);
        if (fills && ground.style() == Qt::SolidPattern && ground.color().alpha() == 255) {
            // In a styled 200 by 100 parent the clear part is columns 12 to 187 and rows 12 to 87.
            // A 176 by 76 child at (12, 12) just fits, and one at (11, 12) gets no colour. A
            // window needs no such margin.
            const int clearance = parent->isWindow() ? 0 : kCornerClearance;
            if (!parent->rect()
                     .adjusted(clearance, clearance, -clearance, -clearance)
                     .contains(area))
                return std::nullopt;
            return ground.color();
        }
        // Only a plain container is known to draw nothing but a ground; a see-through one
        // shows what lies under it.
        const bool seeThrough = !fills || ground.style() == Qt::NoBrush ||
                                (ground.style() == Qt::SolidPattern && ground.color().alpha() == 0);
        // The exact type is compared because a subclass may draw anything in its own paint event.
        if (typeid(*parent) != typeid(QWidget) || !seeThrough) return std::nullopt;
        child = parent;
    }
    return std::nullopt;
}

// With the attribute set Qt no longer lays a ground before the paint event, so a widget that
// passes true must cover all its pixels itself.
void KeepOpaquePaint(QWidget* widget, bool opaque) {
    if (!widget || widget->testAttribute(Qt::WA_OpaquePaintEvent) == opaque) return;
    QMetaObject::invokeMethod(
        widget,
        [guarded = QPointer<QWidget>(widget), opaque] {
            // Two calls made before the event loop runs queue two changes; the second finds
            // nothing left to do and asks for no repaint.
            if (!guarded || guarded->testAttribute(Qt::WA_OpaquePaintEvent) == opaque) return;
            guarded->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
            guarded->update();
        },
        Qt::QueuedConnection);
}

void KeepViewportGroundOpaque(QAbstractScrollArea* area) {
    constexpr char kKept[] = "kavoViewportGroundKept";
    // The property marks the area as done, so calling this again adds no second filter.
    if (!area || area->property(kKept).toBool()) return;
    area->setProperty(kKept, true);
    // The keeper is the area's child and is deleted with it.
    area->viewport()->installEventFilter(new ViewportGroundKeeper(area));
}

namespace {

// Qt's raster engine splits a blend of 96 or more rows across its threads.
constexpr int kBandRows = 64;

// The device pixels `source` of `image`, drawn with their top left at `point`.
void DrawImagePartInBands(QPainter* painter, const QPointF& point, const QImage& image,
                          const QRect& source) {
    // `source` counts image pixels while `point` is in the painter's units, so distances within
    // the image are divided by this ratio.
    const double dpr = image.devicePixelRatio();
    // Opaque pixels drawn plainly onto whole pixels of the surface being repainted are copied
    // there row by row: each call through the painter costs more than the few pixels a strip
    // of a frame or a tile's frame holds.
    if (image.format() == QImage::Format_RGB32 && dpr == 1 && !source.isEmpty() &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
        painter->opacity() == 1.0 && point.x() == std::floor(point.x()) &&
        point.y() == std::floor(point.y()) && image.rect().contains(source)) {
        // A null result means the pixels can't be reached directly, and the bands below draw the
        // part instead.
        QImage surface =
            SurfaceArea(*painter, QRect(QPoint(int(point.x()), int(point.y())), source.size()));
        if (!surface.isNull()) {
            // Both formats hold four bytes a pixel, and RGB32 keeps its top byte at 255, so the
            // copied pixels are opaque in a premultiplied surface too.
            const std::size_t bytes = std::size_t(source.width()) * sizeof(QRgb);
            for (int row = 0; row < source.height(); ++row)
                std::memcpy(surface.scanLine(row),
                            image.constScanLine(source.top() + row) + source.left() * sizeof(QRgb),
                            bytes);
            return;
        }
    }
    // A part 150 rows high is drawn as 64, 64 and 22 rows. At a pixel ratio of 2 the second band
    // starts 32 units below the first. An empty part draws nothing.
    for (int top = source.top(); top <= source.bottom(); top += kBandRows) {
        const int rows = std::min(kBandRows, source.bottom() + 1 - top);
        painter->drawImage(QPointF(point.x(), point.y() + (top - source.top()) / dpr), image,
                           QRectF(source.left(), top, source.width(), rows));
    }
}

}  // namespace

void DrawImageInBands(QPainter* painter, const QPointF& point, const QImage& image) {
    DrawImagePartInBands(painter, point, image, image.rect());
}

// The image lies with its top left at the painter's origin, and both `hole` and `exposed` are in
// image pixels. A null `exposed` means the whole image.
void DrawImageAround(QPainter* painter, const QImage& image, const QRect& hole,
                     const QRect& exposed) {
    const QRect all = image.rect();
    const QRect inside = hole & all;
    const double dpr = image.devicePixelRatio();
    const QRect shown = exposed.isNull() ? all : exposed & all;
    const auto part = [&](const QRect& whole) {
        const QRect source = whole & shown;
        if (!source.isEmpty())
            DrawImagePartInBands(painter, QPointF(source.left() / dpr, source.top() / dpr), image,
                                 source);
    };
    if (inside.isEmpty()) {
        part(all);
        return;
    }
    // The strips above and below take the full width and the side strips only the hole's rows, so
    // no pixel is blended twice. For a 100 by 80 image with a 30 by 40 hole at (10, 20) they are
    // rows 0 to 19, columns 0 to 9 and 40 to 99 of rows 20 to 59, and rows 60 to 79. A hole
    // touching an edge leaves an empty strip, which `part` skips.
    part(QRect(QPoint(0, 0), QPoint(all.right(), inside.top() - 1)));
    part(QRect(QPoint(0, inside.top()), QPoint(inside.left() - 1, inside.bottom())));
    part(QRect(QPoint(inside.right() + 1, inside.top()), QPoint(all.right(), inside.bottom())));
    part(QRect(QPoint(0, inside.bottom() + 1), all.bottomRight()));
}

// Premultiplying at 16 bits a channel before going down to 8 rounds less than doing it at 8 bits.
QRgb HairlinePixel(const QColor& colour) { return colour.rgba64().premultiplied().toArgb32(); }

// Source-over for premultiplied pixels: what lies below is scaled by 255 less the source's alpha,
// then the source is added. WriteHairlines does the same sum, so both give equal pixels.
QRgb OverHairline(QRgb pixel, QRgb source) {
    return source + GlowScalePixel(pixel, 255u - qAlpha(source));
}

namespace {

void WriteHairlines(QImage& layer, int originX, const std::vector<std::pair<double, QColor>>& lines,
                    int firstRow, int rowCount, const HairlineGround* restore) {
    if (layer.format() != QImage::Format_ARGB32_Premultiplied) return;
    // The end is worked out before the start is clamped, so rows above the layer are cut off
    // rather than moved down: a start of -5 with 20 rows writes rows 0 to 14. A negative count
    // runs to the bottom.
    const int endRow =
        rowCount < 0 ? layer.height() : std::clamp(firstRow + rowCount, 0, layer.height());
    firstRow = std::clamp(firstRow, 0, layer.height());
    uchar* const bits = layer.bits();
    const qsizetype stride = layer.bytesPerLine();
    struct Line {
        int column;
        QRgb source;
        std::uint32_t keep;
    };
    // Lines lie 36 pixels apart, so a plot up to 2,300 pixels wide takes one pass; a wider
    // one is written in groups of that many.
    constexpr std::size_t kGroup = 64;
    std::array<Line, kGroup> group;
    std::size_t count = 0;
    const auto write = [&] {
        // Row by row, so each row of the layer is read once while it is in the cache.
        for (int row = firstRow; row < endRow; ++row) {
            QRgb* pixels = reinterpret_cast<QRgb*>(bits + row * stride);
            // Row colours win over a ground image when both are given. The columns are not checked
            // here, so each must lie inside the layer.
            if (restore && restore->rowColors) {
                const QRgb under = restore->rowColors[row];
                for (const int column : *restore->columns) pixels[column] = under;
            } else if (restore) {
                // The origin is the ground pixel under the layer's top left: with (10, 5), column
                // 3 of row 2 is read from ground pixel (13, 7). The ground must hold 32-bit pixels
                // and reach that far.
                const auto* under = reinterpret_cast<const QRgb*>(restore->ground->constScanLine(
                                        restore->groundOrigin.y() + row)) +
                                    restore->groundOrigin.x();
                for (const int column : *restore->columns) pixels[column] = under[column];
            }
            // Lines sharing a column are blended in the order given, the later over the earlier.
            for (std::size_t i = 0; i < count; ++i) {
                QRgb& target = pixels[group[i].column];
                target = group[i].source + GlowScalePixel(target, group[i].keep);
            }
        }
        count = 0;
        // Restoring again with the next group would wipe out lines this one has just written.
        restore = nullptr;
    };
    for (const auto& [x, colour] : lines) {
        // Kept as a double until it is known to fit, so a huge position never overflows an int,
        // and a NaN fails the test and is skipped. With an origin of 100, a line at 136.7 lands in
        // column 36.
        const double column = std::floor(x) - originX;
        if (!(column >= 0 && column < layer.width())) continue;
        const QRgb source = HairlinePixel(colour);
        group[count++] = {int(column), source, 255u - qAlpha(source)};
        if (count == kGroup) write();
    }
    // The columns of earlier lines must be restored even when no new line falls inside the layer.
    if (count > 0 || restore) write();
}

}  // namespace

void WriteVerticalHairlines(QImage& layer, int originX,
                            const std::vector<std::pair<double, QColor>>& lines, int firstRow,
                            int rowCount) {
    WriteHairlines(layer, originX, lines, firstRow, rowCount, nullptr);
}

void WriteVerticalHairlines(QImage& layer, int originX,
                            const std::vector<std::pair<double, QColor>>& lines,
                            const HairlineGround& restore) {
    // Without a ground to read from or any columns to restore, the lines are simply blended onto
    // what the layer holds.
    const bool restoring =
        (restore.ground || restore.rowColors) && restore.columns && !restore.columns->empty();
    WriteHairlines(layer, originX, lines, 0, -1, restoring ? &restore : nullptr);
}

QColor BlendColors(const QColor& base, const QColor& target, double t, ColorBlend blend) {
    if (blend == ColorBlend::clampedWithAlpha) {
        // Written so that a NaN also becomes 0 and gives the base colour.
        const double f = t > 0 ? std::min(t, 1.0) : 0.0;
        const auto mixF = [f](float from, float to) { return float(from + (to - from) * f); };
        return QColor::fromRgbF(
            mixF(base.redF(), target.redF()), mixF(base.greenF(), target.greenF()),
            mixF(base.blueF(), target.blueF()), mixF(base.alphaF(), target.alphaF()));
    }
    // Here `t` is not clamped and alpha is dropped. Halfway from 0 to 255 gives 128, while a `t`
    // of 1.2 gives 306, which is out of range and makes the whole result an invalid colour.
    const auto mix = [t](int from, int to) { return int((to - from) * t + from + 0.5); };
    const int red = mix(base.red(), target.red());
    const int green = mix(base.green(), target.green());
    const int blue = mix(base.blue(), target.blue());
    for (int channel : {red, green, blue}) {
        if (channel < 0 || channel > 255) return {};
    }
    return QColor(red, green, blue);
}

QImage ReadEmbeddedPng(const QString& resourcePath) {
    QImageReader reader(resourcePath, "png");
    // With detection off only the PNG reader is tried, and data it can't read gives a null image.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Headings and delegate titles share one family cache, read from the application font once.
QFont MakeDisplayFont(double points) { return DisplayHeadingFont(points); }

QStringList RelaunchExecutableCandidates(int packageKind, const QString& applicationPath,
                                         const QString& appImage) {
    QStringList candidates;
    // The list is in order of preference, with the AppImage first for package kind 1. Empty paths
    // are left out, so the list may be empty.
    if (packageKind == 1 && !appImage.isEmpty()) candidates << appImage;
    if (!applicationPath.isEmpty() && applicationPath != appImage) candidates << applicationPath;
    return candidates;
}

QColor ViewportSolidGround(const QPainter* painter, const QWidget* widget) {
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    // A painter on another device, such as a pixmap, or one that blends differently gets an
    // invalid colour, because the viewport's ground may not be what lies under its drawing.
    if (!view || !painter || painter->device() != view->viewport() ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter->opacity() != 1.0)
        return {};
    return ViewportFillColor(view->viewport());
}

QColor ViewportFillColor(const QWidget* viewport) {
    if (!viewport || !viewport->autoFillBackground()) return {};
    const QBrush& brush = viewport->palette().brush(viewport->backgroundRole());
    if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255) return {};
    return brush.color();
}

// The returned image owns no pixels: it is a window onto the surface's memory, so writing to it
// paints at once, and it must not be kept beyond the current paint.
QImage SurfaceArea(const QPainter& painter, const QRect& area) {
    QPaintEngine* engine = painter.paintEngine();
    // Direct writes would ignore a clip and can't follow a scaled or fractional position, so those
    // cases are refused.
    if (area.isEmpty() || !engine || painter.hasClipping() || !PaintsWholeDevicePixels(&painter))
        return {};
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return {};
    auto* image = static_cast<QImage*>(device);
    if (image->devicePixelRatio() != 1 || (image->format() != QImage::Format_RGB32 &&
                                           image->format() != QImage::Format_ARGB32_Premultiplied))
        return {};
    const QTransform transform = painter.deviceTransform();
    // With the painter moved by (40, 10), an area at (5, 5) starts at surface pixel (45, 15).
    const QRect target = area.translated(int(transform.dx()), int(transform.dy()));
    // Only what is being repainted may change: a paint with no such bound is not one here.
    const QRegion repainted = engine->systemClip();
    if (!image->rect().contains(target) || repainted.isEmpty() ||
        !(QRegion(target) - repainted).isEmpty())
        return {};
    // The pixels the painter's engine writes to: through the image's own bits, which would
    // first make a copy of pixels the image shares.
    uchar* first = const_cast<uchar*>(image->constBits()) +
                   qsizetype(target.top()) * image->bytesPerLine() + qsizetype(target.left()) * 4;
    return QImage(first, target.width(), target.height(), image->bytesPerLine(),
                  QImage::Format_ARGB32_Premultiplied);
}

bool PaintsOnWindowSurface(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const auto* widget = device && device->devType() == QInternal::Widget
                             ? static_cast<const QWidget*>(device)
                             : nullptr;
    QBackingStore* store = widget ? widget->backingStore() : nullptr;
    // A widget can also be rendered into an image or pixmap, and then the engine's device is not
    // the backing store's.
    return store && painter.paintEngine() &&
           painter.paintEngine()->paintDevice() == store->paintDevice();
}

void LayViewportGround(QPainter& painter, QWidget* viewport, const QRegion& area) {
    if (area.isEmpty() || !viewport) return;
    if (viewport->autoFillBackground()) {
        const QBrush& brush = viewport->palette().brush(viewport->backgroundRole());
        // The palette's brush goes down first, as the style's background may be see-through and is
        // drawn over it.
        for (const QRect& rect : area) painter.fillRect(rect, brush);
    }
    if (viewport->testAttribute(Qt::WA_StyledBackground)) {
        painter.save();
        // The style draws the background of the whole viewport, so the clip keeps it within
        // `area`; save and restore keep that clip from the caller's later drawing.
        painter.setClipRegion(area);
        QStyleOption option;
        option.initFrom(viewport);
        viewport->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, viewport);
        painter.restore();
    }
}

QRect DevicePixelsOf(const QRect& area, qreal ratio) {
    // Rounds outward so that partly covered pixels count: a 3 by 3 area at (1, 1) with a ratio of
    // 1.5 spans 1.5 to 6 and becomes 5 by 5 pixels at (1, 1).
    return QRectF(QRectF(area).topLeft() * ratio, QRectF(area).size() * ratio).toAlignedRect();
}

bool PaintsWholeDevicePixels(const QPainter* painter) {
    const QPaintDevice* device = painter->device();
    if (!device || device->devicePixelRatio() != 1) return false;
    const QTransform transform = painter->deviceTransform();
    // Only a pure move by whole pixels passes; an offset of 10.5 does not, since a pixel drawn
    // there would straddle two.
    return transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

}  // namespace kavo::host::linux_client
