#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "host/linux_client/widgets/surface_presence.h"

class QPainter;
class QTimer;

namespace kavo::host::linux_client {

class AnimatedSurface;
class SurfaceRegistry;

// The smallest of 9, 18, 45 or 90 times a power of ten that is not below `x`; never below 90
// for whole numbers; 9 for what is not finite or not above 0.
double NiceGaugeScale(bool wholeNumbers, double x);
// The gauge's number text, in the readout, the scale labels and the accessible description.
QString FormatGaugeValue(bool wholeNumbers, double value);
// Angles in degrees, clockwise on screen from the positive x axis.
QPointF GaugePolarPoint(const QPointF& centre, double radius, double angleDegrees);
// 135 + 270 × value / scale, pinned at 405 for a value at or beyond the scale.
double NeedleAngle(double value, double scale);

// Ticks and the labels at 0, 2/9, 4/9, 6/9 and 8/9 of the scale `scale`; `size` is the
// smaller side of the gauge and `radius` its outer radius.
void DrawGaugeScale(QPainter& painter, const QPointF& centre, double radius, double size,
                    const QColor& tickColour, const QColor& labelColour, bool wholeNumbers,
                    double scale);
// The title above the hub, the value readout and the unit below it.
void DrawGaugeTexts(QPainter& painter, const QPointF& centre, double radius, double size,
                    const QColor& titleColour, const QString& title, const QString& valueText,
                    const QString& unit);

// The needle gauge of the benchmark pages. Its scale grows with the highest reading to the next
// of 9, 18, 45 or 90 times a power of ten above 1.2 times it; scale and needle glide at the
// window's frame rate, and nothing runs while the window cannot be seen or once they settled.
class AdaptiveGaugeWidget : public QWidget, public SurfacePresenceListener {
    Q_DECLARE_TR_FUNCTIONS(QWidget)

  public:
    explicit AdaptiveGaugeWidget(QString title, QWidget* parent = nullptr);
    ~AdaptiveGaugeWidget() override;

    void SetColor(const QColor& colour);
    void SetReading(const QString& unit, bool wholeNumbers, double value, double baseMaximum);
    void Reset();
    // 0 turns the animation off: every reading then jumps to its place.
    void SetFrameRate(unsigned framesPerSecond);
    void SurfacePresenceChanged(bool present) override;
    void StartAnimation();
    void JumpToTarget();
    // One frame, advanced by the time since the previous one.
    void AdvanceAnimation();
    // One frame advanced by `seconds`, clamped to 0..0.1; AdvanceAnimation's step.
    void AdvanceAnimationBy(double seconds);

    // Takes the window's frame rate by type from now on.
    void RegisterSurface(SurfaceRegistry& surfaces);

    double Value() const { return value_; }
    double Peak() const { return peak_; }
    double TargetScale() const { return targetScale_; }
    double ShownScale() const { return shownScale_; }
    double CurrentNeedleAngle() const { return needleAngle_; }
    unsigned FrameRate() const { return frameRate_; }
    const QTimer* AnimationTimer() const { return timer_; }
    // Whether the dial beneath the needle is kept; a hidden gauge gives it up.
    bool KeepsStaticLayers() const { return !staticLayers_.isNull(); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Everything beneath the needle but the labels and the readout: it changes only with the
    // size, the tint, the unit or the display's text colour.
    const QPixmap& StaticLayers(double devicePixelRatio);

    QString title_;
    QString unit_ = QStringLiteral("MB/sec");
    double value_ = 0;
    double baseMaximum_ = 9.0;
    double peak_ = 0;
    double targetScale_ = 9.0;
    double shownScale_ = 9.0;
    double needleAngle_ = 135;
    bool wholeNumbers_ = false;
    QColor colour_;
    QElapsedTimer frameClock_;
    QTimer* timer_ = nullptr;
    unsigned frameRate_ = 60;
    QPixmap staticLayers_;
    QColor staticColour_;
    QString staticUnit_;
    QColor staticUnitColour_;
    std::unique_ptr<AnimatedSurface> surface_;
};

}  // namespace kavo::host::linux_client
