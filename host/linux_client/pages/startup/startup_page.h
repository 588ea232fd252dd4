#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/model/inventory_records.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/sortable_table_header.h"

class QPoint;
class QTableWidget;

namespace kavo::host::linux_client {

class DetailPaneWidget;

// The Startup apps page: the programs the desktop starts at login, their details pane with
// facts about the program file, and the enable/disable toggle.
class StartupPage final : public Page {
  public:
    explicit StartupPage(PageContext context);

    int Index() const override;
    const char* Name() const override { return "startup"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot& displayed) override;
    void ApplyFilter(const QString& text) override { FilterRows(text); }
    const char* FilterPlaceholder() const override;
    std::optional<PageActionButton> ActionButton() const override;
    void RunAction() override { ToggleSelectedItem(); }

    void RefreshTable(const core::SystemSnapshot& s);
    void RefreshDetails();
    void FilterRows(const QString& text);
    void ToggleItem(const core::StartupItemSnapshot& item);
    void ToggleSelectedItem();
    void ShowContextMenu(const QPoint& point);

    SortableTableHeader* Header() const { return header_.get(); }
    QTableWidget* Table() const { return table_; }
    DetailPaneWidget* Details() const { return details_; }
    const std::vector<core::StartupItemSnapshot>& Rows() const { return rows_; }

  private:
    PageContext context_;
    // Carries the page's connections, so none outlives it.
    QObject lifetime_;
    QTableWidget* table_ = nullptr;
    DetailPaneWidget* details_ = nullptr;
    std::unique_ptr<SortableTableHeader> header_;
    std::vector<core::StartupItemSnapshot> rows_;
};

}  // namespace kavo::host::linux_client
