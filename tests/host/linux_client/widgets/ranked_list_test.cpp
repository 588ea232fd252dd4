/*
 * Tests how ranked rows become accessible list items, in three stages. Rows are collected from a
 * table or from child widgets, built into a keyed snapshot that is merged with the previous one
 * and diffed, and then served as accessible interfaces. The first two stages are checked as plain
 * data, while the fixture tests go through QAccessible and compare the events the recorder
 * captured. Row keys carry identity from stage to stage, so a row that survives a rebuild keeps
 * its place and its interface.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/ranked_list_accessible.h"
#include "host/linux_client/widgets/ranked_list_rows.h"
#include "tests/host/linux_client/widgets/accessibility_recorder.h"

namespace kavo::host::linux_client {
namespace {

// As cell text, this must be read out as "Unavailable" and not as a punctuation mark.
const QString kDash = QString(QChar(0x2014));

// The Summary page's top-processes table in small: PID, Name (the name column), CPU.
struct TopTable {
    TopTable() {
        table.setColumnCount(3);
        table.setHorizontalHeaderLabels({"PID", "Name", "CPU"});
        // Column 1 supplies the row's name, which leaves PID and CPU for its description.
        table.setProperty("kavoAccessibleRankedNameColumn", 1);
        table.setProperty("kavoAccessibleRanked", true);
        // As the program's tables do: with a screen reader listening, Qt made the plain table
        // interface while the table was built, before the marking.
        if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&table))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
    // Can be called again on a filled table: setItem takes ownership of the new item and deletes
    // the one it replaces. A null cpu creates no item at all, which is a different case from an
    // item with empty text.
    void SetRows(const std::vector<std::array<QString, 4>>& rows) {  // key, pid, name, cpu
        table.setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            auto* first = new QTableWidgetItem(rows[r][1]);
            // The key sits on the item in column 0 but apart from its text, so a test can give a
            // row a key that differs from the shown PID.
            first->setData(RowKeyRole, rows[r][0]);
            table.setItem(r, 0, first);
            table.setItem(r, 1, new QTableWidgetItem(rows[r][2]));
            if (!rows[r][3].isNull()) table.setItem(r, 2, new QTableWidgetItem(rows[r][3]));
        }
        // While a screen reader listens, Qt's item view reports its own model changes as the rows
        // are set; what is checked here is what the ranked list itself says.
        test::AccessibilityRecorder::Events().clear();
    }
    QTableWidget table;
};

TEST(RankedListRowsTest, TableRowsAreNamedAndDescribedByColumn) {
    TopTable top;
    // Five rows go in and three come out: the second has an empty key and the last gets hidden
    // below. The remaining three put a dash, no item and padded text into the CPU column.
    top.SetRows({{"412", "412", "firefox", kDash},
                 {"", "7", "no key", "1%"},
                 {"9", "9", "init", QString()},
                 {"10", "10", "idle", " 3% "},
                 {"11", "11", "hidden", "0%"}});
    top.table.setRowHidden(4, true);
    std::vector<RankedRowRecord> rows = CollectRankedRows(&top.table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].key, "412");
    EXPECT_EQ(rows[0].name, QStringLiteral("firefox"));
    EXPECT_EQ(rows[0].description, QStringLiteral("PID: 412; CPU: Unavailable"));
    EXPECT_EQ(rows[1].description, QStringLiteral("PID: 9; CPU: Unavailable")) << "no item";
    EXPECT_EQ(rows[2].description, QStringLiteral("PID: 10; CPU:  3% ")) << "spaces kept";
    // A table row has no widget of its own to click, unlike the child rows in the next test.
    EXPECT_TRUE(rows[0].pressTarget.isNull());

    // Without a visible header the labels are dropped and the bare values remain, so "PID: 412;
    // CPU: Unavailable" shrinks to "412; Unavailable". Hiding column 0 then takes its value out as
    // well.
    top.table.horizontalHeader()->hide();
    rows = CollectRankedRows(&top.table);
    EXPECT_EQ(rows[0].description, QStringLiteral("412; Unavailable"));
    top.table.setColumnHidden(0, true);
    EXPECT_EQ(CollectRankedRows(&top.table)[0].description, QStringLiteral("Unavailable"));

    // An invalid QVariant removes the dynamic property. Column 0 is still hidden at this point,
    // yet it supplies the name "412": hiding a column affects the description, not the naming.
    top.table.setProperty("kavoAccessibleRankedNameColumn", QVariant());
    rows = CollectRankedRows(&top.table);
    EXPECT_EQ(rows[0].name, QStringLiteral("412")) << "column 0 names rows by default";
}

TEST(RankedListRowsTest, ChildRowsComeInOrderOfTheirTopEdge) {
    QWidget list;
    list.resize(200, 200);
    // The keyless and the invisible child both sit at 0, so either would come out first if it were
    // collected. "low" and "tie" share the top edge 50 and must stay in creation order.
    const struct {
        const char* key;
        int top;
        bool visible;
    } children[] = {{"low", 50, true},
                    {"high", 10, true},
                    {"tie", 50, true},
                    {"", 0, true},
                    {"gone", 0, false}};
    for (const auto& c : children) {
        auto* child = new QPushButton(QString::fromUtf8(c.key), &list);
        child->setProperty("kavoAccessibleRowKey", QString::fromUtf8(c.key));
        child->setAccessibleName(QStringLiteral("row %1").arg(c.key));
        child->setGeometry(0, c.top, 100, 20);
        // The parent is not shown yet, so the visible children appear with list.show() below,
        // while the explicit false keeps "gone" hidden even then.
        child->setVisible(c.visible);
    }
    list.show();
    const std::vector<RankedRowRecord> rows = CollectRankedRows(&list);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].key, "high");
    EXPECT_EQ(rows[1].key, "low");
    EXPECT_EQ(rows[2].key, "tie");
    EXPECT_EQ(rows[1].name, QStringLiteral("row low"));
    EXPECT_TRUE(rows[1].description.isEmpty());
    // The rectangle is in the list's own coordinates, the same numbers that setGeometry received.
    EXPECT_EQ(rows[1].rect, QRect(0, 50, 100, 20));
    EXPECT_FALSE(rows[1].pressTarget.isNull());
}

std::vector<RankedRowRecord> Records(
    std::initializer_list<std::pair<const char*, const char*>> rows) {
    // The name repeats the key, so a test spells out just what it varies. snapshotKey stays empty
    // here because BuildRankedSnapshot fills it in.
    std::vector<RankedRowRecord> records;
    for (const auto& [key, description] : rows) {
        RankedRowRecord record;
        record.key = key;
        record.name = QString::fromUtf8(key);
        record.description = QString::fromUtf8(description);
        records.push_back(record);
    }
    return records;
}

// One rebuild as the ranked list runs it.
AccessibleSnapshot Merge(const AccessibleSnapshot& previous, std::vector<RankedRowRecord> records) {
    // Building writes snapshotKey into the records; they were passed by value, so the caller's
    // copies stay as they were.
    const AccessibleSnapshot fresh = BuildRankedSnapshot(records);
    AccessibleSnapshot next;
    // The root must exist before the merge, which is given its index and attaches the rows beneath
    // it. Node 0 is the root of the fresh snapshot.
    const std::size_t root = next.ResetWithRoot(fresh.Nodes()[0]);
    MergeKeepingOrder(previous, fresh, 0, next, root);
    return next;
}

std::vector<std::string> RowOrder(const AccessibleSnapshot& snapshot) {
    // The order is read from the root's child list, whose entries are indexes into Nodes(), not
    // from the order of the nodes themselves.
    std::vector<std::string> keys;
    for (std::size_t child : snapshot.Nodes()[0].children)
        keys.push_back(snapshot.Nodes()[child].key);
    return keys;
}

TEST(AccessibleSnapshotTest, RepeatedKeysGetSuffixes) {
    // Traced in order: the first "k" keeps its key and the second becomes "k~2". The third
    // record's own key "k~2" is now taken, so it becomes "k~2~2", and the last "k" becomes "k~3".
    std::vector<RankedRowRecord> records = Records({{"k", ""}, {"k", ""}, {"k~2", ""}, {"k", ""}});
    const AccessibleSnapshot snapshot = BuildRankedSnapshot(records);
    EXPECT_EQ(RowOrder(snapshot), (std::vector<std::string>{"k", "k~2", "k~2~2", "k~3"}));
    for (const RankedRowRecord& record : records) EXPECT_EQ(record.key.substr(0, 1), "k");
    // The record's own key is left alone; the unique form goes into snapshotKey, which ties the
    // record to its node.
    EXPECT_EQ(records[1].key, "k");
    EXPECT_EQ(records[1].snapshotKey, "k~2");
    // The root takes index 0 and the rows follow from 1, so the fourth row is node 4.
    EXPECT_EQ(snapshot.IndexOfKey("k~3"), 4u);
    EXPECT_EQ(snapshot.IndexOfKey("missing"), kNoSnapshotNode);
}

TEST(AccessibleSnapshotTest, SurvivorsKeepTheirPlaceAndChangesAreFound) {
    // Merging into an empty snapshot has no survivors to place, so the fresh order A, B, C stands.
    const AccessibleSnapshot first = Merge({}, Records({{"A", "1"}, {"B", "1"}, {"C", "1"}}));
    std::vector<RankedRowRecord> second = Records({{"C", "2"}, {"D", "1"}, {"A", "1"}});
    second[2].name = QStringLiteral("renamed");
    const AccessibleSnapshot next = Merge(first, second);
    // The source order is now C, D, A, but the survivors A and C keep their earlier order and the
    // newcomer D goes behind them. B is gone.
    EXPECT_EQ(RowOrder(next), (std::vector<std::string>{"A", "C", "D"}));
    const std::vector<SnapshotChange> changes = DiffSnapshots(first, next);
    // The diff covers rows present in both snapshots: A has a new name and C a new description.
    // The added D and the removed B are not among the changes.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].key, "A");
    EXPECT_EQ(changes[0].kind, SnapshotChange::Kind::Name);
    EXPECT_EQ(changes[1].key, "C");
    EXPECT_EQ(changes[1].kind, SnapshotChange::Kind::Description);
}

class RankedListAccessibleTest : public ::testing::Test {
  protected:
    // The factory has to be in place before a test first queries an interface, because Qt caches
    // the interface it creates for an object.
    void SetUp() override { InstallAccessibilityFactory(); }
    test::AccessibilityRecorder recorder;
};

TEST_F(RankedListAccessibleTest, FirstReadIsSilentAndLaterRebuildsAnnounceDifferences) {
    TopTable top;
    top.SetRows({{"A", "1", "a", "1%"}, {"B", "2", "b", "1%"}, {"C", "3", "c", "1%"}});
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&top.table);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::List);
    EXPECT_EQ(face->childCount(), 3);
    // Counting the children has already read the rows, but there was no earlier state to differ
    // from, so nothing is announced.
    EXPECT_TRUE(recorder.Events().empty());
    QAccessibleInterface* rowB = face->child(1);
    QAccessibleInterface* rowC = face->child(2);
    ASSERT_NE(rowB, nullptr);
    EXPECT_EQ(rowB->role(), QAccessible::ListItem);
    EXPECT_EQ(rowB->text(QAccessible::Name), QStringLiteral("b"));
    EXPECT_EQ(rowB->text(QAccessible::Value), QStringLiteral("PID: 2; CPU: 1%"));
    EXPECT_TRUE(rowB->isValid());
    EXPECT_TRUE(rowB->actionInterface()->actionNames().isEmpty());
    EXPECT_EQ(face->indexOfChild(rowC), 2);
    // rowB points to a deleted interface after the rebuild and must not be used then. The id
    // remains a plain number that can still be looked up.
    const QAccessible::Id idB = QAccessible::uniqueId(rowB);

    top.SetRows({{"C", "3", "c", "9%"}, {"D", "4", "d", "1%"}, {"A", "1", "a", "1%"}});
    // SetRows has just emptied the recorder, so the events checked below stem from this rebuild.
    NotifyRankedListChanged(&top.table);
    ASSERT_EQ(face->childCount(), 3);
    EXPECT_EQ(face->child(0)->text(QAccessible::Name), QStringLiteral("a"));
    // Pointer equality is the point here: C moved from index 2 to 1 and changed its CPU value, yet
    // a screen reader holding its interface keeps a valid one.
    EXPECT_EQ(face->child(1), rowC);
    EXPECT_EQ(face->child(2)->text(QAccessible::Name), QStringLiteral("d"));

    EXPECT_EQ(QAccessible::accessibleInterface(idB), nullptr) << "B's interface was deleted";
    if (!recorder.Listening()) return;  // no platform bridge: rebuilds stay silent
    const auto& events = recorder.Events();
    // D was created, B destroyed, and C went from "CPU: 1%" to "CPU: 9%". A changed its table row
    // but not its content or its place among the survivors, so it causes no event.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, QAccessible::ObjectCreated);
    EXPECT_EQ(events[0].interface, face->child(2));
    EXPECT_EQ(events[1].type, QAccessible::ObjectDestroyed);
    EXPECT_EQ(events[2].type, QAccessible::DescriptionChanged);
    EXPECT_EQ(events[2].interface, rowC);
}

TEST_F(RankedListAccessibleTest, RepeatedKeysStayValidWithTheirOwnRectangles) {
    TopTable top;
    // Both rows carry the key "k", so looking up a row by that key alone would give the second one
    // the first one's name and rectangle.
    top.SetRows({{"k", "1", "one", "1%"}, {"k", "2", "two", "1%"}});
    top.table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top.table));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&top.table);
    QAccessibleInterface* second = face->child(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->isValid());
    EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("two"));
    EXPECT_NE(second->rect(), face->child(0)->rect());
    EXPECT_FALSE(second->rect().isNull());
    // rect() and childAt() both use screen coordinates, so the centre of a row's rectangle must
    // lead back to that same row.
    EXPECT_EQ(face->childAt(second->rect().center().x(), second->rect().center().y()), second);
}

TEST_F(RankedListAccessibleTest, ButtonListPressesFirstAndRowsClickTheirTargets) {
    QPushButton list;
    // The list is itself a button here, so it keeps the button role and its own press action while
    // also exposing its lines as children.
    list.setProperty("kavoAccessibleRanked", true);
    auto* line = new QPushButton(QStringLiteral("firefox"), &list);
    line->setProperty("kavoAccessibleRowKey", QStringLiteral("412"));
    line->setGeometry(0, 0, 50, 10);
    int listClicks = 0, lineClicks = 0;
    QObject::connect(&list, &QPushButton::clicked, [&] { ++listClicks; });
    QObject::connect(line, &QPushButton::clicked, [&] { ++lineClicks; });
    list.show();

    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    const QStringList names = face->actionInterface()->actionNames();
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.first(), QAccessibleActionInterface::pressAction());
    // Pressing the list clicks the list alone; the line has its own counter, which must still be 0
    // before the row is pressed below.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(listClicks, 1);

    ASSERT_EQ(face->childCount(), 1);
    QAccessibleInterface* row = face->child(0);
    EXPECT_EQ(row->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    EXPECT_TRUE(row->text(QAccessible::Value).isEmpty());
    // Action names must match exactly. The lower-case name is ignored, so these two calls add up
    // to one click.
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction().toLower());
    row->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(lineClicks, 1);
}

}  // namespace
}  // namespace kavo::host::linux_client
