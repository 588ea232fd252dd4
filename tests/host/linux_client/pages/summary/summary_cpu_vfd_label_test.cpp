#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/led_readout.h"
#include "tests/host/linux_client/support/paint_regions.h"
#include "tests/host/linux_client/widgets/accessibility_recorder.h"

namespace kavo::host::linux_client {
namespace {

const QString kDash = QStringLiteral("\u2014");

// The readout drawn alone on a transparent image of its size, after `setUp` configures it.
template <typename SetUp>
QImage DrawReadout(QSize size, SetUp&& setUp) {
    SummaryCpuVfdLabel label;
    label.resize(size);
    setUp(label);
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    label.Render(painter);
    painter.end();
    return image;
}

TEST(SummaryReadoutTest, ValueFitsTheRoomAfterTheTitleAndItsCells) {
    const struct {
        int cells;
        QString title;
        int valueCells;
        QString text;
        QString shown;
    } cases[] = {
        // 17 cells after "CPU Overview" leave 4 for the value.
        {17, "CPU Overview", 4, "12.5", "CPU Overview 12.5"},
        {17, "CPU Overview", 4, "100.0%", "CPU Overview    " + kDash},
        // Six value cells with room 10 allow six characters; room 3 allows three.
        {15, "SYS", 6, "3.60GHZ", "SYS           " + kDash},
        {15, "SYS", 6, "3.6GHZ", "SYS      3.6GHZ"},
        {8, "SYS1", 6, "1.2", "SYS1 1.2"},
        {8, "SYS1", 6, "1.25", "SYS1   " + kDash},
        // A title longer than the room is cut where the value begins and ends in "…"; no room,
        // no value.
        {6, "Top 5 CPU Processes", 4, "", "Top 5\u2026"},
        {10, "Top 11 CPU Processes", 4, "", "Top 11 CP\u2026"},
        {5, "CPU Overview", 4, "9", "CPU \u2026"},
        {1, "CPU Overview", 4, "9", "C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SummaryReadoutCells(c.cells, c.title, c.valueCells, c.text), c.shown)
            << c.cells << " " << c.text.toStdString();
}

TEST(SummaryReadoutTest, StrongBloomGlowsLikeOneAndAHalf) {
    const auto passes = [](double b) { return SummaryReadoutGlowPasses(b); };
    EXPECT_DOUBLE_EQ(passes(2)[0].radius, passes(1.5)[0].radius);
    EXPECT_DOUBLE_EQ(passes(2)[1].alpha, passes(1.5)[1].alpha);
    EXPECT_DOUBLE_EQ(passes(1)[0].radius, 1.25);
    EXPECT_DOUBLE_EQ(passes(1)[1].alpha, 0.09);

    // The drawn readouts agree too.
    const auto draw = [](double bloom) {
        return DrawReadout(QSize(220, 30), [bloom](SummaryCpuVfdLabel& label) {
            label.setText("42.0");
            label.setProperty("vfdBloomMultiplier", bloom);
        });
    };
    EXPECT_EQ(draw(2.0), draw(1.5));
    EXPECT_NE(draw(1.0), draw(1.5));
}

TEST(SummaryReadoutTest, CachedBackgroundOnlyForWholeNumberScales) {
    const struct {
        double ratio;
        bool rotated;
        int cachedRatio;  // 0: no cache used
    } cases[] = {{1, false, 1}, {2, false, 2}, {3, false, 3}, {1.5, false, 0}, {1, true, 0}};
    for (const auto& c : cases) {
        SummaryCpuVfdLabel label;
        label.resize(200, 30);
        label.setText("7.5");
        QImage image(int(200 * c.ratio), int(30 * c.ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(c.ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        if (c.rotated) painter.rotate(10);
        label.Render(painter);
        EXPECT_EQ(label.CachedBackground().isNull(), c.cachedRatio == 0) << c.ratio;
        if (c.cachedRatio != 0) {
            EXPECT_EQ(label.CachedParameters().devicePixelRatio, c.cachedRatio);
            EXPECT_EQ(label.CachedBackground().width(), 200 * c.cachedRatio);
        }
    }
}

// A readout hidden with its page gives up its kept background; shown again it draws the same.
TEST(SummaryReadoutTest, HiddenReadoutReleasesItsBackgroundAndRedrawsItWhenShown) {
    SummaryCpuVfdLabel label;
    label.resize(200, 30);
    label.setText("7.5");
    label.show();
    const QImage before = label.grab().toImage();
    ASSERT_FALSE(label.CachedBackground().isNull());

    label.hide();
    EXPECT_TRUE(label.CachedBackground().isNull());

    label.show();
    EXPECT_EQ(label.grab().toImage(), before);
    EXPECT_FALSE(label.CachedBackground().isNull());
}

// A Chinese title has characters the dot-matrix font has no glyph for. Each is drawn whole
// inside its own cell: neither cut at the cell's edges nor spilling over its neighbours.
TEST(SummaryReadoutTest, CharactersWithoutADotMatrixGlyphShowWholeInTheirCells) {
    // The readout always has its dot-matrix font in the program; without it the cells and the
    // unlit grid take another font's measures.
    QFontDatabase::addApplicationFont(QStringLiteral(":/kavo/fonts/LED Dot-Matrix.ttf"));
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("LED Dot-Matrix")));
    const double scale = CurrentDesignMetrics().uiScale;
    const LedDigitMetrics metrics = MeasureLedDigits(17.5 * scale);
    // Such characters are drawn in the widget's own font, or a fallback of it.
    if (!QFontMetricsF(QApplication::font()).inFontUcs4(0x6982))
        GTEST_SKIP() << "no font here has Han characters";
    const auto render = [](const QString& title) {
        return DrawReadout(QSize(260, 32), [&title](SummaryCpuVfdLabel& label) {
            label.setProperty("vfdTitle", title);
        });
    };
    const QImage image = render(QStringLiteral("CPU \u6982\u89c8"));
    // The same readout with every cell blank: its unlit dot grid is not ink.
    const QImage blank = render(QStringLiteral(" "));

    // Lit ink is at least half the phosphor colour and differs from the blank readout.
    const QColor lit = DisplayTextColor();
    const double full =
        lit.redF() * lit.redF() + lit.greenF() * lit.greenF() + lit.blueF() * lit.blueF();
    const auto inkIn = [&](int left, int right) {
        int ink = 0;
        for (int x = std::max(2, left); x < std::min(image.width() - 2, right); ++x)
            for (int y = 2; y < image.height() - 2; ++y) {
                const QColor p = image.pixelColor(x, y);
                if (p != blank.pixelColor(x, y) &&
                    p.redF() * lit.redF() + p.greenF() * lit.greenF() + p.blueF() * lit.blueF() >=
                        0.4 * full)
                    ++ink;
            }
        return ink;
    };
    const double width = image.width();
    const double a = metrics.cellAdvance;
    const int cells = int(std::floor((width - 8 * scale) / a));
    const double x0 = (width - cells * a) / 2;
    // The first and last whole pixel column of cell k.
    const auto first = [&](int k) { return int(std::ceil(x0 + k * a)); };
    const auto last = [&](int k) { return int(std::floor(x0 + (k + 1) * a)) - 1; };
    for (int k : {4, 5}) {
        SCOPED_TRACE(k);
        EXPECT_GT(inkIn(first(k), last(k) + 1), 0) << "the character is drawn";
        EXPECT_EQ(inkIn(first(k), first(k) + 1), 0) << "cut at the left edge";
        EXPECT_EQ(inkIn(last(k), last(k) + 1), 0) << "cut at the right edge";
    }
    EXPECT_EQ(inkIn(first(3), last(3) + 1), 0) << "the blank between the words";
    EXPECT_EQ(inkIn(first(6), image.width()), 0) << "the cells after the title";
}

// A wide character stands as tall as the dot-matrix capitals beside it, and the capitals keep
// their pixels.
TEST(SummaryReadoutTest, WideCharactersStandAsTallAsTheCapitals) {
    QFontDatabase::addApplicationFont(QStringLiteral(":/kavo/fonts/LED Dot-Matrix.ttf"));
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("LED Dot-Matrix")));
    if (!QFontMetricsF(QApplication::font()).inFontUcs4(0x6982))
        GTEST_SKIP() << "no font here has Han characters";
    const double scale = CurrentDesignMetrics().uiScale;
    const double a = MeasureLedDigits(17.5 * scale).cellAdvance;
    const auto render = [](const QString& title) {
        return DrawReadout(QSize(260, 40), [&title](SummaryCpuVfdLabel& label) {
            label.setProperty("vfdTitle", title);
        });
    };
    const QImage image = render(QStringLiteral("CPU \u6982\u89c8"));
    const QImage blank = render(QStringLiteral(" "));
    const QColor lit = DisplayTextColor();
    const double full =
        lit.redF() * lit.redF() + lit.greenF() * lit.greenF() + lit.blueF() * lit.blueF();
    const int cells = int(std::floor((image.width() - 8 * scale) / a));
    const double x0 = (image.width() - cells * a) / 2;
    // The rows from the first to the last that hold lit ink in cell k.
    const auto inkHeight = [&](int k) {
        int top = image.height();
        int bottom = -1;
        for (int x = int(std::ceil(x0 + k * a)); x < int(std::floor(x0 + (k + 1) * a)); ++x)
            for (int y = 0; y < image.height(); ++y) {
                const QColor p = image.pixelColor(x, y);
                if (p != blank.pixelColor(x, y) &&
                    p.redF() * lit.redF() + p.greenF() * lit.greenF() + p.blueF() * lit.blueF() >=
                        0.4 * full) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        return bottom - top + 1;
    };
    const int capital = inkHeight(0);
    ASSERT_GT(capital, 4);
    for (int k : {4, 5}) {
        EXPECT_GE(inkHeight(k), capital * 0.85) << k;
        EXPECT_LE(inkHeight(k), capital * 1.15 + 1) << k;
    }
    const QImage latin = render(QStringLiteral("CPU"));
    const int end = int(std::floor(x0 + 3 * a));
    EXPECT_EQ(image.copy(0, 0, end, image.height()), latin.copy(0, 0, end, image.height()));
}

// The refresh sets the properties on every sample; only a change repaints the readout.
TEST(SummaryReadoutTest, UnchangedPropertiesDoNotRepaint) {
    SummaryCpuVfdLabel label;
    label.resize(200, 30);
    label.SetReadoutProperty("vfdTitle", QStringLiteral("Top 5 CPU Processes"));
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QCoreApplication::processEvents();
    kavo::test::PaintCount counter;
    label.installEventFilter(&counter);
    label.SetReadoutProperty("vfdTitle", QStringLiteral("Top 5 CPU Processes"));
    label.SetReadoutProperty("vfdBloomMultiplier", QVariant());
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    label.SetReadoutProperty("vfdTitle", QStringLiteral("Top 6 CPU Processes"));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
}

TEST(SummaryReadoutTest, AnnouncesBlankAsUnavailableAndEmptyNotAtAll) {
    test::AccessibilityRecorder recorder;
    if (!recorder.Listening()) GTEST_SKIP() << test::AccessibilityRecorder::kNotListening;
    SummaryCpuVfdLabel label;
    label.resize(200, 30);
    label.setText(QString());
    label.grab();
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged), 0u);

    label.setText(QStringLiteral("  "));
    label.grab();
    EXPECT_EQ(recorder.Values(), std::vector<QVariant>{QStringLiteral("Unavailable")});

    // A new text within the second waits; after it, it is spoken.
    label.setText(QStringLiteral("12.5"));
    recorder.Advance(500);
    label.grab();
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged), 1u);
    recorder.Advance(600);
    label.grab();
    EXPECT_EQ(recorder.Count(QAccessible::ValueChanged), 2u);
}

}  // namespace
}  // namespace kavo::host::linux_client
