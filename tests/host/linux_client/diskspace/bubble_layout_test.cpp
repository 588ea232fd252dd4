/*
 * Drives a simulated layout of balls by hand, with made-up clock times in place of a real timer.
 * Bounds and items together create the balls, Advance moves them in fixed steps, and IsSettled
 * tells when motion and easing have ended. Fit scale and zoom then map layout positions to the
 * screen, which drawing, hit tests and dragging rely on. The first Advance only sets the clock, so
 * the tests that wait for rest call it once before counting frames.
 */
#include "host/linux_client/diskspace/bubble_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kavo::host::linux_client::diskspace {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The key fills both text fields, and colour and the last value are fixed, so inputs differ only
// in key and bytes.
BubbleInput Input(const QString& key, std::uint64_t bytes) {
    return {key, key, bytes, QColor(200, 80, 80), 1};
}

// Sizes rise with the index: 1000, 1037, 1074 and so on, so the last input is the largest.
std::vector<BubbleInput> Inputs(int count, std::uint64_t firstBytes = 1000) {
    std::vector<BubbleInput> inputs;
    for (int i = 0; i < count; ++i)
        inputs.push_back(
            Input(QStringLiteral("item%1").arg(i), firstBytes + std::uint64_t(i) * 37));
    return inputs;
}

// Advances in 1/60 s frames from `time` until settled; the frames it took, or -1.
int SettleFrames(BubbleLayout& layout, double& time, int limit) {
    // The time is advanced in the caller's variable, so a later call carries on from there. A
    // layout already at rest still runs one frame and returns 1, which is why callers test for
    // more than 0.
    for (int frame = 1; frame <= limit; ++frame) {
        time += kFrame;
        layout.Advance(time);
        if (layout.IsSettled()) return frame;
    }
    return -1;
}

const Bubble* Find(const BubbleLayout& layout, const QString& key) {
    for (const Bubble& b : layout.Bubbles())
        if (b.key == key) return &b;
    return nullptr;
}

TEST(BubbleLayoutTest, AdvanceRunsWholeStepsCappedAtAQuarterSecond) {
    BubbleLayout layout;
    layout.SetBounds(400, 300);
    layout.SetItems({Input("a", 10)});
    // Each step ages every ball by 1/120 s, so the age counts the steps run.
    const struct {
        // Absolute time, so each case depends on the one before. The last case proves that the
        // clock followed the jump back: measured from 25.3 + kFrame it would still lie in the past
        // and run nothing.
        double time;
        int steps;
    } cases[] = {
        {5.0, 0},            // the first call only takes the time
        {5.3, 30},           // 0.3 s is capped to 30 steps
        {25.3, 30},          // a long stall likewise
        {25.3 + kFrame, 2},  // a 60 Hz frame
        {25.3, 0},           // time going back runs nothing
        {25.3 + 0.004, 0},   // less than one step, and the remainder is dropped
        {25.3 + 0.0125, 1},
    };
    // Ages add up over the cases, reaching 63 steps at the end.
    double stepsSoFar = 0;
    for (const auto& c : cases) {
        layout.Advance(c.time);
        stepsSoFar += c.steps;
        EXPECT_NEAR(layout.Bubbles()[0].age * 120.0, stepsSoFar, 1e-6) << "at " << c.time;
    }
}

TEST(BubbleLayoutTest, SynchronisesBallsFromTheFirst200Inputs) {
    BubbleLayout layout;
    layout.SetItems(Inputs(3));
    EXPECT_TRUE(layout.Bubbles().empty()) << "no balls before the view has a real size";
    layout.SetBounds(10, 300);
    EXPECT_TRUE(layout.Bubbles().empty());
    // No second SetItems is needed, as the items given earlier were kept.
    layout.SetBounds(400, 300);
    EXPECT_EQ(layout.Bubbles().size(), 3u) << "the first real size synchronises";

    std::vector<BubbleInput> inputs = Inputs(200);
    inputs.push_back(Input("huge", 1'000'000'000));
    layout.SetItems(inputs);
    ASSERT_EQ(layout.Bubbles().size(), 200u);
    EXPECT_EQ(Find(layout, "huge"), nullptr);
    // The largest of the first 200 is item199 with 1000 + 199 * 37 = 8363 bytes. Had "huge"
    // counted, that ball would have shrunk to the 3.5 minimum.
    EXPECT_DOUBLE_EQ(layout.Bubbles().back().radius, 64.0) << "the 201st is not the largest";
    for (std::size_t i = 1; i < layout.Bubbles().size(); ++i)
        EXPECT_LE(layout.Bubbles()[i - 1].bytes, layout.Bubbles()[i].bytes);

    layout.SetItems({Input("twice", 4), Input("twice", 100), Input("small", 0)});
    ASSERT_EQ(layout.Bubbles().size(), 2u);
    EXPECT_EQ(Find(layout, "twice")->bytes, 4u) << "refreshed from the first of the two";
    // Area follows bytes, so the radius goes by the square root: 64 * sqrt(0.04) = 12.8.
    EXPECT_DOUBLE_EQ(Find(layout, "twice")->radius, 64.0 * std::sqrt(4.0 / 100.0))
        << "the repeat still counts for the largest size";
    EXPECT_DOUBLE_EQ(Find(layout, "small")->radius, 3.5);

    // With a largest size of zero there is no ratio to take, and the minimum radius must still
    // come out.
    layout.SetItems({Input("z1", 0), Input("z2", 0)});
    for (const Bubble& b : layout.Bubbles()) EXPECT_DOUBLE_EQ(b.radius, 3.5);
}

TEST(BubbleLayoutTest, OneCentredBallFitsTheViewAtAbout2Point2) {
    BubbleLayout layout;
    layout.SetBounds(400, 300);
    layout.SetItems({Input("one", 5000)});
    double time = 1.0;
    layout.Advance(time);
    ASSERT_GT(SettleFrames(layout, time, 2000), 0);
    const Bubble& ball = layout.Bubbles()[0];
    EXPECT_NEAR(ball.position.x(), 200.0, 1.0);
    EXPECT_NEAR(ball.position.y(), 150.0, 1.0);
    // The ball's radius of 64 should fill 94% of half the shorter side, 141 of 150, which gives a
    // scale of about 2.203.
    EXPECT_NEAR(layout.FitScale(), 1.0 / (64.0 / (0.94 * 150.0)), 0.02);
    EXPECT_NEAR(layout.CurrentFitScale(), layout.FitScale(), 0.002);
    EXPECT_DOUBLE_EQ(BubbleLayout().FitScale(), 1.0) << "no balls";
}

TEST(BubbleLayoutTest, ZoomAndHitTestRoundTrip) {
    BubbleLayout layout;
    layout.SetBounds(800, 500);
    layout.SetItems(Inputs(12));
    double time = 1.0;
    layout.Advance(time);
    ASSERT_GT(SettleFrames(layout, time, 2000), 0);

    layout.Zoom(15, 250, 180);
    // The target changes at once, by a factor of e to the power 15 * 0.015, about 1.25. The
    // current zoom only follows as frames run.
    EXPECT_NEAR(layout.ZoomTarget(), std::exp(0.225), 1e-9);
    EXPECT_FALSE(layout.IsSettled()) << "the zoom still eases";
    ASSERT_GT(SettleFrames(layout, time, 2000), 0);
    // Exact equality: at rest the easing has landed on the target, not merely come near it.
    EXPECT_DOUBLE_EQ(layout.CurrentZoom(), layout.ZoomTarget());

    for (const QPointF p : {QPointF(0, 0), QPointF(123.5, 77.25), QPointF(800, 500)}) {
        const QPointF back = layout.ScreenToLayout(layout.LayoutToScreen(p));
        EXPECT_NEAR(back.x(), p.x(), 1e-9);
        EXPECT_NEAR(back.y(), p.y(), 1e-9);
    }
    // Entries hold screen coordinates, so they can go to HitTest without conversion.
    for (const BubbleDrawEntry& entry : layout.DrawList()) {
        EXPECT_EQ(layout.HitTest(entry.centre.x(), entry.centre.y()), entry.bubble)
            << entry.bubble->key.toStdString();
        // Just outside the ball on the side away from the centre no other ball lies under it,
        // unless a neighbour touches there; the ball itself is never hit there.
        const QPointF outside = entry.centre + QPointF(entry.radius * 1.02 + 1, 0);
        EXPECT_NE(layout.HitTest(outside.x(), outside.y()), entry.bubble);
    }

    // Far more zooming than the range allows, to reach the upper limit and then the lower one. No
    // frames are needed, since only the target is read.
    for (int i = 0; i < 40; ++i) layout.Zoom(120, 0, 0);
    EXPECT_DOUBLE_EQ(layout.ZoomTarget(), 6.0);
    for (int i = 0; i < 40; ++i) layout.Zoom(-120, 0, 0);
    EXPECT_DOUBLE_EQ(layout.ZoomTarget(), 0.5);
}

TEST(BubbleLayoutTest, AGrowingBallIsHitOnlyWithinItsCurrentRadius) {
    BubbleLayout layout;
    layout.SetBounds(400, 300);
    layout.SetItems({Input("new", 100)});
    layout.Advance(1.0);
    // 15 steps of 1/120 s. The added 1e-9 keeps rounding from losing the last step, because a
    // partial step is dropped.
    layout.Advance(1.0 + 15 * BubbleLayout::kStepSeconds + 1e-9);  // 0.125 s old: half size
    const Bubble& ball = layout.Bubbles()[0];
    ASSERT_NEAR(ball.EffectiveRadius(), 32.0, 1e-6);
    // 40 lies inside the full radius of 64 but outside the present 32, so a hit test using the
    // full radius would fail here. 30 lies inside both.
    const QPointF at = layout.LayoutToScreen(ball.position + QPointF(40, 0));
    EXPECT_EQ(layout.HitTest(at.x(), at.y()), nullptr);
    const QPointF inside = layout.LayoutToScreen(ball.position + QPointF(30, 0));
    EXPECT_EQ(layout.HitTest(inside.x(), inside.y()), &ball);
}

TEST(BubbleLayoutTest, DragMovesOnlyTheHeldBallAndHoldsOffSettling) {
    BubbleLayout layout;
    layout.SetBounds(800, 500);
    layout.SetItems(Inputs(10));
    double time = 1.0;
    layout.Advance(time);
    ASSERT_GT(SettleFrames(layout, time, 2000), 0);

    const Bubble* held = &layout.Bubbles().front();
    const QString heldKey = held->key;
    const QPointF start = layout.LayoutToScreen(held->position);
    // Copies of the positions, to compare with after the drag.
    std::vector<QPointF> others;
    for (const Bubble& b : layout.Bubbles())
        if (b.key != heldKey) others.push_back(b.position);

    layout.Press(start.x(), start.y());
    EXPECT_EQ(layout.SelectedKey(), heldKey);
    EXPECT_EQ(layout.DraggedKey(), heldKey);
    layout.Drag(20, 20);
    const QPointF pointer = layout.ScreenToLayout(QPointF(20, 20));
    EXPECT_FALSE(layout.IsSettled());
    // Counts only the balls not held, which works as long as Bubbles() keeps its order since the
    // positions were recorded.
    std::size_t k = 0;
    for (const Bubble& b : layout.Bubbles()) {
        if (b.key != heldKey) {
            EXPECT_EQ(b.position, others[k++]) << "Drag itself moves nothing";
        }
    }

    for (int i = 0; i < 300; ++i) layout.Advance(time += kFrame);
    // The pointer's layout position was taken before these 300 frames, about 5 s, and is compared
    // exactly: neighbours must not push the held ball at all.
    EXPECT_EQ(Find(layout, heldKey)->position, pointer) << "the held ball stays under the pointer";
    EXPECT_FALSE(layout.IsSettled()) << "never settled while held";

    layout.Release();
    EXPECT_TRUE(layout.DraggedKey().isEmpty());
    EXPECT_EQ(layout.SelectedKey(), heldKey) << "the selection outlives the drag";
    EXPECT_GT(SettleFrames(layout, time, 3000), 0);

    // A press on empty space clears the selection.
    layout.Press(-500, -500);  // nothing there
    EXPECT_TRUE(layout.SelectedKey().isEmpty());
    EXPECT_EQ(layout.SelectedBubble(), nullptr);
}

// The fit scale eases in over seconds, so 200 balls need about 24 s of simulation to rest.
TEST(BubbleLayoutTest, SettlesWithinABoundedNumberOfFrames) {
    // Mixed sizes, as a real scan gives them: a few large, many small.
    const std::vector<std::uint64_t> sizes = {50'000'000, 20'000'000, 9'000'000, 4'000'000,
                                              1'000'000,  300'000,    90'000,    20'000};
    for (int count : {1, 8, 64, 200}) {
        BubbleLayout layout;
        layout.SetBounds(1000, 600);
        std::vector<BubbleInput> inputs;
        // Every further group of eight divides the sizes by one more: ball 8 gets 50,000,000 / 2
        // and ball 199 gets 20,000 / 25 = 800 bytes.
        for (int i = 0; i < count; ++i)
            inputs.push_back(
                Input(QStringLiteral("k%1").arg(i),
                      sizes[std::size_t(i) % sizes.size()] / std::uint64_t(i / 8 + 1)));
        layout.SetItems(inputs);
        double time = 1.0;
        layout.Advance(time);
        // The limit is 2400 frames, 40 s of simulated time. EXPECT lets the other counts run after
        // a failure.
        EXPECT_GT(SettleFrames(layout, time, 40 * 60), 0) << count << " balls";
        EXPECT_EQ(layout.DrawList().size(), std::size_t(count));
    }
}

}  // namespace
}  // namespace kavo::host::linux_client::diskspace
