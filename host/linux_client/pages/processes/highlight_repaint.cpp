#include "host/linux_client/pages/processes/highlight_repaint.h"

#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <tuple>

#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_filter_proxy.h"

namespace kavo::host::linux_client {

void HighlightRepaint::CollectShownRows(const QTreeView& view,
                                        const ProcessFilterProxyModel& proxy) {
    rows_.clear();
    keys_.clear();
    // Finding a process's row walks the view's rows, so the rows on screen are walked once and
    // the changes looked up among them.
    const int bottom = view.viewport()->height();
    for (QModelIndex row = view.indexAt(QPoint(0, 0)); row.isValid(); row = view.indexBelow(row)) {
        const QRect cell = view.visualRect(row);
        if (!cell.isValid() || cell.top() >= bottom) break;
        if (const std::optional<core::ProcessKey> key = proxy.ProcessKeyAt(row))
            rows_.push_back({*key, row, cell.top(), cell.height()});
    }
    std::sort(rows_.begin(), rows_.end(),
              [](const ShownRow& a, const ShownRow& b) { return a.key < b.key; });
    for (const ShownRow& row : rows_) keys_.push_back(row.key);
}

const HighlightRepaint::ShownRow* HighlightRepaint::RowOf(const core::ProcessKey& key) const {
    const auto found = std::lower_bound(
        rows_.begin(), rows_.end(), key,
        [](const ShownRow& row, const core::ProcessKey& wanted) { return row.key < wanted; });
    return found != rows_.end() && found->key == key ? &*found : nullptr;
}

const std::vector<QRect>& HighlightRepaint::Plan(const QTreeView& view,
                                                 const ProcessFilterProxyModel& proxy,
                                                 ProcessTableModel& model) {
    rects_.clear();
    CollectShownRows(view, proxy);
    model.CollectShownHighlights(keys_, changes_);
    // An exited row's colour lies under every column and the branches before the first, and
    // nowhere right of the last column: that is all its fade changes.
    const QHeaderView* header = view.header();
    const int rowRight =
        std::min(view.viewport()->width(), header->length() - header->offset()) - 1;
    for (const core::ProcessKey& key : changes_.exited) {
        if (const ShownRow* row = RowOf(key); row && rowRight >= 0)
            rects_.push_back(
                QRect(QPoint(0, row->top), QPoint(rowRight, row->top + row->height - 1)));
    }
    for (const auto& [keys, column] :
         {std::pair{&changes_.cpu, kCpuColumn}, {&changes_.memory, kMemoryColumn}}) {
        for (const core::ProcessKey& key : *keys) {
            const ShownRow* row = RowOf(key);
            if (!row) continue;
            const QRect cell = view.visualRect(row->index.siblingAtColumn(column));
            if (cell.isValid()) rects_.push_back(cell);
        }
    }
    MergeRects();
    return rects_;
}

namespace {

// Sorts `rects` by `order` and folds each into the one before it wherever `joins` can.
template <typename Order, typename Joins>
void JoinRuns(std::vector<QRect>& rects, Order order, Joins joins) {
    std::sort(rects.begin(), rects.end(), order);
    std::size_t kept = 0;
    for (std::size_t i = 1; i < rects.size(); ++i) {
        if (!joins(rects[kept], rects[i])) rects[++kept] = rects[i];
    }
    rects.resize(kept + 1);
}

}  // namespace

void HighlightRepaint::MergeRects() {
    if (rects_.size() < 2) return;
    // The CPU and Memory cells of one row become one rectangle, then cells of one column in
    // consecutive rows. Scattered cells stay apart: a rectangle around them would repaint every
    // row between them, lit or not.
    JoinRuns(
        rects_,
        [](const QRect& a, const QRect& b) {
            return std::tuple(a.top(), a.bottom(), a.left()) <
                   std::tuple(b.top(), b.bottom(), b.left());
        },
        [](QRect& last, const QRect& next) {
            if (next.top() != last.top() || next.bottom() != last.bottom() ||
                next.left() > last.right() + 1)
                return false;
            last.setRight(std::max(last.right(), next.right()));
            return true;
        });
    JoinRuns(
        rects_,
        [](const QRect& a, const QRect& b) {
            return std::tuple(a.left(), a.right(), a.top()) <
                   std::tuple(b.left(), b.right(), b.top());
        },
        [](QRect& last, const QRect& next) {
            if (next.left() != last.left() || next.right() != last.right() ||
                next.top() > last.bottom() + 1)
                return false;
            last.setBottom(std::max(last.bottom(), next.bottom()));
            return true;
        });
    // Containment carries over, so a cell inside a band that is itself inside a wider one is
    // still found once the middle one is dropped.
    for (QRect& cell : rects_) {
        const bool inside = std::any_of(rects_.begin(), rects_.end(), [&](const QRect& band) {
            return &band != &cell && !band.isNull() && band.contains(cell);
        });
        if (inside) cell = QRect();
    }
    std::erase_if(rects_, [](const QRect& rect) { return rect.isNull(); });
}

}  // namespace kavo::host::linux_client
