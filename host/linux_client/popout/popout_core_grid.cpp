/*
 * Draws one small square per load value and gives the same values to accessibility code. SetCells
 * and SetColors store new data and ask for a repaint; paintEvent later fills the exposed squares
 * from what is stored. Painting and partial updates both take their positions from CellRect, so a
 * changed square is repainted exactly where it was drawn.
 */
#include "host/linux_client/popout/popout_core_grid.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kCellPitch = 6;
constexpr int kCellSide = 4;

// The cell's share of full load; unknown and non-finite loads paint as idle.
double CellLoad(const std::optional<double>& value) {
    if (!value || !std::isfinite(*value)) return 0.0;
    return std::clamp(*value / 100.0, 0.0, 1.0);
}

}  // namespace

PopoutCoreGridWidget::PopoutCoreGridWidget(QWidget* parent) : QWidget(parent) {}

int PopoutCoreGridWidget::CellsPerRow(int width) {
    // Two squares need 4 + 2 + 4 = 10 pixels. The added 2 stands for the gap the last square does
    // without: 100 gives 102 / 6 = 17. The minimum of 1 keeps CellRect from dividing by zero.
    return width >= 10 ? (width + 2) / kCellPitch : 1;
}

void PopoutCoreGridWidget::SetCells(const std::vector<std::optional<double>>& cells) {
    // Another count can change the rows and the centring, so the whole grid is repainted.
    if (cells.size() != cells_.size()) {
        cells_ = cells;
        update();
        return;
    }
    // Only the squares whose colour moves are repainted.
    QRegion changed;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Loads are compared as painted: going from unknown to 0, or from 100 to 120, repaints
        // nothing, yet the new value is still stored for CellDescription.
        if (CellLoad(cells[i]) != CellLoad(cells_[i])) changed += CellRect(int(i));
        cells_[i] = cells[i];
    }
    if (!changed.isEmpty()) update(changed);
}

void PopoutCoreGridWidget::SetColors(const QColor& cold, const QColor& hot) {
    if (cold == coldColor_ && hot == hotColor_) return;
    coldColor_ = cold;
    hotColor_ = hot;
    update();
}

bool PopoutCoreGridWidget::HasCellValues() const { return true; }

int PopoutCoreGridWidget::CellCount() const { return int(cells_.size()); }

QString PopoutCoreGridWidget::CellName(int index) const {
    return QCoreApplication::translate("QObject", "CPU %1").arg(index);
}

QString PopoutCoreGridWidget::CellDescription(int index) const {
    const std::optional<double> value = CellValue(index);
    if (!value || !std::isfinite(*value))
        return QCoreApplication::translate("QObject", "Unavailable");
    return QString::asprintf("%.1f%%", *value);
}

std::optional<double> PopoutCoreGridWidget::CellValue(int index) const {
    if (index < 0 || index >= CellCount()) return std::nullopt;
    return cells_[std::size_t(index)];
}

QRect PopoutCoreGridWidget::CellRect(int index) const {
    const int count = CellCount();
    if (index < 0 || index >= count) return {};
    const int w = width();
    const int perRow = CellsPerRow(w);
    const int row = index / perRow;
    const int place = index % perRow;
    // The last row may be short. With 20 cells in 100 pixels, row 1 holds 3, which span 16 pixels
    // and start at (100 - 16) / 2 = 42.
    const int inRow = std::min(perRow, count - row * perRow);
    const int x = kCellPitch * place + (w - (kCellPitch * inRow - 2)) / 2;
    return {x, kCellPitch * row, kCellSide, kCellSide};
}

void PopoutCoreGridWidget::paintEvent(QPaintEvent* event) {
    if (cells_.empty()) return;
    QPainter painter(this);
    const QRect exposed = event->rect();
    for (int i = 0; i < CellCount(); ++i) {
        const QRect cell = CellRect(i);
        if (!exposed.intersects(cell)) continue;
        painter.fillRect(cell, BlendColors(coldColor_, hotColor_, CellLoad(cells_[std::size_t(i)]),
                                           ColorBlend::clampedWithAlpha));
    }
}

}  // namespace kavo::host::linux_client
