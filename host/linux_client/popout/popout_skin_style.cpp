/*
 * Turns a skin's colours, fonts, fills and shapes into Qt objects, paints tiles and pictures with
 * them, and holds small widget helpers. Colours converted here pass through SkinColorToQColor,
 * which adjusts them for the display mode or, in high contrast, maps them against one shared
 * background colour. That background has to be set before colours are converted, because a
 * finished colour does not follow later changes. Fills, glows and tile strokes build on that
 * conversion, so they obey the same rule.
 */
#include "host/linux_client/popout/popout_skin_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/linux_client/widgets/application_font.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

// Weighted brightness from 0 to 255, in which green counts most and blue least; alpha plays no
// part.
double SkinLuma(const QColor& c) { return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue(); }

QColor SkinQColor(const core::SkinColor& c) { return QColor(c.r, c.g, c.b, c.a); }

QPen SkinPen(const QColor& color, double width) {
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The table is indexed by the enumerator's numeric value, so its order must match the declaration
// of SkinFontWeight, where the entry for 200 comes before the one for 100. A value outside the
// table gives 400.
int SkinFontWeightValue(core::SkinFontWeight weight) {
    static constexpr int kWeights[] = {200, 100, 300, 400, 500, 600, 700, 800, 900};
    const auto index = static_cast<std::size_t>(weight);
    return index < std::size(kWeights) ? kWeights[index] : 400;
}

}  // namespace

// Hands out a writable reference to a single colour shared by all callers, black until someone
// assigns it.
QColor& SkinContrastBackground() {
    static QColor background(0, 0, 0);
    return background;
}

QColor MapSkinColorAgainst(const QColor& color, const QColor& reference) {
    const HighContrastPalette& palette = CurrentHighContrastPalette();
    const double background = SkinLuma(reference);
    const double foreground = background < 128 ? 255.0 : 0.0;
    // Places the colour between the reference at 0 and the far end of the brightness scale at 1. A
    // reference of 51 picks white as the far end, so a brightness of 153 gives 102 / 204 = 0.5.
    // The divisor is never zero, as the far end lies at least 127 away, but a colour darker than a
    // dark reference gives a negative t.
    const double t = (SkinLuma(color) - background) / (foreground - background);
    QColor result = HighContrastColorAt(t, color.hsvSaturationF() >= 0.35, palette);
    // The mapping chooses a new colour, so the original transparency is put back afterwards.
    result.setAlpha(color.alpha());
    return result;
}

QColor SkinColorToQColor(const core::SkinColor& color) {
    const QColor q = SkinQColor(color);
    if (!CurrentHighContrastPalette().active) return AdjustColorForDisplay(q);
    return MapSkinColorAgainst(q, SkinContrastBackground());
}

QBrush SkinFillBrush(const core::SkinFill& fill, const QRectF& rect) {
    if (fill.kind != core::SkinFillKind::gradient) return QBrush(SkinColorToQColor(fill.first));
    // The gradient runs from the top to the bottom of this rectangle in the painter's coordinates,
    // so the brush fits only a shape drawn in the same place.
    QLinearGradient gradient(rect.x(), rect.y(), rect.x(), rect.y() + rect.height());
    gradient.setColorAt(0, SkinColorToQColor(fill.first));
    gradient.setColorAt(1, SkinColorToQColor(fill.second));
    return QBrush(gradient);
}

QFont SkinFontToQFont(const core::SkinFont& skinFont) {
    QFont font = SystemFontAtApplicationSize();
    switch (skinFont.design) {
        case core::SkinFontDesign::monospaced:
            // This replaces the whole font, which is why size and weight are set after the switch.
            font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
            font.setStyleHint(QFont::Monospace, QFont::PreferDefault);
            break;
        case core::SkinFontDesign::serif:
            font.setStyleHint(QFont::Serif, QFont::PreferDefault);
            break;
        default:
            font.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
            break;
    }
    font.setPointSizeF(skinFont.size * CurrentDesignMetrics().uiScale);
    font.setWeight(QFont::Weight(SkinFontWeightValue(skinFont.weight)));
    return font;
}

// The fallback colours a glow that names no colour of its own.
void ApplySkinGlow(QWidget* widget, const std::optional<core::SkinGlow>& glow,
                   const QColor& fallback) {
    if (!widget) return;
    if (CurrentHighContrastPalette().active) {
        // High contrast takes the effect off, including one set before the mode was turned on.
        widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!glow) return;
    // The widget takes ownership of the effect and deletes the one it had, so a new one can be
    // made on each call.
    auto* effect = new QGraphicsDropShadowEffect(widget);
    effect->setOffset(0, 0);
    effect->setBlurRadius(2.0 * glow->radius);
    QColor color = glow->color ? SkinColorToQColor(*glow->color) : fallback;
    // Scales the alpha rather than replacing it, so a colour that is already translucent gives a
    // fainter glow still.
    color.setAlphaF(color.alphaF() * 0.65);
    effect->setColor(color);
    widget->setGraphicsEffect(effect);
}

void DrawSkinPicture(QPainter& painter, const QRectF& rect, const QImage& image,
                     const core::SkinImage& reference, SkinPictureCache& cache) {
    if (image.isNull() || rect.width() <= 0 || rect.height() <= 0) return;
    painter.save();
    painter.setOpacity(reference.opacity);
    switch (reference.fit) {
        case core::SkinImageFit::tile:
            // Converting the image to a pixmap is costly, so the result is kept until an image
            // with another cache key arrives. The cache belongs to the caller and must live from
            // one paint to the next to be of use.
            if (cache.key != image.cacheKey()) {
                cache.pixmap = QPixmap::fromImage(image);
                cache.key = image.cacheKey();
            }
            painter.drawTiledPixmap(rect, cache.pixmap, QPointF(0, 0));
            break;
        case core::SkinImageFit::stretch:
            painter.drawImage(rect, image);
            break;
        default: {
            const Qt::AspectRatioMode mode = reference.fit == core::SkinImageFit::fill
                                                 ? Qt::KeepAspectRatioByExpanding
                                                 : Qt::KeepAspectRatio;
            // In a 60 by 60 rectangle an image of 100 by 50 becomes 120 by 60 for fill and 60 by
            // 30 otherwise. Fill overflows the sides, which the clip below cuts off.
            const QSizeF size = QSizeF(image.size()).scaled(rect.size(), mode);
            QRectF target(QPointF(0, 0), size);
            target.moveCenter(rect.center());
            painter.setClipRect(rect, Qt::IntersectClip);
            painter.drawImage(target, image);
            break;
        }
    }
    painter.restore();
}

QPainterPath SkinWindowPath(const core::PopoutSkin& skin, const QRectF& rect) {
    QPainterPath path;
    switch (skin.shape) {
        case core::SkinShape::circle: {
            // The circle takes the shorter side and is centred, so part of a rectangle that is not
            // square stays outside the path.
            const double side = std::min(rect.width(), rect.height());
            QRectF circle(0, 0, side, side);
            circle.moveCenter(rect.center());
            path.addEllipse(circle);
            return path;
        }
        case core::SkinShape::oval:
            path.addEllipse(rect);
            return path;
        case core::SkinShape::capsule:
            // A radius of half the height turns the ends of a wide rectangle into half circles.
            path.addRoundedRect(rect, 0.5 * rect.height(), 0.5 * rect.height());
            return path;
        case core::SkinShape::polygon: {
            const int sides = std::max(3, int(skin.polygonSides));
            const QPointF centre = rect.center();
            QPolygonF polygon;
            for (int i = 0; i < sides; ++i) {
                // Taking off a quarter turn puts the first corner at the top when the rotation is
                // 0; four sides then give top, right, bottom and left. Width and height scale
                // separately, so the polygon stretches with the rectangle.
                const double angle = i * 2 * std::numbers::pi / sides +
                                     skin.polygonRotation * std::numbers::pi / 180 -
                                     std::numbers::pi / 2;
                polygon << centre + QPointF(std::cos(angle) * rect.width() / 2,
                                            std::sin(angle) * rect.height() / 2);
            }
            path.addPolygon(polygon);
            path.closeSubpath();
            return path;
        }
        case core::SkinShape::path:
            // Points are fractions of the rectangle, so 0.5 and 0.5 is its centre. Fewer than
            // three enclose no area, and the shape falls back to the rounded rectangle at the end.
            if (skin.pathPoints.size() >= 3) {
                QPolygonF polygon;
                for (const core::SkinPathPoint& point : skin.pathPoints)
                    polygon << QPointF(rect.x() + point.x * rect.width(),
                                       rect.y() + point.y * rect.height());
                path.addPolygon(polygon);
                path.closeSubpath();
                return path;
            }
            break;
        default:
            break;
    }
    path.addRoundedRect(rect, skin.cornerRadius, skin.cornerRadius, Qt::AbsoluteSize);
    return path;
}

// Opens its own painter on the widget, so it belongs inside that widget's paint event, with no
// other painter active on it.
void PaintSkinTile(QWidget* widget, const core::PopoutSkin& skin) {
    QPainter painter(widget);
    PaintSkinTile(painter, widget->size(), skin);
}

void PaintSkinTile(QPainter& painter, const QSize& size, const core::PopoutSkin& skin) {
    painter.setRenderHint(QPainter::Antialiasing);
    const bool highContrast = CurrentHighContrastPalette().active;
    // Makes room for the outer half of the glow stroke. A radius of 4 gives an inset of 2.75: the
    // stroke reaches 2 outwards and 0.75 is left to the edge.
    const double inset = skin.tileGlow ? std::max(0.75, 0.5 * skin.tileGlow->radius + 0.75) : 0.75;
    const QRectF rect(inset, inset, size.width() - 2 * inset, size.height() - 2 * inset);
    QPainterPath path;
    path.addRoundedRect(rect, skin.tileCornerRadius, skin.tileCornerRadius);

    if (!highContrast && skin.tileGlow) {
        // The glow is stroked before the fill, so an opaque fill hides its inner half and only the
        // outer half shows.
        QColor glow = SkinColorToQColor(skin.tileGlow->color.value_or(skin.tileStroke));
        glow.setAlphaF(glow.alphaF() * 0.32);
        painter.strokePath(path, SkinPen(glow, std::max(1.0, double(skin.tileGlow->radius))));
    }
    painter.fillPath(path, SkinFillBrush(skin.tileFill, rect));
    if (!highContrast && skin.tileGloss) {
        painter.save();
        // The gloss is painted as a plain rectangle, so the clip keeps it out of the rounded
        // corners.
        painter.setClipPath(path, Qt::IntersectClip);
        painter.fillRect(rect, SkinFillBrush(*skin.tileGloss, rect));
        painter.restore();
    }
    if (skin.tileStrokeWidth > 0 && skin.tileStroke.a != 0)
        painter.strokePath(path, SkinPen(SkinColorToQColor(skin.tileStroke), skin.tileStrokeWidth));
}

void MakeTransparentContainer(QWidget* widget) {
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("background: transparent;"));
    // The sheet still keeps the application's backgrounds off the children, but the container's
    // own background is see-through: asking the style-sheet style to paint it on every glow
    // step, with a painter and a rule lookup of its own, drew nothing.
    widget->setAttribute(Qt::WA_NoSystemBackground);
}

// Returns the widget the caller must put into its layout: the block itself, or a wrapper that
// becomes its parent. In the wrapper the two stretches share the spare width, so the block keeps
// its size and stays centred.
QWidget* CentredFixedBlock(QWidget* parent, QWidget* block, bool resizable) {
    if (!resizable) return block;
    block->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* wrapper = new QWidget(parent);
    MakeTransparentContainer(wrapper);
    wrapper->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* centring = new QHBoxLayout(wrapper);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addStretch();
    centring->addWidget(block);
    centring->addStretch();
    return wrapper;
}

void SetVisibleIfChanged(QWidget* widget, bool visible) {
    // isHidden reports the widget's own flag, whereas isVisible is also false while a parent is
    // hidden and would make this call setVisible again and again before the window is shown.
    if (widget->isHidden() == visible) widget->setVisible(visible);
}

void SetTextColor(QWidget* widget, const QColor& color) {
    // The form with alpha keeps translucent text colours. The sheet replaces whatever sheet the
    // widget had, so it suits only widgets styled by text colour alone.
    const QString sheet = QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb));
    // Setting a style sheet polishes the widget again, even when the sheet is the same.
    if (widget->styleSheet() != sheet) widget->setStyleSheet(sheet);
}

int ProcessRowHeight(const QLabel* name, const QLabel* value) {
    const int floor = int(std::lround(17 * CurrentDesignMetrics().uiScale));
    // Name and value may use different fonts, so the taller one counts, with the scaled floor as
    // the minimum: 17 at a scale of 1.5 is 25.5 and rounds to 26.
    return std::max(
        {floor, QFontMetrics(name->font()).height(), QFontMetrics(value->font()).height()});
}

}  // namespace kavo::host::linux_client
