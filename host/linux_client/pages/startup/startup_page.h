#pragma once

#include <QString>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/inventory_records.h"
#include "host/linux_client/pages/catalogue_page.h"

class QPoint;

namespace kavo::host::linux_client {

// The Startup apps page: the programs the desktop starts at login, their details pane with
// facts about the program file, and the enable/disable toggle. The autostart inventory is read
// only every 30 seconds, so a toggled entry shows its new state at once and keeps it until the
// inventory reports that state or its deadline passes.
class StartupPage final : public CataloguePage {
  public:
    explicit StartupPage(PageContext context);

    QWidget* Build() override;
    std::optional<PageActionButton> ActionButton() const override;
    void RunAction() override { ToggleSelectedItem(); }

    void RefreshTable(const core::SystemSnapshot& s) override;
    void RefreshDetails() override;
    void FilterRows(const QString& text) override;
    void ToggleItem(const core::StartupItemSnapshot& item);
    void ToggleSelectedItem();
    void ShowContextMenu(const QPoint& point) override;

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

    std::vector<core::StartupItemSnapshot> rows_;
    // Keyed by entry file name: a user copy that shadows a machine entry keeps that name.
    std::map<std::string, PendingState> pending_;
};

}  // namespace kavo::host::linux_client
