#include "host/linux_client/widgets/history_graph.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "host/linux_client/widgets/display_color.h"
#include "tests/host/linux_client/widgets/shown_pixels.h"
#include "tests/host/linux_client/widgets/widget_in_panel.h"

namespace kavo::host::linux_client {
namespace {

std::vector<quint64> Sequences(const GraphWidget& graph, int series = 0) {
    std::vector<quint64> out;
    for (const auto& s : graph.SeriesSamples(series)) out.push_back(s.sequence);
    return out;
}

TEST(GraphWidgetSamplesTest, OutOfOrderAndRepeatedPositions) {
    GraphWidget graph;
    graph.AppendSample(10, true, false, 1);
    graph.AppendSample(20, true, true, 2);
    graph.AppendSample(20, true, false, 3);  // replaces the value, keeps the marker
    graph.AppendSample(15, true, false, 4);  // older: ignored
    graph.AppendSample(0, true, false, 5);   // no position: ignored
    graph.AppendSample(30, true, false, 6);
    EXPECT_EQ(Sequences(graph), (std::vector<quint64>{10, 20, 30}));
    EXPECT_EQ(graph.SeriesSamples(0)[1].value, 3.0);
    EXPECT_TRUE(graph.SeriesSamples(0)[1].marker);

    graph.AppendSample(40, true, false, std::nan(""));
    graph.AppendSample(50, true, false, INFINITY);
    EXPECT_FALSE(graph.SeriesSamples(0)[3].value);
    EXPECT_FALSE(graph.SeriesSamples(0)[4].value);
}

TEST(GraphWidgetSamplesTest, CapacityTrimsEverySeriesAndReplaceSanitises) {
    GraphWidget graph;
    graph.SetHistoryCapacity(0);
    EXPECT_EQ(graph.HistoryCapacity(), 2u);
    graph.SetHistoryCapacity(100);
    for (quint64 q = 1; q <= 10; ++q)
        for (int s = 0; s < 3; ++s) graph.AppendSeriesSample(s, q, true, false, double(q));
    graph.SetHistoryCapacity(3);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Sequences(graph, s), (std::vector<quint64>{8, 9, 10}));

    graph.SetNewestSequence(10);
    graph.ReplaceSeriesHistory(1, {{0, 1.0, false},
                                   {5, 1.0, true},
                                   {5, NAN, false},
                                   {4, 1.0, false},
                                   {6, 1.0, false},
                                   {7, 1.0, false},
                                   {9, 1.0, false}});
    EXPECT_EQ(Sequences(graph, 1), (std::vector<quint64>{6, 7, 9}));
    EXPECT_EQ(graph.NewestSequence(), 10u);
    graph.ReplaceHistory({{5, 1.0, true}, {5, NAN, false}});
    EXPECT_EQ(graph.NewestSequence(), 0u);
    EXPECT_EQ(graph.SeriesSampleCount(1), 0u);
    ASSERT_EQ(graph.SampleCount(), 1u);
    EXPECT_FALSE(graph.SeriesSamples(0)[0].value);
    EXPECT_TRUE(graph.SeriesSamples(0)[0].marker);
}

TEST(GraphWidgetSamplesTest, SettersClampAndRejectUnusableRanges) {
    GraphWidget graph;
    graph.SetHistoryCompression(true, 100);
    EXPECT_EQ(graph.HistoryMultiplier(), 63);
    graph.SetHistoryCompression(true, 2);
    EXPECT_EQ(graph.HistoryMultiplier(), 4);
    graph.SetTimePerPixel(0);
    EXPECT_EQ(graph.TimePerPixel(), 1u);

    graph.SetRange(20, 80);
    graph.SetRange(5, 5);
    graph.SetRange(NAN, 1);
    graph.SetRange(9, 3);
    EXPECT_EQ(graph.Minimum(), 20);
    EXPECT_EQ(graph.Maximum(), 80);
    graph.SetMaximum(-1);
    EXPECT_EQ(graph.Minimum(), 0);
    EXPECT_EQ(graph.Maximum(), 1);
}

TEST(GraphWidgetSamplesTest, FitRangeToVisibleSamples) {
    const struct {
        double lo, hi, expectedMin, expectedMax;
    } cases[] = {{40, 42, 36, 46}, {0, 1, 0, 10}, {95, 99, 90, 100}};
    for (const auto& c : cases) {
        GraphWidget graph;
        graph.resize(203, 100);
        graph.SetHistoryCompression(false, 15);
        graph.SetTimePerPixel(10);
        graph.AppendSample(1, true, false, 1000);  // scrolled out of view
        graph.AppendSample(5000, true, false, c.lo);
        graph.AppendSample(5500, true, false, c.hi);
        graph.SetNewestSequence(6000);
        graph.FitRangeToVisibleSamples(100, 10);
        EXPECT_DOUBLE_EQ(graph.Minimum(), c.expectedMin) << c.lo;
        EXPECT_DOUBLE_EQ(graph.Maximum(), c.expectedMax) << c.lo;
    }
    GraphWidget empty;
    empty.resize(203, 100);
    empty.FitRangeToVisibleSamples(64, 10);
    EXPECT_EQ(empty.Maximum(), 64);
}

// A dark application palette for the duration of a test.
class DarkPalette {
  public:
    DarkPalette() : saved_(QApplication::palette()) {
        QPalette dark = saved_;
        dark.setColor(QPalette::Window, QColor(20, 20, 20));
        QApplication::setPalette(dark);
    }
    ~DarkPalette() { QApplication::setPalette(saved_); }

  private:
    QPalette saved_;
};

constexpr quint64 kRenderNewest = 2'000'000'000;
constexpr quint64 kRenderTimePerPixel = 1'000'000;

void FillSeries(GraphWidget& graph, int series, double value) {
    for (quint64 q = kRenderNewest - 600 * kRenderTimePerPixel; q <= kRenderNewest;
         q += 10 * kRenderTimePerPixel)
        graph.AppendSeriesSample(series, q, true, false, value);
}

TEST(GraphWidgetRenderTest, DarkThemeOrangeSeries) {
    DarkPalette dark;
    GraphWidget graph;
    graph.resize(400, 150);
    graph.SetColor(QColor(255, 128, 0));
    graph.SetColorKeyed(false);
    graph.SetBloomStrength(0);
    graph.SetHistoryCompression(false, 15);
    graph.SetTimePerPixel(kRenderTimePerPixel);
    graph.SetRange(0, 128);
    FillSeries(graph, 0, 64);
    graph.SetNewestSequence(kRenderNewest);
    const QImage image = graph.grab().toImage();
    const QRectF plot = graph.PlotRect();
    ASSERT_EQ(plot, QRectF(1.5, 1.5, 397, 128));

    const auto xs = TimeGridLinePositions(plot, kRenderNewest, kRenderTimePerPixel, false, 15);
    ASSERT_GE(xs.size(), 5u);
    int clear = 250;  // a column away from every vertical grid line
    while (std::any_of(xs.begin(), xs.end(), [&](double x) { return std::abs(x - clear) < 3; }))
        ++clear;

    // Ground: (14, 19, 25) moved a tenth of the way to orange.
    const QColor ground = image.pixelColor(clear, 10);
    EXPECT_EQ(ground, QColor(38, 30, 23));

    // The curve sits at y = 65.5 and reaches the caret at the right edge.
    const QColor curve = image.pixelColor(clear, 65);
    EXPECT_GT(curve.red(), 240);
    EXPECT_NEAR(curve.green(), 128, 12);
    EXPECT_LT(curve.blue(), 20);
    EXPECT_EQ(image.pixelColor(clear, 60), ground);
    int nearEdge = 383;
    while (std::any_of(xs.begin(), xs.end(), [&](double x) { return std::abs(x - nearEdge) < 3; }))
        --nearEdge;
    EXPECT_EQ(image.pixelColor(nearEdge, 65).rgb(), curve.rgb()) << nearEdge;
    const QColor caret = image.pixelColor(396, 65);
    EXPECT_GT(caret.red(), 220);
    EXPECT_GT(caret.green(), 220);
    EXPECT_GT(caret.blue(), 220);

    // Vertical grid lines where the timeline puts them (the fresher ones are clearly visible).
    int checked = 0;
    for (double x : xs) {
        if ((x - plot.left()) / plot.width() < 0.6) continue;
        const QColor a = image.pixelColor(int(std::floor(x)), 10);
        const QColor b = image.pixelColor(int(std::ceil(x)), 10);
        EXPECT_TRUE(a != ground || b != ground) << x;
        EXPECT_EQ(image.pixelColor(int(x) - 9, 10), ground) << x;
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

// The grounds, horizontal grid, frame and caption are drawn once and reused while the graph
// scrolls; each change of size, palette, tint or caption draws them afresh, and the result is
// what a new graph in that state draws.
TEST(GraphWidgetRenderTest, StaticLayersAreKeptUntilSizePaletteTintOrCaptionChange) {
    struct State {
        QSize size{400, 150};
        QColor color{255, 128, 0};
        QString caption = QStringLiteral("60 seconds");
        quint64 newest = kRenderNewest;
    };
    const auto configure = [](GraphWidget& graph, const State& state) {
        graph.resize(state.size);
        graph.SetColor(state.color);
        graph.SetCaption(state.caption);
        graph.SetHistoryCompression(false, 15);
        graph.SetTimePerPixel(kRenderTimePerPixel);
        graph.SetRange(0, 128);
        if (graph.SampleCount() == 0) FillSeries(graph, 0, 64);
        graph.SetNewestSequence(state.newest);
    };
    const auto fresh = [&](const State& state) {
        GraphWidget graph;
        configure(graph, state);
        return graph.grab().toImage();
    };

    GraphWidget graph;
    State state;
    configure(graph, state);
    graph.grab();
    EXPECT_EQ(graph.StaticLayerBuildCount(), 1u);
    // Scrolling moves the curves and the time grid only.
    state.newest += 5 * kRenderTimePerPixel;
    configure(graph, state);
    EXPECT_EQ(graph.grab().toImage(), fresh(state));
    EXPECT_EQ(graph.StaticLayerBuildCount(), 1u);

    std::size_t builds = 1;
    const struct {
        const char* change;
        std::function<void(State&)> apply;
    } changes[] = {
        {"size", [](State& s) { s.size = QSize(360, 120); }},
        {"tint", [](State& s) { s.color = QColor(0, 160, 255); }},
        {"caption", [](State& s) { s.caption = QStringLiteral("Übergröße, 漢字"); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.change);
        change.apply(state);
        configure(graph, state);
        EXPECT_EQ(graph.grab().toImage(), fresh(state));
        EXPECT_EQ(graph.StaticLayerBuildCount(), ++builds);
    }
    {
        SCOPED_TRACE("palette");
        DarkPalette dark;
        QCoreApplication::processEvents();  // the palette reaches the widget
        EXPECT_EQ(graph.grab().toImage(), fresh(state));
        EXPECT_EQ(graph.StaticLayerBuildCount(), ++builds);
    }
}

// A graph hidden with its page gives up its layers; shown again it draws them once more and
// looks as it did.
TEST(GraphWidgetRenderTest, HiddenGraphDropsItsLayersAndRedrawsThemWhenShown) {
    GraphWidget graph;
    graph.resize(400, 150);
    graph.SetColor(QColor(255, 128, 0));
    graph.SetHistoryCompression(false, 15);
    graph.SetTimePerPixel(kRenderTimePerPixel);
    graph.SetRange(0, 128);
    FillSeries(graph, 0, 64);
    graph.SetNewestSequence(kRenderNewest);
    graph.show();
    const QImage before = graph.grab().toImage();
    graph.grab();
    EXPECT_EQ(graph.StaticLayerBuildCount(), 1u);

    graph.hide();
    graph.show();
    EXPECT_EQ(graph.grab().toImage(), before);
    EXPECT_EQ(graph.StaticLayerBuildCount(), 2u);
}

// A 400 x 150 orange graph of two flat series on a 0-128 range, one pixel a millisecond.
void SetUpTwoSeries(GraphWidget& graph, double first, double second) {
    graph.resize(400, 150);
    graph.SetColor(QColor(255, 128, 0));
    graph.SetHistoryCompression(false, 15);
    graph.SetTimePerPixel(kRenderTimePerPixel);
    graph.SetRange(0, 128);
    FillSeries(graph, 0, first);
    FillSeries(graph, 1, second);
}

// Where the paint may change the whole plot of the surface it paints on, the curves are
// composed in place there rather than in a layer copied over: the pixels are the same, at each
// scroll step and strength of glow.
TEST(GraphWidgetRenderTest, CurvesComposedInPlaceLookAsComposedInALayer) {
    GraphWidget graph;
    SetUpTwoSeries(graph, 64, 20);
    for (const double bloom : {0.0, 0.6, 1.0}) {
        graph.SetBloomStrength(bloom);
        for (const quint64 step : {0, 3, 8}) {
            graph.SetNewestSequence(kRenderNewest + step * kRenderTimePerPixel);
            const std::size_t before = graph.CurvesComposedInPlaceCount();
            const QImage inPlace = graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(graph.CurvesComposedInPlaceCount(), before + 1);
            // A surface of other pixels than the in-place composition takes, which Qt
            // composes on as on its own without loss.
            QImage layered(graph.size(), QImage::Format_RGBA8888_Premultiplied);
            layered.fill(Qt::black);
            graph.render(&layered);
            ASSERT_EQ(graph.CurvesComposedInPlaceCount(), before + 1);
            EXPECT_EQ(inPlace, layered.convertToFormat(QImage::Format_RGB32))
                << bloom << " " << step;
            // A repaint of part of the plot leaves the rest of the surface as it was.
            const QRect part(40, 20, 150, 60);
            const QImage partial = graph.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(graph.CurvesComposedInPlaceCount(), before + 1);
            EXPECT_EQ(partial, inPlace.copy(part));
        }
    }
}

// Scroll steps repaint the plot and the carets' old and new places only, and lay the plot's
// ground again only where the last step drew over it: what is on screen after a run of them,
// with the carets reaching past the plot's top and right edges and then moving back inside,
// with and without glow and annotations, is what a whole repaint draws.
TEST(GraphWidgetRenderTest, ScrollStepsLeaveTheScreenAsAWholeRepaintDraws) {
    GraphWidget graph;
    SetUpTwoSeries(graph, 127, 30);  // the first at the top edge
    graph.SetNewestSequence(kRenderNewest);
    graph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
    const auto onScreen = [&] { return test_support::ShownPixels(graph); };
    onScreen();
    const std::size_t plotPixels = std::size_t(graph.width()) * std::size_t(graph.height());
    quint64 position = kRenderNewest;
    for (const double bloom : {1.0, 0.0}) {
        graph.SetBloomStrength(bloom);
        for (const bool annotated : {false, true}) {
            graph.SetAnnotation(annotated ? QStringLiteral("128 GB") : QString(),
                                annotated ? QStringLiteral("0") : QString(), QColor(Qt::white));
            onScreen();
            for (const quint64 step : {1, 2, 4, 7, 12, 20, 40}) {
                SCOPED_TRACE(testing::Message() << bloom << " " << annotated << " " << step);
                position += step * kRenderTimePerPixel;
                const std::size_t before = graph.GroundPixelsLaid();
                graph.SetNewestSequence(position);
                const QImage shown = onScreen();
                // Two flat curves and their glow leave most of the plot as its ground.
                EXPECT_LT(graph.GroundPixelsLaid() - before, plotPixels / 3);
                ASSERT_EQ(shown.size(), graph.size());
                EXPECT_EQ(shown, graph.grab().toImage().convertToFormat(QImage::Format_RGB32));
            }
        }
    }
}

// The graph keeps its view of the surface it composes on in place from step to step: once
// the window's surface is made anew (the graph grows, shrinks, or is hidden and shown), steps
// compose on the new one, and what is on screen stays what a whole repaint draws, with and
// without glow.
TEST(GraphWidgetRenderTest, StepsFollowTheSurfaceWhenItIsMadeAnew) {
    GraphWidget graph;
    SetUpTwoSeries(graph, 90, 30);
    quint64 position = kRenderNewest;
    graph.SetNewestSequence(position);
    graph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
    const auto onScreen = [&] { return test_support::ShownPixels(graph); };
    onScreen();
    for (const double bloom : {1.0, 0.0}) {
        graph.SetBloomStrength(bloom);
        for (const QSize size : {QSize(400, 150), QSize(520, 180), QSize(300, 120)}) {
            SCOPED_TRACE(testing::Message() << bloom << " " << size.width());
            graph.resize(size);
            onScreen();
            for (int step = 0; step < 4; ++step) {
                position += kRenderTimePerPixel * 109 / 100;
                const std::size_t before = graph.CurvesComposedInPlaceCount();
                graph.SetNewestSequence(position);
                const QImage shown = onScreen();
                EXPECT_GT(graph.CurvesComposedInPlaceCount(), before);
                ASSERT_EQ(shown.size(), graph.size());
                EXPECT_EQ(shown, graph.grab().toImage().convertToFormat(QImage::Format_RGB32));
            }
        }
        graph.hide();
        graph.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
    }
}

// On a compressed timeline the older time grid lines move a fraction of a pixel a step: a
// step writes only the lines that moved to another column or changed colour, and what is on
// screen after each step is what a whole repaint draws.
TEST(GraphWidgetRenderTest, ScrollStepsRewriteOnlyTheGridLinesThatMoved) {
    GraphWidget graph;
    graph.resize(400, 150);
    graph.SetColor(QColor(255, 128, 0));
    graph.SetHistoryCompression(true, 15);
    graph.SetTimePerPixel(kRenderTimePerPixel);
    graph.SetRange(0, 128);
    quint64 position = kRenderNewest;
    graph.SetNewestSequence(position);
    graph.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
    const auto onScreen = [&] { return test_support::ShownPixels(graph); };
    onScreen();
    const QRectF plot = graph.PlotRect();
    const std::size_t lines =
        TimeGridLinePositions(plot, position, kRenderTimePerPixel, true, 15).size();
    ASSERT_GE(lines, 10u);
    const std::size_t lineColumns = lines * std::size_t(plot.height());

    // With no curves the grid is all a step lays: a step too small to move any line lays
    // nothing, and one that moves the newer lines leaves most of the older ones alone.
    std::size_t before = graph.GroundPixelsLaid();
    graph.SetNewestSequence(++position);
    onScreen();
    EXPECT_EQ(graph.GroundPixelsLaid() - before, 0u);
    before = graph.GroundPixelsLaid();
    position += kRenderTimePerPixel;
    graph.SetNewestSequence(position);
    const QImage shown = onScreen();
    EXPECT_GT(graph.GroundPixelsLaid() - before, 0u);
    EXPECT_LT(graph.GroundPixelsLaid() - before, lineColumns / 2);
    EXPECT_EQ(shown, graph.grab().toImage().convertToFormat(QImage::Format_RGB32));

    FillSeries(graph, 0, 64);
    FillSeries(graph, 1, 20);
    onScreen();
    for (const quint64 step : {1'000ull, kRenderTimePerPixel / 4, kRenderTimePerPixel,
                               3 * kRenderTimePerPixel, 40 * kRenderTimePerPixel}) {
        SCOPED_TRACE(step);
        position += step;
        graph.SetNewestSequence(position);
        const QImage stepped = onScreen();
        EXPECT_EQ(stepped, graph.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
}

// Where a scroll step lays the plot's ground again (under the curve's old place and the time
// grid's old columns) it is the ground the graph shows before it has a timeline, which is its
// kept layer drawn as it is: the curve's end retreats over the ground step by step, in the light
// and the dark appearance, and away from the grid, the curve and the carets every pixel matches.
TEST(GraphWidgetRenderTest, StepsLayTheKeptGroundAgain) {
    for (const bool darkAppearance : {false, true}) {
        SCOPED_TRACE(darkAppearance);
        std::optional<DarkPalette> dark;
        if (darkAppearance) dark.emplace();
        GraphWidget graph;
        graph.resize(400, 150);
        graph.SetColor(QColor(255, 128, 0));
        graph.SetHistoryCompression(false, 15);
        graph.SetTimePerPixel(kRenderTimePerPixel);
        graph.SetRange(0, 128);
        graph.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph));
        const QImage bare = test_support::ShownPixels(graph);
        const QRectF plot = graph.PlotRect();
        const auto nearAny = [](const std::vector<double>& xs, int x) {
            return std::any_of(xs.begin(), xs.end(), [x](double l) { return std::abs(l - x) < 2; });
        };
        const auto bareLines = TimeGridLinePositions(plot, 0, kRenderTimePerPixel, false, 15);
        FillSeries(graph, 0, 64);
        quint64 position = kRenderNewest;
        graph.SetNewestSequence(position);
        test_support::ShownPixels(graph);
        int compared = 0;
        for (const quint64 step : {1, 2, 5, 10, 20, 40}) {
            SCOPED_TRACE(step);
            position += step * kRenderTimePerPixel;
            graph.SetNewestSequence(position);
            const QImage shown = test_support::ShownPixels(graph);
            ASSERT_EQ(shown.size(), bare.size());
            const auto lines =
                TimeGridLinePositions(plot, position, kRenderTimePerPixel, false, 15);
            const double curveEnd =
                TimelineXOfPosition(kRenderNewest, plot, position, kRenderTimePerPixel, false, 15);
            for (int x = int(plot.left()) + 1; x < int(plot.right()) - 12; ++x) {
                if (x <= curveEnd + 12 || nearAny(lines, x) || nearAny(bareLines, x)) continue;
                for (int y = int(plot.top()) + 1; y < int(plot.bottom()); ++y) {
                    ASSERT_EQ(shown.pixel(x, y), bare.pixel(x, y)) << x << "," << y;
                    ++compared;
                }
            }
        }
        EXPECT_GT(compared, 1000);
    }
}

// A graph whose own ground is see-through in a panel's solid ground, as the light appearance's
// style sheet makes them.
struct GraphInPanel : test_support::WidgetInPanel {
    GraphInPanel(bool knownContainer, const QString& ground)
        : WidgetInPanel(new GraphWidget, knownContainer, ground, QSize(420, 220)),
          graph(static_cast<GraphWidget*>(widget)) {
        graph->SetColor(QColor(255, 128, 0));
        graph->SetCaption(QStringLiteral("60 seconds"));
        graph->SetTimePerPixel(kRenderTimePerPixel);
        graph->SetRange(0, 128);
        FillSeries(*graph, 0, 64);
        graph->SetNewestSequence(kRenderNewest);
    }
    GraphWidget* graph;
};

// In a plain container on a solid ground the graph paints that ground itself, so a repaint of
// it does not repaint the panel first; it looks as the see-through graph over the panel did,
// and a new ground is taken into the kept layer.
TEST(GraphWidgetRenderTest, PaintsTheSolidGroundUnderItAndLooksTheSame) {
    for (const QString& ground : {QStringLiteral("#ececec"), QStringLiteral("#ffffff")}) {
        SCOPED_TRACE(ground.toStdString());
        GraphInPanel opaque(true, ground), seeThrough(false, ground);
        const QImage drawn = opaque.Grab();
        EXPECT_TRUE(opaque.graph->testAttribute(Qt::WA_OpaquePaintEvent));
        EXPECT_EQ(drawn, seeThrough.Grab());
        EXPECT_FALSE(seeThrough.graph->testAttribute(Qt::WA_OpaquePaintEvent));
    }
    GraphInPanel changed(true, QStringLiteral("#ececec"));
    changed.Grab();
    const std::size_t builds = changed.graph->StaticLayerBuildCount();
    changed.window.setStyleSheet(
        changed.window.styleSheet().replace(QStringLiteral("#ececec"), QStringLiteral("#d0e0f0")));
    GraphInPanel fresh(true, QStringLiteral("#d0e0f0"));
    EXPECT_EQ(changed.Grab(), fresh.Grab());
    EXPECT_GT(changed.graph->StaticLayerBuildCount(), builds);
}

// A graph that stays see-through (on a ground it cannot paint itself) has that ground laid
// again by Qt under every repaint: a scroll step redraws its whole plot, so what is on screen is
// the whole graph, not its ground with the curves' band drawn over it.
TEST(GraphWidgetRenderTest, SeeThroughGraphStepsLeaveTheScreenAsAWholeRepaintDraws) {
    GraphInPanel shown(false, QStringLiteral("#ececec"));
    shown.graph->SetCaption(QString());
    shown.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    test_support::ShownPixels(shown.window);
    ASSERT_FALSE(shown.graph->testAttribute(Qt::WA_OpaquePaintEvent));
    const QRect plot(shown.graph->mapTo(&shown.window, QPoint(0, 0)), shown.graph->size());
    quint64 position = kRenderNewest;
    for (const quint64 step : {1, 2, 5}) {
        SCOPED_TRACE(step);
        position += step * kRenderTimePerPixel;
        shown.graph->SetNewestSequence(position);
        const QImage onScreen = test_support::ShownPixels(shown.window).copy(plot);
        const QImage whole = shown.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(onScreen, whole.copy(plot));
    }
}

// The caption is laid out once and kept; it must look as the rectangle-centred text it
// replaces, in every caption and font the graph is given.
TEST(GraphWidgetRenderTest, KeptCaptionLooksAsTheCentredText) {
    GraphWidget graph;
    graph.resize(320, 120);
    const auto reference = [&graph] {
        QImage image = graph.grab().toImage();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const QRectF strip(0, graph.height() - 19, graph.width(), 19);
        painter.fillRect(strip, graph.palette().color(QPalette::Window));
        painter.setPen(graph.palette().color(QPalette::PlaceholderText));
        QFont font(graph.font().family());
        font.setPointSizeF(9);
        painter.setFont(font);
        painter.drawText(QRectF(4, graph.height() - 19, graph.width() - 8, 17),
                         Qt::AlignLeft | Qt::AlignVCenter, graph.property("caption").toString());
        return image;
    };
    const QString captions[] = {QStringLiteral("60 seconds"), QStringLiteral("Scrolling history"),
                                QStringLiteral("Übergröße, ÿ, 漢字 and g·j·q·y"), QString()};
    for (const QString& caption : captions) {
        for (const int pointSize : {9, 13}) {
            SCOPED_TRACE(caption.toStdString() + " at widget font " + std::to_string(pointSize));
            QFont widgetFont = graph.font();
            widgetFont.setPointSize(pointSize);
            graph.setFont(widgetFont);
            graph.SetCaption(caption);
            graph.setProperty("caption", caption);
            graph.grab();  // lays the caption out
            const QImage drawn = graph.grab().toImage();
            EXPECT_EQ(drawn, reference());
        }
    }
}

// The annotation lines are laid out once and kept; they must look as the texts aligned to the
// top and the bottom of the plot's inner rectangle that they replace.
TEST(GraphWidgetRenderTest, KeptAnnotationsLookAsTheAlignedTexts) {
    GraphWidget graph;
    graph.resize(320, 140);
    const QColor colour(0x9A, 0xB0, 0xC4);
    const auto reference = [&](const QString& top, const QString& bottom) {
        graph.SetAnnotation(QString(), QString(), colour);
        QImage image = graph.grab().toImage();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(AdjustColorForDisplay(colour));
        QFont font(graph.font().family());
        font.setPointSizeF(8);
        painter.setFont(font);
        const QRectF plot = graph.PlotRect();
        const QRectF area(plot.left() + 5, plot.top() + 3, plot.width() - 10, plot.height() - 7);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, top);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, bottom);
        return image;
    };
    const std::pair<QString, QString> annotations[] = {
        {QStringLiteral("15.6 GB"), QStringLiteral("0 B")},
        {QStringLiteral("Übergröße, 漢字 g·j·q·y"), QString()},
        {QString(), QStringLiteral("512 MB")},
        {QStringLiteral("two\nlines"), QStringLiteral("7.5 GB")}};
    for (const auto& [top, bottom] : annotations) {
        for (const int pointSize : {9, 13}) {
            SCOPED_TRACE(top.toStdString() + " / " + bottom.toStdString() + " at widget font " +
                         std::to_string(pointSize));
            QFont widgetFont = graph.font();
            widgetFont.setPointSize(pointSize);
            graph.setFont(widgetFont);
            const QImage expected = reference(top, bottom);
            graph.SetAnnotation(top, bottom, colour);
            graph.grab();  // lays the lines out
            EXPECT_EQ(graph.grab().toImage(), expected);
        }
    }
}

TEST(GraphWidgetRenderTest, HighContrastDashesSeriesOneAtWidthTwo) {
    auto& contrast = CurrentHighContrastPalette();
    const HighContrastPalette saved = contrast;
    contrast = {QColor(Qt::black),
                QColor(Qt::white),
                QColor(Qt::yellow),
                QColor(Qt::black),
                QColor(128, 128, 128),
                QColor(51, 51, 51),
                true};
    GraphWidget graph;
    graph.resize(400, 150);
    graph.SetHistoryCompression(false, 15);
    graph.SetTimePerPixel(kRenderTimePerPixel);
    graph.SetSeriesRange(0, 0, 128);
    graph.SetSeriesRange(1, 0, 128);
    FillSeries(graph, 0, 110);
    FillSeries(graph, 1, 31.5);  // centred on y = 98
    graph.SetNewestSequence(kRenderNewest);
    const QImage image = graph.grab().toImage();
    contrast = saved;

    const auto bright = [&](int x, int y) { return qGray(image.pixel(x, y)) > 150; };
    int fullWidth = 0, dashStarts = 0;
    bool previous = false;
    for (int x = 100; x < 380; ++x) {
        const bool on = bright(x, 97) && bright(x, 98);
        fullWidth += on;
        dashStarts += on && !previous;
        previous = on;
    }
    EXPECT_GT(fullWidth, 50);   // two rows covered: width 2
    EXPECT_GT(dashStarts, 10);  // broken into dashes
    EXPECT_LT(fullWidth, 270);
}

void SendMouse(QWidget* widget, QEvent::Type type, QPointF pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

struct CallbackLog {
    int hover = 0, begin = 0, pick = 0, range = 0, end = 0;
};

class GraphInteractionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        graph_.resize(400, 150);
        graph_.SetHistoryCompression(false, 15);
        graph_.SetTimePerPixel(kRenderTimePerPixel);
        FillSeries(graph_, 0, 50);
        graph_.SetNewestSequence(kRenderNewest);
        graph_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&graph_));
    }

    void Install() {
        graph_.SetInteractionCallbacks(
            [this](std::optional<quint64>) { ++log_.hover; }, [this](quint64) { ++log_.begin; },
            [this](quint64) { ++log_.pick; }, [this](quint64, quint64) { ++log_.range; },
            [this] { ++log_.end; });
    }

    GraphWidget graph_;
    CallbackLog log_;
};

TEST_F(GraphInteractionTest, ClicksAndDragsInInspection) {
    Install();
    SendMouse(&graph_, QEvent::MouseButtonPress, {200, 50}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&graph_, QEvent::MouseButtonRelease, {200, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log_.begin, 1);
    EXPECT_EQ(log_.pick, 0);

    graph_.SetHistoryInspectionEnabled(true);
    SendMouse(&graph_, QEvent::MouseButtonPress, {200, 50}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&graph_, QEvent::MouseMove, {201, 50}, Qt::NoButton, Qt::LeftButton);
    SendMouse(&graph_, QEvent::MouseButtonRelease, {201, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log_.pick, 1);
    EXPECT_EQ(log_.range, 0);

    SendMouse(&graph_, QEvent::MouseButtonPress, {200, 50}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(&graph_, QEvent::MouseMove, {203, 50}, Qt::NoButton, Qt::LeftButton);
    SendMouse(&graph_, QEvent::MouseMove, {210, 50}, Qt::NoButton, Qt::LeftButton);
    SendMouse(&graph_, QEvent::MouseButtonRelease, {210, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log_.range, 3);
    EXPECT_EQ(log_.pick, 1);
    EXPECT_EQ(log_.begin, 1);

    // A press in the caption strip, outside the plot, ends inspection; its release does nothing.
    SendMouse(&graph_, QEvent::MouseButtonPress, {200, 145}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(log_.end, 1);
    SendMouse(&graph_, QEvent::MouseButtonRelease, {200, 50}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(log_.pick, 1);
    EXPECT_EQ(log_.begin, 1);
    EXPECT_EQ(log_.range, 3);
}

TEST_F(GraphInteractionTest, PositionUnderThePointer) {
    const QRectF plot = graph_.PlotRect();
    EXPECT_EQ(graph_.PositionAtPoint({plot.right(), 50}), kRenderNewest);
    const auto middle = graph_.PositionAtPoint({plot.left() + plot.width() / 2, 50});
    ASSERT_TRUE(middle);
    EXPECT_NEAR(double(kRenderNewest - *middle), plot.width() / 2 * kRenderTimePerPixel, 1);
    EXPECT_FALSE(graph_.PositionAtPoint({200, 145}));
}

TEST_F(GraphInteractionTest, WithoutCallbacksQtKeepsTooltipAndCursor) {
    graph_.setToolTip(QStringLiteral("plain tip"));
    SendMouse(&graph_, QEvent::MouseMove, {200, 50}, Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(graph_.testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(graph_.HoverReadoutVisible());
    QHelpEvent help(QEvent::ToolTip, {200, 50}, graph_.mapToGlobal(QPoint(200, 50)));
    QApplication::sendEvent(&graph_, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("plain tip"));
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));

    Install();
    SendMouse(&graph_, QEvent::MouseMove, {201, 50}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(graph_.cursor().shape(), Qt::SizeHorCursor);
    QHelpEvent swallowed(QEvent::ToolTip, {201, 50}, graph_.mapToGlobal(QPoint(201, 50)));
    EXPECT_TRUE(QApplication::sendEvent(&graph_, &swallowed));
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(GraphInteractionTest, ReadoutShowsThreeSecondsThenFades) {
    Install();
    QElapsedTimer clock;
    clock.start();
    SendMouse(&graph_, QEvent::MouseMove, {200, 50}, Qt::NoButton, Qt::NoButton);
    ASSERT_TRUE(graph_.HoverReadoutVisible());
    const QImage shown = graph_.grab().toImage();
    QTest::qWait(3120);
    // Fading, not yet gone; a busy machine may have run this line after the fade ended.
    if (clock.elapsed() < 3340) {
        ASSERT_TRUE(graph_.HoverReadoutVisible());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !graph_.HoverReadoutVisible(); }, 2000));
    EXPECT_GE(clock.elapsed(), 3340);
    EXPECT_NE(graph_.grab().toImage(), shown);

    // Still inside the plot, the bubble stays hidden; leaving and coming back shows it again.
    SendMouse(&graph_, QEvent::MouseMove, {220, 50}, Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(graph_.HoverReadoutVisible());
    SendMouse(&graph_, QEvent::MouseMove, {220, 145}, Qt::NoButton, Qt::NoButton);
    SendMouse(&graph_, QEvent::MouseMove, {220, 50}, Qt::NoButton, Qt::NoButton);
    EXPECT_TRUE(graph_.HoverReadoutVisible());
}

TEST(GraphWidgetSummaryTest, SpokenSummary) {
    GraphWidget graph;
    const auto plain = [](double v) { return QString::number(v); };
    EXPECT_TRUE(graph.AccessibleSummary().isEmpty());
    graph.SetSeriesAccessibleText(0, QStringLiteral("CPU"), plain);
    for (quint64 q = 1; q <= 3; ++q)
        graph.AppendSample(q, true, false, q == 1 ? 10 : q == 2 ? 30 : 20);
    graph.AppendSample(4, false, false, 0);
    EXPECT_EQ(graph.AccessibleSummary(), QStringLiteral("20, average 20, peak 30"));
    graph.SetSeriesAccessibleText(1, QStringLiteral("Temperature"), plain);
    graph.AppendSeriesSample(1, 1, true, false, 40);
    EXPECT_EQ(graph.AccessibleSummary(),
              QStringLiteral("CPU: 20, average 20, peak 30; Temperature: 40"));

    EXPECT_EQ(FillPlaceholders(QStringLiteral("%1 of %2 at 100% %3"),
                               {QStringLiteral("%2"), QStringLiteral("x")}),
              QStringLiteral("%2 of x at 100% %3"));
}

}  // namespace
}  // namespace kavo::host::linux_client
