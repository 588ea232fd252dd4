#include "host/linux_client/widgets/painting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/icon_descriptors.h"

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
    QWidget root;
    auto* label = new QLabel(QStringLiteral("42 %"), &root);
    ApplyDisplayTint(label, QColor(0x36, 0xD3, 0x66));
    EXPECT_EQ(label->styleSheet(), QStringLiteral("color: #36d366"));

    metrics.displayMode = 1;
    RetintWidgetTree(&root);
    // Luma 0.299 * 54 + 0.587 * 211 + 0.114 * 102 = 151.6 → grey 151.
    EXPECT_EQ(label->styleSheet(), QStringLiteral("color: #979797"));
    EXPECT_EQ(label->property("kavoDisplayTint").value<QColor>(), QColor(0x36, 0xD3, 0x66));
    metrics = saved;
}

}  // namespace
}  // namespace kavo::host::linux_client
