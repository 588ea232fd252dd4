/*
 * Fits the Summary page to its scroll viewport by hiding what has no room and by working out a
 * taller window. SummaryGrowGeometry and SummaryTilesThatFit are pure arithmetic on the sizes
 * passed in, while the methods measure live widgets and apply the result. Width goes through
 * RelayoutSummary, which settles the top list panel, then its columns, then the tiles. Height goes
 * through FitWindowToSummary, which asks for growth and then shows or hides the tile strip as a
 * whole. Both leave the page as it is until its content is a scroll area.
 */
#include "host/linux_client/pages/summary/summary_fitting.h"

#include <QHeaderView>
#include <QLayout>
#include <QRect>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>
#include <array>

#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/summary/summary_top_lists.h"
#include "host/linux_client/widgets/vfd_meter.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kSummaryFitDefaultRows = 8;
constexpr int kSummaryFitPageMargins = 44;
constexpr int kSummaryFitTopPanelSpare = 199;
constexpr int kSummaryFitTileWidth = 70;
constexpr int kSummaryFitTileStripMargins = 13;
// The columns the top table gives up, first to last, as it narrows.
constexpr std::array kSummaryFitSheddableColumns{kTopListGpuColumn, kTopListPidColumn,
                                                 kTopListMemoryColumn};

QWidget* SummaryFitViewport(QWidget* content) {
    auto* area = qobject_cast<QScrollArea*>(content);
    return area ? area->viewport() : nullptr;
}

}  // namespace

std::optional<SummaryGrowTarget> SummaryGrowGeometry(const QRect& frame, int windowHeight,
                                                     int viewportHeight, int needed,
                                                     const QRect& available) {
    // The frame is taller than the client area by the title bar and borders; that difference is
    // kept apart because the result is a client height while the screen limit applies to the whole
    // frame.
    const int decoration = frame.height() - windowHeight;
    const int extra = needed - viewportHeight;
    if (extra <= 0) return std::nullopt;
    const int target = windowHeight + extra;
    const int room = available.height() - decoration;
    int height = 0;
    // Growth is all the way to the target if the screen has room, otherwise as far as the screen
    // allows; a window that already fills the room stays as it is.
    if (room >= target) {
        height = target;
    } else if (room > windowHeight) {
        height = room;
    } else {
        return std::nullopt;
    }
    SummaryGrowTarget grown{frame.topLeft(), height};
    // QRect::bottom() is top + height - 1, hence the - 1 here. With frame top 200, decoration 30,
    // height 660 and an available bottom of 799, the last row is 889, so the window moves up 90 to
    // top 110. It never moves above the available area's top.
    const int overflow = (frame.top() + decoration + height - 1) - available.bottom();
    if (overflow > 0) grown.topLeft.setY(std::max(frame.top() - overflow, available.top()));
    return grown;
}

std::optional<int> SummaryTilesThatFit(int viewportWidth, int tileMargins,
                                       std::span<const int> tileWidths) {
    const int w = viewportWidth - 1;
    if (w <= 23) return std::nullopt;
    // With a viewport of 400 and margins of 10, least is 80 and room is 399 - 13 = 386. Listed
    // widths 100 and 60 take 100 and 80, leaving 206, which holds two more tiles of 80, so four
    // fit.
    const int least = kSummaryFitTileWidth + tileMargins;
    int room = w - kSummaryFitTileStripMargins;
    int count = 0;
    for (const int width : tileWidths) {
        const int taken = std::max(least, width);
        // Tiles are taken in strip order, so the first one that doesn't fit ends the count even if
        // a later one is narrower.
        if (taken > room) return std::max(1, count);
        room -= taken;
        ++count;
    }
    return std::max(1, count + room / std::max(1, least));
}

int SummaryTopListPanel::TopListRowCapacity() const {
    if (!summary_top_table_) return kSummaryFitDefaultRows;
    const int h = summary_top_table_->viewport()->height();
    // A table without a laid-out viewport has no usable height, so the default row count stands
    // in.
    if (h <= 0) return kSummaryFitDefaultRows;
    return std::max(1, h / std::max(1, summary_top_table_->verticalHeader()->defaultSectionSize()));
}

int SummaryTopListPanel::TopListContentWidth() const {
    if (!summary_top_table_) return 0;
    // The name column is counted as ten average characters instead of its size hint. Hidden
    // columns are skipped below, so the sum shrinks as FitTopListColumns hides them.
    int width = 10 * summary_top_table_->fontMetrics().averageCharWidth();
    const QHeaderView* header = summary_top_table_->horizontalHeader();
    for (int column = 0; column < summary_top_table_->columnCount(); ++column) {
        if (column == kTopListNameColumn || summary_top_table_->isColumnHidden(column)) continue;
        width += header->sectionSizeHint(column);
    }
    return width;
}

int SummaryTopListPanel::TopPanelMinimumWidth() const {
    if (!summary_top_table_ || !summary_top_processes_panel_) return 0;
    const QMargins margins = summary_top_processes_panel_->contentsMargins();
    // Only the name and CPU columns count here, since FitTopListColumns can hide the other three;
    // the panel's own margins are added because the result is compared with page width, not table
    // width.
    return 10 * summary_top_table_->fontMetrics().averageCharWidth() +
           summary_top_table_->horizontalHeader()->sectionSizeHint(kTopListCpuColumn) +
           margins.left() + margins.right();
}

void SummaryTopListPanel::FitTopListColumns() {
    QTableWidget* table = summary_top_table_;
    if (!table) return;
    // Showing all the sheddable columns first lets them come back when the table widens, and makes
    // the result depend on the current width alone.
    for (int column : kSummaryFitSheddableColumns) table->setColumnHidden(column, false);
    const int width = table->viewport()->width();
    if (width <= 0) return;
    for (int column : kSummaryFitSheddableColumns) {
        // The content is measured again after each column goes. At width 300 with content of 400,
        // hiding a 60 wide GPU column leaves 340, then a 50 wide PID column leaves 290, and the
        // memory column stays.
        if (width >= TopListContentWidth()) return;
        table->setColumnHidden(column, true);
    }
}

void SummaryTileStrip::RelayoutSummary() {
    QWidget* viewport = SummaryFitViewport(parts_.content());
    if (!viewport || !parts_.topLists.Panel() || !parts_.panels.MetersPanel()) return;
    // What is left of the viewport once the page margins, the meters and the narrowest usable top
    // list are taken out; it can be negative, which hides the panel.
    const int spare = viewport->width() - kSummaryFitPageMargins -
                      parts_.panels.MetersPanel()->sizeHint().width() -
                      parts_.topLists.TopPanelMinimumWidth();
    parts_.topLists.Panel()->setVisible(spare > kSummaryFitTopPanelSpare);
    parts_.topLists.FitTopListColumns();
    FitSummaryTiles();
}

void SummaryTileStrip::FitSummaryTiles() {
    QWidget* viewport = SummaryFitViewport(parts_.content());
    if (!viewport || summary_tiles_.empty() || !summaryTileRow_) return;
    // The first tile's margins stand for those of the whole strip.
    const QWidget* firstTile = summary_tiles_.begin()->second.frame;
    const QMargins margins = firstTile ? firstTile->contentsMargins() : QMargins();
    // A tile widened to hold its figures counts at that width, with the strip's spacing.
    summaryTileWidths_.clear();
    for (int i = 0; i < summaryTileRow_->count(); ++i) {
        const QWidget* tile = summaryTileRow_->itemAt(i)->widget();
        // An item without a widget still gets an entry of 0, which keeps the list in step with the
        // layout's indexes; SummaryTilesThatFit raises it to the least width.
        summaryTileWidths_.push_back(tile ? tile->minimumWidth() + summaryTileRow_->spacing() : 0);
    }
    const std::optional<int> fit = SummaryTilesThatFit(
        viewport->width(), margins.left() + margins.right(), summaryTileWidths_);
    if (!fit) return;
    for (int i = 0; i < summaryTileRow_->count(); ++i) {
        // Hidden tiles stay in the layout and are still counted, so a wider viewport brings them
        // back.
        if (QWidget* tile = summaryTileRow_->itemAt(i)->widget()) tile->setVisible(i < *fit);
    }
}

void SummaryTileStrip::FitWindowToSummary() {
    QWidget* viewport = SummaryFitViewport(parts_.content());
    const QWidget* topRow = parts_.topRow();
    if (!viewport || !summaryTileRowWidget_ || !topRow || !parts_.panels.MemoryPanel()) return;
    // The strip's height is counted even while it is hidden, so needed doesn't drop when the strip
    // goes and the strip can return once there is room.
    const int needed = topRow->sizeHint().height() +
                       parts_.panels.MemoryPanel()->sizeHint().height() +
                       summaryTileRowWidget_->sizeHint().height() + kSummaryFitPageMargins;
    if (parts_.growWindow) parts_.growWindow(needed);
    // The viewport is read after growWindow, so any growth already in effect counts before the
    // strip is hidden.
    summaryTileRowWidget_->setVisible(needed <= viewport->height());
}

QWidget* SummaryTileStrip::ContentViewport() const { return SummaryFitViewport(parts_.content()); }

bool SummaryTileStrip::ContentVisible() const {
    const QWidget* content = parts_.content();
    return content && content->isVisible();
}

int SummaryTileStrip::TileCount() const { return summaryTileRow_ ? summaryTileRow_->count() : 0; }

void SummaryPanels::RepaintMemoryMeter() {
    if (summary_memory_meter_) summary_memory_meter_->update();
}

}  // namespace kavo::host::linux_client
