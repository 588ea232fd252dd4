/*
 * Raises the text size through the window's own menu action and checks that a label with recorded
 * design sizes is scaled again. The scale is shared by the whole process, so the fixture puts it
 * back after each test.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "tests/host/linux_client/window/window_test_access.h"

namespace kavo::host::linux_client {
namespace {

class TextSizeDesignTest : public testing::QuietWindowTest {
  protected:
    void TearDown() override { CurrentDesignMetrics().uiScale = 1.0; }
};

// A widget built at one text size takes its recorded design sizes at the next one.
TEST_F(TextSizeDesignTest, TextSizeChangeReappliesDesignSizes) {
    auto window = MakeWindow();
    CurrentDesignMetrics().uiScale = 1.0;
    window->LiveSettings().textSizePercent = 100;
    auto* label = new QLabel(window.get());
    SetDesignGeometry(label, 4, 100);
    label->setProperty("kavoDesignPointSize", 10.0);
    ASSERT_EQ(label->width(), 100);

    // Actions without a submenu are skipped, and the entry is found by its English text, so no
    // translation may be installed.
    QAction* bigger = nullptr;
    for (QAction* menu : window->menuBar()->actions()) {
        if (!menu->menu()) continue;
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == QStringLiteral("Make Text Bigger")) bigger = action;
        }
    }
    ASSERT_NE(bigger, nullptr);
    bigger->trigger();
    ASSERT_EQ(window->LiveSettings().textSizePercent, 110u);
    // From 100 to 110 percent, the width of 100 becomes 110 as both minimum and maximum, and 10
    // points become 11.
    EXPECT_EQ(label->minimumWidth(), 110);
    EXPECT_EQ(label->maximumWidth(), 110);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 11.0);
}

}  // namespace
}  // namespace kavo::host::linux_client
