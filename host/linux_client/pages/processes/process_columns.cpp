#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMenu>
#include <algorithm>
#include <cmath>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/processes/process_cell.h"
#include "host/linux_client/processes/process_tree_view.h"

// The Processes table's hidden columns and widths, kept in their own settings fields.
namespace kavo::host::linux_client {

namespace {

// Columns 0..11 with their design widths and the widest text each shows, so that at any text
// size a default width cuts neither its header nor a value with its unit. The Command column
// takes what is left.
struct ProcessColumnDefault {
    int designWidth;
    const char* widestText;
    bool bold = false;
    // Another user's process keeps its I/O counters to itself: the cell then reads "Access
    // denied" in the shown language.
    bool mayBeDenied = false;
};
constexpr ProcessColumnDefault kProcessColumnDefaults[] = {
    {220, nullptr, true},
    {70, "4194304"},
    {90, nullptr},
    {100, nullptr},
    {70, "100.0%"},
    {90, "1023.9 MB"},
    {90, "1023 MB/sec", false, true},
    {90, "1023 MB/sec", false, true},
    {70, "99999"},
    {90, "1023.9 GB"},
    {60, "99999"},
    {60, "-20"},
};

// Room the item view keeps around a cell's text.
constexpr int kProcessCellPadding = 12;

}  // namespace

int ProcessColumns::DefaultColumnWidth(int column) const {
    if (!page_.view_ || column < 0 || column >= int(std::size(kProcessColumnDefaults))) return 0;
    const ProcessColumnDefault& entry = kProcessColumnDefaults[column];
    const double scale = page_.context_.designScale ? page_.context_.designScale() : 1.0;
    QFont font = page_.view_->font();
    font.setBold(entry.bold);
    // The widest name is a group row, measured in the language it is shown in.
    const QString widest =
        column == 0 ? QCoreApplication::translate("ProcessTableModel", "Background processes") +
                          QStringLiteral(" (9999)")
                    : QString::fromUtf8(entry.widestText);
    const QFontMetricsF metrics(font);
    double advance = widest.isEmpty() ? 0.0 : metrics.horizontalAdvance(widest);
    if (entry.mayBeDenied)
        advance = std::max(advance, metrics.horizontalAdvance(ObservedValueStatusText(
                                        core::ObservedValueStatus::accessDenied)));
    int text = 0;
    if (advance > 0) text = int(std::ceil(advance)) + int(std::lround(kProcessCellPadding * scale));
    // The name column also holds the tree's indentation and its branch marks.
    if (column == 0) text += 2 * page_.view_->indentation();
    return std::max({int(std::lround(entry.designWidth * scale)), text,
                     page_.view_->header()->sectionSizeHint(column)});
}

void ProcessColumns::ApplyDefaultColumnWidths() {
    if (!page_.view_) return;
    QHeaderView* header = page_.view_->header();
    const core::SettingsRecord& settings = page_.Settings();
    const bool restoring = columnsRestoring_;
    columnsRestoring_ = true;
    for (int column = 0; column < int(std::size(kProcessColumnDefaults)); ++column) {
        // A width the user chose stays theirs.
        if (settings.processTableColumnWidths.contains(ProcessColumnId(column).toStdString()))
            continue;
        header->resizeSection(column, DefaultColumnWidth(column));
    }
    columnsRestoring_ = restoring;
}

void ProcessesPage::RestoreColumns() { columns_.RestoreColumns(); }

void ProcessColumns::RestoreColumns() {
    if (!page_.view_) return;
    QHeaderView* header = page_.view_->header();
    columnsRestoring_ = true;
    const core::SettingsRecord& settings = page_.Settings();
    std::vector<QString> ids;
    ids.reserve(settings.processTableHiddenColumns.size());
    for (const std::string& id : settings.processTableHiddenColumns)
        ids.push_back(QString::fromStdString(id));
    const std::set<int> hidden = HiddenProcessColumnsFromIds(ids);
    for (int column = 0; column < kProcessColumnCount; ++column)
        header->setSectionHidden(column, hidden.contains(column));
    for (const auto& [id, width] : settings.processTableColumnWidths) {
        const auto column = ProcessColumnFromId(QString::fromStdString(id));
        if (column && width != 0) page_.view_->setColumnWidth(*column, int(width));
    }
    columnsRestoring_ = false;

    header->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(header, &QWidget::customContextMenuRequested, &page_.lifetime_,
                     [this](const QPoint& position) { ShowColumnMenu(position); });
    QObject::connect(header, &QHeaderView::sectionResized, &page_.lifetime_,
                     [this](int logicalIndex, int oldSize, int newSize) {
                         SaveColumnWidth(logicalIndex, oldSize, newSize);
                     });
}

void ProcessColumns::ShowColumnMenu(QPoint position) {
    if (!page_.view_) return;
    QHeaderView* header = page_.view_->header();
    QAbstractItemModel* model = page_.view_->model();
    QMenu menu(page_.context_.dialogParent);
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
    QAction* chosen = page_.ExecMenu(menu, global);
    if (!chosen) return;
    SetColumnHidden(chosen->data().toInt(), !chosen->isChecked());
}

void ProcessColumns::SetColumnHidden(int column, bool hidden) {
    if (!page_.view_ || column < 1 || column >= kProcessColumnCount) return;
    QHeaderView* header = page_.view_->header();
    columnsRestoring_ = true;
    header->setSectionHidden(column, hidden);
    columnsRestoring_ = false;
    std::vector<std::string> ids;
    for (int section = 0; section < kProcessColumnCount; ++section) {
        if (header->isSectionHidden(section)) ids.push_back(ProcessColumnId(section).toStdString());
    }
    page_.SaveSettings([&ids](core::SettingsRecord& settings) {
        settings.processTableHiddenColumns = std::move(ids);
    });
}

void ProcessColumns::SaveColumnWidth(int logicalIndex, int oldSize, int newSize) {
    // Hiding and showing a section resizes it from or to 0; that is not a width to keep.
    if (columnsRestoring_ || oldSize == 0 || newSize == 0 || !page_.view_) return;
    const QHeaderView* header = page_.view_->header();
    // The rightmost visible section stretches with the view; its width is not the user's.
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical)) continue;
        if (logical == logicalIndex) return;
        break;
    }
    const QString id = ProcessColumnId(logicalIndex);
    if (id.isEmpty()) return;
    page_.SaveSettings([&id, newSize](core::SettingsRecord& settings) {
        settings.processTableColumnWidths[id.toStdString()] = std::uint32_t(newSize);
    });
}

}  // namespace kavo::host::linux_client
