#include "host/linux_client/popout/popout_fitted_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/plain_text.h"

namespace kavo::host::linux_client {
namespace {

// Half a point at a time: finer steps change no glyph at the popout's sizes.
constexpr double kShrinkStepPoints = 0.5;

int AdvanceOf(const QString& text, const QFont& font) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

}  // namespace

PopoutFittedLabel::PopoutFittedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    SetFullText(text);
}

void PopoutFittedLabel::SetTexts(const QStringList& ways) {
    if (ways == ways_) return;
    ways_ = ways;
    // Readings may carry names from other programs: the tip shows them literally, and a screen
    // reader hears the text, not the markup that keeps it literal.
    setAccessibleName(FullText());
    SetPlainToolTip(this, FullText());
    if (sizeToText_) updateGeometry();
    update();
}

void PopoutFittedLabel::SetSizeToText(bool sizeToText) {
    if (sizeToText_ == sizeToText) return;
    sizeToText_ = sizeToText;
    updateGeometry();
}

QFont PopoutFittedLabel::FloorFont() const {
    QFont floor = font();
    const double base = floor.pointSizeF();
    const double points = kPopoutReadableFloorPoints * CurrentDesignMetrics().uiScale;
    if (base > points) floor.setPointSizeF(points);
    return floor;
}

void PopoutFittedLabel::MeasureNeeds() const {
    if (need_.atFloor >= 0 && need_.ways == ways_ && need_.baseFont == font()) return;
    need_.ways = ways_;
    need_.baseFont = font();
    need_.atFloor = ways_.isEmpty() ? 0 : AdvanceOf(ways_.back(), FloorFont()) + 1;
    need_.atFont = ways_.isEmpty() ? 0 : AdvanceOf(ways_.back(), font()) + 1;
}

int PopoutFittedLabel::NeededWidth() const {
    MeasureNeeds();
    return need_.atFloor;
}

int PopoutFittedLabel::WholeWidth() const {
    MeasureNeeds();
    return need_.atFont;
}

QSize PopoutFittedLabel::sizeHint() const {
    const int width = sizeToText_ ? AdvanceOf(FullText(), font()) + 1 : 0;
    return {width, fontMetrics().height()};
}

QSize PopoutFittedLabel::minimumSizeHint() const { return {0, fontMetrics().height()}; }

// Kept with what it was fitted for: a repaint with the same texts, font and width measures
// nothing again.
const PopoutFittedLabel::Fit& PopoutFittedLabel::Fitted() const {
    Fit& fit = fit_;
    const int width = rect().width();
    if (fit.width == width && fit.ways == ways_ && fit.baseFont == font()) return fit;
    fit.width = width;
    fit.ways = ways_;
    fit.baseFont = font();
    fit.gaveWay = false;
    fit.font = font();
    fit.text = FullText();
    if (ways_.isEmpty()) return fit;

    const double base = font().pointSizeF();
    const double floor = FloorFont().pointSizeF();
    // A font given in pixels has no point size to step; it only drops parts.
    const int steps = base > floor ? int(std::ceil((base - floor) / kShrinkStepPoints)) : 0;
    for (int step = 0; step <= steps; ++step) {
        QFont sized = font();
        if (step > 0) sized.setPointSizeF(std::max(floor, base - step * kShrinkStepPoints));
        const QFontMetricsF metrics(sized);
        for (int i = 0; i < ways_.size(); ++i) {
            if (metrics.horizontalAdvance(ways_[i]) > width) continue;
            fit.font = sized;
            fit.text = ways_[i];
            fit.gaveWay = i > 0;
            return fit;
        }
    }
    // Not even the shortest way fits at the floor: it is cut there, as little as can be.
    fit.font = FloorFont();
    fit.text = QFontMetrics(fit.font).elidedText(ways_.back(), Qt::ElideRight, width);
    fit.gaveWay = true;
    return fit;
}

bool PopoutFittedLabel::event(QEvent* event) {
    // The tip repeats the whole text only when some of it gave way.
    if (event->type() == QEvent::ToolTip && !Fitted().gaveWay) {
        event->ignore();
        return true;
    }
    return QLabel::event(event);
}

void PopoutFittedLabel::paintEvent(QPaintEvent*) {
    const Fit& fit = Fitted();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    line_.Draw(&painter, QRectF(rect()), alignment() | Qt::Alignment(QFlag(Qt::TextSingleLine)),
               fit.text, fit.font);
}

}  // namespace kavo::host::linux_client
