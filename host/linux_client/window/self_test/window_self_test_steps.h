#pragma once

#include <vector>

#include "host/linux_client/pages/table_columns.h"

namespace kavo::host::linux_client {

class TaskManagerWindow;

// The self-test's steps that drive the window's own widgets and put them back. They reach the
// window's parts as a friend, so the window itself carries no self-test methods.
struct WindowSelfTestSteps {
    // Walks each catalogue table's header: hides, widens, sorts and restores its columns.
    static bool ServicesPage(TaskManagerWindow& w);
    // Summary's keyboard order from the navigation rail into the page and back.
    static bool SummaryKeyboard(TaskManagerWindow& w);
    // The Benchmarks page's Return and Enter keys reach each pane's default action.
    static bool BenchmarksPage(TaskManagerWindow& w);
    // A locked screen stops every clock and the unlock restarts what ran.
    static bool SurfacePresence(TaskManagerWindow& w);
    // Each choice of the frame-rate box sets the meters' animation clock.
    static bool VisualFrameRate(TaskManagerWindow& w);

    // Refreshes catalogue table `table` from the displayed sample.
    static void RefreshSortableTable(TaskManagerWindow& w, int table);
    // The sort keys of `table`'s rows, in shown order, for column `column`.
    static std::vector<SortKey> CollectTableSortKeys(TaskManagerWindow& w, int table, int column);
};

}  // namespace kavo::host::linux_client
