#pragma once

#include <QColor>

namespace kavo::host::linux_client {

// The colours of high-contrast mode, taken from the desktop palette when the window enters
// it. Readers test `active` first; the colours mean nothing while it is false.
struct HighContrastPalette {
    QColor background;
    QColor foreground;
    QColor accent;
    QColor highlightedText;
    QColor dim;
    QColor faint;
    bool active = false;

    bool operator==(const HighContrastPalette&) const = default;
};

// Process-wide, GUI thread only; written by the main window.
HighContrastPalette& CurrentHighContrastPalette();

// The colour as the current display settings show it: the high-contrast mapping while that is
// on, otherwise the display colour mode and colour strength. Alpha is kept.
QColor AdjustColorForDisplay(const QColor& color);

// Snaps a colour onto one of the palette's four colours by luma and saturation; alpha kept.
QColor MapToHighContrast(const QColor& color, const HighContrastPalette& palette);

// The palette colour for a colour whose luma lies at `t` of the way from the background's luma
// to the foreground's (outside 0..1 beyond either end); alpha is the palette's.
QColor HighContrastColorAt(double t, bool saturated, const HighContrastPalette& palette);

// The colour of dot-matrix text: a fixed phosphor for choices 1 amber, 2 green and 3 blue,
// otherwise the colour that goes with the display colour mode.
QColor VfdTextColorFor(int vfdTextChoice, int displayMode);

// The WCAG 2.0 contrast ratio of two opaque colours, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// `colour` when it already reaches `ratio` against `ground`; otherwise the same hue made darker
// or lighter, whichever way reads better, just far enough to reach it (black or white at the
// most). Alpha is kept. Text wants 4.5, the edges of controls 3.
QColor ReadableOn(const QColor& colour, const QColor& ground, double ratio);

// A live colour as text shows it: through the display settings, then made readable at 4.5:1 on
// the application palette's Window colour, the ground that pages, panels and cards sit near.
QColor DisplayTextColor(const QColor& colour);

// The 0..11 step of a colour strength, 7 being the natural 1.0 and 11 the strongest 2.0.
int ColorStrengthLevel(double strength);

}  // namespace kavo::host::linux_client
