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
};

// Process-wide, GUI thread only; written by the main window.
HighContrastPalette& CurrentHighContrastPalette();

// The colour as the current display settings show it: the high-contrast mapping while that is
// on, otherwise the display colour mode and colour strength. Alpha is kept.
QColor AdjustColorForDisplay(const QColor& color);

// Snaps a colour onto one of the palette's four colours by luma and saturation; alpha kept.
QColor MapToHighContrast(const QColor& color, const HighContrastPalette& palette);

}  // namespace kavo::host::linux_client
