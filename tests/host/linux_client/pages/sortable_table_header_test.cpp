/*
 * Checks that a sortable table header measures cells again only when something its column widths
 * depend on has changed. The fixture fills a real, shown table with three rows of short text and
 * attaches a delegate that counts size requests. The test resets that counter before a change,
 * calls FitColumns and reads from the count whether the header did the work or skipped it.
 */
#include "host/linux_client/pages/sortable_table_header.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include "core/settings/settings_record.h"

namespace kavo::host::linux_client {
namespace {

// Counts the cells the view measures to fit its columns.
class CountingDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Mutable because sizeHint is const in the base class yet has to count its calls.
    mutable int measured = 0;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
};

class SortableTableHeaderTest : public ::testing::Test {
  protected:
    // The table gets its columns, rows, delegate and size before the header is made, so that the
    // header starts on a complete table.
    void SetUp() override {
        table_.setColumnCount(int(ColumnCount(ColumnTable::services)));
        table_.setRowCount(3);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < table_.columnCount(); ++column)
                table_.setItem(row, column, new QTableWidgetItem(QStringLiteral("x")));
        }
        table_.setItemDelegate(&delegate_);
        table_.resize(800, 300);
        table_.show();
        context_.settings = [this]() -> const core::SettingsRecord& { return settings_; };
        context_.changeSettings = [this](const auto& change) { change(settings_); };
        header_ = std::make_unique<SortableTableHeader>(ColumnTable::services, &table_, context_,
                                                        nullptr);
        header_->Configure();
        QApplication::processEvents();
    }
    int Width(int column) const { return table_.horizontalHeader()->sectionSize(column); }

    core::SettingsRecord settings_;
    PageContext context_;
    QTableWidget table_;
    CountingDelegate delegate_;
    // Declared last and so destroyed first, while the table and the settings its context refers to
    // still exist.
    std::unique_ptr<SortableTableHeader> header_;
};

// A refresh that changed nothing measures no cell; a longer text, a row filtered out and a new
// sort each fit the columns again.
TEST_F(SortableTableHeaderTest, FitsAgainOnlyWhenWhatTheWidthsDependOnChanged) {
    header_->FitColumns();
    const int narrow = Width(2);
    // The first fit has to measure, so the count restarts here to cover only the next one.
    delegate_.measured = 0;
    table_.item(1, 2)->setText(QStringLiteral("x"));  // the same text
    header_->FitColumns();
    EXPECT_EQ(delegate_.measured, 0);

    table_.item(1, 2)->setText(QStringLiteral("a much longer process id text"));
    header_->FitColumns();
    EXPECT_GT(delegate_.measured, 0);
    const int wide = Width(2);
    EXPECT_GT(wide, narrow);

    delegate_.measured = 0;
    // Row 1 holds the only long text, so with it hidden the column shrinks back towards the "x"
    // cells.
    table_.setRowHidden(1, true);
    header_->FitColumns();
    EXPECT_GT(delegate_.measured, 0);
    EXPECT_LT(Width(2), wide);

    delegate_.measured = 0;
    header_->OnSortIndicatorChanged(1, Qt::DescendingOrder);
    header_->FitColumns();
    EXPECT_GT(delegate_.measured, 0);
    // The new sort accounts for one fit only: a second one with nothing changed measures nothing.
    delegate_.measured = 0;
    header_->FitColumns();
    EXPECT_EQ(delegate_.measured, 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
