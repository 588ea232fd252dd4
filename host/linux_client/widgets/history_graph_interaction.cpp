/*
 * Turns pointer events over the history graph into timeline positions and callbacks, draws the
 * inspection marks and the short-lived hover readout, and builds the spoken summary. Mouse
 * handlers first run UpdateHover, which stores the position under the pointer, and then act on
 * that stored value rather than on raw coordinates. Outside inspection, a click asks the owner to
 * begin it; within inspection, a click picks a sample and a drag selects a range. The graph never
 * switches mode itself: it calls back, and the owner sets the state through the setters. The
 * readout runs on a timer paired with a clock, which tick and draw code both consult.
 */
#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/history_graph_state.h"
#include "host/linux_client/widgets/store_if_changed.h"
#include "host/linux_client/widgets/value_announcer.h"

namespace kavo::host::linux_client {

namespace {

// The readout stays fully opaque for this many milliseconds, then loses opacity linearly over the
// fade time below; 3175 ms after it is shown, it is drawn at 1 - 175/350 = 0.5.
constexpr int kGraphReadoutShowMs = 3000;
constexpr int kGraphReadoutFadeMs = 350;

// The tolerance is relative to the smaller magnitude: 100 and 100.00000000001 match, since the
// scaled difference of about 10 is below 100. When either value is 0, only exact equality passes.
bool GraphInteractionNearlyEqual(double a, double b) {
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

}  // namespace

QString FillPlaceholders(const QString& pattern, const QStringList& arguments) {
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size()) {
            const int digit = pattern[i + 1].digitValue();
            // A digit of 0 or one beyond the argument count falls through, so the percent sign is
            // copied as ordinary text. Only one digit is read: "%12" gives the first argument
            // followed by "2".
            if (digit >= 1 && digit <= 9 && digit <= arguments.size()) {
                out += arguments[digit - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

// A range or end callback alone does not make the graph interactive, as both only matter once an
// inspection is under way.
bool GraphWidget::Interactive() const {
    return impl_->hoverChanged || impl_->beginInspection || impl_->pickSample;
}

void GraphWidget::SetInteractionCallbacks(HoverChanged hoverChanged,
                                          BeginInspection beginInspection, PickSample pickSample,
                                          RangeSelected rangeSelected,
                                          EndInspection endInspection) {
    impl_->hoverChanged = std::move(hoverChanged);
    impl_->beginInspection = std::move(beginInspection);
    impl_->pickSample = std::move(pickSample);
    impl_->rangeSelected = std::move(rangeSelected);
    impl_->endInspection = std::move(endInspection);
}

// Hover changes are reported only during inspection, so a pointer already resting on the plot is
// reported at once when the mode turns on. Turning it off drops a half-finished press, so its
// release triggers no pick or range.
void GraphWidget::SetHistoryInspectionEnabled(bool enabled) {
    Impl& d = *impl_;
    if (!StoreIfChanged(d.inspection, enabled)) return;
    if (enabled) {
        HideHoverReadout();
        if (d.hover && d.hoverChanged) d.hoverChanged(d.hover);
    } else {
        d.pressPosition.reset();
        d.pressInInspection = false;
    }
}

void GraphWidget::SetSharedHoverSample(std::optional<quint64> inspected) {
    Impl& d = *impl_;
    // A leftover range counts as a change even when the inspected position is the same, because
    // clearing it removes the band from the picture.
    const bool changed = d.inspected != inspected || d.rangeEnd.has_value();
    d.inspected = inspected;
    d.rangeEnd.reset();
    if (changed) update();
}

void GraphWidget::SetSharedSelection(std::optional<quint64> inspected,
                                     std::optional<quint64> rangeEnd) {
    impl_->inspected = inspected;
    impl_->rangeEnd = rangeEnd;
    update();
}

std::optional<quint64> GraphWidget::PositionAtPoint(const QPointF& point) const {
    const Impl& d = *impl_;
    const QRectF plot = PlotRect();
    if (!plot.contains(point) || d.newest == 0 || d.timePerPixel == 0 ||
        !std::isfinite(plot.width()) || plot.width() <= 0)
        return std::nullopt;
    // The fraction runs from the right edge, where the newest position lies, back to the left.
    // With the plot starting at x = 10 and 200 wide, a point at x = 160 gives 1 - 150/200 = 0.25.
    const double f = std::clamp(1 - (point.x() - plot.left()) / plot.width(), 0.0, 1.0);
    return TimelinePositionAtFraction(f, d.newest, d.timePerPixel, plot.width(), d.compressed,
                                      std::clamp(d.multiplier, 4, 63));
}

// Keeps the hover position current in both modes but reports it only during inspection, and only
// when it differs from the last one.
void GraphWidget::UpdateHover(const QPointF& point) {
    Impl& d = *impl_;
    if (!Interactive()) return;
    const std::optional<quint64> p = PositionAtPoint(point);
    setCursor(p ? Qt::SizeHorCursor : Qt::ArrowCursor);
    if (p) {
        d.readoutAnchor = point;
        // The readout starts once per entry into the plot, not on each move. While it is visible,
        // moves only shift its anchor and repaint; after it has faded, the pointer must leave and
        // come back to see it again.
        if (!d.pointerInside) {
            d.pointerInside = true;
            if (!d.inspection) ShowHoverReadout(point);
        } else if (d.readoutVisible) {
            update();
        }
        if (d.hover != p) {
            d.hover = p;
            if (d.inspection && d.hoverChanged) d.hoverChanged(p);
        }
        return;
    }
    // Outside the plot the hover is cleared, and the owner hears of it once, because later calls
    // find it already empty.
    d.pointerInside = false;
    HideHoverReadout();
    if (d.hover) {
        d.hover.reset();
        if (d.inspection && d.hoverChanged) d.hoverChanged(std::nullopt);
    }
}

void GraphWidget::mousePressEvent(QMouseEvent* event) {
    Impl& d = *impl_;
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Must come before the tests below: it makes the hover position match the press point, so an
    // empty hover means that the press fell outside the plot.
    UpdateHover(event->position());
    if (d.hover && (d.beginInspection || d.pickSample)) {
        setFocus(Qt::MouseFocusReason);
        d.pressPosition = d.hover;
        d.pressPoint = event->position();
        // The mode is remembered at the press, so the release is handled by the mode the gesture
        // began in. Nothing is reported until then, as a click and a drag start alike.
        d.pressInInspection = d.inspection;
        event->accept();
    } else if (d.inspection && d.endInspection) {
        // Set before the callback runs; the release belonging to this press is then consumed
        // without updating the hover or calling the owner.
        d.swallowNextRelease = true;
        d.endInspection();
        event->accept();
    } else {
        QWidget::mousePressEvent(event);
    }
}

void GraphWidget::mouseMoveEvent(QMouseEvent* event) {
    Impl& d = *impl_;
    UpdateHover(event->position());
    // Reports the range live while dragging. Only horizontal travel counts, and at least 2 pixels
    // of it, so a slight tremor during a click selects nothing. With the pointer off the plot
    // there is no hover, and the last reported range stands.
    if (d.pressInInspection && d.pressPosition && d.hover && (event->buttons() & Qt::LeftButton) &&
        d.rangeSelected && std::abs(event->position().x() - d.pressPoint.x()) >= 2)
        d.rangeSelected(*d.pressPosition, *d.hover);
    QWidget::mouseMoveEvent(event);
}

void GraphWidget::mouseReleaseEvent(QMouseEvent* event) {
    Impl& d = *impl_;
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (d.swallowNextRelease) {
        d.swallowNextRelease = false;
        event->accept();
        return;
    }
    if (!Interactive()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    UpdateHover(event->position());
    // A release outside the plot reports nothing, yet the press is still forgotten below. The
    // threshold matches the one for moves: a press at x = 100 released at 101.5 picks a sample,
    // and one released at 102 selects a range.
    if (d.pressPosition && d.hover) {
        if (d.pressInInspection) {
            if (std::abs(event->position().x() - d.pressPoint.x()) >= 2) {
                if (d.rangeSelected) d.rangeSelected(*d.pressPosition, *d.hover);
            } else if (d.pickSample) {
                d.pickSample(*d.hover);
            }
        } else if (d.beginInspection) {
            d.beginInspection(*d.hover);
        }
    }
    d.pressPosition.reset();
    d.pressInInspection = false;
    event->accept();
}

// Does what UpdateHover does for a point off the plot, but without needing a point. The press
// state is left alone here.
void GraphWidget::leaveEvent(QEvent* event) {
    Impl& d = *impl_;
    unsetCursor();
    d.pointerInside = false;
    HideHoverReadout();
    if (d.hover) {
        d.hover.reset();
        if (d.inspection && d.hoverChanged) d.hoverChanged(std::nullopt);
    }
    QWidget::leaveEvent(event);
}

bool GraphWidget::event(QEvent* event) {
    // Reporting the tooltip request as handled keeps the widget's ordinary tooltip from appearing
    // on top of the hover readout.
    if (event->type() == QEvent::ToolTip && Interactive()) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::Hide) {
        // A graph on a page the user left holds nothing the size of its plot: the first paint
        // once shown draws the layers again. Nothing of the history is lost.
        Impl& d = *impl_;
        d.staticLayer = QImage();
        d.curveLayer = QImage();
        d.glow = GlowStrokeRasterizer();
        d.touchedValid = false;
        d.touchedAt = nullptr;
    }
    return QWidget::event(event);
}

// Calling this while a readout is showing or fading starts it over at full opacity, since the
// clock and the timer both restart. The single shot ends the opaque phase; OnReadoutTick then
// takes over.
void GraphWidget::ShowHoverReadout(const QPointF& anchor) {
    Impl& d = *impl_;
    d.readoutVisible = true;
    d.readoutFading = false;
    d.readoutAnchor = anchor;
    d.readoutClock.restart();
    d.readoutTimer.setSingleShot(true);
    d.readoutTimer.start(kGraphReadoutShowMs);
    update();
}

void GraphWidget::HideHoverReadout() {
    Impl& d = *impl_;
    const bool wasVisible = d.readoutVisible;
    d.readoutVisible = false;
    d.readoutFading = false;
    d.readoutTimer.stop();
    d.readoutTimer.setSingleShot(true);
    if (wasVisible) update();
}

bool GraphWidget::HoverReadoutVisible() const { return impl_->readoutVisible; }

// The first tick turns the single shot into a repeating timer of 16 ms that repaints through the
// fade. Opacity comes from the clock and not from a count of ticks, so late or missed ticks do not
// stretch the fade.
void GraphWidget::OnReadoutTick() {
    Impl& d = *impl_;
    if (!d.readoutVisible) {
        d.readoutTimer.stop();
        return;
    }
    if (!d.readoutFading) {
        d.readoutFading = true;
        d.readoutTimer.setSingleShot(false);
        d.readoutTimer.start(16);
    }
    const qint64 e = d.readoutClock.elapsed();
    // True from 3350 ms on. A tick that arrives at 3000 ms or earlier by the clock just repaints
    // at full opacity.
    if (e > kGraphReadoutShowMs &&
        (e - kGraphReadoutShowMs > kGraphReadoutFadeMs - 1 ||
         1.0 - double(e - kGraphReadoutShowMs) / kGraphReadoutFadeMs <= 0)) {
        HideHoverReadout();
        return;
    }
    update();
}

void GraphWidget::DrawHoverReadout(QPainter& painter, const QRectF& plot) {
    const Impl& d = *impl_;
    // Inspection suppresses the drawing even if the readout is still flagged as visible.
    if (!d.readoutVisible || d.inspection || !d.readoutClock.isValid()) return;
    const qint64 e = d.readoutClock.elapsed();
    if (e >= kGraphReadoutShowMs + kGraphReadoutFadeMs) return;
    const double opacity = e <= kGraphReadoutShowMs
                               ? 1.0
                               : 1.0 - double(e - kGraphReadoutShowMs) / kGraphReadoutFadeMs;
    if (opacity <= 0) return;
    const double s = CurrentDesignMetrics().uiScale;
    painter.save();
    painter.setOpacity(opacity);
    QFont font(this->font().family());
    font.setPointSizeF(9 * s);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    const QString text = QWidget::tr("Click for History");
    const QSizeF textSize = QFontMetricsF(font).size(Qt::TextSingleLine, text);
    // The added 14 and 6 are the 7 and 3 units of padding on both sides that are taken off again
    // when the text is drawn.
    const double w = textSize.width() + 14 * s, h = textSize.height() + 6 * s;
    double left = d.readoutAnchor.x() - w / 2;
    // A bubble wider than the plot is pinned to the left edge; std::clamp needs its lower bound
    // not to exceed the upper one. The vertical placement guards its clamp the same way.
    left = w > plot.width() ? plot.left() : std::clamp(left, plot.left(), plot.right() - w);
    // The bubble sits above the pointer when there is room, otherwise below. At scale 1, with the
    // pointer 40 below the plot's top and a bubble 20 high, its top lands at 40 - 20 - 5 = 15.
    double top = d.readoutAnchor.y() - plot.top() > 32 * s ? d.readoutAnchor.y() - h - 5 * s
                                                           : d.readoutAnchor.y() + 5 * s;
    top = h > plot.height() ? plot.top() : std::clamp(top, plot.top(), plot.bottom() - h);
    const QRectF bubble(left, top, w, h);
    QColor fill = palette().color(QPalette::ToolTipBase);
    fill.setAlpha(242);
    QColor outline = palette().color(QPalette::Mid);
    outline.setAlpha(150);
    painter.setBrush(fill);
    painter.setPen(QPen(outline, 1, Qt::SolidLine));
    painter.drawRoundedRect(bubble, 5 * s, 5 * s, Qt::AbsoluteSize);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(bubble.adjusted(7 * s, 3 * s, -7 * s, -3 * s),
                     Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

// Requires an inspected position to be set, since it is dereferenced without a test. If that
// position has scrolled out of the plot, neither cursor nor range is drawn.
void GraphWidget::DrawInspection(QPainter& painter, const QRectF& plot, bool lightTheme) {
    const Impl& d = *impl_;
    const auto xOf = [&](quint64 position) {
        return TimelineXOfPosition(position, plot, d.newest, d.timePerPixel, d.compressed,
                                   d.multiplier);
    };
    const auto inPlot = [&](double x) { return x >= plot.left() && x <= plot.right(); };
    const double x = xOf(*d.inspected);
    if (!inPlot(x)) return;
    painter.save();
    painter.setClipRect(plot);
    QColor cursor = AdjustColorForDisplay(lightTheme ? QColor(Qt::black) : QColor(Qt::white));
    cursor.setAlphaF(0.88f);
    QPen pen(cursor, 1, Qt::CustomDashLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setDashPattern({3, 3});
    bool rangeDrawn = false;
    double endX = 0;
    if (d.rangeEnd) {
        endX = xOf(*d.rangeEnd);
        // An end that falls on the cursor's own x is skipped; a second translucent line there
        // would darken the first, and the band would have no width.
        if (inPlot(endX) && !GraphInteractionNearlyEqual(x, endX)) {
            QColor fill = lightTheme ? QColor(64, 64, 64, 30) : QColor(51, 235, 255, 30);
            const HighContrastPalette& contrast = CurrentHighContrastPalette();
            if (contrast.active) {
                // The alpha is put back after mapping so that the band stays see-through and the
                // curves beneath it remain readable.
                const int alpha = fill.alpha();
                fill = MapToHighContrast(fill, contrast);
                fill.setAlpha(alpha);
            }
            // The range may have been dragged either way, so its ends are ordered here. The band
            // goes down before the lines so that they stay crisp on top.
            painter.fillRect(QRectF(QPointF(std::min(x, endX), plot.top()),
                                    QPointF(std::max(x, endX), plot.bottom())),
                             fill);
            rangeDrawn = true;
        }
    }
    painter.setPen(pen);
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    if (rangeDrawn) painter.drawLine(QPointF(endX, plot.top()), QPointF(endX, plot.bottom()));
    painter.restore();
}

// Setting a formatter is what brings a series into the spoken summary; series without one are left
// out.
void GraphWidget::SetSeriesAccessibleText(int series, QString name, ValueFormatter formatter) {
    if (series < 0 || series >= kSeriesCount) return;
    impl_->series[series].spokenName = std::move(name);
    impl_->series[series].formatter = std::move(formatter);
}

// Covers all samples held, not just those in view. Gaps and non-finite values are skipped, so
// "current" is the last usable value. Samples 2, 7, 3 are formatted as current 3, average 4, peak
// 7.
QString GraphWidget::AccessibleSummary() const {
    QStringList parts;
    QStringList names;
    for (const auto& series : impl_->series) {
        if (!series.formatter) continue;
        std::size_t n = 0;
        double sum = 0, peak = 0, current = 0;
        for (const GraphSample& sample : series.samples) {
            if (!sample.value || !std::isfinite(*sample.value)) continue;
            const double v = *sample.value;
            // The first usable value seeds the peak, so a series of only negative values does not
            // report 0.
            peak = n == 0 ? v : std::max(peak, v);
            sum += v;
            current = v;
            ++n;
        }
        if (n == 0) continue;
        const QString peakText = series.formatter(peak);
        const QString averageText = series.formatter(sum / double(n));
        const QString currentText = series.formatter(current);
        // With a single usable sample, average and peak would merely repeat it, so only the value
        // is spoken.
        parts << (n == 1 ? currentText
                         : FillPlaceholders(QWidget::tr("%1, average %2, peak %3"),
                                            {currentText, averageText, peakText}));
        names << series.spokenName;
    }
    if (parts.isEmpty()) return {};
    // One series alone is spoken without its name; names are added only when several must be told
    // apart.
    if (parts.size() == 1) return parts.front();
    QStringList named;
    for (qsizetype i = 0; i < parts.size(); ++i)
        named << FillPlaceholders(QWidget::tr("%1: %2"), {names[i], parts[i]});
    return named.join(QStringLiteral("; "));
}

void GraphWidget::AnnounceSummary() {
    Impl& d = *impl_;
    // Building the summary walks the full history, so it is skipped when no accessibility client
    // is active.
    if (!QAccessible::isActive()) return;
    const QString text = AccessibleSummary();
    // The clock starts at the first announcement attempt, so the times handed to Admit count from
    // then. The text is spoken only if Admit accepts it.
    if (!d.announcementClock.isValid()) d.announcementClock.start();
    if (d.announcements.Admit(text, d.announcementClock.elapsed())) AnnounceValueChange(this, text);
}

}  // namespace kavo::host::linux_client
