/*
 * Checks how page icon specs are looked up, rendered and remembered by widgets. PageIconSpec turns
 * a page index into a four-entry variant list, RenderTintedIcon turns such a list into a QIcon,
 * and the button, label and retint helpers are tested on real widgets. Rendering depends on
 * process-wide design metrics and a process-wide contrast palette, so the fixture saves both
 * before a test and puts them back afterwards. Colours are compared through the most opaque pixel
 * of the rendered image.
 */
#include "host/linux_client/remote/icon_descriptors.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

// Restores the process-wide display state a test changed.
class IconSpecTest : public ::testing::Test {
  protected:
    void TearDown() override {
        CurrentDesignMetrics() = savedMetrics_;
        CurrentHighContrastPalette() = savedContrast_;
    }
    // The colour of the most opaque pixel, without its alpha; black for an empty image.
    static QRgb OpaquePixel(const QImage& image) {
        // Starts at alpha 0 and is replaced only by a strictly higher alpha, so clear pixels never
        // win and the first of several equally opaque pixels is kept.
        QColor best(Qt::transparent);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > best.alpha()) best = image.pixelColor(x, y);
        // rgb() sets alpha to 255, so the result compares directly with another colour's rgb()
        // even when the best pixel is partly transparent.
        return best.rgb();
    }

    // Both copies are taken while the fixture is constructed, before the test body can change the
    // originals.
    DesignMetrics savedMetrics_ = CurrentDesignMetrics();
    HighContrastPalette savedContrast_ = CurrentHighContrastPalette();
};

TEST_F(IconSpecTest, PageIconTable) {
    const QString icons = QStringLiteral(":/kavo/icons/");
    // Kind -1 does not by itself mean artwork: index 13 has it with an empty path. The indices -1,
    // 99 and 103, outside the ranges listed here, get kind 6 without a path, just as 12 and 14 do.
    const struct {
        int index;
        QString path;
        int kind;
    } cases[] = {
        {0, icons + "home_24_regular.svg", -1},
        {6, icons + "wrench_24_regular.svg", -1},
        {7, QString(), -2},
        {8, QString(), 3},
        {12, QString(), 6},
        {13, QString(), -1},
        {14, QString(), 6},
        {-1, QString(), 6},
        {99, QString(), 6},
        {100, icons + "settings_24_regular.svg", -1},
        {101, icons + "navigation_24_regular.svg", -1},
        {102, icons + "arrow_clockwise_24_regular.svg", -1},
        {103, QString(), 6},
    };
    for (const auto& c : cases) {
        const IconSpec spec = PageIconSpec(c.index);
        // Fatal, because the checks below index entries 0 to 3.
        ASSERT_EQ(spec.size(), 4);
        // A glyph spec carries an empty path, never a null variant.
        EXPECT_EQ(spec[0].typeId(), QMetaType::QString) << c.index;
        EXPECT_EQ(spec[0].toString(), c.path) << c.index;
        EXPECT_EQ(spec[1].toInt(), c.kind) << c.index;
        EXPECT_EQ(spec[2].value<QColor>(), QColor(0x73, 0x7B, 0x84)) << c.index;
        EXPECT_EQ(spec[3].toInt(), 24) << c.index;
    }
}

TEST_F(IconSpecTest, EveryPageArtworkIsEmbeddedAndRenders) {
    for (int index : {0, 1, 2, 3, 4, 5, 6, 100, 101, 102}) {
        const QString path = PageIconSpec(index)[0].toString();
        // isValid() is false when the resource is not compiled in or is not readable SVG, so a
        // path that is right in the table but missing from the resources shows up here.
        QSvgRenderer renderer(path);
        EXPECT_TRUE(renderer.isValid()) << path.toStdString();
        const QImage image = RenderTintedIcon(PageIconSpec(index)).pixmap(24).toImage();
        EXPECT_NE(OpaquePixel(image), 0u) << path.toStdString();
    }
}

TEST_F(IconSpecTest, ArtworkIsTintedInTheDisplayColour) {
    const QImage image = RenderTintedIcon(PageIconSpec(0)).pixmap(24).toImage();
    EXPECT_EQ(QColor(OpaquePixel(image)).rgb(), QColor(0x73, 0x7B, 0x84).rgb());
}

TEST_F(IconSpecTest, LargeGlyphsKeepTheirDesignSizeWhateverTheSpecSays) {
    for (double scale : {1.0, 1.5}) {
        CurrentDesignMetrics().uiScale = scale;
        // The design size of these two kinds is 24, so 24 pixels are expected at scale 1.0 and 36
        // at 1.5.
        const int expected = int(std::lround(24 * scale));
        for (int kind : {-1, -2}) {
            // One size below 24 and one above it, so a size taken from the spec would show in
            // either direction.
            for (int size : {14, 40}) {
                const QIcon icon = RenderTintedIcon(MakeGlyphIconSpec(kind, Qt::red, size));
                const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
                ASSERT_FALSE(sizes.isEmpty());
                EXPECT_EQ(sizes.front(), QSize(expected, expected)) << kind << " " << size;
            }
        }
        // A line-art glyph follows its spec.
        const QIcon glyph = RenderTintedIcon(MakeGlyphIconSpec(6, Qt::red, 14));
        // Here the spec's 14 is scaled: 14 at 1.0 and 21 at 1.5.
        EXPECT_EQ(glyph.availableSizes(QIcon::Normal, QIcon::Off).front(),
                  QSize(int(std::lround(14 * scale)), int(std::lround(14 * scale))));
    }
}

TEST_F(IconSpecTest, SpecWithPathRendersTheArtworkNotTheGauge) {
    const QImage artwork =
        RenderTintedIcon(MakeIconSpec(PageIconSpec(0)[0].toString(), 24)).pixmap(24).toImage();
    // Both specs ask for size 24, so the images differ by what is drawn and not by the size
    // requested.
    const QImage gauge =
        RenderTintedIcon(MakeGlyphIconSpec(-1, QColor(0x73, 0x7B, 0x84), 24)).pixmap(24).toImage();
    EXPECT_NE(artwork, gauge);
}

TEST_F(IconSpecTest, HighContrastAddsSelectedAndOnInHighlightedText) {
    const IconSpec spec = PageIconSpec(3);
    // Before the contrast palette is set, the icon holds no pixmap of its own for Selected.
    EXPECT_TRUE(RenderTintedIcon(spec).availableSizes(QIcon::Selected, QIcon::Off).isEmpty());

    HighContrastPalette& contrast = CurrentHighContrastPalette();
    // Assigning through the reference changes the process-wide palette. It has to happen before
    // the second RenderTintedIcon, because the colours go into the pixmaps at that point.
    contrast = {Qt::black, Qt::white, Qt::yellow, Qt::black, Qt::gray, Qt::darkGray, true};
    const QColor highlighted = QApplication::palette().color(QPalette::HighlightedText);
    const QIcon icon = RenderTintedIcon(spec);
    for (auto [mode, state] : {std::pair{QIcon::Selected, QIcon::Off},
                               {QIcon::Selected, QIcon::On},
                               {QIcon::Normal, QIcon::On},
                               {QIcon::Active, QIcon::On}}) {
        // QIcon falls back to another mode or state when a pixmap is missing, so pixmap() alone
        // would not show that this one was added. availableSizes does.
        ASSERT_FALSE(icon.availableSizes(mode, state).isEmpty()) << mode << " " << state;
        const QImage image = icon.pixmap(QSize(24, 24), mode, state).toImage();
        EXPECT_EQ(QColor(OpaquePixel(image)).rgb(), highlighted.rgb()) << mode << " " << state;
    }
    // The plain state keeps the display colour, here the grey mapped onto the palette.
    const QImage normal = icon.pixmap(QSize(24, 24), QIcon::Normal, QIcon::Off).toImage();
    EXPECT_EQ(QColor(OpaquePixel(normal)).rgb(),
              MapToHighContrast(QColor(0x73, 0x7B, 0x84), contrast).rgb());
}

TEST_F(IconSpecTest, SecondButtonIconKeepsTheFirstDesignSize) {
    CurrentDesignMetrics().uiScale = 1.5;
    QPushButton button;
    button.setIconSize(QSize(16, 16));
    // The design size comes from the button's own icon size, 16, and not from the 24 in the spec.
    // Scaled by 1.5, it becomes 24.
    SetTintedButtonIcon(&button, PageIconSpec(102));
    EXPECT_EQ(button.property("kavoDesignIconSize").toInt(), 16);
    EXPECT_EQ(button.iconSize(), QSize(24, 24));
    EXPECT_EQ(button.property("kavoTintedIcon").toList(), PageIconSpec(102));

    // The button's icon size is now the scaled 24. Taking that as the design size again would give
    // 36, so the second call has to use the 16 kept in the property.
    SetTintedButtonIcon(&button, PageIconSpec(101));
    EXPECT_EQ(button.property("kavoDesignIconSize").toInt(), 16);
    EXPECT_EQ(button.iconSize(), QSize(24, 24));
    EXPECT_EQ(button.property("kavoTintedIcon").toList(), PageIconSpec(101));
}

TEST_F(IconSpecTest, RetintRendersRememberedIconsInTheNewMode) {
    QWidget root;
    // The label is a child of root, which deletes it and through which RetintWidgetTree reaches
    // it.
    auto* label = new QLabel(&root);
    SetTintedLabelIcon(label, MakeGlyphIconSpec(6, QColor(0, 255, 0), 18));
    EXPECT_EQ(label->pixmap().deviceIndependentSize().toSize(), QSize(18, 18));
    EXPECT_EQ(QColor(OpaquePixel(label->pixmap().toImage())).rgb(), QColor(0, 255, 0).rgb());

    // The label still shows its green pixmap after this assignment. The retint renders a new one
    // from the spec stored with the label.
    CurrentDesignMetrics().displayMode = 1;
    RetintWidgetTree(&root);
    // Pure green in mono is the grey of its luma, 149.
    EXPECT_EQ(QColor(OpaquePixel(label->pixmap().toImage())).rgb(), QColor(149, 149, 149).rgb());
}

}  // namespace
}  // namespace kavo::host::linux_client
