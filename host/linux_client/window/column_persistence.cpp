#include <QAction>
#include <QHeaderView>
#include <QMenu>

#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/window/task_manager_window.h"

// The Processes table's hidden columns and widths, kept in their own settings fields, and the
// header states the table pages keep in the window's settings map.
namespace kavo::host::linux_client {

void TaskManagerWindow::RestoreProcessColumns() {
    if (!processView_) return;
    QHeaderView* header = processView_->header();
    processColumnsRestoring_ = true;
    std::vector<QString> ids;
    ids.reserve(liveSettings_.processTableHiddenColumns.size());
    for (const std::string& id : liveSettings_.processTableHiddenColumns)
        ids.push_back(QString::fromStdString(id));
    const std::set<int> hidden = HiddenProcessColumnsFromIds(ids);
    for (int column = 0; column < kProcessColumnCount; ++column)
        header->setSectionHidden(column, hidden.contains(column));
    for (const auto& [id, width] : liveSettings_.processTableColumnWidths) {
        const auto column = ProcessColumnFromId(QString::fromStdString(id));
        if (column && width != 0) processView_->setColumnWidth(*column, int(width));
    }
    processColumnsRestoring_ = false;

    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(header, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& position) { ShowProcessColumnMenu(position); });
    QObject::connect(header, &QHeaderView::sectionResized, this,
                     [this](int logicalIndex, int oldSize, int newSize) {
                         SaveProcessColumnWidth(logicalIndex, oldSize, newSize);
                     });
}

void TaskManagerWindow::ShowProcessColumnMenu(QPoint position) {
    if (!processView_) return;
    QHeaderView* header = processView_->header();
    QAbstractItemModel* model = processView_->model();
    QMenu menu(this);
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
    QAction* chosen = seams_.execMenu ? seams_.execMenu(menu, global) : menu.exec(global);
    if (!chosen) return;
    SetProcessColumnHidden(chosen->data().toInt(), !chosen->isChecked());
}

void TaskManagerWindow::SetProcessColumnHidden(int column, bool hidden) {
    if (!processView_ || column < 1 || column >= kProcessColumnCount) return;
    QHeaderView* header = processView_->header();
    processColumnsRestoring_ = true;
    header->setSectionHidden(column, hidden);
    processColumnsRestoring_ = false;
    std::vector<std::string> ids;
    for (int section = 0; section < kProcessColumnCount; ++section) {
        if (header->isSectionHidden(section)) ids.push_back(ProcessColumnId(section).toStdString());
    }
    liveSettings_.processTableHiddenColumns = std::move(ids);
    RequestSettingsSave();
}

void TaskManagerWindow::SaveProcessColumnWidth(int logicalIndex, int oldSize, int newSize) {
    // Hiding and showing a section resizes it from or to 0; that is not a width to keep.
    if (processColumnsRestoring_ || oldSize == 0 || newSize == 0 || !processView_) return;
    const QHeaderView* header = processView_->header();
    // The rightmost visible section stretches with the view; its width is not the user's.
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical)) continue;
        if (logical == logicalIndex) return;
        break;
    }
    const QString id = ProcessColumnId(logicalIndex);
    if (id.isEmpty()) return;
    liveSettings_.processTableColumnWidths[id.toStdString()] = std::uint32_t(newSize);
    RequestSettingsSave();
}

void TaskManagerWindow::SaveHeaderState(const char* key, QHeaderView* header) {
    if (!header) return;
    liveSettings_.extraStrings[key] = header->saveState().toBase64().toStdString();
    RequestSettingsSave();
}

}  // namespace kavo::host::linux_client
