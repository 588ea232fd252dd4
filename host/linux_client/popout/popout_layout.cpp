/*
 * Works out the popout's heights from its width and applies them. The measuring half is pure
 * arithmetic over the skin, the layout margins and the widgets' size hints; the applying half,
 * entered through ReflowForSize, uses the same arithmetic to place tiles, fix sizes and hide what
 * does not fit. Both halves have to agree to the pixel, because the space left for process rows is
 * the window's height less what the first half predicts. Widths passed between the helpers are the
 * window's width less the outer layout's side margins.
 */
#include "host/linux_client/popout/popout_layout.h"

#include <QFrame>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "host/linux_client/popout/popout_core_grid.h"
#include "host/linux_client/popout/popout_core_section.h"
#include "host/linux_client/popout/popout_process_section.h"
#include "host/linux_client/popout/popout_quadrants.h"
#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
namespace {

int LayoutScaled(int designPixels) {
    return int(std::lround(designPixels * CurrentDesignMetrics().uiScale));
}

// Rounded up after doubling, so a fractional padding is not underestimated: 7.3 on each side takes
// 15.
int TwicePadding(const core::PopoutSkin& skin) { return int(std::ceil(2.0 * skin.padding)); }

// Heat-map squares per row and rows for `cells` at the window's inner width `width`.
int HeatmapRows(int width, const core::PopoutSkin& skin, int cells) {
    // A second square needs a room of 26, since (26 - 14) / 6 is 2; below that one square per row
    // keeps the division valid. With a width of 200 and a padding of 8 the room is 184, which
    // holds 28 squares per row, and 32 cells round up to 2 rows.
    const int room = width - TwicePadding(skin);
    const int perRow = room > 25 ? (room - 14) / 6 : 1;
    return (cells + perRow - 1) / perRow;
}

// The height a layout gives the widget: its wish within its fixed limits.
int LaidOutHeight(const QWidget* widget) {
    // A missing widget takes no height. The upper limit is raised to the lower one because
    // std::clamp needs its bounds in order.
    if (!widget) return 0;
    return std::clamp(widget->sizeHint().height(), widget->minimumHeight(),
                      std::max(widget->minimumHeight(), widget->maximumHeight()));
}

// What the process tile takes besides its rows, and the height of one row with its spacing.
struct ProcessTileSizes {
    int chrome = 0;
    int rowPitch = 1;
};
// Needs a layout and at least one row, so callers ask HasProcessRows first. The first row stands
// for all of them, and the pitch counts at least one pixel of row height, which keeps it usable as
// a divisor.
ProcessTileSizes MeasureProcessTile(const PopoutProcessSection& processes) {
    const QVBoxLayout* layout = processes.Layout();
    const QMargins margins = layout->contentsMargins();
    return {margins.top() + margins.bottom() + LaidOutHeight(processes.HeadingRow()) +
                LaidOutHeight(processes.Divider()),
            layout->spacing() + std::max(1, LaidOutHeight(processes.Rows().front().surface))};
}

// The section has a tile with rows to measure.
bool HasProcessRows(const PopoutProcessSection* processes) {
    return processes && processes->Layout() && !processes->Rows().empty();
}

}  // namespace

PopoutLayout::PopoutLayout(PopoutLayoutParts parts) : parts_(parts) {}

// Height of the reading tiles at `width`, counting just the quadrants that name a real channel; a
// skin that names none gets the full channel count. At a scale of 1, four readings in two columns
// make 2 * 12 + 1 + 16 = 41, and in one column 4 * 12 + 3 + 16 = 67, so a narrower window can need
// more height.
int PopoutLayout::MeterStripHeight(int width, const core::PopoutSkin& skin) {
    int readings = int(std::count_if(skin.quadrants.begin(), skin.quadrants.end(), [](auto c) {
        return std::size_t(c) < core::kSkinQuadrantChannelCount;
    }));
    if (readings == 0) readings = int(core::kSkinQuadrantChannelCount);
    // RelayoutQuadrants chooses its columns by this same test. Change both together, or the tiles
    // are placed in a grid that the strip's fixed height was not computed for.
    const bool twoColumns =
        skin.meterColumns > 1 && width - TwicePadding(skin) - 16 >= 2 * LayoutScaled(32) + 102;
    const int columns = twoColumns ? 2 : 1;
    const int rows = (readings + columns - 1) / columns;
    return rows * LayoutScaled(12) + std::max(rows - 1, 0) + 16;
}

// Sums the parts that are not given up: both layouts' vertical margins, the header's wish and the
// meter strip. The heat map and the process list are left out, as they give way when the window is
// short.
int PopoutLayout::HeightForWidth(int width) const {
    if (!parts_.resizable || !parts_.header || !parts_.body || !parts_.outerLayout ||
        !parts_.bodyLayout)
        return 1;
    const QMargins outer = parts_.outerLayout->contentsMargins();
    const QMargins body = parts_.bodyLayout->contentsMargins();
    const int w = width - outer.left() - outer.right();
    return std::max(1, outer.top() + outer.bottom() + parts_.header->sizeHint().height() +
                           body.top() + body.bottom() +
                           MeterStripHeight(std::max(w, 1), *parts_.skin));
}

// Each row of squares takes 6 pixels, less 2 after the last, plus 10 for the tile around them: two
// rows make 20. The results match the block heights SizeCoreHeatmap sets, including 10 for a grid
// without cells.
int PopoutLayout::CoreBlockHeight(int width) const {
    const PopoutCoreGridWidget* grid = parts_.cores ? parts_.cores->Grid() : nullptr;
    if (!grid || grid->CellCount() == 0) return 10;
    return 6 * HeatmapRows(width, *parts_.skin, grid->CellCount()) - 2 + 10;
}

// Rows are measured as the layout lays them out: a row's fixed height, not its labels' wish.
int PopoutLayout::PreferredHeight(int width, int rows, bool withCoreGrid) const {
    int height = HeightForWidth(width);
    if (!parts_.bodyLayout || !parts_.outerLayout) return height;
    const int spacing = parts_.bodyLayout->spacing();
    const QMargins outer = parts_.outerLayout->contentsMargins();
    if (withCoreGrid && parts_.cores && parts_.cores->Grid())
        height += spacing + CoreBlockHeight(std::max(width - outer.left() - outer.right(), 1));
    if (rows > 0 && HasProcessRows(parts_.processes)) {
        const ProcessTileSizes sizes = MeasureProcessTile(*parts_.processes);
        // Two spacings are added, one between the tile and the block above it and one inside the
        // tile; ReflowForSize subtracts the same two when it turns height back into rows.
        height +=
            spacing + parts_.processes->Layout()->spacing() + sizes.chrome + rows * sizes.rowPitch;
    }
    return height;
}

// Spends the window's height in order of priority: the meters first, then the heat map if it fits
// whole, then as many process rows as remain. Does nothing until FollowHeight has been called.
void PopoutLayout::ReflowForSize() {
    if (!parts_.resizable || !followsHeight_ || !parts_.quadrants || !parts_.quadrants->MeterGrid())
        return;
    QWidget* window = parts_.window;
    const QMargins outer = parts_.outerLayout->contentsMargins();
    const int w = std::max(window->width() - outer.left() - outer.right(), 1);
    RelayoutQuadrants(w);
    SizeCoreHeatmap(w);

    // The minimum depends on the width, so it is renewed on each pass, but set only when it
    // differs, to spare the window a needless layout request.
    const int minimum = HeightForWidth(window->width());
    if (minimum != window->minimumHeight()) window->setMinimumHeight(minimum);
    int used = minimum;
    const int spacing = parts_.bodyLayout ? parts_.bodyLayout->spacing() : 0;
    if (QWidget* block = parts_.quadrants->Block()) SetVisibleIfChanged(block, true);

    // The heat map is the first to go when the height cannot take it.
    if (QWidget* coreBlock = parts_.cores ? parts_.cores->Block() : nullptr) {
        const int block = CoreBlockHeight(w);
        const bool fits = minimum + spacing + block <= window->height();
        SetVisibleIfChanged(coreBlock, fits);
        if (fits) used += block + spacing;
    }

    PopoutProcessSection* processes = parts_.processes;
    if (!processes) return;
    int rows = 0;
    if (processes->Tile() && HasProcessRows(processes)) {
        const ProcessTileSizes sizes = MeasureProcessTile(*processes);
        // A hidden heat map was not added to `used`, so its space goes to the rows. Only whole
        // rows count: a room of 151 with a pitch of 20 gives 7, and a room below one pitch gives
        // 0, which makes ShowRows hide the tile.
        const int room =
            window->height() - used - spacing - processes->Layout()->spacing() - sizes.chrome;
        rows = sizes.rowPitch > room ? 0 : std::max(1, room / sizes.rowPitch);
    }

    // The order matters: rows are shown or hidden, the layout is activated to hand out the new
    // geometry, and only then does Populate shorten the names to the row's width.
    processes->ShowRows(rows);
    if (parts_.bodyLayout) parts_.bodyLayout->activate();
    processes->Populate(false);
}

void PopoutLayout::RelayoutQuadrants(int width) {
    QGridLayout* grid = parts_.quadrants->MeterGrid();
    QWidget* strip = parts_.quadrants->MeterStrip();
    QWidget* block = parts_.quadrants->Block();
    if (!grid || !strip || !block || !parts_.bodyLayout) return;
    const core::PopoutSkin& skin = *parts_.skin;
    const int unit = LayoutScaled(32);
    const int columns =
        skin.meterColumns > 1 && width - TwicePadding(skin) - 16 >= 2 * unit + 102 ? 2 : 1;

    // Tiles already in place stay put, so a pass at an unchanged width moves nothing.
    bool moved = false;
    const std::vector<QuadrantTile>& tiles = parts_.quadrants->Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        QWidget* surface = tiles[i].surface;
        // Tiles fill the grid row by row: with two columns, tile 3 goes to row 1, column 1. A tile
        // not yet in the grid keeps the position -1, which matches no cell, so it is added.
        const int row = int(i) / columns;
        const int column = int(i) % columns;
        int r = -1;
        int c = -1;
        int rowSpan = 0;
        int columnSpan = 0;
        const int index = grid->indexOf(surface);
        if (index >= 0) grid->getItemPosition(index, &r, &c, &rowSpan, &columnSpan);
        if (r == row && c == column) continue;
        grid->removeWidget(surface);
        grid->addWidget(surface, row, column);
        moved = true;
    }

    const QMargins body = parts_.bodyLayout->contentsMargins();
    const QSize size(std::max(width - body.left() - body.right(), 1),
                     MeterStripHeight(width, skin));
    // The grid is activated at once instead of waiting for a later layout event, so the tiles have
    // their places before the rest of the reflow goes on.
    if (moved || strip->minimumSize() != size || strip->maximumSize() != size) {
        strip->setFixedSize(size);
        block->setFixedHeight(size.height());
        grid->invalidate();
        grid->activate();
    }
}

// Fixes the grid 16 narrower and 10 lower than its tile. The row count comes from `width`, not
// from the inner width, because CoreBlockHeight reserves the space from that same value.
void PopoutLayout::SizeCoreHeatmap(int width) {
    if (!parts_.cores) return;
    QWidget* tile = parts_.cores->Tile();
    QWidget* block = parts_.cores->Block();
    PopoutCoreGridWidget* grid = parts_.cores->Grid();
    if (!tile || !block || !grid || !parts_.bodyLayout) return;
    const QMargins body = parts_.bodyLayout->contentsMargins();
    const int inner = width - body.left() - body.right();
    const int tileWidth = inner > 1 ? inner : 1;
    const int gridWidth = inner > 1 ? std::max(inner - 16, 1) : 1;
    const int cells = grid->CellCount();
    const int gridHeight = cells == 0 ? 0 : 6 * HeatmapRows(width, *parts_.skin, cells) - 2;
    grid->setFixedSize(gridWidth, gridHeight);
    tile->setFixedSize(tileWidth, gridHeight + 10);
    block->setFixedHeight(gridHeight + 10);
}

}  // namespace kavo::host::linux_client
