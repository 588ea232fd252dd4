#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <vector>

namespace kavo::host::linux_client {

// A line-art pictogram (glyph 0..12) drawn on a 16-unit grid at `size` logical pixels, for
// device pixel ratios 1 and 2. Numbers outside 0..12 give transparent pixmaps.
QIcon MakeGlyphIcon(int glyph, const QColor& color, int size);

// The pixmaps behind MakeGlyphIcon, ratio 1 first.
std::vector<QPixmap> RenderGlyphPixmaps(int glyph, const QColor& color, int size);

// The two larger drawn glyphs on a 24-unit grid, `pixels` logical pixels square: -2 the
// lightning bolt, any other negative kind the gauge.
std::vector<QPixmap> RenderLargeGlyphPixmaps(int kind, const QColor& color, int pixels);

}  // namespace kavo::host::linux_client
