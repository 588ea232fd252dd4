#include <QApplication>
#include <QBitmap>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPushButton>
#include <charconv>

#include "host/linux_client/popout/popout_core_grid.h"
#include "host/linux_client/popout/popout_frame_painter.h"
#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/popout/popout_surfaces.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/widgets/design_scaling.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"

// How the popout window takes its skin: the colours, fonts and glows of its widgets, its
// painted outline, header and pictures, and the mask that gives it its shape.
namespace kavo::host::linux_client {
namespace {

QString ArgbName(const QColor& color) { return color.name(QColor::HexArgb); }

QString ShortestNumber(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return QString::fromLatin1(text, int(result.ptr - text));
}

// The default skin follows the desktop: its dark colours on a dark desktop, light ones on a
// light desktop. Every other field keeps what the skin document says.
void FollowDesktopPalette(core::PopoutSkin& skin) {
    core::PopoutSkin look;
    if (QApplication::palette().color(QPalette::Current, QPalette::Window).lightness() >= 128) {
        const core::SkinFill light = core::SkinFill::Solid(core::SkinRgba(0xD9D9D9FF));
        const core::SkinColor ink = core::SkinRgba(0x1C1C1CFF);
        const core::SkinColor secondary = core::SkinRgba(0x555555FF);
        look.windowFill = look.headerFill = look.tileFill = light;
        look.titleColor = look.primaryText = look.controlTint = look.badgeTint = ink;
        look.secondaryText = look.gripColor = secondary;
        look.windowStroke = core::SkinRgba(0xA6A6A6FF);
        look.tileStroke = core::SkinRgba(0xB7B7B7FF);
    }
    skin.windowFill = look.windowFill;
    skin.headerFill = look.headerFill;
    skin.tileFill = look.tileFill;
    skin.windowStroke = look.windowStroke;
    skin.tileStroke = look.tileStroke;
    skin.titleColor = look.titleColor;
    skin.primaryText = look.primaryText;
    skin.secondaryText = look.secondaryText;
    skin.controlTint = look.controlTint;
    skin.badgeTint = look.badgeTint;
    skin.gripColor = look.gripColor;
}

}  // namespace

void PopoutWindow::ApplySkinStyle() {
    painter_->Invalidate();
    core::PopoutSkin& skin = skin_.skin;
    if (skin.id == kDefaultPopoutSkinId) FollowDesktopPalette(skin);
    const core::SkinColor& ground = skin.windowFill.first;
    SkinContrastBackground() = QColor(ground.r, ground.g, ground.b, ground.a);

    const QString buttonSheet = ScaleStyleSheetPixels(
        QStringLiteral("QPushButton { padding: 0; border: 0; background: transparent; color: %1; "
                       "} QPushButton:focus { border: 1px dotted %1; border-radius: 3px; }")
            .arg(ArgbName(SkinColorToQColor(skin.controlTint))));
    for (QPushButton* button : {menuButton_, closeButton_})
        if (button) button->setStyleSheet(buttonSheet);

    const QColor titleColor = SkinColorToQColor(skin.titleColor);
    const QColor badgeTint = SkinColorToQColor(skin.badgeTint);
    if (titleLabel_) {
        QFont font = SkinFontToQFont(skin.titleFont);
        font.setLetterSpacing(QFont::AbsoluteSpacing, skin.titleTracking);
        titleLabel_->setFont(font);
        SetTextColor(titleLabel_, titleColor);
        ApplySkinGlow(titleLabel_, skin.textGlow, titleColor);
    }
    if (badgeLabel_) {
        if (skin_.logoPicture && skin.logo) {
            SetTextColor(badgeLabel_, badgeTint);
        } else {
            const QString border = skin.badgeStroke.a != 0
                                       ? QStringLiteral("1px solid %1")
                                             .arg(ArgbName(SkinColorToQColor(skin.badgeStroke)))
                                       : QStringLiteral("none");
            badgeLabel_->setStyleSheet(
                QStringLiteral(
                    "background: transparent; color: %1; border: %2; border-radius: %3px;")
                    .arg(ArgbName(badgeTint), border, ShortestNumber(skin.badgeCornerRadius)));
        }
        ApplySkinGlow(badgeLabel_, skin.textGlow, badgeTint);
    }

    StyleQuadrants();
    StyleProcessHeading();

    if (auto* cpuHeading = findChild<QLabel*>(QStringLiteral("PopoutProcessCpuHeading"))) {
        const QColor secondary = SkinColorToQColor(skin.secondaryText);
        cpuHeading->setFont(SkinFontToQFont(skin.headingFont));
        SetTextColor(cpuHeading, secondary);
        ApplySkinGlow(cpuHeading, skin.textGlow, secondary);
    }
    if (auto* divider = findChild<QFrame*>(QStringLiteral("PopoutProcessDivider")))
        divider->setStyleSheet(
            QStringLiteral("color: %1;")
                .arg(SkinColorToQColor(skin.ruleColor.value_or(skin.secondaryText))
                         .name(QColor::HexArgb)));

    const QColor nameColor = SkinColorToQColor(skin.primaryText);
    const QColor valueColor = SkinColorToQColor(skin.Channel(core::SkinChannel::cpu).accent);
    for (ProcessRowWidgets& row : processRows_) {
        if (!row.nameLabel || !row.valueLabel) continue;
        row.nameLabel->setFont(SkinFontToQFont(skin.rowFont));
        row.valueLabel->setFont(SkinFontToQFont(skin.rowValueFont));
        if (row.surface)
            row.surface->setFixedHeight(ProcessRowHeight(row.nameLabel, row.valueLabel));
        SetTextColor(row.nameLabel, nameColor);
        SetTextColor(row.valueLabel, valueColor);
        ApplySkinGlow(row.nameLabel, skin.textGlow, nameColor);
        ApplySkinGlow(row.valueLabel, skin.textGlow, valueColor);
    }
    StyleAuxiliaryRow();
    StyleDiskActivityDot();
}

void PopoutWindow::StyleProcessHeading() {
    const core::SkinChannelColors& cpu = skin_.skin.Channel(core::SkinChannel::cpu);
    if (coreGrid_) coreGrid_->SetColors(SkinColorToQColor(cpu.unlit), SkinColorToQColor(cpu.lit));
    if (!processHeading_) return;
    const QColor accent = SkinColorToQColor(cpu.accent);
    processHeading_->setFont(SkinFontToQFont(skin_.skin.headingFont));
    SetTextColor(processHeading_, accent);
    ApplySkinGlow(processHeading_, skin_.skin.textGlow, accent);
}

void PopoutWindow::paintEvent(QPaintEvent* event) {
    painter_->Paint(*this, header_ ? std::optional(header_->geometry()) : std::nullopt, event);
}

void PopoutWindow::UpdateShapeMask() {
    if (width() <= 0 || height() <= 0) return;
    const core::PopoutSkin& skin = skin_.skin;
    const double g = skin.windowGlow ? skin.windowGlow->radius : 0.0;
    const QRectF rect(g, g, width() - 2 * g, height() - 2 * g);
    const QPainterPath outline = SkinWindowPath(skin, rect);
    // The glow band stays inside the mask, or the halo would be cut away.
    QPainterPath glowBand;
    if (skin.windowGlow) {
        QPainterPathStroker stroker;
        stroker.setWidth(1.5 * g + 2);
        glowBand = stroker.createStroke(outline);
    }

    QRegion region;
    if (skin.shape == core::SkinShape::mask && skin_.shapeMaskPicture &&
        !skin_.shapeMaskPicture->isNull()) {
        QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect, *skin_.shapeMaskPicture);
        }
        region = QRegion(QBitmap::fromImage(picture.createAlphaMask()));
        if (skin.windowGlow) region = region.united(QRegion(glowBand.toFillPolygon().toPolygon()));
    } else {
        QPainterPath shape = outline;
        if (skin.windowGlow) shape = shape.united(glowBand);
        region = QRegion(shape.toFillPolygon().toPolygon(), Qt::OddEvenFill);
    }
    setMask(region);
}

}  // namespace kavo::host::linux_client
