#pragma once

#include <QModelIndex>
#include <QRect>
#include <vector>

#include "core/model/process_snapshot.h"
#include "host/linux_client/processes/process_table_model.h"

class QTreeView;

namespace kavo::host::linux_client {

class ProcessFilterProxyModel;

// What one frame of the highlight clock repaints: the lit cells and fading rows on screen whose
// painted alpha changed, merged into as few rectangles as they allow. Its lists are kept from
// frame to frame, so a frame allocates nothing once they have grown to the rows on screen.
class HighlightRepaint {
  public:
    // The viewport rectangles to repaint now, valid until the next call.
    const std::vector<QRect>& Plan(const QTreeView& view, const ProcessFilterProxyModel& proxy,
                                   ProcessTableModel& model);

  private:
    struct ShownRow {
        core::ProcessKey key;
        QModelIndex index;
        int top = 0;
        int height = 0;
    };
    void CollectShownRows(const QTreeView& view, const ProcessFilterProxyModel& proxy);
    const ShownRow* RowOf(const core::ProcessKey& key) const;
    void MergeRects();

    std::vector<ShownRow> rows_;
    std::vector<core::ProcessKey> keys_;
    ProcessHighlightChanges changes_;
    std::vector<QRect> rects_;
};

}  // namespace kavo::host::linux_client
