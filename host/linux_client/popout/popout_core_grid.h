#pragma once

#include <QColor>
#include <QWidget>
#include <optional>
#include <vector>

#include "host/linux_client/widgets/cell_grid_accessible.h"

// The popout's per-core heat map: one 4-pixel square per logical processor, 2 pixels apart,
// each row centred, coloured from idle to fully busy. Lengths are plain pixels.
namespace kavo::host::linux_client {

class PopoutCoreGridWidget : public QWidget, public AccessibleCellGrid {
  public:
    explicit PopoutCoreGridWidget(QWidget* parent = nullptr);

    // Repaints only when something it draws changed.
    void SetCells(const std::vector<std::optional<double>>& cells);
    void SetColors(const QColor& cold, const QColor& hot);
    const std::vector<std::optional<double>>& Cells() const { return cells_; }

    bool HasCellValues() const override;
    int CellCount() const override;
    QString CellName(int index) const override;
    QString CellDescription(int index) const override;
    std::optional<double> CellValue(int index) const override;
    QRect CellRect(int index) const override;

    // Squares per row of a grid `width` pixels wide.
    static int CellsPerRow(int width);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<std::optional<double>> cells_;
    QColor coldColor_;
    QColor hotColor_;
};

}  // namespace kavo::host::linux_client
