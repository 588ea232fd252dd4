#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/inventory_records.h"
#include "host/linux_client/page_kit/request_worker.h"
#include "host/linux_client/page_kit/result_mailbox.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/services/service_actions.h"
#include "host/linux_client/pages/sortable_table_header.h"

class QPoint;
class QStackedWidget;
class QTableWidget;

namespace kavo::host::linux_client {

class DetailPaneWidget;

struct ServiceActionRequest {
    std::string unitName;
    std::int32_t command = 0;
    QString displayText;
};

// The Services page: the service table and its details pane, the notice shown when the
// service manager is not one the provider reads, and the start, stop and restart requests with
// their worker. A request the user made reads "Starting…" or "Stopping…" until a fresh service
// list confirms it or its deadline passes.
class ServicesPage final : public Page {
  public:
    explicit ServicesPage(PageContext context);
    ~ServicesPage() override;

    int Index() const override;
    const char* Name() const override { return "services"; }
    QWidget* Build() override;
    void Refresh(const core::SystemSnapshot& displayed) override;
    void ApplyFilter(const QString& text) override { FilterRows(text); }
    const char* FilterPlaceholder() const override;
    std::optional<PageActionButton> ActionButton() const override;
    void RunAction() override { ToggleSelectedService(); }
    void StartWorkers() override;
    void StopWorkers() override { worker_.Stop(); }
    void JoinWorkers() override { worker_.Join(); }
    int RunningWorkerCount() const override { return worker_.thread.joinable() ? 1 : 0; }

    // The table from `s`; rows are rebuilt only when a shown field or a pending state changed.
    void RefreshTable(const core::SystemSnapshot& s);
    void RefreshDetails();
    void UpdateRows();
    void FilterRows(const QString& text);
    // A queued start or stop shows as starting or stopping until the worker answers.
    core::ServiceState DisplayedState(const core::ServiceSnapshot& service) const;

    void QueueAction(const std::string& unitName, ServiceActionKind kind,
                     const QString& displayText);
    void ToggleSelectedService();
    void ShowContextMenu(const QPoint& point);
    void ApplyActionResult(const ServiceActionResult& result);
    void ExpirePendingAction(const std::string& unitName, ServiceActionKind kind,
                             std::chrono::steady_clock::time_point deadline);
    void ResampleWhileActionPending(const std::string& unitName);

    SortableTableHeader* Header() const { return header_.get(); }
    QTableWidget* Table() const { return table_; }
    // True while the page shows its notice in place of the table.
    bool ShowsUnreadableNotice() const;
    const std::vector<core::ServiceSnapshot>& Rows() const { return rows_; }

  private:
    friend struct ServicesPageTestPeer;

    struct PendingAction {
        std::int32_t action = 0;  // 0 start, 1 stop, 2 restart
        std::uint64_t generation = 0;
        bool completed = false;
        std::chrono::steady_clock::time_point deadline =
            std::chrono::steady_clock::time_point::max();
    };

    std::chrono::steady_clock::time_point Now() const;
    void ShowStatus(const QString& text);
    // The generation of the newest sample, 0 before the first.
    std::uint64_t LatestGeneration() const;
    QString StatusText(const core::ServiceSnapshot& service) const;
    // The selected row's service, or null.
    const core::ServiceSnapshot* SelectedService() const;
    void WorkerBody(std::stop_token stop);
    void ShowPendingChange();

    PageContext context_;
    // Carries the page's connections and timers, so none outlives it.
    QObject lifetime_;
    // The worker's reports; declared before the worker, which is joined first.
    ResultMailbox<ServiceActionResult> reports_{
        [this](ServiceActionResult report) { ApplyActionResult(report); }};
    QTableWidget* table_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    DetailPaneWidget* details_ = nullptr;
    std::unique_ptr<SortableTableHeader> header_;
    std::vector<core::ServiceSnapshot> rows_;
    std::map<std::string, PendingAction> pending_;
    // Tests stand a fake steady clock in for the pending actions' deadlines.
    std::function<std::chrono::steady_clock::time_point()> clock_;
    RequestWorker<ServiceActionRequest> worker_;
};

}  // namespace kavo::host::linux_client
