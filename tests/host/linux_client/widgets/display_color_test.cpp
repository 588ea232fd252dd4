/*
 * Checks how a colour is changed for the chosen display mode, strength and high contrast palette,
 * and how text is kept readable. AdjustColorForDisplay takes its settings from shared state, so
 * the fixture's tests set that state before calling it and TearDown resets it. The remaining tests
 * pass their inputs as arguments and need no fixture.
 */
#include "host/linux_client/widgets/display_color.h"

#include <gtest/gtest.h>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
namespace {

// Sets the display state for one test and puts the start values back.
class DisplayColor : public ::testing::Test {
  protected:
    // Runs after a failed assertion as well, so a mode or an active high contrast palette cannot
    // leak into the next test.
    void TearDown() override {
        CurrentDesignMetrics() = DesignMetrics{};
        CurrentHighContrastPalette() = HighContrastPalette{};
    }
    // Changes two fields of the shared metrics and leaves the rest at their defaults; call it
    // before the colour is adjusted.
    static void Show(int mode, double strength) {
        CurrentDesignMetrics().displayMode = mode;
        CurrentDesignMetrics().colorStrength = strength;
    }
};

// Pure green has luma 0.587 * 255, about 149, which is the grey of mode 1. In mode 0 a strength of
// 0.5 goes halfway from that grey to the colour: red and blue land on 74, green on 202.
TEST_F(DisplayColor, ModesTintAndSaturateAsTheWorkedExamplesShow) {
    const struct {
        int mode;
        double strength;
        QColor in;
        QColor out;
    } cases[] = {
        {1, 1.0, QColor(0, 255, 0), QColor(149, 149, 149)},
        {2, 1.0, QColor(0, 255, 0), QColor(35, 149, 50)},
        {3, 1.0, QColor(0, 255, 0), QColor(149, 107, 23)},
        {4, 1.0, QColor(0, 255, 0), QColor(35, 81, 149)},
        {5, 1.0, QColor(0, 255, 0), QColor(149, 50, 44)},
        {6, 1.0, QColor(0, 255, 0), QColor(122, 50, 149)},
        {0, 0.5, QColor(0, 255, 0), QColor(74, 202, 74)},
        {0, 0.5, QColor(255, 0, 0), QColor(165, 38, 38)},
        {3, 2.0, QColor(0, 255, 0), QColor(227, 101, 0)},
        // 2.5 behaves as 2; a negative strength as 0.
        {3, 2.5, QColor(0, 255, 0), QColor(227, 101, 0)},
        {0, -1.0, QColor(0, 255, 0), QColor(149, 149, 149)},
        // Mono ignores the strength.
        {1, 0.0, QColor(0, 255, 0, 40), QColor(149, 149, 149, 40)},
    };
    for (const auto& c : cases) {
        Show(c.mode, c.strength);
        EXPECT_EQ(AdjustColorForDisplay(c.in).rgba(), c.out.rgba())
            << "mode " << c.mode << " strength " << c.strength;
    }
}

// An HSV input shows whether the colour was passed through or rebuilt: the spec stays Hsv when
// nothing is done and turns to Rgb once the strength is 0.99. Modes 7 and -1 pass it through even
// at strength 0.3.
TEST_F(DisplayColor, NaturalColourAndUnknownModesReturnTheVeryColour) {
    const QColor hsv = QColor::fromHsv(200, 120, 90, 77);
    for (int mode : {0, 7, -1}) {
        Show(mode, mode == 0 ? 1.0 : 0.3);
        const QColor out = AdjustColorForDisplay(hsv);
        EXPECT_EQ(out.spec(), QColor::Hsv) << mode;
        EXPECT_EQ(out, hsv) << mode;
    }
    Show(0, 0.99);
    EXPECT_EQ(AdjustColorForDisplay(hsv).spec(), QColor::Rgb);
}

TEST_F(DisplayColor, HighContrastIgnoresModeAndKeepsAlpha) {
    HighContrastPalette& palette = CurrentHighContrastPalette();
    // The reference names the live palette, so this assignment switches high contrast on for the
    // calls below. Black ground and white foreground make t a grey's level over 255: 80 gives
    // about 0.31 and 10 about 0.04.
    palette = {Qt::black,        Qt::white, QColor(0x1AEBFF), Qt::black, QColor(0x999999),
               QColor(0x333333), true};
    Show(3, 2.0);
    const struct {
        QColor in;
        QColor out;
    } cases[] = {
        {QColor(255, 0, 0, 40), QColor(0x1A, 0xEB, 0xFF, 40)},  // saturated, away from ground
        {QColor(250, 250, 250), Qt::white},
        {QColor(10, 10, 10), Qt::black},         // t below 0.15
        {QColor(80, 80, 80), QColor(0x999999)},  // dim between 0.15 and 0.5
        {QColor(20, 0, 0), Qt::black},           // saturated but too close to the ground
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdjustColorForDisplay(c.in).rgba(), c.out.rgba()) << c.in.name().toStdString();

    // Equal lumas: greys take the foreground, saturated colours the accent.
    HighContrastPalette flat = palette;
    flat.foreground = QColor(0, 0, 0);
    // Both ends are now black, so there is no luma span to divide by and saturation alone decides.
    flat.background = QColor(0, 0, 0, 0);
    EXPECT_EQ(MapToHighContrast(QColor(128, 128, 128), flat).rgb(), flat.foreground.rgb());
    EXPECT_EQ(MapToHighContrast(QColor(0, 0, 255, 9), flat).rgba(),
              QColor(0x1A, 0xEB, 0xFF, 9).rgba());
}

// Choices 1 to 3 fix the colour in every mode tried. Choice 0 follows the mode, and so does the
// unknown choice 9; modes -1 and 7 lie outside the table and give 0x00FFFF.
TEST(DisplayState, VfdTextColourForEveryChoiceAndMode) {
    const QRgb automatic[] = {0x00FFFF, 0xFFFFFF, 0x00FF00, 0xFFA600, 0x00FFFF, 0xFF564C, 0xD156FF};
    for (int mode = -1; mode <= 7; ++mode) {
        const QRgb expected = mode >= 0 && mode <= 6 ? automatic[mode] : 0x00FFFF;
        // QColor ignores the top byte of a QRgb, so these six-digit values compare as opaque
        // colours.
        EXPECT_EQ(VfdTextColorFor(0, mode), QColor(expected)) << mode;
        EXPECT_EQ(VfdTextColorFor(9, mode), QColor(expected)) << mode;
        EXPECT_EQ(VfdTextColorFor(1, mode), QColor(0xFFA600)) << mode;
        EXPECT_EQ(VfdTextColorFor(2, mode), QColor(0x00FF00)) << mode;
        EXPECT_EQ(VfdTextColorFor(3, mode), QColor(0x00FFFF)) << mode;
        EXPECT_EQ(VfdTextColorFor(3, mode).alpha(), 255);
    }
}

// A colour that reads already keeps its look; one that does not moves, in its own hue, just far
// enough; a ground that no colour can reach gives the extreme that stands out most.
TEST(ReadableColour, MovesOnlyWhatDoesNotReadAndOnlyAsFarAsNeeded) {
    const struct {
        const char* name;
        QColor colour, ground;
        double ratio;
    } cases[] = {
        {"green on light grey", QColor(0x36D366), QColor(0xECECEC), 4.5},
        {"dark blue on near-black", QColor(0x0000FF), QColor(0x181A1D), 4.5},
        {"grey knob on its grey track", QColor(0xD9D9D9), QColor(0xD9D9D9), 3.0},
        {"amber on a tinted ground", QColor(113, 81, 18, 200), QColor(28, 20, 4), 3.5},
    };
    for (const auto& c : cases) {
        // The input must fail the ratio first, otherwise returning it unchanged would pass the
        // next check.
        ASSERT_LT(ContrastRatio(c.colour, c.ground), c.ratio) << c.name;
        const QColor moved = ReadableOn(c.colour, c.ground, c.ratio);
        EXPECT_GE(ContrastRatio(moved, c.ground), c.ratio) << c.name;
        // An upper bound stops a jump straight to black or white: for a ratio of 4.5 the result
        // must stay below 4.75.
        EXPECT_LT(ContrastRatio(moved, c.ground), c.ratio + 0.25) << c.name << ": moved too far";
        EXPECT_EQ(moved.alpha(), c.colour.alpha()) << c.name;
        // Greys have no hue (Qt reports -1), so they are left out; the 4 degrees leave room for
        // channel rounding.
        if (c.colour.saturation() > 0) EXPECT_NEAR(moved.hsvHue(), c.colour.hsvHue(), 4) << c.name;
    }
    const QColor readable(0x1E2125);
    EXPECT_EQ(ReadableOn(readable, QColor(0xD9D9D9), 4.5), readable);
    // Mid grey: neither black nor white reaches 7:1 on it, black stands out more.
    EXPECT_EQ(ReadableOn(QColor(0x808080), QColor(0x767676), 7.0).rgb(), QColor(Qt::black).rgb());
    // The largest possible ratio: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
}

// The levels fit 7 steps per unit up to strength 1 and 4 per unit above it, rounded: 0.4 gives
// 2.8, so 3, and 1.125 gives 7.5, so 8.
TEST(DisplayState, ColourStrengthLevels) {
    const struct {
        double strength;
        int level;
    } cases[] = {{0.0, 0}, {0.4, 3}, {1.0, 7}, {1.125, 8}, {1.5, 9}, {2.0, 11}};
    for (const auto& c : cases) EXPECT_EQ(ColorStrengthLevel(c.strength), c.level) << c.strength;
}

}  // namespace
}  // namespace kavo::host::linux_client
