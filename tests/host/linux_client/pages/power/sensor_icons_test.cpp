/*
 * Checks the colours chosen for sensor devices and groups, and the icons drawn for each kind. The
 * colour functions take a number and a palette but also depend on the global design metrics and
 * high contrast palette, which decide whether a base colour is darkened, kept or replaced. The
 * fixture resets both globals after each test; the icon test passes its colour directly and counts
 * visible pixels.
 */
#include "host/linux_client/pages/power/sensor_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "core/telemetry/hardware_telemetry_frame.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

// The Window colour makes the palette light or dark for the code under test, and Text is the
// colour that text-coloured entries must return.
QPalette PaletteWithWindow(const QColor& window, const QColor& text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Text, text);
    return palette;
}

class SensorIconColors : public ::testing::Test {
  protected:
    void TearDown() override {
        CurrentDesignMetrics() = DesignMetrics{};
        CurrentHighContrastPalette() = HighContrastPalette{};
    }
    const QPalette light_ = PaletteWithWindow(QColor(240, 240, 240), Qt::black);
    const QPalette dark_ = PaletteWithWindow(QColor(30, 30, 30), Qt::white);
    const int gpu_ = int(core::TelemetryDeviceKind::gpu);
    // The GPU's base colour, expected unchanged on a dark window.
    const QColor gpuColor_ = QColor(57, 177, 255);
};

TEST_F(SensorIconColors, LightWindowsDarkenUntintedModesOnly) {
    // darker(128) divides the HSV value by 1.28, so the brightest channel, 255, drops to about
    // 199.
    EXPECT_EQ(SensorDeviceColor(gpu_, light_), gpuColor_.darker(128));
    EXPECT_EQ(SensorDeviceColor(gpu_, dark_), gpuColor_);
    CurrentDesignMetrics().displayMode = 2;  // green
    EXPECT_EQ(SensorDeviceColor(gpu_, light_), gpuColor_);
    CurrentDesignMetrics().displayMode = 1;  // mono is not a tint
    EXPECT_EQ(SensorDeviceColor(gpu_, light_), gpuColor_.darker(128));
}

TEST_F(SensorIconColors, HighContrastTakesAPaletteColour) {
    HighContrastPalette& palette = CurrentHighContrastPalette();
    palette.background = Qt::black;
    palette.foreground = Qt::white;
    palette.accent = Qt::yellow;
    palette.highlightedText = Qt::black;
    palette.dim = QColor(160, 160, 160);
    palette.faint = QColor(90, 90, 90);
    palette.active = true;
    // Which palette colour is picked stays open; one of the five is enough. The GPU's base colour
    // is none of them, so ignoring high contrast would fail.
    for (const QColor& color : {SensorDeviceColor(gpu_, light_),
                                SensorGroupColor(int(core::TelemetryMetricGroup::clocks), dark_)}) {
        EXPECT_TRUE(color == palette.background || color == palette.foreground ||
                    color == palette.accent || color == palette.dim || color == palette.faint)
            << color.name().toStdString();
    }
}

TEST_F(SensorIconColors, TextColouredEntriesFollowThePaletteAndUnknownNumbersHaveNone) {
    EXPECT_EQ(SensorGroupColor(0, dark_), QColor(Qt::white));
    EXPECT_EQ(SensorDeviceColor(13, dark_), QColor(Qt::white));
    EXPECT_EQ(SensorGroupColor(0, light_), QColor(Qt::black));
    // An invalid QColor lets a caller tell "no colour" from black.
    EXPECT_FALSE(SensorGroupColor(12, dark_).isValid());
    EXPECT_FALSE(SensorDeviceColor(14, dark_).isValid());
}

// Both resolutions of every drawing, each showing ink; a kind past the table stays empty.
TEST(SensorIcons, EveryKindHasBothPixmapsAndUnknownKindsAreBlank) {
    const auto inked = [](const QIcon& icon, int side) {
        // Asks for 16 logical pixels at a ratio of side / 16, so side 32 means ratio 2 and a
        // 32-pixel image. A wrong size returns -1, which fails both the ink and the blank checks.
        const QImage image = icon.pixmap(QSize(16, 16), side / 16.0).toImage();
        if (image.size() != QSize(side, side)) return -1;
        int count = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) count += qAlpha(image.pixel(x, y)) > 0;
        return count;
    };
    for (int kind = 0; kind <= 23; ++kind) {
        const QIcon icon = RenderSensorIcon(kind, QColor(54, 211, 102));
        EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)})) << kind;
        const int small = inked(icon, 16), large = inked(icon, 32);
        if (kind <= kSensorIconGeneral) {
            EXPECT_GT(small, 0) << kind;
            // Twice the side gives four times the pixels, so the same drawing must cover more of
            // them.
            EXPECT_GT(large, small) << kind;
        } else {
            EXPECT_EQ(small, 0);
            EXPECT_EQ(large, 0);
        }
    }
}

}  // namespace
}  // namespace kavo::host::linux_client
