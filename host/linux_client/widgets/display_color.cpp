/*
 * Turns design colours into the ones actually painted. AdjustColorForDisplay tries the shared
 * high-contrast palette first and only then the design metrics' display mode and colour strength,
 * reducing colours to luma for tinting. The contrast half works separately on linearised
 * luminance: ReadableOn searches for the smallest shift towards black or white that reaches a
 * ratio. DisplayTextColor chains the two, adjusting first so that readability is judged on the
 * colour as shown.
 */
#include "host/linux_client/widgets/display_color.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
namespace {

// The weights add up to 1, so a grey keeps its own value and the result stays within 0 to 255. It
// works on the stored channel values, unlike RelativeLuminance, so the two must not be mixed.
double Luma(const QColor& color) {
    return 0.299 * color.red() + 0.587 * color.green() + 0.114 * color.blue();
}

int ClampChannel(double value) {
    if (value < 0) return 0;
    if (value > 255) return 255;
    return int(value);
}

QColor TintByLuma(const QColor& source, double luma, double red, double green, double blue) {
    return QColor(ClampChannel(luma * red), ClampChannel(luma * green), ClampChannel(luma * blue),
                  source.alpha());
}

// Scales each channel's distance from the luma: 0 gives grey, and above 1 the channels spread
// until they clamp. A factor of 1 returns early, leaving the colour untouched.
QColor AdjustSaturation(const QColor& color, double factor) {
    if (factor == 1.0) return color;
    const double luma = Luma(color);
    const auto channel = [&](int value) { return ClampChannel((value - luma) * factor + luma); };
    return QColor(channel(color.red()), channel(color.green()), channel(color.blue()),
                  color.alpha());
}

// Strength above 1 grows faster than linearly so the top of the slider is visibly stronger.
double EffectiveSaturation(double strength) {
    if (strength < 0) return 0;
    if (strength <= 1) return strength;
    // Meets both neighbours: 1 gives 1, 1.5 gives 1.5 * 1.25 = 1.875, and 2 gives 3, the cap
    // below.
    if (strength <= 2) return strength * (1 + (strength - 1) * 0.5);
    return 3;
}

struct TintWeights {
    double red, green, blue;
};

// Indexed by display mode minus 2, so the order is tied to modes 2 to 6.
constexpr TintWeights kTints[] = {
    {0.24, 1.0, 0.34},   // green
    {1.0, 0.72, 0.16},   // amber
    {0.24, 0.544, 1.0},  // blue
    {1.0, 0.34, 0.3},    // red
    {0.82, 0.34, 1.0},   // purple
};

}  // namespace

HighContrastPalette& CurrentHighContrastPalette() {
    static HighContrastPalette palette;
    return palette;
}

QColor MapToHighContrast(const QColor& color, const HighContrastPalette& palette) {
    const double background = Luma(palette.background);
    const double foreground = Luma(palette.foreground);
    const bool saturated = color.hsvSaturationF() >= 0.35;
    // Dividing by the signed difference makes light and dark schemes work alike: on white (255)
    // with black text (0), a luma of 51 lands at -204 / -255 = 0.8, near the text. Equal lumas
    // would divide by zero, so then saturation alone decides.
    QColor result =
        foreground == background
            ? (saturated ? palette.accent : palette.foreground)
            : HighContrastColorAt((Luma(color) - background) / (foreground - background), saturated,
                                  palette);
    result.setAlpha(color.alpha());
    return result;
}

QColor HighContrastColorAt(double t, bool saturated, const HighContrastPalette& palette) {
    if (t < 0) return palette.background;
    if (t > 1) return saturated ? palette.accent : palette.foreground;
    // Saturated colours skip the dim band and go straight to the accent, but below 0.15 they still
    // sink into the background.
    if (saturated && t >= 0.15) return palette.accent;
    if (t < 0.15) return palette.background;
    if (t < 0.5) return palette.dim;
    return palette.foreground;
}

QColor AdjustColorForDisplay(const QColor& color) {
    const HighContrastPalette& palette = CurrentHighContrastPalette();
    if (palette.active) return MapToHighContrast(color, palette);
    const DesignMetrics& metrics = CurrentDesignMetrics();
    const double saturation = EffectiveSaturation(metrics.colorStrength);
    const int mode = metrics.displayMode;
    if (mode == 0) return AdjustSaturation(color, saturation);
    // Equal weights give plain grey, so colour strength has no part in this mode.
    if (mode == 1) return TintByLuma(color, Luma(color), 1, 1, 1);
    if (mode >= 2 && mode <= 6) {
        const TintWeights& w = kTints[mode - 2];
        return AdjustSaturation(TintByLuma(color, Luma(color), w.red, w.green, w.blue), saturation);
    }
    // An unknown mode leaves the colour as it is.
    return color;
}

QColor VfdTextColorFor(int vfdTextChoice, int displayMode) {
    switch (vfdTextChoice) {
        case 1:
            return QColor(0xFFA600);
        case 2:
            return QColor(0x00FF00);
        case 3:
            return QColor(0x00FFFF);
        default:
            break;
    }
    // Indexed by display mode 0 to 6. The entries have no alpha byte, which QColor ignores when
    // built from a QRgb, so the colours are opaque.
    static constexpr QRgb kByMode[] = {0x00FFFF, 0xFFFFFF, 0x00FF00, 0xFFA600,
                                       0x00FFFF, 0xFF564C, 0xD156FF};
    if (displayMode < 0 || displayMode > 6) return QColor(0x00FFFF);
    return QColor(kByMode[displayMode]);
}

namespace {

// Undoes the sRGB curve for a channel in 0 to 1, as luminance weights apply to linear light.
double LinearChannel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& color) {
    return 0.2126 * LinearChannel(color.redF()) + 0.7152 * LinearChannel(color.greenF()) +
           0.0722 * LinearChannel(color.blueF());
}

QColor MixToward(const QColor& from, const QColor& to, double t) {
    const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()), from.alpha());
}

}  // namespace

// The larger luminance goes on top, so argument order does not matter. The 0.05 keeps black from
// dividing by zero: white on black gives 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& colour, const QColor& ground, double ratio) {
    if (!colour.isValid() || !ground.isValid() || ContrastRatio(colour, ground) >= ratio)
        return colour;
    // Toward whichever end of the scale stands further from the ground.
    const QColor end = ContrastRatio(Qt::black, ground) >= ContrastRatio(Qt::white, ground)
                           ? QColor(Qt::black)
                           : QColor(Qt::white);
    // Bisection in which `low` always misses the ratio and `high` reaches it, or is still the
    // untested end point 1. Twelve halvings narrow the gap to 1/4096.
    double low = 0, high = 1;
    for (int step = 0; step < 12; ++step) {
        const double middle = (low + high) / 2;
        (ContrastRatio(MixToward(colour, end, middle), ground) >= ratio ? high : low) = middle;
    }
    // Returning `high` rather than the middle keeps the ratio met; if even the end colour falls
    // short, `high` is still 1 and the result is plain black or white.
    return MixToward(colour, end, high);
}

QColor DisplayTextColor(const QColor& colour) {
    return ReadableOn(AdjustColorForDisplay(colour),
                      QGuiApplication::palette().color(QPalette::Window), 4.5);
}

int ColorStrengthLevel(double strength) {
    // Half steps round up: 1.125 sits between levels 7 and 8 and shows as 8.
    const double level = strength <= 1 ? 7 * strength : 7 + 4 * (strength - 1);
    return int(std::floor(level + 0.5));
}

}  // namespace kavo::host::linux_client
