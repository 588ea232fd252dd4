#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "host/linux_client/popout/popout_core_grid.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/widgets/design_metrics.h"

// The resizable layout of the default skin: the reading tiles take one or two columns by
// width, the heat map grows a row per row of processors and goes first when height runs out,
// and the process list shows as many rows as the remaining height holds.
namespace kavo::host::linux_client {
namespace {

constexpr int kLargestSavedSide = 10000;
constexpr int kResizableMinimumDesignWidth = 146;

int LayoutScaled(int designPixels) {
    return int(std::lround(designPixels * CurrentDesignMetrics().uiScale));
}

int TwicePadding(const core::PopoutSkin& skin) { return int(std::ceil(2.0 * skin.padding)); }

// Heat-map squares per row and rows for `cells` at the window's inner width `width`.
int HeatmapRows(int width, const core::PopoutSkin& skin, int cells) {
    const int room = width - TwicePadding(skin);
    const int perRow = room > 25 ? (room - 14) / 6 : 1;
    return (cells + perRow - 1) / perRow;
}

// The height a layout gives the widget: its wish within its fixed limits.
int LaidOutHeight(const QWidget* widget) {
    if (!widget) return 0;
    return std::clamp(widget->sizeHint().height(), widget->minimumHeight(),
                      std::max(widget->minimumHeight(), widget->maximumHeight()));
}

// What the process tile takes besides its rows, and the height of one row with its spacing.
struct ProcessTileSizes {
    int chrome = 0;
    int rowPitch = 1;
};
ProcessTileSizes MeasureProcessTile(const QVBoxLayout* layout, const QWidget* headingRow,
                                    const QWidget* divider, const QWidget* firstRow) {
    const QMargins margins = layout->contentsMargins();
    return {margins.top() + margins.bottom() + LaidOutHeight(headingRow) + LaidOutHeight(divider),
            layout->spacing() + std::max(1, LaidOutHeight(firstRow))};
}

void SetVisibleIfChanged(QWidget* widget, bool visible) {
    if (widget->isHidden() == visible) widget->setVisible(visible);
}

}  // namespace

int PopoutWindow::CoreBlockHeight(int width) const {
    if (!coreGrid_ || coreGrid_->CellCount() == 0) return 10;
    return 6 * HeatmapRows(width, skin_.skin, coreGrid_->CellCount()) - 2 + 10;
}

// Rows are measured as the layout lays them out: a row's fixed height, not its labels' wish.
int PopoutWindow::PreferredHeight(int width, int rows, bool withCoreGrid) const {
    int height = HeightForWidth(width);
    if (!bodyLayout_ || !outerLayout_) return height;
    const int spacing = bodyLayout_->spacing();
    const QMargins outer = outerLayout_->contentsMargins();
    if (withCoreGrid && coreGrid_)
        height += spacing + CoreBlockHeight(std::max(width - outer.left() - outer.right(), 1));
    if (rows > 0 && processLayout_ && !processRows_.empty()) {
        const ProcessTileSizes sizes =
            MeasureProcessTile(processLayout_, processHeadingRow_,
                               findChild<QFrame*>(QStringLiteral("PopoutProcessDivider")),
                               processRows_.front().surface);
        height += spacing + processLayout_->spacing() + sizes.chrome + rows * sizes.rowPitch;
    }
    return height;
}

void PopoutWindow::ReflowForSize() {
    if (!resizable_ || !rowsFollowHeight_ || !meterGrid_) return;
    const QMargins outer = outerLayout_->contentsMargins();
    const int w = std::max(width() - outer.left() - outer.right(), 1);
    RelayoutQuadrants(w);
    SizeCoreHeatmap(w);

    const int minimum = HeightForWidth(width());
    if (minimum != minimumHeight()) setMinimumHeight(minimum);
    int used = minimum;
    const int spacing = bodyLayout_ ? bodyLayout_->spacing() : 0;
    if (quadrantBlock_) SetVisibleIfChanged(quadrantBlock_, true);

    // The heat map is the first to go when the height cannot take it.
    if (coreBlock_) {
        const int block = CoreBlockHeight(w);
        const bool fits = minimum + spacing + block <= height();
        SetVisibleIfChanged(coreBlock_, fits);
        if (fits) used += block + spacing;
    }

    int rows = 0;
    if (processTile_ && processLayout_ && !processRows_.empty()) {
        const ProcessTileSizes sizes =
            MeasureProcessTile(processLayout_, processHeadingRow_,
                               findChild<QFrame*>(QStringLiteral("PopoutProcessDivider")),
                               processRows_.front().surface);
        const int room = height() - used - spacing - processLayout_->spacing() - sizes.chrome;
        rows = sizes.rowPitch > room ? 0 : std::max(1, room / sizes.rowPitch);
    }

    EnsureProcessRows(rows);
    visibleProcessRows_ = rows;
    if (processTile_) SetVisibleIfChanged(processTile_, rows > 0);
    for (std::size_t i = 0; i < processRows_.size(); ++i)
        SetVisibleIfChanged(processRows_[i].surface, int(i) < rows);
    SetProcessHeading(int(std::min<std::size_t>(std::size_t(rows), readoutRows_.size())));
    if (bodyLayout_) bodyLayout_->activate();
    PopulateProcessRows(false);
}

void PopoutWindow::RelayoutQuadrants(int width) {
    if (!meterGrid_ || !meterStrip_ || !quadrantBlock_ || !bodyLayout_) return;
    const core::PopoutSkin& skin = skin_.skin;
    const int unit = LayoutScaled(32);
    const int columns =
        skin.meterColumns > 1 && width - TwicePadding(skin) - 16 >= 2 * unit + 102 ? 2 : 1;

    // Tiles already in place stay put, so a pass at an unchanged width moves nothing.
    bool moved = false;
    for (std::size_t i = 0; i < quadrantTiles_.size(); ++i) {
        QWidget* surface = quadrantTiles_[i].surface;
        const int row = int(i) / columns;
        const int column = int(i) % columns;
        int r = -1;
        int c = -1;
        int rowSpan = 0;
        int columnSpan = 0;
        const int index = meterGrid_->indexOf(surface);
        if (index >= 0) meterGrid_->getItemPosition(index, &r, &c, &rowSpan, &columnSpan);
        if (r == row && c == column) continue;
        meterGrid_->removeWidget(surface);
        meterGrid_->addWidget(surface, row, column);
        moved = true;
    }

    const QMargins body = bodyLayout_->contentsMargins();
    const QSize strip(std::max(width - body.left() - body.right(), 1),
                      MeterStripHeight(width, skin));
    if (moved || meterStrip_->minimumSize() != strip || meterStrip_->maximumSize() != strip) {
        meterStrip_->setFixedSize(strip);
        quadrantBlock_->setFixedHeight(strip.height());
        meterGrid_->invalidate();
        meterGrid_->activate();
    }
}

void PopoutWindow::SizeCoreHeatmap(int width) {
    if (!coreTile_ || !coreBlock_ || !coreGrid_ || !bodyLayout_) return;
    const QMargins body = bodyLayout_->contentsMargins();
    const int inner = width - body.left() - body.right();
    const int tileWidth = inner > 1 ? inner : 1;
    const int gridWidth = inner > 1 ? std::max(inner - 16, 1) : 1;
    const int cells = coreGrid_->CellCount();
    const int gridHeight = cells == 0 ? 0 : 6 * HeatmapRows(width, skin_.skin, cells) - 2;
    coreGrid_->setFixedSize(gridWidth, gridHeight);
    coreTile_->setFixedSize(tileWidth, gridHeight + 10);
    coreBlock_->setFixedHeight(gridHeight + 10);
}

void PopoutWindow::RestoreSize(const QString& text) {
    if (!resizable_) return;
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 2) return;
    bool widthOk = false;
    bool heightOk = false;
    int w = parts[0].toInt(&widthOk, 10);
    int h = parts[1].toInt(&heightOk, 10);
    if (!widthOk || !heightOk || w < 1 || w > kLargestSavedSide || h < 1 || h > kLargestSavedSide)
        return;

    // The window's own screen, or the primary one while it has none.
    QRect area;
    if (seams_.screenAreas) {
        const std::vector<QRect> areas = seams_.screenAreas();
        if (!areas.empty()) area = areas.front();
        for (const QRect& candidate : areas)
            if (candidate.contains(geometry().center())) area = candidate;
    } else if (QScreen* screen =
                   this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) {
        w = std::min(w, area.width());
        h = std::min(h, area.height());
    }
    w = std::max(w, LayoutScaled(kResizableMinimumDesignWidth));

    sizeRestored_ = true;
    resize(w, h);
    ReflowForSize();
    resize(w, std::max(h, minimumHeight()));
}

}  // namespace kavo::host::linux_client
