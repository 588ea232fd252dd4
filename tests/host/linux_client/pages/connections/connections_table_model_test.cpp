#include "host/linux_client/pages/connections/connections_table_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

namespace kavo::host::linux_client::connections_detail {
namespace {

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
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};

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
    const QModelIndex valid = model.index(0, 0);
    EXPECT_EQ(model.rowCount(valid), 0);
    EXPECT_EQ(model.columnCount(valid), 0);
    Install({});
    QSignalSpy about(&model, &QAbstractItemModel::layoutAboutToBeChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::layoutChanged);
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ModelFixture, AnswersDisplaySortAndKeyRolesOnly) {
    Install({Row("the-key", "nginx", "127.0.0.1:80")});
    const QModelIndex local = model.index(0, 3);
    EXPECT_EQ(model.data(local, Qt::DisplayRole).toString(), "127.0.0.1:80");
    EXPECT_EQ(model.data(local, Qt::UserRole + 1).toString(), "127.0.0.1:80");
    EXPECT_EQ(model.data(local, Qt::UserRole + 2).toString(), "the-key");
    for (const int role : {int(Qt::ToolTipRole), int(Qt::TextAlignmentRole),
                           int(Qt::ForegroundRole), int(Qt::UserRole + 3)}) {
        EXPECT_FALSE(model.data(local, role).isValid()) << role;
    }
    const QString texts[] = {"nginx",        "TCP4",           "Established",
                             "127.0.0.1:80", "remote-the-key", "Internet"};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(model.data(model.index(0, column)).toString(), texts[column]);
    }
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
    EXPECT_FALSE(model.headerData(6, Qt::Horizontal).isValid());
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
    // A title the header cuts reads whole in its tool tip.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), headers[0]);
}

TEST_F(ModelFixture, TiesFollowTheKeyInTheColumnsDirection) {
    Install({Row("b", "same"), Row("c", "same"), Row("a", "same"), Row("z", "alpha")});
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(Keys(), (std::vector<QString>{"z", "a", "b", "c"}));
    model.sort(0, Qt::DescendingOrder);
    EXPECT_EQ(Keys(), (std::vector<QString>{"c", "b", "a", "z"}));
}

TEST_F(ModelFixture, EndpointsCompareAsTextNotNumbers) {
    Install({Row("nine", "x", "10.0.0.9:22"), Row("ten", "x", "10.0.0.10:22")});
    model.sort(3, Qt::AscendingOrder);
    EXPECT_EQ(Keys(), (std::vector<QString>{"ten", "nine"}));
}

TEST_F(ModelFixture, ColumnsOutsideTheTableChangeNothing) {
    Install({Row("b", "2"), Row("a", "1")});
    const QPersistentModelIndex kept(model.index(0, 2));
    QSignalSpy about(&model, &QAbstractItemModel::layoutAboutToBeChanged);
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
    model.sort(0, Qt::AscendingOrder);
    ASSERT_TRUE(remote.isValid());
    EXPECT_EQ(remote.row(), 2);
    EXPECT_EQ(remote.column(), 4);
    EXPECT_EQ(model.rows[static_cast<std::size_t>(remote.row())].key, "k1");
    EXPECT_EQ(model.rows[static_cast<std::size_t>(owner.row())].key, "k3");
    EXPECT_EQ(owner.column(), 0);
}

TEST(ConnectionRow, EqualityCoversEveryFieldAndTheOwners) {
    ConnectionRow a = Row("k", "o");
    a.owners = {{900, "nginx", 7}};
    ConnectionRow b = a;
    EXPECT_EQ(a, b);
    b.owners[0].startTime = 8;
    EXPECT_NE(a, b);
    b = a;
    b.observedSinceMs = 1;
    EXPECT_NE(a, b);
    b = a;
    b.owners.push_back({901, "nginx", 7});
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace kavo::host::linux_client::connections_detail
