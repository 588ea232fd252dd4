#pragma once

#include <QStringList>
#include <cstddef>
#include <functional>
#include <optional>

#include "host/linux_client/widgets/header_tool_tips.h"

class QHeaderView;
class QPoint;
class QTableView;
class QTableWidget;
class QWidget;

namespace kavo::host::linux_client {

class DetailPaneWidget;

// The common look of the catalogue tables: whole-row single selection, no grid, no editing,
// rows 30 design pixels high; they sort through their header handler, not the view.
void ConfigurePageTable(QTableView* view);

// The look of the inventory tables that sort themselves (Drivers, Installed Apps,
// Connections): whole-row single selection, no editing, alternating rows, sorting by the view,
// no row numbers and columns the user may move.
void ConfigureSortingTable(QTableView* view);

// An empty catalogue table with its column titles and the common look, titles as tool tips.
QTableWidget* MakeCatalogueTable(const QStringList& labels);

// An empty inventory table that sorts itself, named `objectName` and read as `accessibleName`,
// with its column titles, also as tool tips.
QTableWidget* MakeSortingTable(const QStringList& labels, const QString& objectName,
                               const QString& accessibleName, QWidget* parent);

// Keeps each section of `header` that is now in stretch mode at least as wide as its heading:
// where the fitted columns leave the stretched ones less than their headings need, those take
// their headings' width and the table scrolls sideways, and they stretch again once there is
// room. Call it after the resize modes are set.
void KeepStretchedHeadingsWhole(QHeaderView* header);

// The table above its details pane, without margins.
QWidget* MakeTableWithDetails(QWidget* table, DetailPaneWidget* pane);

// The row a context menu at `point` (viewport coordinates) is for: the row under it, else the
// current row; selected. Empty when that row is not one of the page's `rowCount` rows.
std::optional<std::size_t> SelectContextMenuRow(QTableWidget* table, const QPoint& point,
                                                std::size_t rowCount);

// Hides each of the first `rowCount` rows none of whose `texts` contains the trimmed `text`,
// ignoring case; an empty filter shows every row.
void FilterTableRows(QTableWidget* table, std::size_t rowCount, const QString& text,
                     const std::function<QStringList(std::size_t row)>& texts);

}  // namespace kavo::host::linux_client
