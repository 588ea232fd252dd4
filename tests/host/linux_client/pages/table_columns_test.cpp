/*
 * Checks the functions that turn stored settings into a table's column layout, write layout
 * changes back, and sort the rows of the services and startup tables. The layout tests go through
 * a settings record: column ids and widths are loaded into vectors indexed by column, and column
 * indexes are stored back under their ids. The sorting tests pass a column index with a direction
 * and compare the resulting order of keys. Rows without a usable value get a key below the real
 * ones, and equal keys keep their earlier order.
 */
#include "host/linux_client/pages/table_columns.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <limits>

namespace kavo::host::linux_client {
namespace {

// Collation follows the default locale; pinned so the order does not depend on the machine.
class TableColumnsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A QLocale made without arguments is a copy of the current default, so it must be taken
        // before the next line replaces that default.
        saved_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(saved_); }
    QLocale saved_;
};

core::ServiceSnapshot Service(std::string name, std::optional<std::uint32_t> pid = {}) {
    core::ServiceSnapshot service;
    // Copied before the move on the next line; in the other order the key would be read from a
    // moved-from string.
    service.key = name;
    service.displayName = std::move(name);
    if (pid) service.mainProcess = core::ProcessKey{*pid, 1, std::nullopt};
    return service;
}

std::vector<std::string> Keys(const std::vector<core::ServiceSnapshot>& services) {
    std::vector<std::string> keys;
    for (const auto& service : services) keys.push_back(service.key);
    return keys;
}

// The vectors follow the column order enabled, name, command. "name" stays visible although it is
// listed as hidden, "bogus" matches no column, and the repeated "command" hides its column once.
// The width 0 counts as no width, and 3000000000 does not fit a signed 32-bit width, whose limit
// is 2147483647.
TEST_F(TableColumnsTest, LoadingSkipsUnknownIdsTheAlwaysVisibleColumnAndUnusableWidths) {
    core::SettingsRecord settings;
    settings.startupTableHiddenColumns = {"Name", "name", "bogus", "command", "command"};
    settings.startupTableColumnWidths = {{"command", 120}, {"name", 0}, {"enabled", 80}};
    settings.servicesTableColumnWidths = {{"pid", 3000000000u}, {"name", 140}};
    const ColumnLayout startup = LoadColumnLayout(ColumnTable::startup, settings);
    EXPECT_EQ(startup.hidden, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(startup.widths,
              (std::vector<std::optional<std::int32_t>>{80, std::nullopt, std::nullopt}));
    const ColumnLayout services = LoadColumnLayout(ColumnTable::services, settings);
    EXPECT_EQ(services.widths, (std::vector<std::optional<std::int32_t>>{
                                   std::nullopt, 140, std::nullopt, std::nullopt}));
}

TEST_F(TableColumnsTest, StoringHiddenColumnsRewritesTheWholeListWithoutTheKeptColumn) {
    core::SettingsRecord settings;
    settings.startupTableHiddenColumns = {"stale"};
    // Four flags for three columns: the surplus one is ignored, and the flag for "name" is dropped
    // because that column cannot be hidden.
    StoreHiddenColumns(ColumnTable::startup, {true, true, true, true}, settings);
    EXPECT_EQ(settings.startupTableHiddenColumns, (std::vector<std::string>{"enabled", "command"}));
}

TEST_F(TableColumnsTest, StoringWidthsIgnoresTheStretchColumnOutOfRangeAndNonPositiveWidths) {
    core::SettingsRecord settings;
    StoreColumnWidth(ColumnTable::users, 0, 100, settings);  // "user" stretches
    StoreColumnWidth(ColumnTable::users, 6, 100, settings);
    StoreColumnWidth(ColumnTable::users, 2, 0, settings);
    StoreColumnWidth(ColumnTable::users, 2, -5, settings);
    EXPECT_TRUE(settings.usersTableColumnWidths.empty());
    // An older width is replaced in place, so column 2 goes from 40 to 90.
    settings.servicesTableColumnWidths["pid"] = 40;
    StoreColumnWidth(ColumnTable::services, 2, 90, settings);
    EXPECT_EQ(settings.servicesTableColumnWidths.at("pid"), 90u);

    // A stored 0 still counts as stored here, although loading treats such a width as unset.
    // Column 1 has no entry, and 4 is one past the last of the four columns.
    settings.servicesTableColumnWidths["running"] = 0;
    EXPECT_TRUE(HasStoredColumnWidth(ColumnTable::services, 0, settings));
    EXPECT_FALSE(HasStoredColumnWidth(ColumnTable::services, 1, settings));
    EXPECT_FALSE(HasStoredColumnWidth(ColumnTable::services, 4, settings));
}

// A plain character comparison would put svc10 before svc2 and the capital S before both; here 2
// is compared with 10 as a number.
TEST_F(TableColumnsTest, NamesSortNumericallyAndIgnoringCase) {
    std::vector<core::ServiceSnapshot> services = {Service("svc10"), Service("Svc2"),
                                                   Service("svc1")};
    SortServices(services, {1, Qt::AscendingOrder});
    EXPECT_EQ(Keys(services), (std::vector<std::string>{"svc1", "Svc2", "svc10"}));
    SortServices(services, {1, Qt::DescendingOrder});
    EXPECT_EQ(Keys(services), (std::vector<std::string>{"svc10", "Svc2", "svc1"}));
}

TEST_F(TableColumnsTest, MissingPidsSortFirstAscendingLastDescendingAndTiesKeepTheirOrder) {
    const std::vector<core::ServiceSnapshot> start = {
        Service("a", 30), Service("none1"), Service("b", 7), Service("none2"), Service("c", 7)};
    auto services = start;
    SortServices(services, {2, Qt::AscendingOrder});
    EXPECT_EQ(Keys(services), (std::vector<std::string>{"none1", "none2", "b", "c", "a"}));
    services = start;
    // Descending is not the ascending list read backwards: that would give a, c, b, none2, none1.
    // The two rows with pid 7, and the two without a pid, keep their starting order in both
    // directions.
    SortServices(services, {2, Qt::DescendingOrder});
    EXPECT_EQ(Keys(services), (std::vector<std::string>{"a", "b", "c", "none1", "none2"}));
}

TEST_F(TableColumnsTest, NumbersGoBeforeTextsAndUnsortedStatesLeaveRowsAlone) {
    // The result lists row indexes, not keys: row 2 holds -1, row 1 holds 5 and row 0 holds the
    // text.
    EXPECT_EQ(SortedRowOrder({SortKey(QStringLiteral("a")), SortKey(5.0), SortKey(-1.0)},
                             Qt::AscendingOrder),
              (std::vector<std::size_t>{2, 1, 0}));
    EXPECT_TRUE(SortedRowOrder({}, Qt::AscendingOrder).empty());

    std::vector<core::ServiceSnapshot> services = {Service("b"), Service("a")};
    // Column -1 stands for no sorting, and 9 lies beyond the columns; neither may move a row.
    SortServices(services, {-1, Qt::AscendingOrder});
    SortServices(services, {9, Qt::AscendingOrder});
    EXPECT_EQ(Keys(services), (std::vector<std::string>{"b", "a"}));
    core::StartupItemSnapshot one;
    one.name = "only";
    std::vector<core::StartupItemSnapshot> items = {one};
    SortStartupItems(items, {1, Qt::AscendingOrder});
    EXPECT_EQ(items.size(), 1u);
}

TEST_F(TableColumnsTest, RunningAndEnabledKeysPutUnknownStatesFirst) {
    core::ServiceSnapshot failed = Service("failed");
    failed.state = core::ServiceState::failed;
    core::ServiceSnapshot stopped = Service("stopped");
    stopped.state = core::ServiceState::stopped;
    // The state is left at its default, which is expected to sort after both failed and stopped.
    core::ServiceSnapshot running = Service("running");
    std::vector<core::ServiceSnapshot> services = {running, stopped, failed};
    SortServices(services, {0, Qt::AscendingOrder});
    EXPECT_EQ(Keys(services), (std::vector<std::string>{"failed", "stopped", "running"}));

    core::SessionSnapshot session;
    session.cpuPercent.status = core::ObservedValueStatus::valid;
    // NaN compares false with everything, which would break the ordering a sort relies on, so it
    // gets the same key as a missing value even though its status is valid.
    session.cpuPercent.value = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(UserSessionSortKey(session, 3), SortKey(-1.0));
    core::ProcessSnapshot process;
    EXPECT_EQ(UserProcessSortKey(process, QStringLiteral("Running"), 2), SortKey(-1.0));
}

}  // namespace
}  // namespace kavo::host::linux_client
