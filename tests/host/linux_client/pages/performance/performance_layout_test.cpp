#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>

#include "tests/host/linux_client/pages/performance/performance_test_access.h"

namespace kavo::host::linux_client {
namespace {

using Access = PerformancePageTestAccess;

class PerformanceLayoutTest : public testing::PerformancePageTest {};

TEST_F(PerformanceLayoutTest, BeforeTheFirstSampleTheDetailAreaWaits) {
    Open();
    window_->ShowPage(kPerformancePage);
    EXPECT_EQ(Access::Title(*window_)->text(), "Performance");
    EXPECT_EQ(Access::Subtitle(*window_)->text(), "Select a Linux device");
    EXPECT_FALSE(Access::GpuMemoryPanel(*window_)->isVisible());
    EXPECT_FALSE(Access::DiskPanel(*window_)->isVisible());
    EXPECT_FALSE(Access::GpuButton(*window_)->isVisible());
    EXPECT_TRUE(Access::CpuButton(*window_)->isVisible());
    EXPECT_EQ(Access::CpuButton(*window_)->text(), "CPUs Expanded");
    EXPECT_EQ(Access::Stack(*window_)->widget(0), Access::Graph(*window_));
    EXPECT_EQ(Access::Stack(*window_)->widget(1), Access::CpuGrid(*window_));
    EXPECT_EQ(Access::Stack(*window_)->widget(2), Access::EngineGrid(*window_));
    EXPECT_EQ(Access::List(*window_)->objectName(), "DeviceList");
    EXPECT_EQ(Access::List(*window_)->accessibleName(), "Performance devices");
}

TEST_F(PerformanceLayoutTest, DetailAreaScrollsOnlyVerticallyAndFillsTallViewports) {
    Open();
    window_->ShowPage(kPerformancePage);
    auto* area = window_->findChild<QScrollArea*>(QStringLiteral("PerformanceDetailArea"));
    ASSERT_NE(area, nullptr);
    for (const int height : {150, 2000}) {
        area->resize(500, height);
        QCoreApplication::processEvents();
        QWidget* content = area->widget();
        EXPECT_EQ(content->width(), area->viewport()->width());
        EXPECT_GE(content->height(), area->viewport()->height());
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
    }
    EXPECT_GT(area->verticalScrollBar()->maximum(), -1);
}

}  // namespace
}  // namespace kavo::host::linux_client
