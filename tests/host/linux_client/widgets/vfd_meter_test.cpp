/*
 * Drives a meter widget through layout, value animation, caching, frame timer and accessibility
 * events without depending on real time for its animation steps. A typical test calls setters,
 * then Paint with a chosen number of milliseconds, then reads the fill, afterglow or timer state
 * that this paint left behind. The order matters, because the animation advances in the paint and
 * not in the setter, while Layout can be asked at once. The fixture resets the shared design
 * metrics before each test, and afterwards restores them and unlocks the surfaces.
 */
#include "host/linux_client/widgets/vfd_meter.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/vfd_cells.h"
#include "tests/host/linux_client/widgets/accessibility_recorder.h"
#include "tests/host/linux_client/widgets/widget_in_panel.h"

namespace kavo::host::linux_client {
namespace {

class VfdMeterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = CurrentDesignMetrics();
        CurrentDesignMetrics() = DesignMetrics{};
    }
    void TearDown() override {
        CurrentDesignMetrics() = saved_;
        // The lock reaches every meter through a free function, not one widget, so a test that
        // ended with it set would keep the frame timers of later tests from running.
        SetSurfacesLocked(false);
    }
    // One paint, as the frame timer or an update() would run it.
    static void Paint(VfdMeterWidget& meter, qint64 elapsedMs) {
        // The forced time has to be set first, since grab() paints before it returns. It also
        // paints a widget that was never shown, so most tests need no window.
        meter.ForceNextStepElapsed(elapsedMs);
        meter.grab();
    }
    static int LitCells(const VfdMeterWidget& meter) {
        int lit = 0;
        // A lit cell holds exactly 1.0 and a fading one less, so the exact comparison leaves
        // fading cells out of the count.
        for (double a : meter.Afterglow()) lit += a == 1.0;
        return lit;
    }

    DesignMetrics saved_;
};

// A meter in a plain container on a panel's solid ground fills that ground itself, so its
// animation frames do not repaint the panel first, and looks as the see-through meter did; in a
// container of a type of its own it stays see-through.
TEST_F(VfdMeterTest, PaintsTheSolidGroundUnderItAndLooksTheSame) {
    struct MeterInPanel : test_support::WidgetInPanel {
        // The base constructor places the new meter in the container's layout, which gives it a
        // parent that deletes it, and sets `widget` before `meter` is initialised from it.
        explicit MeterInPanel(bool knownContainer)
            : WidgetInPanel(new VfdMeterWidget(Qt::Horizontal), knownContainer,
                            QStringLiteral("#ececec"), QSize(300, 160)),
              meter(static_cast<VfdMeterWidget*>(widget)) {
            meter->SetTitle(QStringLiteral("CPU"));
            meter->SetValue(63);
            meter->SetValueText(QStringLiteral("63%"));
        }
        VfdMeterWidget* meter;
    };
    MeterInPanel opaque(true), seeThrough(false);
    const QImage drawn = opaque.Grab();
    // The attribute is read only after Grab, which draws the panel once and runs pending events so
    // that the meter can settle on how it paints. With the attribute set, Qt does not draw the
    // parents' ground first, so the equal images show that the meter filled in the same ground
    // itself.
    EXPECT_TRUE(opaque.meter->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(drawn, seeThrough.Grab());
    EXPECT_FALSE(seeThrough.meter->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(VfdMeterTest, VerticalMeterStacksCellsFromTheBottom) {
    VfdMeterWidget meter(Qt::Vertical);
    meter.resize(40, 200);
    QFont title = meter.font();
    title.setPixelSize(11);
    QFont readout = meter.font();
    readout.setPixelSize(12);
    readout.setWeight(QFont::Bold);
    const int cellTop = QFontMetrics(title).height() + 2;
    const int cellBottom = 199 - QFontMetrics(readout).height() - 2;
    const int length = cellBottom - cellTop + 1;
    // Cells are 8 pixels long with gaps of 2, and the last cell needs no gap after it, hence the
    // added 2. A length of 168 gives 170 / 10 = 17 cells, which use 17 * 8 + 16 * 2 = 168 pixels
    // and leave an offset of 0.
    const int n = (length + 2) / 10;
    const double offset = (length - (n * 8 + 2 * (n - 1))) / 2.0;

    const std::vector<QRectF> cells = meter.Layout().cells;
    ASSERT_EQ(int(cells.size()), n);
    EXPECT_EQ(cells[0], QRectF(8, cellBottom - offset - 8, 24, 8));
    EXPECT_DOUBLE_EQ(cells[1].bottom(), cells[0].top() - 2);
    // `cellBottom` is the last pixel row but serves as the lower edge of cell 0, so a full stack
    // reaches one pixel above `cellTop`: 174 - 16 * 10 = 14 where `cellTop` is 15.
    EXPECT_GE(cells.back().top(), cellTop - 1);
    // With the fonts the layout was designed on (13 and 15 pixels high) this is 17 cells,
    // cell 0 spanning y 174 to 182.
    if (cellTop == 15 && cellBottom == 182) {
        EXPECT_EQ(n, 17);
        EXPECT_EQ(cells[0], QRectF(8, 174, 24, 8));
        EXPECT_EQ(cells[16].top(), 14);
    }
}

TEST_F(VfdMeterTest, HorizontalGeometryByHeight) {
    const struct {
        QSize size;
        std::size_t count;
        double firstX, y, height;
    } cases[] = {
        {{300, 36}, 27, 16, 12, 12},       // pad 12: insets of 12, offset 4
        {{300, 60}, 27, 16, 15.75, 28.5},  // pad capped at 15.75, insets of 16
        {{300, 10}, 30, 1, 0, 10},         // negative pad: full height, no inset
    };
    // In the first case 300 - 2 * 12 leaves 276 pixels, room for 27 cells that use 268; half of
    // the 8 left over is the offset of 4, so the first cell starts at 16. In the second, insets of
    // 16 leave exactly 268 and no offset.
    for (const auto& c : cases) {
        VfdMeterWidget meter(Qt::Horizontal);
        meter.SetReadoutVisible(false);
        meter.resize(c.size);
        const std::vector<QRectF> cells = meter.Layout().cells;
        ASSERT_EQ(cells.size(), c.count) << c.size.height();
        EXPECT_DOUBLE_EQ(cells[0].x(), c.firstX) << c.size.height();
        EXPECT_DOUBLE_EQ(cells[0].y(), c.y) << c.size.height();
        EXPECT_DOUBLE_EQ(cells[0].height(), c.height) << c.size.height();
        for (std::size_t i = 1; i < cells.size(); ++i)
            EXPECT_DOUBLE_EQ(cells[i].x(), c.firstX + 10 * double(i));
    }
    VfdMeterWidget meter(Qt::Horizontal);
    meter.SetReadoutVisible(false);
    meter.resize(300, 36);
    EXPECT_DOUBLE_EQ(meter.Layout().cells[26].right(), 284);
}

TEST_F(VfdMeterTest, ReservedValueTextKeepsTheCellsStill) {
    VfdMeterWidget meter(Qt::Horizontal);
    meter.resize(300, 36);
    // The reserved text sets the width of the value column, so shorter values that change while
    // the meter runs do not shift the cells.
    meter.SetReservedValueText(QStringLiteral("99.9%"));
    meter.SetValueText(QStringLiteral("1%"));
    const VfdMeterLayout narrow = meter.Layout();
    meter.SetValueText(QStringLiteral("45.6%"));
    const VfdMeterLayout usual = meter.Layout();
    EXPECT_EQ(narrow.cells, usual.cells);
    EXPECT_EQ(narrow.readoutRect, usual.readoutRect);
    EXPECT_EQ(usual.readoutFont.weight(), QFont::Bold);

    meter.SetValueText(QStringLiteral("Scanning a very long folder name"));
    const VfdMeterLayout wide = meter.Layout();
    EXPECT_EQ(wide.cells, usual.cells);
    // A text too wide for the reserved column gives up its bold weight and is fitted to the
    // column, instead of taking room from the cells.
    EXPECT_EQ(wide.readoutFont.weight(), QFont::Normal);
    EXPECT_LE(QFontMetrics(wide.readoutFont).horizontalAdvance(wide.readoutText),
              wide.readoutRect.width() + 1);

    // Without a reserved text the column follows the text.
    meter.SetReservedValueText(QString());
    EXPECT_NE(meter.Layout().cells, usual.cells);
}

// The window hands meters a glow level of 0 to 1 (the bloom setting's tenths, less on light
// untinted displays). At every such level, colour, saturation and orientation, steadily lit
// and fading cells come from the meter's cache: one sprite per cell look, no direct drawing.
TEST_F(VfdMeterTest, GlowLevelsOfTheWindowPaintFromTheCache) {
    const QColor colours[] = {QColor(54, 211, 102), QColor(0, 120, 255), QColor(255, 200, 0)};
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        for (const double level : {0.0, 0.1, 5.0 / 7.0, 1.0}) {
            for (const double saturation : {1.0, 2.0, 2.5}) {
                for (int colour = 0; colour <= 3; ++colour) {
                    SCOPED_TRACE(testing::Message()
                                 << "orientation " << orientation << ", level " << level
                                 << ", saturation " << saturation << ", colour " << colour);
                    // The saturation goes into the shared metrics before the meter is built and
                    // painted, so the sprites are made with it.
                    CurrentDesignMetrics().colorStrength = saturation;
                    VfdMeterWidget meter(orientation);
                    if (orientation == Qt::Vertical)
                        meter.resize(40, 200);
                    else
                        meter.resize(300, 36);
                    meter.SetBloomLevel(level);
                    meter.SetColorKeyed(colour == 3);
                    if (colour < 3) meter.SetColor(colours[colour]);
                    meter.SetValue(100);
                    Paint(meter, 0);
                    // A reference, so the later checks see what the following paints do to the
                    // same cache.
                    const VfdCellLayerCache& cache = meter.CellLayerCache();
                    EXPECT_EQ(cache.deviceScale, 1);
                    ASSERT_FALSE(cache.sprites.empty());
                    // With one colour all lit cells share a sprite. The colour-keyed round (3) is
                    // left out, as its cells differ in colour along the ramp.
                    if (colour < 3) EXPECT_EQ(cache.sprites.size(), 1u);
                    const std::size_t steady = cache.sprites.size();

                    // Halfway through the fade every cell still uses the same sprites.
                    meter.SetValue(0);
                    // This paint only takes up the new target; the fill starts to move with the
                    // next one. After 110 ms it has covered over 95% of the way down, so the last
                    // cell is dark and halfway through its 220 ms fade.
                    Paint(meter, 0);
                    Paint(meter, 110);
                    ASSERT_GT(meter.Afterglow().back(), 0.0);
                    ASSERT_LT(meter.Afterglow().back(), 1.0);
                    EXPECT_EQ(cache.sprites.size(), steady);
                }
            }
        }
    }
}

// A meter hidden with its page gives up its unlit layer and glow sprites; shown again it draws
// them once more and looks as it did.
TEST_F(VfdMeterTest, HiddenMeterReleasesItsCellLayersAndRedrawsThemWhenShown) {
    VfdMeterWidget meter(Qt::Horizontal);
    meter.resize(300, 36);
    meter.SetBloomLevel(1.0);
    meter.SetColor(QColor(54, 211, 102));
    meter.SetValue(100);
    Paint(meter, 0);
    const QImage before = meter.grab().toImage();
    const VfdCellLayerCache& cache = meter.CellLayerCache();
    ASSERT_FALSE(cache.unlitLayer.isNull());
    ASSERT_FALSE(cache.sprites.empty());

    // Qt sends no hide event to a widget that was not visible, so the meter has to be shown before
    // hiding it can release anything. The cache was already filled by the grabs above.
    meter.show();
    meter.hide();
    EXPECT_TRUE(cache.unlitLayer.isNull());
    EXPECT_TRUE(cache.sprites.empty());

    meter.show();
    EXPECT_EQ(meter.grab().toImage(), before);
    EXPECT_FALSE(cache.unlitLayer.isNull());
}

// The layout is kept between paints and made again when what it depends on changes.
TEST_F(VfdMeterTest, KeptLayoutFollowsSizeFontScaleAndTexts) {
    VfdMeterWidget meter(Qt::Horizontal);
    meter.resize(300, 36);
    meter.SetValueText(QStringLiteral("12%"));
    const VfdMeterLayout first = meter.Layout();
    EXPECT_EQ(first.readoutText, QStringLiteral("12%"));

    meter.SetValueText(QStringLiteral("1234567 MB"));
    EXPECT_EQ(meter.Layout().readoutText, QStringLiteral("1234567 MB"));
    EXPECT_LT(meter.Layout().cells.size(), first.cells.size()) << "a wider value column";

    meter.resize(400, 36);
    // The text is still the wide one, but the 100 extra pixels more than make up for its column.
    EXPECT_GT(meter.Layout().cells.size(), first.cells.size());

    QFont larger = meter.font();
    larger.setPixelSize(30);
    meter.setFont(larger);
    CurrentDesignMetrics().uiScale = 2;
    const VfdMeterLayout scaled = meter.Layout();
    // Only the family comes from the widget's font; its 30 pixels are ignored. The size is the
    // readout's own 12 pixels times the scale of 2, and later 20 times 2.
    EXPECT_EQ(scaled.readoutFont.pixelSize(), 24);
    EXPECT_EQ(scaled.readoutFont.family(), larger.family());

    meter.SetReadoutVisible(false);
    EXPECT_TRUE(meter.Layout().readoutRect.isNull());
    // A size set while the readout is hidden is kept and used once it is visible again.
    meter.SetReadoutPixelSize(20);
    meter.SetReadoutVisible(true);
    EXPECT_EQ(meter.Layout().readoutFont.pixelSize(), 40);
}

TEST_F(VfdMeterTest, LitCellsRoundUp) {
    const struct {
        double value;
        int lit;
    } cases[] = {{50, 5}, {50.1, 6}, {0.01, 1}, {0, 0}, {-20, 0}, {150, 10}};
    // The lit count is the value's share of ten cells rounded up, so 50.1 means 5.01 cells and
    // lights 6, while values outside 0 to 100 are held to that range. A new meter for each case
    // keeps one value from gliding or fading into the next.
    for (const auto& c : cases) {
        VfdMeterWidget meter(Qt::Horizontal);
        meter.SetReadoutVisible(false);
        meter.resize(122, 36);  // 98 pixels of cells: 10 cells
        meter.SetFrameRate(0);
        meter.SetValue(c.value);
        Paint(meter, 0);
        ASSERT_EQ(meter.Afterglow().size(), 10u);
        EXPECT_EQ(LitCells(meter), c.lit) << c.value;
    }
}

TEST_F(VfdMeterTest, GlideWaitsOneFrameThenCovers95PercentPer100Ms) {
    VfdMeterWidget meter(Qt::Horizontal);
    meter.resize(300, 36);
    meter.SetValue(0.0);
    // This paint makes 0 the displayed fill, so that 100 below is a move from a known position and
    // not a first value, which would be shown at once.
    Paint(meter, 0);
    meter.SetValue(100.0);
    Paint(meter, 500);
    EXPECT_EQ(meter.DisplayedFill(), 0) << "the first paint after a retarget does not move";
    Paint(meter, 100);
    EXPECT_NEAR(meter.DisplayedFill(), 95.0, 1e-9);
    Paint(meter, 100);
    EXPECT_NEAR(meter.DisplayedFill(), 99.75, 1e-9);
    Paint(meter, 100);
    // Each 100 ms leaves 5% of the remaining distance: 5, then 0.25, then 0.0125, which is within
    // the snapping distance.
    EXPECT_EQ(meter.DisplayedFill(), 100.0) << "within 0.05 snaps to the target";

    Paint(meter, -40);  // a negative forced step counts as 0
    EXPECT_EQ(meter.DisplayedFill(), 100.0);

    VfdMeterWidget still(Qt::Horizontal);
    still.resize(300, 36);
    still.SetFrameRate(0);
    still.SetValue(0.0);
    Paint(still, 0);
    still.SetValue(100.0);
    Paint(still, 0);
    EXPECT_EQ(still.DisplayedFill(), 100.0);
}

TEST_F(VfdMeterTest, DarkCellsFadeOver220MsAndResizeClearsAfterglow) {
    VfdMeterWidget meter(Qt::Horizontal);
    meter.SetReadoutVisible(false);
    meter.resize(122, 36);
    meter.SetFrameRate(0);
    meter.SetValue(100.0);
    Paint(meter, 0);
    meter.SetValue(0.0);
    Paint(meter, 110);
    // With animation off the fill drops to 0 at once, so all cells start fading in the same paint
    // and 110 of 220 ms leaves half.
    for (double a : meter.Afterglow()) EXPECT_NEAR(a, 0.5, 1e-9);
    Paint(meter, 110);
    for (double a : meter.Afterglow()) EXPECT_NEAR(a, 0.0, 1e-9);

    meter.SetValue(100.0);
    Paint(meter, 0);
    meter.SetValue(0.0);
    meter.resize(132, 36);  // one more cell
    Paint(meter, 10);
    ASSERT_EQ(meter.Afterglow().size(), 11u);
    // A fade of only 10 ms would leave about 0.95, so exact zeros show that the resize discarded
    // the afterglow.
    for (double a : meter.Afterglow()) EXPECT_EQ(a, 0.0);
}

TEST_F(VfdMeterTest, NewContentKeyStartsAtTheNextValue) {
    VfdMeterWidget meter(Qt::Horizontal);
    meter.resize(300, 36);
    meter.SetValue(90.0);
    Paint(meter, 0);
    // The key has to change before the value does: the next value then counts as the first of new
    // content and is shown without a glide from 90.
    meter.SetContentKey(QStringLiteral("disk:sda"));
    meter.SetValue(20.0);
    Paint(meter, 10);
    EXPECT_EQ(meter.DisplayedFill(), 20.0);
    meter.SetContentKey(QStringLiteral("disk:sda"));  // the same key changes nothing
    meter.SetValue(60.0);
    Paint(meter, 10);
    EXPECT_EQ(meter.DisplayedFill(), 20.0) << "a retarget waits a frame";
}

TEST_F(VfdMeterTest, FrameTimerRunsOnlyWhilePresentAndMoving) {
    VfdMeterWidget meter(Qt::Horizontal);
    meter.resize(300, 36);
    meter.SetValue(0.0);
    Paint(meter, 0);
    meter.SetValue(100.0);
    // Steps of 10 ms are short against the glide, so while it is unfinished a stopped timer below
    // points to presence and not to arrival at the target.
    Paint(meter, 10);
    EXPECT_FALSE(meter.FrameTimerRunning()) << "never shown";

    meter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&meter));
    Paint(meter, 10);
    EXPECT_TRUE(meter.FrameTimerRunning());
    // Losing presence stops the timer without a paint, as hide() does further down. Regaining it
    // is checked after a paint, which is where a running glide asks for its next frame.
    meter.SurfacePresenceChanged(false);
    EXPECT_FALSE(meter.FrameTimerRunning());
    meter.SurfacePresenceChanged(true);
    Paint(meter, 10);
    EXPECT_TRUE(meter.FrameTimerRunning()) << "restarted when present";

    SetSurfacesLocked(true);
    Paint(meter, 10);
    EXPECT_FALSE(meter.FrameTimerRunning()) << "locked";
    SetSurfacesLocked(false);
    Paint(meter, 10);
    EXPECT_TRUE(meter.FrameTimerRunning());

    meter.showMinimized();
    Paint(meter, 10);
    EXPECT_FALSE(meter.FrameTimerRunning()) << "minimised";
    meter.showNormal();
    Paint(meter, 10);
    meter.hide();
    EXPECT_FALSE(meter.FrameTimerRunning()) << "hidden";

    meter.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&meter));
    // A step of 1000 ms is ten times the span that covers 95%, so what remains is far below the
    // snapping distance and no more frames are needed.
    Paint(meter, 1000);
    Paint(meter, 1000);
    EXPECT_EQ(meter.DisplayedFill(), 100.0);
    EXPECT_FALSE(meter.FrameTimerRunning()) << "the glide has ended";

    meter.SetFrameRate(-5);  // counts as 0
    meter.SetValue(10.0);
    Paint(meter, 10);
    EXPECT_EQ(meter.DisplayedFill(), 10.0);
    EXPECT_FALSE(meter.FrameTimerRunning());
}

TEST_F(VfdMeterTest, AnnouncesAtMostOncePerSecondAndNeverTheSameText) {
    if (!test::AccessibilityRecorder::Listening())
        GTEST_SKIP() << test::AccessibilityRecorder::kNotListening;
    VfdMeterWidget meter(Qt::Horizontal);
    test::AccessibilityRecorder recorder;
    meter.SetValueText(QStringLiteral("10%"));
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged), 1u);
    EXPECT_EQ(recorder.Count(QAccessible::DescriptionChanged), 1u);
    ASSERT_FALSE(recorder.Events().empty());
    EXPECT_EQ(recorder.Events()[0].value, QVariant(0.0)) << "no value is announced as 0.0";

    recorder.Advance(500);
    meter.SetValue(20.0);
    meter.SetValueText(QStringLiteral("20%"));
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged), 1u) << "500 ms after the last";

    // Exactly 1000 ms is enough. The attempt at 500 ms announced nothing and did not restart the
    // interval, or this one would be held back too.
    recorder.Advance(500);
    meter.SetValueText(QStringLiteral("30%"));
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged), 2u) << "1000 ms after the last";

    // A long wait rules out the rate limit, so only the unchanged text can hold the next event
    // back.
    recorder.Advance(60'000);
    meter.SetValue(35.0);
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged), 2u) << "the spoken text is unchanged";
    meter.SetValueText(QStringLiteral("  "));
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged), 3u) << "blank reads Unavailable";
    // An announcement sends the value event first and the description event after it.
    EXPECT_EQ(recorder.Events().back().type, QAccessible::DescriptionChanged);
}

}  // namespace
}  // namespace kavo::host::linux_client
