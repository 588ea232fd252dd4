#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QShortcut>
#include <QTest>

#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/summary/summary_window_test_peer.h"
#include "tests/host/linux_client/support/snapshot_builder.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using Peer = SummaryWindowTestPeer;

class SummarySelfTestStepsTest : public testing::TemporaryHome {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        WindowSeams seams;
        seams.createPlatformServices = [] {
            return std::unique_ptr<providers::PlatformServices>();
        };
        window_ = std::make_unique<TaskManagerWindow>(nullptr, StartupOptions{}, seams);
        // The Settings page's frame-rate box as that page wires it.
        box_ = new QComboBox(window_.get());
        for (int rate : {60, 30, 15, 0}) box_->addItem(QString::number(rate), rate);
        QObject::connect(box_, &QComboBox::currentIndexChanged, window_.get(), [this](int index) {
            Peer::SetFrameRate(*window_, std::uint32_t(box_->itemData(index).toInt()));
        });
        Peer::SetFrameRateBox(*window_, box_);
        window_->resize(1400, 900);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        window_->ShowPage(kSummaryPage);
        test::SnapshotBuilder builder;
        builder.SampledAt(5'000'000'000);
        builder.Process(1, "init").Cpu(1.0);
        Peer::Record(*window_, builder.Get());
    }
    void TearDown() override { window_.reset(); }

    // Runs `step`; returns its verdict and what it wrote to standard error.
    static std::pair<bool, std::string> Run(const std::function<bool()>& step) {
        ::testing::internal::CaptureStderr();
        const bool passed = step();
        return {passed, ::testing::internal::GetCapturedStderr()};
    }

    std::unique_ptr<TaskManagerWindow> window_;
    QComboBox* box_ = nullptr;
};

TEST_F(SummarySelfTestStepsTest, TheFrameRateAndBenchmarksStepsFailWithoutTheirControls) {
    auto* categories = window_->findChild<QListWidget*>(QStringLiteral("BenchmarkCategories"));
    ASSERT_NE(categories, nullptr);
    auto* third = new QShortcut(QKeySequence(Qt::Key_Return), categories);
    third->setContext(Qt::WidgetShortcut);
    EXPECT_FALSE(window_->SelfTestBenchmarksPage());
    third->setContext(Qt::ApplicationShortcut);
    EXPECT_TRUE(window_->SelfTestBenchmarksPage());

    if (!Peer::CpuMeter(*window_)) GTEST_SKIP() << "the Summary panels are not built";
    box_->removeItem(3);
    EXPECT_FALSE(window_->SelfTestVisualFrameRate());
    // A box that no longer stores what it shows.
    auto* silent = new QComboBox(window_.get());
    for (int rate : {60, 30, 15, 0}) silent->addItem(QString::number(rate), rate);
    Peer::SetFrameRateBox(*window_, silent);
    EXPECT_FALSE(window_->SelfTestVisualFrameRate());
}

}  // namespace
}  // namespace kavo::host::linux_client
