/*
 * Drives the table of past benchmark runs against a real history file in a temporary home. A test
 * first puts runs into the file with WriteRuns or AddRuns, then builds the table with
 * MakeCpuTable, because those helpers replace the store and the table works on the store it was
 * given. Questions the table would put to the user go to a callback that logs them in asked_ and
 * replies with answer_. Results are checked in three places: the cells, the store's memory and the
 * file read back from disk.
 */
#include "host/linux_client/benchmarks/benchmark_history_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/io/durable_files.h"
#include "host/linux_client/benchmarks/benchmark_history_store.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using core::kBenchmarkCpu;
using core::kBenchmarkDisk;

// One question the table raised. The prompt's third argument is not kept, so tests check only the
// kind and the title.
struct Asked {
    BenchmarkHistoryPromptKind kind;
    QString title;
};

class BenchmarkHistoryTableTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        testing::TemporaryHome::SetUp();
        store_ = std::make_unique<BenchmarkHistoryStore>(BenchmarkHistoryFilePath());
    }

    // The CPU table as the CPU page builds it.
    std::unique_ptr<BenchmarkHistoryTableWidget> MakeCpuTable() {
        // Values are stored in Mops/sec on both sides; only the right column is scaled for
        // display, so a stored 46131 becomes 46.131 Gop/sec and shows as "46.1".
        auto table = std::make_unique<BenchmarkHistoryTableWidget>(
            store_.get(), kBenchmarkCpu, QStringLiteral("Single core"),
            QStringLiteral("Multi core"), QStringLiteral("Mops/sec"), 0.001,
            QStringLiteral("Gop/sec"));
        // answer_ is looked up at each question, not copied here, so a test can change the reply
        // after the table exists.
        table->SetPrompt(
            [this](BenchmarkHistoryPromptKind kind, const QString& title, const QString&) {
                asked_.push_back({kind, title});
                return answer_(kind);
            });
        return table;
    }

    // Writes the history file with these CPU runs, one second apart and the first the newest
    // (so run index i is row i at first), and opens the store on it.
    void WriteRuns(const std::vector<core::BenchmarkHistoryEntry>& runs) {
        core::BenchmarkHistory history;
        for (const core::BenchmarkHistoryEntry& run : runs)
            core::InsertBenchmarkRun(history, kBenchmarkCpu, run);
        scratch_.Write("config/KAVO/Task Manager KAVO/benchmark-history.json",
                       core::SerializeBenchmarkHistory(history));
        // The store is opened only after the file is written, so that it starts with these runs.
        // This destroys the earlier store, so a table built before this call must not be used
        // after it.
        store_ = std::make_unique<BenchmarkHistoryStore>(BenchmarkHistoryFilePath());
    }
    // Each pair holds the left and right value in stored units, so a right value of 9000 appears
    // as 9.0 in the table.
    void AddRuns(const std::vector<std::pair<double, double>>& values) {
        const std::int64_t now = QDateTime::currentSecsSinceEpoch();
        std::vector<core::BenchmarkHistoryEntry> runs;
        for (std::size_t i = 0; i < values.size(); ++i)
            runs.push_back({now - std::int64_t(i), values[i].first, values[i].second, ""});
        WriteRuns(runs);
    }

    // A missing item gives an empty string, so a wrong row or column fails the comparison instead
    // of dereferencing null.
    static QString Cell(const BenchmarkHistoryTableWidget& table, int row, int column) {
        const QTableWidgetItem* item = table.Table()->item(row, column);
        return item ? item->text() : QString();
    }

    // Rows are selected one by one in the order given, and that order matters: the CSV copy
    // follows it. The clear comes first because Select only adds to what is already selected.
    static void SelectRows(BenchmarkHistoryTableWidget& table, const std::vector<int>& rows) {
        QItemSelectionModel* selection = table.Table()->selectionModel();
        selection->clear();
        for (const int row : rows)
            selection->select(table.Table()->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Parses the file anew, so comparing the result with store_->History() shows that a change
    // reached the disk and not just memory.
    core::BenchmarkHistory SavedHistory() const {
        return core::ParseBenchmarkHistory(
            core::ReadWholeFile(SettingsFolder() / "benchmark-history.json", 1 << 22).bytes);
    }

    std::unique_ptr<BenchmarkHistoryStore> store_;
    std::vector<Asked> asked_;
    // By default every question is declined: a clear is cancelled and a failed save is not
    // retried. Returning true means clear, or retry.
    std::function<bool(BenchmarkHistoryPromptKind)> answer_ = [](BenchmarkHistoryPromptKind) {
        return false;
    };
};

TEST_F(BenchmarkHistoryTableTest, AnEmptyCategoryShowsOnlyThePlaceholder) {
    const auto table = MakeCpuTable();
    QTableWidget& grid = *table->Table();
    // The placeholder is itself a row, so an empty history gives a row count of 1, not 0.
    ASSERT_EQ(grid.rowCount(), 1);
    EXPECT_EQ(grid.columnSpan(0, 0), 4);
    EXPECT_EQ(grid.item(0, 0)->flags(), Qt::NoItemFlags);
    EXPECT_TRUE(grid.item(0, 0)->font().italic());
    EXPECT_FALSE(table->ClearButton()->isEnabled());
    EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), "Single core (Mops/sec)");
    EXPECT_EQ(grid.horizontalHeaderItem(2)->text(), "Multi core (Gop/sec)");

    // The placeholder row is selected through the model, and must still not count as a run;
    // otherwise index 0 would be passed on for an empty list.
    SelectRows(*table, {0});
    EXPECT_TRUE(table->SelectedRunIndices().empty());
    std::vector<bool> enabled;
    // The runner stands in for showing the menu: it gets the finished menu and returns the chosen
    // action, with null for a menu closed without a choice.
    table->SetMenuRunner([&](QMenu& menu, const QPoint&) -> QAction* {
        for (QAction* action : menu.actions()) enabled.push_back(action->isEnabled());
        return nullptr;
    });
    table->ShowContextMenu({5, 5});
    EXPECT_EQ(enabled, (std::vector<bool>{false, false}));
}

TEST_F(BenchmarkHistoryTableTest, ShowsScaledValuesAndCopiesThemAsCsv) {
    // The time is 2024-05-01T12:34:56Z, older than the run recorded next, so this run moves to row
    // 1. 99.96 rounds up to "100.0".
    WriteRuns({{1714566896, 99.96, 150000, "fast, \"cool\"\nrun"}});
    const auto table = MakeCpuTable();
    table->RecordRun(5569.0, 46131.0);
    EXPECT_TRUE(asked_.empty());
    ASSERT_EQ(table->Table()->rowCount(), 2);
    EXPECT_EQ(Cell(*table, 0, 1), "5569");
    EXPECT_EQ(Cell(*table, 0, 2), "46.1");
    EXPECT_EQ(Cell(*table, 1, 1), "100.0");
    EXPECT_EQ(Cell(*table, 1, 2), "150");
    EXPECT_TRUE(table->ClearButton()->isEnabled());
    EXPECT_EQ(SavedHistory(), store_->History());

    // Notes with a comma, quotes and a line break stay one field; the rows are copied in the
    // order they were selected, without a line feed after the last.
    SelectRows(*table, {1, 0});
    table->SetMenuRunner([](QMenu& menu, const QPoint&) { return menu.actions().at(0); });
    table->ShowContextMenu({5, 5});
    // RecordRun stamps the run itself, so the expected date is taken from the store, where run 0
    // is the newest.
    const QString date =
        QDateTime::fromSecsSinceEpoch(store_->History().Runs(kBenchmarkCpu)[0].recordedAt, Qt::UTC)
            .toString(Qt::ISODate);
    // Row 1 was selected first and so comes first. The note is quoted with its inner quotes
    // doubled, and an empty note is still written as a quoted empty field.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Date,Single core (Mops/sec),Multi core (Gop/sec),Notes\n"
              "2024-05-01T12:34:56Z,100.0,150,\"fast, \"\"cool\"\"\nrun\"\n" +
                  date + ",5569,46.1,\"\"");
}

// A software renderer's 33 Mop/sec is 0.033 Gop/sec: the row and its copy keep what the gauge
// showed instead of rounding it to 0.0.
TEST_F(BenchmarkHistoryTableTest, SmallResultsKeepTheDigitsTheGaugeShowed) {
    const auto table = MakeCpuTable();
    table->RecordRun(0.5, 33);
    EXPECT_EQ(Cell(*table, 0, 1), "0.5");
    EXPECT_EQ(Cell(*table, 0, 2), "0.033");
    SelectRows(*table, {0});
    table->CopySelectedRunsAsCsv();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(",0.5,0.033,")) << "copied alike";

    // Digits depend on the size before rounding: 0.033 and 0.96 keep two significant digits, 9.04
    // keeps one decimal, 150.4 none. 99.96 is still below 100, so it becomes "100.0" rather than
    // "100".
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.033, "0.033"}, {0.00042, "0.00042"}, {0.96, "0.96"}, {0, "0.0"},
                 {9.04, "9.0"},    {99.96, "100.0"},     {150.4, "150"}};
    for (const auto& c : cases) EXPECT_EQ(BenchmarkValueText(c.value), c.text) << c.value;
}

TEST_F(BenchmarkHistoryTableTest, SortsByNumbersAndKeepsTheChosenOrder) {
    AddRuns({{1, 9000}, {2, 80000}, {3, 700}});  // 9.0, 80.0 and 0.7 Gop/sec
    const auto table = MakeCpuTable();
    table->Table()->sortByColumn(2, Qt::AscendingOrder);
    const auto column = [&](int c) {
        QStringList texts;
        for (int row = 0; row < table->Table()->rowCount(); ++row) texts << Cell(*table, row, c);
        return texts;
    };
    // Ordered as text, "80.0" would come before "9.0".
    EXPECT_EQ(column(2), (QStringList{"0.7", "9.0", "80.0"})) << "not by text";
    // 10000 is 10.0 Gop/sec and must land between 9.0 and 80.0, which shows that a new run goes to
    // its sorted place and not to the top.
    table->RecordRun(4, 10000);
    EXPECT_EQ(column(2), (QStringList{"0.7", "9.0", "10.0", "80.0"}));
    EXPECT_EQ(table->Table()->horizontalHeader()->sortIndicatorSection(), 2);
}

TEST_F(BenchmarkHistoryTableTest, DeletesTheSelectedRunsWithoutAsking) {
    AddRuns({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    const auto table = MakeCpuTable();
    // Two rows with one between them catch shifting indices: if run 0 went first and index 2 were
    // then used unchanged, the run with 4 would be deleted and 3 would stay.
    SelectRows(*table, {0, 2});
    EXPECT_EQ(table->SelectedRunIndices(), (std::vector<std::size_t>{0, 2}));
    table->DeleteSelectedRuns();
    EXPECT_TRUE(asked_.empty());
    const core::BenchmarkRunList& runs = store_->History().Runs(kBenchmarkCpu);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].left, 2);
    EXPECT_EQ(runs[1].left, 4);
    EXPECT_EQ(table->Table()->rowCount(), 2);
    EXPECT_EQ(SavedHistory(), store_->History());
}

TEST_F(BenchmarkHistoryTableTest, ClearAsksFirstAndClearsOnlyItsCategory) {
    AddRuns({{1, 1}});
    // A run of another category in the same store, to show that clearing the CPU table leaves it
    // alone.
    ASSERT_TRUE(store_->AddRun(kBenchmarkDisk, 550, 505));
    const auto table = MakeCpuTable();

    table->ClearButton()->click();
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].kind, BenchmarkHistoryPromptKind::confirmClear);
    EXPECT_EQ(asked_[0].title, "Clear benchmark history?");
    EXPECT_EQ(store_->History().Runs(kBenchmarkCpu).size(), 1u) << "cancelled";

    answer_ = [](BenchmarkHistoryPromptKind) { return true; };
    // Asks again, this time with yes as the reply, and takes the same path as the button.
    table->ConfirmClear();
    EXPECT_TRUE(store_->History().Runs(kBenchmarkCpu).empty());
    EXPECT_EQ(store_->History().Runs(kBenchmarkDisk).size(), 1u);
    EXPECT_EQ(table->Table()->columnSpan(0, 0), 4) << "placeholder back";
    EXPECT_EQ(SavedHistory(), store_->History());
}

TEST_F(BenchmarkHistoryTableTest, ANoteEditIsSavedCutToItsLimit) {
    AddRuns({{1, 1}, {2, 2}});
    const auto table = MakeCpuTable();
    // Column 3 holds the notes. Setting the item's text stands for an edit by the user, and row 1
    // is run 1 since nothing has been sorted.
    table->Table()->item(1, 3)->setText(QStringLiteral("second, edited"));
    EXPECT_EQ(SavedHistory().Runs(kBenchmarkCpu).at(1).note, "second, edited");

    // This character takes two bytes in UTF-8, so the 1024 kept characters are 2048 bytes: the
    // limit counts characters, and the cut never splits one.
    const QString longNote(1500, QChar(0x00E9));
    table->Table()->item(0, 3)->setText(longNote);
    EXPECT_EQ(store_->History().Runs(kBenchmarkCpu)[0].note,
              QString(1024, QChar(0x00E9)).toStdString());
    EXPECT_EQ(Cell(*table, 0, 3), longNote) << "the cell keeps what was typed";
    // Edits of the fixed columns are not notes.
    table->Table()->item(0, 1)->setText(QStringLiteral("7"));
    // The typed 7 stays out of the store, where the left value is still 1.
    EXPECT_EQ(store_->History().Runs(kBenchmarkCpu)[0].left, 1);
    EXPECT_TRUE(asked_.empty());
}

TEST_F(BenchmarkHistoryTableTest, AFailedSaveOffersRetryUntilTheFileIsWritten) {
    // The configuration folder's parent is a regular file, so no save can succeed.
    const std::filesystem::path blocker = scratch_.Write("blocked", "x");
    const std::filesystem::path file = blocker / "benchmark-history.json";
    store_ = std::make_unique<BenchmarkHistoryStore>(file);
    const auto table = MakeCpuTable();

    int retries = 0;
    answer_ = [&](BenchmarkHistoryPromptKind kind) {
        EXPECT_EQ(kind, BenchmarkHistoryPromptKind::saveFailed);
        // The first Retry fails again; before the second the folder is mended.
        if (++retries == 2) std::filesystem::remove(blocker);
        return true;
    };
    // The call returns only when the questions are over. The first save fails and asks, the retry
    // fails and asks again, and the second reply removes the blocker so that the next retry
    // succeeds: two questions for three attempts.
    table->RecordRun(5569, 46131);
    ASSERT_EQ(asked_.size(), 2u);
    EXPECT_EQ(asked_[0].title, "Benchmark history was not saved");
    EXPECT_EQ(table->Table()->rowCount(), 1);
    EXPECT_EQ(Cell(*table, 0, 1), "5569") << "the row is shown all the same";
    // The file can be read back although its folder did not exist after the blocker was removed,
    // so saving also creates the folder.
    EXPECT_EQ(core::ParseBenchmarkHistory(core::ReadWholeFile(file, 1 << 20).bytes),
              store_->History());

    // Cancel ends the loop and keeps the edit in memory.
    scratch_.Remove("blocked");
    // Puts a regular file where the folder was, so saving fails again.
    scratch_.Write("blocked", "x");
    asked_.clear();
    answer_ = [](BenchmarkHistoryPromptKind) { return false; };
    table->RecordRun(1, 2);
    EXPECT_EQ(asked_.size(), 1u);
    // The second run counts in the store and the table although the file could not be written.
    EXPECT_EQ(store_->History().Runs(kBenchmarkCpu).size(), 2u);
    EXPECT_EQ(table->Table()->rowCount(), 2);
}

}  // namespace
}  // namespace kavo::host::linux_client
