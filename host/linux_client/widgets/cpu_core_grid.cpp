#include "host/linux_client/widgets/cpu_core_grid.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/cpu_core_grid_delegate.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/painting.h"
#include "host/linux_client/widgets/store_if_changed.h"

namespace kavo::host::linux_client {
namespace {

// Gap between the hover label and its tile, in plain pixels.
constexpr int kCoreGridLabelGap = 4;

QFont CoreGridLabelFont(const QWidget* widget) {
    QFont font = widget->font();
    font.setPointSizeF(9 * CurrentDesignMetrics().uiScale);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

CpuCoreGridWidget::CpuCoreGridWidget(QWidget* parent) : QListWidget(parent) {
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setSpacing(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_MouseTracking);
    // Every tile repaints with the timeline.
    KeepViewportGroundOpaque(this);
    connect(this, &QAbstractItemView::entered, this,
            [this](const QModelIndex& index) { SetHoveredRow(index.row()); });
    connect(this, &QAbstractItemView::viewportEntered, this, [this] { SetHoveredRow(-1); });
    // An interface made while this was still only a list widget would hide the cells; drop it
    // so the next request comes through the program's factory.
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

CpuCoreGridWidget::~CpuCoreGridWidget() = default;

void CpuCoreGridWidget::UpdateCellLayout() {
    const int n = count();
    if (n == 0) return;
    const QRect contents = contentsRect();
    const int w = contents.width();
    const int h = contents.height();
    if (h <= 0 || w <= 1) return;
    const int usable = w - 1;
    int bestSize = 0, bestColumns = 1, bestRows = n;
    for (int c = 1; c <= n; ++c) {
        const int r = (n + c - 1) / c;
        const int size = std::min(usable / c, h / r);
        if (size > bestSize) {
            bestSize = size;
            bestColumns = c;
            bestRows = r;
        }
    }
    const int s = std::max(1, bestSize);
    const int spareV = std::max(0, h - bestRows * s);
    const int spareX = std::max(0, std::max(0, w - bestColumns * s) - 1);
    setViewportMargins(spareX / 2, spareV / 2, spareX - spareX / 2, spareV - spareV / 2);
    const QSize tile(s, s);
    if (gridSize() == tile && item(0)->sizeHint() == tile) return;
    setGridSize(tile);
    for (int i = 0; i < n; ++i) item(i)->setSizeHint(tile);
}

void CpuCoreGridWidget::SetCellNameProvider(CellTextProvider provider) noexcept {
    nameProvider_ = std::move(provider);
}

void CpuCoreGridWidget::SetCellDescriptionProvider(CellTextProvider provider) noexcept {
    descriptionProvider_ = std::move(provider);
}

bool CpuCoreGridWidget::HasCellValues() const { return false; }
int CpuCoreGridWidget::CellCount() const { return count(); }

QString CpuCoreGridWidget::CellName(int index) const {
    return nameProvider_ ? nameProvider_(index) : QString();
}

QString CpuCoreGridWidget::CellDescription(int index) const {
    return descriptionProvider_ ? descriptionProvider_(index) : QString();
}

std::optional<double> CpuCoreGridWidget::CellValue(int) const { return std::nullopt; }

QRect CpuCoreGridWidget::CellRect(int index) const {
    QListWidgetItem* tile = item(index);
    if (!tile) return QRect();
    return visualItemRect(tile).translated(viewport()->pos());
}

void CpuCoreGridWidget::SetHoveredRow(int row) {
    if (StoreIfChanged(hoveredRow_, row)) viewport()->update();
}

QString CpuCoreGridWidget::HoverText() const {
    if (hoveredRow_ < 0 || hoveredRow_ >= count() || !nameProvider_) return QString();
    return nameProvider_(hoveredRow_);
}

QRect CpuCoreGridWidget::HoverLabelRect() const {
    const QString text = HoverText();
    if (text.isEmpty()) return QRect();
    const double u = CurrentDesignMetrics().uiScale;
    const QSize textSize = QFontMetrics(CoreGridLabelFont(this)).size(Qt::TextSingleLine, text);
    const int labelWidth = textSize.width() + 2 * int(std::lround(6 * u));
    const int labelHeight = textSize.height() + 2 * int(std::lround(3 * u));
    const QRect tile = visualItemRect(item(hoveredRow_));
    const int centred = tile.left() + (tile.width() - labelWidth) / 2;
    const int room = viewport()->width() - labelWidth;
    int left = 0;
    if (room > 0 && centred > 0) left = std::min(centred, room);
    const int top = tile.top() >= labelHeight + kCoreGridLabelGap
                        ? tile.top() - labelHeight - kCoreGridLabelGap
                        : tile.top() + tile.height() + kCoreGridLabelGap;
    return QRect(left, top, labelWidth, labelHeight);
}

bool CpuCoreGridWidget::TilesCoverTheirCells() const {
    // Such tiles start from a frame composed over the viewport's solid ground that fills their
    // whole cell.
    return dynamic_cast<const CpuCoreGridDelegate*>(itemDelegate()) &&
           ViewportFillColor(viewport()).isValid();
}

const QRegion& CpuCoreGridWidget::ShownCells() {
    // The tiles' cells move only with the layout: kept for the tile count, tile size and
    // viewport size they were found for.
    std::vector<bool>& hidden = tileCells_.hiddenNow;
    hidden.assign(std::size_t(count()), false);
    for (int i = 0; i < count(); ++i) hidden[std::size_t(i)] = isRowHidden(i);
    if (tileCells_.count != count() || tileCells_.grid != gridSize() ||
        tileCells_.viewport != viewport()->size() || tileCells_.hidden != hidden) {
        tileCells_.count = count();
        tileCells_.grid = gridSize();
        tileCells_.viewport = viewport()->size();
        tileCells_.hidden = hidden;
        tileCells_.cells = QRegion();
        for (int i = 0; i < count(); ++i)
            if (!tileCells_.hidden[std::size_t(i)])
                tileCells_.cells += visualRect(indexFromItem(item(i)));
    }
    return tileCells_.cells;
}

QRect CpuCoreGridWidget::TimelineRect() {
    // One rectangle: the shown tiles fill whole rows but perhaps the last, and under a clip of
    // several rectangles Qt takes slower paths for every antialiased stroke and blend. The
    // ground beside the tiles does not move.
    return ShownCells().boundingRect() & viewport()->rect();
}

void CpuCoreGridWidget::PaintGroundBesideTiles(const QRegion& repainted, bool tilesCover) {
    if (!tilesCover) {
        FillGround(repainted);
        return;
    }
    FillGround(repainted - ShownCells());
}

void CpuCoreGridWidget::FillGround(const QRegion& area) {
    if (area.isEmpty()) return;
    QPainter painter(viewport());
    LayViewportGround(painter, viewport(), area);
}

void CpuCoreGridWidget::paintEvent(QPaintEvent* event) {
    // Every tile repaints on each step of the timeline: the viewport's ground is filled only
    // where no tile covers it, not under every tile first.
    const bool covered = TilesCoverTheirCells();
    // Tiles that no longer cover their cells get the ground under them too, until Qt fills it
    // again from the next paint on.
    if (viewport()->testAttribute(Qt::WA_OpaquePaintEvent))
        PaintGroundBesideTiles(event->region(), covered);
    KeepOpaquePaint(viewport(), covered);
    QListWidget::paintEvent(event);
    const QRect label = HoverLabelRect();
    if (label.isNull()) return;
    const double u = CurrentDesignMetrics().uiScale;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    QColor border = palette().color(QPalette::Mid);
    border.setAlpha(170);
    painter.setPen(QPen(border, 1));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRoundedRect(QRectF(label).adjusted(0.5, 0.5, -0.5, -0.5), 4 * u, 4 * u,
                            Qt::AbsoluteSize);
    painter.setFont(CoreGridLabelFont(this));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, HoverText());
}

void CpuCoreGridWidget::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    UpdateCellLayout();
}

bool CpuCoreGridWidget::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave) SetHoveredRow(-1);
    return QListWidget::viewportEvent(event);
}

}  // namespace kavo::host::linux_client
