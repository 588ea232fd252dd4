/*
 * Checks the benchmark gauge from its arithmetic up to its pixels. The free functions that pick a
 * scale, format a value and place the needle come first, and their results then serve as expected
 * values for the widget. SetReading moves a target, while the shown scale and needle follow
 * through animation steps, which the tests advance by hand, leave to the widget's timer, or skip
 * with a frame rate of zero so that a grab shows a settled dial. The high contrast palette is
 * shared between tests, so the fixture puts it back after each one.
 */
#include "host/linux_client/benchmarks/adaptive_gauge.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <limits>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "tests/support/scratch_dir.h"

namespace kavo::host::linux_client {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class AdaptiveGaugeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* font :
             {":/kavo/fonts/Michroma-Regular.ttf", ":/kavo/fonts/LED Dot-Matrix.ttf"})
            QFontDatabase::addApplicationFont(QString::fromUtf8(font));
    }
    void TearDown() override { CurrentHighContrastPalette() = HighContrastPalette{}; }
};

TEST_F(AdaptiveGaugeTest, ScaleStepsAndValueTexts) {
    // Scales climb 9, 18, 45, 90, 180 and so on by powers of ten, and the first one not below x is
    // taken: 45 stays 45, 9.0001 goes to 18, 100 to 180. Whole-number gauges start no lower than
    // 90, so 1 gives 90. Zero, negative and NaN input falls back to 9.
    const struct {
        bool whole;
        double x, scale;
    } scales[] = {
        {false, 0.6, 0.9}, {true, 1200, 1800},  {true, 900, 900}, {true, 1, 90},
        {false, 9, 9},     {false, 9.0001, 18}, {false, 45, 45},  {false, 100, 180},
        {false, 0, 9},     {false, -5, 9},      {false, kNaN, 9},
    };
    for (const auto& c : scales)
        EXPECT_NEAR(NiceGaugeScale(c.whole, c.x), c.scale, c.scale * 1e-12)
            << c.whole << " " << c.x;

    // Decimals shrink as the value grows: 0.123 keeps two, 12.34 one, 123.4 none, and trailing
    // zeros are dropped, so 0.2 is not "0.20". NaN shows as a dash.
    const struct {
        bool whole;
        double value;
        const char* text;
    } texts[] = {
        {false, 2 * 0.9 / 9, "0.2"},
        {false, 0.123, "0.12"},
        {false, 0, "0"},
        {false, 12.34, "12.3"},
        {false, 123.4, "123"},
        {false, -150, "-150"},
        {true, 5.6, "6"},
        {false, kNaN, "\u2014"},
    };
    for (const auto& c : texts)
        EXPECT_EQ(FormatGaugeValue(c.whole, c.value), QString::fromUtf8(c.text)) << c.value;

    // The needle sweeps 270 degrees from 135 to 405, so half of the scale gives 135 + 135 = 270,
    // which is straight up. A zero scale puts it at the end stop.
    EXPECT_DOUBLE_EQ(NeedleAngle(4.5, 9), 270);
    EXPECT_DOUBLE_EQ(NeedleAngle(9, 9), 405);
    EXPECT_DOUBLE_EQ(NeedleAngle(1, 0), 405);
}

TEST_F(AdaptiveGaugeTest, TheScaleFollowsThePeakAndGrowsFast) {
    AdaptiveGaugeWidget gauge(QStringLiteral("Single core"));  // never shown: no timer
    gauge.SetReading(QStringLiteral("Mops/sec"), true, 5, 900);
    gauge.SetReading(QStringLiteral("Mops/sec"), true, 2, 900);
    // A peak of 5 would fit a far smaller scale, but the base of 900 passed with the reading is
    // the floor. The lower second reading changes the value and leaves the peak.
    EXPECT_EQ(gauge.TargetScale(), 900);
    EXPECT_EQ(gauge.Peak(), 5);
    EXPECT_EQ(gauge.accessibleDescription(), "2 Mops/sec");

    gauge.SetReading(QStringLiteral("Mops/sec"), true, 1000, 900);
    EXPECT_EQ(gauge.TargetScale(), 1800);
    EXPECT_FALSE(gauge.AnimationTimer()->isActive()) << "not present";
    // Off the scale, the needle heads for the end stop until the scale passes the reading.
    gauge.AdvanceAnimationBy(0.01);
    EXPECT_LT(gauge.ShownScale(), 1000);
    EXPECT_GT(gauge.CurrentNeedleAngle(), 135);
    // A stalled loop advances one clamped step: at least tenfold a second.
    AdaptiveGaugeWidget twin(QStringLiteral("twin"));
    twin.SetReading(QStringLiteral("Mops/sec"), true, 1000, 900);
    twin.AdvanceAnimationBy(5);
    // The five seconds count as 0.1, giving 900 × 10^0.1, about 1133, still short of the 1800
    // target.
    EXPECT_NEAR(twin.ShownScale(), 900 * std::pow(10.0, 0.1), 1e-6);
    gauge.AdvanceAnimationBy(0.1);
    EXPECT_GT(gauge.ShownScale(), 1000) << "past the reading within a tenth of a second";
    // Then it eases in the rest of the way and settles exactly.
    for (int i = 0; i < 40; ++i) gauge.AdvanceAnimationBy(0.1);
    EXPECT_EQ(gauge.ShownScale(), 1800);
    EXPECT_EQ(gauge.CurrentNeedleAngle(), NeedleAngle(1000, 1800)) << "settled exactly";

    // A new unit starts again at its base and forgets the peak.
    gauge.SetReading(QStringLiteral("Gop/sec"), false, 0.5, 0.09);
    // Had the old peak of 1000 survived the change of unit, the target would be 1800 instead of
    // 0.9.
    EXPECT_EQ(gauge.Peak(), 0.5);
    EXPECT_DOUBLE_EQ(gauge.TargetScale(), 0.9);
    EXPECT_DOUBLE_EQ(gauge.ShownScale(), 0.09);
    gauge.SetReading(QStringLiteral("Gop/sec"), false, kNaN, 0.09);
    // NaN is taken as a reading of zero, so it cannot spoil the peak of 0.5 or the scale derived
    // from it.
    EXPECT_EQ(gauge.Value(), 0);
    EXPECT_DOUBLE_EQ(gauge.TargetScale(), 0.9) << "the peak still holds the scale";

    gauge.Reset();
    EXPECT_EQ(gauge.Peak(), 0);
    EXPECT_DOUBLE_EQ(gauge.ShownScale(), 0.09);
    EXPECT_DOUBLE_EQ(gauge.TargetScale(), 0.09);
    EXPECT_EQ(gauge.CurrentNeedleAngle(), 135);
}

TEST_F(AdaptiveGaugeTest, FrameRateSetsTheIntervalAndZeroJumps) {
    AdaptiveGaugeWidget gauge(QStringLiteral("Read"));
    // The interval is 1000 ms divided by the rate, rounded up: 16.7 becomes 17 and 33.3 becomes
    // 34, so the gauge does not exceed the rate asked for.
    const struct {
        unsigned rate;
        int interval;
    } cases[] = {{60, 17}, {30, 34}, {1, 1000}};
    for (const auto& c : cases) {
        gauge.SetFrameRate(c.rate);
        EXPECT_EQ(gauge.AnimationTimer()->interval(), c.interval) << c.rate;
    }
    gauge.SetReading(QStringLiteral("MB/sec"), false, 50, 9);
    EXPECT_LT(gauge.ShownScale(), gauge.TargetScale());
    // Going to zero also finishes a move already under way, here from the base to the 90 picked
    // for a reading of 50.
    gauge.SetFrameRate(0);
    EXPECT_EQ(gauge.ShownScale(), 90);
    EXPECT_EQ(gauge.CurrentNeedleAngle(), NeedleAngle(50, 90));
    gauge.SetReading(QStringLiteral("MB/sec"), false, 500, 9);
    EXPECT_EQ(gauge.ShownScale(), 900) << "every reading jumps";
    EXPECT_FALSE(gauge.AnimationTimer()->isActive());
}

TEST_F(AdaptiveGaugeTest, TheTimerRunsOnlyWhileMovingAndPresent) {
    AdaptiveGaugeWidget gauge(QStringLiteral("Write"));
    gauge.resize(240, 240);
    gauge.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gauge));
    gauge.SetReading(QStringLiteral("MB/sec"), false, 40, 9);
    EXPECT_TRUE(gauge.AnimationTimer()->isActive());
    // The timer has to stop by itself once the scale and needle have settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gauge.AnimationTimer()->isActive(); }, 10000));
    EXPECT_EQ(gauge.ShownScale(), gauge.TargetScale());

    gauge.SetReading(QStringLiteral("MB/sec"), false, 400, 9);
    ASSERT_TRUE(gauge.AnimationTimer()->isActive());
    // Losing presence halts the move toward 450 half done, and its return must take it up again
    // without a new reading.
    gauge.SurfacePresenceChanged(false);
    EXPECT_FALSE(gauge.AnimationTimer()->isActive());
    gauge.SurfacePresenceChanged(true);
    EXPECT_TRUE(gauge.AnimationTimer()->isActive());

    gauge.hide();
    gauge.SurfacePresenceChanged(false);
    // Neither an explicit start nor a reading that moves the target may wake the timer of a hidden
    // gauge.
    gauge.StartAnimation();
    gauge.SetReading(QStringLiteral("MB/sec"), false, 4000, 9);
    EXPECT_FALSE(gauge.AnimationTimer()->isActive()) << "hidden";
}

// Samples the image at a polar position around its centre, then steps sideways at right angles to
// that direction. At 270 the sideways direction is 360, so positive values lie right of an upright
// needle and negative ones left.
QRgb PixelAtAngle(const QImage& image, double angle, double radius, double sideways = 0) {
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    const QPointF along = GaugePolarPoint(centre, radius, angle);
    const QPointF offset = GaugePolarPoint({0, 0}, sideways, angle + 90);
    return image.pixel((along + offset).toPoint());
}

// A gauge hidden with its page gives up its dial; shown again it draws the same picture.
TEST_F(AdaptiveGaugeTest, HiddenGaugeReleasesItsDialAndRedrawsItWhenShown) {
    AdaptiveGaugeWidget gauge(QStringLiteral("Download"));
    gauge.resize(300, 300);
    // With no animation the needle is settled in both grabs, so the two images can be compared
    // pixel for pixel.
    gauge.SetFrameRate(0);
    gauge.SetReading(QStringLiteral("Mbps"), false, 4.5, 9);
    gauge.show();
    const QImage before = gauge.grab().toImage();
    ASSERT_TRUE(gauge.KeepsStaticLayers());

    gauge.hide();
    EXPECT_FALSE(gauge.KeepsStaticLayers());

    gauge.show();
    EXPECT_EQ(gauge.grab().toImage(), before);
    EXPECT_TRUE(gauge.KeepsStaticLayers());
}

TEST_F(AdaptiveGaugeTest, RendersTheNeedleAndALitReadout) {
    test_support::ScratchDir scratch;
    AdaptiveGaugeWidget gauge(QStringLiteral("Download"));
    gauge.resize(300, 300);
    gauge.SetFrameRate(0);
    gauge.SetReading(QStringLiteral("Mbps"), false, 4.5, 9);  // half way: straight up
    const QString png = QString::fromStdString((scratch / "gauge.png").string());
    ASSERT_TRUE(gauge.grab().save(png, "PNG"));
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(300, 300));

    const double R = 0.46 * 300;
    // Across the needle half way up: the red body, and the dark face a little beside it.
    bool body = false;
    // The sweep covers three pixels to either side in half-pixel steps, and one clearly red sample
    // is enough, so shading or smoothed edges do not decide the result.
    for (double sideways = -3; sideways <= 3; sideways += 0.5) {
        const QColor pixel(PixelAtAngle(image, 270, 0.5 * R, sideways));
        body = body || (pixel.red() > 200 && pixel.green() < 90 && pixel.blue() < 90);
    }
    EXPECT_TRUE(body);
    EXPECT_LT(QColor(PixelAtAngle(image, 270, 0.5 * R, -8)).value(), 90);
    const QColor face(PixelAtAngle(image, 0, 0.5 * R));
    EXPECT_LT(face.value(), 90) << "the dark face beside the hub";

    // The readout below the hub lights dots in the dot-matrix colour (cyan by default).
    const QRect readout(100, int(150 + 0.34 * R) - 12, 100, 24);
    int lit = 0;
    for (int y = readout.top(); y <= readout.bottom(); ++y)
        for (int x = readout.left(); x <= readout.right(); ++x) {
            const QColor dot(image.pixel(x, y));
            if (dot.red() < 90 && dot.green() > 200 && dot.blue() > 200) ++lit;
        }
    EXPECT_GT(lit, 0);

    // High contrast: a flat dial in the palette's colours, the needle in the accent.
    HighContrastPalette& contrast = CurrentHighContrastPalette();
    contrast.background = QColor(0, 0, 0);
    contrast.foreground = QColor(255, 255, 255);
    contrast.accent = QColor(255, 255, 0);
    contrast.active = true;
    const QImage flat = gauge.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(QColor(PixelAtAngle(flat, 270, 0.5 * R)), QColor(255, 255, 0));
    EXPECT_EQ(QColor(PixelAtAngle(flat, 0, 0.5 * R)), QColor(0, 0, 0)) << "no texture or sheen";
}

}  // namespace
}  // namespace kavo::host::linux_client
