/*
 * Paints a round needle gauge and animates it towards the latest reading. SetReading stores the
 * value and picks a target scale; timer ticks then move the shown scale and the needle angle a
 * little at a time, and paintEvent draws whatever those two hold at that moment. The costly dial
 * is kept as a pixmap and redrawn only when something it depends on changes, while labels, readout
 * and needle are drawn afresh on every paint. High contrast skips the pixmap and draws everything
 * directly. The cached and the live drawing line up only because both derive the same centre and
 * radius from the widget's size.
 */
#include "host/linux_client/benchmarks/adaptive_gauge.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHideEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/led_readout.h"

namespace kavo::host::linux_client {
namespace {

// Degrees, clockwise on screen because y grows downwards: 135 is the lower left, and a sweep of
// 270 ends at 405, the lower right, leaving a 90 degree gap at the bottom.
constexpr double kScaleStart = 135;
constexpr double kScaleSweep = 270;
// Floor for scales, so that the division in NeedleAngle and the ratio in AdvanceAnimationBy never
// meet a zero scale.
constexpr double kMinimumScale = 1e-6;
// Seconds. After a stall of 2 s the animation still moves on by only 0.1 s, so it glides instead
// of leaping.
constexpr double kLongestFrame = 0.1;

double Nearest(double x) { return double(std::lround(x)); }

QPen GaugePen(const QColor& colour, double width, Qt::PenCapStyle cap = Qt::SquareCap,
              Qt::PenJoinStyle join = Qt::BevelJoin) {
    return QPen(QBrush(colour), width, Qt::SolidLine, cap, join);
}

// The pixel size must be at least 1 after truncation; the callers ensure this with their own
// minimums of 6 or 8.
QFont MichromaFont(double pixelSize) {
    QFont font(QStringLiteral("Michroma"));
    font.setPixelSize(int(pixelSize));
    return font;
}

// Outlines with whatever pen is set, so callers choose a pen or Qt::NoPen first. The brush stays
// changed afterwards.
void FillCircle(QPainter& painter, const QPointF& centre, double radius, const QBrush& brush) {
    painter.setBrush(brush);
    painter.drawEllipse(centre, radius, radius);
}

// Returns steps + 1 points, both ends included; `steps` must be above 0. Each angle is worked out
// from the index, so rounding errors do not add up along the arc.
QPolygonF ArcPoints(const QPointF& centre, double radius, double from, double sweep, int steps) {
    QPolygonF points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i)
        points << GaugePolarPoint(centre, radius, from + sweep * i / steps);
    return points;
}

// Shadow, bezel, dial, face, tint, brushed texture, sheen, rim, track and end stops.
void DrawStaticLayers(QPainter& painter, const QPointF& c, double R, double s, const QColor& tint) {
    painter.setPen(Qt::NoPen);
    // Slightly larger than the bezel and shifted down, so it shows mainly below: it reaches 1.04 R
    // at the bottom but only 0.99 R at the top, where the bezel covers it. With R at 0.46 of the
    // smaller side, 1.04 R is about 0.478 of it and still fits within the half side.
    FillCircle(painter, c + QPointF(0, 0.025 * R), 1.015 * R, QColor(0, 0, 0, 122));

    QLinearGradient bezel(c - QPointF(R, R), c + QPointF(R, R));
    bezel.setStops({{0, QColor(56, 56, 56)},
                    {0.17, QColor(240, 242, 243)},
                    {0.38, QColor(92, 96, 98)},
                    {0.58, QColor(220, 223, 225)},
                    {0.83, QColor(40, 42, 43)},
                    {1, QColor(158, 163, 166)}});
    painter.setPen(GaugePen(QColor(0, 0, 0, 185), std::max(0.006 * s, 1.0)));
    FillCircle(painter, c, R, bezel);
    painter.setPen(Qt::NoPen);

    // The circles shrink from R to 0.944 R to 0.9 R, and each leaves a ring of the one beneath
    // visible. The drawing order therefore matters.
    QRadialGradient dial(c, 0.944 * R);
    dial.setStops({{0.64, QColor(36, 36, 36)}, {1, QColor(0, 0, 0)}});
    FillCircle(painter, c, 0.944 * R, dial);

    const double F = 0.9 * R;
    QRadialGradient face(c - QPointF(0.2 * R, 0.25 * R), 1.18 * R);
    face.setStops({{0, QColor(56, 59, 61)}, {0.68, QColor(14, 17, 18)}, {1, QColor(5, 5, 5)}});
    FillCircle(painter, c, F, face);
    // A default-constructed QColor is invalid and means no tint. The tint's own alpha is replaced,
    // so the face always shows through.
    if (tint.isValid()) {
        QColor wash = tint;
        wash.setAlpha(71);
        FillCircle(painter, c, F, wash);
    }

    // The clip holds the texture and sheen inside the face. Without the matching restore, the
    // rim's outer half and everything drawn later outside the face would be cut off.
    painter.save();
    QPainterPath faceClip;
    faceClip.addEllipse(c, F, F);
    painter.setClipPath(faceClip);
    const QPen light = GaugePen(QColor(255, 255, 255, 7), std::max(0.007 * s, 1.0));
    const QPen dark = GaugePen(QColor(0, 0, 0, 46), std::max(0.009 * s, 1.0));
    // The minimum of 5 keeps the step above zero, so the loop ends even for an empty widget, and
    // limits the line count on small gauges. At s = 220 the step is 6.6.
    const double step = std::max(0.03 * s, 5.0);
    // The offsets run well past the face: a diagonal touches it only up to about 1.27 R, or 0.59
    // s, from the centre, so the texture has no bare edge.
    for (double o = -s; o <= s; o += step) {
        painter.setPen(light);
        painter.drawLine(c + QPointF(-R, -R + o), c + QPointF(R, R + o));
        painter.setPen(dark);
        painter.drawLine(c + QPointF(-R, R - o), c + QPointF(R, -R - o));
    }
    painter.setPen(Qt::NoPen);
    QLinearGradient sheen(c + QPointF(0.36 * F, -0.12 * F), c - QPointF(0.42 * F, 0.72 * F));
    sheen.setStops({{0, QColor(255, 255, 255, 34)},
                    {0.48, QColor(255, 255, 255, 7)},
                    {1, QColor(255, 255, 255, 0)}});
    painter.setBrush(sheen);
    painter.drawEllipse(QRectF(c - QPointF(0.84 * F, 0.78 * F), QSizeF(1.48 * F, 0.7 * F)));
    painter.restore();

    painter.setPen(GaugePen(QColor(0, 0, 0, 198), std::max(0.008 * s, 1.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, F, F);

    // 120 steps over 270 degrees give segments of 2.25 degrees, short enough to look round. The
    // same points are stroked twice, a wide dark line and then a thin light one on top, which
    // makes a groove.
    const QPolygonF track = ArcPoints(c, 0.842 * R, kScaleStart, kScaleSweep, 120);
    painter.setPen(
        GaugePen(QColor(0, 0, 0, 184), std::max(0.014 * s, 2.0), Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(track);
    painter.setPen(
        GaugePen(QColor(255, 255, 255, 56), std::max(0.004 * s, 1.0), Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(track);

    painter.setPen(Qt::NoPen);
    const double d = std::max(0.008 * s, 1.5);
    for (const double angle : {kScaleStart, kScaleStart + kScaleSweep}) {
        const QPointF stop = GaugePolarPoint(c, 0.842 * R, angle);
        QRadialGradient glow(stop - QPointF(0.25 * d, 0.25 * d), d);
        glow.setStops({{0, QColor(0, 255, 255)}, {1, QColor(0, 0, 0)}});
        FillCircle(painter, stop, d, glow);
    }
}

void DrawNeedleLine(QPainter& painter, const QPointF& tail, const QPointF& tip,
                    const QColor& colour, double width) {
    painter.setPen(GaugePen(colour, width, Qt::RoundCap, Qt::BevelJoin));
    painter.drawLine(tail, tip);
}

void DrawGaugeTicks(QPainter& painter, const QPointF& centre, double radius, double size,
                    const QColor& tickColour) {
    const QPen major = GaugePen(tickColour, std::max(0.011 * size, 1.0), Qt::RoundCap);
    const QPen minor = GaugePen(tickColour, std::max(0.005 * size, 1.0), Qt::RoundCap);
    // 37 ticks, 7.5 degrees apart, both ends included. Every fourth is major, which splits the
    // scale into nine equal parts; this is why NiceGaugeScale returns multiples of nine.
    for (int i = 0; i <= 36; ++i) {
        const double angle = kScaleStart + kScaleSweep * i / 36;
        const bool isMajor = i % 4 == 0;
        painter.setPen(isMajor ? major : minor);
        painter.drawLine(GaugePolarPoint(centre, (isMajor ? 0.76 : 0.79) * radius, angle),
                         GaugePolarPoint(centre, 0.83 * radius, angle));
    }
}

// Every second major tick is labelled; the end of the scale is left bare.
void DrawGaugeLabels(QPainter& painter, const QPointF& centre, double radius, double size,
                     const QColor& labelColour, bool wholeNumbers, double scale) {
    const QFont font = MichromaFont(std::max(6.0, Nearest(0.0304 * size)));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    painter.setPen(labelColour);
    // Steps of 8 make i / 4 exact: 0, 2, 4, 6, 8. On a scale of 90 the labels read 0, 20, 40, 60
    // and 80.
    for (int i = 0; i <= 32; i += 8) {
        const double angle = kScaleStart + kScaleSweep * i / 36;
        const QString text = FormatGaugeValue(wholeNumbers, (i / 4) * scale / 9);
        // Starts at the inner end of the major ticks, 0.76 of the radius, less a small gap.
        const QPointF anchor = GaugePolarPoint(centre, 0.76 * radius - 0.016 * size, angle);
        const QSizeF box = metrics.size(Qt::TextSingleLine, text);
        // The cosine and sine decide which part of the text box touches the anchor. At 195 degrees
        // the cosine is -0.97, so the box moves left by under 2% of its width and extends towards
        // the centre.
        const double radians = angle * std::numbers::pi / 180.0;
        // Pulled inwards by its own size, so every label sits inside the tick ring.
        const QPointF topLeft = anchor - QPointF((1 + std::cos(radians)) * box.width() / 2,
                                                 (1 + std::sin(radians)) * box.height() / 2);
        painter.drawText(QRectF(topLeft, box), Qt::AlignCenter, text);
    }
}

void DrawGaugeTitle(QPainter& painter, const QPointF& centre, double radius, double size,
                    const QColor& titleColour, const QString& title) {
    painter.setPen(titleColour);
    painter.setFont(MichromaFont(std::max(6.0, Nearest(0.0364 * size))));
    // The rectangle spans the whole dial width around the centre, so centring the text in it
    // centres it on the gauge.
    painter.drawText(
        QRectF(centre.x() - radius, centre.y() - 0.25 * radius, 2 * radius, 0.08 * size),
        Qt::AlignCenter, title.toUpper());
}

// The reading itself, not the animated needle.
void DrawGaugeReadout(QPainter& painter, const QPointF& centre, double radius, double size,
                      const QString& valueText) {
    DrawLedReadout(&painter, valueText, 6, std::max(9.0, 0.044 * 2.1942857142857144 * size),
                   centre.x(), centre.y() + 0.34 * radius);
}

// Comes from display settings rather than from the gauge, so it can change without any setter
// being called. StaticLayers therefore compares it on each use.
QColor GaugeUnitColour() {
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    return contrast.active ? contrast.foreground : DisplayTextColor();
}

void DrawGaugeUnit(QPainter& painter, const QPointF& centre, double radius, double size,
                   const QString& unit) {
    painter.setPen(GaugeUnitColour());
    painter.setFont(MichromaFont(std::max(8.0, Nearest(0.042 * size))));
    painter.drawText(
        QRectF(centre.x() - radius, centre.y() + 0.45 * radius, 2 * radius, 0.07 * size),
        Qt::AlignCenter, unit);
}

// Hands the window's frame rate to the gauge; the gauge has no glow to scale.
class GaugeAnimatedSurface final : public AnimatedSurface {
  public:
    explicit GaugeAnimatedSurface(AdaptiveGaugeWidget& gauge) : gauge_(gauge) {}
    void SetFrameRate(int framesPerSecond) override {
        // A negative rate becomes 0, which turns the animation off; converted straight to unsigned
        // it would be a huge rate.
        gauge_.SetFrameRate(unsigned(std::max(framesPerSecond, 0)));
    }
    void SetGlowStrength(double /*strength*/) override {}

  private:
    // The gauge owns this object through surface_, so the reference does not outlive its target.
    AdaptiveGaugeWidget& gauge_;
};

}  // namespace

double NiceGaugeScale(bool wholeNumbers, double x) {
    if (!std::isfinite(x) || x <= 0) return 9;
    // The largest power of ten not above x / 9, which leaves r between 1 and 10. For x = 240, x /
    // 9 is 26.7, the step is 10 and r is 2.67, so the result is 45 * 10 = 450.
    double step = std::pow(10.0, std::floor(std::log10(x / 9)));
    // A step of at least 10 makes every major tick a whole number. For x = 12 the step rises from
    // 1 to 10, r is 0.13 and the scale is 90.
    if (wholeNumbers && step <= 10) step = 10;
    const double r = x / (9 * step);
    if (r <= 1) return 9 * step;
    if (r <= 2) return 18 * step;
    if (r <= 5) return 45 * step;
    return 90 * step;
}

// The thresholds look at the value before rounding: 250.4 gives "250", 42.34 gives "42.3" and
// 3.456 gives "3.5". Below 10 it is two significant digits, not two decimals, so 0.0456 gives
// "0.046", and very small values switch to exponent form.
QString FormatGaugeValue(bool wholeNumbers, double value) {
    if (!std::isfinite(value)) return QStringLiteral("\u2014");
    if (wholeNumbers || std::fabs(value) >= 100) return QString::number(value, 'f', 0);
    if (std::fabs(value) >= 10) return QString::number(value, 'f', 1);
    return QString::number(value, 'g', 2);
}

QPointF GaugePolarPoint(const QPointF& centre, double radius, double angleDegrees) {
    const double radians = angleDegrees * std::numbers::pi / 180.0;
    return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
}

// A value of 30 on a scale of 90 gives 135 + 90 = 225. Only the upper end is pinned; a negative
// value would point before the start, which SetReading rules out by storing no value below 0.
double NeedleAngle(double value, double scale) {
    const double ratio = value / std::max(scale, kMinimumScale);
    return ratio < 1 ? kScaleStart + kScaleSweep * ratio : kScaleStart + kScaleSweep;
}

// The high-contrast branch of paintEvent draws both parts together. The normal path calls them
// apart, because the ticks are cached and the labels change with the scale.
void DrawGaugeScale(QPainter& painter, const QPointF& centre, double radius, double size,
                    const QColor& tickColour, const QColor& labelColour, bool wholeNumbers,
                    double scale) {
    DrawGaugeTicks(painter, centre, radius, size, tickColour);
    DrawGaugeLabels(painter, centre, radius, size, labelColour, wholeNumbers, scale);
}

void DrawGaugeTexts(QPainter& painter, const QPointF& centre, double radius, double size,
                    const QColor& titleColour, const QString& title, const QString& valueText,
                    const QString& unit) {
    DrawGaugeTitle(painter, centre, radius, size, titleColour, title);
    DrawGaugeReadout(painter, centre, radius, size, valueText);
    DrawGaugeUnit(painter, centre, radius, size, unit);
}

AdaptiveGaugeWidget::AdaptiveGaugeWidget(QString title, QWidget* parent)
    : QWidget(parent), title_(std::move(title)) {
    SetDesignGeometry(this, 0, 220);
    SetDesignGeometry(this, 1, 220);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(title_ + tr(" benchmark gauge"));
    // QElapsedTimer must have been started before restart() gives a meaningful time, and the later
    // code only ever restarts it.
    frameClock_.start();
    timer_ = new QTimer(this);
    timer_->setTimerType(Qt::PreciseTimer);
    // Whole milliseconds, rounded up: 60 frames give 1059 / 60 = 17 ms. The timer is only set up
    // here; StartAnimation starts it.
    timer_->setInterval(int((frameRate_ + 999) / frameRate_));
    connect(timer_, &QTimer::timeout, this, [this] { AdvanceAnimation(); });
}

// Defined here because the header only forward-declares AnimatedSurface, and unique_ptr needs the
// complete type to delete it.
AdaptiveGaugeWidget::~AdaptiveGaugeWidget() = default;

// The cached dial need not be dropped: StaticLayers sees that the colour differs at the next
// paint.
void AdaptiveGaugeWidget::SetColor(const QColor& colour) {
    colour_ = colour;
    update();
}

void AdaptiveGaugeWidget::SetReading(const QString& unit, bool wholeNumbers, double value,
                                     double baseMaximum) {
    double priorPeak = peak_;
    if (unit != unit_) {
        // A new unit starts over: its figures mean nothing on the old scale.
        targetScale_ = shownScale_ = std::max(baseMaximum, kMinimumScale);
        priorPeak = 0;
    }
    // NaN, infinities and negative values all become 0, so the peak and the scale are never
    // computed from them.
    if (!std::isfinite(value) || value <= 0) value = 0;
    value_ = value;
    unit_ = unit;
    wholeNumbers_ = wholeNumbers;
    peak_ = std::max(value, priorPeak);
    baseMaximum_ = std::max(baseMaximum, kMinimumScale);
    // Leaves headroom above the highest reading: a peak of 100 asks for 120 and gets 180. The peak
    // does not fall within a unit, so a lower reading with the same base maximum does not shrink
    // the scale.
    targetScale_ = NiceGaugeScale(wholeNumbers, std::max(1.2 * peak_, baseMaximum_));
    setAccessibleDescription(FormatGaugeValue(wholeNumbers, value) + QLatin1Char(' ') + unit);
    // Drops the idle time since the last frame, so the first step towards the new reading is
    // short.
    frameClock_.restart();
    if (frameRate_ != 0) {
        StartAnimation();
    } else {
        JumpToTarget();
    }
    update();
}

// Keeps the unit and the base maximum. Clearing the peak lets the next reading in the same unit
// choose its scale without the earlier ones.
void AdaptiveGaugeWidget::Reset() {
    value_ = 0;
    peak_ = 0;
    needleAngle_ = kScaleStart;
    targetScale_ = shownScale_ = baseMaximum_;
    timer_->stop();
    update();
}

void AdaptiveGaugeWidget::SetFrameRate(unsigned framesPerSecond) {
    frameRate_ = framesPerSecond;
    if (framesPerSecond != 0) {
        // A running timer carries on at the new interval, but a stopped one is not started; the
        // next reading or the window's return does that. Rates above 1000 still give 1 ms.
        timer_->setInterval(int((framesPerSecond + 999) / framesPerSecond));
    } else {
        JumpToTarget();
    }
}

void AdaptiveGaugeWidget::SurfacePresenceChanged(bool present) {
    if (!present) {
        // Only the timer stops; the shown scale and needle angle stay where they are and continue
        // from there when the window returns.
        timer_->stop();
        return;
    }
    // At rate 0 the scale and needle have already jumped to their targets, so there is nothing to
    // resume.
    if (frameRate_ == 0) return;
    // The pause does not count: the first frame after it advances by one short step.
    frameClock_.restart();
    StartAnimation();
}

void AdaptiveGaugeWidget::StartAnimation() {
    // Starting an active QTimer again would postpone its next tick, so frequent readings could
    // hold the animation back. The frame rate is not checked here; callers do that first.
    if (IsSurfacePresent(this) && !timer_->isActive()) timer_->start();
}

void AdaptiveGaugeWidget::JumpToTarget() {
    shownScale_ = targetScale_;
    needleAngle_ = NeedleAngle(value_, targetScale_);
    timer_->stop();
    update();
}

void AdaptiveGaugeWidget::AdvanceAnimation() {
    // restart() returns the elapsed milliseconds and begins the next measurement in one call, so
    // no time is lost between frames.
    AdvanceAnimationBy(double(frameClock_.restart()) / 1000.0);
}

void AdaptiveGaugeWidget::AdvanceAnimationBy(double seconds) {
    const double dt = std::clamp(seconds, 0.0, kLongestFrame);
    if (targetScale_ > 1.0001 * shownScale_ && value_ >= shownScale_) {
        // Growing towards a reading off the scale: at least tenfold a second, and fast enough to
        // cover the whole way in 2.5 seconds.
        const double rate = std::max(std::log(targetScale_ / shownScale_) / 2.5, std::log(10.0));
        // With 9 shown, a target of 900 and dt = 0.1, the rate is ln 10 and the scale becomes 9 *
        // e^0.23 = 11.3. The minimum stops it from overshooting.
        shownScale_ = std::min(shownScale_ * std::exp(rate * dt), targetScale_);
    } else {
        // Closes a share of the remaining gap that depends on elapsed time, about 7% in 17 ms. Two
        // steps of 0.05 s end where one of 0.1 s does, so the speed does not depend on the frame
        // rate.
        shownScale_ += (targetScale_ - shownScale_) * (1 - std::exp(-4.5 * dt));
    }
    // Aims by the shown scale, not the target, so that the needle agrees with the labels on screen
    // while the scale is still moving.
    const double aim = NeedleAngle(value_, shownScale_);
    needleAngle_ += (aim - needleAngle_) * (1 - std::exp(-20 * dt));
    // Only queues a repaint, so the final values set below are the ones painted.
    update();
    // An exponential approach never quite arrives. Once both gaps are too small to see, such as
    // 0.009 on a scale of 90, the values snap into place and the timer stops.
    if (std::fabs(targetScale_ - shownScale_) <= std::max(1e-4 * targetScale_, kMinimumScale) &&
        std::fabs(aim - needleAngle_) <= 0.01) {
        shownScale_ = targetScale_;
        needleAngle_ = aim;
        timer_->stop();
    }
}

void AdaptiveGaugeWidget::RegisterSurface(SurfaceRegistry& surfaces) {
    // Created once and kept, so a repeated call passes the same object. The registry gets a plain
    // pointer and the gauge keeps ownership.
    if (!surface_) surface_ = std::make_unique<GaugeAnimatedSurface>(*this);
    surfaces.AddAnimated(this, surface_.get());
}

// The dial is the size of the gauge: a page the user left should not hold it. The first paint
// once shown draws it again.
void AdaptiveGaugeWidget::hideEvent(QHideEvent* event) {
    staticLayers_ = QPixmap();
    QWidget::hideEvent(event);
}

const QPixmap& AdaptiveGaugeWidget::StaticLayers(double devicePixelRatio) {
    // The pixmap is sized in device pixels: a 220 wide gauge at a ratio of 1.5 needs 330.
    const QSize pixels = (QSizeF(size()) * devicePixelRatio).toSize();
    const QColor unitColour = GaugeUnitColour();
    // Everything the cached drawing depends on must be compared here, or a stale dial stays on
    // screen. The title is left out because only the constructor sets it.
    if (staticLayers_.size() == pixels && staticLayers_.devicePixelRatio() == devicePixelRatio &&
        staticColour_ == colour_ && staticUnit_ == unit_ && staticUnitColour_ == unitColour)
        return staticLayers_;
    staticLayers_ = QPixmap(pixels);
    // Set before the painter opens, so the drawing below uses the same logical coordinates as
    // paintEvent.
    staticLayers_.setDevicePixelRatio(devicePixelRatio);
    // A new QPixmap has undefined contents; clearing it lets the background show around the round
    // dial.
    staticLayers_.fill(Qt::transparent);
    staticColour_ = colour_;
    staticUnit_ = unit_;
    staticUnitColour_ = unitColour;
    QPainter painter(&staticLayers_);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double s = std::min(width(), height());
    const double R = 0.46 * s;
    const QPointF c(width() / 2.0, height() / 2.0);
    DrawStaticLayers(painter, c, R, s, colour_);
    // The ticks, title and unit sit apart from the labels and the readout, so they are drawn
    // here once instead of in every frame.
    DrawGaugeTicks(painter, c, R, s, QColor(240, 240, 240, 220));
    DrawGaugeTitle(painter, c, R, s, QColor(245, 245, 245), title_);
    DrawGaugeUnit(painter, c, R, s, unit_);
    return staticLayers_;
}

void AdaptiveGaugeWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(width() / 2.0, height() / 2.0);
    const double s = std::min(width(), height());
    const double R = 0.46 * s;
    // The tail is a short stub on the far side of the hub, opposite the tip.
    const QPointF tail = GaugePolarPoint(c, 0.13 * R, needleAngle_ + 180);
    const QPointF tip = GaugePolarPoint(c, 0.68 * R, needleAngle_);
    const QString valueText = FormatGaugeValue(wholeNumbers_, value_);
    const HighContrastPalette& contrast = CurrentHighContrastPalette();

    if (contrast.active) {
        painter.setPen(GaugePen(contrast.foreground, std::max(0.012 * s, 2.0)));
        FillCircle(painter, c, R, contrast.background);
        painter.setPen(GaugePen(contrast.foreground, std::max(0.004 * s, 1.0)));
        painter.setBrush(Qt::NoBrush);
        // The radius matches the track of the normal dial. drawArc counts in sixteenths of a
        // degree, so the start is -2160 and the span -4320.
        const double r = 0.842 * R;
        // Qt's arcs turn counter-clockwise from three o'clock; ours turn clockwise.
        painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), int(-kScaleStart * 16),
                        int(-kScaleSweep * 16));
        DrawGaugeScale(painter, c, R, s, contrast.foreground, contrast.foreground, wholeNumbers_,
                       shownScale_);
        DrawGaugeTexts(painter, c, R, s, contrast.foreground, title_, valueText, unit_);
        DrawNeedleLine(painter, tail, tip, contrast.accent, std::max(0.021 * s, 3.0));
        painter.setPen(Qt::NoPen);
        FillCircle(painter, c, 0.035 * s, contrast.foreground);
        return;
    }

    // The order sets the stacking: labels and readout go over the dial, the needle passes over
    // both, and the hub covers its pivot.
    painter.drawPixmap(QPointF(0, 0), StaticLayers(devicePixelRatioF()));
    DrawGaugeLabels(painter, c, R, s, QColor(240, 240, 240, 225), wholeNumbers_, shownScale_);
    DrawGaugeReadout(painter, c, R, s, valueText);

    const double needle = std::max(0.021 * s, 3.0);
    const QPointF shadow(0.009 * s, 0.011 * s);
    // The needle is built from strokes along one line: an offset shadow, a dark red edge, a
    // narrower bright red body and a thin highlight. Each must be narrower than the one below it
    // to leave its edge visible.
    DrawNeedleLine(painter, tail + shadow, tip + shadow, QColor(0, 0, 0, 158), needle);
    DrawNeedleLine(painter, tail, tip, QColor(128, 4, 3, 184), needle);
    DrawNeedleLine(painter, tail, tip, QColor(235, 31, 23), std::max(0.014 * s, 2.0));
    DrawNeedleLine(painter, tail, tip, QColor(255, 255, 255, 87), std::max(0.003 * s, 0.7));

    painter.setPen(Qt::NoPen);
    FillCircle(painter, c + QPointF(0.008 * s, 0.01 * s), 0.04 * s, QColor(0, 0, 0, 166));
    const double hub = 0.035 * s;
    QLinearGradient metal(c - QPointF(hub, hub), c + QPointF(hub, hub));
    metal.setStops({{0, QColor(255, 255, 255)},
                    {0.35, QColor(184, 191, 195)},
                    {0.66, QColor(56, 58, 60)},
                    {1, QColor(200, 204, 206)}});
    FillCircle(painter, c, hub, metal);
    FillCircle(painter, c, 0.019 * s, QColor(20, 20, 20));

    painter.setPen(GaugePen(QColor(255, 255, 255, 148), std::max(0.003 * s, 0.8), Qt::RoundCap,
                            Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Runs from 205 to 335 degrees, evenly about 270, which is straight up. At 0.975 R it lies on
    // the bezel, between the dial's edge at 0.944 R and the outer rim.
    painter.drawPolyline(ArcPoints(c, 0.975 * R, 205, 130, 48));
}

}  // namespace kavo::host::linux_client
