/*
 * Turns the collected module rows into table cells. FilterModules yields row indexes and totals;
 * PopulateTable empties the table, makes the items, sorts once and then looks up the former
 * selection and top row again. Rows are recognised by module name, kept under Qt::UserRole,
 * because row numbers change with a refill or a sort. The input is the widget's rows, filterChoice
 * and filterText, and the fill has to run on the GUI thread.
 */
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>

#include "host/linux_client/pages/drivers/drivers_widget_impl.h"
#include "host/linux_client/widgets/table_updates.h"

// The module table: which rows the filter lets through, the totals above them, and the fill
// that keeps the user's place (selection, top row, sort) across refills.
namespace kavo::host::linux_client {
namespace {

// Sorts by the number under UserRole + 1, so sizes and counts sort as numbers and an unknown
// one (-1) comes first.
class NumericItem final : public QTableWidgetItem {
  public:
    explicit NumericItem(const QString& text) : QTableWidgetItem(text) {}
    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole + 1).toLongLong() < other.data(Qt::UserRole + 1).toLongLong();
    }
};

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
}

// Module names and paths are nearly always ASCII, which Latin-1 reads unchanged: only the
// rare other text is decoded, so a filter pass over thousands of rows makes no strings.
bool ContainsIgnoringCase(const std::string& field, const QString& text) {
    if (field.empty()) return false;
    // Bytes of a non-ASCII field can't be viewed as Latin-1: "é" is the two UTF-8 bytes C3 A9 and
    // would be compared as two wrong characters.
    if (IsAscii(field))
        return QLatin1StringView(field.data(), qsizetype(field.size()))
            .contains(text, Qt::CaseInsensitive);
    return QString::fromUtf8(field).contains(text, Qt::CaseInsensitive);
}

bool MatchesModuleText(const KernelModuleRow& row, const QString& text) {
    return ContainsIgnoringCase(row.name, text) || ContainsIgnoringCase(row.usedBy, text) ||
           ContainsIgnoringCase(row.filePath, text);
}

// A proprietary module passes the out-of-tree choice even when its outOfTree flag is clear, the
// same test that FilterModules counts by. An id without a case lets the row through.
bool PassesModuleChoice(const KernelModuleRow& row, int choice) {
    switch (choice) {
        case kModuleFilterLoaded:
            return ModuleInKernel(row.state);
        case kModuleFilterNotLoaded:
            return row.state == KernelModuleState::notLoaded;
        case kModuleFilterBuiltIn:
            return row.state == KernelModuleState::builtIn;
        case kModuleFilterOutOfTree:
            return row.outOfTree || row.proprietary;
        default:
            return true;
    }
}

// Gives an empty key for row -1, which Qt returns for "no row", and for a row without an item.
QString ModuleKeyAt(const QTableWidget* table, int row) {
    const QTableWidgetItem* item = row >= 0 ? table->item(row, 0) : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// The state and source words of one fill, translated once instead of once per row.
class ModuleCellWords {
  public:
    ModuleCellWords() {
        for (int state = 0; state < kStates; ++state)
            states_[state] = ModuleStateText(KernelModuleState(state));
        // The three flags form an index from 0 to 7, and Source must pack them with the same bits.
        // A proprietary, unsigned module that is not out-of-tree gives 4 + 0 + 1 = 5 in both
        // places.
        for (int flags = 0; flags < kFlagSets; ++flags) {
            KernelModuleRow row;
            row.proprietary = flags & 4;
            row.outOfTree = flags & 2;
            row.unsignedModule = flags & 1;
            sources_[flags] = ModuleSourceText(row);
        }
    }
    QString State(KernelModuleState state) const {
        const int index = int(state);
        // A state value outside the prepared range is translated on the spot instead of reading
        // past the array.
        return index >= 0 && index < kStates ? states_[index] : ModuleStateText(state);
    }
    QString Source(const KernelModuleRow& row) const {
        return sources_[(row.proprietary ? 4 : 0) | (row.outOfTree ? 2 : 0) |
                        (row.unsignedModule ? 1 : 0)];
    }

  private:
    // Counts on `unknown` having the highest value in the enum; a state added after it would miss
    // the prepared words.
    static constexpr int kStates = int(KernelModuleState::unknown) + 1;
    static constexpr int kFlagSets = 8;
    QString states_[kStates];
    QString sources_[kFlagSets];
};

// Compares names from the top, so with equal names the first one wins. The result holds only until
// the next sort or refill.
int FindModuleRow(const QTableWidget* table, const QString& key) {
    for (int row = 0; row < table->rowCount(); ++row) {
        if (ModuleKeyAt(table, row) == key) return row;
    }
    return -1;
}

}  // namespace

// The totals cover the rows that match the text, whatever the choice; only `visible` depends on
// both. Take three matching rows, two in the kernel with sizes 4096 and -1 and one not loaded:
// with "Not loaded" chosen, matchingCount is 3, loadedCount 2, loadedBytes 4096, and `visible`
// holds just the third row's index.
ModuleFilterResult FilterModules(const std::vector<KernelModuleRow>& rows, int choice,
                                 const QString& filterText) {
    ModuleFilterResult result;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const KernelModuleRow& row = rows[i];
        if (!filterText.isEmpty() && !MatchesModuleText(row, filterText)) continue;
        ++result.matchingCount;
        if (ModuleInKernel(row.state)) {
            ++result.loadedCount;
            // An unknown size is negative and would lower the sum.
            if (row.sizeBytes > 0) result.loadedBytes += row.sizeBytes;
        }
        if (row.outOfTree || row.proprietary) ++result.outOfTreeCount;
        if (PassesModuleChoice(row, choice)) result.visible.push_back(i);
    }
    return result;
}

void DriversWidget::Impl::PopulateTable() {
    // Both keys must be read before the table is emptied, since they live in its items.
    const QString selectedKey =
        table->currentRow() >= 0 ? ModuleKeyAt(table, table->currentRow()) : QString();
    const QString topKey = ModuleKeyAt(table, table->rowAt(0));

    // Inserting rows must not scroll the view to them.
    const AutoScrollPause autoScrollPause(table);

    QHeaderView* header = table->horizontalHeader();
    const int sortSection = header->sortIndicatorSection();
    const Qt::SortOrder sortOrder = header->sortIndicatorOrder();
    // With sorting on, setting an item in the sort column could move its row at once, and the
    // remaining cells would land in another row.
    table->setSortingEnabled(false);
    table->setRowCount(0);

    const ModuleFilterResult filtered = FilterModules(rows, filterChoice, filterText);
    const ModuleCellWords words;
    table->setRowCount(int(filtered.visible.size()));
    int tableRow = 0;
    for (const std::size_t index : filtered.visible) {
        const KernelModuleRow& module = rows[index];
        const QString key = QString::fromStdString(module.name);
        auto* size = new NumericItem(FormatModuleSize(module.sizeBytes));
        size->setData(Qt::UserRole + 1, qlonglong(module.sizeBytes));
        auto* references =
            new NumericItem(module.referenceCount < 0 ? ModulePlaceholder()
                                                      : QString::number(module.referenceCount));
        references->setData(Qt::UserRole + 1, qlonglong(module.referenceCount));
        // The order here must match the headings given in BuildModuleTable, and there must be
        // kModuleColumnCount entries, because the loop below indexes by column.
        QTableWidgetItem* const items[] = {
            new QTableWidgetItem(key),
            new QTableWidgetItem(words.State(module.state)),
            size,
            references,
            new QTableWidgetItem(module.version.empty() ? ModulePlaceholder()
                                                        : QString::fromStdString(module.version)),
            new QTableWidgetItem(words.Source(module)),
        };
        for (int column = 0; column < kModuleColumnCount; ++column) {
            items[column]->setData(Qt::UserRole, key);
            // The table takes ownership of the item; the next setRowCount(0) deletes it.
            table->setItem(tableRow, column, items[column]);
        }
        ++tableRow;
    }

    moduleCountLabel->setText(QString::number(filtered.matchingCount));
    loadedCountLabel->setText(QString::number(filtered.loadedCount));
    outOfTreeCountLabel->setText(QString::number(filtered.outOfTreeCount));
    kernelMemoryLabel->setText(filtered.loadedBytes > 0 ? FormatModuleSize(filtered.loadedBytes)
                                                        : ModulePlaceholder());
    shownLabel->setText(
        QCoreApplication::translate("DriversWidget", "%1 shown").arg(filtered.visible.size()));

    // One sort, by the column and order the user last chose.
    header->setSortIndicator(sortSection >= 0 ? sortSection : 0, sortOrder);
    // Switching sorting on sorts right away, so from here a table row no longer corresponds to its
    // position in `visible`.
    table->setSortingEnabled(true);

    if (!selectedKey.isEmpty()) {
        if (const int row = FindModuleRow(table, selectedKey); row >= 0) {
            // Select first, scroll after: the old top row then decides the final position. If the
            // filter dropped that row, the scroll position is left alone.
            table->selectRow(row);
            if (!topKey.isEmpty()) {
                if (const int top = FindModuleRow(table, topKey); top >= 0)
                    table->scrollToItem(table->item(top, 0), QAbstractItemView::PositionAtTop);
            }
            return;
        }
    }
    if (table->rowCount() == 0) {
        // An empty table has no row to select, so the details pane is updated directly rather than
        // through the selection signal.
        UpdateDetails();
    } else {
        table->selectRow(0);
        table->scrollToTop();
    }
}

}  // namespace kavo::host::linux_client
