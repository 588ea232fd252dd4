#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <optional>

#include "core/skin/popout_skin.h"

class QImage;
class QLabel;
class QPainter;
class QWidget;

// How a skin description becomes Qt colours, brushes, fonts, glows, pictures and outlines.
// Skin lengths are plain pixels; only font sizes follow the design scale. GUI thread only.
namespace kavo::host::linux_client {

// The colour that high-contrast mapping measures skin colours against: the window fill of the
// popout last styled (there is at most one popout). Opaque black until then.
QColor& SkinContrastBackground();

// A skin colour as the display shows it: tinted by the display colour mode, or, with high
// contrast on, snapped onto the high-contrast palette by its luma relative to `reference`
// (towards white on a dark reference, towards black on a light one). Alpha is kept.
QColor MapSkinColorAgainst(const QColor& color, const QColor& reference);
QColor SkinColorToQColor(const core::SkinColor& color);

// Solid, or a top-to-bottom gradient across `rect`.
QBrush SkinFillBrush(const core::SkinFill& fill, const QRectF& rect);

// The application's size and the system's family for the design, at `size` x the design scale.
QFont SkinFontToQFont(const core::SkinFont& font);

// A drop-shadow glow on `widget`; none in high contrast. Without a glow the widget keeps the
// effect it has.
void ApplySkinGlow(QWidget* widget, const std::optional<core::SkinGlow>& glow,
                   const QColor& fallback);

// A tiled picture converted to a pixmap once, remembered by its image's cache key.
struct SkinPictureCache {
    QPixmap pixmap;
    qint64 key = 0;
};
void DrawSkinPicture(QPainter& painter, const QRectF& rect, const QImage& image,
                     const core::SkinImage& reference, SkinPictureCache& cache);

// The window's outline for its shape in `rect`.
QPainterPath SkinWindowPath(const core::PopoutSkin& skin, const QRectF& rect);

// A tile's fill, glow, gloss and stroke over the widget's rectangle.
void PaintSkinTile(QWidget* widget, const core::PopoutSkin& skin);
void PaintSkinTile(QPainter& painter, const QSize& size, const core::PopoutSkin& skin);

// A plain container that lets the skin's paint behind it show through.
void MakeTransparentContainer(QWidget* widget);

// In a resizable window a block keeps its computed size and stays centred in a wider window:
// `block` is fixed and wrapped in a transparent row under `parent`, and the row is returned.
// Otherwise `block` itself is returned.
QWidget* CentredFixedBlock(QWidget* parent, QWidget* block, bool resizable);
// The resizable layout runs on every resize step; a block that keeps its visibility is left
// alone, so the step posts no layout work for it.
void SetVisibleIfChanged(QWidget* widget, bool visible);

void SetTextColor(QWidget* widget, const QColor& color);

// A process row is as high as the taller of its two fonts, and never under 17 design pixels.
int ProcessRowHeight(const QLabel* name, const QLabel* value);

}  // namespace kavo::host::linux_client
