/*
 * Checks how the cells of a segmented meter are coloured, cached and drawn. Colour and texture
 * functions are compared with fixed expected values, while the caching tests paint through
 * PaintInto into a VfdCellLayerCache of their own and then read what the paint left there. The
 * last test grabs a whole meter widget instead and samples pixels at the cells its layout reports.
 * Design metrics and the high contrast palette are shared state, so the fixture sets defaults
 * before each test and restores the earlier values after it.
 */
#include "host/linux_client/widgets/vfd_cells.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/vfd_meter.h"

namespace kavo::host::linux_client {
namespace {

// Every case starts from the default display: colour mode, full saturation, no high contrast.
class VfdCellsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        savedMetrics_ = CurrentDesignMetrics();
        savedContrast_ = CurrentHighContrastPalette();
        CurrentDesignMetrics() = DesignMetrics{};
        CurrentHighContrastPalette() = HighContrastPalette{};
    }
    void TearDown() override {
        CurrentDesignMetrics() = savedMetrics_;
        CurrentHighContrastPalette() = savedContrast_;
    }

    // Paints cells into an image of `dpr` device pixels per pixel with the given state.
    static void PaintInto(double dpr, const std::vector<QRectF>& cells,
                          const std::vector<double>& afterglow, double bloom,
                          VfdCellLayerCache& cache) {
        QImage image(int(std::ceil(100 * dpr)), int(std::ceil(40 * dpr)),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        VfdCellPaintState state;
        state.color = QColor(54, 211, 102);
        state.bloomStrength = bloom;
        // The state keeps only a pointer, so the list has to outlive the PaintVfdCells call; the
        // caller's argument does.
        state.afterglow = &afterglow;
        state.windowColor = QColor(20, 20, 20);
        state.widgetSize = QSize(100, 40);
        PaintVfdCells(&painter, cells, state, cache);
    }

    DesignMetrics savedMetrics_;
    HighContrastPalette savedContrast_;
};

TEST_F(VfdCellsTest, PhosphorPaletteFollowsTheWorkedExamples) {
    const struct {
        QColor input;
        QColor glow, body;
        double glowFactor, sheenFactor;
    } cases[] = {
        {QColor(54, 211, 102), QColor(35, 235, 96), QColor(29, 191, 78), 1.0, 0.8},
        {QColor(0, 120, 255), QColor(0, 120, 255), QColor(0, 120, 255), 1.5, 1.0},
        {QColor(255, 200, 0), QColor(255, 200, 0), QColor(217, 170, 0), 1.0, 0.6},
        {QColor(128, 128, 128), QColor(128, 128, 128), QColor(128, 128, 128), 1.0, 1.0},
    };
    for (const auto& c : cases) {
        const VfdPhosphorPalette p = MakeVfdPhosphorPalette(c.input);
        const std::string name = c.input.name().toStdString();
        EXPECT_EQ(p.glow.rgb(), c.glow.rgb()) << name << " glow " << p.glow.name().toStdString();
        EXPECT_EQ(p.body.rgb(), c.body.rgb()) << name << " body " << p.body.name().toStdString();
        EXPECT_DOUBLE_EQ(p.glowFactor, c.glowFactor) << name;
        EXPECT_DOUBLE_EQ(p.sheenFactor, c.sheenFactor) << name;
    }
    const VfdPhosphorPalette green = MakeVfdPhosphorPalette(QColor(54, 211, 102));
    EXPECT_EQ(green.sheen.rgb(), QColor(92, 209, 128).rgb());
    EXPECT_EQ(green.outline.rgb(), QColor(112, 242, 152).rgb());
    // The flag picks between two kinds of unlit cell: without it the green keeps its hue at
    // roughly a fifth of its strength, 211 becoming 40, and with it the cell is a neutral grey.
    EXPECT_EQ(UnlitCellColor(QColor(54, 211, 102), false).rgb(), QColor(10, 40, 19).rgb());
    EXPECT_EQ(UnlitCellColor(QColor(54, 211, 102), true).rgb(), QColor(150, 150, 150).rgb());
}

// The ramp is not blended: a position from 0 to 1 selects one of 16 fixed colours by its whole
// sixteenth. With ten cells, cell 3 has its centre at 0.35, and 0.35 times 16 is 5.6, so it takes
// step 5. The last three steps share a colour, so picks among them look alike.
TEST_F(VfdCellsTest, RampHasSixteenStepsAndTenCellsPickEvery1point6th) {
    const QColor steps[16] = {
        {48, 209, 88},  {71, 210, 79},  {94, 210, 71},  {117, 211, 62},
        {140, 211, 53}, {163, 212, 45}, {186, 212, 36}, {209, 213, 27},
        {232, 213, 19}, {255, 214, 10}, {255, 175, 23}, {255, 137, 36},
        {255, 98, 48},  {255, 69, 58},  {255, 69, 58},  {255, 69, 58},
    };
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(ColorKeyedRampColor((i + 0.5) / 16).rgb(), steps[i].rgb()) << i;
    const int tenCells[10] = {0, 2, 4, 5, 7, 8, 10, 12, 13, 15};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ColorKeyedRampColor((i + 0.5) / 10).rgb(), steps[tenCells[i]].rgb()) << i;
    // Positions outside the range take the nearest end. Exactly 1.0 needs this too, since 1.0
    // times 16 would name a seventeenth step.
    EXPECT_EQ(ColorKeyedRampColor(-0.5).rgb(), steps[0].rgb());
    EXPECT_EQ(ColorKeyedRampColor(1.0).rgb(), steps[15].rgb());
    EXPECT_EQ(ColorKeyedRampColor(7.0).rgb(), steps[15].rgb());
}

TEST_F(VfdCellsTest, SpriteListIsEmptiedBeforeTheFortyNinthKey) {
    VfdCellLayerCache cache;
    const std::vector<double> lit{1.0};
    // 0.875 is the strongest bloom whose glow still fits sprites for a green meter.
    for (int i = 0; i < 48; ++i)
        PaintInto(1, {QRectF(10 + i / 64.0, 10, 8, 12)}, lit, 0.875, cache);
    // Each shift of 1/64 pixel made a sprite of its own, so the position within a pixel is part of
    // the key.
    EXPECT_EQ(cache.sprites.size(), 48u);
    PaintInto(1, {QRectF(10 + 47 / 64.0, 10, 8, 12)}, lit, 0.875, cache);
    EXPECT_EQ(cache.sprites.size(), 48u) << "a known key adds nothing";
    // The new key finds the list full, so all 48 entries go and only the new sprite remains; it is
    // not just one old entry that makes room.
    PaintInto(1, {QRectF(10 + 48 / 64.0, 10, 8, 12)}, lit, 0.875, cache);
    EXPECT_EQ(cache.sprites.size(), 1u);
    // Full bloom clips layer 2 of the glow, so such cells are drawn directly.
    VfdCellLayerCache strong;
    PaintInto(1, {QRectF(10, 10, 8, 12)}, lit, 1.0, strong);
    EXPECT_TRUE(strong.sprites.empty());
}

TEST_F(VfdCellsTest, UnlitLayerFollowsTheDeviceScaleAndFractionalScalesDrawDirectly) {
    VfdCellLayerCache cache;
    const std::vector<QRectF> cells{QRectF(10, 10, 8, 12), QRectF(20, 10, 8, 12)};
    const std::vector<double> lit{1.0, 0.0};
    PaintInto(2, cells, lit, 0.875, cache);
    EXPECT_EQ(cache.deviceScale, 2);
    EXPECT_EQ(cache.unlitLayer.size(), QSize(200, 80));
    // Going to scale 1 replaces the unlit layer, as the cache holds just one, but the sprite made
    // at scale 2 stays, which gives the two counted below.
    PaintInto(1, cells, lit, 0.875, cache);
    EXPECT_EQ(cache.deviceScale, 1);
    EXPECT_EQ(cache.unlitLayer.size(), QSize(100, 40));
    EXPECT_EQ(cache.sprites.size(), 2u) << "one sprite per device scale";

    VfdCellLayerCache direct;
    PaintInto(1.5, cells, lit, 0.875, direct);
    EXPECT_EQ(direct.deviceScale, 0);
    EXPECT_TRUE(direct.unlitLayer.isNull());
    EXPECT_TRUE(direct.sprites.empty());
}

TEST_F(VfdCellsTest, HighContrastDrawsFaintUnlitCellsAndNoTexture) {
    HighContrastPalette& contrast = CurrentHighContrastPalette();
    contrast.active = true;
    contrast.background = Qt::black;
    contrast.foreground = Qt::white;
    contrast.accent = Qt::yellow;
    contrast.dim = QColor(128, 128, 128);
    contrast.faint = QColor(60, 60, 60);
    VfdCellLayerCache cache;
    // An afterglow of 0 makes the only cell a dark one, so the recorded unlit colour has to be the
    // palette's faint colour and not a tint of the green.
    PaintInto(1, {QRectF(10, 10, 8, 12)}, {0.0}, 1.0, cache);
    ASSERT_EQ(cache.unlitColors.size(), 1u);
    EXPECT_EQ(cache.unlitColors[0], QColor(60, 60, 60));
    EXPECT_TRUE(VfdGridTexture(QColor(255, 255, 255)).isNull());
}

TEST_F(VfdCellsTest, GridTextureIsRecolouredByLumaAndIgnoresAlpha) {
    const QImage& white = VfdGridTexture(QColor(255, 255, 255));
    ASSERT_EQ(white.size(), QSize(45, 62));
    const QRgb dot = white.pixel(4, 4);
    const QRgb ground = white.pixel(8, 8);
    for (int channel : {qRed(dot), qGreen(dot), qBlue(dot)}) EXPECT_NEAR(channel, 36, 1);
    for (int channel : {qRed(ground), qGreen(ground), qBlue(ground)}) EXPECT_NEAR(channel, 3, 1);
    // Comparing addresses rather than pixels shows that both calls return the same kept image, so
    // alpha takes no part in the lookup.
    EXPECT_EQ(&VfdGridTexture(QColor(255, 0, 0, 255)), &VfdGridTexture(QColor(255, 0, 0, 10)));
    // A reference handed out earlier survives later colours.
    const QImage* first = &VfdGridTexture(QColor(1, 2, 3));
    // Enough new colours to make a growing vector of images move its elements, which would change
    // the address compared below.
    for (int i = 0; i < 64; ++i) VfdGridTexture(QColor(i, 100, 200));
    EXPECT_EQ(first, &VfdGridTexture(QColor(1, 2, 3)));
}

TEST_F(VfdCellsTest, GrabbedMeterShowsLitUnlitAndGlow) {
    VfdMeterWidget meter(Qt::Horizontal);
    meter.resize(300, 36);
    meter.SetReadoutVisible(false);
    // Without animation the first paint shows the value at once: half of 27 cells is 13.5, rounded
    // up to 14 lit cells, so cell 2 is lit and cell 26 dark.
    meter.SetFrameRate(0);
    QPalette dark = meter.palette();
    dark.setColor(QPalette::Window, QColor(8, 8, 8));
    meter.setPalette(dark);
    meter.setAutoFillBackground(true);
    meter.SetValue(50.0);
    const QImage image = meter.grab().toImage();
    const std::vector<QRectF> cells = meter.Layout().cells;
    ASSERT_EQ(cells.size(), 27u);

    const QRgb lit = image.pixel(cells[2].center().toPoint());
    EXPECT_GT(qGreen(lit), 150);
    EXPECT_GT(qGreen(lit), qRed(lit) + 80);
    EXPECT_GT(qGreen(lit), qBlue(lit) + 60);
    const QRgb unlit = image.pixel(cells[26].center().toPoint());
    EXPECT_NEAR(qRed(unlit), 10, 3);
    EXPECT_NEAR(qGreen(unlit), 40, 3);
    EXPECT_NEAR(qBlue(unlit), 19, 3);
    // The cells start at y 12 here, so this reads row 8, four pixels above a lit cell. The ground
    // sample lies above the dark last cell, far from the lit ones, so the extra green comes from
    // the glow.
    const QRgb besideLit = image.pixel(cells[2].center().toPoint().x(), int(cells[2].top()) - 4);
    const QRgb ground = image.pixel(cells[26].center().toPoint().x(), 2);
    EXPECT_GT(qGreen(besideLit), qGreen(ground) + 10);
}

}  // namespace
}  // namespace kavo::host::linux_client
