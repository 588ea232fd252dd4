/*
 * Draws LED readouts into a white image and reads the pixels back, so that text placement, the dot
 * grid and high-contrast drawing are judged by what appears. The fixture's helpers render around a
 * fixed centre, then cut out or scan single cells found from the measured digit advance. The last
 * test draws nothing and checks how the text colour is picked from the settings. Those settings
 * and the palette are shared state: tests write them before drawing, and the fixture resets them
 * after each test.
 */
#include "host/linux_client/widgets/led_readout.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

constexpr double kPixelSize = 40;
constexpr QPoint kCentre(300, 100);

class LedReadoutTest : public ::testing::Test {
  protected:
    // A failed assertion here skips the test body, so no readout is measured without its font.
    void SetUp() override {
        QFontDatabase::addApplicationFont(QStringLiteral(":/kavo/fonts/LED Dot-Matrix.ttf"));
        ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("LED Dot-Matrix")));
    }
    void TearDown() override {
        CurrentDesignMetrics() = DesignMetrics{};
        CurrentHighContrastPalette() = HighContrastPalette{};
    }

    // The readout on a white canvas.
    static QImage Draw(const QString& text, int cells) {
        QImage image(600, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawLedReadout(&painter, text, cells, kPixelSize, kCentre.x(), kCentre.y());
        return image;
    }

    // How wide the backing is: the columns on the centre row that are not the canvas.
    static int BackingWidth(const QImage& image) {
        int width = 0;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, kCentre.y()) != qRgb(255, 255, 255)) ++width;
        return width;
    }

    // The pixels of one cell of a readout of `cells` cells.
    static QImage Cell(const QImage& image, int cells, int cell) {
        const LedDigitMetrics metrics = MeasureLedDigits(kPixelSize);
        // The cells are centred as a group, so the first starts half the total advance left of the
        // centre. The product is halved, not the advance: five cells of an odd advance such as 31
        // start at 300 - 77 = 223, where halving first would give 225.
        const int left = kCentre.x() - cells * metrics.cellAdvance / 2 + cell * metrics.cellAdvance;
        // One pixel is trimmed on either side so that a neighbour's edge cannot make equal cells
        // differ.
        return image.copy(left + 1, kCentre.y() - 30, metrics.cellAdvance - 2, 60);
    }

    // Whether the cell's inner part holds any pixel other than `ground`.
    static bool CellHasInk(const QImage& image, int cells, int cell, QRgb ground) {
        const LedDigitMetrics metrics = MeasureLedDigits(kPixelSize);
        const int left = kCentre.x() - cells * metrics.cellAdvance / 2 + cell * metrics.cellAdvance;
        for (int x = left + 2; x < left + metrics.cellAdvance - 2; ++x)
            for (int y = kCentre.y() - 10; y <= kCentre.y() + 10; ++y)
                if (image.pixel(x, y) != ground) return true;
        return false;
    }
};

TEST_F(LedReadoutTest, TextIsRightAlignedInAtLeastTheMinimumCells) {
    const int advance = MeasureLedDigits(kPixelSize).cellAdvance;
    const struct {
        const char* text;
        int minimum, cells;
    } cases[] = {{"123", 5, 5}, {"1234567", 5, 7}, {"", 3, 3}};
    // The minimum pads but never truncates: "123" takes five cells while "1234567" grows to seven.
    // The backing is expected to be 8 px wider than its cells, give or take 2.
    for (const auto& c : cases)
        EXPECT_NEAR(BackingWidth(Draw(QString::fromLatin1(c.text), c.minimum)),
                    c.cells * advance + 8, 2)
            << c.text;
    EXPECT_EQ(Draw(QString(), 3), Draw(QStringLiteral("0"), 3)) << "empty reads 0";
    EXPECT_EQ(LedReadoutSize(0, kPixelSize), LedReadoutSize(1, kPixelSize));

    // "123" in five cells: the two leading cells show the dot grid only, the last a digit.
    const QImage image = Draw(QStringLiteral("123"), 5);
    EXPECT_TRUE(CellHasInk(image, 5, 0, qRgb(0, 0, 0))) << "dot grid behind an empty cell";
    // Right-aligned: "23" leaves the third cell bare, "124" differs in the last cell only.
    const QImage shorter = Draw(QStringLiteral("23"), 5);
    const QImage other = Draw(QStringLiteral("124"), 5);
    // In five cells "123" fills cells 2 to 4 and "23" fills 3 and 4, so cell 1 is bare in both
    // images and cell 2 only in the shorter one.
    EXPECT_EQ(Cell(shorter, 5, 1), Cell(image, 5, 1));
    EXPECT_EQ(Cell(shorter, 5, 1), Cell(shorter, 5, 2));
    EXPECT_NE(Cell(image, 5, 2), Cell(shorter, 5, 2));
    EXPECT_EQ(Cell(shorter, 5, 4), Cell(image, 5, 4));
    for (int cell = 0; cell < 4; ++cell) EXPECT_EQ(Cell(other, 5, cell), Cell(image, 5, cell));
    EXPECT_NE(Cell(other, 5, 4), Cell(image, 5, 4));
}

TEST_F(LedReadoutTest, HighContrastDrawsNoTexture) {
    HighContrastPalette& contrast = CurrentHighContrastPalette();
    contrast.active = true;
    contrast.background = QColor(10, 20, 30);
    contrast.foreground = QColor(250, 250, 0);
    const QImage image = Draw(QStringLiteral("123"), 5);
    // Cells 0 and 1 hold no digit, so a single dot of the grid would count as ink here.
    EXPECT_FALSE(CellHasInk(image, 5, 0, qRgb(10, 20, 30)));
    EXPECT_FALSE(CellHasInk(image, 5, 1, qRgb(10, 20, 30)));
    EXPECT_TRUE(CellHasInk(image, 5, 4, qRgb(10, 20, 30))) << "the digit in the foreground";
}

TEST_F(LedReadoutTest, TextColourFollowsTheDisplaySettings) {
    // High contrast wins over both other settings, a non-zero vfdTextChoice wins over displayMode,
    // and choice 0 lets the mode decide. Mode 5 shows all three levels: the palette's foreground,
    // then (255, 166, 0) through choice 1, then (255, 86, 76) on its own.
    const struct {
        bool highContrast;
        int vfdTextChoice, displayMode;
        QColor colour;
    } cases[] = {
        {true, 1, 5, QColor(250, 250, 0)},    {false, 1, 5, QColor(255, 166, 0)},
        {false, 2, 0, QColor(0, 255, 0)},     {false, 3, 1, QColor(0, 255, 255)},
        {false, 0, 0, QColor(0, 255, 255)},   {false, 0, 4, QColor(0, 255, 255)},
        {false, 0, 1, QColor(255, 255, 255)}, {false, 0, 2, QColor(0, 255, 0)},
        {false, 0, 3, QColor(255, 166, 0)},   {false, 0, 5, QColor(255, 86, 76)},
        {false, 0, 6, QColor(209, 86, 255)},
    };
    CurrentHighContrastPalette().foreground = QColor(250, 250, 0);
    for (const auto& c : cases) {
        CurrentHighContrastPalette().active = c.highContrast;
        CurrentDesignMetrics().vfdTextChoice = c.vfdTextChoice;
        CurrentDesignMetrics().displayMode = c.displayMode;
        EXPECT_EQ(DisplayTextColor(), c.colour) << c.vfdTextChoice << " " << c.displayMode;
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
