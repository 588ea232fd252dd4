/*
 * Draws a stop key, a record key and a time readout, and turns input into start and stop requests.
 * The same three rectangles serve painting and hit testing, so the keys react where they are
 * drawn. A left click reaches Activate through HitTest, while the keyboard calls it directly.
 * Activate just calls the owner's callback; the display changes when the owner answers through
 * SetRecording and SetElapsedFrames.
 */
#include "host/linux_client/recording/recording_transport.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/led_readout.h"
#include "host/linux_client/widgets/store_if_changed.h"
#include "host/linux_client/widgets/vfd_cells.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kTransportCells = 11;  // HH:MM:SS.FF
constexpr int kTransportFramesPerSecond = 30;
// 99 hours, 59 minutes and 59 seconds, the most that two hour digits can show.
constexpr std::int64_t kLongestRecordingSeconds = 359999;

double TransportScale() { return CurrentDesignMetrics().uiScale; }
// Rounds design pixels one length at a time, so sums must add the scaled parts, as the rectangles
// and sizeHint do; scaling a total could differ by a pixel.
int Scaled(int designPixels) { return int(std::lround(designPixels * TransportScale())); }
double LedPixelSize() { return 15 * TransportScale(); }

bool LightWindow() { return QGuiApplication::palette().color(QPalette::Window).lightness() > 127; }

QColor MappedForContrast(const QColor& colour) {
    const HighContrastPalette& palette = CurrentHighContrastPalette();
    return palette.active ? MapToHighContrast(colour, palette) : colour;
}

// An active key swaps its colours: the given colour fills the face and the glyph turns white, or
// takes the palette's highlighted text colour in high contrast.
void DrawTransportKey(QPainter& painter, const QRect& rect, const QColor& colour, bool active,
                      bool dimmed, bool square) {
    const bool light = LightWindow();
    QColor face = MappedForContrast(light ? QColor(214, 214, 214) : QColor(64, 64, 64));
    const QColor rim = MappedForContrast(light ? QColor(168, 168, 168) : QColor(96, 96, 96));
    QColor glyph = colour;
    if (active) {
        face = colour;
        const HighContrastPalette& palette = CurrentHighContrastPalette();
        glyph = palette.active ? palette.highlightedText : QColor(Qt::white);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (dimmed) painter.setOpacity(0.35);
    painter.setPen(QPen(rim, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(face);
    // The half-pixel inset puts the centre of the one-pixel rim on pixel centres, which keeps its
    // straight edges sharp under antialiasing.
    painter.drawRoundedRect(
        QRectF(rect.left() + 0.5, rect.top() + 0.5, rect.width() - 1, rect.height() - 1), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glyph);
    const QPointF centre(rect.left() + rect.width() / 2.0, rect.top() + rect.height() / 2.0);
    // On a key 20 pixels high the square is 10 pixels wide and the dot 7.2.
    const double side = square ? rect.height() / 2.0 : 0.36 * rect.height();
    const QRectF glyphRect(centre.x() - side / 2, centre.y() - side / 2, side, side);
    if (square)
        painter.drawRect(glyphRect);
    else
        painter.drawEllipse(glyphRect);
    painter.restore();
}

// Tests ASCII by range and leaves the Unicode category lookup to other characters, so digits of
// other scripts count too.
bool IsDecimalDigit(QChar ch) {
    if (ch.unicode() < 128) return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    return ch.category() == QChar::Number_DecimalDigit;
}

}  // namespace

// Splits the count into whole seconds and left-over frames: 1000 frames at 30 per second are 33
// seconds and 10 frames, "00:00:33.10". Zero or negative counts give zeros, and a rate below 1 is
// taken as 1 to avoid dividing by zero.
QString FormatRecordingTime(std::int64_t frames, int framesPerSecond) {
    const std::int64_t rate = framesPerSecond > 0 ? framesPerSecond : 1;
    std::int64_t seconds = 0;
    std::int64_t fraction = 0;
    if (frames > 0) {
        seconds = frames / rate;
        fraction = frames % rate;
        // Past the limit the fraction is held at its last frame as well, so at 30 per second the
        // text stays at 99:59:59.29.
        if (seconds > kLongestRecordingSeconds) {
            seconds = kLongestRecordingSeconds;
            fraction = rate - 1;
        }
    }
    const auto two = [](std::int64_t value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return QStringLiteral("%1:%2:%3.%4")
        .arg(two(seconds / 3600), two((seconds / 60) % 60), two(seconds % 60), two(fraction));
}

RecordingTransportWidget::RecordingTransportWidget(QWidget* parent) : QWidget(parent) {
    SetDesignGeometry(this, 5, 24);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QWidget::tr("Recording transport"));
    setAccessibleDescription(QWidget::tr("Space starts or stops a recording of the current page."));
}

RecordingTransportWidget::~RecordingTransportWidget() = default;

QRect RecordingTransportWidget::StopKeyRect() const {
    return QRect(0, (height() - Scaled(20)) / 2, Scaled(28), Scaled(20));
}

QRect RecordingTransportWidget::RecordKeyRect() const {
    return QRect(Scaled(7) + Scaled(28), (height() - Scaled(20)) / 2, Scaled(28), Scaled(20));
}

// Takes what is left after two keys and two gaps, starting at x = 70 when the scale is 1. In a
// narrower widget the width becomes 0, not negative.
QRect RecordingTransportWidget::TimeDisplayRect() const {
    const int x = 2 * Scaled(7) + 2 * Scaled(28);
    return QRect(x, 0, std::max(0, width() - x), height());
}

// Stopping clears the count, so the readout returns to zero; starting leaves it as it is. The keys
// change their look too, hence the full repaint.
void RecordingTransportWidget::SetRecording(bool on) {
    if (!StoreIfChanged(recording, on)) return;
    if (!on) elapsedFrames = 0;
    update();
}

void RecordingTransportWidget::SetElapsedFrames(std::int64_t frames) {
    if (!StoreIfChanged(elapsedFrames, frames)) return;
    // A new count affects just the readout, so the keys are left out of the frequent repaints.
    update(TimeDisplayRect());
}

// The gap between the keys, and the strips above and below them, belong to no part and give None.
TransportHit RecordingTransportWidget::HitTest(QPoint point) const {
    if (StopKeyRect().contains(point)) return TransportHit::StopKey;
    if (RecordKeyRect().contains(point)) return TransportHit::RecordKey;
    if (TimeDisplayRect().contains(point)) return TransportHit::TimeDisplay;
    return TransportHit::None;
}

// A key that does not fit the current state does nothing, and neither does an unset callback.
// `recording` is not changed here, so until the owner calls SetRecording a second press repeats
// the request.
void RecordingTransportWidget::Activate(TransportHit hit) {
    if (hit == TransportHit::StopKey && recording && onStopRequested) onStopRequested();
    if (hit == TransportHit::RecordKey && !recording && onStartRequested) onStartRequested();
}

QString RecordingTransportWidget::ToolTipFor(TransportHit hit) const {
    switch (hit) {
        case TransportHit::StopKey:
            return QWidget::tr("Stop recording");
        case TransportHit::RecordKey:
            return QWidget::tr("Start recording");
        case TransportHit::TimeDisplay:
            return recording
                       ? QWidget::tr("Recording time %1")
                             .arg(FormatRecordingTime(elapsedFrames, kTransportFramesPerSecond))
                       : QWidget::tr("Not recording");
        case TransportHit::None:
            break;
    }
    return {};
}

// The text is worked out when the tooltip is asked for, so it shows the time of that moment and
// does not count on. Over a gap the empty text hides a tooltip left from another part.
bool RecordingTransportWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = ToolTipFor(HitTest(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

// Uses the same gaps and key widths as TimeDisplayRect, with the readout rounded up so that its
// last cell is not cut by a fraction.
QSize RecordingTransportWidget::sizeHint() const {
    const QSizeF readout = LedReadoutSize(kTransportCells, LedPixelSize());
    return QSize(int(std::ceil(readout.width())) + 2 * Scaled(7) + 2 * Scaled(28), Scaled(24));
}

// Acts on the press, not the release. Focus is taken even when the click hits no key, so Space
// works afterwards.
void RecordingTransportWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    Activate(HitTest(event->position().toPoint()));
    event->accept();
}

void RecordingTransportWidget::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // One key press toggles: the state picks the key that Activate will accept.
        Activate(recording ? TransportHit::StopKey : TransportHit::RecordKey);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RecordingTransportWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool light = LightWindow();
    const double s = TransportScale();
    const HighContrastPalette& contrast = CurrentHighContrastPalette();
    const int displayMode = CurrentDesignMetrics().displayMode;

    QColor stopColour = light ? QColor(96, 96, 96) : QColor(176, 176, 176);
    if (contrast.active || (displayMode >= 2 && displayMode <= 6))
        stopColour = AdjustColorForDisplay(stopColour);
    const QColor recordColour = AdjustColorForDisplay(QColor(232, 62, 52));
    DrawTransportKey(painter, StopKeyRect(), stopColour, false, !recording, true);
    DrawTransportKey(painter, RecordKeyRect(), recordColour, recording, false, false);

    // The lit colour depends on the count, not on `recording`, so a recording still at frame 0
    // shows the grey readout.
    QColor readout = elapsedFrames > 0 ? (light ? QColor(0, 110, 130) : QColor(51, 235, 255))
                                       : (light ? QColor(88, 92, 96) : QColor(120, 120, 120));
    readout = MappedForContrast(readout);

    const LedDigitMetrics led = MeasureLedDigits(LedPixelSize());
    const QRect time = TimeDisplayRect();
    // The division is between integers: for a height of 24, bottom is 23, the halves give 11 and
    // the centre becomes 11.5.
    const double cy = (time.top() + time.bottom()) / 2 + 0.5;
    const double textLeft = time.x() + 3 * s;
    // The digit boxes and the background follow the font's shift, while the text itself is centred
    // on the unshifted line.
    const double gy = cy + led.shift;
    const QRectF box(textLeft - 3 * s, gy - led.digitBox.height() / 2 - 3 * s,
                     kTransportCells * led.cellAdvance + 6 * s, led.digitBox.height() + 6 * s);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(MappedForContrast(light ? QColor(232, 235, 238) : QColor(6, 10, 14)));
    painter.drawRoundedRect(box, 3, 3);
    const QImage* texture = nullptr;
    // The grid behind the digits belongs to the dark look; a light window or a null texture leaves
    // plain text.
    if (!light) {
        const QImage& grid = VfdGridTexture(readout);
        if (!grid.isNull()) texture = &grid;
    }
    const QString text =
        FormatRecordingTime(std::max<std::int64_t>(elapsedFrames, 0), kTransportFramesPerSecond);
    painter.setFont(led.font);
    painter.setPen(readout);
    const double lineHeight = QFontMetricsF(led.font).height();
    const int cells = std::min<int>(kTransportCells, int(text.size()));
    for (int i = 0; i < cells; ++i) {
        const QChar ch = text.at(i);
        const double centreX = textLeft + i * led.cellAdvance + led.cellAdvance / 2.0;
        // Colons and the dot get no grid. The texture is drawn before the character so that the
        // digit lies on top.
        if (texture && IsDecimalDigit(ch))
            painter.drawImage(
                QRectF(centreX - led.digitBox.width() / 2, gy - led.digitBox.height() / 2,
                       led.digitBox.width(), led.digitBox.height()),
                *texture);
        if (!ch.isNull())
            painter.drawText(QRectF(centreX - led.cellAdvance / 2.0, cy - lineHeight / 2,
                                    led.cellAdvance, lineHeight),
                             Qt::AlignHCenter | Qt::AlignVCenter, QString(ch));
    }
    painter.restore();

    // Drawn after restore(), so the frame is not antialiased. A one-pixel outline reaches one
    // pixel beyond the given size, hence the minus 1.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

}  // namespace kavo::host::linux_client
