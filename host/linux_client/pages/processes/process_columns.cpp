#include <QAction>
#include <QHeaderView>
#include <QMenu>

#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_tree_view.h"

// The Processes table's hidden columns and widths, kept in their own settings fields.
namespace kavo::host::linux_client {

void ProcessesPage::RestoreColumns() {
    if (!view_) return;
    QHeaderView* header = view_->header();
    columnsRestoring_ = true;
    const core::SettingsRecord& settings = Settings();
    std::vector<QString> ids;
    ids.reserve(settings.processTableHiddenColumns.size());
    for (const std::string& id : settings.processTableHiddenColumns)
        ids.push_back(QString::fromStdString(id));
    const std::set<int> hidden = HiddenProcessColumnsFromIds(ids);
    for (int column = 0; column < kProcessColumnCount; ++column)
        header->setSectionHidden(column, hidden.contains(column));
    for (const auto& [id, width] : settings.processTableColumnWidths) {
        const auto column = ProcessColumnFromId(QString::fromStdString(id));
        if (column && width != 0) view_->setColumnWidth(*column, int(width));
    }
    columnsRestoring_ = false;

    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(header, &QWidget::customContextMenuRequested, &lifetime_,
                     [this](const QPoint& position) { ShowColumnMenu(position); });
    QObject::connect(header, &QHeaderView::sectionResized, &lifetime_,
                     [this](int logicalIndex, int oldSize, int newSize) {
                         SaveColumnWidth(logicalIndex, oldSize, newSize);
                     });
}

void ProcessesPage::ShowColumnMenu(QPoint position) {
    if (!view_) return;
    QHeaderView* header = view_->header();
    QAbstractItemModel* model = view_->model();
    QMenu menu(context_.dialogParent);
    for (int column = 0; column < kProcessColumnCount; ++column) {
        const QString text =
            model ? model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()
                  : QString();
        QAction* entry = menu.addAction(text);
        entry->setCheckable(true);
        entry->setChecked(!header->isSectionHidden(column));
        entry->setEnabled(column != 0);
        entry->setData(column);
    }
    const QPoint global = header->mapToGlobal(position);
    QAction* chosen = ExecMenu(menu, global);
    if (!chosen) return;
    SetColumnHidden(chosen->data().toInt(), !chosen->isChecked());
}

void ProcessesPage::SetColumnHidden(int column, bool hidden) {
    if (!view_ || column < 1 || column >= kProcessColumnCount) return;
    QHeaderView* header = view_->header();
    columnsRestoring_ = true;
    header->setSectionHidden(column, hidden);
    columnsRestoring_ = false;
    std::vector<std::string> ids;
    for (int section = 0; section < kProcessColumnCount; ++section) {
        if (header->isSectionHidden(section)) ids.push_back(ProcessColumnId(section).toStdString());
    }
    SaveSettings([&ids](core::SettingsRecord& settings) {
        settings.processTableHiddenColumns = std::move(ids);
    });
}

void ProcessesPage::SaveColumnWidth(int logicalIndex, int oldSize, int newSize) {
    // Hiding and showing a section resizes it from or to 0; that is not a width to keep.
    if (columnsRestoring_ || oldSize == 0 || newSize == 0 || !view_) return;
    const QHeaderView* header = view_->header();
    // The rightmost visible section stretches with the view; its width is not the user's.
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical)) continue;
        if (logical == logicalIndex) return;
        break;
    }
    const QString id = ProcessColumnId(logicalIndex);
    if (id.isEmpty()) return;
    SaveSettings([&id, newSize](core::SettingsRecord& settings) {
        settings.processTableColumnWidths[id.toStdString()] = std::uint32_t(newSize);
    });
}

}  // namespace kavo::host::linux_client
