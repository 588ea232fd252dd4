/*
 * Splits "NAME=value" lines into entries and shows them in a table that can be filtered and
 * copied. ShowEntries stores the full list, and ApplyFilter derives shownEntries from it, refills
 * the table and decides whether the table or the message label is visible; typing in the filter
 * field runs the same step. ShowMessage empties both lists and disables the controls until the
 * next ShowEntries. CopyEntries works from shownEntries, so entries hidden by the filter are not
 * copied.
 */
#include "host/linux_client/process_details/process_environment_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/marginless_box.h"

namespace kavo::host::linux_client {

std::vector<EnvironmentEntry> ParseEnvironmentEntries(const QStringList& lines) {
    std::vector<EnvironmentEntry> entries;
    entries.reserve(std::size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Only the first "=" splits the line: "A=b=c" gives the name "A" and the value "b=c". A
        // line without "=" becomes a name with an empty value.
        const qsizetype equals = line.indexOf(u'=');
        EnvironmentEntry entry;
        // The position is unique even when two lines carry the same name, which lets CopyEntries
        // tell such rows apart.
        entry.index = std::int32_t(i);
        entry.name = equals < 0 ? line : line.left(equals);
        entry.value = equals < 0 ? QString() : line.mid(equals + 1);
        // Kept whole because name and value alone cannot tell "A" from "A=".
        entry.line = line;
        entries.push_back(std::move(entry));
    }
    return entries;
}

ProcessEnvironmentWidget::ProcessEnvironmentWidget(QWidget* parent, const QString& noneText,
                                                   const QString& copyText,
                                                   const QString& valueHeader,
                                                   const QString& variableHeader,
                                                   const QString& filterPlaceholder)
    : QWidget(parent), noneText(noneText) {
    auto* layout = MarginlessBox<QVBoxLayout>(this, 6);

    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(0, 0, 0, 0);
    filterEdit = new QLineEdit(this);
    filterEdit->setPlaceholderText(filterPlaceholder);
    filterEdit->setClearButtonEnabled(true);
    copyButton = new QPushButton(copyText, this);
    bar->addWidget(filterEdit, 1);
    bar->addWidget(copyButton, 0);
    layout->addLayout(bar);

    table = new FocusEventsView<QTableWidget>(this);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({variableHeader, valueHeader});
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With sorting on, the table could move a row between the two setItem calls in ApplyFilter,
    // and the value would land in another row.
    table->setSortingEnabled(false);
    SetDesignGeometry(table, 1, 180);
    layout->addWidget(table);

    messageLabel = new QLabel(this);
    // Without this the label would guess the format and could render markup found in the text.
    messageLabel->setTextFormat(Qt::PlainText);
    messageLabel->setWordWrap(true);
    messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(messageLabel);

    // Connected last because ApplyFilter uses the table, the label and the copy button, which must
    // exist by then.
    connect(filterEdit, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    connect(copyButton, &QPushButton::clicked, this, [this] { CopyEntries(); });
}

ProcessEnvironmentWidget::~ProcessEnvironmentWidget() = default;

void ProcessEnvironmentWidget::ShowMessage(const QString& text) {
    entries.clear();
    shownEntries.clear();
    table->setRowCount(0);
    table->hide();
    messageLabel->setText(text);
    messageLabel->show();
    // The field keeps its text while disabled, so the next ShowEntries applies the same filter
    // again.
    filterEdit->setEnabled(false);
    copyButton->setEnabled(false);
}

void ProcessEnvironmentWidget::ShowEntries(std::vector<EnvironmentEntry> list) {
    entries = std::move(list);
    filterEdit->setEnabled(true);
    ApplyFilter();
}

void ProcessEnvironmentWidget::ApplyFilter() {
    const QString filter = filterEdit->text();
    shownEntries.clear();
    for (const EnvironmentEntry& entry : entries) {
        if (filter.isEmpty() || entry.name.contains(filter, Qt::CaseInsensitive) ||
            entry.value.contains(filter, Qt::CaseInsensitive)) {
            shownEntries.push_back(entry);
        }
    }
    table->clearContents();
    // The table owns its items, so clearing and shrinking it also deletes the old ones.
    table->setRowCount(int(shownEntries.size()));
    for (int row = 0; row < int(shownEntries.size()); ++row) {
        const EnvironmentEntry& entry = shownEntries[std::size_t(row)];
        auto* name = new QTableWidgetItem(entry.name);
        // Carries the entry's position with the row, so a selected row can be traced back to its
        // entry.
        name->setData(Qt::UserRole, int(entry.index));
        table->setItem(row, 0, name);
        table->setItem(row, 1, new QTableWidgetItem(entry.value));
    }
    const bool any = !shownEntries.empty();
    table->setVisible(any);
    // The same text serves an empty environment and a filter that matches nothing.
    messageLabel->setText(any ? QString() : noneText);
    messageLabel->setVisible(!any);
    copyButton->setEnabled(any);
}

void ProcessEnvironmentWidget::CopyEntries() {
    // Selected rows may come in any order, so they are gathered as a set and the loop over
    // shownEntries restores the listed order.
    std::set<int> selected;
    for (const QModelIndex& index : table->selectionModel()->selectedRows(0)) {
        if (const QTableWidgetItem* item = table->item(index.row(), 0))
            selected.insert(item->data(Qt::UserRole).toInt());
    }
    QStringList all;
    QStringList chosen;
    for (const EnvironmentEntry& entry : shownEntries) {
        all.append(entry.line);
        if (selected.count(int(entry.index))) chosen.append(entry.line);
    }
    // With no row selected, everything that passes the filter is copied.
    const QString text = (chosen.isEmpty() ? all : chosen).join(u'\n');
    // Leaves the clipboard's present content alone when there is nothing to copy.
    if (text.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

}  // namespace kavo::host::linux_client
