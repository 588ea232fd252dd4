/*
 * Checks the Performance page as it stands before any snapshot is fed, and the keyboard focus
 * helper on a bare widget. The page test opens the window and shows the page but never calls Feed,
 * so it reads the state the page starts with.
 */
#include <gtest/gtest.h>

#include "host/linux_client/widgets/focus_ring.h"
#include "tests/host/linux_client/pages/performance/performance_test_access.h"

namespace kavo::host::linux_client {
namespace {

using Access = PerformancePageTestAccess;

class PerformanceLayoutTest : public testing::PerformancePageTest {};

TEST_F(PerformanceLayoutTest, BeforeTheFirstSampleTheDetailAreaWaits) {
    Open();
    window_->ShowPage(kPerformancePage);
    EXPECT_EQ(Access::Title(*window_)->text(), "Performance");
    EXPECT_EQ(Access::Subtitle(*window_)->FullText(), "Select a Linux device");
    EXPECT_FALSE(Access::GpuMemoryPanel(*window_)->isVisible());
    EXPECT_FALSE(Access::DiskPanel(*window_)->isVisible());
    EXPECT_FALSE(Access::GpuButton(*window_)->isVisible());
    // The CPU picker shows before any device is known, unlike after a refresh that finds no
    // devices, which hides it.
    EXPECT_TRUE(Access::CpuButton(*window_)->isVisible());
    EXPECT_EQ(Access::CpuButton(*window_)->text(), "CPUs Expanded");
    // Fixes the order of the stack, which matters to code that picks a widget by index.
    EXPECT_EQ(Access::Stack(*window_)->widget(0), Access::Graph(*window_));
    EXPECT_EQ(Access::Stack(*window_)->widget(1), Access::CpuGrid(*window_));
    EXPECT_EQ(Access::Stack(*window_)->widget(2), Access::EngineGrid(*window_));
    EXPECT_EQ(Access::List(*window_)->objectName(), "DeviceList");
    EXPECT_EQ(Access::List(*window_)->accessibleName(), "Performance devices");
}

}  // namespace
}  // namespace kavo::host::linux_client

namespace kavo::host::linux_client {
namespace {

TEST(KeyboardFocusRingTest, TabReachesTheWidgetAndNullIsIgnored) {
    QWidget tile;
    EnableKeyboardFocusRing(&tile, 6);
    EXPECT_EQ(tile.focusPolicy(), Qt::TabFocus);
    // There is nothing to compare: the test passes if the call returns without touching the null
    // widget.
    EnableKeyboardFocusRing(nullptr, 6);
}

}  // namespace
}  // namespace kavo::host::linux_client
