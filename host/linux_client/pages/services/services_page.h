#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/inventory_records.h"
#include "host/linux_client/page_kit/request_worker.h"
#include "host/linux_client/page_kit/result_mailbox.h"
#include "host/linux_client/pages/catalogue_page.h"
#include "host/linux_client/pages/services/service_actions.h"

class QPoint;
class QStackedWidget;

namespace kavo::host::linux_client {

struct ServiceActionRequest {
    std::string unitName;
    std::int32_t command = 0;
    QString displayText;
};

// The Services page: the service table and its details pane, the notice shown when the
// service manager is not one the provider reads, and the start, stop and restart requests with
// their worker. A request the user made reads "Starting…" or "Stopping…" until a fresh service
// list confirms it or its deadline passes.
class ServicesPage final : public CataloguePage {
  public:
    explicit ServicesPage(PageContext context);
    ~ServicesPage() override;

    QWidget* Build() override;
    std::optional<PageActionButton> ActionButton() const override;
    void RunAction() override { ToggleSelectedService(); }
    void StartWorkers() override;
    void StopWorkers() override { worker_.Stop(); }
    void JoinWorkers() override { worker_.Join(); }
    int RunningWorkerCount() const override { return worker_.thread.joinable() ? 1 : 0; }

    // The table from `s`; rows are rebuilt only when a shown field or a pending state changed.
    void RefreshTable(const core::SystemSnapshot& s) override;
    void RefreshDetails() override;
    void UpdateRows();
    void FilterRows(const QString& text) override;
    // A queued start or stop shows as starting or stopping until the worker answers.
    core::ServiceState DisplayedState(const core::ServiceSnapshot& service) const;

    void QueueAction(const std::string& unitName, ServiceActionKind kind,
                     const QString& displayText);
    void ToggleSelectedService();
    void ShowContextMenu(const QPoint& point) override;
    void ApplyActionResult(const ServiceActionResult& result);
    void ExpirePendingAction(const std::string& unitName, ServiceActionKind kind,
                             std::chrono::steady_clock::time_point deadline);
    void ResampleWhileActionPending(const std::string& unitName);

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

    // The worker's reports; declared before the worker, which is joined first.
    ResultMailbox<ServiceActionResult> reports_{
        [this](ServiceActionResult report) { ApplyActionResult(report); }};
    QStackedWidget* stack_ = nullptr;
    std::vector<core::ServiceSnapshot> rows_;
    std::map<std::string, PendingAction> pending_;
    // Tests stand a fake steady clock in for the pending actions' deadlines.
    std::function<std::chrono::steady_clock::time_point()> clock_;
    RequestWorker<ServiceActionRequest> worker_;
};

}  // namespace kavo::host::linux_client
