#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QVariantList>

#include "host/linux_client/widgets/glyph_icons.h"

class QAbstractButton;
class QLabel;
class QWidget;

namespace kavo::host::linux_client {

// How one icon of the window is drawn: {resource path, glyph kind, colour, logical size}.
// An empty path selects a drawn glyph: 0..12 line art, -1 gauge, -2 lightning bolt, -3 the
// remote-viewer glyph. Specs with a path carry -1 as their kind.
using IconSpec = QVariantList;

// The neutral grey of the window's chrome icons.
inline const QColor kIconGrey{0x73, 0x7B, 0x84};

IconSpec MakeIconSpec(const QString& resourcePath, int size);
IconSpec MakeGlyphIconSpec(int glyph, const QColor& tint, int size);

// The icon of page `index` (0..13) or of the rail's Settings button (100), the sidebar toggle
// (101) and Refresh (102); any other index gives the drive glyph.
IconSpec PageIconSpec(int index);

// Renders a spec in the display colour at the current UI scale, for device pixel ratios 1 and
// 2; under high contrast the selected and checked states get the highlighted-text colour.
QIcon RenderTintedIcon(const IconSpec& spec);

// Set an icon and remember its spec in "kavoTintedIcon" so a colour change can render it again.
void SetTintedButtonIcon(QAbstractButton* button, const IconSpec& spec);
void SetTintedLabelIcon(QLabel* label, const IconSpec& spec);

// Renders again every icon and re-tints every text below `root` that carries a spec or a
// display tint.
void RetintWidgetTree(QWidget* root);

}  // namespace kavo::host::linux_client
