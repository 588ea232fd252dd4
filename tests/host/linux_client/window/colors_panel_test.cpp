/*
 * Checks the colours panel in two layers: the pure functions that turn slider positions into
 * strengths and place the pop-up, and the live panel opened from a real window's button. The panel
 * tests click the button or call the window's setters, then compare the controls with the window's
 * live settings and the process-wide metrics. Teardown resets the metrics and the high-contrast
 * flag, which outlive the window.
 */
#include "host/linux_client/window/colors_panel.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "tests/host/linux_client/about/about_test_access.h"

namespace kavo::host::linux_client {
namespace {

// The scale has two slopes that meet at position 7, strength 1. Below it a step is 1/7, so 3 gives
// 0.428571; above it a step is 1/4, so 8 gives 1.25 and 11 gives 2. Positions and strengths
// outside the range are clamped.
TEST(ColorsPanelMathTest, SliderPositionsAndStrengthsMapBothWays) {
    struct Case {
        int position;
        const char* stored;
    };
    for (const Case c :
         {Case{7, "1.000000"}, Case{8, "1.250000"}, Case{11, "2.000000"}, Case{3, "0.428571"},
          Case{0, "0.000000"}, Case{-2, "0.000000"}, Case{14, "2.000000"}}) {
        EXPECT_EQ(QString::number(ColorStrengthForPosition(c.position), 'f', 6), c.stored)
            << c.position;
    }
    struct Back {
        double strength;
        int position;
    };
    // Halfway values round up: 0.5 x 7 = 3.5 gives 4, and 1.125 lies at 7.5 and gives 8. The last
    // pair shows that a stored 3/7 returns to position 3.
    for (const Back b : {Back{0.5, 4}, Back{1.0, 7}, Back{1.25, 8}, Back{1.125, 8}, Back{2.0, 11},
                         Back{-1.0, 0}, Back{3.0, 11}, Back{3.0 / 7, 3}}) {
        EXPECT_EQ(PositionForColorStrength(b.strength), b.position) << b.strength;
    }
}

// With a panel of 300 x 400, opening above gives 700 - 400 = 300. For the button at 10 that would
// be -390, so it opens at 10 + 30 = 40. At the right edge x becomes 1000 - 300 = 700.
TEST(ColorsPanelMathTest, PanelOpensAboveTheButtonUnlessThatLeavesTheScreen) {
    const QRect screen(0, 0, 1000, 800);
    const QSize size(300, 400);
    // Room above: the panel's bottom meets the button's top.
    EXPECT_EQ(ColorsPanelPosition(QRect(20, 700, 80, 30), size, screen), QPoint(20, 300));
    // Near the top: just below the button.
    EXPECT_EQ(ColorsPanelPosition(QRect(20, 10, 80, 30), size, screen), QPoint(20, 40));
    // Near the right edge: shifted left so the right edge stays inside.
    EXPECT_EQ(ColorsPanelPosition(QRect(900, 700, 80, 30), size, screen), QPoint(700, 300));
}

class ColorsPanelTest : public testing::QuietWindowTest {
  protected:
    void SetUp() override {
        testing::QuietWindowTest::SetUp();
        window_ = MakeWindow();
        button_ = AboutTestAccess::ColorsButton(*window_);
        ASSERT_NE(button_, nullptr);
        window_->show();
    }
    void TearDown() override {
        // The window is destroyed before the shared state it uses is reset.
        window_.reset();
        CurrentHighContrastPalette().active = false;
        CurrentDesignMetrics() = DesignMetrics{};
    }
    const ColorsPanelWidgets& Panel() { return AboutTestAccess::ColorsPanel(*window_); }
    // A key that was never written reads as "absent", which sets it apart from one stored with an
    // empty value.
    std::string Stored(const char* key) {
        const auto& map = window_->LiveSettings().extraStrings;
        const auto it = map.find(key);
        return it == map.end() ? "absent" : it->second;
    }

    std::unique_ptr<TaskManagerWindow> window_;
    QPushButton* button_ = nullptr;
};

// The button must follow the panel's visibility rather than count clicks: after the panel hides
// itself, the next click has to open it again, not close it.
TEST_F(ColorsPanelTest, ButtonIsCheckedExactlyWhileThePanelShows) {
    button_->click();
    ASSERT_NE(Panel().panel, nullptr);
    EXPECT_TRUE(Panel().panel->isVisible());
    EXPECT_TRUE(button_->isChecked());
    // Closed by a click elsewhere, the pop-up hides on its own.
    Panel().panel->hide();
    EXPECT_FALSE(button_->isChecked());
    button_->click();
    EXPECT_TRUE(button_->isChecked());
    button_->click();
    EXPECT_FALSE(Panel().panel->isVisible());
    EXPECT_FALSE(button_->isChecked());
}

// What takes the focus when the panel opens reads as something.
TEST_F(ColorsPanelTest, OpensWithTheFocusOnANamedObject) {
    button_->click();
    ASSERT_NE(Panel().panel, nullptr);
    QWidget* focused = Panel().panel->focusWidget();
    ASSERT_NE(focused, nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Colors"));
}

TEST_F(ColorsPanelTest, SliderStoresSixDecimalStrengthsAndMonoKeepsIt) {
    // Set before the panel is opened, so the slider has to pick it up from the settings; 0.5 falls
    // on position 4.
    window_->SetDisplaySaturation(0.5);
    button_->click();
    QSlider* slider = Panel().saturation;
    EXPECT_EQ(slider->value(), 4);
    for (const auto& [position, stored] : {std::pair{7, "1.000000"}, std::pair{8, "1.250000"},
                                           std::pair{11, "2.000000"}, std::pair{3, "0.428571"}}) {
        slider->setValue(position);
        EXPECT_EQ(Stored("displaySaturation"), stored) << position;
        EXPECT_EQ(slider->toolTip(), QStringLiteral("Colour strength: %1 of 11").arg(position));
    }
    // Mono shows the slider at 0 without storing that 0: the last strength, 0.428571 from position
    // 3, stays in the settings and brings the slider back to 3 when colour returns.
    Panel().displayColor->setCurrentIndex(1);
    EXPECT_EQ(Stored("displayMode"), "mono");
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(Panel().saturationValue->text(), "0 / 11");
    EXPECT_EQ(Stored("displaySaturation"), "0.428571");
    Panel().displayColor->setCurrentIndex(0);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(Panel().saturationValue->text(), "3 / 11");
}

TEST_F(ColorsPanelTest, OnlyPhosphorColoursReapplyTheWholeAppearance) {
    const QString marker = QStringLiteral("/* untouched */");
    window_->SetDisplayColor(0);  // the current colour: nothing is written
    EXPECT_EQ(Stored("displayMode"), "absent");

    qApp->setStyleSheet(marker);
    // The marker survives if the sheet was not rebuilt, while the metrics show that the new mode
    // took effect all the same.
    window_->SetDisplayColor(1);  // Color to Mono: a re-tint only
    EXPECT_EQ(qApp->styleSheet(), marker);
    EXPECT_EQ(CurrentDesignMetrics().displayMode, 1);

    // Returns to Color before the marker is set again, so the next check measures the step from
    // Color to Green alone.
    window_->SetDisplayColor(0);
    qApp->setStyleSheet(marker);
    window_->SetDisplayColor(2);  // Color to Green: the whole appearance
    EXPECT_EQ(Stored("displayMode"), "green");
    EXPECT_NE(qApp->styleSheet(), marker);

    qApp->setStyleSheet(marker);
    // Leaving a phosphor colour needs the full pass as much as entering one, although the target
    // mode is plain Color.
    window_->SetDisplayColor(0);  // and back again
    EXPECT_NE(qApp->styleSheet(), marker);
}

TEST_F(ColorsPanelTest, HighContrastDisablesTheColourRowsButNotThemeOrVfdText) {
    // The flag is written directly, so nothing reacts until ApplyAppearance runs; that happens
    // before the click, so the panel opens with high contrast already active.
    TaskManagerWindowTestAccess::DesktopHighContrast(*window_) = true;
    window_->ApplyAppearance();
    ASSERT_TRUE(CurrentHighContrastPalette().active);
    button_->click();
    const ColorsPanelWidgets& w = Panel();
    EXPECT_FALSE(w.displayRow->isEnabled());
    EXPECT_FALSE(w.saturationRow->isEnabled());
    EXPECT_FALSE(w.bloomRow->isEnabled());
    // Qt reports a control as disabled when its parent is, so disabling a row is enough to disable
    // the controls inside it.
    EXPECT_FALSE(w.bloom->isEnabled());
    EXPECT_FALSE(w.saturation->isEnabled());
    EXPECT_TRUE(w.highContrastNote->isVisible());
    EXPECT_TRUE(w.theme->isEnabled());
    EXPECT_TRUE(w.vfdText->isEnabled());
    // A choice that stays enabled must still work under high contrast, reaching both the stored
    // name and the metrics.
    w.vfdText->setCurrentIndex(2);
    EXPECT_EQ(Stored("vfdTextColor"), "green");
    EXPECT_EQ(CurrentDesignMetrics().vfdTextChoice, 2);
}

TEST_F(ColorsPanelTest, BloomAndThemeChangesAreStored) {
    button_->click();
    // Changing the control's value stands in for the user's input; the setting and the label
    // beside it must both follow without a separate confirmation.
    Panel().bloom->setValue(3);
    EXPECT_EQ(window_->LiveSettings().visualBloomLevel, 3u);
    EXPECT_EQ(Panel().bloomValue->text(), "3 / 11");
    Panel().theme->setCurrentIndex(2);
    EXPECT_EQ(window_->LiveSettings().theme, core::ThemeMode::dark);
}

}  // namespace
}  // namespace kavo::host::linux_client
