/*
 * Paints the delegate into images and looks for ink or colour at chosen places, which shows the
 * state drawn without a stored reference picture. The value travels from the model's Qt::UserRole
 * to the delegate, and the application palette and the shared high contrast flag decide the tick's
 * colour.
 */
#include "host/linux_client/widgets/enabled_state_delegate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStandardItemModel>
#include <algorithm>
#include <optional>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/painting.h"
#include "tests/host/linux_client/widgets/delegate_painting_test.h"
#include "tests/host/linux_client/widgets/shown_pixels.h"

namespace kavo::host::linux_client {
namespace {

class EnabledStateDelegatePaintTest : public DelegatePaintingTest {};

TEST_F(EnabledStateDelegatePaintTest, SwitchCellDrawsBoxTickOrDash) {
    QStandardItemModel model(1, 1);
    EnabledStateDelegate delegate;
    const QRect cell(0, 0, 60, 30);
    // The 14 px box spans rows 8..22; an unknown state draws a dash at mid-height instead.
    const QRect boxTop(22, 7, 16, 3);
    // Overwrites the one item's value before painting, so each image shows just the state passed
    // in; nullopt stores an invalid QVariant.
    const auto paint = [&](std::optional<int> value) {
        model.setData(model.index(0, 0), value ? QVariant(*value) : QVariant(), Qt::UserRole);
        return Paint(delegate, cell, model.index(0, 0));
    };
    const QImage unchecked = paint(0);
    EXPECT_TRUE(HasInk(unchecked, boxTop));
    EXPECT_FALSE(HasInk(unchecked, QRect(26, 12, 8, 6)));  // an empty box
    EXPECT_EQ(paint(std::nullopt), unchecked);             // no value reads as 0
    // An invalid index has no data either, so it must paint the same empty box.
    EXPECT_EQ(Paint(delegate, cell, QModelIndex()), unchecked);

    const QImage checked = paint(1);
    EXPECT_TRUE(HasInk(checked, QRect(26, 12, 8, 6)));
    // A dash near row 15 misses boxTop, which covers rows 7 to 9, so ink in the cell but none
    // there tells it from a box.
    for (int unknown : {2, -1}) {
        const QImage dash = paint(unknown);
        EXPECT_FALSE(HasInk(dash, boxTop)) << unknown;
        EXPECT_TRUE(HasInk(dash, cell)) << unknown;
    }
}

TEST_F(EnabledStateDelegatePaintTest, CheckedTickIsWhiteUnlessHighContrast) {
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 1, Qt::UserRole);
    EnabledStateDelegate delegate;
    const QRect cell(0, 0, 60, 30);
    // A point on the tick's long stroke, halfway along it.
    const QPoint tick(31, 14);
    QPalette palette = QApplication::palette();
    // Blue tells the cases apart: white has it high, the yellow HighlightedText has none, and the
    // dark Highlight fill lacks red and green.
    palette.setColor(QPalette::Highlight, QColor(0, 0, 160));
    palette.setColor(QPalette::HighlightedText, QColor(255, 220, 0));
    QApplication::setPalette(palette);
    const QColor plain = Paint(delegate, cell, model.index(0, 0)).pixelColor(tick);
    EXPECT_GT(std::min({plain.red(), plain.green(), plain.blue()}), 230);
    // Just the flag changes between the two paints, so the tick's move from white to
    // HighlightedText comes from it alone.
    CurrentHighContrastPalette().active = true;
    const QColor contrast = Paint(delegate, cell, model.index(0, 0)).pixelColor(tick);
    EXPECT_GT(contrast.red(), 200);
    EXPECT_GT(contrast.green(), 180);
    EXPECT_LT(contrast.blue(), 60);
}

}  // namespace
}  // namespace kavo::host::linux_client
