/*
 * Checks that the process table's hidden columns, widths and order pass both ways between the
 * stored settings and the header. A test either writes a settings record and then opens a window
 * to read its header, or changes the header and reads the live settings. Since the record has to
 * be on disk when the window is built, Save comes before Open. Context menus are replaced by a
 * seam that records the entries and can toggle one, so nothing waits for a click.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QVariant>
#include <cmath>

#include "core/settings/settings_file.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

class ColumnPersistenceTest : public testing::TemporaryHome {
  protected:
    // The seam captures the fixture itself, so a window must not outlive it. The tests hold to
    // this by keeping each window in a local variable.
    std::unique_ptr<TaskManagerWindow> Open() {
        WindowSeams seams;
        seams.execMenu = [this](QMenu& menu, const QPoint&) -> QAction* {
            // Cleared for each menu, so the entries describe the latest one and do not pile up
            // over two calls.
            entries_.clear();
            for (QAction* action : menu.actions())
                entries_.push_back({action->text(), action->isChecked(), action->isEnabled()});
            // A null result stands for a menu dismissed without a choice.
            if (!choose_) return nullptr;
            // value() gives null for an index past the end, so a bad choice also counts as
            // dismissed.
            QAction* chosen = menu.actions().value(*choose_);
            // Toggled before it is returned, as a click on a checkable entry would do, so the
            // caller finds the new checked state.
            if (chosen) chosen->toggle();
            return chosen;
        };
        return testing::MakeWindow(StartupOptions{}, seams);
    }
    void Save(const core::SettingsRecord& record) {
        std::filesystem::create_directories(SettingsFolder());
        ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
    }
    static QHeaderView* Header(TaskManagerWindow& window) {
        return window.Processes()->View()->header();
    }

    struct Entry {
        QString text;
        bool checked;
        bool enabled;
    };
    std::vector<Entry> entries_;
    std::optional<int> choose_;
};

TEST_F(ColumnPersistenceTest, StoredHiddenColumnsAndWidthsAreFiltered) {
    core::SettingsRecord record;
    // The names stand for columns 0, 1 and 11, and "bogus" for none. It comes before "nice", so an
    // unknown name must be skipped without dropping those after it.
    record.processTableHiddenColumns = {"name", "bogus", "pid", "nice"};
    record.processTableColumnWidths = {{"user", 0}, {"cpu", 133}, {"nonsense", 50}};
    Save(record);
    auto window = Open();
    QHeaderView* header = Header(*window);
    EXPECT_FALSE(header->isSectionHidden(0)) << "Name is never hidden";
    EXPECT_TRUE(header->isSectionHidden(1));
    EXPECT_TRUE(header->isSectionHidden(11));
    EXPECT_FALSE(header->isSectionHidden(2));
    EXPECT_EQ(header->sectionSize(4), 133);
    // A stored 0 leaves the page's own default width.
    EXPECT_EQ(header->sectionSize(3), int(std::lround(100 * CurrentDesignMetrics().uiScale)));
    // Restoring is not a change of the user's: nothing was stored back.
    EXPECT_EQ(window->LiveSettings().processTableColumnWidths.size(), 3u);
}

TEST_F(ColumnPersistenceTest, MenuListsEveryColumnWithNameFixed) {
    auto window = Open();
    window->Processes()->Columns().ShowColumnMenu(QPoint(3, 3));
    ASSERT_EQ(entries_.size(), 13u);
    EXPECT_TRUE(entries_[0].checked);
    EXPECT_FALSE(entries_[0].enabled);
    for (std::size_t column = 1; column < 13; ++column) {
        EXPECT_TRUE(entries_[column].enabled) << column;
        EXPECT_FALSE(entries_[column].text.isEmpty()) << column;
    }
    // Entry 5 is the column stored as "memory"; toggling it off hides that column.
    choose_ = 5;
    window->Processes()->Columns().ShowColumnMenu(QPoint(3, 3));
    EXPECT_TRUE(Header(*window)->isSectionHidden(5));
    EXPECT_EQ(window->LiveSettings().processTableHiddenColumns, std::vector<std::string>{"memory"});
    // Hiding resized the section to 0; that is never stored as its width.
    EXPECT_FALSE(window->LiveSettings().processTableColumnWidths.contains("memory"));
    // The disabled menu entry is not the only guard: a direct call to hide column 0 has no effect
    // either.
    window->Processes()->Columns().SetColumnHidden(0, true);
    EXPECT_FALSE(Header(*window)->isSectionHidden(0));
}

TEST_F(ColumnPersistenceTest, OnlyResizesOfInnerVisibleColumnsAreStored) {
    auto window = Open();
    QHeaderView* header = Header(*window);
    // A reference into the live settings, so the checks below see each resize without fetching the
    // map again.
    auto& widths = window->LiveSettings().processTableColumnWidths;
    header->resizeSection(4, 141);
    EXPECT_EQ(widths, (std::map<std::string, std::uint32_t>{{"cpu", 141}}));

    // The rightmost visible column stretches with the view: its width is not stored, also when
    // the last columns are hidden.
    header->resizeSection(12, 300);
    EXPECT_FALSE(widths.contains("command"));
    // With 12 and 11 hidden, column 10 becomes the rightmost visible one. Its new width of 90 is
    // therefore not stored, while column 9 is now an inner column and its 95 is.
    window->Processes()->Columns().SetColumnHidden(12, true);
    window->Processes()->Columns().SetColumnHidden(11, true);
    header->resizeSection(10, 90);
    EXPECT_FALSE(widths.contains("fileDescriptors"));
    header->resizeSection(9, 95);
    EXPECT_EQ(widths.at("virtualMemory"), 95u);
}

TEST_F(ColumnPersistenceTest, ShapeSurvivesARestart) {
    int movedFrom = -1;
    {
        // The inner scope destroys this window before the next one opens, so the second can know
        // the layout only from what was stored.
        auto window = Open();
        QHeaderView* header = Header(*window);
        window->Processes()->Columns().SetColumnHidden(2, true);
        header->resizeSection(3, 151);
        movedFrom = header->visualIndex(6);
        // moveSection takes visual positions, so logical column 6 is first translated to the place
        // where it currently stands.
        header->moveSection(movedFrom, 1);
        EXPECT_EQ(header->visualIndex(6), 1);
        EXPECT_FALSE(window->LiveSettings().extraStrings["processesColumnOrder"].empty());
    }
    auto window = Open();
    QHeaderView* header = Header(*window);
    EXPECT_TRUE(header->isSectionHidden(2));
    EXPECT_EQ(header->sectionSize(3), 151);
    EXPECT_EQ(header->visualIndex(6), 1);
}

}  // namespace
}  // namespace kavo::host::linux_client
