#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "tests/host/linux_client/support/contrast.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_access.h"

// A keyboard user tabs on from the command bar's Refresh button: every stop shows that it has
// the focus, and the process table is reached and answers the arrow keys.
namespace kavo::host::linux_client {
namespace {

using testing::Shot;

constexpr std::int64_t kSecond = 1'000'000'000;

std::string Describe(const QWidget* widget) {
    return widget ? std::string(widget->metaObject()->className()) + " \"" +
                        widget->objectName().toStdString() + "\""
                  : std::string("nothing");
}

class KeyboardFocus : public testing::QuietWindowTest {
  protected:
    void Open() {
        StartupOptions options;
        options.systemColorScheme = false;
        options.systemContrastHigh = false;
        window_ = MakeWindow(options);
        window_->resize(1200, 800);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    // Presses Tab once; the widget it reaches must look different with the focus than without.
    QWidget* TabAndCheckShown(const std::string& where) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QWidget* focused = QApplication::focusWidget();
        EXPECT_NE(focused, nullptr) << where << " left no focus";
        if (!focused) return nullptr;
        EXPECT_TRUE(focused->isVisible()) << where << ": " << Describe(focused);
        const QImage with = Shot(focused);
        focused->clearFocus();
        QApplication::processEvents();
        const QImage without = Shot(focused);
        focused->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_NE(with, without) << where << ": " << Describe(focused) << " shows no focus";
        return focused;
    }
    void TearDown() override {
        window_.reset();
        CurrentDesignMetrics() = DesignMetrics{};
        CurrentHighContrastPalette() = HighContrastPalette{};
        qApp->setStyleSheet(QString());
    }
    void Deliver(std::int64_t second) {
        test::SnapshotBuilder builder;
        builder.SampledAt(second * kSecond).Generation(std::uint64_t(second)).Cadence(kSecond);
        builder.LogicalProcessors(2).CpuDevice(10.0, "cpu0");
        for (std::uint32_t pid = 100; pid < 106; ++pid)
            builder.Process(pid, "worker-" + std::to_string(pid))
                .Cpu(double(pid % 7))
                .Memory(std::uint64_t(pid) << 20);
        window_->EnqueueSnapshot(builder.Share());
        QApplication::processEvents();
    }

    std::unique_ptr<TaskManagerWindow> window_;
};

TEST_F(KeyboardFocus, TabFromRefreshShowsEachStopAndReachesTheProcessTable) {
    Open();
    window_->ShowPage(kProcessesPage);
    Deliver(1);
    Deliver(2);

    auto* refresh = window_->findChild<QPushButton*>(QStringLiteral("RefreshButton"));
    auto* tree = testing::WidgetsOf<ProcessTreeView>(window_.get()).front();
    ASSERT_NE(refresh, nullptr);
    refresh->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(refresh->hasFocus());

    bool reached = false;
    for (int press = 1; press <= 6 && !reached; ++press)
        reached = TabAndCheckShown("Tab " + std::to_string(press)) == tree;
    ASSERT_TRUE(reached) << "the process table was not reached by Tab";

    const QModelIndex before = tree->currentIndex();
    ASSERT_TRUE(before.isValid()) << "the table took the focus without a current row";
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_TRUE(tree->currentIndex().isValid());
    EXPECT_NE(tree->currentIndex(), before) << "Down did not move the current row";
}

// Pages whose table is still empty, and pages with nothing of their own to focus, hand Tab on
// to the status bar's health dot: none of these stops may look unfocused.
TEST_F(KeyboardFocus, EveryStopAfterRefreshShowsItsFocusOnEveryPage) {
    Open();
    Deliver(1);
    auto* refresh = window_->findChild<QPushButton*>(QStringLiteral("RefreshButton"));
    for (int page :
         {kPerformancePage, kSystemInfoPage, kStartupPage, kUsersPage, kServicesPage, kPowerPage}) {
        window_->ShowPage(page);
        QApplication::processEvents();
        refresh->setFocus(Qt::TabFocusReason);
        for (int press = 1; press <= 3; ++press)
            TabAndCheckShown("page " + std::to_string(page) + ", Tab " + std::to_string(press));
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
