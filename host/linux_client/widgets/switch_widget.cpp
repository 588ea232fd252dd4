/*
 * Draws a check box as a sliding switch with a text beside it. ComputeGeometry derives the
 * rectangles of track, knob, focus ring and text from the widget's size, state, writing direction
 * and scale, and paintEvent fills them. Before drawing, the palette colours are adjusted where
 * their contrast is too low. Checking and toggling stay with QCheckBox, while the clickable area
 * is widened to the whole widget.
 */
#include "host/linux_client/widgets/switch_widget.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {

namespace {

// 3:1 is what a control's edge needs; the margin covers the washes that lift a card's ground a
// little off the palette's Window colour.
constexpr double kSwitchEdgeRatio = 3.5;

// Rounds to the nearest pixel, halves away from zero: 38 at a scale of 1.25 is 47.5 and gives 48.
int SwitchPixels(double designPixels, double scale) {
    return int(std::lround(designPixels * scale));
}

}  // namespace

LinuxSwitch::LinuxSwitch(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

QSize LinuxSwitch::sizeHint() const {
    const double s = CurrentDesignMetrics().uiScale;
    const QFontMetrics metrics(font());
    // The 50 covers the inset of 2, the track of 38 and the gap of 8, with 2 to spare. It must
    // grow with those numbers in ComputeGeometry, or the text would be elided at its preferred
    // size.
    return {SwitchPixels(50, s) + metrics.horizontalAdvance(text()),
            std::max(metrics.height(), SwitchPixels(24, s))};
}

QSize LinuxSwitch::minimumSizeHint() const { return sizeHint(); }

// For 110 by 24 pixels at scale 1, left to right, the track is 38 by 20 at (2, 2) and the knob is
// 16 wide, at x = 4 when off and x = 22 when on. The text starts at 48 and has 62 pixels.
SwitchGeometry LinuxSwitch::ComputeGeometry(const QRect& r, bool checked,
                                            Qt::LayoutDirection direction, double s) {
    const bool rtl = direction == Qt::RightToLeft;
    const int H = r.height();
    const int inset = std::max(SwitchPixels(2, s), 0);
    const int gap = SwitchPixels(8, s);
    // A low widget shrinks the track, but not below one pixel from its height.
    const int th = std::min(std::max(H - 2 * inset, 1), SwitchPixels(20, s));
    const int tw = std::max(SwitchPixels(38, s), th);
    const int top = r.top() + (H - th) / 2;
    // QRect::right() is left + width - 1, hence the + 1 here and in the knob's position.
    const int left = rtl ? r.right() - inset - tw + 1 : r.left() + inset;
    SwitchGeometry g;
    g.track = QRect(left, top, tw, th);
    const int k = th < 3 ? 0 : std::clamp(SwitchPixels(2, s), 0, (th - 1) / 2);
    const int d = std::max(th - 2 * k, 1);
    // On is the far end in reading direction: right for left-to-right, left for right-to-left.
    const bool atLeft = checked == rtl;
    const int knobLeft = atLeft ? g.track.left() + k : g.track.right() - k - d + 1;
    g.knob = QRect(knobLeft, g.track.top() + k, d, d);
    g.focus = g.track.adjusted(-inset, -inset, inset, inset);
    if (rtl) {
        g.text = QRect(r.left(), r.top(), std::max(g.track.left() - gap - r.left(), 0), H);
    } else {
        g.text = QRect(g.track.right() + 1 + gap, r.top(),
                       std::max(r.right() - g.track.right() - gap, 0), H);
    }
    return g;
}

void LinuxSwitch::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void LinuxSwitch::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

// Gap and text count as part of the switch, so a click anywhere in the widget toggles it.
bool LinuxSwitch::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void LinuxSwitch::paintEvent(QPaintEvent*) {
    const SwitchGeometry g =
        ComputeGeometry(rect(), isChecked(), layoutDirection(), CurrentDesignMetrics().uiScale);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette& colours = palette();
    // A style sheet's "background: transparent" for check boxes empties the palette's grounds;
    // a switch drawn in them would have neither track nor knob, so those come from the
    // application palette.
    const auto colour = [&](QPalette::ColorRole role) {
        const QColor own = colours.color(group, role);
        return own.alpha() == 255 ? own : QGuiApplication::palette().color(group, role);
    };
    QColor track = colour(isChecked() ? QPalette::Highlight : QPalette::Button);
    QColor outline = colour(QPalette::Mid);
    QColor knob = colour(isChecked() ? QPalette::HighlightedText : QPalette::Base);
    // The hover shade comes before the contrast checks, so they judge the colour that is really
    // drawn.
    if (hovered_ && isEnabled())
        track = track.lightness() > 127 ? track.darker(106) : track.lighter(118);
    // The state must show against the card: the track's edge (its fill when on, its outline
    // when off) against the ground, the knob against the track. Colours that already do keep
    // their look.
    const QColor ground = QGuiApplication::palette().color(group, QPalette::Window);
    // When on, no outline is drawn, so the fill itself must stand out from the ground.
    if (isChecked())
        track = ReadableOn(track, ground, kSwitchEdgeRatio);
    else if (ContrastRatio(outline, ground) < kSwitchEdgeRatio)
        outline = ReadableOn(colour(QPalette::PlaceholderText), ground, kSwitchEdgeRatio);
    // Must come after the track has its final colour, since the knob is judged against it.
    knob = ReadableOn(knob, track, kSwitchEdgeRatio);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(isChecked() ? QPen(Qt::NoPen) : QPen(outline, 1, Qt::SolidLine));
    painter.setBrush(track);
    const double radius = g.track.height() / 2.0;
    // The half-pixel shift centres the 1 px outline on whole pixels: a track at x = 2 with width
    // 38 is stroked from 2.5 to 39.5 and covers exactly its own pixels 2 to 39.
    painter.drawRoundedRect(QRectF(g.track.left() + 0.5, g.track.top() + 0.5, g.track.width() - 1,
                                   g.track.height() - 1),
                            radius, radius, Qt::AbsoluteSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(knob);
    painter.drawEllipse(g.knob);
    if (hasFocus()) {
        painter.setPen(QPen(colours.color(group, QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        const double focusRadius = g.focus.height() / 2.0;
        painter.drawRoundedRect(QRectF(g.focus.left() + 0.5, g.focus.top() + 0.5,
                                       g.focus.width() - 1, g.focus.height() - 1),
                                focusRadius, focusRadius, Qt::AbsoluteSize);
    }
    // Text that does not fit ends in an ellipsis instead of running past its rectangle.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, g.text.width());
    const Qt::Alignment align =
        (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    style()->drawItemText(&painter, g.text, int(align), colours, isEnabled(), shown,
                          QPalette::WindowText);
}

}  // namespace kavo::host::linux_client
