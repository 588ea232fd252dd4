/*
 * Feeds made-up snapshots to the real installed-applications widget and its page object, then
 * reads back the table, counters, labels and buttons. Census turns a list of App entries into a
 * snapshot, and Activate makes the widget current before applying one, an order that matters
 * because an inactive widget ignores snapshots. Dialogs and the row menu are replaced by lambdas
 * that record what they were given. Removals end asynchronously, so a test that starts one spins
 * the event loop until the widget's uninstaller is idle.
 */
#include "host/linux_client/pages/installed_apps/installed_apps_widget.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "host/linux_client/pages/installed_apps/installed_apps_page.h"
#include "tests/host/linux_client/pages/installed_apps/fake_tools.h"
#include "tests/host/linux_client/support/fake_page_context.h"

namespace kavo::host::linux_client {
namespace {

using core::InstalledAppSource;
using core::ObservedValueStatus;

// Scope 0 is shown as System and 1 as User. An entry without a size leaves the record's size
// figure as the snapshot type initialises it.
struct App {
    InstalledAppSource source;
    std::string id;
    std::string name;
    int scope = 0;
    bool desktop = true;
    std::optional<std::uint64_t> size = {};
};

// The stamp is stored in the provenance of each record's desktop-entry flag, and the widget tells
// one census from another by that stamp and the number of records. An empty list therefore carries
// no stamp at all.
std::shared_ptr<core::SystemSnapshot> Census(
    const std::vector<App>& apps, std::int64_t stamp,
    core::CapabilityStatus status = core::CapabilityStatus::supported) {
    auto snapshot = std::make_shared<core::SystemSnapshot>();
    snapshot->collectorStatus["installedApps"].status = status;
    std::vector<core::InstalledAppSnapshot> records;
    for (const App& app : apps) {
        core::InstalledAppSnapshot record;
        record.source = app.source;
        record.id = app.id;
        record.name = app.name;
        record.scope = static_cast<core::InstallScope>(app.scope);
        record.hasDesktopEntry.status = ObservedValueStatus::valid;
        record.hasDesktopEntry.value = app.desktop;
        record.hasDesktopEntry.provenance.sampledAtNs = stamp;
        if (app.size) {
            record.sizeBytes.status = ObservedValueStatus::valid;
            record.sizeBytes.value = *app.size;
        }
        records.push_back(std::move(record));
    }
    snapshot->installedApps = core::MakeSharedList(std::move(records));
    return snapshot;
}

// bash is the one entry without a desktop entry, so three of the four rows show by default. The
// list order differs from the sorted table order, which lets a test tell the two apart. A size of
// 1 << 20 is 1.0 MB.
const std::vector<App> kApps = {
    {InstalledAppSource::linuxDpkg, "gimp", "GIMP", 0, true, 1 << 20},
    {InstalledAppSource::linuxFlatpak, "org.example.Zed", "Zed", 1, true, 1 << 20},
    {InstalledAppSource::linuxRpm, "bash", "bash", 0, false, std::nullopt},
    {InstalledAppSource::linuxSnap, "alpha", "Alpha", 0, true, std::nullopt},
};

class InstalledAppsWidgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UninstallerSeams seams = tools_.Seams();
        // Running as root keeps pkexec out of these tests, so the fake flatpak and snap are enough
        // for a removal.
        seams.runningAsRoot = [] { return true; };
        seams.askConfirmation = [this](QWidget*, const QString& question, const QString&,
                                       const QString&) {
            questions_ << question;
            // Captured while the question is open, which shows whether the checks were cleared
            // before it or after it.
            checkedDuringConfirmation_ = CheckedNames();
            return true;
        };
        seams.showMessage = [this](QWidget*, UninstallMessageIcon, const QString& text,
                                   const QString&) { messages_ << text; };
        widget_ = std::make_unique<InstalledAppsWidget>(
            nullptr, seams, [this](QMenu& menu, const QPoint&) {
                // Returning the first action stands for the user clicking it, with no real menu on
                // screen. The stored pointers may not outlive the menu, so the test reads just
                // their number.
                ++menusOpened_;
                menuActions_ = menu.actions();
                return chooseMenuEntry_ ? menu.actions().value(0) : nullptr;
            });
        widget_->SetRefreshRequestHandler([this] { ++censusRequests_; });
        widget_->resize(900, 600);
        table_ = widget_->Table();
        // Watches the table's model through every refill, sort and filter of a test. In this mode
        // an inconsistency is logged as a warning and does not fail the test.
        tester_ = std::make_unique<QAbstractItemModelTester>(
            table_->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    }

    QStringList Column(int column = 0) const {
        QStringList texts;
        for (int row = 0; row < table_->rowCount(); ++row)
            texts << table_->item(row, column)->text();
        return texts;
    }
    QStringList Counts() const {
        QStringList texts;
        for (QLabel* label : widget_->CountLabels()) texts << label->text();
        return texts;
    }
    QStringList CheckedNames() const {
        QStringList names;
        for (int row = 0; row < table_->rowCount(); ++row) {
            if (table_->item(row, 0)->checkState() == Qt::Checked)
                names << table_->item(row, 0)->text();
        }
        return names;
    }
    // Gives -1 for a name that is not shown, and Check would then dereference a null item. Rows
    // move with sorting and refills, so the position is looked up again for each use.
    int RowOf(const QString& name) const { return int(Column().indexOf(name)); }
    void Check(const QString& name) { table_->item(RowOf(name), 0)->setCheckState(Qt::Checked); }
    void Activate(const std::vector<App>& apps, std::int64_t stamp = 1) {
        widget_->SetPageActive(true);
        widget_->ApplySnapshot(*Census(apps, stamp));
    }

    test::FakeTools tools_;
    std::unique_ptr<InstalledAppsWidget> widget_;
    QTableWidget* table_ = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester_;
    QStringList questions_;
    QStringList messages_;
    QStringList checkedDuringConfirmation_;
    int censusRequests_ = 0;
    int menusOpened_ = 0;
    bool chooseMenuEntry_ = true;
    QList<QAction*> menuActions_;
};

TEST_F(InstalledAppsWidgetTest, CaptionFollowsThePageAndTheCensusState) {
    EXPECT_EQ(widget_->StatusLabel()->text(), "Waiting for the installed-application census");
    widget_->ApplySnapshot(*Census(kApps, 1));
    EXPECT_EQ(table_->rowCount(), 0);  // not active: ignored
    widget_->SetPageActive(true);
    EXPECT_EQ(widget_->StatusLabel()->text(), "Scanning for installed applications\u2026");

    // An unsupported status does not count as a finished census, so the caption keeps scanning. A
    // supported one with no records does count, and shows zeros.
    widget_->ApplySnapshot(*Census({}, 0, core::CapabilityStatus::unsupported));
    EXPECT_EQ(widget_->StatusLabel()->text(), "Scanning for installed applications\u2026");
    widget_->ApplySnapshot(*Census({}, 0, core::CapabilityStatus::supported));
    EXPECT_EQ(widget_->StatusLabel()->text(), "Installed application inventory");
    EXPECT_EQ(Counts(), QStringList({"0", "0", "0"}));
    widget_->ApplySnapshot(*Census(kApps, 2, core::CapabilityStatus::degraded));
    EXPECT_EQ(widget_->StatusLabel()->text(),
              "Installed application inventory \u00b7 showing last complete census");
    // Degraded data is still displayed, with the caption saying so. bash stays hidden, hence 3
    // rows from 4 records.
    EXPECT_EQ(table_->rowCount(), 3);
    // A census lost after it loaded falls back to scanning with nothing shown.
    widget_->ApplySnapshot(*Census({}, 0, core::CapabilityStatus::unsupported));
    EXPECT_EQ(table_->rowCount(), 0);
    EXPECT_EQ(widget_->DetailLabels()[0]->text(), "\u2014");
}

TEST_F(InstalledAppsWidgetTest, RowsCountsFilterAndDetails) {
    Activate(kApps);
    EXPECT_EQ(Column(), QStringList({"Alpha", "GIMP", "Zed"}));
    EXPECT_EQ(Column(3), QStringList({"Snap", "deb (dpkg)", "Flatpak"}));
    EXPECT_EQ(Column(4), QStringList({"System", "System", "User"}));
    // The counters are rows shown, user installs and system installs, here 3 = 1 + 2. They follow
    // the filter: "DPKG" leaves GIMP alone and gives 1, 0, 1.
    EXPECT_EQ(Counts(), QStringList({"3", "1", "2"}));
    // The first row becomes current without a click, and the details follow it again after each
    // change of filter.
    EXPECT_EQ(widget_->DetailLabels()[0]->text(), "Alpha");
    EXPECT_EQ(widget_->DetailLabels()[1]->text(), "\u2014");  // no version: the dash

    widget_->ShowAllCheckBox()->setChecked(true);
    // Items sort by their text as it is, capitals first.
    EXPECT_EQ(Column(), QStringList({"Alpha", "GIMP", "Zed", "bash"}));
    widget_->SetFilterText("DPKG");
    EXPECT_EQ(Column(), QStringList({"GIMP"}));
    EXPECT_EQ(Counts(), QStringList({"1", "0", "1"}));
    EXPECT_EQ(widget_->DetailLabels()[0]->text(), "GIMP");
    widget_->SetFilterText("nothing like it");
    EXPECT_EQ(table_->rowCount(), 0);
    for (QLabel* label : widget_->DetailLabels()) EXPECT_EQ(label->text(), "\u2014");
    // With no row there is neither a check nor a current row to act on.
    EXPECT_FALSE(widget_->UninstallButton()->isEnabled());
}

TEST_F(InstalledAppsWidgetTest, TheSameCensusRefillsNothingAndANewOneKeepsChecksSelectionAndSort) {
    Activate(kApps, 7);
    table_->sortItems(0, Qt::DescendingOrder);
    table_->setCurrentCell(RowOf("GIMP"), 0);
    Check("GIMP");
    Check("Zed");
    // A refill creates new items, so an unchanged address at row 0 means that the table was left
    // as it was.
    const QTableWidgetItem* first = table_->item(0, 0);

    widget_->ApplySnapshot(*Census(kApps, 7));  // same stamp and count
    EXPECT_EQ(table_->item(0, 0), first);
    widget_->ApplySnapshot(*Census(kApps, 7));
    EXPECT_EQ(table_->item(0, 0), first);

    // The count alone changing is a new census; Zed left it.
    std::vector<App> next = kApps;
    next.erase(next.begin() + 1);
    next.push_back({InstalledAppSource::linuxDpkg, "beta", "Beta"});
    next.push_back({InstalledAppSource::linuxDpkg, "omega", "Omega"});
    // The stamp stays 7 while the count goes from 4 to 5: Zed is removed, Beta and Omega are
    // added. Four rows show, as bash has no desktop entry, and they arrive in the descending order
    // chosen earlier.
    widget_->ApplySnapshot(*Census(next, 7));
    EXPECT_NE(table_->item(0, 0), first);
    EXPECT_EQ(Column(), QStringList({"Omega", "GIMP", "Beta", "Alpha"}));
    EXPECT_EQ(CheckedNames(), QStringList({"GIMP"}));
    EXPECT_EQ(table_->currentRow(), RowOf("GIMP"));
    EXPECT_EQ(widget_->DetailLabels()[0]->text(), "GIMP");
    ASSERT_EQ(widget_->SelectedApplications().size(), 1u);

    // Zed coming back later is unchecked: its check went with it.
    first = table_->item(0, 0);
    widget_->ApplySnapshot(*Census(kApps, 8));
    EXPECT_NE(table_->item(0, 0), first);
    EXPECT_EQ(CheckedNames(), QStringList({"GIMP"}));
}

TEST_F(InstalledAppsWidgetTest, CheckedRowsDriveTheButtonAndTheSelectionLine) {
    Activate(kApps);
    EXPECT_TRUE(widget_->SelectionLabel()->isHidden());
    EXPECT_EQ(widget_->UninstallButton()->text(), "Uninstall\u2026");
    // With nothing checked the button acts on the current row, so it is enabled from the start.
    EXPECT_TRUE(widget_->UninstallButton()->isEnabled());  // the current row

    Check("GIMP");
    // One checked row keeps the plain text, and the number appears from two rows on.
    EXPECT_EQ(widget_->UninstallButton()->text(), "Uninstall\u2026");
    EXPECT_EQ(widget_->SelectionLabel()->text(), "1 selected \u00b7 1.0 MB");
    EXPECT_FALSE(widget_->SelectionLabel()->isHidden());
    Check("Zed");
    EXPECT_EQ(widget_->UninstallButton()->text(), "Uninstall 2 Apps\u2026");
    EXPECT_EQ(widget_->SelectionLabel()->text(), "2 selected \u00b7 2.0 MB");
    table_->item(RowOf("GIMP"), 0)->setCheckState(Qt::Unchecked);
    table_->item(RowOf("Zed"), 0)->setCheckState(Qt::Unchecked);
    Check("Alpha");
    // Alpha has no usable size, so the size part is left out and no zero is shown.
    EXPECT_EQ(widget_->SelectionLabel()->text(), "1 selected");

    // Checked rows the filter hides still count, in census order; rpm rows alone cannot go.
    Check("GIMP");
    widget_->SetFilterText("alpha");
    // The filter hides GIMP, yet its check still counts. gimp comes first because the census lists
    // it before alpha, although the table sorts Alpha first.
    std::vector<UninstallRequest> requests = widget_->SelectedApplications();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].key, "gimp");
    EXPECT_EQ(requests[1].key, "alpha");

    widget_->SetFilterText("");
    widget_->ShowAllCheckBox()->setChecked(true);
    table_->item(RowOf("GIMP"), 0)->setCheckState(Qt::Unchecked);
    table_->item(RowOf("Alpha"), 0)->setCheckState(Qt::Unchecked);
    Check("bash");
    // The one checked row comes from rpm, a source the remover does not take, so there is nothing
    // to uninstall.
    EXPECT_FALSE(widget_->UninstallButton()->isEnabled());
}

TEST_F(InstalledAppsWidgetTest, ARemovalUnchecksItsRowsFirstAndAsksForANewCensusOnce) {
    tools_.Write("flatpak");
    tools_.Write("snap");
    Activate(kApps);
    Check("Zed");
    Check("Alpha");
    widget_->UninstallButton()->click();
    ASSERT_TRUE(test::SpinUntil([this] { return !widget_->UninstallerBusy(); }));
    EXPECT_EQ(questions_, QStringList({"Uninstall 2 applications?"}));
    // The rows were already unchecked when the question appeared, so a removed application cannot
    // stay checked for the next run.
    EXPECT_TRUE(checkedDuringConfirmation_.isEmpty());
    EXPECT_EQ(messages_, QStringList({"2 of 2 applications were uninstalled."}));
    // Two applications were removed, but the request follows the end of the run and not each
    // removal.
    EXPECT_EQ(censusRequests_, 1);
    EXPECT_EQ(tools_.Calls("flatpak").size(), 1u);
    EXPECT_EQ(tools_.Calls("snap").size(), 1u);
    // The rows stay until a census with another stamp or count arrives.
    EXPECT_EQ(table_->rowCount(), 3);
    EXPECT_TRUE(widget_->UninstallButton()->isEnabled());
}

TEST_F(InstalledAppsWidgetTest, RowMenuRemovesOnlyTheClickedRowAndLeavesTheChecks) {
    Activate(kApps);
    Check("GIMP");
    // Five pixels below the last row's bottom edge there is no row under the pointer, so no menu
    // may open.
    const int below = table_->rowViewportPosition(table_->rowCount() - 1) +
                      table_->rowHeight(table_->rowCount() - 1) + 5;
    widget_->ShowRowMenu(QPoint(5, below));
    EXPECT_EQ(menusOpened_, 0);

    const int alpha = RowOf("Alpha");
    widget_->ShowRowMenu(QPoint(5, table_->rowViewportPosition(alpha) + 2));
    ASSERT_EQ(menusOpened_, 1);
    ASSERT_EQ(menuActions_.size(), 1);
    ASSERT_TRUE(test::SpinUntil([this] { return !widget_->UninstallerBusy(); }));
    // No snap tool here: the one request is blocked, and says so.
    EXPECT_EQ(messages_, QStringList({"KAVO could not find snap on this system."}));
    // The menu acted on Alpha although GIMP was checked, and unlike the button it leaves the
    // checks in place.
    EXPECT_EQ(CheckedNames(), QStringList({"GIMP"}));
    // A blocked request removes nothing, so it does not lead to a new census.
    EXPECT_EQ(censusRequests_, 0);
}

TEST_F(InstalledAppsWidgetTest, PageObjectForwardsSwitchingFilterAndSamples) {
    test::FakePageContext context;
    // The filter is set before the page is built, and the page takes it over: of three possible
    // rows the first census shows only Zed.
    context.filter_ = "zed";
    int requests = 0;
    InstalledAppsPage page(
        context.MakeContext(), [&requests] { ++requests; }, tools_.Seams());
    // The test owns the built widget. Declared after the page, it is destroyed before the page and
    // the context.
    std::unique_ptr<QWidget> built(page.Build());
    InstalledAppsWidget* widget = page.Widget();
    ASSERT_EQ(widget, built.get());
    EXPECT_EQ(page.Index(), 10);

    page.Refresh(*Census(kApps, 1));
    EXPECT_EQ(widget->Table()->rowCount(), 0);
    page.SetCurrent(true);
    page.Refresh(*Census(kApps, 1));
    EXPECT_EQ(widget->Table()->rowCount(), 1);
    page.ApplyFilter("");
    EXPECT_EQ(widget->Table()->rowCount(), 3);
    page.SetCurrent(false);
    // A current page would empty its table on this status, as the caption test shows. After
    // SetCurrent(false) the snapshot is ignored and the three rows remain.
    page.Refresh(*Census({}, 0, core::CapabilityStatus::unsupported));
    EXPECT_EQ(widget->Table()->rowCount(), 3);
    page.RefreshNow();
    page.StopWorkers();
    EXPECT_EQ(widget->Table()->rowCount(), 3);
    // Switching, filtering, RefreshNow and StopWorkers all leave the census handler uncalled.
    EXPECT_EQ(requests, 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
