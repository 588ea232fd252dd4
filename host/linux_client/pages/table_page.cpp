#include "host/linux_client/pages/table_page.h"

#include <QHeaderView>
#include <QPoint>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/detail_pane_widget.h"
#include "host/linux_client/widgets/focus_ring.h"
#include "host/linux_client/widgets/marginless_box.h"
#include "host/linux_client/widgets/painting.h"

namespace kavo::host::linux_client {

void ConfigurePageTable(QTableView* view) {
    view->setAlternatingRowColors(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(false);
    view->verticalHeader()->hide();
    view->setProperty("kavoDesignRowHeight", 30);
    view->verticalHeader()->setDefaultSectionSize(
        int(std::lround(30 * CurrentDesignMetrics().uiScale)));
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->setSortingEnabled(false);
    KeepViewportGroundOpaque(view);
}

void ConfigureSortingTable(QTableView* view) {
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setSortingEnabled(true);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionsMovable(true);
    KeepViewportGroundOpaque(view);
}

QTableWidget* MakeCatalogueTable(const QStringList& labels) {
    auto* table = new QTableWidget(0, int(labels.size()));
    table->setHorizontalHeaderLabels(labels);
    SetHeaderToolTips(table);
    ConfigurePageTable(table);
    return table;
}

QTableWidget* MakeSortingTable(const QStringList& labels, const QString& objectName,
                               const QString& accessibleName, QWidget* parent) {
    auto* table = new QTableWidget(0, int(labels.size()), parent);
    table->setObjectName(objectName);
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(labels);
    SetHeaderToolTips(table);
    ConfigureSortingTable(table);
    return table;
}

QWidget* MakeTableWithDetails(QWidget* table, DetailPaneWidget* pane) {
    // An empty table, or one whose current row is out of sight, shows Tab's arrival no other way.
    AttachKeyboardFocusRing(table, 2);
    auto* page = new QWidget;
    auto* layout = MarginlessBox<QVBoxLayout>(page, 0);
    layout->addWidget(table, 1);
    layout->addWidget(pane, 0);
    return page;
}

std::optional<std::size_t> SelectContextMenuRow(QTableWidget* table, const QPoint& point,
                                                std::size_t rowCount) {
    if (!table) return std::nullopt;
    int row = table->rowAt(point.y());
    if (row < 0) row = table->currentRow();
    if (row < 0 || std::size_t(row) >= rowCount) return std::nullopt;
    table->selectRow(row);
    return std::size_t(row);
}

void FilterTableRows(QTableWidget* table, std::size_t rowCount, const QString& text,
                     const std::function<QStringList(std::size_t row)>& texts) {
    if (!table) return;
    const QString needle = text.trimmed();
    const auto matches = [&](std::size_t row) {
        if (needle.isEmpty()) return true;
        const QStringList candidates = texts(row);
        return std::any_of(candidates.begin(), candidates.end(), [&](const QString& candidate) {
            return candidate.contains(needle, Qt::CaseInsensitive);
        });
    };
    for (std::size_t i = 0; i < rowCount && int(i) < table->rowCount(); ++i)
        table->setRowHidden(int(i), !matches(i));
}

}  // namespace kavo::host::linux_client
