/*
 * Renders the skin meter widget into off-screen images and reads pixels back to check how values,
 * segments, dial, graph and glow are drawn. A test typically builds a skin with MeterSkin or
 * DialSkin, hands it to the widget with SetSkin, feeds values with SetValue and passes the widget
 * to Render. LitRuns and UnlitRuns turn the middle row of such an image into segment counts. The
 * widget keeps its skin, history and bloom multiplier between renders, so the order of calls
 * within a test matters.
 */
#include "host/linux_client/popout/popout_skin_meter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

namespace kavo::host::linux_client {
namespace {

// Pure primaries let one channel identify a colour: red is lit, blue is unlit, green is the dial
// track. The pixel thresholds below depend on this, so softer colours here could miss them and
// break the counts.
constexpr core::SkinColor kLit{255, 0, 0, 255};
constexpr core::SkinColor kUnlit{0, 0, 255, 255};
constexpr core::SkinColor kTrack{0, 255, 0, 255};

// A skin whose lit and unlit segments cannot be mistaken, drawn flat unless asked otherwise.
core::PopoutSkin MeterSkin(core::SkinMeterStyle style) {
    core::PopoutSkin skin;
    skin.id = "meter";
    skin.meterStyle = style;
    skin.meterIsFlat = true;
    core::SkinChannelColors& cpu = skin.Channel(core::SkinChannel::cpu);
    cpu.lit = kLit;
    cpu.unlit = kUnlit;
    cpu.accent = kLit;
    return skin;
}

// Works on a widget that was never shown. The fill is needed because a new QImage holds
// uninitialised pixels; after it, alpha stays 0 wherever the meter paints nothing, which the tests
// for empty drawings rely on.
QImage Render(PopoutSkinMeterWidget& meter, QSize size) {
    meter.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    meter.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);  // no window ground
    return image;
}

// Lit segments along the middle row: runs of mostly-red pixels.
int LitRuns(const QImage& image) {
    int runs = 0;
    bool inRun = false;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        const bool lit = qRed(pixel) > 200 && qBlue(pixel) < 60;
        // A run counts once, at its first lit pixel. Two lit segments are told apart only by a
        // pixel between them that fails the thresholds, so touching segments would count as one.
        if (lit && !inRun) ++runs;
        inRun = lit;
    }
    return runs;
}

// Same scan as LitRuns with red and blue swapped. No pixel can pass both tests, so the two counts
// add up to the number of segments as long as gaps separate them.
int UnlitRuns(const QImage& image) {
    int runs = 0;
    bool inRun = false;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y);
        const bool unlit = qBlue(pixel) > 200 && qRed(pixel) < 60;
        if (unlit && !inRun) ++runs;
        inRun = unlit;
    }
    return runs;
}

TEST(PopoutSkinMeterTest, ValuesAreClampedAndLightTheirShareOfSegments) {
    PopoutSkinMeterWidget meter;
    meter.SetSkin(MeterSkin(core::SkinMeterStyle::bars), core::SkinChannel::cpu);
    // Content 100 pixels wide: 25 segments.
    const QSize size(102, 20);
    struct Case {
        std::optional<double> value;
        std::optional<double> stored;
        int lit;
    };
    // The lit share is rounded down: 50 % of 25 is 12.5 and lights 12, 4 % is exactly 1, and 3.9 %
    // is 0.975 and lights none. 150 and -5 are stored as 100 and 0, while a missing value stays
    // missing in Value().
    const Case cases[] = {{150, 100, 25}, {-5, 0, 0}, {std::nullopt, std::nullopt, 0},
                          {50, 50, 12},   {4, 4, 1},  {3.9, 3.9, 0}};
    for (const Case& c : cases) {
        meter.SetValue(c.value, true);
        EXPECT_EQ(meter.Value(), c.stored);
        const QImage image = Render(meter, size);
        EXPECT_EQ(LitRuns(image), c.lit) << c.value.value_or(-1);
        EXPECT_EQ(LitRuns(image) + UnlitRuns(image), 25) << c.value.value_or(-1);
    }
    // SetValue added one entry per case, so the order of the cases fixes these positions: 3.9 came
    // last and index 2 is the nullopt case.
    EXPECT_EQ(meter.History().back(), 3.9);
    EXPECT_EQ(meter.History()[2], 0.0);  // no value counts as 0
}

TEST(PopoutSkinMeterTest, SegmentsComeOnePerFourPixelsWithinSixToThirtyTwo) {
    // Lengths are divided by 4, rounded down and then clamped: 31 gives 7, 27.9 gives 6, 10 gives
    // 2 and is raised to 6, 400 gives 100 and is cut to 32.
    for (const auto& [length, count] :
         std::vector<std::pair<double, int>>{{100, 25}, {10, 6}, {400, 32}, {27.9, 6}, {31, 7}})
        EXPECT_EQ(PopoutSkinMeterWidget::SegmentCount(length), count) << length;

    // A column counts its height, from the bottom up.
    PopoutSkinMeterWidget meter;
    meter.SetSkin(MeterSkin(core::SkinMeterStyle::vertical), core::SkinChannel::cpu);
    // Half of 10 segments lights the lower 5. With 4 pixels a segment and a 1-pixel inset, row 38
    // falls in the bottom segment and row 3 in the top one.
    meter.SetValue(50, true);
    const QImage image = Render(meter, QSize(20, 42));  // content 40 high: 10 segments
    EXPECT_EQ(QColor(image.pixel(10, 38)).red(), 255);  // bottom segment lit
    EXPECT_EQ(QColor(image.pixel(10, 3)).blue(), 255);  // top segment unlit
}

TEST(PopoutSkinMeterTest, HistoryKeepsTheLastHundredAndTwentyValues) {
    PopoutSkinMeterWidget meter;
    // 121 values go in, 0 to 99 and then 0 to 20, so the very first 0 is pushed out and the
    // history starts at 1.
    for (int i = 0; i <= 120; ++i) meter.SetValue(i % 100, true);
    ASSERT_EQ(meter.History().size(), 120U);
    EXPECT_EQ(meter.History().front(), 1.0);
    EXPECT_EQ(meter.History().back(), 20.0);
}

TEST(PopoutSkinMeterTest, ATooSmallContentRectangleDrawsNothingNotEvenTheGround) {
    core::PopoutSkin skin = MeterSkin(core::SkinMeterStyle::bars);
    // An opaque ground would show up in the alpha check even where no segment is drawn.
    skin.meterGround = core::SkinColor{255, 255, 255, 255};
    PopoutSkinMeterWidget meter;
    meter.SetSkin(skin, core::SkinChannel::cpu);
    meter.SetValue(100, true);
    for (const QSize size : {QSize(3, 40), QSize(40, 3), QSize(3, 3)}) {
        const QImage image = Render(meter, size);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << size.width() << "x" << size.height();
    }
    // A width of 4 leaves 2 pixels of content, which is enough to draw; a width of 3 leaves 1 and
    // must stay fully transparent.
    EXPECT_GT(qAlpha(Render(meter, QSize(4, 40)).pixel(2, 20)), 0);
}

TEST(PopoutSkinMeterTest, GlowIsClampedAndZeroDrawsExactlyTheFlatMeter) {
    PopoutSkinMeterWidget meter;
    meter.SetBloomMultiplier(3);
    EXPECT_EQ(meter.GlowStrength(), 2.0);
    meter.SetBloomMultiplier(-1);
    EXPECT_EQ(meter.GlowStrength(), 0.0);

    core::PopoutSkin glowing = MeterSkin(core::SkinMeterStyle::bars);
    glowing.meterIsFlat = false;
    // The multiplier is still 0 from the clamped -1 above. SetSkin must not reset it, or the first
    // image would glow and differ from the flat meter.
    meter.SetSkin(glowing, core::SkinChannel::cpu);
    meter.SetValue(60, true);
    const QImage none = Render(meter, QSize(102, 20));
    meter.SetBloomMultiplier(1);
    const QImage lit = Render(meter, QSize(102, 20));
    PopoutSkinMeterWidget flat;
    flat.SetSkin(MeterSkin(core::SkinMeterStyle::bars), core::SkinChannel::cpu);
    flat.SetValue(60, true);
    EXPECT_EQ(none, Render(flat, QSize(102, 20)));
    EXPECT_NE(lit, none);
}

// Strips the gauge to its track and ticks: with a clear face, no bezel and no glass, a strongly
// green pixel can come only from the track.
core::PopoutSkin DialSkin() {
    core::PopoutSkin skin = MeterSkin(core::SkinMeterStyle::gauge);
    core::SkinGauge& dial = skin.gauge;
    dial.face = dial.faceEdge = core::SkinColor{0, 0, 0, 0};
    dial.bezelWidth = 0;
    dial.glass = false;
    dial.track = kTrack;
    dial.trackWidth = 4;
    // Ticks without green, so the track can be told apart from them.
    dial.majorTick = core::SkinColor{255, 0, 0, 255};
    dial.minorTick = core::SkinColor{255, 0, 0, 128};
    return skin;
}

TEST(PopoutSkinMeterTest, TheDefaultDialOpensDownwards) {
    PopoutSkinMeterWidget meter;
    meter.SetSkin(DialSkin(), core::SkinChannel::cpu);
    const QImage image = Render(meter, QSize(102, 102));  // content 100: arc radius 37
    const QPointF centre(51, 51);
    // Image y grows downwards, so angles run clockwise from the right and 90 degrees points at the
    // bottom. For 90 the sample is (51, 88), 37 pixels below the centre.
    auto trackAt = [&](double degrees) {
        const double radians = degrees * M_PI / 180;
        const QPoint p = (centre + 37 * QPointF(std::cos(radians), std::sin(radians))).toPoint();
        return qGreen(image.pixel(p)) > 150;
    };
    EXPECT_TRUE(trackAt(260));  // over the top
    EXPECT_TRUE(trackAt(140));  // lower left, near the start
    EXPECT_TRUE(trackAt(40));   // lower right, near the end
    EXPECT_FALSE(trackAt(90));  // the gap at the bottom
}

TEST(PopoutSkinMeterTest, OneMajorTickDrawsLikeTwo) {
    core::PopoutSkin one = DialSkin();
    one.gauge.majorTicks = 1;
    core::PopoutSkin two = DialSkin();
    two.gauge.majorTicks = 2;
    PopoutSkinMeterWidget a;
    a.SetSkin(one, core::SkinChannel::cpu);
    PopoutSkinMeterWidget b;
    b.SetSkin(two, core::SkinChannel::cpu);
    EXPECT_EQ(Render(a, QSize(80, 80)), Render(b, QSize(80, 80)));

    // No minor ticks: only the majors differ from a dial without ticks in between.
    core::PopoutSkin majorsOnly = DialSkin();
    majorsOnly.gauge.minorPerMajor = 0;
    core::PopoutSkin oneMinor = DialSkin();
    oneMinor.gauge.minorPerMajor = 1;
    // Both widgets are reused, so SetSkin has to replace the earlier tick settings in full.
    a.SetSkin(majorsOnly, core::SkinChannel::cpu);
    b.SetSkin(oneMinor, core::SkinChannel::cpu);
    EXPECT_EQ(Render(a, QSize(80, 80)), Render(b, QSize(80, 80)));
}

TEST(PopoutSkinMeterTest, AGraphSpansTheFullWidthWhateverItsLength) {
    core::PopoutSkin skin = MeterSkin(core::SkinMeterStyle::graph);
    PopoutSkinMeterWidget meter;
    meter.SetSkin(skin, core::SkinChannel::cpu);
    meter.SetValue(50, true);
    const QImage single = Render(meter, QSize(60, 40));
    for (int x = 0; x < 60; ++x) ASSERT_EQ(qAlpha(single.pixel(x, 20)), 0);  // one point: no line
    meter.SetValue(50, true);
    const QImage line = Render(meter, QSize(60, 40));
    // Columns 3 and 56 lie near the two edges of the 60-pixel image, so just two points must
    // already be stretched across it. The value 50 puts the line near row 20 of 40.
    EXPECT_GT(qRed(line.pixel(3, 20)), 100);
    EXPECT_GT(qRed(line.pixel(56, 20)), 100);
    EXPECT_EQ(meter.minimumSizeHint(), QSize(44, 34));
}

}  // namespace
}  // namespace kavo::host::linux_client
