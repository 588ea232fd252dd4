/*
 * Checks the disk space canvas from the outside: which item owns a block, when the animation timer
 * runs, how the mouse, wheel and prompt button behave, and which pixels are painted. Tests of
 * timer and input use a fixture whose clock advances on every reading, so balls settle by steps
 * taken and not by real time. Painting tests grab a widget, send it through a PNG file and compare
 * single pixels with colours worked out in the test. The display mode is state shared outside the
 * widgets, so the test that changes it also puts it back.
 */
#include "host/linux_client/diskspace/disk_space_canvas.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <set>

#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/surface_presence.h"

namespace kavo::host::linux_client {
namespace {

using diskspace::DiskScanCategory;

DiskSpaceCanvasItem Item(const QString& key, std::uint64_t bytes, double share,
                         QColor colour = QColor(250, 92, 92), int pattern = 1) {
    return {key, key, QString(), bytes, share, colour, pattern};
}

// The keys differ and the shares add up to 1, so the three items together account for the whole
// canvas.
std::vector<DiskSpaceCanvasItem> ThreeItems() {
    return {Item("/a", 600, 0.6), Item("/b", 300, 0.3), Item("/c", 100, 0.1)};
}

// A top-level window holding the canvas, shown and tracked as the main window is, with a
// fake animation clock that moves a quarter second per reading.
class CanvasInWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* layout = new QHBoxLayout(&window_);
        layout->setContentsMargins(0, 0, 0, 0);
        canvas_ = new DiskSpaceCanvasWidget(&window_);
        // The first reading gives 1.25, the next 1.5, and so on, however quickly the test runs.
        canvas_->SetClock([this] { return now_ += 0.25; });
        layout->addWidget(canvas_);
        window_.resize(600, 400);
        // Tracking is in place before the window is first shown, so that showing counts as well.
        TrackSurfacePresence(&window_);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        QCoreApplication::processEvents();
    }

    QWidget window_;
    DiskSpaceCanvasWidget* canvas_ = nullptr;
    double now_ = 1.0;
};

TEST(CanvasBlocksTest, BlocksFollowTheItemsSharesUpToTheProgress) {
    CanvasBlockOwners owners{};
    AssignCanvasBlocks({Item("x", 3, 0.75), Item("y", 1, 0.25)}, 0.5, owners);
    for (int j = 0; j < kCanvasBlockCount; ++j) {
        // The grid has 48 by 26 = 1248 blocks. Half progress ends at block 624, itself included,
        // and 0.75 of 624 is 468, so item 0 owns blocks 0 to 467, item 1 owns 468 to 624 and the
        // rest stay at -1.
        const int expected = j <= 467 ? 0 : j <= 624 ? 1 : -1;
        ASSERT_EQ(owners[std::size_t(j)], expected) << "block " << j;
    }

    const struct {
        double progress;
        int lastFilled;
    } edges[] = {{0.0, 1}, {-3.0, 1}, {1.0, kCanvasBlockCount - 1}};
    // Zero and negative progress still fill blocks 0 and 1. The full-progress case must come last,
    // because the check after the loop reads the owners it leaves behind.
    for (const auto& e : edges) {
        AssignCanvasBlocks(ThreeItems(), e.progress, owners);
        EXPECT_GE(owners[std::size_t(e.lastFilled)], 0) << e.progress;
        if (e.lastFilled + 1 < kCanvasBlockCount) {
            EXPECT_EQ(owners[std::size_t(e.lastFilled + 1)], -1) << e.progress;
        }
    }
    EXPECT_EQ(owners[kCanvasBlockCount - 1], 2) << "the last item takes the rest";

    // The array still holds the previous owners here, so this also shows that an empty list resets
    // them.
    AssignCanvasBlocks({}, 1.0, owners);
    EXPECT_EQ(owners[0], -1);
}

TEST_F(CanvasInWindow, TimerRunsOnlyWhileBallsMoveAndTheCanvasIsShown) {
    canvas_->SetItems(ThreeItems());
    EXPECT_TRUE(canvas_->IsAnimating());
    EXPECT_EQ(canvas_->Layout().Bubbles().size(), 3u);

    canvas_->hide();
    EXPECT_FALSE(canvas_->IsAnimating()) << "hidden";
    canvas_->show();
    EXPECT_TRUE(canvas_->IsAnimating()) << "shown again, not settled";

    window_.hide();
    // Hiding the canvas itself takes effect at once, but a change of the window's presence is
    // checked only after pending events have run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(canvas_->IsAnimating()) << "the window is gone";
    window_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    QCoreApplication::processEvents();
    EXPECT_TRUE(canvas_->IsAnimating()) << "present again";

    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas_->IsAnimating(); }, 10000));
    EXPECT_TRUE(canvas_->Layout().IsSettled()) << "it stops once settled";

    canvas_->SetView(1);
    // The new key would bring in a new ball, which starts the timer in the ball view. In view 1 it
    // must not.
    canvas_->SetItems({Item("/new", 5, 1.0)});
    EXPECT_FALSE(canvas_->IsAnimating()) << "blocks run no timer of their own";
}

TEST_F(CanvasInWindow, FrameRateZeroRunsNoTimerButAPressStillSelects) {
    SurfaceRegistry registry;
    registry.AddAnimated(canvas_, canvas_);
    registry.ApplyFrameRate(0);
    ASSERT_EQ(canvas_->FrameRate(), 0) << "the window's frame rate reaches the canvas by type";

    canvas_->SetItems({Item("/only", 10, 1.0)});
    EXPECT_FALSE(canvas_->IsAnimating());
    // With no timer, this call is the only thing that advances the layout. Without it the ball
    // would not have grown and there would be no centre to press.
    canvas_->KickAnimation();  // an event: the ball grows in by a quarter second
    ASSERT_EQ(canvas_->Layout().DrawList().size(), 1u);
    const QPointF centre = canvas_->Layout().DrawList()[0].centre;
    QTest::mousePress(canvas_, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_FALSE(canvas_->IsAnimating());
    EXPECT_EQ(canvas_->Layout().SelectedKey(), QStringLiteral("/only"));
    QTest::mouseRelease(canvas_, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_TRUE(canvas_->Layout().DraggedKey().isEmpty());

    registry.ApplyFrameRate(60);
    // The ball for /only already exists, so /second is the one that still has to grow in and gives
    // the timer work.
    canvas_->SetItems({Item("/only", 10, 0.5), Item("/second", 10, 0.5)});
    EXPECT_TRUE(canvas_->IsAnimating()) << "a new ball moves at the restored rate";
}

TEST_F(CanvasInWindow, WheelZoomsBallsButPassesThroughBlocks) {
    canvas_->SetItems(ThreeItems());
    const QPointF at(100, 100);
    QWheelEvent turn(at, canvas_->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // Qt creates events already accepted. Clearing the flag first means that an accepted event
    // afterwards was really taken by the canvas.
    turn.ignore();
    QCoreApplication::sendEvent(canvas_, &turn);
    EXPECT_TRUE(turn.isAccepted());
    // Qt counts wheel turns in eighths of a degree, so 120 is 15 degrees and the zoom target
    // becomes exp(0.225), about 1.25.
    EXPECT_NEAR(canvas_->Layout().ZoomTarget(), std::exp(15 * 0.015), 1e-9);

    canvas_->SetView(1);
    QWheelEvent again(at, canvas_->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(canvas_, &again);
    EXPECT_FALSE(again.isAccepted());
    // The target still has the value from the first turn. A second zoom step would have doubled
    // the exponent.
    EXPECT_NEAR(canvas_->Layout().ZoomTarget(), std::exp(15 * 0.015), 1e-9);
}

TEST_F(CanvasInWindow, PromptButtonSitsUnderTheMessageOnlyBeforeTheFirstItems) {
    // The button is a child of the canvas, and isVisible is true only while all its ancestors are
    // shown, which the fixture's visible window provides.
    auto* button = new QPushButton(QStringLiteral("Start"), canvas_);
    canvas_->SetPromptButton(button);
    EXPECT_FALSE(button->isVisible()) << "no message";
    canvas_->SetMessage(QStringLiteral("Press Start to measure this disk."));
    ASSERT_TRUE(button->isVisible());
    const int lineHeight = QFontMetrics(CanvasLabelFont()).height();
    EXPECT_EQ(button->x(), (canvas_->width() - button->width()) / 2);
    // The button starts 12 pixels below the lower half of a text line centred on the canvas. With
    // a height of 400 and a line of 16 that is 12 + 200 + 8 = 220. Both halves are integer
    // divisions, as odd sizes round down separately.
    EXPECT_EQ(button->y(), 12 + canvas_->height() / 2 + lineHeight / 2);

    canvas_->SetPromptAllowed(false);
    EXPECT_FALSE(button->isVisible()) << "a scan is running";
    // The button is allowed again before the items arrive, so only the items can be what hides it
    // next.
    canvas_->SetPromptAllowed(true);
    EXPECT_TRUE(button->isVisible());
    canvas_->SetItems(ThreeItems());
    EXPECT_FALSE(button->isVisible());
}

// Whether the region holds more than one colour (a pattern drawn over the fill).
bool Patterned(const QImage& image, const QRect& region) {
    // A plain fill leaves one entry in the set. The loops include bottom and right because QRect
    // counts both as inside.
    std::set<QRgb> colours;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) colours.insert(image.pixel(x, y));
    return colours.size() > 1;
}

// Converting to RGB32 makes the pixels opaque, so colours can be compared exactly. A failed save
// is recorded with EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a
// value.
QImage GrabbedThroughPng(QWidget& widget, const QString& path) {
    EXPECT_TRUE(widget.grab().save(path, "PNG"));
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

TEST(CanvasPaintingTest, GrabShowsBlocksAndSwatchesWithPatternsOnlyOutsideColourMode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QColor media = diskspace::CategoryColor(DiskScanCategory::Media);

    QWidget panel;
    auto* layout = new QHBoxLayout(&panel);
    auto* canvas = new DiskSpaceCanvasWidget(&panel);
    canvas->SetClock([] { return 0.0; });  // sin(j) twinkle only
    auto* swatch = new CategorySwatchWidget(DiskScanCategory::Media, &panel);
    layout->addWidget(canvas, 1);
    layout->addWidget(swatch);
    canvas->setFixedSize(480, 260);  // 10 x 10 pixels per block
    canvas->SetView(1);
    canvas->SetItems({Item("m", 1, 1.0, media, 1)});
    canvas->SetProgress(1.0);
    EXPECT_EQ(swatch->minimumSize(), QSize(14, 14));

    for (int mode : {0, 2}) {
        // Both widgets are grabbed anew after each change, so one pair of widgets serves both
        // modes.
        CurrentDesignMetrics().displayMode = mode;
        const QImage blocks = GrabbedThroughPng(*canvas, dir.filePath("blocks.png"));
        const QImage square = GrabbedThroughPng(*swatch, dir.filePath("swatch.png"));
        // Block 0 (column 0, row 0) spans pixels 1..8; away from the front it is drawn at 0.6
        // of its colour, within the twinkle of 6 %.
        const QColor block = blocks.pixelColor(4, 4);
        if (mode == 0) {
            // The factor is 0.564, and each channel is cut down to an integer, not rounded: 200
            // becomes 112.8 and then 112. Rounding here would break the exact comparison.
            const double g = 0.6 * 0.94;
            const QColor expected = AdjustColorForDisplay(
                QColor(int(media.red() * g), int(media.green() * g), int(media.blue() * g)));
            EXPECT_EQ(block, expected);
            EXPECT_EQ(square.pixelColor(7, 7), AdjustColorForDisplay(media));
            // Pixel 0 lies outside the block's span of 1 to 8, so it shows the background between
            // blocks.
            EXPECT_EQ(blocks.pixelColor(0, 0), AdjustColorForDisplay(QColor(14, 17, 26)));
        }
        // Both regions are inset from the edges, so a border or gap cannot pass for a pattern.
        EXPECT_EQ(Patterned(square, QRect(1, 1, 12, 12)), mode != 0) << "mode " << mode;
        EXPECT_EQ(Patterned(blocks, QRect(2, 2, 6, 6)), mode != 0) << "mode " << mode;
    }
    // Without this reset, later tests in the same process would paint in mode 2.
    CurrentDesignMetrics() = {};
}

TEST_F(CanvasInWindow, GrabShowsTheSelectedBallShadedWithItsInfoBox) {
    // With no timer the balls move only when the test kicks them, so the centre read below should
    // still hold when the image is grabbed.
    canvas_->SetFrameRate(0);
    const QColor code = diskspace::CategoryColor(DiskScanCategory::Code);
    std::vector<DiskSpaceCanvasItem> items = {Item("/big", 900, 0.9, code, 3)};
    for (int i = 0; i < 30; ++i)
        items.push_back(Item(QStringLiteral("/small%1").arg(i), 3, 0.1 / 30));
    canvas_->SetItems(items);
    // The bound of 200 steps makes a layout that never settles fail at the next check and not hang
    // the test.
    for (int i = 0; i < 200 && !canvas_->Layout().IsSettled(); ++i) canvas_->KickAnimation();
    ASSERT_TRUE(canvas_->Layout().IsSettled());
    // The big ball is expected at the end of the draw list. The key check guards this before its
    // centre and radius are used.
    const diskspace::BubbleDrawEntry big = canvas_->Layout().DrawList().back();
    ASSERT_EQ(big.bubble->key, "/big");
    QTest::mouseClick(canvas_, Qt::LeftButton, {}, big.centre.toPoint());
    ASSERT_EQ(canvas_->Layout().SelectedKey(), "/big");

    QTemporaryDir dir;
    const QImage image = GrabbedThroughPng(*canvas_, dir.filePath("balls.png"));
    EXPECT_EQ(image.pixelColor(1, image.height() - 2), AdjustColorForDisplay(QColor(9, 12, 22)));
    // The ball's middle is its colour, lit towards the upper left and darker to the lower right.
    const QPoint c = big.centre.toPoint();
    // Offsets scale with the ball: a radius of 100 samples the middle 20 pixels off centre and the
    // lit and dark sides 50 pixels off.
    const int r = int(big.radius);
    const QColor middle = image.pixelColor(c + QPoint(r / 5, r / 5));
    EXPECT_NEAR(middle.blue(), code.blue(), 40);
    EXPECT_GT(image.pixelColor(c - QPoint(r / 2, r / 2)).lightness(),
              image.pixelColor(c + QPoint(r / 2, r / 2)).lightness());
    // The white selection ring just outside the ball.
    EXPECT_EQ(image.pixelColor(c.x(), int(big.centre.y() + big.radius + 2.5)), QColor(Qt::white));
}

TEST(CanvasPaintingTest, PatternImagesFollowTheirFormulas) {
    const struct {
        int pattern;
        QPoint set;
        QPoint clear;
    } cases[] = {
        {1, {10, 10}, {0, 0}},   // diagonal bands: frac(u + v) >= 0.5
        {2, {20, 0}, {10, 10}},  // the other way
        {3, {0, 20}, {20, 0}},   // horizontal bands
        {4, {20, 0}, {0, 20}},   // vertical bands
        {5, {17, 0}, {5, 5}},    // grid
        {6, {12, 12}, {0, 0}},   // dots
    };
    // Each case names one pixel inside the pattern and one outside. Pattern pixels are half
    // transparent at alpha 140, and the others let the fill show through.
    for (const auto& c : cases) {
        const QImage& image = CategoryPatternPixmap(c.pattern);
        ASSERT_EQ(image.size(), QSize(96, 96));
        EXPECT_EQ(qAlpha(image.pixel(c.set)), 140) << c.pattern;
        EXPECT_EQ(qAlpha(image.pixel(c.clear)), 0) << c.pattern;
    }
    const QImage& empty = CategoryPatternPixmap(0);
    for (int y = 0; y < 96; y += 7)
        for (int x = 0; x < 96; x += 7) ASSERT_EQ(qAlpha(empty.pixel(x, y)), 0);

    // Each channel moves 35 % of the way to 255: 100 + 54.25, 200 + 11 + 8.25 and 0 + 89.25, cut
    // down to 154, 219 and 89.
    EXPECT_EQ(BlendColorToward(QColor(100, 200, 0), 255, 0.35), QColor(154, 219, 89));
    // A factor of 2 overshoots, with red at 100 + 310 = 410, and a channel above 255 makes the
    // QColor invalid.
    EXPECT_FALSE(BlendColorToward(QColor(100, 200, 0), 255, 2.0).isValid());
}

}  // namespace
}  // namespace kavo::host::linux_client
