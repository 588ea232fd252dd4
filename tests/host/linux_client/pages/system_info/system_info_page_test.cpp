/*
 * Tests the System Information page: its category list, its row tree, the context menu and the
 * export started from it. Some tests use the page inside a full window, some build it alone on a
 * fake context, and some call the tree helpers on a bare QTreeWidget. Data comes in through
 * Refresh with a snapshot, or is put straight into the page's catalogue when exact rows are
 * needed; list and tree are then read back. The menu tests replace the menu, save dialog and
 * prompts with functions that answer from fixture fields, so those fields must be set before the
 * menu opens.
 */
#include "host/linux_client/pages/system_info/system_info_page.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/system_info/system_info_export.h"
#include "host/linux_client/pages/system_info/system_info_tree.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "providers/linux_platform_services.h"
#include "tests/host/linux_client/pages/system_info/system_info_page_test_peer.h"
#include "tests/host/linux_client/pages/system_info/system_info_test_rows.h"
#include "tests/host/linux_client/support/fake_page_context.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_access.h"
#include "tests/host/linux_client/window/window_test_peer.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

using Peer = SystemInfoPageTestPeer;

// Items keep their category id under Qt::UserRole. Without a current item the result is an empty
// string, so a comparison fails instead of crashing.
QString ItemId(QListWidget* list) {
    return list->currentItem() ? list->currentItem()->data(Qt::UserRole).toString() : QString();
}

// The generation is shown as a value in the "snapshot" category, which lets a test tell from the
// tree which refresh it is looking at.
core::SystemSnapshot Snapshot(std::uint64_t generation) {
    core::SystemSnapshot snapshot;
    snapshot.generation = generation;
    return snapshot;
}

// One section whose category "parts" has a leaf, then a group, then a group with a value.
std::vector<SystemInfoSection> PartsCatalog() {
    // The order matters: item keys are made from row positions, so Leaf is 0, Group is 1 and
    // Valued is 2.
    SystemInfoCategory parts{QStringLiteral("parts"), QStringLiteral("Parts"), {}};
    parts.rows.push_back({QStringLiteral("Leaf"), QStringLiteral("1"), {}});
    parts.rows.push_back(
        {QStringLiteral("Group"), {}, {{QStringLiteral("A"), QStringLiteral("2"), {}}}});
    parts.rows.push_back({QStringLiteral("Valued"),
                          QStringLiteral("v"),
                          {{QStringLiteral("B"), QStringLiteral("3"), {}}}});
    // Has no rows; it gives a test somewhere to go before coming back to "parts".
    SystemInfoCategory other{QStringLiteral("other"), QStringLiteral("Other"), {}};
    return {{QStringLiteral("Section"), {parts, other}}};
}

class SystemInfoPageTest : public testing::QuietWindowTest {};

// A refresh with the same category ids must reuse the list items and restore the tree's selection
// and scroll position; only different ids may rebuild the list.
TEST_F(SystemInfoPageTest, SameCategoriesLeaveTheListAndKeepTheSelection) {
    auto window = MakeWindow();
    QListWidget* list = TaskManagerWindowTestPeer::SystemInfo(*window)->CategoryList();
    QTreeWidget* tree = TaskManagerWindowTestPeer::SystemInfo(*window)->Tree();
    ASSERT_TRUE(list && tree);
    // Set before the first refresh, so that the refresh has a choice to honour.
    Peer::PendingCategory(*TaskManagerWindowTestPeer::SystemInfo(*window)) =
        QStringLiteral("snapshot");
    TaskManagerWindowTestPeer::SystemInfo(*window)->Refresh(Snapshot(1));
    ASSERT_EQ(ItemId(list), QStringLiteral("snapshot"));
    // A mark only the items of this build carry; a rebuilt list may reuse their addresses.
    constexpr int kMarkRole = Qt::UserRole + 42;
    list->item(0)->setData(kMarkRole, true);
    QListWidgetItem* firstItem = list->item(0);
    tree->setCurrentItem(tree->topLevelItem(0));
    const int scroll = tree->verticalScrollBar()->value();

    TaskManagerWindowTestPeer::SystemInfo(*window)->Refresh(Snapshot(2));
    EXPECT_EQ(list->item(0), firstItem) << "the list was rebuilt";
    EXPECT_TRUE(list->item(0)->data(kMarkRole).toBool()) << "the list was rebuilt";
    EXPECT_EQ(ItemId(list), QStringLiteral("snapshot"));
    ASSERT_NE(tree->currentItem(), nullptr);
    // The second column now shows generation 2: the rows hold new data although the selection
    // survived.
    EXPECT_EQ(tree->currentItem()->text(1), QStringLiteral("2"));
    EXPECT_TRUE(tree->currentItem()->isSelected());
    EXPECT_EQ(tree->verticalScrollBar()->value(), scroll);

    // A catalogue with other ids rebuilds the list, and the pending category stays chosen.
    Peer::Catalog(*TaskManagerWindowTestPeer::SystemInfo(*window)).pop_back();
    // The catalogue held by the page is now one section short, so its ids differ from those this
    // snapshot yields and the list is built anew, without the mark.
    TaskManagerWindowTestPeer::SystemInfo(*window)->Refresh(Snapshot(3));
    EXPECT_FALSE(list->item(0)->data(kMarkRole).toBool());
    EXPECT_EQ(ItemId(list), QStringLiteral("snapshot"));
}

TEST_F(SystemInfoPageTest, PendingProvidersIsChosenAndUnknownIdsFallToTheFirst) {
    auto window = MakeWindow();
    QListWidget* list = TaskManagerWindowTestPeer::SystemInfo(*window)->CategoryList();
    Peer::PendingCategory(*TaskManagerWindowTestPeer::SystemInfo(*window)) =
        QStringLiteral("providers");
    core::SystemSnapshot snapshot = Snapshot(1);
    core::ProviderHealthRecord procfs;
    procfs.id = "linux.process";
    // One provider record is enough for the "providers" category to exist and so be chosen.
    snapshot.providerHealth.push_back(procfs);
    TaskManagerWindowTestPeer::SystemInfo(*window)->Refresh(snapshot);
    EXPECT_EQ(ItemId(list), QStringLiteral("providers"));
    EXPECT_EQ(TaskManagerWindowTestPeer::SystemInfo(*window)->Heading()->FullText(),
              QStringLiteral("Native Providers"));
    // Section headers can be neither selected nor chosen.
    EXPECT_EQ(list->item(0)->flags(), Qt::NoItemFlags);
    EXPECT_TRUE(list->item(0)->font().bold());

    Peer::PendingCategory(*TaskManagerWindowTestPeer::SystemInfo(*window)) =
        QStringLiteral("no-such-id");
    // Emptying the held catalogue makes the next refresh see different categories and pick again
    // from the pending id.
    Peer::Catalog(*TaskManagerWindowTestPeer::SystemInfo(*window)).clear();
    TaskManagerWindowTestPeer::SystemInfo(*window)->Refresh(Snapshot(2));
    EXPECT_EQ(ItemId(list), QStringLiteral("operating-system"));
    // The fallback is also written back, replacing the unknown id.
    EXPECT_EQ(Peer::PendingCategory(*TaskManagerWindowTestPeer::SystemInfo(*window)),
              QStringLiteral("operating-system"));
}

TEST_F(SystemInfoPageTest, FirstVisitOpensTheFirstGroupOnceAndBoldsBareGroups) {
    auto window = MakeWindow();
    QTreeWidget* tree = TaskManagerWindowTestPeer::SystemInfo(*window)->Tree();
    // The rows go straight into the page and ShowCategory is called without a refresh, which would
    // replace them with the snapshot's own.
    Peer::Catalog(*TaskManagerWindowTestPeer::SystemInfo(*window)) = PartsCatalog();
    TaskManagerWindowTestPeer::SystemInfo(*window)->ShowCategory(QStringLiteral("parts"));
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    QTreeWidgetItem* group = tree->topLevelItem(1);
    // A key lists row positions from the item outwards and ends with the category id: "0/1/parts"
    // is child 0 of row 1 in "parts".
    EXPECT_EQ(group->data(0, Qt::UserRole).toString(), QStringLiteral("1/parts"));
    EXPECT_EQ(group->child(0)->data(0, Qt::UserRole).toString(), QStringLiteral("0/1/parts"));
    EXPECT_TRUE(group->isExpanded());
    // On a first visit only the first row with children is opened; later groups stay closed.
    EXPECT_FALSE(tree->topLevelItem(2)->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(0)->font(0).bold());
    EXPECT_TRUE(group->font(0).bold());
    // Bold marks a group without a value. "Valued" has children too, but also a value, so it stays
    // plain.
    EXPECT_FALSE(tree->topLevelItem(2)->font(0).bold());

    // The user's collapse is remembered; a later visit does not open it again.
    tree->collapseItem(group);
    TaskManagerWindowTestPeer::SystemInfo(*window)->ShowCategory(QStringLiteral("other"));
    TaskManagerWindowTestPeer::SystemInfo(*window)->ShowCategory(QStringLiteral("parts"));
    // The item is fetched again rather than read through `group`, because showing another category
    // fills the tree anew.
    EXPECT_FALSE(tree->topLevelItem(1)->isExpanded());
    tree->expandItem(tree->topLevelItem(2));
    TaskManagerWindowTestPeer::SystemInfo(*window)->ShowCategory(QStringLiteral("parts"));
    EXPECT_TRUE(tree->topLevelItem(2)->isExpanded());
    // "1/parts" has gone from the set through the collapse; the set holds what is open now, not
    // what was ever opened.
    EXPECT_EQ(Peer::ExpandedKeys(*TaskManagerWindowTestPeer::SystemInfo(*window)),
              std::set<QString>{QStringLiteral("2/parts")});
}

TEST_F(SystemInfoPageTest, FirstColumnTakesMostOfHalfTheViewportWithinBounds) {
    auto window = MakeWindow();
    QTreeWidget* tree = TaskManagerWindowTestPeer::SystemInfo(*window)->Tree();
    // The expected widths hold at scale 1.0.
    CurrentDesignMetrics().uiScale = 1.0;
    // The column takes 55% of the viewport, kept between 130 and 270: 1000 gives 550 and is cut to
    // 270, 300 gives 165, and 200 gives 110 and is raised to 130.
    for (auto [width, column] : {std::pair{1000, 270}, {300, 165}, {200, 130}}) {
        tree->viewport()->resize(width, 100);
        TaskManagerWindowTestPeer::SystemInfo(*window)->FitTreeColumn();
        EXPECT_EQ(tree->header()->sectionSize(0), column) << width;
    }
}

// The page built and fed without a window: the command line's category is shown first, a
// chosen category is marked in the list, and a resized tree fits its first column itself.
class SystemInfoPageAloneTest : public ::testing::Test, protected test::FakePageContext {};

TEST_F(SystemInfoPageAloneTest, RefreshShowsTheRequestedCategoryAndMarksAChosenOne) {
    SystemInfoPage page(MakeContext(), QStringLiteral("snapshot"));
    // The test owns the built widget. It is declared after the page and so destroyed before it,
    // and `list` and `tree` must not be used beyond that.
    std::unique_ptr<QWidget> widget(page.Build());
    core::SystemSnapshot snapshot = Snapshot(7);
    core::ProviderHealthRecord procfs;
    procfs.id = "procfs";
    snapshot.providerHealth.push_back(procfs);
    page.Refresh(snapshot);
    QListWidget* list = page.CategoryList();
    QTreeWidget* tree = page.Tree();
    ASSERT_TRUE(list && tree);
    EXPECT_EQ(ItemId(list), QStringLiteral("snapshot"));
    ASSERT_NE(page.FindCategory(), nullptr);
    EXPECT_EQ(page.Heading()->FullText(), QStringLiteral("Snapshot"));
    ASSERT_GE(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(1), QStringLiteral("7"));

    // Choosing and showing are two steps; list and tree are checked after the second.
    page.ChooseCategory(QStringLiteral("providers"));
    page.ShowChosenCategory();
    EXPECT_EQ(ItemId(list), QStringLiteral("providers"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    // The provider's id "procfs" is displayed with a capital letter.
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Procfs"));

    // Shown, the tree's viewport gets its width, and the first column follows it.
    CurrentDesignMetrics().uiScale = 1.0;
    widget->resize(700, 400);
    widget->show();
    // The viewport gets its real width only when the pending show and resize events have been
    // handled.
    QCoreApplication::processEvents();
    const int width = tree->viewport()->width();
    // Makes sure that 55% of this width lies strictly between the two bounds, as 400 would with
    // 220. Otherwise the column would sit at a bound and not show that it follows the viewport.
    ASSERT_GT(width * 55 / 100, 130);
    ASSERT_LT(width * 55 / 100, 270);
    EXPECT_EQ(tree->header()->sectionSize(0), width * 55 / 100);
}

TEST(SystemInfoTreeText, SectionCopiesAsIndentedLines) {
    QTreeWidget tree;
    auto* section = new QTreeWidgetItem(&tree, {QStringLiteral("Processor"), QString()});
    new QTreeWidgetItem(section, {QStringLiteral("Cores"), QStringLiteral("8")});
    QStringList lines;
    // The last argument is the starting depth: 0 puts the section at the margin, and its child is
    // indented by two spaces.
    AppendTreeItemText(lines, section, 0);
    EXPECT_EQ(lines, QStringList({QStringLiteral("Processor"), QStringLiteral("  Cores: 8")}));
}

// Items are recognised by the key under Qt::UserRole in column 0. `fill` clears the tree, so the
// selected item no longer exists after a rebuild and only its key can be matched.
TEST(SystemInfoTreeText, RebuildWithoutTheSelectedKeyLeavesNoSelection) {
    QTreeWidget tree;
    const auto fill = [&tree](const QString& key) {
        tree.clear();
        auto* item = new QTreeWidgetItem(&tree, {QStringLiteral("x")});
        item->setData(0, Qt::UserRole, key);
    };
    fill(QStringLiteral("0/a"));
    tree.setCurrentItem(tree.topLevelItem(0));
    RebuildTreeKeepingSelection(&tree, [&] { fill(QStringLiteral("0/a")); });
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
    // The old key "0/a" is not found among the new items, so nothing is selected, rather than a
    // neighbour.
    RebuildTreeKeepingSelection(&tree, [&] { fill(QStringLiteral("0/b")); });
    EXPECT_TRUE(tree.selectedItems().isEmpty());
}

TEST(SystemInfoTreeText, ContextMenuOffersCopyForLeavesAndCopySectionForGroups) {
    QTreeWidget tree;
    tree.setColumnCount(2);
    auto* section = new QTreeWidgetItem(&tree, {QStringLiteral("Processor"), QString()});
    auto* leaf = new QTreeWidgetItem(&tree, {QStringLiteral("Kernel"), QStringLiteral("6.1")});
    new QTreeWidgetItem(section, {QStringLiteral("Cores"), QStringLiteral("8")});
    tree.resize(400, 300);
    tree.show();
    const QString texts[5] = {QStringLiteral("Copy"), QStringLiteral("Copy section"),
                              QStringLiteral("Copy all"), QStringLiteral("Export…"),
                              QStringLiteral("Refresh")};
    QStringList offered;
    QTimer closer;
    // The menu blocks in its own event loop, so the test cannot act while it is open. This timer
    // fires inside that loop, notes the entries and closes the menu. Ticks without an open popup
    // do nothing.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) offered << action->text();
            menu->close();
        }
    });
    closer.start(10);

    TreeMenuChoice choice =
        ExecTreeContextMenu(&tree, &tree, tree.visualItemRect(section).center(), texts);
    EXPECT_EQ(offered.value(0), QStringLiteral("Copy section"));
    // Closing the menu without picking an entry gives 0. The lines of the item under the pointer
    // are returned all the same.
    EXPECT_EQ(choice.choice, 0);
    EXPECT_EQ(choice.itemLines,
              QStringList({QStringLiteral("Processor"), QStringLiteral("  Cores: 8")}));

    offered.clear();
    choice = ExecTreeContextMenu(&tree, &tree, tree.visualItemRect(leaf).center(), texts);
    // A leaf is offered texts[0], "Copy", where the group had texts[1]; the remaining three
    // entries are the same.
    EXPECT_EQ(offered, QStringList({texts[0], texts[2], texts[3], texts[4]}));
    EXPECT_EQ(choice.itemLines, QStringList{QStringLiteral("Kernel: 6.1")});

    offered.clear();
    // A point near the lower edge of the 300 pixel high tree, below its rows, so no item is hit
    // and no copy entry for one is offered.
    choice = ExecTreeContextMenu(&tree, &tree, QPoint(200, 280), texts);
    EXPECT_EQ(offered, QStringList({texts[2], texts[3], texts[4]}));
    EXPECT_TRUE(choice.itemLines.isEmpty());
}

TEST(SystemInfoTreeText, NarrowerValueColumnMakesWrappedRowsTaller) {
    QTreeWidget tree;
    tree.setColumnCount(2);
    ConfigureWrappedTreeView(&tree);
    // 19 characters repeated 20 times make a value of 380, too long for one line in the narrow
    // tree.
    auto* item = new QTreeWidgetItem(
        &tree,
        {QStringLiteral("Flags"), QString(QStringLiteral("fpu vme de pse tsc ")).repeated(20)});
    tree.resize(900, 400);
    tree.show();
    tree.header()->resizeSection(0, 150);
    QCoreApplication::processEvents();
    const int wide = tree.visualItemRect(item).height();
    // The first column was set to 150 above, so shrinking the tree from 900 to 300 takes the width
    // from the value column, and the text needs more lines.
    tree.resize(300, 400);
    QCoreApplication::processEvents();
    const int narrow = tree.visualItemRect(item).height();
    EXPECT_GT(narrow, wide);
    EXPECT_GT(wide, 0);
}

// The page in a shown window, its menu answered by the entry named `choose_`, the save
// dialog by `savePath_` and the warning recorded.
class SystemInfoMenuTest : public testing::QuietWindowTest {
  protected:
    void SetUp() override {
        QuietWindowTest::SetUp();
        WindowSeams seams;
        // Stands in for running the menu: it records the entries and returns the one whose text
        // equals `choose_`. When none matches it returns null, as a dismissed menu does.
        seams.execMenu = [this](QMenu& menu, const QPoint&) -> QAction* {
            offered_.clear();
            QAction* chosen = nullptr;
            for (QAction* action : menu.actions()) {
                offered_ << action->text();
                if (action->text() == choose_) chosen = action;
            }
            return chosen;
        };
        // Keeps what the dialog would have shown and answers with `savePath_`; an empty path means
        // that the user cancelled.
        seams.chooseSavePath = [this](const QString& caption, const QString& proposed,
                                      const QString& filter) {
            dialog_ = {caption, proposed, filter};
            return savePath_;
        };
        // Only warnings are recorded, as "title|text"; prompts of other kinds are answered with
        // true and leave no trace.
        seams.prompt = [this](PromptKind kind, const QString& title, const QString& text) {
            if (kind == PromptKind::warning) warnings_ << title + u'|' + text;
            return true;
        };
        // The seams are moved into the window, so all of them must be set before this line. They
        // capture the fixture and read its fields when called, which lets each test change the
        // answers later.
        window_ = MakeWindow({}, std::move(seams));
        window_->resize(1200, 900);
        window_->ShowPage(kSystemInfoPage);
        window_->show();
        QCoreApplication::processEvents();
        // A known text, so that a copy which did not happen can be told from one that did.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    // A machine with fixed figures that the tests quote back: one socket, 16 GB of memory with 6
    // GB in use, and an SSD named sda whose SMART row has a reason beneath it.
    static core::SystemSnapshot Machine() {
        test::SnapshotBuilder builder;
        builder.LogicalProcessors(8).MemoryFigures(16ULL << 30, 6ULL << 30);
        core::SystemRecord& system = builder.Mutable().system;
        system.cpuDetails.modelName = test::SnapshotBuilder::Valid(std::string("Test CPU 9000"));
        system.cpuDetails.socketCount = test::SnapshotBuilder::Valid<std::uint64_t>(1);
        builder.Disk("sda", 4096, 0);
        builder.LastDevice().name = "sda";
        builder.LastDevice().diskDetails.type = test::SnapshotBuilder::Valid(std::string("SSD"));
        builder.LastDevice().diskDetails.smartRoute = core::CollectorStatus{
            core::CapabilityStatus::supported, "ATA pass-through", {}, {}, {}};
        return builder.Get();
    }

    // Shows `category` and opens the menu over the row captioned `caption`, or over the
    // empty part of the tree when `caption` is null.
    void OpenMenuOn(const char* category, const char* caption, const char* entry) {
        TaskManagerWindowTestPeer::SystemInfo(*window_)->ShowCategory(
            QString::fromLatin1(category));
        QTreeWidget* tree = TaskManagerWindowTestPeer::SystemInfo(*window_)->Tree();
        // Two pixels above the lower edge in the middle of the viewport: the empty part, as long
        // as the rows do not fill the tree.
        QPoint point(tree->viewport()->width() / 2, tree->viewport()->height() - 2);
        if (caption) {
            const auto found = tree->findItems(QString::fromLatin1(caption),
                                               Qt::MatchExactly | Qt::MatchRecursive, 0);
            // A failed assertion leaves only this helper; the calling test goes on with its own
            // checks.
            ASSERT_FALSE(found.isEmpty()) << caption;
            // Scrolling comes before measuring, because an item's rectangle depends on the scroll
            // position.
            tree->scrollToItem(found.front());
            point = tree->visualItemRect(found.front()).center();
        }
        // Set before the menu opens, as the menu seam reads it during the next call.
        choose_ = QString::fromUtf8(entry);
        TaskManagerWindowTestPeer::SystemInfo(*window_)->ShowContextMenu(point);
    }

    QString Clipboard() const { return QGuiApplication::clipboard()->text(); }

    std::unique_ptr<TaskManagerWindow> window_;
    QString choose_;
    QStringList offered_;
    QString savePath_;
    // The caption, the proposed path and the filter of the last save dialog, in that order.
    QStringList dialog_;
    QStringList warnings_;
};

const QString kCopyAll = QStringLiteral("Copy all");
const QString kExportCategory = QStringLiteral("Export category\u2026");
const QString kExportAll = QStringLiteral("Export all system information\u2026");

TEST_F(SystemInfoMenuTest, CopyTakesTheRowUnderThePointerOrTheWholeCategory) {
    TaskManagerWindowTestPeer::SystemInfo(*window_)->Refresh(Machine());

    OpenMenuOn("hardware-overview", "Sockets", "Copy");
    EXPECT_EQ(offered_, QStringList({"Copy", kCopyAll, kExportCategory, kExportAll}));
    EXPECT_EQ(Clipboard(), QStringLiteral("Sockets: 1"));

    // An empty entry name matches no action, so the menu counts as dismissed and the clipboard
    // must keep the text of the copy before.
    OpenMenuOn("hardware-overview", nullptr, "");
    EXPECT_EQ(offered_, QStringList({kCopyAll, kExportCategory, kExportAll}));
    EXPECT_EQ(Clipboard(), QStringLiteral("Sockets: 1")) << "a dismissed menu copied";

    OpenMenuOn("storage", "sda", "Copy section");
    EXPECT_EQ(offered_.value(0), QStringLiteral("Copy section"));
    const QStringList disk = Clipboard().split(u'\n');
    ASSERT_GE(disk.size(), 4);
    // Copying a group takes all levels below it, with two more spaces for each.
    EXPECT_EQ(disk.mid(0, 4), QStringList({"sda", "  Type: SSD", "  SMART: Supported",
                                           "    Reason: ATA pass-through"}));

    OpenMenuOn("processor", nullptr, "Copy all");
    EXPECT_TRUE(Clipboard().startsWith(QStringLiteral("Processor\n  Model: Test CPU 9000\n")))
        << Clipboard().toStdString();
    // The clipboard text ends with its last row, unlike the exported file, which ends with a line
    // feed.
    EXPECT_FALSE(Clipboard().endsWith(u'\n'));
}

TEST_F(SystemInfoMenuTest, ExportCategoryWritesTheHeaderAndTheShownRows) {
    TaskManagerWindowTestPeer::SystemInfo(*window_)->Refresh(Machine());
    const auto file = root_ / "memory.txt";
    savePath_ = QString::fromStdString(file.string());
    OpenMenuOn("memory", "In use", "Export category\u2026");
    EXPECT_EQ(dialog_, QStringList({"Export System Information", SystemInfoExportProposedPath(),
                                    "Text files (*.txt)"}));
    EXPECT_TRUE(warnings_.isEmpty()) << warnings_.join(u'\n').toStdString();
    EXPECT_EQ(window_->StatusMessage(), QStringLiteral("Saved ") + savePath_);

    const std::string bytes = test_support::ReadFile(file);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.rfind("KAVO ", 0), 0u) << "no byte-order mark before the title";
    EXPECT_EQ(bytes.back(), '\n');
    // Splitting at line feeds leaves an empty last element after the final one. That element being
    // empty and the one before it not, as checked at the end, means the file ends in exactly one
    // line feed.
    const QStringList lines = QString::fromStdString(bytes).split(u'\n');
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], SystemInfoExportTitle());
    EXPECT_EQ(lines[1], QStringLiteral("System Information"));
    // The third line is the time of the export, which cannot be predicted, so only its UTC form is
    // checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"))
                    .match(lines[2])
                    .hasMatch())
        << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("Memory"));
    // 16ULL << 30 bytes is 16 * 1024^3, hence 16.0 GB.
    EXPECT_EQ(lines[4], QStringLiteral("  Physical memory: 16.0 GB"));
    EXPECT_EQ(lines[5], QStringLiteral("  In use: 6.0 GB"));
    EXPECT_TRUE(lines.back().isEmpty());
    EXPECT_FALSE(lines[lines.size() - 2].isEmpty());
}

TEST_F(SystemInfoMenuTest, ExportAllBeforeAnyRefreshWritesTheHeaderOnly) {
    const auto file = root_ / "all.txt";
    savePath_ = QString::fromStdString(file.string());
    OpenMenuOn("memory", nullptr, "Export all system information\u2026");
    const QStringList lines = QString::fromStdString(test_support::ReadFile(file)).split(u'\n');
    // Three header lines, one empty line for the empty body, and the empty element that splitting
    // leaves after the last line feed make five.
    ASSERT_EQ(lines.size(), 5) << lines.join(u'|').toStdString();
    EXPECT_EQ(lines[0], SystemInfoExportTitle());
    EXPECT_EQ(lines[1], QStringLiteral("System Information"));
    EXPECT_TRUE(lines[3].isEmpty());
    EXPECT_TRUE(lines[4].isEmpty());
}

TEST_F(SystemInfoMenuTest, CancelWritesNothingAndAFailedSaveWarns) {
    TaskManagerWindowTestPeer::SystemInfo(*window_)->Refresh(Machine());
    savePath_.clear();
    OpenMenuOn("memory", nullptr, "Export category\u2026");
    // The three recorded texts show that the dialog was reached and the export ended there, with
    // no warning for a cancelled choice.
    EXPECT_EQ(dialog_.size(), 3);
    EXPECT_TRUE(warnings_.isEmpty());

    // The parent folder does not exist, so the write has to fail with an error text.
    savePath_ = QString::fromStdString((root_ / "missing-folder/KAVO-system-info.txt").string());
    OpenMenuOn("memory", nullptr, "Export all system information\u2026");
    ASSERT_EQ(warnings_.size(), 1);
    EXPECT_TRUE(warnings_[0].startsWith(QStringLiteral("Export failed|") + savePath_ + u':'))
        << warnings_[0].toStdString();
    // The warning must be longer than its fixed words and the path together, which means that a
    // reason follows the colon.
    EXPECT_GT(warnings_[0].size(), QStringLiteral("Export failed|: ").size() + savePath_.size());
    EXPECT_FALSE(std::filesystem::exists(root_ / "missing-folder"));
    EXPECT_FALSE(window_->StatusMessage().startsWith(QStringLiteral("Saved ")));
}

// Shift+F10 and the request a window system makes of the Menu key open the menu of the current
// row; F10 alone does not, nor the Menu key's own press, which comes with that request.
TEST_F(SystemInfoMenuTest, TheKeyboardOpensTheMenuOfTheCurrentRow) {
    TaskManagerWindowTestPeer::SystemInfo(*window_)->Refresh(Machine());
    TaskManagerWindowTestPeer::SystemInfo(*window_)->ShowCategory(
        QStringLiteral("hardware-overview"));
    QTreeWidget* tree = TaskManagerWindowTestPeer::SystemInfo(*window_)->Tree();
    const auto found =
        tree->findItems(QStringLiteral("Sockets"), Qt::MatchExactly | Qt::MatchRecursive, 0);
    ASSERT_FALSE(found.isEmpty());
    // The keyboard menu has no pointer position to go by, so the row must be made current first.
    tree->setCurrentItem(found.front());
    choose_ = QStringLiteral("Copy");
    tree->setFocus(Qt::TabFocusReason);
    QKeyEvent shiftF10(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    // The request carries the tree's corner as its position; the menu must still be the one for
    // the "Sockets" row.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              tree->mapToGlobal(QPoint()));
    for (QEvent* event : std::initializer_list<QEvent*>{&shiftF10, &request}) {
        // Entries and clipboard are reset for each event, so the second cannot pass on what the
        // first one left.
        offered_.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QCoreApplication::sendEvent(tree, event);
        EXPECT_EQ(offered_, QStringList({"Copy", kCopyAll, kExportCategory, kExportAll}))
            << int(event->type());
        EXPECT_EQ(Clipboard(), QStringLiteral("Sockets: 1")) << int(event->type());
    }
    offered_.clear();
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QKeyEvent menuKey(QEvent::KeyPress, Qt::Key_Menu, Qt::NoModifier);
    QCoreApplication::sendEvent(tree, &f10);
    QCoreApplication::sendEvent(tree, &menuKey);
    EXPECT_TRUE(offered_.isEmpty());
}

// The dialog starts in the documents folder the user's folder list names, or in the home
// folder when that folder is missing.
TEST_F(SystemInfoMenuTest, TheSaveDialogStartsInTheUsersDocuments) {
    // The environment belongs to the whole test process, so HOME is kept here and put back at the
    // end. The checks in between do not leave the test early, so the last line is reached.
    const QByteArray home = qgetenv("HOME");
    const auto user = root_ / "user";
    std::filesystem::create_directories(user / "Papers");
    qputenv("HOME", QByteArray::fromStdString(user.string()));
    // The file holds the literal text $HOME, which has to be replaced with the folder set just
    // above to find "Papers".
    scratch_.Write("config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    EXPECT_EQ(SystemInfoExportProposedPath(),
              QString::fromStdString((user / "Papers/KAVO-system-info.txt").string()));
    savePath_.clear();
    OpenMenuOn("memory", nullptr, "Export category\u2026");
    EXPECT_EQ(dialog_.value(1), SystemInfoExportProposedPath());

    // The folder list still names "Papers"; with the folder gone, the proposal falls back to the
    // home itself.
    std::filesystem::remove(user / "Papers");
    EXPECT_EQ(SystemInfoExportProposedPath(),
              QString::fromStdString((user / "KAVO-system-info.txt").string()));
    qputenv("HOME", home);
}

// This machine's own sample through the page alone: the catalogue lists its processes and
// ends with the snapshot category.
TEST_F(SystemInfoPageAloneTest, LiveSampleOfThisMachine) {
    // Uses the real Linux collectors, so the figures differ from machine to machine and only facts
    // that hold on any of them are checked.
    providers::LinuxPlatformServices services;
    core::SampleRequest request;
    request.sequence = 1;
    request.cadence = 1'000'000'000;
    request.elapsed = 1'000'000'000;
    const std::shared_ptr<core::SystemSnapshot> snapshot = services.Collect(request);
    ASSERT_TRUE(snapshot);
    SystemInfoPage page(MakeContext(), QStringLiteral("operating-system"));
    std::unique_ptr<QWidget> widget(page.Build());
    page.Refresh(*snapshot);
    const SystemInfoCategory* shown = page.FindCategory();
    ASSERT_NE(shown, nullptr);
    const auto processes = test::SystemInfoRowValue(shown->rows, "Processes");
    ASSERT_TRUE(processes.has_value());
    // toULongLong gives 0 for text that is not a number, so this also checks that the row holds
    // one.
    EXPECT_GT(processes->toULongLong(), 0u);
    QListWidget* list = page.CategoryList();
    ASSERT_GT(list->count(), 0);
    EXPECT_EQ(list->item(list->count() - 1)->data(Qt::UserRole).toString(),
              QStringLiteral("snapshot"));
}

}  // namespace
}  // namespace kavo::host::linux_client
