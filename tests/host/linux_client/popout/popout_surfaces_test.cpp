/*
 * Paints the popout's tiles and action surfaces into images, without showing a window, and checks
 * the resulting pixels. The tests build a skin, hand its address to a widget, give the widget a
 * size and read what Render returns. Colours are compared with known values or, for the overlay's
 * blending, with a picture painted by hand over the same surface.
 */
#include "host/linux_client/popout/popout_surfaces.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
namespace {

QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves out the palette's ground, so a pixel the
    // widget does not paint stays transparent.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// A square, strokeless, opaque blue tile: sampled pixels are then pure fill, with no corner or
// edge blended in.
core::PopoutSkin TileSkin() {
    core::PopoutSkin skin;
    skin.tileCornerRadius = 0;
    skin.tileStrokeWidth = 0;
    skin.tileFill = core::SkinFill::Solid({0, 0, 255, 255});
    return skin;
}

TEST(PopoutSurfacesTest, ATileGlowMovesTheTileInsideItsHalo) {
    core::PopoutSkin skin = TileSkin();
    SkinTile plain(&skin, nullptr);
    plain.resize(40, 30);
    EXPECT_EQ(QColor(Render(plain).pixel(1, 15)), QColor(0, 0, 255));  // inset 0.75

    skin.tileGlow = core::SkinGlow{core::SkinColor{255, 0, 0, 255}, 3.0F};
    SkinTile glowing(&skin, nullptr);
    glowing.resize(40, 30);
    const QImage image = Render(glowing);
    // Pixel 1 covers 1 to 2, outside a tile that starts at 2.25. Only red outweighing blue is
    // required, not an exact halo colour.
    EXPECT_GT(qRed(image.pixel(1, 15)), qBlue(image.pixel(1, 15)));  // halo before the inset
    EXPECT_EQ(QColor(image.pixel(4, 15)), QColor(0, 0, 255));        // inset 2.25
}

TEST(PopoutSurfacesTest, TheSurfaceLetsThePointerThroughAndShowsItsOverlay) {
    core::PopoutSkin skin = TileSkin();
    PopoutActionSurface surface(&skin, nullptr);
    auto* box = new QVBoxLayout(&surface);
    box->setContentsMargins(5, 5, 5, 5);
    box->addSpacing(20);
    // The hint comes from the layout, here 5 + 20 + 5 = 30 high, rather than from a button's own
    // text and style.
    EXPECT_EQ(surface.sizeHint(), box->sizeHint());
    surface.resize(60, 30);

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &press);
    // A QMouseEvent starts out accepted, so this holds only if the surface ignores the press.
    EXPECT_FALSE(press.isAccepted());
    EXPECT_FALSE(surface.isDown());

    surface.SetOverlayColor(QColor(0, 255, 0, 255));
    EXPECT_EQ(QColor(Render(surface).pixel(30, 15)), QColor(0, 255, 0));
    // An invalid colour takes the overlay away, and the blue tile shows again.
    surface.SetOverlayColor(QColor());
    EXPECT_EQ(QColor(Render(surface).pixel(30, 15)), QColor(0, 0, 255));
}

// The overlay is laid down from its kept shape; the pixels are those of filling the rounded
// rectangle straight over the tile, at every glow strength and after a resize.
TEST(PopoutSurfacesTest, TheKeptOverlayShapeBlendsAsAFillOfTheShape) {
    core::PopoutSkin skin = TileSkin();
    skin.tileCornerRadius = 4;
    // Both ends are translucent, so the overlay has to blend with partly covered pixels as well.
    skin.tileFill = core::SkinFill::Gradient({10, 40, 200, 180}, {200, 30, 60, 90});
    PopoutActionSurface surface(&skin, nullptr);
    for (const QSize size : {QSize(61, 17), QSize(203, 23)}) {
        surface.resize(size);
        for (const QColor& glow : {QColor(87, 255, 115, 117), QColor(87, 255, 115, 29),
                                   QColor(255, 87, 95, 77), QColor(87, 255, 115, 255)}) {
            SCOPED_TRACE(glow.name(QColor::HexArgb).toStdString());
            surface.SetOverlayColor(QColor());
            // The hand-painted picture starts from the same surface without its overlay, so the
            // two can differ only in how the glow is laid on.
            QImage expected = Render(surface);
            {
                QPainter painter(&expected);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setPen(Qt::NoPen);
                painter.setBrush(glow);
                // The overlay has its own radius, 3 at scale 1, apart from the tile's corner
                // radius of 4.
                const double radius = 3 * CurrentDesignMetrics().uiScale;
                painter.drawRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
            }
            surface.SetOverlayColor(glow);
            EXPECT_EQ(Render(surface), expected);
        }
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
