#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <memory>

#include "host/linux_client/disk_lights/disk_lights.h"
#include "host/linux_client/disk_lights/disk_lights_strip.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/disk_lights/fake_block_machine.h"
#include "tests/host/linux_client/support/make_window.h"
#include "tests/host/linux_client/support/paint_regions.h"
#include "tests/host/linux_client/window/window_test_support.h"
#include "tests/host/linux_client/window/window_timeline_test_peer.h"

// The status bar's disk lights in the window, under the application's style sheet: a flash
// repaints the strip alone and leaves the picture the see-through strip gave. The lights read a
// fake machine whose counters never move, so nothing but the test's own flash lights the strip,
// and the lights the test sets go in after the disk list came back, so it cannot replace them.
namespace kavo::host::linux_client {
namespace {

struct ThemeCase {
    const char* name;
    int theme;
};

class DiskLightsStripPaintTest : public testing::TemporaryHome,
                                 public ::testing::WithParamInterface<ThemeCase> {
  protected:
    void SetUp() override {
        TemporaryHome::SetUp();
        machine_.AddDisk("nvme0n1", "0000:00:1d.0/nvme0", "Fast NVMe", 259, 0);
        machine_.AddDisk("sda", "0000:00:17.0/ata1", "Disk", 8, 0);
        WindowSeams seams;
        seams.diskLights.roots = machine_.Roots();
        seams.diskLights.clock = [] { return std::int64_t{0}; };
        seams.diskLights.readCounters = [](const std::set<std::string>& wanted,
                                           DiskCounterList& list) {
            list.clear();
            for (const std::string& name : wanted) list.push_back({name, {4096, 4096}});
        };
        StartupOptions options;
        options.theme = GetParam().theme;
        window_ = testing::MakeWindow(options, std::move(seams));
        window_->resize(1100, 650);
        window_->show();
        ASSERT_TRUE(testing::WaitFor([&] { return window_->IsWindowPresent(); }));
        ASSERT_TRUE(testing::WaitFor(
            [&] { return !WindowTimelineTestPeer::Lights(*window_).DiskListPending(); }));
        // The strip has no meta-object of its own, so findChild would take any widget for it.
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            if ((strip_ = dynamic_cast<DiskLightsStripWidget*>(widget))) break;
        }
        ASSERT_NE(strip_, nullptr);
        strip_->SetDisks(
            {{"sda", false, DiskLightColor::green}, {"nvme0n1", true, DiskLightColor::blue}});
        ASSERT_TRUE(testing::WaitFor([&] { return strip_->isVisible() && strip_->width() > 0; }));
        // Let the first paints and the opaque mark they queue settle.
        testing::WaitFor([] { return false; }, std::chrono::milliseconds(100));
    }
    void TearDown() override { window_.reset(); }

    // The strip and a margin of the status bar around it, as on screen.
    QImage Shown() const {
        const QRect area(strip_->mapTo(window_.get(), QPoint()), strip_->size());
        return test::ShownOnScreen(*window_, area.adjusted(-6, -4, 6, 4));
    }

    testing::FakeBlockMachine machine_;
    std::unique_ptr<TaskManagerWindow> window_;
    DiskLightsStripWidget* strip_ = nullptr;
};

TEST_P(DiskLightsStripPaintTest, AFlashRepaintsTheStripAloneAndLooksAsTheSeeThroughStrip) {
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    ASSERT_TRUE(strip_->testAttribute(Qt::WA_OpaquePaintEvent));
    window_->repaint();
    const QImage own = Shown();

    // The strip as it painted before it filled its own ground: the widgets under it paint first.
    strip_->setAttribute(Qt::WA_OpaquePaintEvent, false);
    window_->repaint();
    const QImage seeThrough = Shown();
    EXPECT_EQ(own, seeThrough);
    ASSERT_TRUE(testing::WaitFor([&] { return strip_->testAttribute(Qt::WA_OpaquePaintEvent); }));
    window_->repaint();

    // On a busy machine the window may still be settling; wait for a moment without paints
    // behind the strip, so what follows is the flash's alone.
    test::PaintRegions bar, window, lights;
    strip_->parentWidget()->installEventFilter(&bar);
    window_->installEventFilter(&window);
    const QRect onBar = strip_->geometry();
    const QRect onWindow(strip_->mapTo(window_.get(), QPoint()), strip_->size());
    const auto behindTheStrip = [&] {
        return bar.region.intersects(onBar) || window.region.intersects(onWindow);
    };
    for (int i = 0; i < 20; ++i) {
        bar.region = window.region = QRegion();
        testing::WaitFor([] { return false; }, std::chrono::milliseconds(150));
        if (!behindTheStrip()) break;
    }
    strip_->installEventFilter(&lights);
    strip_->SetDiskActive("sda", true);
    ASSERT_TRUE(testing::WaitFor([&] { return !lights.region.isEmpty(); }));
    strip_->removeEventFilter(&lights);
    window_->removeEventFilter(&window);
    strip_->parentWidget()->removeEventFilter(&bar);
    EXPECT_FALSE(behindTheStrip());

    // And the flashed light looks as a full repaint of the window draws it.
    const QImage flashed = Shown();
    EXPECT_NE(flashed, own);
    window_->repaint();
    EXPECT_EQ(flashed, Shown());
}

INSTANTIATE_TEST_SUITE_P(Themes, DiskLightsStripPaintTest,
                         ::testing::Values(ThemeCase{"Light", 1}, ThemeCase{"Dark", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavo::host::linux_client
