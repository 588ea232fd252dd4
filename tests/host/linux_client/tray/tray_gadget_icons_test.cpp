/*
 * Compares the painted tray meters with expected colours pixel by pixel, and covers the bucketing,
 * tooltips and icons that go with them. A test fills in readings, paints them into a picture of
 * its own and reads back single pixels or the height of a filled column. On the 12 interior rows
 * of the 16-pixel picture a height is 12 × percent / 100 + 0.5, truncated. The last test compares
 * the icon given to Qt with the painter's output, which ties the earlier pixel checks to what the
 * icon holds.
 */
#include "host/linux_client/tray/tray_gadget_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <vector>

namespace kavo::host::linux_client {
namespace {

// Colours are 0xAARRGGBB, the layout of QImage::Format_ARGB32. All of these are opaque, while the
// margin outside the frame is expected to be 0, fully transparent.
constexpr std::uint32_t kFrame = 0xFF8E959E;
constexpr std::uint32_t kInterior = 0xFF11151A;
constexpr std::uint32_t kTrack = 0xFF1E242C;
constexpr std::uint32_t kGreen = 0xFF34C759;
constexpr std::uint32_t kAmber = 0xFFFFCC00;
constexpr std::uint32_t kRed = 0xFFFF3B30;
constexpr std::uint32_t kBlue = 0xFF32ADE6;
constexpr std::uint32_t kGpu = 0xFF007AFF;

// One painted picture, read by pixel.
struct Picture {
    // The buffer starts with a colour no test expects, so a pixel the painter skips cannot pass
    // for a cleared or a painted one.
    Picture(int side, TrayGadget gadget, const TrayGadgetReadings& readings)
        : side(side), words(std::size_t(side * side), 0xDEADBEEF) {
        PaintTrayGadgetPixels(words.data(), words.size(), side, side, gadget, readings);
    }
    // Rows follow each other from the top, so y grows downwards. Nothing checks the range: both
    // coordinates must be from 0 to side - 1.
    std::uint32_t At(int x, int y) const { return words[std::size_t(y * side + x)]; }
    int side;
    std::vector<std::uint32_t> words;
};

// The 16-pixel picture's interior is 12 pixels square at (2, 2); its bottom row is y = 13.
constexpr int kLeft16 = 2;
constexpr int kBottom16 = 13;

// How many interior rows of `column` (counted from the interior's left) are not background,
// reading up from the bottom of a 16-pixel picture.
int FilledRows16(const Picture& p, int column, std::uint32_t background = kInterior) {
    // Counting stops at the first background pixel, so anything above a gap is not seen. The limit
    // of 12 keeps the loop inside the interior; the frame above it would otherwise count as
    // filled.
    int rows = 0;
    while (rows < 12 && p.At(kLeft16 + column, kBottom16 - rows) != background) ++rows;
    return rows;
}

TEST(TrayGadgetPainterTest, FrameAndInteriorAtEverySize) {
    struct Case {
        int side, frameAt, frameSide, interiorAt, interiorSide;
    };
    // Every row fits a margin of side / 12 and a border of side / 16 in integer division. For side
    // 48 that is 4 and 3, so the interior starts at 4 + 3 = 7 and measures 48 - 2 × 7 = 34.
    const Case cases[] = {{16, 1, 14, 2, 12}, {20, 1, 18, 2, 16}, {22, 1, 20, 2, 18},
                          {24, 2, 20, 3, 18}, {32, 2, 28, 4, 24}, {48, 4, 40, 7, 34},
                          {64, 5, 54, 9, 46}};
    const TrayGadgetReadings empty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        for (int g = 0; g < kTrayGadgetCount; ++g) {
            const Picture p(c.side, TrayGadget(g), empty);
            const int frameEnd = c.frameAt + c.frameSide - 1;
            const int interiorEnd = c.interiorAt + c.interiorSide - 1;
            // The checks walk the diagonal: margin, frame corner, last border pixel, interior, and
            // the same outwards on the far side. An error of one pixel in either position or size
            // hits a wrong colour.
            EXPECT_EQ(p.At(c.frameAt - 1, c.frameAt - 1), 0u);
            EXPECT_EQ(p.At(c.frameAt, c.frameAt), kFrame);
            EXPECT_EQ(p.At(frameEnd, frameEnd), kFrame);
            EXPECT_EQ(p.At(frameEnd + 1, frameEnd + 1), 0u);
            EXPECT_EQ(p.At(c.interiorAt - 1, c.interiorAt - 1), kFrame);
            // Empty readings leave the whole interior dark.
            for (int y = c.interiorAt; y <= interiorEnd; ++y)
                for (int x = c.interiorAt; x <= interiorEnd; ++x)
                    ASSERT_EQ(p.At(x, y), kInterior) << x << "," << y;
            EXPECT_EQ(p.At(interiorEnd + 1, interiorEnd + 1), kFrame);
        }
    }
}

TEST(TrayGadgetPainterTest, WritesNothingIntoATooSmallBuffer) {
    // One word short of the 16 that a 4 × 4 picture needs. The next two calls have room enough but
    // a zero or negative dimension, which must leave the buffer alone too.
    std::vector<std::uint32_t> words(15, 7u);
    PaintTrayGadgetPixels(words.data(), words.size(), 4, 4, TrayGadget::CpuMeter, {});
    PaintTrayGadgetPixels(words.data(), words.size(), 0, 3, TrayGadget::CpuMeter, {});
    PaintTrayGadgetPixels(words.data(), words.size(), 3, -1, TrayGadget::CpuMeter, {});
    EXPECT_EQ(words, std::vector<std::uint32_t>(15, 7u));
    // Too small for an interior: cleared, nothing drawn.
    PaintTrayGadgetPixels(words.data(), words.size(), 3, 3, TrayGadget::CpuMeter, {});
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[4], 0u);
    // A 3 × 3 picture owns words 0 to 8 only, so the rest of a longer buffer keeps its content.
    EXPECT_EQ(words[9], 7u);
}

TEST(TrayGadgetPainterTest, CpuMeterFillsFromGreenAtTheBottomToRedAtTheTop) {
    TrayGadgetReadings r;
    // The plain formula gives 12 × 0.001 + 0.5 = 0.512, truncated to no row, yet one is expected:
    // a load above zero stays visible.
    r.cpuPercent = 0.1;
    const Picture low(16, TrayGadget::CpuMeter, r);
    EXPECT_EQ(FilledRows16(low, 0), 1);
    for (int x = 0; x < 12; ++x) EXPECT_EQ(low.At(kLeft16 + x, kBottom16), kGreen);

    // Listed from the bottom up. A row's colour depends on its height, running from green through
    // amber to red. Row 5 lies at 5/11 of the way up, thus 10/11 of the way from green to amber:
    // its red part is 52 + 203 × 10/11 = 236.5, rounded to 0xED. Pure amber would fall between
    // rows 5 and 6 and so does not appear.
    const std::uint32_t rows[12] = {0xFF34C759, 0xFF59C849, 0xFF7EC939, 0xFFA3CA28,
                                    0xFFC8CB18, 0xFFEDCC08, 0xFFFFBF04, 0xFFFFA40D,
                                    0xFFFF8A16, 0xFFFF701F, 0xFFFF5527, 0xFFFF3B30};
    // A figure above 100 must paint the same full meter and not run into the frame.
    for (const double full : {100.0, 150.0}) {
        r.cpuPercent = full;
        const Picture p(16, TrayGadget::CpuMeter, r);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(p.At(kLeft16, kBottom16 - i), rows[i]) << "row " << i;
            EXPECT_EQ(p.At(kLeft16 + 11, kBottom16 - i), rows[i]) << "row " << i;
        }
    }
    // The one-row minimum is for positive loads; a negative figure draws nothing.
    r.cpuPercent = -3.0;
    EXPECT_EQ(FilledRows16(Picture(16, TrayGadget::CpuMeter, r), 0), 0);
    r.cpuPercent = 50.0;  // 12 × 0.5 + 0.5 = 6.5 rows, truncated
    EXPECT_EQ(FilledRows16(Picture(16, TrayGadget::CpuMeter, r), 0), 6);
}

TEST(TrayGadgetPainterTest, SsdAndMemoryBarsTakeTheirColourFromThresholds) {
    struct Case {
        TrayGadget gadget;
        double value;
        std::optional<double> pressure;
        std::uint32_t color;
    };
    // Free space is red below 10, amber from 10 and green from 20. For memory the fill stays at 50
    // percent in all four cases, so only the pressure can change the colour, and a missing
    // pressure gives green.
    const Case cases[] = {
        {TrayGadget::SsdSpace, 9.9, {}, kRed},        {TrayGadget::SsdSpace, 10.0, {}, kAmber},
        {TrayGadget::SsdSpace, 19.9, {}, kAmber},     {TrayGadget::SsdSpace, 20.0, {}, kGreen},
        {TrayGadget::MemoryUsed, 50.0, 85.0, kRed},   {TrayGadget::MemoryUsed, 50.0, 60.0, kAmber},
        {TrayGadget::MemoryUsed, 50.0, 59.9, kGreen}, {TrayGadget::MemoryUsed, 50.0, {}, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TrayGadgetReadings r;
        (c.gadget == TrayGadget::SsdSpace ? r.rootFreePercent : r.memoryUsedPercent) = c.value;
        r.memoryPressurePercent = c.pressure;
        const Picture p(16, c.gadget, r);
        EXPECT_EQ(p.At(kLeft16, kBottom16), c.color);
        EXPECT_EQ(p.At(kLeft16 + 11, kBottom16), c.color);
        // The height follows the value and not the colour: 9.9 gives 1.688 and 10.0 gives 1.7,
        // both one row, although the first is red and the second amber.
        EXPECT_EQ(FilledRows16(p, 0), int(12 * c.value / 100 + 0.5));
    }
    // Pressure alone draws nothing.
    TrayGadgetReadings pressureOnly;
    pressureOnly.memoryPressurePercent = 90.0;
    EXPECT_EQ(FilledRows16(Picture(16, TrayGadget::MemoryUsed, pressureOnly), 0), 0);
}

TEST(TrayGadgetPainterTest, CpuCoresDrawOneColumnPerProcessorBesidePlainInterior) {
    TrayGadgetReadings r;
    // Eight processors fit on the 12 interior columns, so each gets one pixel column from the
    // left. At 25 percent the height is 12 × 0.25 + 0.5 = 3.5, thus 3 rows, checked below on
    // column 7.
    r.coreCells.resize(8, TrayGadgetCoreCell{25.0, false});
    r.coreCells[0].utilizationPercent = 100.0;
    r.coreCells[1] = {50.0, true};
    r.coreCells[2].utilizationPercent.reset();
    const Picture p(16, TrayGadget::CpuCores, r);
    // The track is the background here, because a processor's column is painted with it above the
    // load. Counting against the plain interior would give 12 rows for each processor.
    EXPECT_EQ(FilledRows16(p, 0, kTrack), 12);
    // Still green at the very top: unlike the CPU meter, a core's column has one colour for its
    // full height, green or, for an efficiency core, blue.
    EXPECT_EQ(p.At(kLeft16, kBottom16 - 11), kGreen);
    EXPECT_EQ(FilledRows16(p, 1, kTrack), 6);
    EXPECT_EQ(p.At(kLeft16 + 1, kBottom16), kBlue);
    EXPECT_EQ(p.At(kLeft16 + 1, kBottom16 - 6), kTrack);
    // A processor without a figure shows only its track.
    for (int y = 0; y < 12; ++y) EXPECT_EQ(p.At(kLeft16 + 2, kBottom16 - y), kTrack);
    EXPECT_EQ(FilledRows16(p, 7, kTrack), 3);
    // The four columns right of the last processor stay plain interior.
    for (int x = 8; x < 12; ++x)
        for (int y = 0; y < 12; ++y) EXPECT_EQ(p.At(kLeft16 + x, kBottom16 - y), kInterior);
}

TEST(TrayGadgetPainterTest, BucketsKeepTheBusiestProcessorOfEachGroup) {
    // Five processors on two columns: cells 0-2 share column 0, cells 3-4 column 1.
    const std::vector<TrayGadgetCoreCell> five = {
        {10.0, false}, {90.0, false}, {90.0, true}, {std::nullopt, true}, {40.0, false}};
    const std::vector<TrayGadgetCoreCell> two = BucketCoreCells(five, 2);
    // The grouping fits i × 2 / 5 in integer division, which sends cells 0 to 4 to columns 0, 0,
    // 0, 1, 1.
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].utilizationPercent, 90.0);
    EXPECT_FALSE(two[0].efficiencyCore);  // equal values keep the earlier processor
    EXPECT_EQ(two[1].utilizationPercent, 40.0);
    EXPECT_FALSE(two[1].efficiencyCore);  // the value's processor decides, not the first
    // Without any figure the first processor of the group decides.
    const auto valueless = BucketCoreCells({{std::nullopt, true}, {std::nullopt, false}}, 1);
    ASSERT_EQ(valueless.size(), 1u);
    EXPECT_TRUE(valueless[0].efficiencyCore);
    EXPECT_FALSE(valueless[0].utilizationPercent);
    // Zero columns and zero processors both give an empty result, so neither may end in a division
    // by zero.
    EXPECT_TRUE(BucketCoreCells(five, 0).empty());
    EXPECT_TRUE(BucketCoreCells({}, 4).empty());
    // With more columns than processors the cells are not stretched: five stay five.
    EXPECT_EQ(BucketCoreCells(five, 9).size(), 5u);

    // 96 processors on the 46-pixel interior of the 64-pixel picture: every column drawn,
    // each at the busiest of its group.
    TrayGadgetReadings r;
    r.coreCells.resize(96, TrayGadgetCoreCell{0.0, false});
    // With i × 46 / 96 the last cell lands in column 45 and cell 1 in column 0, so the load must
    // show at both ends of the picture.
    r.coreCells[95].utilizationPercent = 100.0;
    r.coreCells[1].utilizationPercent = 100.0;
    EXPECT_EQ(BucketCoreCells(r.coreCells, 46).size(), 46u);
    const Picture p(64, TrayGadget::CpuCores, r);
    constexpr int left = 9, top = 9, bottom = 54;
    for (int x = 0; x < 46; ++x) EXPECT_NE(p.At(left + x, top), kInterior) << x;
    EXPECT_EQ(p.At(left, top), kGreen);
    EXPECT_EQ(p.At(left + 45, top), kGreen);
    // Column 20 holds only processors at 0.0. Zero draws no row at all, so the track shows from
    // top to bottom.
    EXPECT_EQ(p.At(left + 20, top), kTrack);
    EXPECT_EQ(p.At(left + 20, bottom), kTrack);
}

TEST(TrayGadgetPainterTest, GpuHistoryShowsTheNewestSamplesThatFit) {
    TrayGadgetReadings r;
    // 52 idle samples, then 12 at full load.
    r.gpuHistory.assign(52, 0.0);
    // Growing the vector keeps the 52 idle samples in front and appends the loaded ones, which
    // makes those the newest.
    r.gpuHistory.resize(64, 100.0);
    const Picture small(16, TrayGadget::GpuHistory, r);
    for (int x = 0; x < 12; ++x) EXPECT_EQ(FilledRows16(small, x), 12) << x;
    EXPECT_EQ(small.At(kLeft16, kBottom16 - 11), kGpu);

    const Picture large(64, TrayGadget::GpuHistory, r);
    constexpr int left = 9, top = 9;
    // The 46 columns take samples 18 to 63. Of these, 18 to 51 are idle, which makes 34 dark
    // columns before the 12 loaded ones.
    for (int x = 0; x < 34; ++x) EXPECT_EQ(large.At(left + x, top), kInterior) << x;
    for (int x = 34; x < 46; ++x) EXPECT_EQ(large.At(left + x, top), kGpu) << x;

    // Fewer samples than columns start at the left edge, oldest first, and leave the rest empty.
    // The 0.1 again gets the one-row minimum.
    r.gpuHistory = {100.0, 0.1, 50.0};
    const Picture three(16, TrayGadget::GpuHistory, r);
    EXPECT_EQ(FilledRows16(three, 0), 12);
    EXPECT_EQ(FilledRows16(three, 1), 1);
    EXPECT_EQ(FilledRows16(three, 2), 6);
    EXPECT_EQ(FilledRows16(three, 3), 0);
}

TEST(TrayGadgetPainterTest, ToolTipsRoundAndClampTheMetersFigure) {
    const TrayGadgetReadings empty;
    // Without a figure the text ends at the dash, with no number and no percent sign.
    for (int g = 0; g < kTrayGadgetCount; ++g)
        EXPECT_EQ(TrayGadgetToolTip(TrayGadget(g), empty),
                  TrayGadgetDisplayName(TrayGadget(g)) + QStringLiteral(" \u2014"));

    struct Case {
        double figure;
        const char* shown;
    };
    // Rounding goes to the nearest whole number, so 99.5 shows 100, and figures outside 0 to 100
    // are held at the limits.
    for (const Case c :
         {Case{37.2, "37"}, Case{150.0, "100"}, Case{-2.0, "0"}, Case{99.5, "100"}}) {
        TrayGadgetReadings r;
        r.cpuPercent = c.figure;
        EXPECT_EQ(TrayGadgetToolTip(TrayGadget::CpuMeter, r),
                  QStringLiteral("CPU Meter \u2014 %1%").arg(QLatin1String(c.shown)));
        // No core cells are set here, so the cores meter must take its text from the overall CPU
        // figure.
        EXPECT_EQ(TrayGadgetToolTip(TrayGadget::CpuCores, r),
                  QStringLiteral("CPU Cores \u2014 %1%").arg(QLatin1String(c.shown)));
    }
    TrayGadgetReadings r;
    // Only the newest sample, 64, may appear in the text.
    r.gpuHistory = {10.0, 64.0};
    r.rootFreePercent = 12.4;
    r.memoryUsedPercent = 70.6;
    EXPECT_EQ(TrayGadgetToolTip(TrayGadget::GpuHistory, r),
              QStringLiteral("GPU History \u2014 64%"));
    EXPECT_EQ(TrayGadgetToolTip(TrayGadget::SsdSpace, r), QStringLiteral("SSD Space \u2014 12%"));
    EXPECT_EQ(TrayGadgetToolTip(TrayGadget::MemoryUsed, r),
              QStringLiteral("Memory Used \u2014 71%"));
}

TEST(TrayGadgetPainterTest, IconCarriesSevenSizesPaintedByThePainter) {
    TrayGadgetReadings r;
    r.cpuPercent = 100.0;
    const QIcon icon = RenderTrayGadgetIcon(TrayGadget::CpuMeter, r);
    const QList<QSize> sizes = icon.availableSizes();
    ASSERT_EQ(sizes.size(), 7);
    int i = 0;
    for (const int side : {16, 20, 22, 24, 32, 48, 64}) EXPECT_EQ(sizes[i++], QSize(side, side));
    // Qt may hold the pixmap in another format, so it is converted back to the painter's layout.
    // Nothing is lost on the way, as the pixels are either fully opaque or 0.
    const QImage image =
        icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    const Picture p(16, TrayGadget::CpuMeter, r);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(image.pixel(x, y), p.At(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace kavo::host::linux_client
