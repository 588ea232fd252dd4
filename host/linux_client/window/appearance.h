#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string>

#include "host/linux_client/widgets/display_color.h"

class QWidget;

// The pieces of the window's appearance pass that need no window: palette arithmetic, the
// fixed palettes and the application style sheet. GUI thread only.
namespace kavo::host::linux_client {

// Each channel the truncation of (b - a) * t + a + 0.5, opaque; invalid when a channel leaves
// 0..255.
QColor MixColors(const QColor& a, const QColor& b, double t);
// "r, g, b" in decimal.
QString RgbTriplet(const QColor& color);
// "rgb(r, g, b)" halfway from a to b when dark, 38 % of the way otherwise; truncated.
QString BlendedRgbText(const QColor& a, const QColor& b, bool dark);

// Sets the role in every colour group with a solid brush.
void SetPaletteColor(QPalette& palette, QPalette::ColorRole role, const QColor& color);
// The window's own dark or light palette laid over `base`.
QPalette BuildFixedPalette(bool dark, QPalette base);
void BuildHighContrastPalette(QPalette& out, const QColor& background, const QColor& foreground,
                              const QColor& highlight, const QColor& highlightedText,
                              const QColor& link);
// Moves the link colours of every group just far enough to read at 4.5:1 on Window and Base.
void KeepLinksReadable(QPalette& palette);
// Every text pair differs from its ground by at least 64 in lightness, active and inactive.
bool IsPaletteReadable(const QPalette& palette);
// Every text pair reaches 7:1 against its ground, active and inactive.
bool MeetsHighContrastRatio(const QPalette& palette);

// The application style sheet for the palette just applied, at design scale 1.
QString BuildApplicationStyleSheet(bool dark);

struct DesignMetrics;

// The body font for the font setting: the desktop's general font one size up for "System",
// Selawik 11 pt for anything else; scaled by the UI scale. A point-sized font also becomes the
// base point size of `metrics`.
QFont ResolveApplicationFont(const std::string& choice, const QFont& systemFont,
                             DesignMetrics& metrics);

// A light ground in full colour (or high contrast), where glows are softened.
bool IsLightUntintedDisplay(const QWidget* widget);

}  // namespace kavo::host::linux_client
