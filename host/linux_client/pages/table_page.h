#pragma once

#include <QStringList>

#include "host/linux_client/widgets/header_tool_tips.h"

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

// The table above its details pane, without margins.
QWidget* MakeTableWithDetails(QWidget* table, DetailPaneWidget* pane);

}  // namespace kavo::host::linux_client
