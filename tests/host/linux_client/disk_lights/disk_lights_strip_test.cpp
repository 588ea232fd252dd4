#include "host/linux_client/disk_lights/disk_lights_strip.h"

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <string>
#include <vector>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

std::vector<DiskLight> Lights(int count) {
    std::vector<DiskLight> lights;
    for (int i = 0; i < count; ++i)
        lights.push_back({"disk" + std::to_string(i), false, DiskLightColor::green});
    return lights;
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

bool SendKey(QWidget& widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    return press.isAccepted();
}

bool SendPress(QWidget& widget, Qt::MouseButton button, int x) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 5), QPointF(x, 5), button, button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    return press.isAccepted();
}

TEST(DiskLightsStrip, CellsFollowTheDesignScale) {
    DiskLightsStripWidget strip(nullptr);
    EXPECT_EQ(strip.sizeHint(), QSize(18, 18)) << "an empty strip is one cell";
    EXPECT_EQ(strip.height(), 18);
    strip.SetDisks(Lights(3));
    EXPECT_EQ(strip.sizeHint(), QSize(54, 18));
    CurrentDesignMetrics().uiScale = 1.5;
    EXPECT_EQ(DiskLightsStripWidget::CellSize(), 27);
    EXPECT_EQ(strip.sizeHint(), QSize(81, 27));
    CurrentDesignMetrics().uiScale = 1.0;
}

TEST(DiskLightsStrip, KeysWrapAndSelectionSurvivesNewListsAsAnIndex) {
    DiskLightsStripWidget strip(nullptr);
    std::vector<std::string> opened;
    EXPECT_FALSE(SendKey(strip, Qt::Key_Left)) << "no lights: keys reach QWidget";
    strip.SetDisks(Lights(3));
    EXPECT_TRUE(SendKey(strip, Qt::Key_Left));
    EXPECT_EQ(strip.Selection(), 2u);
    EXPECT_TRUE(SendKey(strip, Qt::Key_Right));
    EXPECT_EQ(strip.Selection(), 0u);
    EXPECT_FALSE(SendKey(strip, Qt::Key_Return)) << "no openDisk installed";
    strip.openDisk = [&](const std::string& name) { opened.push_back(name); };
    SendKey(strip, Qt::Key_Left);
    EXPECT_TRUE(SendKey(strip, Qt::Key_Space));
    EXPECT_EQ(opened, std::vector<std::string>{"disk2"});

    strip.SetDisks(Lights(5));
    SendKey(strip, Qt::Key_Left);
    SendKey(strip, Qt::Key_Left);
    ASSERT_EQ(strip.Selection(), 0u);
    SendKey(strip, Qt::Key_Left);
    ASSERT_EQ(strip.Selection(), 4u);
    strip.SetDisks(Lights(2));
    EXPECT_EQ(strip.Selection(), 1u);
    strip.SetDisks({});
    EXPECT_EQ(strip.Selection(), 0u);
}

TEST(DiskLightsStrip, ClicksOpenTheLightUnderThemAndNothingPastTheLast) {
    DiskLightsStripWidget strip(nullptr);
    strip.SetDisks(Lights(2));
    std::vector<std::string> opened;
    int settings = 0;
    strip.openDisk = [&](const std::string& name) { opened.push_back(name); };

    EXPECT_TRUE(SendPress(strip, Qt::LeftButton, 40)) << "past the last light";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(strip.Selection(), 0u);
    EXPECT_FALSE(strip.hasFocus());

    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    strip.activateWindow();
    SendPress(strip, Qt::LeftButton, 20);
    EXPECT_EQ(opened, std::vector<std::string>{"disk1"});
    EXPECT_EQ(strip.Selection(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return strip.hasFocus(); }));

    EXPECT_TRUE(SendPress(strip, Qt::RightButton, 5)) << "swallowed without openSettings";
    EXPECT_FALSE(SendKey(strip, Qt::Key_Menu)) << "the Menu key reaches QWidget without it";
    strip.openSettings = [&] { ++settings; };
    SendPress(strip, Qt::RightButton, 5);
    EXPECT_TRUE(SendKey(strip, Qt::Key_Menu));
    EXPECT_EQ(settings, 2);
}

TEST(DiskLightsStrip, RepaintsOnlyWhenALightChanges) {
    DiskLightsStripWidget strip(nullptr);
    strip.SetDisks(Lights(2));
    auto* counter = new PaintCounter(&strip);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QCoreApplication::processEvents();
    counter->paints = 0;
    strip.SetDiskActive("disk0", false);
    strip.SetDiskActive("nope", true);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter->paints, 0);
    strip.SetDiskActive("disk0", true);
    EXPECT_TRUE(strip.Lights()[0].lit);
    QCoreApplication::processEvents();
    EXPECT_GT(counter->paints, 0);
}

TEST(DiskLightsStrip, LitLightsShineAndUnknownColoursPaintRed) {
    const auto grab = [](DiskLight light) {
        DiskLightsStripWidget strip(nullptr);
        strip.resize(18, 18);
        strip.SetDisks({light});
        QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        strip.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage dark = grab({"a", false, DiskLightColor::red});
    const QImage lit = grab({"a", true, DiskLightColor::red});
    EXPECT_GT(qGray(lit.pixel(9, 9)), qGray(dark.pixel(9, 9)) + 40);
    EXPECT_EQ(qAlpha(lit.pixel(0, 17)), 0) << "no background is filled";
    EXPECT_EQ(grab({"a", true, DiskLightColor(7)}), lit);
    EXPECT_NE(grab({"a", true, DiskLightColor::blue}), lit);
}

// Lights are drawn from kept images; a new scale or a contrast palette draws them anew.
TEST(DiskLightsStrip, KeptLightsFollowTheScaleAndTheContrastPalette) {
    DiskLightsStripWidget strip(nullptr);
    strip.SetDisks({{"a", true, DiskLightColor::green}, {"b", false, DiskLightColor::green}});
    const auto grab = [&strip] {
        const int cell = DiskLightsStripWidget::CellSize();
        strip.resize(cell * 2, cell);
        QImage image(cell * 2, cell, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        strip.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage normal = grab();
    EXPECT_EQ(grab(), normal);
    EXPECT_GT(qGray(normal.pixel(9, 9)), qGray(normal.pixel(27, 9)) + 40) << "lit, then dark";

    CurrentDesignMetrics().uiScale = 2.0;
    const QImage large = grab();
    CurrentDesignMetrics().uiScale = 1.0;
    ASSERT_EQ(large.size(), QSize(72, 36));
    // The discs fill their larger cells (the strip keeps its height until the bar lays it out
    // again): each is painted across its middle column, not in its corner.
    for (const int middle : {18, 54}) EXPECT_EQ(qAlpha(large.pixel(middle, 9)), 255) << middle;
    EXPECT_EQ(qAlpha(large.pixel(36, 1)), 0);
    EXPECT_EQ(grab(), normal) << "back at the first scale";

    HighContrastPalette& palette = CurrentHighContrastPalette();
    const HighContrastPalette saved = palette;
    palette.active = true;
    palette.foreground = Qt::white;
    palette.accent = QColor(0, 0, 255);
    palette.background = Qt::black;
    const QImage contrast = grab();
    palette.accent = QColor(255, 255, 0);
    const QImage otherAccent = grab();
    palette = saved;
    EXPECT_EQ(contrast.pixel(9, 9), qRgb(0, 0, 255)) << "the lit light takes the accent";
    EXPECT_EQ(contrast.pixel(27, 9), qRgb(0, 0, 0)) << "the dark one the background";
    EXPECT_EQ(otherAccent.pixel(9, 9), qRgb(255, 255, 0));
    EXPECT_EQ(grab(), normal);
}

TEST(DiskLightsStrip, TooltipsShowTheOwnersTextLiterally) {
    DiskLightsStripWidget strip(nullptr);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QHelpEvent empty(QEvent::ToolTip, QPoint(5, 5), strip.mapToGlobal(QPoint(5, 5)));
    EXPECT_TRUE(QCoreApplication::sendEvent(&strip, &empty));
    EXPECT_FALSE(empty.isAccepted());

    strip.SetDisks(Lights(1));
    strip.diskToolTip = [](const std::string& name) {
        return QString::fromStdString("<b>" + name + "</b>\nRead: 0 B/sec");
    };
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), strip.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&strip, &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(),
              "<b>disk0</b>\nRead: 0 B/sec");
    QToolTip::hideText();
}

}  // namespace
}  // namespace kavo::host::linux_client
