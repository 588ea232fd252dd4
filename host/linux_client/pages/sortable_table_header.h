#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>

#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/table_columns.h"

class QMenu;
class QTableWidget;

namespace kavo::host::linux_client {

// The header of one catalogue table (Startup apps, Users, Services): a click sorts, a drag
// sizes a column, the context menu hides and shows columns. Hidden columns and user-set widths
// live in the settings; the sort does not outlive the window.
class SortableTableHeader {
  public:
    // `resort` runs when the user's sort changed, so the page reorders its rows.
    SortableTableHeader(ColumnTable table, QTableWidget* view, const PageContext& context,
                        std::function<void()> resort);
    // The configured header of a page's table: a sort change refreshes `page` from the
    // displayed sample. A change of selection re-reads the page's details through
    // `selectionChanged` and the action button through the context.
    static std::unique_ptr<SortableTableHeader> ForPage(ColumnTable table, QTableWidget* view,
                                                        const PageContext& context, Page& page,
                                                        std::function<void()> selectionChanged);

    QTableWidget* View() const { return view_; }
    TableSortState SortState() const { return sort_; }
    // True while the header itself moves sections, so those sizes are not the user's.
    bool Adjusting() const { return adjusting_; }

    // Lays the stored columns out and connects the header's clicks, drags and menu.
    void Configure();
    void ApplyStoredLayout();
    // Sizes each column without a stored width to its contents.
    void FitColumns();
    void OnSectionResized(int column, int oldSize, int newSize);
    void OnSortIndicatorChanged(int column, Qt::SortOrder order);
    void ShowColumnMenu(const QPoint& position);
    void FillColumnMenu(QMenu* menu);
    void SetColumnHidden(int column, bool hidden);

  private:
    ColumnTable table_;
    QTableWidget* view_;
    PageContext context_;
    std::function<void()> resort_;
    TableSortState sort_;
    bool adjusting_ = false;
    // Carries the header's connections, so none outlives this object.
    QObject lifetime_;
};

}  // namespace kavo::host::linux_client
