#include "host/linux_client/recording/recorded_paint_watch.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kWaitMs = 10000 * test_support::kSanitizerSlowdown;

// Waits until the watched widgets stop painting, so each step starts from a quiet page.
bool Settled(RecordedPaintWatch& watch) {
    // Quiet across a turn of the event loop: a paint may follow the event that asked for it.
    return QTest::qWaitFor(
        [&] {
            const bool changed = watch.TakeChanged();
            QTest::qWait(30);
            return !changed && !watch.TakeChanged();
        },
        kWaitMs);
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

// Gathers what the watch reports until it covers `expected` (or the wait ends).
QRegion TakeUntilCovered(RecordedPaintWatch& watch, const QRect& expected) {
    QRegion taken;
    QTest::qWaitFor(
        [&] {
            taken += watch.TakeChangedRegion();
            return (QRegion(expected) - taken).isEmpty();
        },
        kWaitMs);
    return taken;
}

// A page with a panel inside it, so changes deep in the tree must be mapped to the page.
struct WatchedPage {
    WatchedPage() {
        page.resize(400, 300);
        panel = new QWidget(&page);
        panel->setGeometry(50, 40, 200, 120);
        label = new QLabel(QStringLiteral("figure"), panel);
        label->setGeometry(10, 10, 80, 20);
        mover = new QLabel(QStringLiteral("mover"), &page);
        mover->setGeometry(10, 200, 60, 20);
        list = new QListWidget(&page);
        list->setGeometry(280, 20, 110, 260);
        for (int i = 0; i < 200; ++i) list->addItem(QStringLiteral("row %1").arg(i));
        watch.Watch(&page);
        page.show();
    }
    QWidget page;
    QWidget* panel;
    QLabel* label;
    QLabel* mover;
    QListWidget* list;
    RecordedPaintWatch watch;
};

TEST(RecordedPaintWatch, TheChangedRegionCoversEachChangeMappedToThePageAndLittleMore) {
    WatchedPage p;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.page));
    ASSERT_TRUE(Settled(p.watch));

    // A repaint deep in the tree: the label's rectangle in page coordinates, not the page.
    p.label->setText(QStringLiteral("changed"));
    const QRect label(60, 50, 80, 20);
    QRegion taken = TakeUntilCovered(p.watch, label);
    EXPECT_TRUE((QRegion(label) - taken).isEmpty());
    EXPECT_TRUE(label.adjusted(-4, -4, 4, 4).contains(taken.boundingRect()));
    EXPECT_TRUE(p.watch.TakeChangedRegion().isEmpty()) << "a take clears the region";

    // A move: where the widget was and where it is.
    ASSERT_TRUE(Settled(p.watch));
    p.mover->move(150, 240);
    const QRect moved = QRect(10, 200, 60, 20).united(QRect(150, 240, 60, 20));
    taken = TakeUntilCovered(p.watch, QRect(10, 200, 60, 20));
    taken += TakeUntilCovered(p.watch, QRect(150, 240, 60, 20));
    EXPECT_TRUE(moved.adjusted(-4, -4, 4, 4).contains(taken.boundingRect()));

    // A hide: the place the widget leaves.
    ASSERT_TRUE(Settled(p.watch));
    p.mover->hide();
    taken = TakeUntilCovered(p.watch, QRect(150, 240, 60, 20));
    EXPECT_TRUE((QRegion(QRect(150, 240, 60, 20)) - taken).isEmpty());

    // A scroll moves the view's pixels and paints only the rows it uncovers: the whole view
    // has changed all the same.
    ASSERT_TRUE(Settled(p.watch));
    p.list->verticalScrollBar()->setValue(p.list->verticalScrollBar()->value() + 3);
    const QRect viewport(p.list->viewport()->mapTo(&p.page, QPoint()), p.list->viewport()->size());
    taken = TakeUntilCovered(p.watch, viewport);
    EXPECT_TRUE((QRegion(viewport) - taken).isEmpty());
    EXPECT_TRUE(p.list->geometry().contains(taken.boundingRect()));
}

TEST(RecordedPaintWatch, ThePageIsWhollyChangedWhenUnknownOrGivenANewChild) {
    WatchedPage p;
    const QRect all = p.page.rect();
    EXPECT_EQ(p.watch.TakeChangedRegion(), QRegion(all)) << "before the first frame";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.page));
    ASSERT_TRUE(Settled(p.watch));
    new QLabel(QStringLiteral("new"), p.panel);
    EXPECT_EQ(p.watch.TakeChangedRegion(), QRegion(all));
    p.page.hide();
    EXPECT_EQ(p.watch.TakeChangedRegion(), QRegion(all)) << "off screen";
    EXPECT_EQ(p.watch.TakeChangedRegion(), QRegion(all));
}

}  // namespace
}  // namespace kavo::host::linux_client
