/*
 * Lists saved scans in a two-column table and turns clicks, key moves and menu choices into calls
 * on the owner's callbacks. The vector of entries is the one source: each change to it ends in a
 * full rebuild of the table, so a table row and the entry at the same index belong together. The
 * rebuild carries the selection over by scan id, and a flag keeps the selection changes it makes
 * from opening a scan. Deleting and clearing only tell the owner; the list itself changes when the
 * owner calls back in to set, remove or clear entries.
 */
#include "host/linux_client/diskspace/disk_space_history_widget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "host/linux_client/diskspace/disk_space_message_bar.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/wrapping_row.h"

namespace kavo::host::linux_client {

namespace {

constexpr int kTableDesignHeight = 132;

// A string_view need not end in a zero byte, so the length is passed along.
QString FromUtf8(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

QString DiskScanRootDisplayName(std::string_view rootPathUtf8) {
    // QFileInfo::fileName() is empty for a path that ends in a slash, so trailing slashes go
    // first: "/srv/data//" becomes "/srv/data" and gives "data". The loop stops at one character,
    // which keeps "/" whole.
    QString path = FromUtf8(rootPathUtf8);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    const QString name = QFileInfo(path).fileName();
    // "/" has no file name and is shown as the path itself; an empty root gives an empty name.
    return name.isEmpty() ? path.trimmed() : name;
}

// The finish time is in seconds since the epoch and is shown in local time. The locale shapes the
// date only; it is not handed to the size text.
HistoryRowText HistoryRowTexts(const diskscan::DiskScanSummary& summary, const QLocale& locale) {
    const QDateTime finished = QDateTime::fromSecsSinceEpoch(summary.finished, Qt::LocalTime);
    return {DiskScanRootDisplayName(summary.rootPath),
            locale.toString(finished, QLocale::ShortFormat), FormatByteSize(summary.totalBytes)};
}

DiskSpaceHistoryWidget::DiskSpaceHistoryWidget(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    // A narrow pane puts the button under the heading rather than cutting its text.
    auto* header = new WrappingRow(nullptr, 8);
    header->setSpacing(6);
    auto* heading = new QLabel(tr("History"), this);
    ApplyDisplayHeadingFont(heading, 11.5);
    countLabel_ = new QLabel(this);
    ApplySmallBodyFont(countLabel_);
    countLabel_->setProperty("kavoMuted", true);
    countLabel_->setTextFormat(Qt::PlainText);
    header->AddGroup({heading, countLabel_});
    header->AddStretch();
    clearButton_ = new QPushButton(tr("Clear History…"), this);
    connect(clearButton_, &QPushButton::clicked, this, [this]() { ConfirmClearHistory(); });
    header->AddGroup({clearButton_});
    layout->addLayout(header);

    table_ = new FocusEventsView<QTableWidget>(0, 2, this);
    table_->setObjectName(QStringLiteral("DiskSpaceHistory"));
    table_->setAccessibleName(tr("Scan history"));
    // The header is hidden, but a screen reader reads its labels as the column names.
    table_->setHorizontalHeaderLabels({tr("Scan"), tr("Size")});
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setShowGrid(false);
    table_->setWordWrap(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy the table emits customContextMenuRequested instead of handling the menu
    // itself.
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The first column holds two lines of text, so row heights follow the contents.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    SetDesignGeometry(table_, 1, kTableDesignHeight);
    SetDesignGeometry(table_, 3, kTableDesignHeight);
    layout->addWidget(table_);

    // Keyboard moves open the entry they land on; a mouse press opens through the click
    // alone, so one click opens once.
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        // updating_ holds back the moves made by Populate and ClearSelection; without it a refresh
        // that reselects a row would open that scan.
        if (updating_ || QGuiApplication::mouseButtons() != Qt::NoButton) return;
        const diskscan::DiskScanSummary* entry = EntryAt(row);
        // Running a local copy keeps the function alive even if the callback replaces onOpen_. The
        // entry itself is a reference into entries_ and lasts only until the list changes.
        const EntryCallback open = onOpen_;
        if (entry != nullptr && open) open(*entry);
    });
    connect(table_, &QTableWidget::cellClicked, this, [this](int row, int) {
        // A click on the row that is already current opens it again, which currentCellChanged
        // would not report. A click on the placeholder finds no entry and does nothing.
        const diskscan::DiskScanSummary* entry = EntryAt(row);
        const EntryCallback open = onOpen_;
        if (entry != nullptr && open) open(*entry);
    });
    connect(table_, &QTableWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowContextMenu(position); });

    // Draws the empty state, so the placeholder shows and the clear button is disabled before the
    // first SetEntries.
    Populate(std::string());
}

DiskSpaceHistoryWidget::~DiskSpaceHistoryWidget() = default;

void DiskSpaceHistoryWidget::SetEntries(std::vector<diskscan::DiskScanSummary> entries) {
    // Read before the list is replaced, because SelectedId looks the current row up in entries_.
    // If the new list lacks this id, nothing ends up selected.
    const std::string selected = SelectedId();
    entries_ = std::move(entries);
    Populate(selected);
}

void DiskSpaceHistoryWidget::RemoveEntry(std::string_view id) {
    const std::string selected = SelectedId();
    // Later rows move up, so the selection is restored by id: with A, B, C and C selected,
    // removing A selects C again at row 1.
    std::erase_if(entries_,
                  [id](const diskscan::DiskScanSummary& entry) { return entry.id == id; });
    Populate(selected);
}

void DiskSpaceHistoryWidget::ClearEntries() {
    entries_.clear();
    Populate(std::string());
}

void DiskSpaceHistoryWidget::ClearSelection() {
    updating_ = true;
    // Qt keeps the current cell apart from the selection. SelectedId reads the first and the
    // highlight shows the second, so both are cleared.
    table_->setCurrentCell(-1, -1);
    table_->clearSelection();
    updating_ = false;
}

// Rebuilds all rows from entries_ and selects the one with reselectId; an empty id means no
// selection.
void DiskSpaceHistoryWidget::Populate(const std::string& reselectId) {
    updating_ = true;
    table_->clearContents();
    // clearContents leaves spans in place. The placeholder's span over both columns would
    // otherwise cover the size of the first real entry.
    table_->clearSpans();
    countLabel_->setText(QString::number(entries_.size()));
    clearButton_->setEnabled(!entries_.empty());

    if (entries_.empty()) {
        table_->setRowCount(1);
        auto* placeholder = new QTableWidgetItem(tr("Finished scans are saved here."));
        QFont italic = table_->font();
        italic.setItalic(true);
        placeholder->setFont(italic);
        // Without flags the placeholder can be neither selected nor edited.
        placeholder->setFlags(Qt::NoItemFlags);
        table_->setItem(0, 0, placeholder);
        table_->setSpan(0, 0, 1, 2);
    } else {
        table_->setRowCount(static_cast<int>(entries_.size()));
        const QLocale locale = QLocale::system();
        for (int row = 0; row < static_cast<int>(entries_.size()); ++row) {
            const diskscan::DiskScanSummary& entry = entries_[static_cast<std::size_t>(row)];
            const HistoryRowText texts = HistoryRowTexts(entry, locale);
            // The root path comes from the disk: a folder named like markup must not be
            // read as markup in the tip.
            const QString tip = PlainToolTip(FromUtf8(entry.rootPath));
            auto* name = new QTableWidgetItem(texts.name + QLatin1Char('\n') + texts.finished);
            name->setToolTip(tip);
            auto* size = new QTableWidgetItem(texts.size);
            size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            size->setToolTip(tip);
            table_->setItem(row, 0, name);
            table_->setItem(row, 1, size);
        }
    }

    // The table may still hold a current cell from the old rows, which would now stand for another
    // entry.
    table_->setCurrentCell(-1, -1);
    table_->clearSelection();
    if (!reselectId.empty()) {
        for (int row = 0; row < static_cast<int>(entries_.size()); ++row) {
            if (entries_[static_cast<std::size_t>(row)].id != reselectId) continue;
            table_->selectRow(row);
            // The current cell is what SelectedId reads at the next rebuild; the flags keep the
            // whole row selected while it moves.
            table_->setCurrentCell(row, 0, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    updating_ = false;
}

std::string DiskSpaceHistoryWidget::SelectedId() const {
    const diskscan::DiskScanSummary* entry = EntryAt(table_->currentRow());
    return entry != nullptr ? entry->id : std::string();
}

// Gives null for row -1 and for the placeholder's row 0 while the list is empty. The pointer is
// into entries_, so it must not be kept across a change of the list.
const diskscan::DiskScanSummary* DiskSpaceHistoryWidget::EntryAt(int row) const {
    if (row < 0 || row >= static_cast<int>(entries_.size())) return nullptr;
    return &entries_[static_cast<std::size_t>(row)];
}

void DiskSpaceHistoryWidget::ShowContextMenu(const QPoint& position) {
    const QTableWidgetItem* item = table_->itemAt(position);
    // Over empty space, such as below the last row, the menu acts on the current row.
    const int row = item != nullptr ? item->row() : table_->currentRow();
    const diskscan::DiskScanSummary* entry = EntryAt(row);
    // The id is copied because the menu runs an event loop in which entries_ can change and leave
    // the pointer dangling.
    const std::string id = entry != nullptr ? entry->id : std::string();

    QMenu menu(this);
    QAction* deleteAction = menu.addAction(tr("Delete"));
    deleteAction->setEnabled(entry != nullptr);
    QAction* clearAction = menu.addAction(tr("Clear History…"));
    clearAction->setEnabled(!entries_.empty());
    const QPoint global = table_->viewport()->mapToGlobal(position);
    QAction* chosen = menuRunner_ ? menuRunner_(menu, global) : menu.exec(global);

    // A dismissed menu gives null, which matches neither action.
    if (chosen == deleteAction) {
        // The list may have changed while the menu was open; the callback removes the entry,
        // so it gets a copy, not a reference into the list.
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [&id](const diskscan::DiskScanSummary& candidate) {
                                            return !id.empty() && candidate.id == id;
                                        });
        const EntryCallback remove = onDelete_;
        if (found != entries_.end() && remove) {
            const diskscan::DiskScanSummary copy = *found;
            remove(copy);
        }
    } else if (chosen == clearAction) {
        ConfirmClearHistory();
    }
}

void DiskSpaceHistoryWidget::ConfirmClearHistory() {
    if (entries_.empty()) return;
    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(tr("Disk Space"));
    box.setText(tr("Clear the scan history?"));
    // The plural form of tr() takes an int, so the count is capped before the cast.
    const int count = static_cast<int>(std::min<std::size_t>(entries_.size(), INT_MAX));
    box.setInformativeText(
        tr("%n saved scan(s) will be removed. This cannot be undone.", nullptr, count));
    QPushButton* clear = box.addButton(tr("Clear History"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Enter and Escape both land on Cancel, so clearing takes a deliberate choice.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    QAbstractButton* clicked = nullptr;
    if (confirmPrompt_) {
        clicked = confirmPrompt_(box);
    } else {
        box.exec();
        clicked = box.clickedButton();
    }
    // entries_ stays as it is here; the rows go when the owner calls ClearEntries or SetEntries.
    // Closing the box clears nothing, since only the clear button itself matches.
    const std::function<void()> confirmed = onClear_;
    if (clicked == clear && confirmed) confirmed();
}

}  // namespace kavo::host::linux_client
