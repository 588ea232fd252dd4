#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/sortable_table_header.h"

class QPoint;
class QTableWidget;

namespace kavo::host::linux_client {

class DetailPaneWidget;

// A page that is one catalogue table above its details pane (Services, Startup apps, Users):
// each shown sample refreshes the table and then the details, the filter box filters the rows,
// and the table has a context menu and a header the user sorts by.
class CataloguePage : public Page {
  public:
    int Index() const override { return index_; }
    const char* Name() const override { return name_; }
    const char* FilterPlaceholder() const override { return filterPlaceholder_; }
    void Refresh(const core::SystemSnapshot& displayed) override;
    void ApplyFilter(const QString& text) override { FilterRows(text); }

    virtual void RefreshTable(const core::SystemSnapshot& snapshot) = 0;
    virtual void RefreshDetails() = 0;
    virtual void FilterRows(const QString& text) = 0;
    virtual void ShowContextMenu(const QPoint& point) = 0;

    SortableTableHeader* Header() const { return header_.get(); }
    QTableWidget* Table() const { return table_; }
    DetailPaneWidget* Details() const { return details_; }

  protected:
    // `filterPlaceholder` is a text of the "QMainWindow" translation context.
    CataloguePage(PageContext context, int index, const char* name, const char* filterPlaceholder);

    // The table with `labels`, named `objectName`, its visual column order kept under
    // `orderKey`, with its context menu; and the details pane.
    void BuildTable(const QStringList& labels, const QString& objectName, const char* orderKey);
    // The sortable header over the built table; a new selection re-reads the details.
    void AttachHeader(ColumnTable columns);

    PageContext context_;
    // Carries the page's connections and timers, so none outlives it.
    QObject lifetime_;
    QTableWidget* table_ = nullptr;
    DetailPaneWidget* details_ = nullptr;
    std::unique_ptr<SortableTableHeader> header_;

  private:
    int index_;
    const char* name_;
    const char* filterPlaceholder_;
};

}  // namespace kavo::host::linux_client
