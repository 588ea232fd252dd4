#pragma once

#include <QSortFilterProxyModel>
#include <optional>

#include "host/linux_client/processes/process_table_model.h"

namespace kavo::host::linux_client {

// Filter box and sort order of the process tree, plus the key queries the commands use.
// Re-sorts only when asked, so rows never move under the pointer between samples.
class ProcessFilterProxyModel : public QSortFilterProxyModel {
  public:
    ProcessFilterProxyModel(ProcessTableModel* source, QObject* parent = nullptr);
    ~ProcessFilterProxyModel() override;

    void SetFilterText(const QString& text);
    const QString& FilterText() const { return filter_text_; }
    void RefreshFilter() {
        sort_stale_ = true;
        invalidateFilter();
    }
    // Sorts unless the rows already stand in this order: nothing in the model moved or changed
    // since the last sort by the same column and order, or what changed left every level in
    // order. A sort relays out the whole tree and its header, so it is skipped when it would
    // move nothing.
    void SortIfStale(int column, Qt::SortOrder order);

    std::optional<core::ProcessKey> ProcessKeyAt(const QModelIndex& index) const;
    std::optional<std::uint32_t> GroupIdAt(const QModelIndex& index) const;
    QModelIndex IndexOfProcess(const core::ProcessKey& key) const;
    bool AcceptsSourceIndex(const QModelIndex& sourceIndex) const;

    // Maps the index once for all the roles a painted cell asks for.
    void multiData(const QModelIndex& index, QModelRoleDataSpan roleDataSpan) const override;

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  private:
    // Whether no two neighbouring rows under `parent`, or under any of its descendants, stand
    // against the current sort column and order; a stable sort of such rows moves none.
    bool InSortOrder(const QModelIndex& parent) const;

    ProcessTableModel* source_;
    QString filter_text_;
    bool sort_stale_ = true;
};

}  // namespace kavo::host::linux_client
