#include "host/linux_client/recording/recorded_paint_watch.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kWaitMs = 10000 * test_support::kSanitizerSlowdown;

// Waits until the watched widgets stop painting, so each step starts from a quiet page.
bool Settled(RecordedPaintWatch& watch) {
    return QTest::qWaitFor([&] { return !watch.TakeChanged(); }, kWaitMs);
}

TEST(RecordedPaintWatch, SaysWhetherTheFilmedWidgetsPaintedSinceTheLastFrame) {
    QWidget page;
    page.resize(240, 120);
    auto* label = new QLabel(QStringLiteral("first"), &page);
    RecordedPaintWatch watch;
    watch.Watch(&page);
    EXPECT_TRUE(watch.TakeChanged());
    EXPECT_TRUE(watch.TakeChanged()) << "a hidden page is painted only by the recording";

    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    ASSERT_TRUE(Settled(watch));
    EXPECT_FALSE(watch.TakeChanged());

    label->setText(QStringLiteral("second"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.TakeChanged(); }, kWaitMs));
    ASSERT_TRUE(Settled(watch));

    {
        const RecordedPaintWatch::Rendering rendering(watch);
        QImage frame(page.size(), QImage::Format_RGB32);
        page.render(&frame);
    }
    EXPECT_FALSE(watch.TakeChanged()) << "the frame's own rendering is no change";

    auto* later = new QLabel(QStringLiteral("later"), &page);
    later->move(0, 60);
    later->show();
    ASSERT_TRUE(Settled(watch));
    later->setText(QStringLiteral("changed"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.TakeChanged(); }, kWaitMs))
        << "a widget added after the watch began is watched too";

    page.hide();
    EXPECT_TRUE(watch.TakeChanged());
    EXPECT_TRUE(watch.TakeChanged());
}

}  // namespace
}  // namespace kavo::host::linux_client
