/*
 * Narrows a timeline repaint to the part of the viewport that moves, which the view's delegate or
 * the view itself works out, and falls back to the whole viewport for other views.
 */
#include "host/linux_client/widgets/timeline_repaint.h"

#include <QAbstractItemView>

#include "host/linux_client/widgets/cpu_core_grid.h"
#include "host/linux_client/widgets/mini_graph_delegate.h"

namespace kavo::host::linux_client {

void RepaintTimeline(QAbstractItemView& view) {
    // A hidden view is painted whole when it is shown again.
    if (!view.isVisible()) return;
    // The delegate decides first, whatever the view's own type.
    if (const auto* rows = dynamic_cast<const MiniGraphDelegate*>(view.itemDelegate())) {
        view.viewport()->update(rows->TimelineRegion(view));
        return;
    }
    if (auto* grid = dynamic_cast<CpuCoreGridWidget*>(&view)) {
        grid->viewport()->update(grid->TimelineRect());
        return;
    }
    view.viewport()->update();
}

}  // namespace kavo::host::linux_client
