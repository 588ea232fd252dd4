/*
 * Checks the geometry behind the history graph without showing a widget: mapping time to pixels on
 * plain and compressed timelines, grid lines, choosing and thinning samples, building the curve
 * path, placing the caret, and frame timing. Most tests make a small sample series and a plot
 * rectangle, call the free functions, and compare the results with values worked out by hand.
 * Distances on the timeline run leftwards from the newest position at the plot's right edge, and y
 * grows downwards, so a value of 40 on a 0 to 100 range over 100 pixels lies at y = 60. The tests
 * share no state and can run in any order.
 */
#include "host/linux_client/widgets/graph_timeline.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "host/linux_client/widgets/history_graph.h"

namespace kavo::host::linux_client {
namespace {

// Makes samples that are all valid and unmarked. A test that needs a gap or a break resets a value
// or sets a marker afterwards.
GraphSampleSeries Samples(std::initializer_list<std::pair<quint64, double>> points) {
    GraphSampleSeries series;
    for (const auto& [sequence, value] : points) series.push_back({sequence, value, false});
    return series;
}

// The comparison adds 0 or 1 per element. A cubic counts once under CurveToElement, because Qt
// stores its other two points as CurveToDataElement.
int CountElements(const QPainterPath& path, QPainterPath::ElementType type) {
    int n = 0;
    for (int i = 0; i < path.elementCount(); ++i) n += path.elementAt(i).type == type;
    return n;
}

TEST(GraphTimelineTest, SelfChecksPass) {
    EXPECT_TRUE(GraphWidget::SelfCheckSmoothCurveBounds());
    EXPECT_TRUE(GraphWidget::SelfCheckCurveReachesEdges());
}

// The base b solves 1 + b + b² + b³ = multiplier, one term per quarter of the plot: 15 gives 2, as
// 1 + 2 + 4 + 8 = 15. Multipliers of 1 and below have no positive solution, and 0 is expected for
// them.
TEST(GraphTimelineTest, CompressionBaseSolvesTheQuarterSum) {
    EXPECT_DOUBLE_EQ(CompressedTimeline::Base(0), 0);
    EXPECT_DOUBLE_EQ(CompressedTimeline::Base(1), 0);
    EXPECT_NEAR(CompressedTimeline::Base(4), 1, 1e-12);
    EXPECT_NEAR(CompressedTimeline::Base(15), 2, 1e-12);
    EXPECT_NEAR(CompressedTimeline::Base(40), 3, 1e-12);
    const double b = CompressedTimeline::Base(7.5);
    EXPECT_NEAR(1 + b + b * b + b * b * b, 7.5, 1e-9);
}

// With multiplier 4 the base is 1, so each quarter spans the same time and compression must change
// nothing, neither in the mapping nor in the paths and grid lines built on it.
TEST(GraphTimelineTest, MultiplierFourEqualsUncompressed) {
    for (double f = 0; f <= 1.0; f += 0.05) {
        EXPECT_NEAR(CompressedTimeline::PixelToTime(f, true, 4), f, 1e-12);
        EXPECT_NEAR(CompressedTimeline::TimeToPixel(f, true, 4), f, 1e-9);
    }
    const QRectF plot(0, 0, 400, 100);
    const auto series = Samples({{100, 10}, {300, 50}, {700, 20}, {900, 80}, {1000, 40}});
    const QPainterPath a = BuildHistoryPath(series, plot, 1000, 1, true, 100, 0, 4, false);
    const QPainterPath b = BuildHistoryPath(series, plot, 1000, 1, false, 100, 0, 4, false);
    // A fatal check, since the loop below reads both paths by the same index.
    ASSERT_EQ(a.elementCount(), b.elementCount());
    for (int i = 0; i < a.elementCount(); ++i) {
        EXPECT_NEAR(a.elementAt(i).x, b.elementAt(i).x, 1e-6);
        EXPECT_NEAR(a.elementAt(i).y, b.elementAt(i).y, 1e-9);
    }
    const auto compressedGrid = TimeGridLinePositions(plot, 1000, 1, true, 4);
    const auto plainGrid = TimeGridLinePositions(plot, 1000, 1, false, 4);
    ASSERT_EQ(compressedGrid.size(), plainGrid.size());
    for (std::size_t i = 0; i < plainGrid.size(); ++i)
        EXPECT_NEAR(compressedGrid[i], plainGrid[i], 1e-6);
}

TEST(GraphTimelineTest, DefaultMultiplierQuartersDoubleAndRoundTrip) {
    // Quarter boundaries at 1/4, 3/4, 7/4 and 15/4 of the uncompressed width.
    const double boundaries[] = {0.25, 0.75, 1.75, 3.75};
    // With base 2 the quarters span 1/4, 2/4, 4/4 and 8/4 of the uncompressed width, and the
    // boundaries are their running sums.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(CompressedTimeline::PixelToTime((k + 1) / 4.0, true, 15), boundaries[k], 1e-12);
    EXPECT_NEAR(CompressedTimeline::PixelToTime(1.0, true, 15), 15 / 4.0, 1e-12);
    // Each pixel column must survive the trip to time and back, including those on the joins
    // between quarters, where the scale changes.
    for (int px = 0; px <= 400; ++px) {
        const double f = px / 400.0;
        const double t = CompressedTimeline::PixelToTime(f, true, 15);
        EXPECT_NEAR(CompressedTimeline::TimeToPixel(t, true, 15), f, 1e-6) << px;
    }
    // Beyond the left edge time continues at the oldest quarter's scale; newer than the
    // right edge stays linear.
    EXPECT_NEAR(CompressedTimeline::TimeToPixel(3.75 + 8, true, 15), 2.0, 1e-12);
    // The oldest quarter spans 2 widths of time in a quarter of the plot, or 8 per full width, so
    // 8 more than 3.75 lands one whole width further, at 2.0.
    EXPECT_DOUBLE_EQ(CompressedTimeline::TimeToPixel(-0.5, true, 15), -0.5);

    const auto position = TimelinePositionAtFraction(0.5, 1'000'000, 100, 400, true, 15);
    ASSERT_TRUE(position);
    EXPECT_EQ(*position, 1'000'000u - 30'000u);  // t = 0.75 of 400 px at 100 units per pixel
    // The left edge lies 3.75 * 400 * 100 = 150'000 units back, before position 0 when the newest
    // is 1000, so there is no position to return.
    EXPECT_FALSE(TimelinePositionAtFraction(1.0, 1000, 100, 400, true, 15));
    EXPECT_EQ(TimelinePositionAtFraction(0.0, 1000, 100, 400, true, 15), 1000u);
}

TEST(GraphTimelineTest, GridScrollsWithTheDataAndFadesOldLines) {
    const QRectF plot(10, 0, 360, 100);
    // Spacing 36 px; the newest line sits (P mod S) units to the left of the right edge.
    const auto xs = TimeGridLinePositions(plot, 3600 + 18, 1, false, 15);
    // 3618 mod 36 is 18, so lines lie 18, 54 and so on up to 342 units back, which makes ten
    // within 360 pixels.
    ASSERT_EQ(xs.size(), 10u);
    EXPECT_DOUBLE_EQ(xs[0], 370 - 18);
    EXPECT_DOUBLE_EQ(xs[1], 370 - 54);
    EXPECT_TRUE(TimeGridLinePositions(plot, 0, 1, false, 15).empty());
    EXPECT_TRUE(TimeGridLinePositions(plot, 100, 0, false, 15).empty());
    EXPECT_TRUE(TimeGridLinePositions(QRectF(0, 0, 0, 10), 100, 1, false, 15).empty());
    // A huge time per pixel saturates the spacing and still ends.
    EXPECT_LE(TimeGridLinePositions(plot, ~0ull, ~0ull / 2, true, 63).size(), 4096u);
    // A tiny time per pixel on a wide plot is capped at 4096 lines.
    EXPECT_LE(TimeGridLinePositions(QRectF(0, 0, 1e6, 10), ~0ull, 1, true, 63).size(), 4096u);

    EXPECT_DOUBLE_EQ(GridLineAlpha(-1, 0.5), 0.06);
    // The first argument is limited to 0..1, and the alpha climbs from 0.06 to the second
    // argument. Halfway the factor is 0.25, not 0.5, so older lines stay faint for longer.
    EXPECT_DOUBLE_EQ(GridLineAlpha(0.5, 0.5), 0.06 + 0.44 * 0.25);
    EXPECT_DOUBLE_EQ(GridLineAlpha(3, 0.5), 0.5);
}

// The returned range is half open, as indices. Invalid samples inside it are kept but don't count
// towards the two valid neighbours sought on each side.
TEST(GraphTimelineTest, VisibleRangeTakesTwoValidSamplesEachSide) {
    GraphSampleSeries series;
    for (quint64 q = 1; q <= 10; ++q) series.push_back({q * 10, double(q), false});
    series[1].value.reset();  // position 20 invalid
    series[8].value.reset();  // position 90 invalid
    const auto [first, end] = VisibleSampleRange(series, 40, 70);
    EXPECT_EQ(first, 0u);  // back past 30 and (invalid 20) to 10
    EXPECT_EQ(end, 10u);   // forward past 80, (invalid 90) and 100
    const auto [f2, e2] = VisibleSampleRange(series, 200, 300);
    EXPECT_EQ(e2, 10u);
    // The window lies after all the data, so only the left side adds samples: 100 (index 9) and,
    // past the invalid 90, 80 (index 7).
    EXPECT_EQ(f2, 7u);
}

TEST(GraphTimelineTest, DecimationKeepsAtMostFourPointsPerColumn) {
    const QRectF plot(0, 0, 100, 100);
    // A hundred samples inside one pixel column (U = 1000 units per pixel).
    GraphSampleSeries crowded;
    for (int i = 0; i < 100; ++i)
        crowded.push_back({quint64(50'000 + i), double((i * 37) % 100), false});
    // Otherwise the first value would be 0, also the lowest, and three points would do. Now the
    // first is 50, the highest 99 at index 27, the lowest 1 at index 73 and the last 63.
    crowded[0].value = 50;  // first, highest, lowest and last are then four different samples
    const QPainterPath path = BuildHistoryPath(crowded, plot, 50'100, 1000, false, 100, 0, 4, false);
    EXPECT_EQ(path.elementCount(), 4);

    // Three samples in one column, the middle one lowest: all kept.
    const auto three = Samples({{100'000, 50}, {100'001, 10}, {100'002, 60}});
    EXPECT_EQ(BuildHistoryPath(three, plot, 100'003, 1000, false, 100, 0, 4, false).elementCount(), 3);
}

TEST(GraphTimelineTest, InvalidSampleOrMarkerSplitsThePath) {
    const QRectF plot(0, 0, 100, 100);
    GraphSampleSeries gap = Samples({{10, 10}, {20, 20}, {30, 0}, {40, 40}, {50, 50}});
    gap[2].value.reset();
    const QPainterPath a = BuildHistoryPath(gap, plot, 50, 1, false, 100, 0, 4, false);
    // Two runs of two samples each: one move and one line per run, with nothing drawn across the
    // gap.
    EXPECT_EQ(CountElements(a, QPainterPath::MoveToElement), 2);
    EXPECT_EQ(CountElements(a, QPainterPath::LineToElement), 2);

    GraphSampleSeries marked = Samples({{10, 10}, {20, 20}, {40, 40}, {50, 50}});
    marked[2].marker = true;
    const QPainterPath b = BuildHistoryPath(marked, plot, 50, 1, false, 100, 0, 4, false);
    EXPECT_EQ(CountElements(b, QPainterPath::MoveToElement), 2);

    const struct {
        double max, min;
    } unusable[] = {{0, -10}, {-1, -5}, {NAN, 0}, {100, NAN}, {10, 10}};
    // The maximum must be a number above both zero and the minimum, and the minimum must be a
    // number too; otherwise the path is empty.
    for (const auto& r : unusable)
        EXPECT_TRUE(BuildHistoryPath(gap, plot, 50, 1, false, r.max, r.min, 4, false).isEmpty());
    EXPECT_TRUE(BuildHistoryPath(gap, plot, 0, 1, false, 100, 0, 4, false).isEmpty());
}

TEST(GraphTimelineTest, SmoothCurvesStayWithinTheirEndPoints) {
    const QRectF plot(0, 0, 300, 100);
    const auto zigzag = Samples({{0 + 1, 0}, {51, 100}, {101, 90}, {151, 5}, {201, 60}, {251, 61}});
    const QPainterPath path = BuildHistoryPath(zigzag, plot, 251, 1, false, 100, 0, 4, true);
    ASSERT_EQ(CountElements(path, QPainterPath::CurveToElement), 5);
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type != QPainterPath::CurveToElement) continue;
        // A cubic takes three elements: control points at i and i + 1 and its end at i + 2, while
        // its start is the element before. A Bézier curve stays within the hull of its points, so
        // control points between the end values rule out overshoot.
        const double y0 = path.elementAt(i - 1).y, y1 = path.elementAt(i + 2).y;
        for (int c = i; c <= i + 1; ++c) {
            EXPECT_GE(path.elementAt(c).y, std::min(y0, y1) - 1e-9);
            EXPECT_LE(path.elementAt(c).y, std::max(y0, y1) + 1e-9);
        }
    }
}

TEST(GraphTimelineTest, CaretInterpolatesHoldsAndStopsAtMarker) {
    const QRectF plot(0, 0, 100, 100);
    // Halfway between 20 (at 100) and 60 (at 200): value 40, y = 60.
    auto series = Samples({{100, 20}, {200, 60}});
    auto point = ProjectNewestValuePoint(series, plot, 150, 10, 100, 0);
    ASSERT_TRUE(point);
    EXPECT_DOUBLE_EQ(point->x(), 100);
    EXPECT_DOUBLE_EQ(point->y(), 60);

    // No next sample: held for 6 pixels, gone after.
    EXPECT_TRUE(ProjectNewestValuePoint(series, plot, 260, 10, 100, 0));
    // 61 units at 10 per pixel is 6.1 pixels, just past the limit; 60 units above is exactly 6 and
    // still held.
    EXPECT_FALSE(ProjectNewestValuePoint(series, plot, 261, 10, 100, 0));

    // A marker on the next sample holds the old value instead of interpolating.
    series[1].marker = true;
    point = ProjectNewestValuePoint(series, plot, 150, 5, 100, 0);
    EXPECT_FALSE(point);  // 10 pixels old
    // The same 50 units are now half a pixel, so the old value 20 is held, at y = 80.
    point = ProjectNewestValuePoint(series, plot, 150, 100, 100, 0);
    ASSERT_TRUE(point);
    EXPECT_DOUBLE_EQ(point->y(), 80);

    EXPECT_FALSE(ProjectNewestValuePoint(series, plot, 50, 10, 100, 0));  // nothing at or before
    EXPECT_FALSE(ProjectNewestValuePoint(series, plot, 150, 10, 0, 0));
}

TEST(GraphTimelineTest, ScrollClockIntervals) {
    const struct {
        quint64 timePerPixel;
        int rate;
        int expected;
    } cases[] = {
        {0, 60, 17}, {100'000'000, 60, 50}, {200'000'000, 60, 67}, {300'000'000, 10, 67},
        {0, 0, 0},   {100'000'000, -5, 0},  {20'000'000, 60, 17},
    };
    // The results fit half a pixel's time in nanoseconds, raised to at least one frame at the
    // given rate and then cut to at most 67 ms: 100'000'000 gives 50, and 20'000'000 gives 10,
    // raised to 17. The cut comes last, as rate 10 alone would need 100. A rate of zero or less
    // gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(AnimationFrameIntervalMs(c.timePerPixel, c.rate), c.expected)
            << c.timePerPixel << " @ " << c.rate;

    // The arguments are now, last and interval. A clock that reads earlier than the last time
    // counts as due, so a step back can't stall the work.
    EXPECT_TRUE(IsIntervalDue(5, 10, 100));
    EXPECT_TRUE(IsIntervalDue(5, 5, 0));
    EXPECT_FALSE(IsIntervalDue(50, 10, 100));
    EXPECT_TRUE(IsIntervalDue(110, 10, 100));
}

TEST(GraphTimelineTest, ColorKeyRunsGreenToRedUpwards) {
    QImage image(4, 100, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.fillRect(image.rect(), ColorKeyBrush(QRectF(image.rect()), 255));
    }
    // Row 99 is the bottom, the low end of the range. The limits are loose because pixel centres
    // lie slightly inside the gradient's ends.
    const QColor bottom = image.pixelColor(1, 99), top = image.pixelColor(1, 0);
    EXPECT_GT(bottom.green(), 190);
    EXPECT_LT(bottom.red(), 70);
    EXPECT_GT(top.red(), 240);
    EXPECT_LT(top.green(), 90);
}

}  // namespace
}  // namespace kavo::host::linux_client
