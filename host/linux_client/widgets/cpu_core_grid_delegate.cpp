#include "host/linux_client/widgets/cpu_core_grid_delegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/kept_text_line.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/plot_grid.h"

namespace kavo::host::linux_client {
namespace {

bool IsDarkWindow(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

// Copies a tile's kept look onto the surface being repainted with the plot's vertical grid
// lines written into it, row by row while each row is in the cache, as DrawImageInBands and
// DrawPlotGrid's aliased fill would leave them: the look's pixels are opaque and so is the
// lines' colour, and on whole device pixels each replaces what lies there. A call through the
// painter costs a tile more than its few lines. False, having drawn nothing, when the paint
// does not allow it.
bool CopyLookWithGridColumns(QPainter* painter, const QPoint& at, const QImage& look,
                             const QRectF& plot, const std::vector<double>& gridX,
                             const QColor& color) {
    const QRect pixels = plot.toRect();
    if (look.format() != QImage::Format_RGB32 || look.devicePixelRatio() != 1 ||
        color.alpha() != 255 || QRectF(pixels) != plot ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter->opacity() != 1.0)
        return false;
    QImage surface = SurfaceArea(*painter, QRect(at, look.size()));
    if (surface.isNull()) return false;
    const QRect plotInLook = pixels.translated(-at) & look.rect();
    thread_local std::vector<int> columns;
    columns.clear();
    for (double x : gridX) {
        const double column = std::floor(x) - at.x();
        if (column >= plotInLook.left() && column <= plotInLook.right())
            columns.push_back(int(column));
    }
    const QRgb line = color.rgba();
    const std::size_t bytes = std::size_t(look.width()) * sizeof(QRgb);
    for (int row = 0; row < look.height(); ++row) {
        auto* out = reinterpret_cast<QRgb*>(surface.scanLine(row));
        std::memcpy(out, look.constScanLine(row), bytes);
        if (row < plotInLook.top() || row > plotInLook.bottom()) continue;
        for (const int column : columns) out[column] = line;
    }
    return true;
}

}  // namespace

CpuCoreGridDelegate::CpuCoreGridDelegate(QObject* parent, TileGraph tileGraph)
    : QStyledItemDelegate(parent), tileGraph_(std::move(tileGraph)) {}

void CpuCoreGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const double scale = CurrentDesignMetrics().uiScale;
    const QRectF tile(option.rect.x() + 2, option.rect.y() + 2, option.rect.width() - 4,
                      option.rect.height() - 4);
    const bool header = tile.height() >= 32 * scale && tile.width() >= 38 * scale;
    const double headerHeight = header ? std::min(15 * scale, tile.height() / 4) : 2;
    const QRectF plot(tile.x() + 3, tile.y() + headerHeight, std::max(tile.width() - 6, 1.0),
                      std::max(tile.height() - headerHeight - 3, 1.0));
    const CoreTileGraph graph = tileGraph_ ? tileGraph_(index.row(), plot) : CoreTileGraph{};

    const QPalette palette = QApplication::palette();
    const bool dark = IsDarkWindow(palette);
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    QColor grid;
    if (contrast.active) {
        grid = contrast.faint;
    } else {
        grid = dark ? QColor(0x2D, 0x39, 0x44) : QColor(0xD3, 0xDD, 0xE6);
        if (graph.series_color.isValid())
            grid = BlendColors(grid, graph.series_color, dark ? 0.22 : 0.16);
        grid = AdjustColorForDisplay(grid);
    }
    const QColor series = AdjustColorForDisplay(graph.series_color);
    QColor fill = series;
    if (dark) {
        fill.setAlphaF(0.055f);
    } else {
        fill = QColor(Qt::white);
    }
    QColor outline = series;
    outline.setAlphaF(0.72f);

    painter->save();
    const QPaintDevice* device = painter->device();
    const double dpr = device ? device->devicePixelRatio() : 1.0;
    // The outline never reaches the plot, so it can lie under the graph with the ground.
    // Painted into its own view's viewport, which lays one solid opaque ground under every
    // tile, the frame is kept composed over that ground and is copied rather than blended.
    const QColor ground = ViewportSolidGround(painter, option.widget);
    // Over that ground the plot's horizontal grid lines are kept in the frame too: they are
    // opaque, do not move, and nothing drawn before them reaches them. The first one is left
    // out, as the title's clip reaches down onto it and the line is drawn over the title.
    const bool rowsKept = ground.isValid() && grid.alpha() == 255 &&
                          PaintsWholeDevicePixels(painter) && dpr == std::floor(dpr);
    const QImage& frame =
        Frame(option.rect, tile, dpr, fill, outline, ground, plot, rowsKept ? grid : QColor());
    const TileTitle* title = nullptr;
    QRectF titleArea;
    if (header && !graph.title.isEmpty()) {
        title = &Title(index.row(), graph.title, int(tile.width() - 8), MakeDisplayFont(8), device);
        titleArea = QRectF(tile.x() + 4, tile.y() + 1, tile.width() - 8, headerHeight);
    }
    const QColor titleColor = palette.color(QPalette::PlaceholderText);
    // Over that ground the title and the first grid line do not move either: the frame is kept
    // with them drawn on it, per tile, and only the moving grid lines are drawn on each paint.
    const QImage* look = rowsKept ? Look(index.row(), option.rect, frame, title, titleArea,
                                         titleColor, plot, grid, device)
                                  : nullptr;
    if (look &&
        CopyLookWithGridColumns(painter, option.rect.topLeft(), *look, plot, graph.grid_x, grid)) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        ClipToRect(painter, plot);
    } else {
        DrawImageInBands(painter, option.rect.topLeft(), look ? *look : frame);
        painter->setRenderHint(QPainter::Antialiasing, true);
        if (title && !look) DrawTitle(painter, *title, titleArea, titleColor);
        ClipToRect(painter, plot);
        DrawPlotGrid(painter, plot, graph.grid_x, grid,
                     look       ? GridRows::none
                     : rowsKept ? GridRows::firstOnly
                                : GridRows::all);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double glowSize = std::clamp(plot.height() / 160, 0.4, 1.0);
    const double glow = GlowStrengthFactor(CurrentDesignMetrics().colorStrength) * graph.glow * 1.5;
    glow_.Begin(painter, plot);
    glow_.Add(graph.series_path, series, glowSize, glow);
    glow_.Add(graph.kernel_path, AdjustColorForDisplay(QColor(0xFF, 0x45, 0x3A)), glowSize, glow);
    glow_.End();
    painter->setClipping(false);
    const double caretSize = tile.height() < 30 ? 3 : 6;
    const double caretX = tile.x() + tile.width() - 0.5;
    if (graph.caret_visible) carets_.Draw(painter, QPointF(caretX, graph.caret.y()), caretSize);
    if (graph.kernel_caret_visible)
        carets_.Draw(painter, QPointF(caretX, graph.kernel_caret.y()), caretSize);
    painter->restore();
}

const QImage& CpuCoreGridDelegate::Frame(const QRect& cell, const QRectF& tile,
                                         double devicePixelRatio, const QColor& fill,
                                         const QColor& outline, const QColor& ground,
                                         const QRectF& plot, const QColor& gridRows) const {
    const QRectF ownPlot = plot.translated(-cell.topLeft());
    for (const TileFrame& frame : frames_) {
        if (frame.size == cell.size() && frame.devicePixelRatio == devicePixelRatio &&
            frame.fill == fill && frame.outline == outline && frame.ground == ground &&
            frame.gridRows == gridRows && (!gridRows.isValid() || frame.plot == ownPlot))
            return frame.image;
    }
    // Tiles share a few sizes and colours; a change of either starts the set afresh.
    if (frames_.size() >= 8) frames_.clear();
    ++tileFrameBuilds_;
    TileFrame& frame = frames_.emplace_back();
    frame.size = cell.size();
    frame.devicePixelRatio = devicePixelRatio;
    frame.fill = fill;
    frame.outline = outline;
    frame.image = QImage(
        QSize(qCeil(cell.width() * devicePixelRatio), qCeil(cell.height() * devicePixelRatio)),
        QImage::Format_ARGB32_Premultiplied);
    frame.image.setDevicePixelRatio(devicePixelRatio);
    frame.image.fill(Qt::transparent);
    QPainter out(&frame.image);
    out.setRenderHint(QPainter::Antialiasing, true);
    out.translate(-cell.topLeft());
    out.setPen(Qt::NoPen);
    out.setBrush(fill);
    out.drawRoundedRect(tile, 3, 3);
    out.setPen(QPen(outline, 1));
    out.setBrush(Qt::NoBrush);
    out.drawRoundedRect(tile, 3, 3);
    out.end();
    frame.ground = ground;
    if (ground.isValid()) {
        // The same blend a paint would make over that ground, made once.
        QImage composed(frame.image.size(), QImage::Format_RGB32);
        composed.setDevicePixelRatio(devicePixelRatio);
        composed.fill(ground);
        QPainter over(&composed);
        over.drawImage(QPointF(0, 0), frame.image);
        if (gridRows.isValid()) {
            // As the paint would draw them: antialiased painter, clipped to the plot.
            over.translate(-cell.topLeft());
            over.setRenderHint(QPainter::Antialiasing, true);
            ClipToRect(&over, plot);
            DrawPlotGrid(&over, plot, {}, gridRows, GridRows::allButFirst);
        }
        over.end();
        frame.image = composed;
    }
    frame.plot = ownPlot;
    frame.gridRows = gridRows;
    return frame.image;
}

const CpuCoreGridDelegate::TileTitle& CpuCoreGridDelegate::Title(int row, const QString& title,
                                                                 int width, const QFont& font,
                                                                 const QPaintDevice* device) const {
    if (row < 0) row = 0;
    if (std::size_t(row) >= titles_.size()) titles_.resize(std::size_t(row) + 1);
    TileTitle& entry = titles_[std::size_t(row)];
    if (entry.text == title && entry.width == width && entry.font == font) return entry;
    entry.text = title;
    entry.width = width;
    entry.font = font;
    entry.laidOut = QStaticText(QFontMetrics(font).elidedText(title, Qt::ElideRight, width));
    entry.laidOut.setTextFormat(Qt::PlainText);
    entry.laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    entry.kept = WithinFont(entry.laidOut.text(), font);
    if (entry.kept) entry.laidOut.prepare(QTransform(), font);
    entry.lineHeight = device ? QFontMetricsF(font, device).height() : QFontMetricsF(font).height();
    return entry;
}

void CpuCoreGridDelegate::DrawTitle(QPainter* painter, const TileTitle& title, const QRectF& area,
                                    const QColor& color) {
    ClipToRect(painter, area);
    painter->setFont(title.font);
    painter->setPen(color);
    // Placed as the header's vertical centring would place the line.
    if (title.kept)
        painter->drawStaticText(
            QPointF(area.left(), area.top() + (area.height() - title.lineHeight) / 2),
            title.laidOut);
    else
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, title.laidOut.text());
}

const QImage* CpuCoreGridDelegate::Look(int row, const QRect& cell, const QImage& frame,
                                        const TileTitle* title, const QRectF& titleArea,
                                        const QColor& titleColor, const QRectF& plot,
                                        const QColor& grid, const QPaintDevice* device) const {
    // Text drawn on the kept image takes that image's resolution for its size.
    if (title && (!device || device->logicalDpiX() != frame.logicalDpiX() ||
                  device->logicalDpiY() != frame.logicalDpiY()))
        return nullptr;
    if (row < 0) row = 0;
    if (std::size_t(row) >= looks_.size()) looks_.resize(std::size_t(row) + 1);
    TileLook& look = looks_[std::size_t(row)];
    const QPointF origin = cell.topLeft();
    const bool same =
        look.frameKey == frame.cacheKey() && look.titled == (title != nullptr) &&
        look.plot == plot.translated(-origin) && look.grid == grid &&
        (!title ||
         (look.text == title->laidOut.text() && look.font == title->font &&
          look.keptText == title->kept && look.lineHeight == title->lineHeight &&
          look.titleColor == titleColor && look.titleArea == titleArea.translated(-origin)));
    if (same) return &look.image;
    ++tileLookBuilds_;
    look.frameKey = frame.cacheKey();
    look.titled = title != nullptr;
    look.plot = plot.translated(-origin);
    look.grid = grid;
    look.text = title ? title->laidOut.text() : QString();
    look.font = title ? title->font : QFont();
    look.keptText = title && title->kept;
    look.lineHeight = title ? title->lineHeight : 0;
    look.titleColor = titleColor;
    look.titleArea = titleArea.translated(-origin);
    look.image = frame.copy();
    // As the paint would draw them over the frame: antialiased, the title under its clip, then
    // the first grid line under the plot's.
    QPainter over(&look.image);
    over.translate(-origin);
    over.setRenderHint(QPainter::Antialiasing, true);
    if (title) DrawTitle(&over, *title, titleArea, titleColor);
    ClipToRect(&over, plot);
    DrawPlotGrid(&over, plot, {}, grid, GridRows::firstOnly);
    over.end();
    return &look.image;
}

}  // namespace kavo::host::linux_client
