/*
 * Draws one reading as a dial, a history line or rows of segments, picked from the skin's meter
 * style at each paint. The setters store a copy of the skin, the channel, the clamped value and
 * the glow strength, then ask for a repaint; painting reads that stored state together with the
 * current display settings. paintEvent first cuts the widget down to a content rectangle, and the
 * chosen painting method works inside it. Skin colours go through SkinColor, which handles high
 * contrast and display modes.
 */
#include "host/linux_client/popout/popout_skin_meter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/linux_client/popout/popout_skin_style.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"

namespace kavo::host::linux_client {
namespace {

// Bevel joins keep the sharp turns of the history line from growing spikes, as mitred joins would.
// Square and round caps both reach half the pen width past the end of a line.
QPen MeterPen(const QColor& color, double width, Qt::PenCapStyle cap) {
    return QPen(QBrush(color), width, Qt::SolidLine, cap, Qt::BevelJoin);
}

// Replaces the colour's alpha instead of scaling it, so a glow has the same strength whatever
// alpha the skin gave the colour.
QColor WithAlphaF(QColor color, double alpha) {
    color.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return color;
}

// The tinted display colour modes keep a skin's own unlit colour.
bool TintedDisplayMode(int mode) { return mode >= 2 && mode <= 6; }

// Unit vector for an angle in widget coordinates. Because y grows downwards, degrees run clockwise
// from the right: 0 gives (1, 0) and 90 gives (0, 1), which is straight down.
QPointF Direction(double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

PopoutSkinMeterWidget::PopoutSkinMeterWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PopoutSkinMeterWidget::SetSkin(const core::PopoutSkin& skin, core::SkinChannel channel) {
    // The widget keeps its own copy, so later changes to the caller's skin show only after another
    // call.
    if (&skin != &skin_) skin_ = skin;
    channel_ = channel;
    // minimumSizeHint depends on the meter style and the graph height, so the layout has to ask
    // for it again.
    updateGeometry();
    update();
}

void PopoutSkinMeterWidget::SetValue(std::optional<double> value, bool newSample) {
    if (value) value = std::clamp(*value, 0.0, 100.0);
    // A repeat with an unchanged value needs no repaint. The test for an empty history lets the
    // first call through even when both values are absent, so the history gets its first point.
    if (!newSample && value == value_ && !history_.empty()) return;
    value_ = value;
    // A repeat with another value moves the dial or segments but leaves the history alone: a new
    // sample of 40 followed by a repeat with 55 gives value_ 55 and a history still ending in 40.
    if (newSample || history_.empty()) {
        history_.push_back(value.value_or(0.0));
        // At most one point is added per call, so dropping one from the front is enough to hold
        // the limit.
        if (history_.size() > kHistoryLength) history_.pop_front();
    }
    update();
}

void PopoutSkinMeterWidget::SetBloomMultiplier(double multiplier) {
    // Zero makes the painting methods skip their glow layer altogether; above zero the strength
    // scales its alpha.
    glowStrength_ = std::clamp(multiplier, 0.0, 2.0);
    update();
}

QSize PopoutSkinMeterWidget::minimumSizeHint() const {
    // Sizes are in unscaled design units, and this one serves the styles not named in the switch.
    // At a uiScale of 1.5 it becomes 66 by 27 pixels.
    QSizeF design(44, 18);
    switch (skin_.meterStyle) {
        case core::SkinMeterStyle::graph:
            design = QSizeF(44, std::ceil(skin_.graphHeight));
            break;
        case core::SkinMeterStyle::vertical:
            design = QSizeF(32, 52);
            break;
        case core::SkinMeterStyle::gauge:
            design = QSizeF(44, 44);
            break;
        default:
            break;
    }
    const double scale = CurrentDesignMetrics().uiScale;
    return {int(std::lround(design.width() * scale)), int(std::lround(design.height() * scale))};
}

int PopoutSkinMeterWidget::SegmentCount(double length) {
    // The quarter is cut to a whole number before the limits apply: 100 pixels give 25 segments,
    // 10 give 2 and so 6, and 200 give 50 and so 32.
    return std::clamp(int(length * 0.25), 6, 32);
}

// High contrast maps against this meter's own skin's window fill, so a meter shows the same
// whichever popout styled last.
QColor PopoutSkinMeterWidget::SkinColor(const core::SkinColor& color) const {
    const QColor q(color.r, color.g, color.b, color.a);
    if (!CurrentHighContrastPalette().active) return AdjustColorForDisplay(q);
    const core::SkinColor& b = skin_.windowFill.first;
    return MapSkinColorAgainst(q, QColor(b.r, b.g, b.b));
}

void PopoutSkinMeterWidget::paintEvent(QPaintEvent*) {
    const core::SkinInsets& inset = skin_.meterInset;
    // The extra pixel on each side leaves room for the segment glow, which reaches 0.375 pixels
    // past the content: 1 outwards, less the segment's own inset of 0.625.
    QRectF content(QPointF(1 + inset.leading, 1 + inset.top),
                   QPointF(width() - 1 - inset.trailing, height() - 1 - inset.bottom));
    if (content.width() <= 1 || content.height() <= 1) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (skin_.meterGround) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SkinColor(*skin_.meterGround));
        painter.drawRoundedRect(content, 2, 2);
        // The meter moves in by two pixels so that a rim of the ground stays visible around it.
        content.adjust(2, 2, -2, -2);
    }
    switch (skin_.meterStyle) {
        case core::SkinMeterStyle::gauge:
            PaintDial(painter, content);
            break;
        case core::SkinMeterStyle::graph:
            PaintHistory(painter, content);
            break;
        case core::SkinMeterStyle::vertical:
            PaintSegments(painter, content, true);
            break;
        default:
            PaintSegments(painter, content, false);
            break;
    }
}

void PopoutSkinMeterWidget::PaintSegments(QPainter& painter, const QRectF& content,
                                          bool column) const {
    const double length = column ? content.height() : content.width();
    const int n = SegmentCount(length);
    const int lanes = skin_.meterSplit > 0 ? skin_.meterSplit : 1;
    // The pitch comes from the segment count, not from a fixed 4 pixels, so the segments fill the
    // whole length.
    const double pitch = length / n;
    const double lit = value_ ? *value_ / 100.0 : 0.0;
    const core::SkinChannelColors& channel = skin_.Channel(channel_);

    const QColor litColor = SkinColor(channel.lit);
    QColor unlitColor = SkinColor(channel.unlit);
    const bool highContrast = CurrentHighContrastPalette().active;
    // Over a light window the classic skin swaps its unlit colour for a mid grey but keeps the
    // skin's alpha. The tinted modes are exempt unless high contrast is active.
    if (skin_.id == "classic" &&
        palette().color(QPalette::Current, QPalette::Window).lightness() >= 128 &&
        (highContrast || !TintedDisplayMode(CurrentDesignMetrics().displayMode)))
        unlitColor = QColor(150, 150, 150, channel.unlit.a);
    const bool glow = !skin_.meterIsFlat && glowStrength_ > 0;
    const double glowAlpha = std::min(glowStrength_ * 0.22, 0.45);

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const double q = double(i + 1) / n;
        // A segment lights when the value reaches its far end. With 10 segments a value of 35
        // lights three, a value of 5 lights none, and 100 lights them all because the last q is
        // exactly 1.
        const bool on = lit >= q;
        QColor color = unlitColor;
        if (on && skin_.meterUsesPositionalPalette) {
            // The colour follows the segment's position, not the reading: q 0.3 has half red with
            // full green, 0.6 is yellow, 0.8 has half green with full red, and 1 is red. These
            // colours bypass SkinColor, so they get only the display adjustment.
            color = AdjustColorForDisplay(
                q < 0.6 ? QColor::fromRgbF(float(q / 0.6), 1, 0.15F, 1)
                        : QColor::fromRgbF(1, float(1 - (q - 0.6) / 0.4), 0.08F, 1));
        } else if (on) {
            color = litColor;
        }
        for (int j = 0; j < lanes; ++j) {
            QRectF segment;
            if (column) {
                const double lane = content.width() / lanes;
                // Columns fill upwards, so the first segment is measured from the bottom edge. The
                // 0.625 taken off each side leaves a gap of 1.25 pixels between neighbours.
                segment = QRectF(content.x() + j * lane + 0.625,
                                 content.y() + content.height() - (i + 1) * pitch + 0.625,
                                 lane - 1.25, pitch - 1.25);
            } else {
                const double lane = content.height() / lanes;
                segment = QRectF(content.x() + i * pitch + 0.625, content.y() + j * lane + 0.625,
                                 pitch - 1.25, lane - 1.25);
            }
            // The halo goes down first and one pixel larger, so the segment then covers its
            // middle.
            if (on && glow) {
                painter.setBrush(WithAlphaF(color, glowAlpha));
                painter.drawRoundedRect(segment.adjusted(-1, -1, 1, 1), 2, 2);
            }
            painter.setBrush(color);
            painter.drawRoundedRect(segment, 1, 1);
        }
    }
}

void PopoutSkinMeterWidget::PaintDial(QPainter& painter, const QRectF& content) const {
    const core::SkinChannelColors& channel = skin_.Channel(channel_);
    // A channel's own gauge replaces the skin's gauge as a whole; no fields are merged.
    const core::SkinGauge& g = channel.gauge ? *channel.gauge : skin_.gauge;
    const double d = std::min(content.width(), content.height());
    const QPointF c = content.center();
    // Top left corner of the centred square the dial fills. Most later measures are fractions of
    // its side d, so the dial keeps its proportions at any size.
    const QPointF s = c - QPointF(d / 2, d / 2);
    const QColor accent = SkinColor(channel.accent);

    // Face.
    const QRectF face(s + QPointF(1, 1), QSizeF(d - 2, d - 2));
    QRadialGradient faceGradient(c, d / 2);
    faceGradient.setColorAt(0, SkinColor(g.face));
    faceGradient.setColorAt(1, SkinColor(g.faceEdge));
    painter.setBrush(faceGradient);
    if (g.bezelWidth > 0) {
        painter.setPen(MeterPen(SkinColor(g.bezel), g.bezelWidth, Qt::SquareCap));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.drawEllipse(face);

    // Arcs: the skin counts degrees clockwise, the painter counter-clockwise.
    const QRectF arcBox(s + QPointF(0.13 * d, 0.13 * d), QSizeF(0.74 * d, 0.74 * d));
    // QPainter takes sixteenths of a degree. A start of 135 and a sweep of 270 become -2160 and
    // -4320, and a value of 50 then draws a span of -2160, half the track.
    const int start = int(std::lroundf(-g.startAngle * 16));
    const int span = int(std::lroundf(-g.sweepAngle * 16));
    painter.setBrush(Qt::NoBrush);
    if (g.trackWidth > 0) {
        painter.setPen(MeterPen(SkinColor(g.track), g.trackWidth, Qt::SquareCap));
        painter.drawArc(arcBox, start, span);
    }
    if (value_ && g.arcWidth > 0) {
        painter.setPen(MeterPen(g.arc ? SkinColor(*g.arc) : accent, g.arcWidth, Qt::RoundCap));
        painter.drawArc(arcBox, start, int(std::lround(span * *value_ / 100.0)));
    }

    // Ticks.
    const int perMajor = g.minorPerMajor > 0 ? g.minorPerMajor : 1;
    // Two major ticks at least keep intervals at 1 or more, since it is a divisor below. Five
    // majors with four steps each give 16 intervals and 17 ticks, every fourth one major.
    const int majors = std::max(g.majorTicks, 2);
    const int intervals = (majors - 1) * perMajor;
    // Minor ticks are dropped when they would stand closer than 1.5 pixels along the arc. For d 44
    // and a sweep of 270 the arc is about 76.7 pixels long: 40 intervals leave 1.9 and keep them,
    // 60 leave 1.3 and drop them.
    const bool minorsFit =
        !(g.minorPerMajor > 1 &&
          std::abs(g.sweepAngle) * 0.37 * d * std::numbers::pi / 180.0 / intervals < 1.5);
    const QPen majorPen = MeterPen(SkinColor(g.majorTick), std::max(0.015 * d, 1.0), Qt::SquareCap);
    const QPen minorPen = MeterPen(SkinColor(g.minorTick), std::max(0.007 * d, 0.5), Qt::SquareCap);
    for (int t = 0; t <= intervals; ++t) {
        const bool major = t % perMajor == 0;
        if (!major && !minorsFit) continue;
        const QPointF u = Direction(g.startAngle + g.sweepAngle * t / double(intervals));
        painter.setPen(major ? majorPen : minorPen);
        // Both kinds end at 0.37 d, the radius of the arc's centre line; major ticks are longer
        // because they start nearer the centre.
        painter.drawLine(c + (major ? 0.30 : 0.325) * d * u, c + 0.37 * d * u);
    }

    // Needle and hub.
    if (value_) {
        // The needle uses the same angle as the end of the value arc. The hub is drawn after it to
        // cover its inner end, and without a value neither appears.
        const QPointF u = Direction(g.startAngle + g.sweepAngle * *value_ / 100.0);
        painter.setPen(MeterPen(g.needle ? SkinColor(*g.needle) : accent, 1.5, Qt::RoundCap));
        painter.drawLine(c, c + 0.27 * d * u);
        painter.setPen(Qt::NoPen);
        painter.setBrush(SkinColor(g.cap));
        painter.drawEllipse(c, 0.035 * d, 0.035 * d);
    }

    if (g.glass) {
        // The sheen's ellipse starts above the face, so it is clipped to the face; restoring the
        // painter lifts that clip again.
        painter.save();
        QPainterPath clip;
        clip.addEllipse(face);
        painter.setClipPath(clip, Qt::IntersectClip);
        QLinearGradient glass(QPointF(c.x(), s.y()), QPointF(c.x(), s.y() + 0.43 * d));
        glass.setColorAt(0, AdjustColorForDisplay(QColor(255, 255, 255, 41)));
        glass.setColorAt(1, AdjustColorForDisplay(QColor(255, 255, 255, 5)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glass);
        painter.drawEllipse(QRectF(s.x() + 0.025 * d, s.y() - 0.075 * d, 0.95 * d, 0.55 * d));
        painter.restore();
    }
}

void PopoutSkinMeterWidget::PaintHistory(QPainter& painter, const QRectF& content) const {
    const double x = content.x();
    const double y = content.y();
    const double w = content.width();
    const double h = content.height();
    if (skin_.graphShowsGrid) {
        QColor grid = SkinColor(skin_.secondaryText);
        grid.setAlpha(45);
        painter.setPen(MeterPen(grid, 1, Qt::SquareCap));
        for (int k = 1; k <= 3; ++k) {
            painter.drawLine(QPointF(x + w * k / 4, y), QPointF(x + w * k / 4, y + h));
            painter.drawLine(QPointF(x, y + h * k / 4), QPointF(x + w, y + h * k / 4));
        }
    }
    const std::size_t n = history_.size();
    // One point makes no line, and the spacing below divides by n - 1.
    if (n < 2) return;
    QPainterPath path;
    for (std::size_t i = 0; i < n; ++i) {
        // The points always span the full width, so a short history is stretched: three points lie
        // at 0, half and full width. The line scrolls at a steady spacing only once the history is
        // full. A value of 25 lies a quarter of the height above the bottom.
        const QPointF point(x + i * w / double(n - 1),
                            y + h - h * std::clamp(history_[i], 0.0, 100.0) / 100.0);
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    const QColor accent = SkinColor(skin_.Channel(channel_).accent);
    painter.setBrush(Qt::NoBrush);
    // The glow is the same path stroked wider and fainter beneath the line; flat skins go without
    // it.
    if (glowStrength_ > 0 && !skin_.meterIsFlat) {
        painter.setPen(
            MeterPen(WithAlphaF(accent, std::min(glowStrength_ * 0.18, 0.35)), 5, Qt::RoundCap));
        painter.drawPath(path);
    }
    painter.setPen(MeterPen(accent, 1.5, Qt::RoundCap));
    painter.drawPath(path);
}

}  // namespace kavo::host::linux_client
