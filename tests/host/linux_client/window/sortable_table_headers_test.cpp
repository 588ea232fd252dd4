/*
 * Covers the header behaviour shared by the services and startup tables: hiding columns, storing
 * widths, sorting, and bringing widths and hidden columns back after a restart. Tests change the
 * Qt header, whose signals reach the code as a user's action would, or call a handler directly
 * with arguments of their choice. Results are read from the Qt header, the live settings and the
 * order of the service rows.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QTableWidget>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/services/services_page.h"
#include "host/linux_client/pages/sortable_table_header.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/window/table_pages_test_peer.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using Peer = TablePagesTestPeer;
constexpr int kServices = int(ColumnTable::services);
constexpr int kStartup = int(ColumnTable::startup);

core::ServiceSnapshot Named(const std::string& name, std::optional<std::uint32_t> pid = {}) {
    core::ServiceSnapshot service;
    service.key = name;
    service.displayName = name;
    service.unitName = name + ".service";
    // Without a pid the service has no main process, which gives the sorting test a row with no
    // PID.
    if (pid) service.mainProcess = core::ProcessKey{*pid, 1, std::nullopt};
    return service;
}

class SortableTableHeadersTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        // Set before the window opens, so texts and name order do not depend on the machine's
        // locale. TearDown puts the system locale back once the window is gone.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window_ = Open();
    }
    void TearDown() override {
        window_.reset();
        QLocale::setDefault(QLocale::system());
    }
    static std::unique_ptr<TaskManagerWindow> Open() { return testing::MakeWindow(); }
    QHeaderView* Header(int table) const {
        return window_->TableHeader(table)->View()->horizontalHeader();
    }
    std::vector<std::string> ServiceOrder() const {
        std::vector<std::string> keys;
        for (const auto& row : Peer::ServiceRows(*window_)) keys.push_back(row.key);
        return keys;
    }
    void ShowServices(std::vector<core::ServiceSnapshot> services) {
        auto snapshot = std::make_shared<core::SystemSnapshot>();
        snapshot->services = core::MakeSharedList(std::move(services));
        Peer::ShowSnapshot(*window_, snapshot);
    }

    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(SortableTableHeadersTest, HidingTheStretchColumnLetsTheLastVisibleOneStretch) {
    QHeaderView* header = Header(kServices);
    EXPECT_FALSE(header->stretchLastSection());
    // Column 3, the description, normally takes up the spare width. While it is hidden the last
    // visible section has to do so instead.
    EXPECT_EQ(header->sectionResizeMode(3), QHeaderView::Stretch);
    window_->TableHeader(kServices)->SetColumnHidden(3, true);
    EXPECT_TRUE(header->isSectionHidden(3));
    EXPECT_TRUE(header->stretchLastSection());
    // Hidden columns are stored by name, not by index.
    EXPECT_EQ(window_->LiveSettings().servicesTableHiddenColumns,
              std::vector<std::string>{"description"});
    window_->TableHeader(kServices)->SetColumnHidden(3, false);
    EXPECT_FALSE(header->stretchLastSection());
    EXPECT_TRUE(window_->LiveSettings().servicesTableHiddenColumns.empty());

    // The name column stays: its menu entry is disabled and a direct request is refused.
    window_->TableHeader(kServices)->SetColumnHidden(1, true);
    EXPECT_FALSE(header->isSectionHidden(1));
    QMenu menu;
    window_->TableHeader(kServices)->FillColumnMenu(&menu);
    // One entry per column in column order, hidden or not, so the menu index equals the column
    // index.
    ASSERT_EQ(menu.actions().size(), 4);
    EXPECT_FALSE(menu.actions()[1]->isEnabled());
    EXPECT_EQ(menu.actions()[3]->text(), "Description");
}

TEST_F(SortableTableHeadersTest, OnlyUserDraggedWidthsAreStored) {
    ShowServices({Named("a-long-service-name-for-fitting", 12)});
    // Both calls set widths from code, and neither may be stored as a choice of the user.
    window_->TableHeader(kServices)->ApplyStoredLayout();
    window_->Services()->Header()->FitColumns();
    EXPECT_TRUE(window_->LiveSettings().servicesTableColumnWidths.empty());

    // resizeSection emits the same sectionResized signal as a drag does.
    Header(kServices)->resizeSection(2, 123);  // as a drag would
    EXPECT_EQ(window_->LiveSettings().servicesTableColumnWidths,
              (std::map<std::string, std::uint32_t>{{"pid", 123}}));
    // Neither call is a user's choice: the stretching column changes width with its table, and an
    // old size of 0 means that the section is just appearing.
    window_->Services()->Header()->OnSectionResized(3, 300, 340);  // the stretching column
    window_->Services()->Header()->OnSectionResized(0, 0, 40);     // a section being shown
    EXPECT_EQ(window_->LiveSettings().servicesTableColumnWidths.size(), 1u);

    // A stored width is kept by later fitting.
    ShowServices({Named("b"), Named("c", 4000000)});
    // The seven-digit PID would ask for a width of its own, yet the stored 123 stays.
    EXPECT_EQ(Header(kServices)->sectionSize(2), 123);
}

TEST_F(SortableTableHeadersTest, AHeaderClickSortsAndKeepsTheSelectedService) {
    ShowServices({Named("svc10"), Named("Svc2", 40), Named("svc1", 3)});
    QTableWidget* table = window_->TableHeader(kServices)->View();
    table->selectRow(1);  // Svc2
    // Names sort without regard to case and with digits read as numbers. Plain text order would
    // give Svc2, svc1, svc10.
    Header(kServices)->setSortIndicator(1, Qt::AscendingOrder);
    EXPECT_EQ(ServiceOrder(), (std::vector<std::string>{"svc1", "Svc2", "svc10"}));
    // Svc2 sits in the middle before and after this sort; the next one shows that the selection
    // moves with it.
    EXPECT_EQ(table->currentRow(), 1);
    // By PID downwards: 40, then 3, then the service without one.
    Header(kServices)->setSortIndicator(2, Qt::DescendingOrder);
    EXPECT_EQ(ServiceOrder(), (std::vector<std::string>{"Svc2", "svc1", "svc10"}));
    EXPECT_EQ(table->currentRow(), 0);

    // A column the catalogue does not sort leaves the indicator and the rows as they were.
    window_->Services()->Header()->OnSortIndicatorChanged(9, Qt::AscendingOrder);
    EXPECT_EQ(Header(kServices)->sortIndicatorSection(), 2);
    EXPECT_EQ(window_->TableHeader(kServices)->SortState().column, 2);
    EXPECT_EQ(ServiceOrder(), (std::vector<std::string>{"Svc2", "svc1", "svc10"}));
}

TEST_F(SortableTableHeadersTest, HiddenColumnsAndWidthsSurviveARestart) {
    window_->TableHeader(kStartup)->SetColumnHidden(0, true);
    Header(kServices)->resizeSection(2, 97);
    // Shut down and destroyed before the file is read, so that the saved settings are on disk by
    // then.
    window_->ShutDown();
    window_.reset();
    const std::string saved = test_support::ReadFile(SettingsFile());
    EXPECT_NE(saved.find("\"startupTableHiddenColumns\""), std::string::npos);
    EXPECT_NE(saved.find("\"servicesTableColumnWidths\""), std::string::npos);

    window_ = Open();
    EXPECT_TRUE(Header(kStartup)->isSectionHidden(0));
    EXPECT_EQ(Header(kServices)->sectionSize(2), 97);
    // No sort was ever chosen, and -1 stands for that in both the stored state and the Qt header.
    EXPECT_EQ(window_->TableHeader(kServices)->SortState().column, -1);
    EXPECT_EQ(Header(kServices)->sortIndicatorSection(), -1);
}

}  // namespace
}  // namespace kavo::host::linux_client
