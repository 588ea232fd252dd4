/*
 * Checks that the shared scale factor reaches style sheet text and widgets. ScaleStyleSheetPixels
 * rewrites a string, while ApplyDesignMetrics reads the unscaled design values stored as
 * properties on a widget and sets its font, size limits, icon size or row height from them.
 * SetScale changes only the shared metrics, so a widget keeps its old sizes until
 * ApplyDesignMetrics is called for it again.
 */
#include "host/linux_client/widgets/design_scaling.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVariantMap>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
namespace {

// Pins the design values and the locale for one test and puts them back afterwards.
class DesignScalingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = CurrentDesignMetrics();
        savedLocale_ = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override {
        CurrentDesignMetrics() = saved_;
        QLocale::setDefault(savedLocale_);
    }
    static void SetScale(double scale, double basePoints = 11.0) {
        CurrentDesignMetrics().uiScale = scale;
        CurrentDesignMetrics().basePointSize = basePoints;
    }

  private:
    DesignMetrics saved_;
    QLocale savedLocale_;
};

// Results are whole pixels: 2 x 1.25 = 2.5 becomes 3, 7 x 1.25 = 8.75 becomes 9 and 12 x 1.1 =
// 13.2 becomes 13. The number and its px must stand as a word of their own, so a12px and 12pxa
// stay as they are, and so does 9pt.
TEST_F(DesignScalingTest, StyleSheetPixelLengths) {
    const struct {
        double scale;
        const char* in;
        const char* out;
    } cases[] = {
        {1.25, "padding: 2px 7px;", "padding: 3px 9px;"},
        {1.25, "border: 1px solid; margin: 0px;", "border: 1px solid; margin: 0px;"},
        {1.1, "width: 12px;", "width: 13px;"},
        {1.75, "width: 12px;", "width: 21px;"},
        {2.0, "a{top:6px}b{left:6px}", "a{top:12px}b{left:12px}"},
        {2.0, "a12px 12pxa font-size: 9pt;", "a12px 12pxa font-size: 9pt;"},
        {2.0, "width: 99999999999px;", "width: 0px;"},  // too long for 32 bits
        {2.0, "", ""},
        {1.0, "padding: 2px 7px;", "padding: 2px 7px;"},
    };
    for (const auto& c : cases) {
        SetScale(c.scale);
        EXPECT_EQ(ScaleStyleSheetPixels(QString::fromUtf8(c.in)), QString::fromUtf8(c.out))
            << c.in << " at " << c.scale;
    }
}

TEST_F(DesignScalingTest, FontsFromDesignAndRelativePoints) {
    SetScale(1.25, 11.0);
    QLabel both;
    both.setProperty("kavoDesignPointSize", 9.0);
    both.setProperty("kavoBodyRelativePoints", 2.0);
    ApplyDesignMetrics(&both);
    // The design size wins when both properties are set: the relative one would give (11 + 2) x
    // 1.25 = 16.25 points.
    EXPECT_DOUBLE_EQ(both.font().pointSizeF(), 9.0 * 1.25);

    QLabel relative;
    relative.setProperty("kavoBodyRelativePoints", -1.0);
    ApplyDesignMetrics(&relative);
    // The offset is added to the base size before scaling: (11 - 1) x 1.25.
    EXPECT_DOUBLE_EQ(relative.font().pointSizeF(), 12.5);

    QLabel plain;
    const double before = plain.font().pointSizeF();
    ApplyDesignMetrics(&plain);
    EXPECT_DOUBLE_EQ(plain.font().pointSizeF(), before);

    // The height follows the font just scaled.
    QLabel tight;
    tight.setProperty("kavoDesignPointSize", 20.0);
    tight.setProperty("kavoTightToFont", true);
    ApplyDesignMetrics(&tight);
    EXPECT_EQ(tight.minimumHeight(), QFontMetrics(tight.font()).height());
    EXPECT_EQ(tight.maximumHeight(), tight.minimumHeight());
}

TEST_F(DesignScalingTest, GeometryEntriesInKeyOrder) {
    SetScale(1.0);
    QLabel label;
    SetDesignGeometry(&label, 4, 120);
    SetDesignGeometry(&label, 0, 100);
    SetDesignGeometry(&label, 3, 40);
    // The map sorts by key, so 0 is applied before 4 although it was stored later; the other way
    // round the minimum would end at 150. Entry 7 is written straight into the property and must
    // leave the checked limits alone.
    QVariantMap map = label.property("kavoDesignGeometry").toMap();
    map.insert(QStringLiteral("7"), 500);
    label.setProperty("kavoDesignGeometry", map);

    SetScale(1.5);
    ApplyDesignMetrics(&label);
    // Minimum 150 first, then the fixed 180 that overrides it.
    EXPECT_EQ(label.minimumWidth(), 180);
    EXPECT_EQ(label.maximumWidth(), 180);
    EXPECT_EQ(label.maximumHeight(), 60);
    ApplyDesignMetrics(&label);  // derived afresh: a second call changes nothing
    EXPECT_EQ(label.minimumWidth(), 180);
    EXPECT_EQ(label.maximumHeight(), 60);

    SetScale(1.0);
    ApplyDesignMetrics(&label);
    // The stored 120 is the source, not the current 180, so scaling down again gives the exact
    // design value.
    EXPECT_EQ(label.minimumWidth(), 120);
    EXPECT_EQ(label.maximumHeight(), 40);
}

TEST_F(DesignScalingTest, IconAndRowSizesActOnlyOnTheirWidgets) {
    SetScale(1.5);
    QPushButton button;
    button.setProperty("kavoDesignIconSize", 16);
    button.setProperty("kavoDesignRowHeight", 30);
    ApplyDesignMetrics(&button);
    // The button takes 16 x 1.5 = 24 for its icon and passes over the row height, which acts on
    // the table below as 30 x 1.5 = 45.
    EXPECT_EQ(button.iconSize(), QSize(24, 24));

    QPushButton bare;
    const QSize bareIcon = bare.iconSize();
    ApplyDesignMetrics(&bare);
    EXPECT_EQ(bare.iconSize(), bareIcon);

    QTableView table;
    table.setProperty("kavoDesignRowHeight", 30);
    ApplyDesignMetrics(&table);
    EXPECT_EQ(table.verticalHeader()->defaultSectionSize(), 45);

    QTableView other;
    other.setProperty("kavoDesignIconSize", 16);
    const int rows = other.verticalHeader()->defaultSectionSize();
    ApplyDesignMetrics(&other);
    EXPECT_EQ(other.verticalHeader()->defaultSectionSize(), rows);
    // A null widget must be accepted without a crash.
    ApplyDesignMetrics(nullptr);
}

}  // namespace
}  // namespace kavo::host::linux_client
