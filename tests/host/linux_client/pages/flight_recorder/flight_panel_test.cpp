/*
 * Feeds flight panels with hand-made headers and samples and checks what they derive, measure and
 * draw. UpdatePanel turns a header and a window of samples into a panel's series, titles and
 * visibility, which the content tests read back through its accessors. The painting tests call the
 * path, height and glow functions directly, or render whole panels into images and compare these.
 * The temperature unit and the palette belong to the application, so a test that changes one puts
 * it back for the tests after it.
 */
#include "host/linux_client/pages/flight_recorder/flight_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainterPath>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
namespace {

using core::FlightTraceHeader;
using core::FlightTraceSample;

// Sets the performance cores alone; every other reading keeps its default. An empty optional
// stands for a core without a reading.
FlightTraceSample FlightCoresSample(std::vector<std::optional<double>> cores) {
    FlightTraceSample sample;
    sample.performanceCores = std::move(cores);
    return sample;
}

// The content rules of each panel kind over one table of windows and headers.
TEST(FlightPanelContentTest, KindsTurnWindowsIntoSeriesTextsAndVisibility) {
    // Cores grow at sample 5: the new core's series starts with five gaps.
    std::vector<FlightTraceSample> growing;
    // Samples 0 to 4 carry two cores and samples 5 to 7 carry three.
    for (int i = 0; i < 8; ++i) {
        growing.push_back(i < 5 ? FlightCoresSample({10.0, 20.0})
                                : FlightCoresSample({10.0, 20.0, 30.0}));
    }
    FlightTraceHeader cores;
    cores.performanceCoreCount = 3;
    cores.performanceCoreLabels = {"CPU 0", "CPU 1", "CPU 2"};
    FlightPanel panel(QStringLiteral("Performance cores"), Qt::green,
                      FlightPanelKind::PerformanceCores);
    UpdatePanel(panel, cores, growing);
    ASSERT_EQ(panel.itemSeries().size(), 3u);
    // Each series is as long as the window, whatever the samples held, so one index means the same
    // moment in all of them.
    for (const FlightSeries& item : panel.itemSeries()) EXPECT_EQ(item.size(), 8u);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(panel.itemSeries()[2][i]) << i;
    EXPECT_EQ(panel.itemSeries()[2][5], 30.0);
    // This header sets no efficiency core count, so "performance" would distinguish nothing and
    // the title given at construction is replaced. The next header counts one efficiency core and
    // gets the original title back.
    EXPECT_EQ(panel.title(), QStringLiteral("CPU cores"));
    EXPECT_EQ(panel.subtitle(), QStringLiteral("3 cores"));
    // The mean of the newest sample's cores: (10 + 20 + 30) / 3.
    EXPECT_EQ(panel.currentValue(), 20.0);
    EXPECT_FALSE(panel.isHidden());

    // No labels in the header: no tiles even though the samples carry values. All cores
    // absent or not finite: a gap, not 0.
    FlightTraceHeader unlabeled;
    unlabeled.performanceCoreCount = 2;
    unlabeled.efficiencyCoreCount = 1;
    const std::vector<FlightTraceSample> gaps = {FlightCoresSample({50.0, 50.0}),
                                                 FlightCoresSample({std::nullopt, std::nan("")})};
    UpdatePanel(panel, unlabeled, gaps);
    EXPECT_TRUE(panel.itemLabels().empty());
    EXPECT_TRUE(panel.itemSeries().empty());
    // The panel's own curve needs no labels. It starts with the mean of 50 and 50, and a NaN is
    // left out just as an absent value is.
    EXPECT_EQ(panel.series(), FlightSeries({50.0, std::nullopt}));
    EXPECT_EQ(panel.title(), QStringLiteral("Performance cores"));

    // Memory's subtitle, and a missing capacity.
    FlightTraceHeader memory;
    // 16 × 1024³ bytes, shown as 16.0 GB.
    memory.memoryTotalBytes = 17179869184.0;
    FlightTraceSample used;
    used.memory = 25.0;
    FlightPanel memoryPanel(QStringLiteral("Memory"), Qt::magenta, FlightPanelKind::Memory);
    UpdatePanel(memoryPanel, memory, {used});
    EXPECT_EQ(memoryPanel.subtitle(), QStringLiteral("16.0 GB total"));
    memory.memoryTotalBytes.reset();
    UpdatePanel(memoryPanel, memory, {FlightTraceSample{}});
    EXPECT_EQ(memoryPanel.subtitle(), QString());
    EXPECT_FALSE(memoryPanel.isHidden()) << "memory shows once data arrived, even without a value";

    // The GPU counts its engines without a core count; a machine without media engines shows
    // no empty card.
    FlightTraceHeader gpu;
    gpu.gpuEngineNames = {"3D", "Copy", "Compute"};
    FlightPanel gpuPanel(QStringLiteral("GPU cores"), Qt::blue, FlightPanelKind::Gpu);
    UpdatePanel(gpuPanel, gpu, {FlightTraceSample{}});
    EXPECT_EQ(gpuPanel.subtitle(), QStringLiteral("3 engines"));
    FlightPanel media(QStringLiteral("Media Engine"), Qt::yellow, FlightPanelKind::MediaEngines);
    // The header names GPU engines and no media engines, so the same data that fills the GPU panel
    // hides this one.
    UpdatePanel(media, gpu, {FlightTraceSample{}});
    EXPECT_TRUE(media.isHidden());
}

TEST(FlightPanelContentTest, ValuesFormatAsPercentOrTemperatureInTheChosenUnit) {
    EXPECT_EQ(FormatFlightValue(false, 45), QStringLiteral("45.0%"));
    EXPECT_EQ(FormatFlightValue(true, 45), QStringLiteral("45.0 °C"));
    // Switches temperatures to Fahrenheit for the whole application: 45 × 9 / 5 + 32 = 113.
    // Percentages must not change with it.
    qApp->setProperty("kavoTemperatureUnit", true);
    EXPECT_EQ(FormatFlightValue(true, 45), QStringLiteral("113.0 °F"));
    EXPECT_EQ(FormatFlightValue(false, 45), QStringLiteral("45.0%"));
    // An invalid QVariant removes the property, so later tests see Celsius again.
    qApp->setProperty("kavoTemperatureUnit", QVariant());

    // The accessible description: current, average and peak; one point alone; nothing.
    FlightTraceHeader header;
    FlightTraceSample a;
    a.thermalHotspot = 40.0;
    FlightTraceSample b;
    b.thermalHotspot = 60.0;
    FlightPanel thermals(QStringLiteral("Thermals"), Qt::red, FlightPanelKind::Thermals);
    UpdatePanel(thermals, header, {a, b});
    EXPECT_EQ(thermals.accessibleName(), QStringLiteral("Thermals history"));
    // The newest value comes first, then the average of 40 and 60, then the peak. With one point
    // the three would be equal, so the next check expects the value alone.
    EXPECT_EQ(thermals.accessibleDescription(),
              QStringLiteral("60.0 °C, average 50.0 °C, peak 60.0 °C"));
    UpdatePanel(thermals, header, {a});
    EXPECT_EQ(thermals.accessibleDescription(), QStringLiteral("40.0 °C"));
    UpdatePanel(thermals, header, {FlightTraceSample{}});
    EXPECT_EQ(thermals.accessibleDescription(), QString());
}

// Every subpath starts with a move element, so counting the moves counts the unbroken pieces of a
// curve.
int FlightSubpaths(const QPainterPath& path) {
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i) count += path.elementAt(i).isMoveTo();
    return count;
}

TEST(FlightPanelPaintingTest, HeightFollowsTheTileRows) {
    FlightPanel panel(QStringLiteral("Performance cores"), Qt::green,
                      FlightPanelKind::PerformanceCores);
    EXPECT_EQ(panel.heightForWidth(520), 246);
    FlightTraceHeader header;
    header.performanceCoreCount = 9;
    for (int i = 0; i < 9; ++i) header.performanceCoreLabels.push_back("CPU " + std::to_string(i));
    UpdatePanel(panel, header, {FlightCoresSample(FlightSeries(9, 5.0))});
    // The sum at the end of this test with two tile rows in place of nine: 246 + 25 + 2 × 72 + 1 ×
    // 9 + 14 = 438. Nine labels make nine tiles, and the width decides how many rows they need.
    EXPECT_EQ(panel.heightForWidth(520), 438);
    EXPECT_EQ(panel.sizeHint(), QSize(520, 438));
    // One column at the narrowest: nine rows.
    EXPECT_EQ(panel.heightForWidth(100), 8 * 9 + 246 + 25 + 9 * 72 + 14);
}

TEST(FlightPanelPaintingTest, CurvesScaleClampAndBreakAtGaps) {
    FlightPanel panel(QStringLiteral("Memory"), Qt::magenta, FlightPanelKind::Memory);
    // A 100 × 100 area makes percent and pixels the same size. y grows downwards, so a value v
    // lies at 100 − v.
    const QRectF rect(0, 0, 100, 100);

    // Two points span the width; 150 % sits on the top edge and −5 on the bottom.
    const QPainterPath clamped = BuildFlightCurvePath(panel, rect, {150.0, -5.0});
    ASSERT_EQ(clamped.elementCount(), 2);
    EXPECT_EQ(QPointF(clamped.elementAt(0)), QPointF(0, 0));
    EXPECT_EQ(QPointF(clamped.elementAt(1)), QPointF(100, 100));

    // A single point sits at the right edge and counts as empty.
    const QPainterPath single = BuildFlightCurvePath(panel, rect, {50.0});
    // QPainterPath calls a path empty when it holds nothing but a move. The element is still
    // there, so its position can be read.
    EXPECT_TRUE(single.isEmpty());
    EXPECT_EQ(QPointF(single.elementAt(0)), QPointF(100, 50));

    // A gap in the middle gives two subpaths.
    EXPECT_EQ(
        FlightSubpaths(BuildFlightCurvePath(panel, rect, {10.0, 20.0, std::nullopt, 30.0, 40.0})),
        2);

    // Only the newest 180 points are drawn.
    FlightSeries many(200, 0.0);
    // Of 200 points the last 180 begin at index 20. Its value of 100 puts the first drawn point on
    // the top edge, while a window starting one later would begin at the bottom.
    many[19] = 100.0;
    many[20] = 100.0;
    const QPainterPath window = BuildFlightCurvePath(panel, rect, many);
    EXPECT_EQ(window.elementCount(), 180);
    EXPECT_EQ(QPointF(window.elementAt(0)), QPointF(0, 0));
}

TEST(FlightPanelPaintingTest, SmoothingNeverOvershootsAndStaysFlat) {
    FlightPanel panel(QStringLiteral("Memory"), Qt::magenta, FlightPanelKind::Memory);
    panel.SetSmoothCurves(true);
    const QRectF rect(0, 0, 300, 100);
    const QPainterPath hump = BuildFlightCurvePath(panel, rect, {0.0, 100.0, 100.0, 0.0});
    // One move, then three elements per cubic: two control points and the end. Elements 4 to 6 are
    // therefore the second segment, the one between the two 100s.
    EXPECT_EQ(hump.elementCount(), 1 + 3 * 3) << "three cubic segments";
    // Control points are checked along with the end points. A cubic stays within the hull of its
    // four points, so if these lie inside 0 to 100 the whole curve does.
    for (int i = 0; i < hump.elementCount(); ++i) {
        EXPECT_GE(hump.elementAt(i).y, 0.0) << i;
        EXPECT_LE(hump.elementAt(i).y, 100.0) << i;
    }
    // The flat run between the two 100s stays on the top edge.
    for (int i = 4; i <= 6; ++i) EXPECT_EQ(hump.elementAt(i).y, 0.0) << i;
    // Temperatures use 110 as full scale.
    FlightPanel thermals(QStringLiteral("Thermals"), Qt::red, FlightPanelKind::Thermals);
    // In an area 110 high, 55 of 110 lands at y = 55. With a full scale of 100 it would land at
    // 110 − 60.5 = 49.5.
    UpdatePanel(thermals, {}, {FlightTraceSample{}});
    EXPECT_EQ(
        QPointF(BuildFlightCurvePath(thermals, QRectF(0, 0, 100, 110), {110.0, 55.0}).elementAt(1)),
        QPointF(100, 55));
}

TEST(FlightPanelPaintingTest, GlowAlphaFollowsDisplayAndPanelSaturation) {
    // Up to 1 the display value scales the glow directly: 0.5 × 87 + 0.5 = 44. Above 1 it adds a
    // fifth of the excess, and it counts as 2 at most, so 3.0 gives the factor 1.2 and not 1.4.
    // Negative values count as 0, and fractions are cut off after the 0.5 is added.
    const struct {
        double display;
        double panel;
        int alpha;
    } cases[] = {
        {0.0, 1.0, 0},
        {1.0, 0.0, 0},
        {-1.0, 2.0, 0},
        {1.0, 1.0, 87},  // 1.5 × 58 + 0.5
        {0.5, 1.0, 44},
        {2.0, 1.0, 104},  // (2 − 1) × 0.2 + 1 = 1.2
        {3.0, 2.0, std::min(255, int(1.2 * 2.0 * 1.5 * 58 + 0.5))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlightGlowAlpha(c.display, c.panel), c.alpha) << c.display << " " << c.panel;
    FlightPanel panel(QStringLiteral("Memory"), Qt::magenta, FlightPanelKind::Memory);
    // The panel's own saturation is held between 0 and 2 when it is set.
    panel.SetSaturation(3.0);
    EXPECT_EQ(panel.saturation(), 2.0);
    panel.SetSaturation(-1.0);
    EXPECT_EQ(panel.saturation(), 0.0);
}

// Every panel kind paints with and without data, light and dark, without touching outside its
// card.
TEST(FlightPanelPaintingTest, PaintsEmptyAndFilledPanels) {
    FlightPanel panel(QStringLiteral("Performance cores"), Qt::green,
                      FlightPanelKind::PerformanceCores);
    panel.resize(520, panel.heightForWidth(520));
    QImage empty(panel.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. Clearing it first means that whatever the panel does not
    // paint keeps alpha 0, which the corner check at the end relies on.
    empty.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps Qt from filling the whole rectangle first,
    // which would cover the corners.
    panel.render(&empty, QPoint(), QRegion(), QWidget::DrawChildren);
    FlightTraceHeader header;
    header.performanceCoreCount = 2;
    header.performanceCoreLabels = {"CPU 0", "CPU 1"};
    std::vector<FlightTraceSample> window;
    for (int i = 0; i < 180; ++i) window.push_back(FlightCoresSample({double(i % 100), 50.0}));
    UpdatePanel(panel, header, window);
    // The height is asked for again because the data brought core tiles, which need more room than
    // the empty panel had.
    panel.resize(520, panel.heightForWidth(520));
    QImage filled(panel.size(), QImage::Format_ARGB32_Premultiplied);
    filled.fill(Qt::transparent);
    panel.render(&filled, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_NE(filled, empty);
    EXPECT_EQ(filled.pixelColor(0, 0).alpha(), 0) << "the card's rounded corner stays clear";
}

// The panel keeps its unchanging frame between paints; a new size or theme must redraw it, so a
// panel that painted before looks exactly like a fresh one.
TEST(FlightPanelPaintingTest, KeptFrameFollowsSizeAndTheme) {
    FlightTraceHeader header;
    header.performanceCoreCount = 3;
    header.performanceCoreLabels = {"CPU 0", "CPU 1", "CPU 2"};
    std::vector<FlightTraceSample> window;
    for (int i = 0; i < 180; ++i)
        window.push_back(FlightCoresSample({double(i % 100), 50.0, 100.0 - i % 100}));
    // Sizes the panel for the width and renders it into a cleared image, so two results can be
    // compared pixel by pixel.
    const auto paint = [](FlightPanel& panel, int width) {
        panel.resize(width, panel.heightForWidth(width));
        QImage image(panel.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    FlightPanel kept(QStringLiteral("Performance cores"), Qt::green,
                     FlightPanelKind::PerformanceCores);
    UpdatePanel(kept, header, window);
    // Makes `kept` draw its frame at 520 in the original theme, which gives the loop something
    // outdated to replace.
    paint(kept, 520);

    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    // The first round changes width and theme together; the second stays at 600 and changes the
    // theme alone, so a frame kept by size only would fail there. The fresh panel is made after
    // the palette is set and has no older frame to reuse.
    for (const QPalette& palette : {dark, original}) {
        QApplication::setPalette(palette);
        FlightPanel fresh(QStringLiteral("Performance cores"), Qt::green,
                          FlightPanelKind::PerformanceCores);
        UpdatePanel(fresh, header, window);
        EXPECT_EQ(paint(kept, 600), paint(fresh, 600));
    }
    // The loop uses EXPECT, so a mismatch does not end the test before the palette is restored.
    QApplication::setPalette(original);
}

// A panel on a page the user left gives up its card-sized layer and draws it again, the same,
// once shown.
TEST(FlightPanelPaintingTest, HiddenPanelReleasesItsFrameAndRedrawsItWhenShown) {
    FlightTraceHeader header;
    header.performanceCoreCount = 2;
    header.performanceCoreLabels = {"CPU 0", "CPU 1"};
    std::vector<FlightTraceSample> window;
    for (int i = 0; i < 60; ++i) window.push_back(FlightCoresSample({double(i), 50.0}));
    FlightPanel panel(QStringLiteral("Performance cores"), Qt::green,
                      FlightPanelKind::PerformanceCores);
    UpdatePanel(panel, header, window);
    panel.resize(520, panel.heightForWidth(520));
    panel.show();
    // Grabbing paints the panel, which creates the frame that the next check looks for.
    const QImage before = panel.grab().toImage();
    ASSERT_TRUE(panel.KeepsFrame());

    panel.hide();
    // Hiding alone must release the frame, before any further paint or update.
    EXPECT_FALSE(panel.KeepsFrame());

    panel.show();
    // The grab has to draw the frame anew from the data the panel still holds, as nothing calls
    // UpdatePanel in between.
    EXPECT_EQ(panel.grab().toImage(), before);
    EXPECT_TRUE(panel.KeepsFrame());
}

}  // namespace
}  // namespace kavo::host::linux_client
