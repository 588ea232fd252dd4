/*
 * Checks how a click on a service's switch cell becomes a toggle. One test passes synthetic mouse
 * events straight to the delegate's editorEvent and compares its return value with the rows the
 * callback received. The other covers ToggleWhenCurrentRow, which wraps an action so that it runs
 * for the view's current row alone.
 */
#include "host/linux_client/widgets/service_toggle_delegate.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"
#include "tests/host/linux_client/widgets/delegate_painting_test.h"
#include "tests/host/linux_client/widgets/shown_pixels.h"

namespace kavo::host::linux_client {
namespace {

class ServiceToggleDelegateTest : public DelegatePaintingTest {};

TEST_F(ServiceToggleDelegateTest, ServiceSwitchTakesOnlyLeftReleasesOnItsSquare) {
    QStandardItemModel model(1, 1);
    std::vector<int> toggled;
    ServiceToggleDelegate delegate(nullptr, [&](int row) { toggled.push_back(row); });
    const QRect cell(0, 0, 60, 30);
    // The centre of the cell is (30, 15). The point (21, 6) lies 9 px from it on both axes and
    // still hits, while (19, 15) is 11 px away and misses. The values 0 and 1 can be toggled, 2
    // cannot, and a missing value behaves like 0.
    const struct {
        QVariant value;
        QEvent::Type type;
        Qt::MouseButton button;
        QPointF at;
        bool toggles;
    } cases[] = {
        {1, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 15}, true},
        {0, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 15}, true},
        {0, QEvent::MouseButtonRelease, Qt::LeftButton, {21, 6}, true},  // widened by 3 px
        {0, QEvent::MouseButtonRelease, Qt::LeftButton, {19, 15}, false},
        {2, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 15}, false},
        {QVariant(), QEvent::MouseButtonRelease, Qt::LeftButton, {30, 15}, true},
        {1, QEvent::MouseButtonRelease, Qt::RightButton, {30, 15}, false},
        {1, QEvent::MouseButtonPress, Qt::LeftButton, {30, 15}, false},
    };
    for (const auto& c : cases) {
        toggled.clear();
        model.setData(model.index(0, 0), c.value, Qt::UserRole);
        QMouseEvent event(c.type, c.at, c.at, c.button, c.button, Qt::NoModifier);
        const bool consumed = delegate.editorEvent(&event, &model, Option(cell), model.index(0, 0));
        EXPECT_EQ(consumed, c.toggles) << c.value.toInt() << " at " << c.at.x();
        EXPECT_EQ(toggled.size(), c.toggles ? 1u : 0u) << c.value.toInt() << " at " << c.at.x();
    }
}

TEST_F(ServiceToggleDelegateTest, ServicesSwitchActsOnlyOnTheCurrentRow) {
    QStandardItemModel model(3, 1);
    QTableView view;
    view.setModel(&model);
    int toggles = 0;
    // The current row is looked up at call time, not when the wrapper is made: toggle(1) does
    // nothing at first and works once row 1 has become current.
    const auto toggle = ToggleWhenCurrentRow(&view, [&] { ++toggles; });
    toggle(1);
    EXPECT_EQ(toggles, 0);  // nothing is current yet
    view.setCurrentIndex(model.index(1, 0));
    toggle(2);
    EXPECT_EQ(toggles, 0);
    toggle(1);
    EXPECT_EQ(toggles, 1);
}

}  // namespace
}  // namespace kavo::host::linux_client
