/*
 * Feeds lists of viewers to the indicator and reads back what a user or a screen reader would get:
 * visibility, count, tool tip, accessible name and the pixels of the icon. The list builder
 * supplies the input, and UpdateFromStatus is the one call that changes an indicator after it is
 * built. The scaling test also changes the process-wide design metrics for a moment and puts them
 * back, and the last test draws a glyph icon without an indicator.
 */
#include "host/linux_client/remote/remote_viewer_indicator.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

using core::remote::ViewerEntry;

// Ids count up from 1 in list order, so viewers stay distinct although they share the same device
// and address strings.
std::vector<ViewerEntry> Viewers(std::initializer_list<const char*> names) {
    std::vector<ViewerEntry> viewers;
    std::uint64_t id = 1;
    for (const char* name : names) viewers.push_back({id++, "device", name, "192.168.1.20"});
    return viewers;
}

TEST(RemoteViewerIndicator, ShowsOneOrSeveralViewersAndHidesWithNone) {
    RemoteViewerIndicator indicator;
    EXPECT_TRUE(indicator.isHidden());
    EXPECT_EQ(indicator.objectName(), "RemoteViewerIndicator");

    indicator.UpdateFromStatus(Viewers({"Ann"}));
    EXPECT_FALSE(indicator.isHidden());
    EXPECT_TRUE(indicator.text().isEmpty());
    const QString one = "Ann is watching this computer. Click to see details.";
    EXPECT_EQ(indicator.toolTip(), "<qt>" + one + "</qt>");
    EXPECT_EQ(indicator.accessibleName(), one);
    EXPECT_EQ(indicator.property("kavoDisplayTint").value<QColor>(), QColor("#34c759"));

    // The name "Ben %1" looks like a QString::arg placeholder. It must come out unchanged, which
    // would fail if the names were inserted first and a later arg() call then filled that marker.
    indicator.UpdateFromStatus(Viewers({"Ann", "Ben %1", "Cy"}));
    EXPECT_EQ(indicator.text(), "3");
    EXPECT_EQ(indicator.accessibleName(),
              "3 phones are watching this computer (Ann, Ben %1, Cy). Click to see details.");

    // Hidden with nothing else touched.
    const QString tip = indicator.toolTip();
    indicator.UpdateFromStatus({});
    EXPECT_TRUE(indicator.isHidden());
    EXPECT_EQ(indicator.text(), "3");
    EXPECT_EQ(indicator.toolTip(), tip);
    EXPECT_FALSE(indicator.icon().isNull());
}

TEST(RemoteViewerIndicator, MarkupInANameIsEscapedOnlyInTheToolTip) {
    RemoteViewerIndicator indicator;
    const char* name = "<b>x</b><img src=\"/dev/zero\">";
    indicator.UpdateFromStatus(Viewers({name}));
    const QString sentence =
        QString::fromUtf8(name) + " is watching this computer. Click to see details.";
    EXPECT_EQ(indicator.accessibleName(), sentence);
    EXPECT_EQ(indicator.toolTip(), "<qt>" + sentence.toHtmlEscaped() + "</qt>");
    EXPECT_FALSE(indicator.toolTip().contains("<img"));
}

TEST(RemoteViewerIndicator, EyeIsScaledAndItsRingIsCutOut) {
    DesignMetrics& metrics = CurrentDesignMetrics();
    const DesignMetrics saved = metrics;
    // CurrentDesignMetrics returns a reference to shared state, so the old values are copied first
    // and restored before the first assertion: a failing ASSERT leaves the test early and would
    // otherwise leak the scale into later tests. A 16 pixel icon at 1.5 gives the 24 expected
    // below, and 48 for double-density screens.
    metrics.uiScale = 1.5;
    RemoteViewerIndicator indicator;
    indicator.UpdateFromStatus(Viewers({"Ann"}));
    metrics = saved;

    EXPECT_EQ(indicator.iconSize(), QSize(24, 24));
    const QList<QSize> sizes = indicator.icon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(24, 24)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));

    const QImage eye = indicator.icon().pixmap(QSize(24, 24), 1.0).toImage();
    // Must stop here on a wrong size, since the pixel reads below assume a 24 by 24 image.
    ASSERT_EQ(eye.size(), QSize(24, 24));
    const QColor green = AdjustColorForDisplay(QColor("#34c759"));
    // Maps the 16-unit drawing grid to pixels, 1.5 per unit: x = 5.4 gives 8.1, so column 8, and x
    // = 3.2 gives 4.8, so column 4.
    const double grid = 24 / 16.0;
    const auto at = [&](double x, double y) {
        return eye.pixelColor(static_cast<int>(x * grid), static_cast<int>(y * grid));
    };
    EXPECT_EQ(at(8.0, 8.0).rgb(), green.rgb());  // pupil
    EXPECT_EQ(at(8.0, 8.0).alpha(), 255);
    EXPECT_EQ(at(5.4, 8.0).alpha(), 0);          // ring
    EXPECT_EQ(at(3.2, 8.0).rgb(), green.rgb());  // outline, filled
    EXPECT_EQ(at(0.3, 0.3).alpha(), 0);          // outside the eye
}

TEST(RemoteViewerIndicator, GlyphIconKeepsItsColourAtBothRatios) {
    const QIcon glyph = RemoteGlyphIcon(QColor(Qt::red), 16);
    const QList<QSize> sizes = glyph.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    const QImage image = glyph.pixmap(QSize(16, 16), 1.0).toImage();
    // The phone's left edge at x = 2.2 on the grid.
    bool red = false;
    // At 16 pixels one grid unit is one pixel, so x = 2.2 falls in column 2. One clearly red pixel
    // in rows 3 to 12 is enough, and the loose limits allow for antialiased edges.
    for (int y = 3; y < 13; ++y) {
        const QColor c = image.pixelColor(2, y);
        red = red || (c.alpha() > 128 && c.red() > 200 && c.green() < 60 && c.blue() < 60);
    }
    EXPECT_TRUE(red);
}

}  // namespace
}  // namespace kavo::host::linux_client
