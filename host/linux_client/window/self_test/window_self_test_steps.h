#pragma once

#include <vector>

#include "host/linux_client/pages/table_columns.h"
#include "host/linux_client/window/self_test/self_test_links.h"

namespace kavo::host::linux_client {

class TaskManagerWindow;

// The self-test's steps that drive the window's own widgets and put them back. They reach the
// window through its public names and the links it gave the run, so the window itself carries no
// self-test methods.
struct WindowSelfTestSteps {
    // Walks each catalogue table's header: hides, widens, sorts and restores its columns.
    static bool ServicesPage(TaskManagerWindow& w, const SelfTestLinks& links);
    // Summary's keyboard order from the navigation rail into the page and back.
    static bool SummaryKeyboard(const SelfTestLinks& links);
    // The Benchmarks page's Return and Enter keys reach each pane's default action.
    static bool BenchmarksPage(const SelfTestLinks& links);
    // A locked screen stops every clock and the unlock restarts what ran.
    static bool SurfacePresence(TaskManagerWindow& w, const SelfTestLinks& links);
    // Each choice of the frame-rate box sets the meters' animation clock.
    static bool VisualFrameRate(TaskManagerWindow& w, const SelfTestLinks& links);

    // Refreshes catalogue table `table` from the displayed sample.
    static void RefreshSortableTable(const SelfTestLinks& links, int table);
    // The sort keys of `table`'s rows, in shown order, for column `column`.
    static std::vector<SortKey> CollectTableSortKeys(const SelfTestLinks& links, int table,
                                                     int column);
};

}  // namespace kavo::host::linux_client
