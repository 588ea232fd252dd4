/*
 * Shows one category's runs from the shared history store as a sortable table and turns the user's
 * actions there into store edits. A run's cells carry its index in the store's list, and copying,
 * deleting and note editing go back through that index, so the order of the rows on screen does
 * not matter. Rebuild refills the table from the store after a recorded run, a deletion, a clear
 * or a call from the store's listener. An edit whose save fails leads to ShowSaveFailure, which
 * offers to write the history again.
 */
#include "host/linux_client/benchmarks/benchmark_history_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/benchmarks/benchmark_history_store.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/header_tool_tips.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/marginless_box.h"

namespace kavo::host::linux_client {
namespace {

// The run's position in the store's list, not its row. The placeholder has no such data, which is
// how the code tells it from a run.
constexpr int RunIndexRole = Qt::UserRole + 1;
// The number behind the text of a date or value cell. Compared as text, "10.0" would come before
// "9.5".
constexpr int SortKeyRole = Qt::UserRole + 2;
constexpr int kNotesColumn = 3;

// Dates and values sort by their numbers, notes by the locale's collation.
class SortedItem final : public QTableWidgetItem {
  public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant mine = data(SortKeyRole);
        const QVariant theirs = other.data(SortKeyRole);
        // Note cells carry no key, so they drop through to the text comparison.
        if (mine.isValid() && theirs.isValid()) return mine.toDouble() < theirs.toDouble();
        return QString::localeAwareCompare(text(), other.text()) < 0;
    }
};

// The body text size in points: a base of 10 at a UI scale of 1.5 gives 15.
double BodyPointSize() {
    const DesignMetrics& metrics = CurrentDesignMetrics();
    return metrics.basePointSize * metrics.uiScale;
}

}  // namespace

QString BenchmarkValueText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("\u2014");
    // One decimal would turn a software renderer's 0.033 Top/sec into 0.0: below 1 the row
    // keeps the significant digits its gauge showed.
    if (value != 0 && std::fabs(value) < 1) return FormatGaugeValue(false, value);
    // The decimals are chosen before rounding: 99.96 is still below 100 and gives "100.0", while
    // 100.4 gives "100". Zero also ends up here, as "0.0".
    return QString::number(value, 'f', value < 100 ? 1 : 0);
}

// The store is borrowed and must outlive the widget, whose destructor still calls it.
BenchmarkHistoryTableWidget::BenchmarkHistoryTableWidget(BenchmarkHistoryStore* store,
                                                         core::BenchmarkCategory category,
                                                         QString leftTitle, QString rightTitle,
                                                         QString unit, double rightScale,
                                                         QString rightUnit, QWidget* parent)
    : QWidget(parent),
      store_(store),
      category_(category),
      leftTitle_(std::move(leftTitle)),
      rightTitle_(std::move(rightTitle)),
      unit_(std::move(unit)),
      rightUnit_(std::move(rightUnit)),
      rightScale_(rightScale) {
    // Settled before the headers are built, so neither they nor the CSV header line need to check
    // for an empty unit.
    if (rightUnit_.isEmpty()) rightUnit_ = unit_;

    auto* box = MarginlessBox<QVBoxLayout>(this, 6);

    // In a narrow column the title gives way, ending in "…", so the button keeps its text.
    auto* heading = new QHBoxLayout;
    auto* title = new ElidedLabel(tr("History"), this);
    title->SetSizeToText(true);
    QFont titleFont = title->font();
    titleFont.setWeight(QFont::Bold);
    titleFont.setPointSizeF(BodyPointSize());
    title->setFont(titleFont);
    // The difference from the body size in unscaled points, here none.
    title->setProperty("kavoBodyRelativePoints", 0.0);
    heading->addWidget(title, 1);
    clearButton_ = new QPushButton(tr("Clear History\u2026"), this);
    heading->addWidget(clearButton_);
    box->addLayout(heading);

    table_ = new FocusEventsView<QTableWidget>(0, 4, this);
    table_->setObjectName(QStringLiteral("BenchmarkHistory"));
    table_->setAccessibleName(tr("Benchmark history"));
    const QString pattern = QStringLiteral("%1 (%2)");
    table_->setHorizontalHeaderLabels({tr("Date"), pattern.arg(leftTitle_, unit_),
                                       pattern.arg(rightTitle_, rightUnit_), tr("Notes")});
    SetHeaderToolTips(table_);
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSortingEnabled(true);
    // The newest run is on top until the user picks another column; Rebuild keeps whatever order
    // the header shows.
    table_->sortByColumn(0, Qt::DescendingOrder);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    SetDesignGeometry(table_, 1, 110);
    SetDesignGeometry(table_, 3, 230);
    QHeaderView* header = table_->horizontalHeader();
    for (int column = 0; column < 3; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // The date and value columns are as wide as their contents, and the notes take the width that
    // is left.
    header->setSectionResizeMode(kNotesColumn, QHeaderView::Stretch);
    QFont tableFont = QApplication::font();
    tableFont.setPointSizeF(BodyPointSize());
    table_->setFont(tableFont);
    table_->setProperty("kavoBodyRelativePoints", 0.0);
    box->addWidget(table_);

    connect(clearButton_, &QPushButton::clicked, this, [this] { ConfirmClear(); });
    connect(table_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { ShowContextMenu(position); });
    // This signal is sent for cells set by code as well as for typing, so OnItemChanged has to
    // filter out what Rebuild does.
    connect(table_, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { OnItemChanged(item); });

    // The store may still be reading its file. The table then starts with what is in memory and is
    // refilled when the listener is called.
    store_->AddListener(this, [this] { Rebuild(); });
    Rebuild();
}

// The listener captures this widget, so it must be gone before the widget is.
BenchmarkHistoryTableWidget::~BenchmarkHistoryTableWidget() { store_->RemoveListener(this); }

// An empty function brings the message boxes back.
void BenchmarkHistoryTableWidget::SetPrompt(BenchmarkHistoryPrompt prompt) {
    prompt_ = std::move(prompt);
}

void BenchmarkHistoryTableWidget::SetMenuRunner(BenchmarkHistoryMenuRunner runner) {
    menuRunner_ = std::move(runner);
}

bool BenchmarkHistoryTableWidget::Ask(BenchmarkHistoryPromptKind kind, const QString& title,
                                      const QString& text) {
    // A prompt that is set answers both kinds of question, and no message box opens.
    if (prompt_) return prompt_(kind, title, text);
    // Cancel is the default here, so a stray Enter keeps the history. Closing the box counts as
    // Cancel too.
    if (kind == BenchmarkHistoryPromptKind::confirmClear) {
        return QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::Cancel,
                                     QMessageBox::Cancel) == QMessageBox::Yes;
    }
    // Retry is the default here, as trying the save again removes nothing.
    return QMessageBox::warning(this, title, text, QMessageBox::Retry | QMessageBox::Cancel,
                                QMessageBox::Retry) == QMessageBox::Retry;
}

void BenchmarkHistoryTableWidget::RecordRun(double left, double right) {
    // The run stays in memory even if its save fails, so the table is rebuilt either way.
    if (!store_->AddRun(category_, left, right)) ShowSaveFailure();
    Rebuild();
}

void BenchmarkHistoryTableWidget::Rebuild() {
    const core::BenchmarkRunList& runs = store_->History().Runs(category_);
    // Putting an item into the table reports it as changed. Without this flag each note would go
    // straight back to the store and cause a save while the table is being filled.
    populating_ = true;
    const bool sorting = table_->isSortingEnabled();
    // With sorting on, setting a cell in the sort column can move its row at once, and the cells
    // that follow would land in another run's row.
    table_->setSortingEnabled(false);
    table_->clearContents();
    clearButton_->setEnabled(!runs.empty());

    if (runs.empty()) {
        table_->setRowCount(1);
        auto* placeholder =
            new QTableWidgetItem(tr("Benchmark runs will appear here as they complete."));
        QFont italic;
        italic.setItalic(true);
        placeholder->setFont(italic);
        // Without flags the message can be neither selected nor edited, so copy and delete have
        // nothing to act on.
        placeholder->setFlags(Qt::NoItemFlags);
        placeholder->setTextAlignment(Qt::AlignCenter);
        table_->setItem(0, 0, placeholder);
        table_->setSpan(0, 0, 1, 4);
    } else {
        // The span of an earlier placeholder would otherwise still stretch the first cell over the
        // whole first row.
        table_->clearSpans();
        table_->setRowCount(int(runs.size()));
        const QLocale locale = QLocale::system();
        const Qt::ItemFlags fixed = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const core::BenchmarkHistoryEntry& run = runs[i];
            const int row = int(i);
            const QVariant index = QVariant::fromValue<qulonglong>(i);
            // Only the shown figure is scaled: a stored 0.5 with a scale of 1000 is shown and
            // sorted as 500, and the store keeps 0.5.
            const double right = run.right * rightScale_;
            const auto addCell = [&](int column, const QString& text, const QVariant& sortKey,
                                     Qt::ItemFlags flags) {
                auto* item = new SortedItem(text);
                item->setData(RunIndexRole, index);
                // The notes pass an invalid key and so sort by their text.
                if (sortKey.isValid()) item->setData(SortKeyRole, sortKey);
                item->setFlags(flags);
                table_->setItem(row, column, item);
            };
            // The text is local time in the system's short format, while the key is the full count
            // of seconds. Two runs with the same text still sort in the order they were recorded.
            addCell(0,
                    locale.toString(QDateTime::fromSecsSinceEpoch(run.recordedAt),
                                    QLocale::ShortFormat),
                    double(run.recordedAt), fixed);
            addCell(1, BenchmarkValueText(run.left), run.left, fixed);
            addCell(2, BenchmarkValueText(right), right, fixed);
            addCell(kNotesColumn, QString::fromUtf8(run.note), {}, fixed | Qt::ItemIsEditable);
        }
    }

    // Turning sorting back on sorts at once by the header's current column and order. populating_
    // is cleared only after that.
    table_->setSortingEnabled(sorting);
    populating_ = false;
}

// Reads the index from the date cell of each selected row. The result follows the selection, not
// the list, so a caller that depends on the order must sort it.
std::vector<std::size_t> BenchmarkHistoryTableWidget::SelectedRunIndices() const {
    std::vector<std::size_t> indices;
    const QItemSelectionModel* selection = table_->selectionModel();
    if (!selection) return indices;
    for (const QModelIndex& row : selection->selectedRows(0)) {
        const QTableWidgetItem* item = table_->item(row.row(), 0);
        const QVariant index = item ? item->data(RunIndexRole) : QVariant();
        if (index.isValid()) indices.push_back(std::size_t(index.toULongLong()));
    }
    return indices;
}

void BenchmarkHistoryTableWidget::CopySelectedRunsAsCsv() {
    const std::vector<std::size_t> selected = SelectedRunIndices();
    // With no run selected the clipboard keeps its contents.
    if (selected.empty()) return;
    const core::BenchmarkRunList& runs = store_->History().Runs(category_);
    QStringList lines;
    lines.reserve(qsizetype(selected.size()) + 1);
    lines << tr("Date,%1 (%2),%3 (%4),Notes").arg(leftTitle_, unit_, rightTitle_, rightUnit_);
    for (const std::size_t index : selected) {
        // An index beyond the current list is passed over instead of being read.
        if (index >= runs.size()) continue;
        const core::BenchmarkHistoryEntry& run = runs[index];
        // Dates are copied in UTC and ISO form, so the text does not depend on the user's locale
        // or time zone: a recordedAt of 0 gives 1970-01-01T00:00:00Z. The note is free text that
        // may hold commas or quotes, hence its quoting.
        lines << QStringList{QDateTime::fromSecsSinceEpoch(run.recordedAt, Qt::UTC)
                                 .toString(Qt::ISODate),
                             BenchmarkValueText(run.left),
                             BenchmarkValueText(run.right * rightScale_),
                             QString::fromStdString(core::QuoteCsvField(run.note))}
                     .join(QLatin1Char(','));
    }
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')), QClipboard::Clipboard);
}

void BenchmarkHistoryTableWidget::DeleteSelectedRuns() {
    std::vector<std::size_t> selected = SelectedRunIndices();
    if (selected.empty()) return;
    // Highest first, so removing one run never moves another that is still to go.
    std::sort(selected.begin(), selected.end(), std::greater<>());
    bool saved = true;
    // With runs 2 and 5 selected, 5 goes first and 2 is still in its place. The other way round,
    // the run meant by 5 would have moved to 4.
    for (const std::size_t index : selected) saved = store_->DeleteRun(category_, index);
    // The last save holds every deletion, so only its result matters.
    if (!saved) ShowSaveFailure();
    // The runs behind a deleted one have new positions, so the indices in the cells are renewed
    // here.
    Rebuild();
}

void BenchmarkHistoryTableWidget::ConfirmClear() {
    if (!Ask(BenchmarkHistoryPromptKind::confirmClear, tr("Clear benchmark history?"),
             tr("This removes every recorded run and note. There is no undo.")))
        return;
    // Only this category is emptied. A failed save does not bring the runs back into the table.
    if (!store_->ClearCategory(category_)) ShowSaveFailure();
    Rebuild();
}

// Passes a typed note on to the store. The index comes from the cell itself, so it still names the
// right run when the table is sorted by notes and the edit moves the row.
void BenchmarkHistoryTableWidget::OnItemChanged(QTableWidgetItem* item) {
    if (populating_ || !item || item->column() != kNotesColumn) return;
    const QVariant index = item->data(RunIndexRole);
    if (!index.isValid()) return;
    // The cell keeps the text as typed; the store keeps at most 1024 code points of it.
    if (!store_->SetNote(category_, std::size_t(index.toULongLong()),
                         item->text().toUtf8().toStdString()))
        ShowSaveFailure();
}

void BenchmarkHistoryTableWidget::ShowContextMenu(const QPoint& position) {
    const bool any = !SelectedRunIndices().empty();
    QMenu menu(this);
    QAction* copy = menu.addAction(tr("Copy"));
    QAction* remove = menu.addAction(tr("Delete"));
    copy->setEnabled(any);
    remove->setEnabled(any);
    // The position is relative to the viewport, not to the table with its header, so it has to be
    // mapped from there.
    const QPoint global = table_->viewport()->mapToGlobal(position);
    // A menu closed without a choice gives null, which matches neither action.
    QAction* chosen = menuRunner_ ? menuRunner_(menu, global) : menu.exec(global);
    if (chosen == copy) {
        CopySelectedRunsAsCsv();
    } else if (chosen == remove) {
        DeleteSelectedRuns();
    }
}

void BenchmarkHistoryTableWidget::ShowSaveFailure() {
    // The history in memory stays as it is; Retry only tries to write it again.
    while (Ask(BenchmarkHistoryPromptKind::saveFailed, tr("Benchmark history was not saved"),
               tr("Any previous history file is still intact. Check free disk space and "
                  "permissions, then choose Retry."))) {
        // The loop ends with a successful save or when the user declines. After declining, the
        // edit is still in memory and goes out with the next save that works.
        if (store_->Save()) return;
    }
}

}  // namespace kavo::host::linux_client
