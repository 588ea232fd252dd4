#include "host/linux_client/widgets/painting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>

#include "host/linux_client/remote/icon_descriptors.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

TEST(BlendColorsTest, MixesChannelsAndRejectsOutOfRange) {
    const struct {
        QColor base, target;
        double t;
        QColor expected;  // invalid when the blend leaves 0..255
    } cases[] = {
        {QColor(10, 20, 30), QColor(200, 100, 50), 0.0, QColor(10, 20, 30)},
        {QColor(10, 20, 30), QColor(200, 100, 50), 1.0, QColor(200, 100, 50)},
        {QColor(0, 0, 0), QColor(255, 255, 255), 0.5, QColor(128, 128, 128)},
        {QColor(0x0E, 0x13, 0x19), QColor(0x36, 0xD3, 0x66), 0.1, QColor(18, 38, 33)},
        {QColor(200, 0, 0), QColor(250, 0, 0), 2.0, QColor()},
        {QColor(0, 0, 0), QColor(100, 0, 0), -1.0, QColor()},
    };
    for (const auto& c : cases) {
        const QColor got = BlendColors(c.base, c.target, c.t);
        EXPECT_EQ(got.isValid(), c.expected.isValid()) << c.t;
        if (c.expected.isValid()) {
            EXPECT_EQ(got.rgb(), c.expected.rgb()) << c.t << " " << got.name().toStdString();
            EXPECT_EQ(got.alpha(), 255);
        }
    }
}

TEST(BlendColorsTest, IgnoresAlphaOfInputs) {
    EXPECT_EQ(BlendColors(QColor(0, 0, 0, 10), QColor(255, 255, 255, 20), 0.5).alpha(), 255);
}

// Layers over a skin's ground move alpha too, and a fraction outside 0..1 stays at an end.
TEST(BlendColorsTest, ClampedBlendMovesAlphaAndStaysBetweenTheEnds) {
    const QColor from(0, 0, 200, 255);
    const QColor to(200, 100, 0, 55);
    const struct {
        double t;
        QColor expected;
    } cases[] = {
        {0.5, QColor(100, 50, 100, 155)},
        {-1.0, from},
        {2.0, to},
        {std::nan(""), from},
    };
    for (const auto& c : cases) {
        const QColor got = BlendColors(from, to, c.t, ColorBlend::clampedWithAlpha);
        ASSERT_TRUE(got.isValid()) << c.t;
        EXPECT_EQ(got.rgba(), c.expected.rgba())
            << c.t << " " << got.name(QColor::HexArgb).toStdString();
    }
}

TEST(MakeDisplayFontTest, DemiBoldExceptForMichromaAtScaledSize) {
    const QString saved = DisplayHeadingFamily();
    const double savedScale = CurrentDesignMetrics().uiScale;
    CurrentDesignMetrics().uiScale = 1.5;
    const struct {
        const char* family;
        int weight;
    } cases[] = {
        {"Michroma", QFont::Normal}, {"michroma", QFont::DemiBold}, {"Selawik", QFont::DemiBold}};
    for (const auto& c : cases) {
        DisplayHeadingFamily() = QString::fromLatin1(c.family);
        const QFont font = MakeDisplayFont(10);
        EXPECT_EQ(font.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(font.weight(), c.weight) << c.family;
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 15.0);
    }
    // An empty cache is filled from the application font on the next call.
    DisplayHeadingFamily().clear();
    EXPECT_EQ(MakeDisplayFont(8).family(), QApplication::font().family());
    DisplayHeadingFamily() = saved;
    CurrentDesignMetrics().uiScale = savedScale;
}

TEST(RelaunchExecutableCandidatesTest, AppImageFirstAndNeverTwice) {
    const QString app = QStringLiteral("/opt/kavo/kavo-task-manager");
    const QString image = QStringLiteral("/home/u/Kavo.AppImage");
    const struct {
        int kind;
        QString path, appImage;
        QStringList expected;
    } cases[] = {
        {1, app, image, {image, app}}, {0, app, image, {app}},     {2, app, image, {app}},
        {1, app, QString(), {app}},    {1, image, image, {image}}, {0, image, image, {}},
        {1, QString(), QString(), {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RelaunchExecutableCandidates(c.kind, c.path, c.appImage), c.expected)
            << c.kind << " " << c.path.toStdString();
    }
}

TEST(DisplayTintTest, MonoRetintTurnsGreenLabelToItsLumaGrey) {
    DesignMetrics& metrics = CurrentDesignMetrics();
    const DesignMetrics saved = metrics;
    // On a dark ground, where green and its grey both read as they are.
    const QPalette savedPalette = QApplication::palette();
    QPalette dark = savedPalette;
    dark.setColor(QPalette::Window, QColor(0x18, 0x1A, 0x1D));
    QApplication::setPalette(dark);
    QWidget root;
    auto* label = new QLabel(QStringLiteral("42 %"), &root);
    ApplyDisplayTint(label, QColor(0x36, 0xD3, 0x66));
    EXPECT_EQ(label->styleSheet(), QStringLiteral("color: #36d366"));

    metrics.displayMode = 1;
    RetintWidgetTree(&root);
    // Luma 0.299 * 54 + 0.587 * 211 + 0.114 * 102 = 151.6 → grey 151.
    EXPECT_EQ(label->styleSheet(), QStringLiteral("color: #979797"));
    EXPECT_EQ(label->property("kavoDisplayTint").value<QColor>(), QColor(0x36, 0xD3, 0x66));

    // On a light ground the grey darkens until it reads.
    QPalette light = savedPalette;
    light.setColor(QPalette::Window, QColor(0xEC, 0xEC, 0xEC));
    QApplication::setPalette(light);
    RetintWidgetTree(&root);
    const QColor shown(label->styleSheet().mid(QStringLiteral("color: ").size()));
    EXPECT_GE(ContrastRatio(shown, QColor(0xEC, 0xEC, 0xEC)), 4.5);
    metrics = saved;
    QApplication::setPalette(savedPalette);
}

// A tint that does not change the colour shown leaves the widget's style alone: a new style
// sheet polishes it again and rebuilds its rule caches.
TEST(DisplayTintTest, TheSameTintAgainDoesNotPolishTheWidgetAgain) {
    struct StyleChanges : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::StyleChange) ++count;
            return false;
        }
    } changes;
    QWidget root;
    auto* label = new QLabel(QStringLiteral("SMART: Healthy"), &root);
    root.ensurePolished();
    label->ensurePolished();
    label->installEventFilter(&changes);
    ApplyDisplayTint(label, QColor(0x36, 0xD3, 0x66));
    const int first = changes.count;
    EXPECT_GT(first, 0);
    ApplyDisplayTint(label, QColor(0x36, 0xD3, 0x66));
    EXPECT_EQ(changes.count, first);
    ApplyDisplayTint(label, QColor(0xE8, 0x11, 0x23));
    EXPECT_GT(changes.count, first);
    EXPECT_EQ(label->styleSheet(),
              QStringLiteral("color: %1")
                  .arg(DisplayTextColor(QColor(0xE8, 0x11, 0x23)).name(QColor::HexRgb)));
}

// A container of a type of its own may draw something of its own.
class DrawingContainer : public QWidget {
  public:
    using QWidget::QWidget;
};

TEST(SolidGroundUnderTest, NearestSolidGroundThroughPlainContainersOnly) {
    const QColor grey(0x40, 0x40, 0x40), white(Qt::white);
    const struct {
        const char* name;
        QColor panelGround;  // invalid: the panel fills no ground
        bool customContainer;
        QPoint at;  // the widget's place in the container, which sits at (10, 10) in the panel
        std::optional<QColor> expected;
    } cases[] = {
        {"panel ground", white, false, QPoint(20, 20), white},
        {"within the rounded corner", white, false, QPoint(0, 20), std::nullopt},
        {"container of its own type", white, true, QPoint(20, 20), std::nullopt},
        {"see-through panel ground", QColor(255, 255, 255, 128), false, QPoint(20, 20),
         std::nullopt},
        {"no panel ground: the window's", QColor(), false, QPoint(0, 0), grey},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, grey);
        window.setPalette(palette);
        auto* panel = new QWidget(&window);
        panel->setGeometry(0, 0, 200, 200);
        if (c.panelGround.isValid()) {
            QPalette ground = panel->palette();
            ground.setColor(QPalette::Window, c.panelGround);
            panel->setPalette(ground);
            panel->setAutoFillBackground(true);
        }
        QWidget* container = c.customContainer ? new DrawingContainer(panel) : new QWidget(panel);
        container->setGeometry(10, 10, 180, 180);
        auto* widget = new QWidget(container);
        widget->setGeometry(QRect(c.at, QSize(50, 50)));
        EXPECT_EQ(SolidGroundUnder(widget), c.expected);
    }
}

// A table whose style sheet names its ground: a viewport that fills that ground itself draws
// what the see-through one showed, a table without a ground keeps its viewport see-through, and
// a viewport Qt itself fills is left as it is.
TEST(KeepViewportGroundOpaqueTest, ViewportFillsOnlyTheTablesOwnGround) {
    const struct {
        const char* sheet;
        bool fills;
    } cases[] = {
        {"QWidget { background: #f0f0f0; } QTableWidget { background: #336699; border: none; }",
         true},
        {"QWidget { background: #f0f0f0; } QTableWidget { background: transparent; border: none; }",
         false},
        // Without a style sheet the viewport fills its own ground, as Qt set it up.
        {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        QWidget window;
        window.setStyleSheet(QString::fromLatin1(c.sheet));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(10, 10, 10, 10);
        auto* table = new QTableWidget(3, 2);
        for (int row = 0; row < 3; ++row)
            table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("row %1").arg(row)));
        layout->addWidget(table);
        window.resize(240, 160);
        window.grab();
        QCoreApplication::processEvents();  // laid out
        const QImage before = window.grab().toImage();
        KeepViewportGroundOpaque(table);
        window.grab();
        QCoreApplication::processEvents();
        EXPECT_EQ(table->viewport()->autoFillBackground(), c.fills);
        EXPECT_EQ(window.grab().toImage(), before);
    }
}

// Lines written into a see-through layer and the layer laid over a ground give the pixels of
// Qt's aliased one-pixel lines drawn on that ground under a clip, wherever a line falls within
// a pixel and in see-through colours; lines beside the layer are left out. Two lines on one
// column are composed in the layer first, which may round a channel one step apart.
TEST(WriteVerticalHairlinesTest, SamePixelsAsAliasedLinesUnderAClip) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> alpha(1, 255);
    std::uniform_real_distribution<double> within(0.0, 0.999);
    const QRect plot(3, 4, 60, 40);
    const auto draw = [&](const std::vector<std::pair<double, QColor>>& lines) {
        QImage ground(70, 52, QImage::Format_ARGB32_Premultiplied);
        ground.fill(QColor(14, 19, 25));
        QImage drawn = ground;
        {
            QPainter painter(&drawn);
            painter.setClipRect(QRectF(plot));
            for (const auto& [x, colour] : lines) {
                painter.setPen(QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
                painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.top() + plot.height()));
            }
        }
        // A layer that starts as the ground's own pixels takes the lines as the ground would.
        QImage over = ground.copy(plot);
        WriteVerticalHairlines(over, plot.left(), lines);
        // Written band by band, the layer takes the same lines.
        QImage banded = ground.copy(plot);
        for (int first = -3; first < banded.height(); first += 7)
            WriteVerticalHairlines(banded, plot.left(), lines, first, 7);
        EXPECT_EQ(banded, over);
        QImage overGround = ground;
        QPainter(&overGround).drawImage(plot.topLeft(), over);
        QImage layer(plot.size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        WriteVerticalHairlines(layer, plot.left(), lines);
        QPainter painter(&ground);
        painter.drawImage(plot.topLeft(), layer);
        painter.end();
        EXPECT_EQ(overGround, drawn);
        return std::pair(ground, drawn);
    };
    for (int round = 0; round < 40; ++round) {
        std::vector<std::pair<double, QColor>> lines;
        // Sparse as a graph's time grid, and in some rounds denser than one group of lines.
        const int step = round % 2 ? 7 : 3;
        for (int column = -2; column < 66; column += step)
            lines.emplace_back(column + (round == 0 ? 0.25 * (column % 4) : within(random)),
                               QColor(40, 200, 120, alpha(random)));
        const auto [composed, expected] = draw(lines);
        ASSERT_EQ(composed, expected) << "round " << round;
    }

    const auto [composed, expected] = draw({{13.2, QColor(40, 200, 120, 90)},
                                            {13.7, QColor(250, 90, 30, 100)},
                                            {20.5, QColor(250, 90, 30, 255)}});
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = composed.pixel(x, y), b = expected.pixel(x, y);
            for (const int shift : {0, 8, 16, 24})
                ASSERT_LE(std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)), 1)
                    << x << "," << y;
        }
    }
}

// Old lines' columns laid again from a ground of one colour a row, read from the ground's
// image or given as the rows' colours, leave the same pixels: the new lines over the ground and
// the old columns back to it, the ground's rows offset from the layer's.
TEST(WriteVerticalHairlinesTest, RestoresColumnsFromRowColoursAsFromTheGround) {
    const QRect area(5, 3, 50, 30);
    QImage ground(64, 40, QImage::Format_RGB32);
    std::vector<QRgb> rows;
    for (int y = 0; y < ground.height(); ++y) {
        const QRgb colour = y % 6 == 0 ? qRgb(45, 57, 68) : qRgb(14, 19 + y, 25);
        std::fill_n(reinterpret_cast<QRgb*>(ground.scanLine(y)), ground.width(), colour);
        if (y >= area.top() && y <= area.bottom()) rows.push_back(colour);
    }
    QImage start(area.size(), QImage::Format_ARGB32_Premultiplied);
    start.fill(qRgb(200, 10, 10));  // what the old lines left
    const std::vector<int> oldColumns = {0, 7, 8, 30, 49};
    const std::vector<std::pair<double, QColor>> lines = {
        {area.left() + 6.4, QColor(40, 200, 120, 90)}, {area.left() + 29.9, QColor(40, 200, 120)}};
    QImage fromGround = start, fromRows = start;
    WriteVerticalHairlines(fromGround, area.left(), lines,
                           HairlineGround{&ground, area.topLeft(), &oldColumns});
    WriteVerticalHairlines(fromRows, area.left(), lines,
                           HairlineGround{nullptr, area.topLeft(), &oldColumns, rows.data()});
    EXPECT_EQ(fromRows, fromGround);
    EXPECT_EQ(fromRows.pixel(49, 4), ground.pixel(area.left() + 49, area.top() + 4));
    EXPECT_EQ(fromRows.pixel(1, 4), start.pixel(1, 4));
}

// The image goes everywhere but the hole, whose pixels keep what was there, for holes inside,
// touching an edge, reaching outside and empty; images taller than one band included.
TEST(DrawImageAroundTest, DrawsEverythingButTheHole) {
    QImage image(90, 150, QImage::Format_RGB32);
    std::mt19937 random(3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xff000000u | random());
    const QRgb marker = qRgb(1, 2, 3);
    // A given exposed part limits the drawing to it.
    const QRect exposedParts[] = {QRect(), QRect(0, 130, 90, 20), QRect(-10, 70, 40, 200)};
    for (const QRect& exposed : exposedParts)
        for (const QRect hole : {QRect(2, 2, 85, 140), QRect(0, 0, 30, 150), QRect(60, 100, 50, 80),
                                 QRect(), QRect(200, 200, 5, 5)}) {
            QImage canvas(image.size(), QImage::Format_RGB32);
            canvas.fill(marker);
            QPainter painter(&canvas);
            DrawImageAround(&painter, image, hole, exposed);
            painter.end();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const bool drawn =
                        !hole.contains(x, y) && (exposed.isNull() || exposed.contains(x, y));
                    const QRgb expected = drawn ? image.pixel(x, y) : marker;
                    ASSERT_EQ(canvas.pixel(x, y), expected)
                        << x << "," << y << " hole " << hole.x() << "," << hole.y();
                }
            }
        }
}

}  // namespace
}  // namespace kavo::host::linux_client
