#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

#include "host/linux_client/pages/system_info/system_info_tree.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "tests/host/linux_client/pages/system_info/system_info_page_test_peer.h"
#include "tests/host/linux_client/support/fake_page_context.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {
namespace {

using Peer = SystemInfoPageTestPeer;

QString ItemId(QListWidget* list) {
    return list->currentItem() ? list->currentItem()->data(Qt::UserRole).toString() : QString();
}

core::SystemSnapshot Snapshot(std::uint64_t generation) {
    core::SystemSnapshot snapshot;
    snapshot.generation = generation;
    return snapshot;
}

// One section whose category "parts" has a leaf, then a group, then a group with a value.
std::vector<SystemInfoSection> PartsCatalog() {
    SystemInfoCategory parts{QStringLiteral("parts"), QStringLiteral("Parts"), {}};
    parts.rows.push_back({QStringLiteral("Leaf"), QStringLiteral("1"), {}});
    parts.rows.push_back(
        {QStringLiteral("Group"), {}, {{QStringLiteral("A"), QStringLiteral("2"), {}}}});
    parts.rows.push_back({QStringLiteral("Valued"),
                          QStringLiteral("v"),
                          {{QStringLiteral("B"), QStringLiteral("3"), {}}}});
    SystemInfoCategory other{QStringLiteral("other"), QStringLiteral("Other"), {}};
    return {{QStringLiteral("Section"), {parts, other}}};
}

class SystemInfoPageTest : public testing::QuietWindowTest {};

TEST_F(SystemInfoPageTest, SameCategoriesLeaveTheListAndKeepTheSelection) {
    auto window = MakeWindow();
    QListWidget* list = window->SystemInfo()->CategoryList();
    QTreeWidget* tree = window->SystemInfo()->Tree();
    ASSERT_TRUE(list && tree);
    Peer::PendingCategory(*window->SystemInfo()) = QStringLiteral("snapshot");
    window->RefreshSystemInfoPage(Snapshot(1));
    ASSERT_EQ(ItemId(list), QStringLiteral("snapshot"));
    QListWidgetItem* firstItem = list->item(0);
    tree->setCurrentItem(tree->topLevelItem(0));
    const int scroll = tree->verticalScrollBar()->value();

    window->RefreshSystemInfoPage(Snapshot(2));
    EXPECT_EQ(list->item(0), firstItem) << "the list was rebuilt";
    EXPECT_EQ(ItemId(list), QStringLiteral("snapshot"));
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem()->text(1), QStringLiteral("2"));
    EXPECT_TRUE(tree->currentItem()->isSelected());
    EXPECT_EQ(tree->verticalScrollBar()->value(), scroll);

    // A catalogue with other ids rebuilds the list, and the pending category stays chosen.
    Peer::Catalog(*window->SystemInfo()).pop_back();
    window->RefreshSystemInfoPage(Snapshot(3));
    EXPECT_NE(list->item(0), firstItem);
    EXPECT_EQ(ItemId(list), QStringLiteral("snapshot"));
}

TEST_F(SystemInfoPageTest, PendingProvidersIsChosenAndUnknownIdsFallToTheFirst) {
    auto window = MakeWindow();
    QListWidget* list = window->SystemInfo()->CategoryList();
    Peer::PendingCategory(*window->SystemInfo()) = QStringLiteral("providers");
    window->RefreshSystemInfoPage(Snapshot(1));
    EXPECT_EQ(ItemId(list), QStringLiteral("providers"));
    EXPECT_EQ(window->SystemInfo()->Heading()->FullText(), QStringLiteral("Providers"));
    // Section headers can be neither selected nor chosen.
    EXPECT_EQ(list->item(0)->flags(), Qt::NoItemFlags);
    EXPECT_TRUE(list->item(0)->font().bold());

    Peer::PendingCategory(*window->SystemInfo()) = QStringLiteral("no-such-id");
    Peer::Catalog(*window->SystemInfo()).clear();
    window->RefreshSystemInfoPage(Snapshot(2));
    EXPECT_EQ(ItemId(list), QStringLiteral("hardware-overview"));
    EXPECT_EQ(Peer::PendingCategory(*window->SystemInfo()), QStringLiteral("hardware-overview"));
}

TEST_F(SystemInfoPageTest, FirstVisitOpensTheFirstGroupOnceAndBoldsBareGroups) {
    auto window = MakeWindow();
    QTreeWidget* tree = window->SystemInfo()->Tree();
    Peer::Catalog(*window->SystemInfo()) = PartsCatalog();
    window->ShowSystemInfoCategory(QStringLiteral("parts"));
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    QTreeWidgetItem* group = tree->topLevelItem(1);
    EXPECT_EQ(group->data(0, Qt::UserRole).toString(), QStringLiteral("1/parts"));
    EXPECT_EQ(group->child(0)->data(0, Qt::UserRole).toString(), QStringLiteral("0/1/parts"));
    EXPECT_TRUE(group->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(2)->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(0)->font(0).bold());
    EXPECT_TRUE(group->font(0).bold());
    EXPECT_FALSE(tree->topLevelItem(2)->font(0).bold());

    // The user's collapse is remembered; a later visit does not open it again.
    tree->collapseItem(group);
    window->ShowSystemInfoCategory(QStringLiteral("other"));
    window->ShowSystemInfoCategory(QStringLiteral("parts"));
    EXPECT_FALSE(tree->topLevelItem(1)->isExpanded());
    tree->expandItem(tree->topLevelItem(2));
    window->ShowSystemInfoCategory(QStringLiteral("parts"));
    EXPECT_TRUE(tree->topLevelItem(2)->isExpanded());
    EXPECT_EQ(Peer::ExpandedKeys(*window->SystemInfo()),
              std::set<QString>{QStringLiteral("2/parts")});
}

TEST_F(SystemInfoPageTest, FirstColumnTakesMostOfHalfTheViewportWithinBounds) {
    auto window = MakeWindow();
    QTreeWidget* tree = window->SystemInfo()->Tree();
    CurrentDesignMetrics().uiScale = 1.0;
    for (auto [width, column] : {std::pair{1000, 270}, {300, 165}, {200, 130}}) {
        tree->viewport()->resize(width, 100);
        window->FitSystemInfoTreeColumn();
        EXPECT_EQ(tree->header()->sectionSize(0), column) << width;
    }
}

// The page built and fed without a window: the command line's category is shown first, a
// chosen category is marked in the list, and a resized tree fits its first column itself.
class SystemInfoPageAloneTest : public ::testing::Test, protected test::FakePageContext {};

TEST_F(SystemInfoPageAloneTest, RefreshShowsTheRequestedCategoryAndMarksAChosenOne) {
    SystemInfoPage page(MakeContext(), QStringLiteral("snapshot"));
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

    page.ChooseCategory(QStringLiteral("providers"));
    page.ShowChosenCategory();
    EXPECT_EQ(ItemId(list), QStringLiteral("providers"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("procfs"));

    // Shown, the tree's viewport gets its width, and the first column follows it.
    CurrentDesignMetrics().uiScale = 1.0;
    widget->resize(700, 400);
    widget->show();
    QCoreApplication::processEvents();
    const int width = tree->viewport()->width();
    ASSERT_GT(width * 55 / 100, 130);
    ASSERT_LT(width * 55 / 100, 270);
    EXPECT_EQ(tree->header()->sectionSize(0), width * 55 / 100);
}

TEST(SystemInfoTreeText, SectionCopiesAsIndentedLines) {
    QTreeWidget tree;
    auto* section = new QTreeWidgetItem(&tree, {QStringLiteral("Processor"), QString()});
    new QTreeWidgetItem(section, {QStringLiteral("Cores"), QStringLiteral("8")});
    QStringList lines;
    AppendTreeItemText(lines, section, 0);
    EXPECT_EQ(lines, QStringList({QStringLiteral("Processor"), QStringLiteral("  Cores: 8")}));
}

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
    EXPECT_EQ(choice.choice, 0);
    EXPECT_EQ(choice.itemLines,
              QStringList({QStringLiteral("Processor"), QStringLiteral("  Cores: 8")}));

    offered.clear();
    choice = ExecTreeContextMenu(&tree, &tree, tree.visualItemRect(leaf).center(), texts);
    EXPECT_EQ(offered, QStringList({texts[0], texts[2], texts[3], texts[4]}));
    EXPECT_EQ(choice.itemLines, QStringList{QStringLiteral("Kernel: 6.1")});

    offered.clear();
    choice = ExecTreeContextMenu(&tree, &tree, QPoint(200, 280), texts);
    EXPECT_EQ(offered, QStringList({texts[2], texts[3], texts[4]}));
    EXPECT_TRUE(choice.itemLines.isEmpty());
}

TEST(SystemInfoTreeText, NarrowerValueColumnMakesWrappedRowsTaller) {
    QTreeWidget tree;
    tree.setColumnCount(2);
    ConfigureWrappedTreeView(&tree);
    auto* item = new QTreeWidgetItem(
        &tree,
        {QStringLiteral("Flags"), QString(QStringLiteral("fpu vme de pse tsc ")).repeated(20)});
    tree.resize(900, 400);
    tree.show();
    tree.header()->resizeSection(0, 150);
    QCoreApplication::processEvents();
    const int wide = tree.visualItemRect(item).height();
    tree.resize(300, 400);
    QCoreApplication::processEvents();
    const int narrow = tree.visualItemRect(item).height();
    EXPECT_GT(narrow, wide);
    EXPECT_GT(wide, 0);
}

}  // namespace
}  // namespace kavo::host::linux_client
