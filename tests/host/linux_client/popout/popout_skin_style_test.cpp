/*
 * Checks how a skin becomes Qt colours, brushes, fonts, outlines and label style sheets, partly
 * through the conversion functions alone and partly through whole popout windows rendered into
 * images. The high contrast palette, the contrast background and the application palette are
 * shared by the whole process, so tests change them through scoped guards whose destructors put
 * the old value back. After a palette change a test calls ReapplySkin before it looks at the
 * window again. A changed skin is tested by building a new window from it.
 */
#include "host/linux_client/popout/popout_skin_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/widgets/display_color.h"
#include "tests/host/linux_client/popout/popout_window_test_peer.h"

namespace kavo::host::linux_client {
namespace {

using Peer = PopoutWindowTestPeer;
using test_support::ScopedDesignScale;
using test_support::ShippedSkin;
using test_support::SkinFrom;

// High contrast for one test, with four colours that cannot be mistaken for each other.
class ScopedHighContrast {
  public:
    // The copy into saved_ is made in the initialiser list, before the body overwrites the shared
    // palette through the reference. Copying later would save the test colours and leak them into
    // other tests.
    ScopedHighContrast() : saved_(CurrentHighContrastPalette()) {
        HighContrastPalette& palette = CurrentHighContrastPalette();
        palette.active = true;
        palette.background = QColor(1, 2, 3);
        palette.foreground = QColor(250, 251, 252);
        palette.accent = QColor(0, 200, 255);
        palette.dim = QColor(120, 121, 122);
    }
    ~ScopedHighContrast() { CurrentHighContrastPalette() = saved_; }

  private:
    HighContrastPalette saved_;
};

// Sets the ground that high contrast measures against, for one scope. Each guard restores the
// value it found, so nested guards must be destroyed in reverse order, as locals are.
class ScopedContrastBackground {
  public:
    explicit ScopedContrastBackground(QColor color) : saved_(SkinContrastBackground()) {
        SkinContrastBackground() = color;
    }
    ~ScopedContrastBackground() { SkinContrastBackground() = saved_; }

  private:
    QColor saved_;
};

// Changes only the Window role and keeps the rest of the palette. When nested, the inner guard
// restores the outer guard's palette, not the one from before both.
class ScopedPalette {
  public:
    explicit ScopedPalette(QColor window) : saved_(QApplication::palette()) {
        QPalette palette = saved_;
        palette.setColor(QPalette::Window, window);
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(saved_); }

  private:
    QPalette saved_;
};

// Equal channels give a colour without saturation whose luma is level / 255, so Grey(102) is 40 %.
// Level and alpha must be 0 to 255, since the casts wrap anything outside.
core::SkinColor Grey(int level, int alpha = 255) {
    return core::SkinColor{std::uint8_t(level), std::uint8_t(level), std::uint8_t(level),
                           std::uint8_t(alpha)};
}

// Starts fully transparent, so alpha tells painted pixels from untouched ones.
QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

TEST(PopoutSkinStyleTest, HighContrastSnapsByLumaAgainstTheWindowFill) {
    ScopedHighContrast contrast;
    const HighContrastPalette& palette = CurrentHighContrastPalette();
    struct Case {
        QColor ground;
        core::SkinColor color;
        QColor expected;
    };
    // What counts is the distance from the ground, not the brightness itself: Grey(153) is 60 %
    // away from black and becomes foreground, yet 40 % away from white and becomes dim. A
    // saturated colour turns into the accent once it is far enough away; {10, 0, 0} is too close
    // to black and falls to background.
    const Case cases[] = {
        // Dark window: measured towards white.
        {Qt::black, Grey(25, 128), palette.background},    // 10 %
        {Qt::black, Grey(102), palette.dim},               // 40 %
        {Qt::black, Grey(153), palette.foreground},        // 60 %
        {Qt::black, {171, 0, 0, 255}, palette.accent},     // saturated at 20 %
        {Qt::black, {10, 0, 0, 255}, palette.background},  // saturated below 15 %
        // Light window: measured towards black.
        {Qt::white, Grey(230), palette.background},
        {Qt::white, Grey(153), palette.dim},
        {Qt::white, Grey(102), palette.foreground},
        {QColor(40, 40, 40), Grey(10), palette.background},  // darker than the window
    };
    for (const Case& c : cases) {
        // Must be in place before the conversion below, whose result depends on this ground.
        ScopedContrastBackground ground(c.ground);
        const QColor mapped = SkinColorToQColor(c.color);
        // QColor::rgb() leaves the alpha out, so alpha needs its own check: the snap swaps the
        // colour but keeps the skin's alpha, 128 in the first case.
        EXPECT_EQ(mapped.rgb(), c.expected.rgb())
            << int(c.color.r) << " on " << c.ground.name().toStdString();
        EXPECT_EQ(mapped.alpha(), c.color.a);
    }
}

TEST(PopoutSkinStyleTest, AGradientRunsFromTopToBottomAndASolidIgnoresItsSecondColour) {
    const QRectF rect(0, 10, 8, 100);
    const core::SkinColor top{200, 0, 0, 255};
    const core::SkinColor bottom{0, 0, 200, 255};
    QImage image = Blank(8, 120);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        painter.fillRect(rect, SkinFillBrush(core::SkinFill::Gradient(top, bottom), rect));
    }
    // Rows 10 and 109 are the first and last of the rectangle. Their centres lie 0.5 % inside the
    // 100-pixel gradient, so red is about 199 at the top and 1 at the bottom, within the tolerance
    // of 3.
    EXPECT_NEAR(qRed(image.pixel(4, 10)), 200, 3);
    EXPECT_NEAR(qBlue(image.pixel(4, 10)), 0, 3);
    EXPECT_NEAR(qRed(image.pixel(4, 109)), 0, 3);
    EXPECT_NEAR(qBlue(image.pixel(4, 109)), 200, 3);

    core::SkinFill solid = core::SkinFill::Solid(top);
    solid.second = bottom;
    const QBrush brush = SkinFillBrush(solid, rect);
    EXPECT_EQ(brush.style(), Qt::SolidPattern);
    EXPECT_EQ(brush.color(), QColor(200, 0, 0));
}

TEST(PopoutSkinStyleTest, SkinFontsFollowTheScaleDesignAndWeight) {
    // The scale multiplies the point size: 10 becomes 15 here and 8 becomes 12 below.
    ScopedDesignScale scale(1.5);
    const QFont fixed =
        SkinFontToQFont({10.0F, core::SkinFontWeight::bold, core::SkinFontDesign::monospaced});
    EXPECT_DOUBLE_EQ(fixed.pointSizeF(), 15.0);
    EXPECT_EQ(fixed.weight(), QFont::Bold);
    EXPECT_EQ(fixed.styleHint(), QFont::Monospace);
    EXPECT_EQ(fixed.family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());

    const QFont serif =
        SkinFontToQFont({8.0F, core::SkinFontWeight::ultralight, core::SkinFontDesign::serif});
    EXPECT_DOUBLE_EQ(serif.pointSizeF(), 12.0);
    EXPECT_EQ(serif.weight(), 200);
    EXPECT_EQ(serif.styleHint(), QFont::Serif);
    // A weight of 42 is expected to fall back to 400, Qt's normal weight.
    EXPECT_EQ(
        SkinFontToQFont({9.0F, core::SkinFontWeight(42), core::SkinFontDesign::rounded}).weight(),
        400);
}

// The corners of an outline, from its fill polygon.
QPolygonF Corners(const QPainterPath& path) {
    QPolygonF polygon = path.toFillPolygon();
    // toFillPolygon() ends a closed outline with its first point again. Dropping the repeat makes
    // size() the number of corners, and the size check keeps front() off an empty polygon.
    if (polygon.size() > 1 && polygon.front() == polygon.back()) polygon.removeLast();
    return polygon;
}

TEST(PopoutSkinStyleTest, OutlinesTakeTheirShapes) {
    core::PopoutSkin skin;
    const QRectF square(0, 0, 100, 100);

    skin.shape = core::SkinShape::polygon;
    skin.polygonSides = 3;
    skin.polygonRotation = 0;
    // With a radius of 50 around (50, 50) and the first corner at the top, the second is 120
    // degrees further on, at about (93.3, 75).
    const QPolygonF triangle = Corners(SkinWindowPath(skin, square));
    ASSERT_EQ(triangle.size(), 3);
    EXPECT_NEAR(triangle[0].x(), 50, 1e-9);  // straight above the centre
    EXPECT_NEAR(triangle[0].y(), 0, 1e-9);
    EXPECT_NEAR(triangle[1].y(), 75, 1e-9);  // then clockwise: lower right
    EXPECT_GT(triangle[1].x(), 50);

    skin.polygonSides = 6;
    skin.polygonRotation = 30;
    const QPolygonF hexagon = Corners(SkinWindowPath(skin, square));
    ASSERT_EQ(hexagon.size(), 6);
    // Sorting makes the check independent of the corner the path starts at. Turned by 30 degrees,
    // the heights are about 6.7, 50 and 93.3, each twice; without the turn a single corner would
    // sit at 0.
    std::vector<double> ys;
    for (const QPointF& corner : hexagon) ys.push_back(corner.y());
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], ys[1], 1e-9);  // flat top
    EXPECT_LT(ys[1] + 1, ys[2]);

    // The diameter is the shorter side, 289, and the circle is centred in the 400-pixel height.
    skin.shape = core::SkinShape::circle;
    const QRectF circle = SkinWindowPath(skin, QRectF(0, 0, 289, 400)).boundingRect();
    EXPECT_NEAR(circle.width(), 289, 0.01);
    EXPECT_NEAR(circle.height(), 289, 0.01);
    EXPECT_NEAR(circle.center().y(), 200, 0.01);

    // Two points are not an outline: the rounded rectangle stands in.
    skin.shape = core::SkinShape::path;
    skin.pathPoints = {{0, 0}, {1, 1}};
    skin.cornerRadius = 12;
    const QPainterPath fallback = SkinWindowPath(skin, square);
    EXPECT_EQ(fallback.boundingRect(), square);
    // The corner arc has its centre at (12, 12). The point (1, 1) is about 15.6 away, beyond the
    // radius of 12, and so lies outside, while (50, 1) is just inside the straight top edge.
    EXPECT_FALSE(fallback.contains(QPointF(1, 1)));
    EXPECT_TRUE(fallback.contains(QPointF(50, 1)));
}

TEST(PopoutSkinStyleTest, AWindowGlowInsetsTheOutlineAndHaloAndWidensTheMask) {
    core::PopoutSkin skin;
    skin.id = "glowing";
    // Square corners, no border and one fill for header and body leave a plain straight edge, so
    // the samples near it show only halo and fill.
    skin.cornerRadius = 0;
    skin.borderWidth = 0;
    skin.windowFill = core::SkinFill::Solid({0, 0, 255, 255});
    skin.headerFill = skin.windowFill;
    skin.windowGlow = core::SkinGlow{core::SkinColor{255, 0, 0, 255}, 4.0F};
    PopoutWindow popout(SkinFrom(skin), {});
    QImage image = Blank(popout.width(), popout.height());
    popout.render(&image);
    const int y = popout.height() / 2;
    // The samples fit an outline 4 pixels in, the size of the glow. A 6-pixel stroke centred on it
    // covers columns 1 to 6 and leaves column 0 clear, and the fill hides the stroke's inner half.
    // The expected alpha is 0.32 * 255, about 82.
    EXPECT_EQ(qAlpha(image.pixel(0, y)), 0);  // beyond the 6-pixel halo
    const QRgb halo = image.pixel(1, y);
    EXPECT_NEAR(qAlpha(halo), 82, 3);  // 32 % of an opaque glow
    EXPECT_GT(qRed(halo), qBlue(halo));
    EXPECT_EQ(QColor(image.pixel(5, y)), QColor(0, 0, 255));  // the fill starts at the inset

    // The mask reaches the stroke of width 8 around the outline: to the window's edge.
    EXPECT_TRUE(popout.mask().contains(QPoint(0, y)));
    EXPECT_TRUE(popout.mask().contains(QPoint(popout.width() - 1, y)));

    // Without a glow there is no inset, so the fill must reach column 0.
    skin.windowGlow.reset();
    PopoutWindow plain(SkinFrom(skin), {});
    QImage flat = Blank(plain.width(), plain.height());
    plain.render(&flat);
    EXPECT_EQ(QColor(flat.pixel(0, y)), QColor(0, 0, 255));
}

TEST(PopoutSkinStyleTest, TheDefaultSkinFollowsTheDesktopPalette) {
    // Samples two rows below the top of the body. geometry() is relative to the parent widget, and
    // its numbers are used here directly as window coordinates.
    auto fillAt = [](PopoutWindow& popout) {
        QImage image = Blank(popout.width(), popout.height());
        popout.render(&image);
        const QRect body = Peer::Body(popout)->geometry();
        return QColor(image.pixel(body.center().x(), body.top() + 2));
    };
    ScopedPalette light(QColor(240, 240, 240));
    PopoutWindow popout(ShippedSkin("com.kavo.console"), {});
    EXPECT_EQ(popout.Skin().windowFill.first, core::SkinRgba(0xD9D9D9FF));
    EXPECT_EQ(popout.Skin().primaryText, core::SkinRgba(0x1C1C1CFF));
    EXPECT_EQ(fillAt(popout), QColor(0xD9, 0xD9, 0xD9));
    // Fetched once and read again after ReapplySkin, so that call has to restyle the existing
    // labels. If it replaced them, this pointer would dangle.
    auto* title = popout.findChildren<QLabel*>().at(1);
    // Style sheets write alpha first, as #AARRGGBB, whereas SkinRgba takes it last: 0x1C1C1CFF
    // becomes #ff1c1c1c.
    EXPECT_EQ(title->styleSheet(), QStringLiteral("color: #ff1c1c1c;"));
    // Fields the desktop does not decide stay as the document says.
    EXPECT_EQ(popout.Skin().meterStyle, core::SkinMeterStyle::rows);

    {
        ScopedPalette dark(QColor(30, 30, 30));
        popout.ReapplySkin();
        // On a dark desktop these colours equal those of a default-constructed PopoutSkin, so
        // changing its defaults also changes this result.
        EXPECT_EQ(popout.Skin().windowFill.first, core::PopoutSkin{}.windowFill.first);
        EXPECT_EQ(popout.Skin().titleColor, core::PopoutSkin{}.titleColor);
        EXPECT_EQ(fillAt(popout), QColor(0x1E, 0x1E, 0x1E));
        EXPECT_EQ(title->styleSheet(), QStringLiteral("color: #ffebebf0;"));
    }
    // The inner guard has put the light palette back by now, and applying the skin again must undo
    // the dark colours.
    popout.ReapplySkin();
    EXPECT_EQ(fillAt(popout), QColor(0xD9, 0xD9, 0xD9));

    // Any other skin keeps its own colours whatever the desktop.
    PopoutWindow retro(ShippedSkin("retro"), {});
    EXPECT_EQ(retro.Skin().windowFill, ShippedSkin("retro").skin.windowFill);
}

TEST(PopoutSkinStyleTest, TheBadgeStyleWritesItsRadiusShortAndDropsAClearBorder) {
    core::PopoutSkin skin;
    skin.id = "badge";
    // Alpha 0 has to give no border at all, not a 1-pixel clear one.
    skin.badgeStroke = core::SkinColor{0, 0, 0, 0};
    skin.badgeCornerRadius = 4.0F;
    PopoutWindow whole(SkinFrom(skin), {});
    // The badge is the header's first label.
    const QString sheet = whole.findChildren<QLabel*>().front()->styleSheet();
    EXPECT_TRUE(sheet.contains(QStringLiteral("border: none;"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("border-radius: 4px;"))) << sheet.toStdString();

    skin.badgeStroke = core::SkinColor{255, 0, 0, 255};
    // A whole radius is written without decimals, as 4px above, while a fractional one keeps them,
    // as 2.5px. The opaque red stroke shows up as #ffff0000, alpha first.
    skin.badgeCornerRadius = 2.5F;
    PopoutWindow half(SkinFrom(skin), {});
    const QString stroked = half.findChildren<QLabel*>().front()->styleSheet();
    EXPECT_TRUE(stroked.contains(QStringLiteral("border: 1px solid #ffff0000;")))
        << stroked.toStdString();
    EXPECT_TRUE(stroked.contains(QStringLiteral("border-radius: 2.5px;")));
}

TEST(PopoutSkinStyleTest, ProcessRowsAreAsHighAsTheirTallerFontAndNeverUnderTheFloor) {
    QLabel name;
    QLabel value;
    QFont tiny = name.font();
    // Text this small comes nowhere near 34 pixels, so the first result can come only from the
    // floor at scale 2.0.
    tiny.setPixelSize(4);
    name.setFont(tiny);
    value.setFont(tiny);
    {
        ScopedDesignScale scale(2.0);
        EXPECT_EQ(ProcessRowHeight(&name, &value), 34);
    }
    QFont big = value.font();
    big.setPixelSize(40);
    value.setFont(big);
    // Only the value label grew and the name is still at 4 pixels, so the height must come from
    // the larger of the two. The scale of 2.0 ended with the block above.
    EXPECT_EQ(ProcessRowHeight(&name, &value), QFontMetrics(big).height());
}

}  // namespace
}  // namespace kavo::host::linux_client
