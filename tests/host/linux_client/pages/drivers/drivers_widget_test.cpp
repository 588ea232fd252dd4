/*
 * Drives a Drivers page through its public calls and checks the table, the count labels, the
 * status line and the details labels that result. Most cases build the page over the fake
 * collector, whose gate, call count and failure decide how a collection goes; the last one reads a
 * copied module tree instead. Collections end on another thread, so a case asks for one, waits
 * until the collector's call count or the table's fill count has moved, and then checks. Text,
 * button and sort changes need no wait, because the page applies them to the rows it already
 * holds.
 */
#include "host/linux_client/pages/drivers/drivers_widget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <new>

#include "tests/host/linux_client/pages/drivers/drivers_test_support.h"
#include "tests/host/linux_client/support/context_tagging_translator.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/support/fixture_path.h"
#include "tests/support/scratch_dir.h"

// The Drivers page without a window: its collections come from a fake collector the test
// controls, so each case decides what the kernel lists hold and when a collection ends.
namespace kavo::host::linux_client {
namespace {

using namespace drivers_test;
using testing::WaitFor;
using Peer = DriversWidgetTestPeer;
using S = KernelModuleState;

// The status of a page still waiting for its first result. Cases that drop a collection compare
// with it to prove that nothing reached the status line.
const QString kReading = QStringLiteral("Reading kernel modules\u2026");

// Build comes first in each test: page_ and fills_ are null until then, and State(), Table() and
// Status() all go through page_.
class DriversWidgetTest : public ::testing::Test {
  protected:
    // Fixes the default locale before a page is built, so figures formatted through it keep a
    // decimal point and English digit grouping on any machine. The default is shared by the whole
    // process, so TearDown puts the system's back for the tests that follow.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    // The counter watches the new page's table, so a second Build in one test starts Fills() at
    // zero again, while the collector's call count carries on from the first page.
    void Build(DriversSeams seams) {
        page_ = std::make_unique<DriversWidget>(std::move(seams));
        fills_ = std::make_unique<FillCounter>(State().table);
    }
    void Build() { Build(collector_.Seams()); }
    DriversWidget::Impl& State() { return Peer::State(*page_); }
    QTableWidget* Table() { return State().table; }
    QString Status() { return State().statusLabel->text(); }

    // Makes the page current with `rows` to collect and waits until they are shown.
    void ShowRows(std::vector<KernelModuleRow> rows) {
        // Set comes before the request, since the fake copies its inventory the moment a
        // collection begins.
        collector_.Set(Inventory(std::move(rows)));
        // Both counts are taken before the request, so neither an earlier collection nor an
        // earlier fill can satisfy the wait below.
        const int fills = fills_->Fills();
        const int calls = collector_.Calls();
        // Refresh does nothing on a page that is not current, and making such a page current
        // collects by itself, so each state needs its own call.
        if (State().pageActive)
            page_->Refresh();
        else
            page_->SetPageActive(true);
        // `rows` must not be empty: a fill without rows inserts none, Fills() would not move and
        // the wait would time out. A failed ASSERT here leaves this helper only; the calling test
        // is marked failed but runs on.
        ASSERT_TRUE(WaitFor([&] { return collector_.Calls() > calls && fills_->Fills() > fills; }));
    }
    // Lets queued deliveries arrive; for checks that something did not happen.
    static void Settle() {
        // The condition is never true, so the wait lasts its full 150 ms, and the result is of no
        // interest.
        WaitFor([] { return false; }, std::chrono::milliseconds(150));
    }
    // `id` must be one the group knows, as button() gives null for any other.
    void ClickFilter(int id) { State().filterGroup->button(id)->click(); }

    // Declared before page_ so that it is destroyed after it: the page's collect seam holds a
    // pointer to this collector.
    FakeCollector collector_;
    std::unique_ptr<DriversWidget> page_;
    std::unique_ptr<FillCounter> fills_;
};

// Nine rows go in and the text "usb" keeps seven, dropping nvidia and ext4. The three counts
// describe those seven whichever button is down, while the table and the "shown" label follow the
// button as well.
TEST_F(DriversWidgetTest, FilterTextCountsEveryStateButTheButtonsPickTheRows) {
    Build();
    KernelModuleRow storage = Module("usb_storage", S::loaded, 81920, 1);
    KernelModuleRow uas = Module("uas", S::loaded, 4096, 0);
    // The name has no "usb" in it. The row passes through its path alone, and through capitals, so
    // the match covers the path and ignores case.
    uas.filePath = "/lib/modules/r/kernel/drivers/USB/storage/uas.ko";
    KernelModuleRow hid = Module("hid_generic", S::notLoaded);
    // Likewise passes by its users: "usbhid" contains the text, the name does not.
    hid.usedBy = "usbhid";
    KernelModuleRow mystery = Module("usb_mystery", S::unknown);
    mystery.outOfTree = true;
    KernelModuleRow unsignedOnly = Module("usb_unsigned", S::loaded, 2048, 0);
    unsignedOnly.unsignedModule = true;
    KernelModuleRow nvidia = Module("nvidia", S::loaded, 1 << 20, 3);
    nvidia.proprietary = true;
    ShowRows({storage, uas, hid, mystery, unsignedOnly, nvidia, Module("usbcore", S::builtIn),
              Module("usbnet", S::notLoaded), Module("ext4", S::builtIn)});
    ASSERT_EQ(Table()->rowCount(), 9);
    // usb_mystery by its out-of-tree flag and nvidia by its proprietary flag; the unsigned module
    // is not counted.
    EXPECT_EQ(State().outOfTreeCountLabel->text(), "2");

    // The blanks around the text must be trimmed, or no row would match.
    page_->SetFilterText(QStringLiteral("  usb "));
    struct Case {
        int button;
        QStringList names;
    };
    const Case cases[] = {
        {kModuleFilterAll,
         {"hid_generic", "uas", "usb_mystery", "usb_storage", "usb_unsigned", "usbcore", "usbnet"}},
        {kModuleFilterLoaded, {"uas", "usb_storage", "usb_unsigned"}},
        // An unknown module is not "not loaded": it cannot be told.
        {kModuleFilterNotLoaded, {"hid_generic", "usbnet"}},
        {kModuleFilterBuiltIn, {"usbcore"}},
        // Unsigned alone is not out-of-tree.
        {kModuleFilterOutOfTree, {"usb_mystery"}},
    };
    // 7 modules, 3 loaded (uas, usb_storage, usb_unsigned) and 1 out-of-tree (usb_mystery) must
    // hold in every round. Counting after the button filter would give 2 modules under "not
    // loaded", for example.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ClickFilter(c.button);
        EXPECT_EQ(ColumnTexts(Table(), 0), c.names);
        EXPECT_EQ(State().shownLabel->text(), QStringLiteral("%1 shown").arg(c.names.size()));
        EXPECT_EQ(State().moduleCountLabel->text(), "7");
        EXPECT_EQ(State().loadedCountLabel->text(), "3");
        EXPECT_EQ(State().outOfTreeCountLabel->text(), "1");
    }
    // The last round left the out-of-tree button down, so the single row is usb_mystery.
    EXPECT_EQ(ColumnTexts(Table(), 5), QStringList{"Out-of-tree"});
    ClickFilter(kModuleFilterLoaded);
    // Rows in name order: uas, usb_storage, usb_unsigned. The unsigned module gets its own word
    // here although the out-of-tree count and button pass it by.
    EXPECT_EQ(ColumnTexts(Table(), 5), (QStringList{"In-tree", "In-tree", "Unsigned"}));
}

TEST_F(DriversWidgetTest, FilterButtonsAreTranslatedInThePagesContext) {
    // Must exist before Build, where the buttons get their texts. It puts the translation context
    // in front of each text, so a label translated in another context would show a different
    // prefix.
    const test::ContextTaggingTranslator translator;
    Build();
    EXPECT_EQ(State().filterGroup->button(0)->text(), "DriversWidget|All");
    EXPECT_EQ(State().filterGroup->button(4)->text(), "DriversWidget|Out-of-tree");
}

TEST_F(DriversWidgetTest, SizeAndUsedBySortAsNumbersWithUnknownFirst) {
    Build();
    // 1536 × 1024 bytes is 1.5 MB and 900 × 1024 is 900.0 KB. Sorted as text, "1.5 MB" would come
    // before "900.0 KB" and "12" before "2". "none" keeps the helper's -1 for both figures, which
    // shows as a dash and sorts below a real 0.
    ShowRows({Module("big", S::loaded, 1536 * 1024, 12), Module("mid", S::loaded, 900 * 1024, 2),
              Module("none", S::notLoaded), Module("zero", S::loaded, 0, 0)});
    Table()->sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(ColumnTexts(Table(), 2), (QStringList{"\u2014", "0 B", "900.0 KB", "1.5 MB"}));
    Table()->sortByColumn(3, Qt::AscendingOrder);
    EXPECT_EQ(ColumnTexts(Table(), 3), (QStringList{"\u2014", "0", "2", "12"}));
    // A refill keeps the user's sort.
    Table()->sortByColumn(2, Qt::DescendingOrder);
    page_->SetFilterText(QStringLiteral("i"));
    EXPECT_EQ(ColumnTexts(Table(), 0), (QStringList{"big", "mid"}));
    // "big" before "mid" is also plain name order, so the header's section and direction are what
    // prove that the size sort survived the refill.
    EXPECT_EQ(Table()->horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_EQ(Table()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(DriversWidgetTest, BlankFilterTextIsNoFilterAndRefillsNothing) {
    Build();
    ShowRows({Module("a", S::loaded), Module("b", S::builtIn)});
    // Both blank texts trim to the empty filter already in force, so no fill may follow. A
    // needless refill would rebuild the table under the user.
    const int fills = fills_->Fills();
    page_->SetFilterText(QStringLiteral("   "));
    page_->SetFilterText(QStringLiteral("\t"));
    EXPECT_EQ(fills_->Fills(), fills);
    EXPECT_EQ(Table()->rowCount(), 2);
    // While another page is current the filter still applies at once.
    page_->SetPageActive(false);
    // The capital matches "b" regardless of case. No wait is needed, as the filter works on the
    // rows at hand and asks for no collection.
    page_->SetFilterText(QStringLiteral("B"));
    EXPECT_EQ(ColumnTexts(Table(), 0), QStringList{"b"});
}

TEST_F(DriversWidgetTest, KernelMemoryAddsOnlyKnownSizesInTheKernelThatPassTheText) {
    Build();
    // live_a, live_b and live_c give 3 × 1024 = 3.0 KB. live_d has an unknown size, and adding its
    // -1 would falsify the sum; live_e sits in the kernel image, live_f is not in the kernel, and
    // "other" fails the text.
    ShowRows({Module("live_a", S::loaded, 1024), Module("live_b", S::loading, 1024),
              Module("live_c", S::unloading, 1024), Module("live_d", S::loaded, -1),
              Module("live_e", S::builtIn, 4096), Module("live_f", S::notLoaded, 8192),
              Module("other", S::loaded, 1 << 20)});
    page_->SetFilterText(QStringLiteral("live"));
    EXPECT_EQ(State().kernelMemoryLabel->text(), "3.0 KB");
    // Leaves the built-in module alone. With no size to add, the label shows a dash, not "0 B".
    page_->SetFilterText(QStringLiteral("live_e"));
    EXPECT_EQ(State().kernelMemoryLabel->text(), "\u2014");
    EXPECT_EQ(State().loadedCountLabel->text(), "0");
}

TEST_F(DriversWidgetTest, RefillKeepsTheSelectedAndTopModulesByName) {
    Build();
    page_->resize(900, 500);
    // The page must be shown at a real size, since scrolling and rowAt() depend on the table's
    // viewport.
    page_->show();
    std::vector<KernelModuleRow> rows;
    // Three digits with leading zeros make name order equal number order, so table row 150 is
    // m150.
    for (int i = 0; i < 200; ++i)
        rows.push_back(Module(QString::asprintf("m%03d", i).toStdString(), S::loaded, i));
    ShowRows(rows);
    ASSERT_EQ(Table()->currentRow(), 0);

    Table()->selectRow(150);
    // Puts the top row and the selected row on different modules, so that each is seen to be kept
    // for itself.
    Table()->scrollToItem(Table()->item(140, 0), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(Table()->item(Table()->rowAt(0), 0)->text(), "m140");
    // Ten new modules sort before all others, so every row number moves.
    for (int i = 0; i < 10; ++i) rows.push_back(Module("a" + std::to_string(i), S::loaded));
    // m150 moves from row 150 to 160 and m140 from 140 to 150. Keeping row numbers would select
    // m140 and put m130 at the top.
    ShowRows(rows);
    EXPECT_EQ(Table()->item(Table()->currentRow(), 0)->text(), "m150");
    EXPECT_EQ(Table()->item(Table()->rowAt(0), 0)->text(), "m140");
    EXPECT_EQ(State().detailValueLabels[0]->text(), "m150");

    // The selected module gone: the first row, at the top.
    rows.erase(rows.begin() + 150);
    // Index 150 of the vector was still m150, because the ten new modules were appended behind the
    // m-rows. The table sorts by name, which makes a0 its first row.
    ShowRows(rows);
    EXPECT_EQ(Table()->currentRow(), 0);
    EXPECT_EQ(Table()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(State().detailValueLabels[0]->text(), "a0");

    // Nothing shown empties the details pane.
    page_->SetFilterText(QStringLiteral("no such module"));
    EXPECT_EQ(Table()->rowCount(), 0);
    EXPECT_EQ(State().detailValueLabels[0]->text(), "\u2014");
    EXPECT_FALSE(State().copyButton->isVisible());
    EXPECT_FALSE(State().revealButton->isVisible());
}

TEST_F(DriversWidgetTest, SummaryTellsWhichListsWereRead) {
    Build();
    struct Case {
        bool loaded, installed, limit, truncated;
        const char* summary;
        bool updates;
    };
    // The two read flags choose the first sentence, and a limit or truncation note follows after
    // the dot. In the last case both limit flags are set and the result-limit note alone appears.
    const Case cases[] = {
        {true, true, false, false, "Kernel modules for Linux 6.1.0-test", true},
        {true, false, false, false,
         "The installed-module inventory is unavailable; showing loaded modules only.", true},
        {false, true, false, true,
         "Loaded-module states are unavailable; showing the on-disk inventory only. \u00b7 The "
         "installed-module list stopped at 20,000 entries; modules that are not loaded may be "
         "missing from it.",
         true},
        // Neither list: the time of the last update stays.
        {false, false, true, true,
         "Kernel modules could not be enumerated on this system. \u00b7 Result limit reached; "
         "counts are minimums.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        ModuleInventory inventory = Inventory({Module("m", S::builtIn)});
        inventory.loadedListRead = c.loaded;
        inventory.installedListRead = c.installed;
        inventory.limitReached = c.limit;
        inventory.installedListTruncated = c.truncated;
        collector_.Set(inventory);
        // Clears what the previous round left. Otherwise the wait below would end at once on the
        // old text, and an old time would hide whether this round set one.
        State().updatedAt = QDateTime();
        State().statusLabel->clear();
        page_->SetPageActive(true);
        ASSERT_TRUE(WaitFor([&] { return !Status().isEmpty(); }));
        EXPECT_EQ(Status(), QString::fromUtf8(c.summary));
        EXPECT_EQ(State().updatedAt.isValid(), c.updates);
        EXPECT_EQ(State().updatedLabel->text().startsWith("Updated "), c.updates);
        // Leaves the page so that the next round's SetPageActive(true) is a real change and starts
        // a new collection.
        page_->SetPageActive(false);
    }
}

TEST_F(DriversWidgetTest, TheNewestRequestAloneIsShown) {
    Build();
    ASSERT_FALSE(page_->CollectorRunning());
    // Two requests while a collection runs: that result is dropped, and one more collection
    // serves both.
    collector_.Close();
    collector_.Set(Inventory({Module("first", S::loaded)}));
    page_->SetPageActive(true);
    // The fake counts a call and copies its inventory under one lock, so from here on this
    // collection holds "first" and a later Set cannot change it.
    ASSERT_TRUE(WaitFor([&] { return collector_.Calls() == 1; }));
    page_->Refresh();
    page_->Refresh();
    // Set while the gate is still closed, so the collection that follows the held one finds
    // "second".
    collector_.Set(Inventory({Module("second", S::loaded)}));
    collector_.Open();
    ASSERT_TRUE(WaitFor([&] { return collector_.Calls() == 2 && fills_->Fills() == 1; }));
    // Gives a third collection or a late fill the time to appear before the counts are checked
    // again.
    Settle();
    EXPECT_EQ(collector_.Calls(), 2);
    EXPECT_EQ(fills_->Fills(), 1);
    EXPECT_EQ(ColumnTexts(Table(), 0), QStringList{"second"});
}

TEST_F(DriversWidgetTest, LeavingThePageDropsTheRunningCollection) {
    Build();
    collector_.Close();
    collector_.Set(Inventory({Module("late", S::loaded)}));
    page_->SetPageActive(true);
    ASSERT_TRUE(WaitFor([&] { return collector_.Calls() == 1; }));
    page_->SetPageActive(false);
    // The page is left before the gate opens, so by the time the collection can end its result is
    // no longer wanted.
    collector_.Open();
    Settle();
    EXPECT_EQ(fills_->Fills(), 0);
    EXPECT_EQ(Status(), kReading);
    EXPECT_EQ(collector_.Calls(), 1);
    // Refresh does nothing off the page; coming back collects at once.
    page_->Refresh();
    Settle();
    EXPECT_EQ(collector_.Calls(), 1);
    page_->SetPageActive(true);
    ASSERT_TRUE(WaitFor([&] { return fills_->Fills() == 1; }));
    EXPECT_EQ(collector_.Calls(), 2);
}

TEST_F(DriversWidgetTest, ShutdownEndsTheCollectorAtOnceWithoutDelivering) {
    Build();
    ShowRows({Module("a", S::loaded)});
    // The collector thread outlives its collection and waits for the next request. Shutdown
    // therefore has to wake it as well as stop it.
    ASSERT_TRUE(page_->CollectorRunning());
    const auto waiting = std::chrono::steady_clock::now();
    page_->Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - waiting, std::chrono::milliseconds(500));
    EXPECT_FALSE(page_->CollectorRunning());

    // Mid-collection: the collection stops and nothing arrives.
    Build();
    collector_.Close();
    page_->SetPageActive(true);
    // The second call, because the count includes the first page's collection.
    ASSERT_TRUE(WaitFor([&] { return collector_.Calls() == 2; }));
    const auto collecting = std::chrono::steady_clock::now();
    // The gate stays closed, so the stop request is the one thing that can end the fake's wait.
    // Without it this call would never get the thread back.
    page_->Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - collecting, std::chrono::milliseconds(500));
    Settle();
    EXPECT_EQ(fills_->Fills(), 0);
    EXPECT_EQ(Status(), kReading);
    EXPECT_EQ(Table()->rowCount(), 0);
}

TEST_F(DriversWidgetTest, ACollectorThatDiesReportsOnceAndIsNotAskedAgain) {
    Build();
    ShowRows({Module("kept", S::loaded)});
    // The fake rethrows this on the collector thread. The page has to catch it there, since an
    // exception that leaves a thread function ends the program.
    collector_.FailWith(std::make_exception_ptr(std::bad_alloc()));
    page_->Refresh();
    ASSERT_TRUE(
        WaitFor([&] { return Status() == "Module collection stopped after a resource error."; }));
    EXPECT_TRUE(State().workerFailed.load());
    page_->Refresh();
    page_->SetPageActive(false);
    page_->SetPageActive(true);
    Settle();
    // One call filled the table and one failed. Neither the refresh nor coming back to the page
    // made a third, and the rows of the good collection stay.
    EXPECT_EQ(collector_.Calls(), 2);
    EXPECT_EQ(ColumnTexts(Table(), 0), QStringList{"kept"});
}

TEST_F(DriversWidgetTest, AThreadThatCannotStartStaysSilentAfterwards) {
    DriversSeams seams = collector_.Seams();
    int starts = 0;
    // Throws what the std::jthread constructor throws when the system has no thread to give,
    // before any collection can run.
    seams.startThread = [&starts](std::function<void(std::stop_token)>) -> std::jthread {
        ++starts;
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    };
    Build(seams);
    page_->SetPageActive(true);
    EXPECT_EQ(Status(), "Module collection worker could not be started.");
    // Overwrites the report, so that a second one would show as a changed text.
    State().statusLabel->setText(QStringLiteral("unchanged"));
    page_->SetPageActive(false);
    page_->SetPageActive(true);
    page_->Refresh();
    State().RequestCollection();  // what the 30-second timer runs
    // The failure is remembered: re-entering the page, Refresh and the timer's request all end
    // before the seam.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Status(), "unchanged");
    EXPECT_FALSE(page_->CollectorRunning());
}

TEST_F(DriversWidgetTest, TheTimerRunsOnlyWhileThePageIsCurrent) {
    Build();
    // A page that was just built is not current yet, so no timer may collect for it.
    EXPECT_FALSE(State().refreshTimer->isActive());
    page_->SetPageActive(true);
    EXPECT_TRUE(State().refreshTimer->isActive());
    EXPECT_EQ(State().refreshTimer->interval(), 30000);
    page_->SetPageActive(false);
    EXPECT_FALSE(State().refreshTimer->isActive());
}

// The rows the page shows are its own: with the kernel lists gone, a refill still has them.
TEST_F(DriversWidgetTest, RefillsFromItsRowsWithoutReadingAFile) {
    test_support::ScratchDir tree;
    // Works on a copy, because the test deletes the tree halfway through.
    std::filesystem::copy(test_support::FixturePath("os/kernel_modules"), tree.path(),
                          std::filesystem::copy_options::recursive);
    // The collect seam is left alone here, so the page reads the tree under `root` itself.
    DriversSeams seams;
    seams.root = tree.path().string();
    seams.kernelRelease = [] { return std::string("6.1.0-kavo"); };
    Build(seams);
    page_->SetPageActive(true);
    ASSERT_TRUE(WaitFor([&] { return Table()->rowCount() == 14; }));
    EXPECT_EQ(Status(), "Kernel modules for Linux 6.1.0-kavo");
    // The rows are in by now. The filter changes below have no files left to read, so they must be
    // served from memory.
    std::filesystem::remove_all(tree.path());

    page_->SetFilterText(QStringLiteral("usb"));
    ASSERT_EQ(ColumnTexts(Table(), 0), QStringList{"usb_storage"});
    // Label 7 is the "Depends on" pair, one of the details a refill must still have.
    EXPECT_EQ(State().detailValueLabels[7]->text(), "scsi_mod");
    page_->SetFilterText(QString());
    ClickFilter(kModuleFilterOutOfTree);
    EXPECT_EQ(ColumnTexts(Table(), 0),
              (QStringList{"abs_mod", "crc32c_generic", "foo_baz", "nvidia", "vboxdrv"}));
}

}  // namespace
}  // namespace kavo::host::linux_client
