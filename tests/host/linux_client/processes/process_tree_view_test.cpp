#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "tests/host/linux_client/support/snapshot_builder.h"

namespace kavo::host::linux_client {
namespace {

// A real tree view over the proxy of a real model: two groups, "sh" with child "sed".
struct Fixture {
    ProcessTableModel model;
    ProcessFilterProxyModel proxy{&model};
    QAbstractItemModelTester modelTester{&model,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester proxyTester{&proxy,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal};
    ProcessTreeView view;
    qint64 now = 0;

    Fixture() {
        test::SnapshotBuilder b;
        b.Process(1, "sh").Process(2, "sed").Parent(1).Process(3, "top").Process(4, "ssh")
            .Process(9, "app").App();
        model.UpdateFromSnapshot(b.Get());
        view.setModel(&proxy);
        view.SetTypeaheadClockForTesting([this] { return now; });
        view.expandAll();
        view.resize(400, 400);
        view.show();
    }
    QString Current() const { return view.currentIndex().data(Qt::AccessibleTextRole).toString(); }
};

TEST(ProcessTreeViewTypeahead, PauseStartsNewSearch) {
    Fixture f;
    QTest::keyClick(&f.view, Qt::Key_S);
    EXPECT_EQ(f.Current(), "sh");
    f.now += 2000;
    QTest::keyClick(&f.view, Qt::Key_T);
    EXPECT_EQ(f.Current(), "top");
}

TEST(ProcessTreeViewTypeahead, SameLetterCyclesAndWraps) {
    Fixture f;
    QStringList seen;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&f.view, Qt::Key_S);
        seen << f.Current();
    }
    EXPECT_EQ(seen, (QStringList{"sh", "sed", "ssh", "sh"}));
}

TEST(ProcessTreeViewTypeahead, CollapsedRowsAndMissesKeepSelection) {
    Fixture f;
    f.view.collapse(f.proxy.IndexOfProcess({1, 1, std::nullopt}));
    QTest::keyClick(&f.view, Qt::Key_S);
    QTest::keyClick(&f.view, Qt::Key_E);  // "se": only the hidden "sed" would match
    EXPECT_EQ(f.Current(), "sh");
    QTest::keyClick(&f.view, Qt::Key_S);
    f.now += 5000;
    QTest::keyClick(&f.view, Qt::Key_S);
    EXPECT_EQ(f.Current(), "ssh");
}

TEST(ProcessTreeViewTypeahead, ModifiersSpaceAndBackspaceReachBaseClass) {
    Fixture f;
    const QModelIndex start = f.proxy.index(0, 0);
    f.view.setCurrentIndex(start);
    for (const auto modifier : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        QTest::keyClick(&f.view, Qt::Key_S, modifier);
        EXPECT_EQ(f.view.currentIndex(), start);
    }
    // Space and Backspace without a search are the view's own: no beep path, no search.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(&f.view, &space);
    EXPECT_EQ(f.view.currentIndex(), start);
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(&f.view, &backspace);
    EXPECT_EQ(f.view.currentIndex(), start);
}

}  // namespace
}  // namespace kavo::host::linux_client
