/*
 * Tests a painted switch, a focus ring laid over a widget, and a style that decides where header
 * sort arrows point. Switch layout is checked as plain numbers, and the widgets through clicks,
 * focus changes and grabbed pixels. For the arrows, Arrow and PaintArrow produce images from which
 * MeasureArrowDirection reads the direction. That probe is first tried on known shapes, because
 * the style test relies on its verdict.
 */
#include "host/linux_client/widgets/switch_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionHeader>
#include <QTest>
#include <memory>

#include "host/linux_client/widgets/focus_ring.h"
#include "host/linux_client/widgets/sort_indicator_style.h"

namespace kavo::host::linux_client {
namespace {

TEST(SwitchGeometryTest, DesignLayoutAndMirror) {
    const QRect r(0, 0, 200, 24);
    const auto off = LinuxSwitch::ComputeGeometry(r, false, Qt::LeftToRight, 1.0);
    // The track sits 2 px inside the focus frame and the knob 2 px inside the track, so the knob
    // starts at 2 + 2 = 4 when off and at 2 + 38 - 2 - 16 = 22 when on. The text ends at 199
    // because QRect::right() is left + width - 1.
    EXPECT_EQ(off.track, QRect(2, 2, 38, 20));
    EXPECT_EQ(off.knob, QRect(4, 4, 16, 16));
    EXPECT_EQ(off.focus, QRect(0, 0, 42, 24));
    EXPECT_EQ(off.text.left(), 48);
    EXPECT_EQ(off.text.right(), 199);
    const auto on = LinuxSwitch::ComputeGeometry(r, true, Qt::LeftToRight, 1.0);
    EXPECT_EQ(on.knob.left(), 22);

    const auto rtlOn = LinuxSwitch::ComputeGeometry(r, true, Qt::RightToLeft, 1.0);
    // Mirrored within a width of 200: the track starts at 200 - 2 - 38 = 160, and the text, which
    // began at 48, now covers the first 200 - 48 = 152 px. The on knob moves to the left end at
    // 162, the off knob to 180.
    EXPECT_EQ(rtlOn.track, QRect(160, 2, 38, 20));
    EXPECT_EQ(rtlOn.knob.left(), 162);
    EXPECT_EQ(rtlOn.text, QRect(0, 0, 152, 24));
    EXPECT_EQ(LinuxSwitch::ComputeGeometry(r, false, Qt::RightToLeft, 1.0).knob.left(), 180);

    // Very low and very narrow switches keep a usable track and an empty text area.
    const auto low = LinuxSwitch::ComputeGeometry(QRect(0, 0, 100, 5), false, Qt::LeftToRight, 1.0);
    EXPECT_EQ(low.track.height(), 1);
    EXPECT_EQ(low.knob.height(), 1);
    const auto narrow = LinuxSwitch::ComputeGeometry(QRect(0, 0, 20, 24), false, Qt::LeftToRight, 1.0);
    // The text would start at 48, far beyond the 20 px available, so its width must stop at 0 and
    // not turn negative.
    EXPECT_EQ(narrow.text.width(), 0);
}

// The point (30, 12) is on the track but clear of the knob, which spans x from 4 to 19 when off.
// This holds for an unchecked, left-to-right switch 24 px high, grabbed at a device pixel ratio of
// 1.
QColor TrackPixel(LinuxSwitch& s) { return s.grab().toImage().pixelColor(30, 12); }

TEST(SwitchWidgetTest, WholeRectangleToggles) {
    LinuxSwitch toggle(QStringLiteral("Show kernel times"));
    toggle.resize(toggle.sizeHint());
    toggle.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toggle));
    EXPECT_EQ(toggle.sizeHint().height(), std::max(24, toggle.fontMetrics().height()));
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(toggle.width() - 3, 12));  // on the text
    EXPECT_TRUE(toggle.isChecked());
    // The corner lies outside the track, which starts at (2, 2), yet it still counts as part of
    // the switch.
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(0, 0));  // in the margin
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_EQ(LinuxSwitch(QString()).sizeHint().width(), 50);
}

TEST(SwitchWidgetTest, HoverDarkensLightTracksAndLightensDarkOnes) {
    // One colour on either side of the lightness limit 127: 220 is darkened to about 207 and 40 is
    // lightened to about 47.
    for (const QColor& button : {QColor(220, 220, 220), QColor(40, 40, 40)}) {
        LinuxSwitch toggle(QStringLiteral("x"));
        QPalette palette = toggle.palette();
        palette.setColor(QPalette::Button, button);
        toggle.setPalette(palette);
        toggle.resize(120, 24);
        const QColor plain = TrackPixel(toggle);
        // The switch is never shown, so no real pointer can enter it and the hover state has to
        // come from a hand-made event.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&toggle, &enter);
        const QColor hovered = TrackPixel(toggle);
        const QColor expected = button.lightness() > 127 ? button.darker(106) : button.lighter(118);
        EXPECT_EQ(hovered.rgb(), expected.rgb()) << button.name().toStdString();
        EXPECT_EQ(plain.rgb(), button.rgb());

        // No leave event was sent, so the hover has not been ended by the pointer. The Button
        // colour was set for all palette groups, so matching the disabled colour here means that
        // the hover shade is gone.
        toggle.setEnabled(false);
        const QColor disabledTrack = palette.color(QPalette::Disabled, QPalette::Button);
        EXPECT_EQ(TrackPixel(toggle).rgb(), disabledTrack.rgb());
    }
}

TEST(FocusRingTest, FollowsFocusAndLetsClicksThrough) {
    EXPECT_EQ(AttachKeyboardFocusRing(nullptr, 6), nullptr);
    QWidget window;
    auto* tile = new QPushButton(QStringLiteral("tile"), &window);
    auto* other = new QPushButton(QStringLiteral("other"), &window);
    tile->setGeometry(10, 10, 120, 60);
    other->setGeometry(10, 100, 120, 30);
    KeyboardFocusRing* ring = AttachKeyboardFocusRing(tile, 6);
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->parentWidget(), tile);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Puts the focus on a known widget first, so that the ring starts out hidden.
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(ring->isVisible());

    // Focus gained by mouse shows the ring too, not just focus gained from the keyboard.
    tile->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->geometry(), tile->rect());
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(ring->isVisible());
    // The ring is hidden during this resize and must follow it all the same, or it would reappear
    // at the old size.
    tile->resize(150, 70);
    EXPECT_EQ(ring->geometry(), QRect(0, 0, 150, 70));
    tile->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ring->isVisible());

    // A click on the ring's edge lands on the tile beneath it.
    const QPoint edge = tile->mapTo(&window, QPoint(2, 2));
    // The ring is a child that covers the whole tile, so it would be found here, and would take
    // the click, if it did not let mouse events through.
    EXPECT_EQ(window.childAt(edge), tile);
    int clicks = 0;
    QObject::connect(tile, &QPushButton::clicked, [&] { ++clicks; });
    // The click goes to the native window, not to the tile, so that Qt's own hit testing picks the
    // receiver.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, edge);
    EXPECT_EQ(clicks, 1);
}

// Draws black shapes without an outline on a transparent ground, so the only visible pixels are
// those of the shapes.
QImage Arrow(std::initializer_list<QPolygon> shapes) {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPolygon& p : shapes) painter.drawPolygon(p);
    return image;
}

TEST(SortIndicatorTest, ArrowProbeOnSyntheticImages) {
    const QImage up = Arrow({QPolygon({QPoint(16, 8), QPoint(24, 20), QPoint(8, 20)})});
    const QImage down = Arrow({QPolygon({QPoint(8, 8), QPoint(24, 8), QPoint(16, 20)})});
    QImage row(32, 32, QImage::Format_ARGB32);
    row.fill(Qt::transparent);
    // A single line of pixels has no second row to compare widths with, so it points nowhere, just
    // like the empty image.
    for (int x = 4; x < 28; ++x) row.setPixelColor(x, 12, Qt::black);
    QImage empty(32, 32, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    EXPECT_EQ(MeasureArrowDirection(up), ArrowDirection::apexUp);
    EXPECT_EQ(MeasureArrowDirection(down), ArrowDirection::apexDown);
    EXPECT_EQ(MeasureArrowDirection(row), ArrowDirection::undecided);
    EXPECT_EQ(MeasureArrowDirection(empty), ArrowDirection::undecided);
}

QImage PaintArrow(QStyle* style, QStyleOptionHeader::SortIndicator indicator) {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QStyleOptionHeader option;
    option.state = QStyle::State_Enabled;
    option.rect = image.rect();
    // Fixed black text colours keep the arrow independent of the desktop palette and visible
    // against the transparent image.
    option.palette.setColor(QPalette::All, QPalette::ButtonText, Qt::black);
    option.palette.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    option.sortIndicator = indicator;
    QPainter painter(&image);
    style->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &option, &painter);
    return image;
}

TEST(SortIndicatorTest, DescendingArrowPointsUpOverFusion) {
    auto* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    ASSERT_NE(fusion, nullptr);
    // A second Fusion instance serves as the reference, apart from the one handed to the style
    // under test.
    std::unique_ptr<QStyle> plainFusion(QStyleFactory::create(QStringLiteral("Fusion")));
    SortIndicatorStyle style(fusion);
    // Fusion's own direction is measured, not assumed. BaseSortArrowsMatch() must agree with it,
    // while the resulting arrow is the same either way: up for descending, down for ascending.
    const auto fusionDown = MeasureArrowDirection(PaintArrow(plainFusion.get(), QStyleOptionHeader::SortDown));
    ASSERT_NE(fusionDown, ArrowDirection::undecided);
    EXPECT_EQ(style.BaseSortArrowsMatch(), fusionDown == ArrowDirection::apexUp);
    EXPECT_EQ(MeasureArrowDirection(PaintArrow(&style, QStyleOptionHeader::SortDown)),
              ArrowDirection::apexUp);
    EXPECT_EQ(MeasureArrowDirection(PaintArrow(&style, QStyleOptionHeader::SortUp)),
              ArrowDirection::apexDown);
    // Without a sort marker the base drawing is used untouched.
    EXPECT_EQ(PaintArrow(&style, QStyleOptionHeader::None),
              PaintArrow(plainFusion.get(), QStyleOptionHeader::None));
}

}  // namespace
}  // namespace kavo::host::linux_client
