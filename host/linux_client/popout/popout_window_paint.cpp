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

QPen OutlinePen(const QColor& color, double width) {
    return QPen(QBrush(color), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

}  // namespace

void PopoutWindow::ApplySkinStyle() {
    frameStale_ = true;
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

// The frame changes only with the size, the look and the header's place, while the rows'
// glow repaints small parts of the window many times a second: the frame is painted once
// into a kept picture, and each repaint copies only its part.
void PopoutWindow::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatio();
    const QRect headerRect = header_ ? header_->geometry() : QRect();
    const bool highContrast = CurrentHighContrastPalette().active;
    const QRgb strokeRgba = SkinColorToQColor(skin_.skin.windowStroke).rgba();
    const QRgb fillRgba = SkinColorToQColor(skin_.skin.windowFill.first).rgba();
    if (frameStale_ || frame_.size() != size() * ratio || frame_.devicePixelRatio() != ratio ||
        frameHeaderRect_ != headerRect || frameHighContrast_ != highContrast ||
        frameStrokeRgba_ != strokeRgba || frameFillRgba_ != fillRgba) {
        frame_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        frame_.setDevicePixelRatio(ratio);
        frame_.fill(Qt::transparent);
        QPainter painter(&frame_);
        PaintFrame(painter);
        frameStale_ = false;
        ++frameVersion_;
        frameHeaderRect_ = headerRect;
        frameHighContrast_ = highContrast;
        frameStrokeRgba_ = strokeRgba;
        frameFillRgba_ = fillRgba;
    }
    // The region is cleared to transparent before painting, so laying the picture over it
    // gives the very pixels the frame painted there. Only the repainted parts are laid, in
    // bands: the whole window's height under a glow step's few row rectangles makes Qt wake
    // its thread pool for every repaint.
    QPainter painter(this);
    for (const QRect& exposed : event->region())
        DrawImageAround(&painter, frame_, QRect(), DevicePixelsOf(exposed, ratio));
    ++windowPaints_;
}

void PopoutWindow::PaintFrame(QPainter& painter) {
    const core::PopoutSkin& skin = skin_.skin;
    const bool highContrast = CurrentHighContrastPalette().active;
    painter.setRenderHint(QPainter::Antialiasing);
    const double g = skin.windowGlow ? skin.windowGlow->radius : 0.0;
    const QRectF rect(g, g, width() - 2 * g, height() - 2 * g);
    const QPainterPath path = SkinWindowPath(skin, rect);

    if (!highContrast && skin.windowGlow) {
        QColor glow = SkinColorToQColor(skin.windowGlow->color.value_or(skin.windowStroke));
        glow.setAlphaF(glow.alphaF() * 0.32);
        painter.strokePath(path, OutlinePen(glow, 1.5 * g));
    }

    painter.save();
    painter.setClipPath(path);
    painter.fillRect(rect, SkinFillBrush(skin.windowFill, rect));
    if (!highContrast && skin_.windowArtPicture && skin.windowArt)
        DrawSkinPicture(painter, rect, *skin_.windowArtPicture, *skin.windowArt, windowArtCache_);
    if (header_) {
        const QRectF hr = header_->geometry();
        painter.fillRect(hr, SkinFillBrush(skin.headerFill, hr));
        if (!highContrast && skin_.headerArtPicture && skin.headerArt)
            DrawSkinPicture(painter, hr, *skin_.headerArtPicture, *skin.headerArt, headerArtCache_);
        if (skin.headerRule) {
            painter.setPen(OutlinePen(SkinColorToQColor(*skin.headerRule), 1));
            painter.drawLine(QPointF(hr.x(), hr.y() + hr.height()),
                             QPointF(hr.x() + hr.width(), hr.y() + hr.height()));
        }
    }
    painter.restore();

    if (skin.borderWidth > 0 && skin.windowStroke.a != 0 && skin.shape != core::SkinShape::mask)
        painter.strokePath(path,
                           OutlinePen(SkinColorToQColor(skin.windowStroke), skin.borderWidth));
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
