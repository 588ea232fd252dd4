/*
 * Checks the Connections artwork at three levels: the computed rectangles as plain numbers, the
 * pixels of a widget grabbed in normal and high contrast looks at two scales, and a capture taken
 * from the running program on a virtual X server. The pixel tests take their sample points from
 * the same geometry function that the first test pins down, so a wrong number there shifts what
 * they look at. Scale and contrast are process-wide values that the fixture puts back. The summary
 * cards are tested here as well.
 */
#include "host/linux_client/pages/connections/connections_artwork.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <cstdlib>

#include "host/linux_client/pages/stat_card.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "tests/host/linux_client/pages/connections/connections_widget_fixture.h"
#include "tests/host/linux_client/window/window_test_support.h"

namespace kavo::host::linux_client {
namespace {

using connections_testing::MakeRow;

// Compares channel by channel with the limit included and ignores alpha: with the default of 4, a
// red of 20 matches 24 but not 25.
bool Near(QColor a, QColor b, int tolerance = 4) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Restores the process-wide design values a test changes.
struct ArtworkTest : ::testing::Test {
    // Both values are copied before the test body runs. The destructor writes them back even when
    // an ASSERT leaves the body early, so a failing test does not pass its scale or contrast on to
    // the next one.
    DesignMetrics savedMetrics = CurrentDesignMetrics();
    HighContrastPalette savedContrast = CurrentHighContrastPalette();
    ~ArtworkTest() override {
        CurrentDesignMetrics() = savedMetrics;
        CurrentHighContrastPalette() = savedContrast;
    }
};

TEST_F(ArtworkTest, GeometryAtTheMinimumSizeAndInATallNarrowPane) {
    const ConnectionsArtworkGeometry g = ComputeConnectionsArtworkGeometry(280, 230, 1.0);
    // The card leaves 18 px at the left and right and 16 px above and below: 280 - 36 = 244 and
    // 230 - 32 = 198.
    EXPECT_EQ(g.card, QRectF(18, 16, 244, 198));
    // Here the height decides: 93.06 is 0.47 of the card's 198, well under 0.72 of its width. The
    // globe is centred, (280 - 93.06) / 2 = 93.47, and the title starts 20 px under its lower
    // edge, 27.1672 + 93.06 + 20 = 140.2272.
    EXPECT_NEAR(g.globe.width(), 93.06, 1e-9);
    EXPECT_NEAR(g.globe.x(), 93.47, 1e-9);
    EXPECT_NEAR(g.globe.y(), 27.1672, 1e-9);
    EXPECT_NEAR(g.title.y(), 140.2272, 1e-9);
    EXPECT_NEAR(g.hub.x(), 140.0, 1e-9);
    EXPECT_NEAR(g.subtitle.y(), g.title.y() + 28, 1e-9);

    // Tall and narrow: the width decides.
    const ConnectionsArtworkGeometry tall = ComputeConnectionsArtworkGeometry(200, 900, 2.0);
    // 164 is 200 - 36, so the outer margins do not grow with the scale of 2, and neither does the
    // title's inset of 24 below. The title's height of 50 does belong to that scale.
    EXPECT_NEAR(tall.globe.width(), 0.72 * 164, 1e-9);
    EXPECT_NEAR(tall.title.x(), 18 + 24, 1e-9);
    EXPECT_NEAR(tall.title.height(), 50, 1e-9);
}

struct Look {
    const char* name;
    double scale;
    bool highContrast;
};

// The dots at their points in each look, and the texts only inside their rectangles.
TEST_F(ArtworkTest, DotsAndTextsLandWhereTheGeometrySaysInEveryLook) {
    const Look looks[] = {{"dark", 1.0, false},
                          {"dark", 2.0, false},
                          {"contrast", 1.0, true},
                          {"contrast", 2.0, true}};
    for (const Look& look : looks) {
        SCOPED_TRACE(std::string(look.name) + " x" + std::to_string(look.scale));
        // Set before the artwork is constructed, and the same scale goes into the geometry below;
        // if the two differed, the sample points would miss the dots.
        CurrentDesignMetrics().uiScale = look.scale;
        HighContrastPalette& contrast = CurrentHighContrastPalette();
        // Starts from default values on each turn, since the object is shared by the whole process
        // and would otherwise keep the colours of the turn before.
        contrast = HighContrastPalette{};
        if (look.highContrast) {
            contrast.active = true;
            contrast.background = Qt::black;
            contrast.foreground = Qt::white;
            contrast.accent = QColor(0xFFFF00);
            contrast.highlightedText = Qt::black;
            contrast.dim = QColor(0x808080);
            contrast.faint = QColor(0x404040);
        }
        QPalette palette;
        palette.setColor(QPalette::Base, look.highContrast ? Qt::black : QColor(0x1E2227));
        palette.setColor(QPalette::Window, look.highContrast ? Qt::black : QColor(0x15181C));
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::PlaceholderText, QColor(0xA0A0A0));

        ConnectionsArtwork artwork;
        artwork.setPalette(palette);
        // Has Qt fill the widget with the palette's Window colour before it paints, so the grabs
        // have a defined background around the dots.
        artwork.setAutoFillBackground(true);
        artwork.resize(280, 330);
        // Grabbed before a row is selected, as the baseline for the pixel comparison below. A grab
        // paints the widget at once, so assigning selectedRow between grabs needs no update call
        // and no event loop.
        const QImage empty = artwork.grab().toImage();
        artwork.selectedRow = MakeRow({"listener", "sshd", {}, true});
        const QImage listener = artwork.grab().toImage();
        artwork.selectedRow = MakeRow({"peer", "firefox", {}, false, true});
        const QImage established = artwork.grab().toImage();

        const ConnectionsArtworkGeometry g =
            ComputeConnectionsArtworkGeometry(280, 330, look.scale);
        const QColor teal = AdjustColorForDisplay(QColor(kConnectionsTealAccent));
        const QColor violet = AdjustColorForDisplay(QColor(kConnectionsVioletAccent));
        // The dots have to look the same with and without a selection, and their colours are
        // expected unchanged in high contrast. Further down, x is cut to a whole pixel: a hub at
        // 140 gives 145, on the edge of the disc, where smoothing mixes colours, hence the wider
        // tolerance of 24.
        for (const QImage* image : {&empty, &listener, &established}) {
            EXPECT_TRUE(Near(image->pixelColor(g.hub.toPoint()), teal));
            for (const QPointF& node : g.nodes) {
                EXPECT_TRUE(Near(image->pixelColor(node.toPoint()), violet)) << node.x();
            }
            // The 2 px ring of the hub (radius 5.5) in the palette's Base colour.
            EXPECT_TRUE(Near(image->pixelColor(QPoint(int(g.hub.x() + 5.5), int(g.hub.y()))),
                             palette.color(QPalette::Base), 24));
        }
        // What a selection changes is text, and only inside the two text rectangles; each
        // rectangle holds some of it.
        const QRect texts = g.title.united(g.subtitle).toAlignedRect();
        // The united rectangle also covers any gap between title and subtitle, so lying inside it
        // is not enough. These flags show that text changed in both of them.
        bool inTitle = false;
        bool inSubtitle = false;
        for (int y = 0; y < empty.height(); ++y) {
            for (int x = 0; x < empty.width(); ++x) {
                if (empty.pixel(x, y) == listener.pixel(x, y)) continue;
                // An ASSERT, so the first stray pixel ends the test with its position instead of
                // reporting thousands.
                ASSERT_TRUE(texts.contains(x, y)) << x << "," << y;
                inTitle = inTitle || g.title.contains(x, y);
                inSubtitle = inSubtitle || g.subtitle.contains(x, y);
            }
        }
        EXPECT_TRUE(inTitle);
        EXPECT_TRUE(inSubtitle);
        EXPECT_NE(listener, established);
    }
}

TEST(SummaryCard, APlainPanelAndAClickableCard) {
    QWidget parent;
    QLabel* plainValue = nullptr;
    // The empty callback asks for the plain form, a panel that takes no focus; the second call
    // passes a callback and gets a ClickableCard.
    QWidget* plain = MakeSummaryCard(QStringLiteral("Processes"), &plainValue, &parent, {});
    EXPECT_NE(qobject_cast<QFrame*>(plain), nullptr);
    EXPECT_EQ(plain->objectName(), QStringLiteral("Panel"));
    EXPECT_EQ(plain->focusPolicy(), Qt::NoFocus);
    ASSERT_NE(plainValue, nullptr);
    EXPECT_EQ(plainValue->text(), QStringLiteral("0"));

    int clicks = 0;
    QLabel* value = nullptr;
    auto* card = dynamic_cast<ClickableCard*>(MakeSummaryCard(
        QStringLiteral("A long card title that a push button would not make room for"), &value,
        &parent, [&] { ++clicks; }));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->objectName(), QStringLiteral("Panel"));
    EXPECT_EQ(card->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(card->focusPolicy(), Qt::StrongFocus);
    card->click();
    EXPECT_EQ(clicks, 1);
    // The long title makes the layout's hint the larger demand. A card that reported a smaller
    // size would cut its labels, and equal minimum and preferred sizes keep a surrounding layout
    // from squeezing it below that.
    const QSize layoutHint = card->layout()->sizeHint();
    EXPECT_GE(card->sizeHint().width(), layoutHint.width());
    EXPECT_GE(card->sizeHint().height(), layoutHint.height());
    EXPECT_EQ(card->minimumSizeHint(), card->sizeHint());

    // Takes the first label in child order, which is the title; the value label comes back through
    // the pointer argument.
    auto* title = card->findChildren<QLabel*>().front();
    EXPECT_TRUE(title->property("kavoMuted").toBool());
    EXPECT_EQ(value->property("kavoBodyRelativePoints").toDouble(), 5.0);
    const DesignMetrics& metrics = CurrentDesignMetrics();
    // The extra 5 points are added before scaling: with a base of 10 and a scale of 2 the result
    // is 30, not 25.
    EXPECT_DOUBLE_EQ(value->font().pointSizeF(), (metrics.basePointSize + 5) * metrics.uiScale);
}

}  // namespace
}  // namespace kavo::host::linux_client

namespace kavo::host::linux_client {
namespace {

// The program itself on a real X server, on the Connections page: its capture shows the
// artwork's teal hub and violet nodes.
class ConnectionsArtworkLive : public testing::TemporaryHome {};

TEST_F(ConnectionsArtworkLive, TheProgramDrawsTheRouteOnARealXServer) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed";
    const QString capture = QString::fromStdString((root_ / "connections.png").string());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the program's settings and data at the temporary directory, so the run neither reads
    // nor changes those of the person running the tests.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       QString::fromStdString((root_ / "config").string()));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       QString::fromStdString((root_ / "data").string()));
    // Overrides whatever platform the test run itself uses, such as offscreen, so the program
    // really talks to the X server.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    // With -a, xvfb-run looks for a free display number, so runs side by side do not collide.
    process.start(xvfb,
                  {QStringLiteral("-a"), QStringLiteral(KAVO_TASK_MANAGER_BINARY),
                   QStringLiteral("--page=connections"), QStringLiteral("--capture=") + capture,
                   QStringLiteral("--capture-scope=page")});
    // False after 60 seconds, and also when the process could not be started.
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QImage image(capture);
    // An image that is absent or cannot be read loads as null, which would otherwise show up only
    // as a colour count of 0.
    ASSERT_FALSE(image.isNull());
    int teal = 0;
    int violet = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Searches the whole image because the artwork's place within the page is not known
            // here. The accents are compared as defined, without AdjustColorForDisplay.
            if (Near(pixel, QColor(kConnectionsTealAccent), 3)) ++teal;
            if (Near(pixel, QColor(kConnectionsVioletAccent), 3)) ++violet;
        }
    }
    // An 11 px hub and five 8 px nodes, less their rings.
    EXPECT_GE(teal, 30);
    // With a 2 px ring inside it, an 8 px node keeps a radius of 2, an area of about 12 pixels,
    // and the 11 px hub a radius of 3.5, about 38.
    EXPECT_GE(violet, 5 * 12);
}

}  // namespace
}  // namespace kavo::host::linux_client
