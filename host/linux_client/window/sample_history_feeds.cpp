/*
 * Turns one telemetry sample into new points on the graph histories, in one pass for the devices
 * and one for the processors. Both methods pack the sample time, cadence, capacity and the
 * timeline's due flag into a feed, then hand it with histories_ and their own values to the free
 * function of the same name.
 */
#include <QStackedWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "host/linux_client/page_kit/graph_history.h"
#include "host/linux_client/page_kit/sample_histories.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/readings/telemetry_overlay.h"
#include "host/linux_client/window/task_manager_window.h"

namespace kavo::host::linux_client {
namespace {

HistoryFeed MakeHistoryFeed(std::int64_t sampledAt, std::int64_t requestedInterval,
                            std::uint64_t capacity, bool due) {
    HistoryFeed feed;
    // The time is cast to unsigned only when positive: -1 would otherwise wrap to a huge
    // timestamp, so zero and negative times both become 0.
    feed.sampledAt = sampledAt > 0 ? std::uint64_t(sampledAt) : 0;
    feed.requestedInterval = requestedInterval;
    feed.capacity = capacity;
    feed.due = due;
    return feed;
}

}  // namespace

void TaskManagerWindow::AppendDeviceHistories(std::int64_t sampledAt,
                                              const core::SystemSnapshot& snapshot) {
    const HistoryFeed feed = MakeHistoryFeed(sampledAt, snapshot.cadenceNs, HistoryCapacity(),
                                             timeline_.historyAppendDue);
    const core::ObservedValue<double> kernel =
        FindTelemetryValue(snapshot, "cpu:package:0", "cpu.package.utilization.kernel_pct",
                           snapshot.system.cpuKernelPercent);
    // The namespace qualifier is needed: inside this member, the unqualified name would find the
    // member itself and hide the free function.
    linux_client::AppendDeviceHistories(histories_, devices_, kernel, feed);
}

void TaskManagerWindow::AppendProcessorHistories(std::int64_t sampledAt,
                                                 const core::SystemSnapshot& snapshot) {
    const HistoryFeed feed = MakeHistoryFeed(sampledAt, snapshot.cadenceNs, HistoryCapacity(),
                                             timeline_.historyAppendDue);
    const core::SystemRecord system = OverlaySystemTelemetry(snapshot);
    linux_client::AppendProcessorHistories(histories_, system.logicalProcessors, feed);
}

}  // namespace kavo::host::linux_client
