#pragma once

class QAbstractItemView;

namespace kavo::host::linux_client {

// Repaints what moves with the timeline in `view`: the graphs of a device list, the tiles of a
// core grid, the whole viewport of any other view.
void RepaintTimeline(QAbstractItemView& view);

}  // namespace kavo::host::linux_client
