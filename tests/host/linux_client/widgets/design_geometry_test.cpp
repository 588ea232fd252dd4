/*
 * Checks that design sizes and heading fonts are multiplied by the shared uiScale when applied,
 * while the widget's properties keep the unscaled numbers. Both tests change process-wide metrics,
 * and one the heading family, through references; TearDown resets both so that later tests start
 * from the defaults.
 */
#include "host/linux_client/widgets/design_geometry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QVariantMap>
#include <QWidget>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
namespace {

class DesignGeometry : public ::testing::Test {
  protected:
    void TearDown() override {
        CurrentDesignMetrics() = DesignMetrics{};
        DisplayHeadingFamily().clear();
    }
};

TEST_F(DesignGeometry, ConstraintsScaleReplaceAndUnknownKindsAreOnlyStored) {
    CurrentDesignMetrics().uiScale = 1.25;
    QWidget widget;
    SetDesignGeometry(&widget, 4, 300);
    EXPECT_EQ(widget.minimumWidth(), 375);
    EXPECT_EQ(widget.maximumWidth(), 375);
    // The same kind replaces its earlier entry: 200 x 1.25 gives 250 in place of 375. Kind 9 is
    // kept in the map but moves no limit.
    SetDesignGeometry(&widget, 4, 200);
    SetDesignGeometry(&widget, 9, 50);
    const QVariantMap map = widget.property("kavoDesignGeometry").toMap();
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.value(QStringLiteral("4")).toInt(), 200);
    EXPECT_EQ(map.value(QStringLiteral("9")).toInt(), 50);
    EXPECT_EQ(widget.minimumWidth(), 250);
    EXPECT_EQ(widget.minimumHeight(), 0);
}

TEST_F(DesignGeometry, HeadingFontKeepsMichromaLightAndScalesUnrounded) {
    CurrentDesignMetrics().uiScale = 1.5;
    // The family is matched by exact case: Michroma keeps the default weight, while michroma
    // becomes DemiBold just as Selawik does.
    const struct {
        const char* family;
        int weight;
    } cases[] = {{"Michroma", QFont().weight()},
                 {"michroma", QFont::DemiBold},
                 {"Selawik", QFont::DemiBold}};
    for (const auto& c : cases) {
        DisplayHeadingFamily() = QString::fromLatin1(c.family);
        QWidget widget;
        ApplyDisplayHeadingFont(&widget, 18);
        EXPECT_EQ(widget.font().weight(), c.weight) << c.family;
        EXPECT_DOUBLE_EQ(widget.font().pointSizeF(), 27.0) << c.family;
        EXPECT_DOUBLE_EQ(widget.property("kavoDisplayHeading").toDouble(), 18.0);
    }
    // An empty family is filled in from the application font, and 11.3 x 1.5 stays 16.95 points.
    DisplayHeadingFamily().clear();
    QWidget widget;
    ApplyDisplayHeadingFont(&widget, 11.3);
    EXPECT_EQ(DisplayHeadingFamily(), QApplication::font().family());
    EXPECT_DOUBLE_EQ(widget.font().pointSizeF(), 11.3 * 1.5);
}

}  // namespace
}  // namespace kavo::host::linux_client
