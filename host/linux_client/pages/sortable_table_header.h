#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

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
    // Sizes each column without a stored width to its contents. Measuring every cell costs
    // more than the rest of a refresh, so nothing is measured when neither the table's contents
    // nor what the widths depend on changed since the last fit.
    void FitColumns();
    void OnSectionResized(int column, int oldSize, int newSize);
    void OnSortIndicatorChanged(int column, Qt::SortOrder order);
    void ShowColumnMenu(const QPoint& position);
    void FillColumnMenu(QMenu* menu);
    void SetColumnHidden(int column, bool hidden);

  private:
    // What the fitted widths depend on besides the cells' data.
    struct FitInputs {
        std::vector<bool> fitted;
        std::vector<bool> hiddenRows;
        int columns = 0;
        int firstRowShown = 0;
        QSize viewport;
        bool visible = false;
        int sortColumn = -1;
        int sortOrder = 0;
        QFont font;
        QFont headerFont;
        const void* style = nullptr;

        bool operator==(const FitInputs&) const = default;
    };
    void WatchContents();

    ColumnTable table_;
    QTableWidget* view_;
    PageContext context_;
    std::function<void()> resort_;
    TableSortState sort_;
    bool adjusting_ = false;
    // Set by any change of the cells or headers; cleared by a fit.
    bool contentsChanged_ = true;
    FitInputs fitted_;
    // Carries the header's connections, so none outlives this object.
    QObject lifetime_;
};

}  // namespace kavo::host::linux_client
