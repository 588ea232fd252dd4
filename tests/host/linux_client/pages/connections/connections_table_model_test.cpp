/*
 * Tests the table model behind the connections list: its texts, headers and sorting, and the
 * signals ShowRows sends when one set of rows replaces another. The fixture attaches Qt's model
 * tester to the model, so a broken model contract stops the run in whichever test causes it.
 * SignalLog turns the model's signals into short strings, which lets the expected changes be
 * written as plain lists. Rows are told apart by their key throughout.
 */
#include "host/linux_client/pages/connections/connections_table_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace kavo::host::linux_client::connections_detail {
namespace {

// Protocol, state and exposure are the same for each row made here, so two rows differ in key,
// owner, local endpoint and the remote endpoint derived from the key.
ConnectionRow Row(const char* key, const char* owner, const char* local = "10.0.0.1:1") {
    ConnectionRow row;
    row.key = key;
    row.ownerText = owner;
    row.protocol = "TCP4";
    row.state = "Established";
    row.localEndpoint = local;
    row.remoteEndpoint = QString("remote-") + key;
    row.exposureText = "Internet";
    return row;
}

// Makes indexes the view would never ask for.
struct ExposedModel : ConnectionsTableModel {
    using ConnectionsTableModel::createIndex;
};

struct ModelFixture : ::testing::Test {
    ExposedModel model;
    // Listens to the model's signals for the whole test and aborts on the first violation. It is
    // declared after the model, so it is destroyed before it.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

    // Replaces the rows under a full reset, which makes persistent indexes invalid: take them
    // after this call, not before. A SignalLog that is already attached records the call as
    // "reset".
    void Install(std::vector<ConnectionRow> rows) {
        model.beginResetModel();
        model.rows = std::move(rows);
        model.endResetModel();
    }
    std::vector<QString> Keys() const {
        std::vector<QString> keys;
        for (const ConnectionRow& row : model.rows) keys.push_back(row.key);
        return keys;
    }
};

TEST_F(ModelFixture, EmptyModelShapeAndSortSignals) {
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 6);
    Install({Row("k", "a")});
    // A table has no children, so a valid parent must report no rows and no columns; otherwise a
    // view or proxy could take cells for branches.
    const QModelIndex valid = model.index(0, 0);
    EXPECT_EQ(model.rowCount(valid), 0);
    EXPECT_EQ(model.columnCount(valid), 0);
    Install({});
    QSignalSpy about(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);
    // Sorting an empty model still sends its pair of layout signals, unlike sorting by a column
    // that does not exist, which sends none.
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ModelFixture, AnswersDisplaySortAndKeyRolesOnly) {
    Install({Row("the-key", "nginx", "127.0.0.1:80")});
    const QModelIndex local = model.index(0, 3);
    EXPECT_EQ(model.data(local, Qt::DisplayRole).toString(), "127.0.0.1:80");
    // The role after Qt::UserRole carries the text to sort by, equal to the shown text, and the
    // one after that the socket's key.
    EXPECT_EQ(model.data(local, Qt::UserRole + 1).toString(), "127.0.0.1:80");
    EXPECT_EQ(model.data(local, Qt::UserRole + 2).toString(), "the-key");
    // An invalid answer leaves the view to its own defaults for tool tip, alignment and colour.
    for (const int role : {int(Qt::ToolTipRole), int(Qt::TextAlignmentRole),
                           int(Qt::ForegroundRole), int(Qt::UserRole + 3)}) {
        EXPECT_FALSE(model.data(local, role).isValid()) << role;
    }
    const QString texts[] = {"nginx",        "TCP4",           "Established",
                             "127.0.0.1:80", "remote-the-key", "Internet"};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(model.data(model.index(0, column)).toString(), texts[column]);
    }
    // index() returns an invalid index for a position outside the table, so createIndex is used to
    // get past it and show that data() checks column and row itself.
    EXPECT_FALSE(model.data(model.createIndex(0, 6)).isValid());
    EXPECT_FALSE(model.data(model.createIndex(1, 0)).isValid());
    EXPECT_EQ(ConnectionRowColumnText(model.rows[0], 6), QString());
}

TEST_F(ModelFixture, HeadersAreHorizontalDisplayTextsWithThemselvesAsToolTips) {
    const char* headers[] = {"Application",    "Protocol",         "State",
                             "Local endpoint", "Remote / service", "Exposure"};
    for (int section = 0; section < 6; ++section) {
        EXPECT_EQ(model.headerData(section, Qt::Horizontal).toString(), headers[section]);
    }
    // Section 6 is the first one past the last column.
    EXPECT_FALSE(model.headerData(6, Qt::Horizontal).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    // A title the header cuts reads whole in its tool tip.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), headers[0]);
}

TEST_F(ModelFixture, TiesFollowTheKeyInTheColumnsDirection) {
    // The rows are installed as b, c, a so that a sort which merely kept the order of equal owners
    // would fail. The key settles ties, and descending reverses that as well, making the second
    // list the exact mirror of the first.
    Install({Row("b", "same"), Row("c", "same"), Row("a", "same"), Row("z", "alpha")});
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(Keys(), (std::vector<QString>{"z", "a", "b", "c"}));
    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(Keys(), (std::vector<QString>{"c", "b", "a", "z"}));
}

TEST_F(ModelFixture, EndpointsCompareAsTextNotNumbers) {
    Install({Row("nine", "x", "10.0.0.9:22"), Row("ten", "x", "10.0.0.10:22")});
    // The texts first differ after "10.0.0.", where '1' sorts before '9', so the address ending in
    // 10 comes first although its number is larger.
    model.sort(3, Qt::AscendingOrder);
    EXPECT_EQ(Keys(), (std::vector<QString>{"ten", "nine"}));
}

TEST_F(ModelFixture, ColumnsOutsideTheTableChangeNothing) {
    Install({Row("b", "2"), Row("a", "1")});
    const QPersistentModelIndex kept(model.index(0, 2));
    QSignalSpy about(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    // -1 is what Qt uses for no sort column, and 6 is one past the end. Neither may touch the
    // order, announce a layout change or move the persistent index.
    for (const int column : {-1, 6}) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            model.sort(column, order);
        }
    }
    EXPECT_EQ(about.count(), 0);
    EXPECT_EQ(Keys(), (std::vector<QString>{"b", "a"}));
    EXPECT_EQ(kept.row(), 0);
}

TEST_F(ModelFixture, PersistentIndexesFollowTheirSocket) {
    Install({Row("k1", "c"), Row("k2", "a"), Row("k3", "b")});
    const QPersistentModelIndex remote(model.index(0, 4));
    const QPersistentModelIndex owner(model.index(2, 0));
    // The owners c, a, b become a, b, c, so k1 goes from row 0 to 2 and k3 from row 2 to 1. Both
    // persistent indexes must follow their row and keep their column.
    model.sort(0, Qt::AscendingOrder);
    ASSERT_TRUE(remote.isValid());
    EXPECT_EQ(remote.row(), 2);
    EXPECT_EQ(remote.column(), 4);
    EXPECT_EQ(model.rows[static_cast<std::size_t>(remote.row())].key, "k1");
    EXPECT_EQ(model.rows[static_cast<std::size_t>(owner.row())].key, "k3");
    EXPECT_EQ(owner.column(), 0);
}

// Every change signal the model sends, in order: "-first..last", "+first..last",
// "~row..row:column..column", "reset".
struct SignalLog {
    // Positions are those valid when the signal was sent, so a list of events reads as steps done
    // one after the other. Only the four signals connected below leave an entry; a layout change
    // does not.
    std::vector<std::string> events;
    QObject connections;  // ends them with the log

    // The handlers keep a pointer to this object, so it must stay where it was built. Their
    // context is the member declared last, which is destroyed first, so no handler can run once
    // the event list is gone.
    explicit SignalLog(ConnectionsTableModel& model) {
        const auto range = [](int first, int last) {
            return std::to_string(first) + ".." + std::to_string(last);
        };
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &connections,
                         [=, this](const QModelIndex&, int first, int last) {
                             events.push_back("-" + range(first, last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &connections,
                         [=, this](const QModelIndex&, int first, int last) {
                             events.push_back("+" + range(first, last));
                         });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &connections,
                         [=, this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             // Rows first, then columns: "~1..2:0..0" is column 0 of rows 1 and 2.
                             events.push_back("~" + range(topLeft.row(), bottomRight.row()) + ":" +
                                              range(topLeft.column(), bottomRight.column()));
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &connections,
                         [this] { events.push_back("reset"); });
    }
};

// "key" or "key=owner"; the owner defaults to the key.
std::vector<ConnectionRow> Rows(std::initializer_list<const char*> specs) {
    std::vector<ConnectionRow> rows;
    for (const char* spec : specs) {
        const QString text = QString::fromUtf8(spec);
        // Splits at the first equals sign: "b=other" gives key b and owner other, while plain "b"
        // gives b for both.
        const qsizetype split = text.indexOf(QLatin1Char('='));
        const QString key = split < 0 ? text : text.left(split);
        const QString owner = split < 0 ? text : text.mid(split + 1);
        // The temporary byte arrays live until the end of this statement, long enough for Row to
        // copy them into its strings.
        rows.push_back(Row(key.toUtf8().constData(), owner.toUtf8().constData()));
    }
    return rows;
}

std::vector<const ConnectionRow*> Pointers(const std::vector<ConnectionRow>& rows) {
    std::vector<const ConnectionRow*> pointers;
    // The pointers lead into the caller's vector, which must stay alive and unchanged in size
    // while they are used.
    for (const ConnectionRow& row : rows) pointers.push_back(&row);
    return pointers;
}

TEST_F(ModelFixture, ShowRowsSendsOnlyTheChangesAViewNeeds) {
    struct Case {
        const char* what;
        std::vector<ConnectionRow> shown;
        std::vector<ConnectionRow> next;
        std::vector<std::string> events;
    };
    // Take the socket that ended and the one that arrived: removing row 1 from a, b, c, d leaves
    // a, c, d, and inserting at row 2 then gives a, c, x, d. Reversing a, b, c keeps a, removes
    // rows 1 to 2 and inserts c and b before it. An edited owner touches column 0 alone, and
    // neighbouring edited rows are joined into one rectangle. With a key held twice, the second k
    // pairs with the second, so row 2 is the one reported.
    const Case cases[] = {
        {"one owner text changed",
         Rows({"a", "b", "c"}),
         Rows({"a", "b=other", "c"}),
         {"~1..1:0..0"}},
        {"adjacent rows changed go as one rectangle",
         Rows({"a", "b", "c", "d"}),
         Rows({"a", "b=x", "c=y", "d"}),
         {"~1..2:0..0"}},
        {"one socket ended, one arrived",
         Rows({"a", "b", "c", "d"}),
         Rows({"a", "c", "x", "d"}),
         {"-1..1", "+2..2"}},
        {"arrivals at both ends",
         Rows({"b", "c"}),
         Rows({"a", "b", "c", "d", "e"}),
         {"+0..0", "+3..4"}},
        {"a row that moved goes out and back",
         Rows({"a", "b", "c", "d"}),
         Rows({"b", "c", "d", "a"}),
         {"-0..0", "+3..3"}},
        {"reversed keeps one row",
         Rows({"a", "b", "c"}),
         Rows({"c", "b", "a"}),
         {"-1..2", "+0..1"}},
        {"a key held twice matches in order",
         Rows({"a", "k", "k"}),
         Rows({"a", "k", "k=x"}),
         {"~2..2:0..0"}},
        {"everything ended", Rows({"a", "b"}), {}, {"-0..1"}},
        {"nothing changed", Rows({"a", "b"}), Rows({"a", "b"}), {}},
    };
    for (const Case& c : cases) {
        Install(c.shown);
        SignalLog log(model);
        // No hints, stale hints and true hints all give the same signals.
        std::vector<int> trueHints;
        // A hint is the row's position in the shown list, or -1 for a new key. For the doubled key
        // both rows get the position of the first one, so even these hints are not exact there.
        for (const ConnectionRow& row : c.next) {
            const auto found =
                std::find_if(c.shown.begin(), c.shown.end(),
                             [&](const ConnectionRow& r) { return r.key == row.key; });
            trueHints.push_back(found == c.shown.end() ? -1 : int(found - c.shown.begin()));
        }
        // Claims that each row was at position 0, which is wrong for nearly all of them. Hints may
        // save searching but must not change the outcome.
        const std::vector<int> staleHints(c.next.size(), 0);
        for (const std::vector<int>& hints : {std::vector<int>{}, staleHints, trueHints}) {
            // Puts the old rows back for each set of hints. That sends a reset of its own, so the
            // log is cleared after it and not before.
            Install(c.shown);
            log.events.clear();
            // In these cases a true result goes together with at least one signal; the next test
            // has a row that changes where no cell shows it.
            EXPECT_EQ(model.ShowRows(Pointers(c.next), hints), !c.events.empty()) << c.what;
            EXPECT_EQ(log.events, c.events) << c.what;
            EXPECT_EQ(model.rows, c.next) << c.what;
        }
    }
}

TEST_F(ModelFixture, ShowRowsKeepsPersistentIndexesAndResetsOnlyForScatteredRuns) {
    Install(Rows({"a", "b", "c"}));
    const QPersistentModelIndex c(model.index(2, 3));
    SignalLog log(model);
    // An owner list no cell shows changes the row and sends nothing.
    std::vector<ConnectionRow> next = Rows({"x", "c"});
    // Changes the row of c in a field without a column, so the stored row must be replaced
    // although no "~" entry appears.
    next[1].owners = {{7, "c", 1}};
    EXPECT_TRUE(model.ShowRows(Pointers(next), {}));
    // Removing a and b brings c to row 0, and inserting x puts it at row 1. The persistent index
    // ends there still valid, which a reset would not allow.
    EXPECT_EQ(log.events, (std::vector<std::string>{"-0..1", "+0..0"}));
    EXPECT_EQ(c.row(), 1);
    EXPECT_EQ(c.column(), 3);
    EXPECT_EQ(model.rows, next);

    // Every other row of many ending is too many runs to send one by one.
    std::vector<ConnectionRow> many;
    // The keys are the numbers 0 to 299, all different, so no row can be matched with another one.
    for (int i = 0; i < 300; ++i) many.push_back(Row(std::to_string(i).c_str(), "o"));
    Install(many);
    log.events.clear();
    std::vector<ConnectionRow> half;
    // Keeps the even rows. The 150 that end have a kept row between them, so they form 150
    // separate runs of one row, and a single reset is expected in place of 150 removals.
    for (int i = 0; i < 300; i += 2) half.push_back(many[std::size_t(i)]);
    EXPECT_TRUE(model.ShowRows(Pointers(half), {}));
    EXPECT_EQ(log.events, std::vector<std::string>{"reset"});
    EXPECT_EQ(model.rows, half);
}

TEST(ConnectionRow, EqualityCoversEveryFieldAndTheOwners) {
    ConnectionRow a = Row("k", "o");
    a.owners = {{900, "nginx", 7}};
    ConnectionRow b = a;
    EXPECT_EQ(a, b);
    // Process id and name stay the same and the start time alone differs. Ids are reused, so this
    // can be another process and the rows must not count as equal.
    b.owners[0].startTime = 8;
    EXPECT_NE(a, b);
    // Goes back to the original before each further change, so the inequality comes from one
    // difference at a time.
    b = a;
    b.observedSinceMs = 1;
    EXPECT_NE(a, b);
    b = a;
    b.owners.push_back({901, "nginx", 7});
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace kavo::host::linux_client::connections_detail
