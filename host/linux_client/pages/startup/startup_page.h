#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/inventory_records.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/sortable_table_header.h"

class QPoint;
class QTableWidget;

namespace kavo::host::linux_client {

class DetailPaneWidget;

// The Startup apps page: the programs the desktop starts at login, their details pane with
// facts about the program file, and the enable/disable toggle. The autostart inventory is read
// only every 30 seconds, so a toggled entry shows its new state at once and keeps it until the
// inventory reports that state or its deadline passes.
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
    struct PendingState {
        core::StartupState state = core::StartupState::enabled;
        std::chrono::steady_clock::time_point deadline;
    };

    std::chrono::steady_clock::time_point Now() const;
    // Shows the pending states over the inventory's rows and forgets those it confirmed.
    void ApplyPendingStates();
    void SetStateCell(int row, core::StartupState state);
    // Shows `state` for the entry now, until the inventory confirms it.
    void MarkPendingState(const std::string& entryName, core::StartupState state);

    PageContext context_;
    // Carries the page's connections, so none outlives it.
    QObject lifetime_;
    QTableWidget* table_ = nullptr;
    DetailPaneWidget* details_ = nullptr;
    std::unique_ptr<SortableTableHeader> header_;
    std::vector<core::StartupItemSnapshot> rows_;
    // Keyed by entry file name: a user copy that shadows a machine entry keeps that name.
    std::map<std::string, PendingState> pending_;
};

}  // namespace kavo::host::linux_client
