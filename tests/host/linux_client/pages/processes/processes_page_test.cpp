/*
 * These tests drive the process table of a real window with hand-built snapshots and check what
 * the page then shows, selects, remembers and asks. The fixture swaps the window's outside calls
 * for recorders, so menus, prompts and opened links land in members that a test reads afterwards.
 * A typical test opens the window, changes live settings, passes a built snapshot to Feed, acts on
 * the page or its menu, and compares keys, texts or prompts. Replacements in seams_ and a saved
 * settings file must be in place before the window opens, and live settings before the snapshot
 * they are to affect. Feed keeps the generation and sample time rising across calls, so one
 * builder can be fed repeatedly. The last test needs no window and checks how the stored sort is
 * read and written.
 */
#include <unistd.h>

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeView>

#include "core/validation/snapshot_validation.h"
#include "host/linux_client/desktop/file_manager_reveal.h"
#include "host/linux_client/processes/process_lookup.h"
#include "host/linux_client/processes/process_sort_settings.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/widgets/cached_item_text.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "tests/host/linux_client/pages/processes/processes_test_support.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/widgets/accessibility_recorder.h"
#include "tests/host/linux_client/window/window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using kavo::test::SnapshotBuilder;
using testing::CountingServices;

// The second member tells apart two processes that had the same pid; the rows built here are found
// with 1, and LookupByKey uses 2 for a reused pid.
core::ProcessKey Key(std::uint32_t pid) { return {pid, 1, std::nullopt}; }

// The window over built snapshots: its own source collects nothing.
class ProcessesPageTest : public testing::ProcessesWindowTest {
  protected:
    // The base class sets up first and its seams are then replaced; the window is opened later, by
    // each test, so it starts with these replacements.
    void SetUp() override {
        ProcessesWindowTest::SetUp();
        seams_.createPlatformServices = [this] {
            return std::make_unique<CountingServices>(&collects_);
        };
        // Stands in for running a menu, which would block the test. It counts the request and
        // returns the entry named by menuChoice_, or null, as when a user dismisses the menu.
        seams_.execMenu = [this](QMenu& menu, const QPoint&) -> QAction* {
            ++menusShown_;
            return menuChoice_.isEmpty() ? nullptr : testing::FindEntry(menu, menuChoice_);
        };
    }
    // Attaches Qt's model tester to the proxy, so each later change is also checked against the
    // item model rules. In Warning mode a broken rule is logged and does not fail the test by
    // itself.
    TaskManagerWindow& OpenWithTester() {
        auto& window = Open();
        tester_ = std::make_unique<QAbstractItemModelTester>(
            window.Processes()->Proxy(), QAbstractItemModelTester::FailureReportingMode::Warning);
        return window;
    }
    // Each fed snapshot is a new sample: the window drops one that is not newer.
    void Feed(const SnapshotBuilder& builder) {
        // Works on a copy, so the caller's builder keeps its own stamps and can be extended and
        // fed again.
        auto snapshot = std::make_shared<core::SystemSnapshot>(builder.Get());
        // The first feed gets generation 2, not 1, which leaves generation 1 free as the last live
        // one of processes that have exited.
        snapshot->generation = ++generation_ + 1;
        // A builder's own time is kept if it is late enough. Stamped 3 s on the first feed it
        // stays 3 s; fed again unchanged it becomes 4 s, one second after the previous sample.
        snapshot->sampledAt = std::max(snapshot->sampledAt, sampledAt_ + 1'000'000'000);
        sampledAt_ = snapshot->sampledAt;
        // An exited process was last seen alive in the sample just before this one, so its
        // generation follows the number given above and not what the builder wrote.
        for (auto& exited : snapshot->recentlyExited)
            exited.lastLiveGeneration = snapshot->generation - 1;
        // Checked before the window gets it, so that a badly built snapshot is reported as such
        // and not as a puzzling table further on.
        EXPECT_EQ(core::ValidateSnapshot(*snapshot), std::string());
        window_->EnqueueSnapshot(std::move(snapshot));
        // Lets posted events run, so that the caller can look at the table as soon as Feed
        // returns.
        QCoreApplication::processEvents();
    }
    std::uint64_t generation_ = 0;
    std::int64_t sampledAt_ = 0;
    // The view answers false for an invalid index too, so a false result alone does not prove that
    // the process has a row.
    bool Expanded(std::uint32_t pid) const {
        return window_->Processes()->View()->isExpanded(
            window_->Processes()->Proxy()->IndexOfProcess(Key(pid)));
    }
    // Apps 10 → 11, background 20 → 21, background 30 → app 31, all under group rows.
    static SnapshotBuilder Family() {
        // The order of the calls matters: the live list is 10, 11, 20, 21, 30, 31, and several
        // tests reach process 21 as element 3. Add new processes at the end.
        SnapshotBuilder b;
        b.Process(10, "editor").App("editor").Process(11, "helper").App("editor").Parent(10);
        b.Process(20, "daemon").Process(21, "worker").Parent(20);
        b.Process(30, "launcher").Process(31, "viewer").App("viewer").Parent(30);
        return b;
    }

    std::atomic<int> collects_{0};
    int menusShown_ = 0;
    QString menuChoice_;
    std::unique_ptr<QAbstractItemModelTester> tester_;
};

TEST_F(ProcessesPageTest, NewParentsStartCollapsedByTheirClass) {
    OpenWithTester();
    Feed(Family());
    EXPECT_FALSE(Expanded(10));  // an application with children
    EXPECT_FALSE(Expanded(20));  // background with a background child
    // A background process whose only child is an application is not collapsed.
    EXPECT_FALSE(window_->Processes()->CollapsedRows().processes.contains(Key(30)));
    EXPECT_TRUE(window_->Processes()->TableCoherent());

    // A background process that gains a background child collapses then, once.
    auto grown = Family();
    grown.Process(32, "sidecar").Parent(30);
    Feed(grown);
    EXPECT_FALSE(Expanded(30));
    // The row is opened as a user would and the same family is fed again. The collapse belongs to
    // the moment the child appeared, so a later sample must not close the row.
    window_->Processes()->View()->expand(window_->Processes()->Proxy()->IndexOfProcess(Key(30)));
    Feed(grown);
    EXPECT_TRUE(Expanded(30));
}

TEST_F(ProcessesPageTest, FilterExpandsEverythingAndClearingRestoresAndReveals) {
    auto& window = OpenWithTester();
    Feed(Family());
    ASSERT_FALSE(Expanded(10));
    // The text matches the helper, 11, whose parent 10 is collapsed, so the match can be seen only
    // if filtering opens 10.
    window.Processes()->ApplyFilter(QStringLiteral("help"));
    EXPECT_TRUE(Expanded(10));
    const QModelIndex helper = window.Processes()->Proxy()->IndexOfProcess(Key(11));
    ASSERT_TRUE(helper.isValid());
    // Makes the match current, which decides below that 10 is opened again when the filter goes
    // while 20 is not.
    window.Processes()->View()->setCurrentIndex(helper);
    // Collapsing while filtering is not remembered.
    const auto remembered = window.Processes()->CollapsedRows().processes;
    window.Processes()->View()->collapse(window.Processes()->Proxy()->IndexOfProcess(Key(10)));
    window.Processes()->View()->expand(window.Processes()->Proxy()->IndexOfProcess(Key(10)));
    EXPECT_EQ(window.Processes()->CollapsedRows().processes, remembered);

    // Blanks alone count as no filter, so this call ends the filtering.
    window.Processes()->ApplyFilter(QStringLiteral("  "));
    EXPECT_TRUE(Expanded(10)) << "the current row's ancestors are revealed";
    EXPECT_FALSE(Expanded(20)) << "other remembered collapses return";
    EXPECT_EQ(window.Processes()->SelectedKeys(), std::vector<core::ProcessKey>{Key(11)});
}

TEST_F(ProcessesPageTest, FollowingStopsWhenTheProcessExits) {
    auto& window = OpenWithTester();
    Feed(Family());
    // Following also selects the process, even though its parent 20 starts collapsed.
    window.Processes()->Menu().SetFollowed(Key(21));
    EXPECT_EQ(window.Processes()->Model()->FollowedProcess(), Key(21));
    EXPECT_EQ(window.Processes()->SelectedKeys(), std::vector<core::ProcessKey>{Key(21)});
    auto gone = Family();
    gone.SampledAt(2'000'000'000);
    gone.Process(21, "worker").Parent(20).ExitedAt(1'500'000'000);
    // Removes the live entry of 21, element 3 of the family, so that the process is listed as
    // exited and not as alive as well.
    gone.Mutable().processes.erase(gone.Mutable().processes.begin() + 3);
    Feed(gone);
    EXPECT_FALSE(window.Processes()->Model()->FollowedProcess());
}

TEST_F(ProcessesPageTest, PerCoreCeilingFollowsTheProcessorCount) {
    auto& window = OpenWithTester();
    window.LiveSettings().perCoreCpuStatistics = true;
    SnapshotBuilder b;
    // 25 % of the machine is 400 % of one processor, above the single-processor ceiling.
    b.Process(40, "busy").Cpu(25.0);
    // The figure is the machine share times the processor count, 25 × 16 = 400. The count travels
    // in the snapshot, so it is set before the feed.
    b.Mutable().system.logicalProcessorCount = 16;
    Feed(b);
    const QModelIndex row = window.Processes()->Proxy()->IndexOfProcess(Key(40));
    // Column 4 is the CPU column. Only the start is compared, which leaves decimals and the unit
    // open.
    EXPECT_TRUE(row.siblingAtColumn(4).data().toString().startsWith(u"400"))
        << row.siblingAtColumn(4).data().toString().toStdString();
}

// A snapshot that arrives while another page is shown must not fill the table. Page 2 is the
// process table, and the same family fed there does fill it.
TEST_F(ProcessesPageTest, SummaryPageLeavesTheModelAlone) {
    auto& window = OpenWithTester();
    window.ShowPage(0);
    Feed(Family());
    // Without a parent argument this counts top-level rows, which is enough to tell an empty model
    // from a filled one.
    EXPECT_EQ(window.Processes()->Model()->rowCount(), 0);
    window.ShowPage(2);
    Feed(Family());
    EXPECT_GT(window.Processes()->Model()->rowCount(), 0);
}

TEST_F(ProcessesPageTest, GoToProcessOpensItsCollapsedAncestorsAndSelectsIt) {
    auto& window = OpenWithTester();
    auto b = Family();
    // Puts the target two levels down, 10 → 11 → 12, so opening its direct parent would not be
    // enough.
    b.Process(12, "grandchild").App("editor").Parent(11);
    Feed(b);
    ASSERT_FALSE(Expanded(10));
    window.ShowPage(0);
    // A filter that matches no row would keep the target out of the table, so going to the process
    // has to empty the filter box as well. It also starts from another page.
    window.findChild<QLineEdit*>(QStringLiteral("CommandBarFilter"))
        ->setText(QStringLiteral("zzz"));
    window.Processes()->GoTo(Key(12));
    EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("CommandBarFilter"))->text(), QString());
    EXPECT_TRUE(Expanded(10));
    EXPECT_TRUE(Expanded(11));
    EXPECT_EQ(window.Processes()->SelectedKeys(), std::vector<core::ProcessKey>{Key(12)});
}

TEST_F(ProcessesPageTest, HiddenProcessesOfferToBeShown) {
    auto& window = OpenWithTester();
    // The test's own pid is the program's own process here, which the page hides under a setting
    // of its own. Pid 2 is hidden by the kernel thread setting, so each case asks about a
    // different one.
    const std::uint32_t self = std::uint32_t(::getpid());
    SnapshotBuilder b;
    b.Process(self, "tests").Process(2, "kthreadd").KernelThread();
    window.LiveSettings().hideKernelThreads = true;
    Feed(b);

    // A refusal leaves the process hidden and nothing selected; accepting, further down, shows the
    // process and selects it in the same call.
    prompts_.answer = false;
    window.Processes()->GoTo(Key(self));
    ASSERT_EQ(prompts_.asked.size(), 1u);
    EXPECT_EQ(prompts_.asked[0].title, QStringLiteral("Go to details"));
    EXPECT_TRUE(prompts_.asked[0].text.contains(u"Show KAVO in Report"));
    EXPECT_TRUE(window.Processes()->SelectedKeys().empty());

    prompts_.answer = true;
    prompts_.asked.clear();
    window.Processes()->GoTo(Key(2));
    ASSERT_EQ(prompts_.asked.size(), 1u);
    EXPECT_TRUE(prompts_.asked[0].text.contains(u"Hide Kernel Threads"));
    EXPECT_EQ(window.Processes()->SelectedKeys(), std::vector<core::ProcessKey>{Key(2)});

    prompts_.asked.clear();
    // This pid is in no snapshot, so there is no setting to offer and the prompt just says that
    // the process is gone.
    window.Processes()->GoTo(Key(777));
    ASSERT_EQ(prompts_.asked.size(), 1u);
    EXPECT_EQ(prompts_.asked[0].text,
              QStringLiteral("That process has exited or its process ID was reused."));
}

TEST_F(ProcessesPageTest, ExpandAndCollapseAllOnlyInTreeMode) {
    auto& window = OpenWithTester();
    Feed(Family());
    // Opening all rows also empties the remembered collapses; closing them all fills that memory
    // again, including the two group rows.
    window.Processes()->SetAllRowsExpanded(true);
    EXPECT_TRUE(Expanded(10));
    EXPECT_TRUE(window.Processes()->CollapsedRows().processes.empty());
    window.Processes()->SetAllRowsExpanded(false);
    EXPECT_FALSE(Expanded(10));
    // 30's only child is listed under Applications, so 30 has nothing to collapse.
    EXPECT_EQ(window.Processes()->CollapsedRows().processes, (ProcessKeySet{Key(10), Key(20)}));
    EXPECT_EQ(window.Processes()->CollapsedRows().groups.size(), 2u);

    // Without the tree the rows have no levels to open, so the next expand call must leave the two
    // remembered groups for when the tree returns.
    window.Processes()->Menu().SetTreeEnabled(false);
    EXPECT_EQ(window.LiveSettings().extraStrings["processTreeEnabled"], "false");
    window.Processes()->SetAllRowsExpanded(true);
    EXPECT_EQ(window.Processes()->CollapsedRows().groups.size(), 2u);
    QMenu* viewMenu = window.ProcessViewButton()->menu();
    // Nothing opens the menu in this test, so its signal is emitted by hand before the state of
    // the entries is read.
    emit viewMenu->aboutToShow();
    EXPECT_FALSE(testing::FindEntry(*viewMenu, QStringLiteral("Expand all"))->isEnabled());
    EXPECT_FALSE(testing::FindEntry(*viewMenu, QStringLiteral("Process tree"))->isChecked());
}

TEST_F(ProcessesPageTest, ContextMenuFitsTheSelection) {
    auto& window = OpenWithTester();
    auto b = Family();
    b.SampledAt(3'000'000'000).Process(50, "gone").ExitedAt(2'000'000'000);
    Feed(b);
    auto* view = window.Processes()->View();
    // The first top-level row is a group heading, not a process; the assertion keeps the check
    // below from passing on some other kind of row.
    const QModelIndex group = window.Processes()->Proxy()->index(0, 0);
    ASSERT_TRUE(window.Processes()->Proxy()->GroupIdAt(group));
    view->setCurrentIndex(group);
    window.Processes()->Menu().ShowContextMenu(QPoint(-10, -10));
    EXPECT_EQ(menusShown_, 0) << "no menu on a group row";

    // A live row and an exited row selected: actions reach the live one only.
    auto* selection = view->selectionModel();
    selection->clearSelection();
    for (const std::uint32_t pid : {21u, 50u}) {
        // Select without clearing adds each row to the ones before it, which leaves both 21 and 50
        // selected.
        selection->select(window.Processes()->Proxy()->IndexOfProcess(Key(pid)),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    EXPECT_EQ(window.Processes()->SelectedKeys(), std::vector<core::ProcessKey>{Key(21)});

    QMenu several;
    // Builds the menu for two selected processes. Actions that make sense for one process alone
    // come back null, while terminating stays and its text speaks of the selected ones.
    const auto actions = window.Processes()->Menu().BuildMenu(several, true, 2, false, true, true,
                                                              true, false, std::nullopt, false);
    EXPECT_FALSE(actions.details || actions.openFileLocation || actions.searchOnline ||
                 actions.follow || actions.createSample || actions.allProcessors);
    EXPECT_TRUE(testing::FindEntry(several, QStringLiteral("Terminate selected (SIGTERM)")));
    EXPECT_FALSE(testing::FindEntry(several, QStringLiteral("Set affinity")));

    // Declining the confirmation queues nothing and says nothing.
    prompts_.answer = false;
    const QString before = window.StatusMessage();
    window.Processes()->Menu().RunMenuAction(actions.terminate, actions, {Key(21)});
    EXPECT_EQ(window.StatusMessage(), before);
}

TEST_F(ProcessesPageTest, FileLocationAndWebSearch) {
    auto& window = OpenWithTester();
    // The folder of a file directly under the root is the root itself, not an empty path.
    window.Processes()->Menu().OpenFileLocation("/init");
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(QStringLiteral("/")));
    // A relative path cannot be placed in a folder, so the user gets a prompt and the count of
    // opened links stays at one.
    window.Processes()->Menu().OpenFileLocation("bin/ls");
    ASSERT_EQ(prompts_.asked.size(), 1u);
    EXPECT_EQ(prompts_.asked[0].title, QStringLiteral("Action unavailable"));
    EXPECT_EQ(opened_.size(), 1u);

    // The blank, the slash and both UTF-8 bytes of ü are escaped, so the name cannot add parts to
    // the link. The next check shows letters, digits and the marks - . _ ~ passing unchanged.
    EXPECT_EQ(BuildWebSearchUrl(QStringLiteral("p="), QStringLiteral("a b/ü")),
              QStringLiteral("p=a%20b%2F%C3%BC"));
    EXPECT_EQ(BuildWebSearchUrl(QString(), QStringLiteral("A-z.0_~")), QStringLiteral("A-z.0_~"));
    window.Processes()->OpenWebSearch(QStringLiteral("a b"));
    ASSERT_EQ(opened_.size(), 2u);
    EXPECT_EQ(opened_[1].path(), QStringLiteral("/search"));
    // Read fully encoded, since a decoded form could show %20 as a plain blank and hide whether it
    // was escaped.
    EXPECT_EQ(opened_[1].query(QUrl::FullyEncoded), QStringLiteral("q=a%20b"));
}

// With nothing in the session to open them, the folder and the search link are said in the
// window and put on the clipboard, as the Help menu's links are.
TEST_F(ProcessesPageTest, WithoutAFileManagerOrBrowserTheWindowSaysSo) {
    // Returning false says that nothing took the link, yet the attempt is still recorded. It is
    // set before the window opens.
    seams_.openUrl = [this](const QString& url) {
        opened_.push_back(QUrl(url, QUrl::StrictMode));
        return false;
    };
    auto& window = OpenWithTester();
    window.Processes()->Menu().OpenFileLocation("/usr/bin/ls");
    ASSERT_EQ(opened_.size(), 1u);
    ASSERT_EQ(prompts_.asked.size(), 1u);
    EXPECT_EQ(prompts_.asked[0].title, QStringLiteral("Open file location"));
    EXPECT_TRUE(prompts_.asked[0].text.endsWith(u"\n\n/usr/bin"))
        << prompts_.asked[0].text.toStdString();
    // The clipboard gets the plain folder path, not the file URL handed to the opener; for a web
    // search it gets the whole link.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("/usr/bin"));

    window.Processes()->OpenWebSearch(QStringLiteral("a b"));
    ASSERT_EQ(opened_.size(), 2u);
    ASSERT_EQ(prompts_.asked.size(), 2u);
    EXPECT_EQ(prompts_.asked[1].title, QStringLiteral("Open in a browser"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), opened_[1].toString());
    EXPECT_TRUE(prompts_.asked[1].text.endsWith(opened_[1].toString()));
}

// A file the program wrote (a recording), shown in the file manager of a session that has none:
// the window says so and copies its path, as for a folder.
TEST_F(ProcessesPageTest, AFileShownWithoutAFileManagerIsSaidAndCopied) {
    auto& window = OpenWithTester();
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Points the session bus at a socket that does not exist, so no file manager can be asked over
    // it and the code falls back to opening the folder. The value read above is put back
    // afterwards.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kavo-no-bus");
    std::vector<QString> folders;
    // This replacement is not tied to the window and its function refers to the local list, so it
    // is taken out again before the test ends.
    detail::ReplaceRevealFolderOpenerForTest([&](const QString& url) {
        folders.push_back(url);
        return false;
    });
    const QString path = QStringLiteral("/home/user/Documents/KAVO/Recording 1.webm");
    TaskManagerWindowTestPeer::RevealFileForUser(window, path);
    detail::ReplaceRevealFolderOpenerForTest({});
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);

    // The opener is asked once, for the containing folder, whereas the prompt and the clipboard
    // name the file itself.
    EXPECT_EQ(folders,
              std::vector<QString>{
                  QUrl::fromLocalFile(QStringLiteral("/home/user/Documents/KAVO")).toString()});
    ASSERT_EQ(prompts_.asked.size(), 1u);
    EXPECT_EQ(prompts_.asked[0].title, QStringLiteral("Open file location"));
    EXPECT_TRUE(prompts_.asked[0].text.endsWith(QStringLiteral("\n\n") + path))
        << prompts_.asked[0].text.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), path);
}

TEST_F(ProcessesPageTest, DetailsPaneShowsOneSelectedProcess) {
    auto& window = OpenWithTester();
    auto b = Family();
    // Element 3 is process 21. Its nice value is marked stale and its user name denied, two states
    // the pane has to tell apart from a plain value.
    b.Mutable().processes[3].linuxNiceValue = {core::ObservedValueStatus::stale, 5, {}};
    b.Mutable().processes[3].userName = {"", core::ObservedValueStatus::accessDenied};
    Feed(b);
    window.Processes()->SetAllRowsExpanded(true);
    auto* pane = window.Processes()->DetailsPane();
    auto* selection = window.Processes()->View()->selectionModel();
    selection->select(window.Processes()->Proxy()->IndexOfProcess(Key(21)),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const auto& rows = pane->Entries();
    ASSERT_EQ(rows.size(), 16u);
    std::map<QString, QString> shown;
    // Collected by label, so the checks do not depend on the order of the rows; a label that is
    // missing makes at() throw and the test fail.
    for (const auto& row : rows) shown[row.label] = row.value;
    EXPECT_EQ(shown.at(QStringLiteral("Parent")), QStringLiteral("20"));
    EXPECT_EQ(shown.at(QStringLiteral("Nice")), QStringLiteral("5 (stale)"));
    EXPECT_EQ(shown.at(QStringLiteral("User")), QStringLiteral("Access denied"));
    EXPECT_EQ(shown.at(QStringLiteral("Image path")), QStringLiteral("—"));

    // Adds a second process to the selection, and the pane empties because it describes exactly
    // one.
    selection->select(window.Processes()->Proxy()->IndexOfProcess(Key(20)),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(pane->Entries().empty());
}

TEST_F(ProcessesPageTest, NameColumnScalesWithTheInterface) {
    core::SettingsRecord record;
    record.updateSpeed = core::UpdateSpeed::paused;
    record.textSizePercent = 150;
    // Saved before the window opens, because the text size must already be known when the columns
    // get their widths.
    ASSERT_TRUE(core::SaveSettingsFile(SettingsFile(), record));
    auto& window = Open();
    // The metrics are shared by the whole process, so the scale is put back for later tests. The
    // column already has its width by now; 330 is 220 at 150 %.
    CurrentDesignMetrics().uiScale = 1.0;
    // At least its design width at 150 %, wider where its group row needs it.
    EXPECT_GE(window.Processes()->View()->header()->sectionSize(0), 330);
    EXPECT_TRUE(window.Processes()->View()->header()->stretchLastSection());
}

TEST_F(ProcessesPageTest, AStaleDescriptorCountKeepsItsDigitsAtTheDefaultWidth) {
    auto& window = Open();
    SnapshotBuilder b;
    b.Process(50, "holder");
    // The snapshot holds one process, so the last element is process 50.
    core::ObservedValue<std::uint64_t>& fds = b.Mutable().processes.back().linuxFileDescriptorCount;
    fds.status = core::ObservedValueStatus::stale;
    fds.value = 123456;
    Feed(b);
    constexpr int kFdColumn = 10;
    const QString text = window.Processes()
                             ->Proxy()
                             ->IndexOfProcess(Key(50))
                             .siblingAtColumn(kFdColumn)
                             .data()
                             .toString();
    ASSERT_EQ(text, QStringLiteral("123456 (stale)"));
    QTreeView* view = window.Processes()->View();
    // The text's room in the cell: the column less the margin the style keeps either side.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int room = window.Processes()->Columns().DefaultColumnWidth(kFdColumn) - 2 * margin;
    // The text may be shortened to fit, but the cut has to fall in the suffix: a number that lost
    // digits would read as a smaller one.
    const QString shown = ElideFigure(text, QFontMetricsF(view->font()), room);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("123456"))) << shown.toStdString();
}

TEST_F(ProcessesPageTest, SortAndColumnOrderSurviveARestart) {
    {
        // The inner scope ends the reference before the window it names is destroyed below.
        auto& window = Open();
        window.Processes()->View()->sortByColumn(4, Qt::AscendingOrder);
        // Moves the section at place 1 to place 3. In the new window logical column 1 is expected
        // at visual place 3, which it can only know from what was stored.
        window.Processes()->View()->header()->moveSection(1, 3);
    }
    window_.reset();
    auto& window = Open();
    EXPECT_EQ(window.Processes()->View()->header()->sortIndicatorSection(), 4);
    EXPECT_EQ(window.Processes()->View()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(window.Processes()->View()->header()->visualIndex(1), 3);
}

// The program itself and pids 0 and 1 are never ended, so they never count in the tree dialog.
TEST_F(ProcessesPageTest, EndTreeLeavesOutWhatItNeverEnds) {
    auto& window = OpenWithTester();
    const std::uint32_t self = std::uint32_t(::getpid());
    SnapshotBuilder b;
    // The tree is 1 → own process → 60, with 70 beside the own process under 1.
    b.Process(1, "init").Process(self, "tests").Parent(1).Process(60, "helper").Parent(self);
    b.Process(70, "lonely").Parent(1);
    Feed(b);
    prompts_.answer = false;

    // Choosing init does not reach its descendants, although 60 and 70 could be ended by
    // themselves. Choosing the program's own process below does reach its child 60.
    RunEntry({Key(1)}, QStringLiteral("End process tree"));
    EXPECT_TRUE(prompts_.asked.empty());
    EXPECT_EQ(window.StatusMessage(),
              QStringLiteral("End process tree: nothing that can be ended is selected"));

    // The own process alone: only its child is collected, and no figure is negative.
    RunEntry({Key(self)}, QStringLiteral("End process tree"));
    ASSERT_EQ(prompts_.asked.size(), 1u);
    // Looks for both the ASCII hyphen and the typographic minus sign, as either could introduce a
    // negative figure.
    EXPECT_FALSE(prompts_.asked[0].text.contains(u"-1") || prompts_.asked[0].text.contains(u"−1"));
    EXPECT_EQ(window.Processes()->Menu().CollectTrees({Key(self)}),
              std::vector<core::ProcessKey>{Key(60)});

    // init beside a process without children falls back to the plain command for that one.
    prompts_.asked.clear();
    // Init drops out and 70 has no children, so one process is left and the prompt is the one for
    // a single process, with its name and pid.
    RunEntry({Key(1), Key(70)}, QStringLiteral("Force quit selected process trees"));
    ASSERT_EQ(prompts_.asked.size(), 1u);
    EXPECT_EQ(prompts_.asked[0].title, QStringLiteral("Force terminate process"));
    EXPECT_TRUE(prompts_.asked[0].text.startsWith(u"Force terminate lonely (PID 70)?"))
        << prompts_.asked[0].text.toStdString();
}

TEST_F(ProcessesPageTest, LookupByKey) {
    auto& window = OpenWithTester();
    // Nothing has been fed yet, and a lookup must cope with that and return null.
    EXPECT_EQ(FindProcess(TaskManagerWindowTestPeer::CurrentSnapshot(window).get(), Key(10)),
              nullptr);
    auto b = Family();
    b.SampledAt(5'000'000'000).Process(80, "ended").ExitedAt(4'000'000'000);
    Feed(b);
    ASSERT_NE(FindProcess(TaskManagerWindowTestPeer::CurrentSnapshot(window).get(), Key(10)),
              nullptr);
    EXPECT_EQ(ProcessDisplayName(TaskManagerWindowTestPeer::CurrentSnapshot(window).get(), Key(10)),
              QStringLiteral("editor"));
    EXPECT_EQ(FindProcess(TaskManagerWindowTestPeer::CurrentSnapshot(window).get(),
                          {10, 2, std::nullopt}),
              nullptr)
        << "a reused pid";
    // The name is checked for null, not just for being empty, so a caller can tell an unknown
    // process from one without a name.
    EXPECT_TRUE(ProcessDisplayName(TaskManagerWindowTestPeer::CurrentSnapshot(window).get(),
                                   {10, 2, std::nullopt})
                    .isNull());
    // A process that has exited is still found by its key, but it has no display name.
    ASSERT_NE(FindProcess(TaskManagerWindowTestPeer::CurrentSnapshot(window).get(), Key(80)),
              nullptr);
    EXPECT_TRUE(
        ProcessDisplayName(TaskManagerWindowTestPeer::CurrentSnapshot(window).get(), Key(80))
            .isNull());
}

// The view tells a screen reader of each current and selection change as focus and selection
// events: a refresh that rebuilds the table puts the chosen row back without the view hearing
// of it, and behind another window even a followed process moves the selection silently.
TEST_F(ProcessesPageTest, RefreshMovesNoFocusTheUserDidNotMove) {
    auto& window = OpenWithTester();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The worker moves between the daemon and the launcher: no incremental update can place it.
    const auto family = [](std::uint32_t workerParent) {
        SnapshotBuilder b = Family();
        b.Mutable().processes[3].parent = Key(workerParent);
        return b;
    };
    Feed(family(20));
    window.Processes()->SetAllRowsExpanded(true);
    ProcessTreeView* view = window.Processes()->View();
    ProcessFilterProxyModel* proxy = window.Processes()->Proxy();
    view->setFocus();
    view->setCurrentIndex(proxy->IndexOfProcess(Key(11)));
    const auto currentPid = [&] {
        // Gives 0 when the current row is not a process, such as a group row, so a lost current
        // row fails the comparison instead of being dereferenced.
        const auto key = proxy->ProcessKeyAt(view->currentIndex());
        return key ? key->pid : 0u;
    };
    ASSERT_EQ(currentPid(), 11u);

    test::AccessibilityRecorder recorder;
    int told = 0;
    QItemSelectionModel* selection = view->selectionModel();
    // Connected after the row was chosen, so that choice is not counted and the counter has to
    // stay at zero through every refresh below.
    QObject::connect(selection, &QItemSelectionModel::currentChanged, [&] { ++told; });
    QObject::connect(selection, &QItemSelectionModel::selectionChanged, [&] { ++told; });
    int rebuilds = 0;
    QObject::connect(proxy, &QAbstractItemModel::modelReset, [&] { ++rebuilds; });
    // The worker starts under 20, so 30, 20, 30 gives it a new parent each time. A model reset
    // clears the selection without signals, and putting it back must be just as silent.
    for (std::uint32_t parent : {30u, 20u, 30u}) Feed(family(parent));
    ASSERT_EQ(rebuilds, 3) << "each move rebuilds the table";
    EXPECT_EQ(currentPid(), 11u);
    EXPECT_EQ(selection->selectedRows().size(), 1);
    EXPECT_EQ(told, 0);
    // The events are checked only where the recorder can hear them; the signal counter above holds
    // either way.
    if (recorder.Listening()) {
        EXPECT_EQ(recorder.Count(QAccessible::Focus), 0u);
        EXPECT_EQ(recorder.Count(QAccessible::SelectionAdd), 0u);
    }

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Set on the model and not through the menu, whose call also selects the process. The feed
    // below moves the current row from 11 to 31 while another window is active.
    window.Processes()->Model()->SetFollowedProcess(Key(31));
    Feed(family(20));
    EXPECT_EQ(currentPid(), 31u);
    ASSERT_EQ(selection->selectedRows().size(), 1);
    EXPECT_EQ(proxy->ProcessKeyAt(selection->selectedRows().front())->pid, 31u);
    EXPECT_EQ(told, 0);
}

TEST(ProcessSortSettingsTest, StoredSortRoundTrips) {
    core::SettingsRecord settings;
    // With nothing stored the default is column 5 and true.
    EXPECT_EQ(ProcessSortFromSettings(settings), std::make_pair(5, true));
    StoreProcessSort(4, false, settings);
    EXPECT_EQ(settings.processTableSortColumn, "cpu");
    EXPECT_EQ(ProcessSortFromSettings(settings), std::make_pair(4, false));
    // Column 13 cannot be stored, so the call leaves the earlier pair whole: neither the column
    // nor the flag changes.
    StoreProcessSort(13, true, settings);
    EXPECT_EQ(ProcessSortFromSettings(settings), std::make_pair(4, false));
    // A name that matches no column brings back the whole default, including its flag, although
    // false was stored with the earlier column.
    settings.processTableSortColumn = "nonsense";
    EXPECT_EQ(ProcessSortFromSettings(settings), std::make_pair(5, true));
}

}  // namespace
}  // namespace kavo::host::linux_client
