#pragma once

#include <QListWidget>
#include <QRegion>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "host/linux_client/widgets/cell_grid_accessible.h"

namespace kavo::host::linux_client {

// Equal square tiles, one per logical processor or GPU engine, packed as large as the widget
// allows. The owner installs the delegate that draws the tiles and fills one placeholder item
// per tile; the grid adds the layout, a label naming the hovered tile, and the cells that a
// screen reader walks.
class CpuCoreGridWidget : public QListWidget, public AccessibleCellGrid {
  public:
    using CellTextProvider = std::function<QString(int)>;

    explicit CpuCoreGridWidget(QWidget* parent = nullptr);
    ~CpuCoreGridWidget() override;

    // Recomputes the tile size and the centring margins; call after changing the item count.
    void UpdateCellLayout();
    // The name is both the tile's accessible name and its hover label.
    void SetCellNameProvider(CellTextProvider provider) noexcept;
    // The tile's accessible description and spoken value.
    void SetCellDescriptionProvider(CellTextProvider provider) noexcept;

    bool HasCellValues() const override;
    int CellCount() const override;
    QString CellName(int index) const override;
    QString CellDescription(int index) const override;
    std::optional<double> CellValue(int index) const override;
    QRect CellRect(int index) const override;

    // Where the hover label of the hovered tile goes, in viewport coordinates; null when none
    // is drawn.
    QRect HoverLabelRect() const;

    // What moves with the timeline, in viewport coordinates: the shown tiles.
    QRect TimelineRect();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

  private:
    // Whether every tile paints its whole cell opaque, so the ground under it need not be
    // filled first.
    bool TilesCoverTheirCells() const;
    // Fills the viewport's ground in `repainted`, outside every shown tile's cell when
    // `tilesCover`.
    void PaintGroundBesideTiles(const QRegion& repainted, bool tilesCover);
    void FillGround(const QRegion& area);
    // The shown tiles' cells, in viewport coordinates.
    const QRegion& ShownCells();
    void SetHoveredRow(int row);
    QString HoverText() const;

    // The shown tiles' cells, in viewport coordinates, and the layout they were found for.
    struct TileCells {
        int count = -1;
        QSize grid, viewport;
        std::vector<bool> hidden;
        QRegion cells;
        std::vector<bool> hiddenNow;  // this paint's, kept for its storage
    };
    TileCells tileCells_;
    CellTextProvider nameProvider_;
    CellTextProvider descriptionProvider_;
    int hoveredRow_ = -1;
};

}  // namespace kavo::host::linux_client
