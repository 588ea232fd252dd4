/*
 * Dims its parent and draws a centred box with the seconds left and a caption. The overlay takes
 * the parent's size when built and follows its resizes through an event filter. It has no timer:
 * its owner calls SetSecondsRemaining for each new number. BoxRect and paintEvent measure with the
 * same fonts, so the texts fit the box.
 */
#include "host/linux_client/recording/recording_countdown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"

namespace kavo::host::linux_client {
namespace {

QString CountdownCaption() { return QWidget::tr("Recording starts…"); }

struct CountdownFonts {
    QFont number;
    QFont caption;
    int pad = 0;
    int gap = 0;
};

// Sizes are in pixels times the UI scale: at 1.5 the number is 144, the caption 24, the padding 60
// and the gap 15. Font sizes stay at 1 or more because Qt rejects a pixel size of 0.
CountdownFonts CountdownFontsFor(const QFont& base) {
    const double s = CurrentDesignMetrics().uiScale;
    CountdownFonts fonts{base, base, int(std::lround(40 * s)), int(std::lround(10 * s))};
    fonts.number.setPixelSize(std::max(1, int(std::lround(96 * s))));
    fonts.number.setWeight(QFont::Weight(600));
    fonts.caption.setPixelSize(std::max(1, int(std::lround(16 * s))));
    return fonts;
}

}  // namespace

RecordingCountdownOverlay::RecordingCountdownOverlay(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the widgets underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QWidget::tr("Recording starts in %1").arg(secondsRemaining));
    if (parent) {
        setGeometry(0, 0, parent->width(), parent->height());
        parent->installEventFilter(this);
    }
}

RecordingCountdownOverlay::~RecordingCountdownOverlay() = default;

void RecordingCountdownOverlay::SetSecondsRemaining(int seconds) {
    secondsRemaining = seconds;
    setAccessibleName(QWidget::tr("Recording starts in %1").arg(seconds));
    // Paints at once instead of waiting for the event loop, so a visible overlay shows the new
    // number before this returns.
    repaint();
}

bool RecordingCountdownOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        const QWidget* parent = parentWidget();
        setGeometry(0, 0, parent->width(), parent->height());
    }
    return QWidget::eventFilter(watched, event);
}

QRect RecordingCountdownOverlay::BoxRect() const {
    const CountdownFonts fonts = CountdownFontsFor(font());
    const QFontMetrics number(fonts.number);
    const QFontMetrics caption(fonts.caption);
    // The wider of the two texts sets the width.
    const int boxWidth = std::max(caption.horizontalAdvance(CountdownCaption()),
                                  number.horizontalAdvance(QString::number(secondsRemaining))) +
                         2 * fonts.pad;
    const int boxHeight = number.height() + caption.height() + fonts.gap + 2 * fonts.pad;
    // Centres on the middle pixel: with a width of 801 and a box of 200, the left edge is 400 -
    // 100 = 300.
    return QRect((width() - 1) / 2 - boxWidth / 2, (height() - 1) / 2 - boxHeight / 2, boxWidth,
                 boxHeight);
}

void RecordingCountdownOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An alpha of 89 out of 255 darkens the parent by about 35 percent.
    painter.fillRect(rect(), QColor(0, 0, 0, 89));

    const CountdownFonts fonts = CountdownFontsFor(font());
    const int numberHeight = QFontMetrics(fonts.number).height();
    const int captionHeight = QFontMetrics(fonts.caption).height();
    const QRect box = BoxRect();
    // Lightness runs from 0 to 255, so the upper half counts as a light theme.
    const bool light = QGuiApplication::palette().color(QPalette::Window).lightness() > 127;
    painter.setPen(Qt::NoPen);
    painter.setBrush(light ? QColor(255, 255, 255, 230) : QColor(40, 40, 40, 230));
    const double radius = 18 * CurrentDesignMetrics().uiScale;
    painter.drawRoundedRect(box, radius, radius);

    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(fonts.number);
    painter.drawText(QRect(box.left(), box.top() + fonts.pad, box.width(), numberHeight),
                     Qt::AlignCenter, QString::number(secondsRemaining));
    painter.setFont(fonts.caption);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // The gap is counted from the number's last pixel row, hence the -1: a box top of 100, padding
    // 40, number height 112 and gap 10 give 261.
    const int captionTop = box.top() + fonts.pad + numberHeight - 1 + fonts.gap;
    painter.drawText(QRect(box.left(), captionTop, box.width(), captionHeight), Qt::AlignCenter,
                     CountdownCaption());
}

}  // namespace kavo::host::linux_client
