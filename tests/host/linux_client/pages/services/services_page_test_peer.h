#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/linux_client/pages/services/services_page.h"

namespace kavo::host::linux_client {

// Reaches the Services page's private state: its rows and widgets, the pending actions, the
// action queue and the clock behind the pending deadlines.
struct ServicesPageTestPeer {
    static void SetClock(ServicesPage& page,
                         std::function<std::chrono::steady_clock::time_point()> clock) {
        page.clock_ = std::move(clock);
    }
    static const std::map<std::string, ServicesPage::PendingAction>& Pending(
        const ServicesPage& page) {
        return page.pending_;
    }
    static void MarkPending(ServicesPage& page, const std::string& unit, std::int32_t action) {
        page.pending_[unit].action = action;
    }
    static std::size_t QueuedRequests(ServicesPage& page) { return page.worker_.Waiting(); }
    static void SetRows(ServicesPage& page, std::vector<core::ServiceSnapshot> rows) {
        page.rows_ = std::move(rows);
    }
    static QStackedWidget* Stack(ServicesPage& page) { return page.stack_; }
    static DetailPaneWidget* Details(ServicesPage& page) { return page.details_; }
};

}  // namespace kavo::host::linux_client
