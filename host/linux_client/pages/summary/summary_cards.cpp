/*
 * Routes clicks, keys and screen reader presses on the summary cards to one place,
 * ActivateSummaryCard, which looks the widget up and calls the page's link for it. Cards come from
 * two maps: device tiles keyed by device, and other widgets keyed by pointer with a target. A
 * separate set says which of them answer the keyboard. The history inspector's handlers take
 * presses and keys while an inspection is active, ending it, moving its cursor or leaving the
 * input alone.
 */
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <cmath>

#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/processes/process_history.h"
#include "host/linux_client/widgets/accessible_press.h"
#include "host/linux_client/widgets/focus_ring.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/plain_text.h"
#include "host/linux_client/widgets/vfd_meter.h"

// Which widgets are Summary cards and where they lead when clicked or keyed, and the keys and
// clicks of the history inspection, as the window's event filter hands them to the page.
namespace kavo::host::linux_client {

// The result says whether the widget is a known card, not whether something opened: a card whose
// link is unset still returns true. Device tiles are searched by value because their map is keyed
// by device.
bool SummaryCards::ActivateSummaryCard(QWidget* card) {
    if (!card) return false;
    for (const auto& [key, widget] : summaryDeviceCards_) {
        if (widget != card) continue;
        if (key.id == kSystemPressureDeviceId)
            parts_.tiles.ExplainSystemPressure();
        else if (parts_.selectPerformanceDevice)
            parts_.selectPerformanceDevice(key);
        return true;
    }
    const auto target = summaryCardTargets_.find(card);
    if (target == summaryCardTargets_.end()) return false;
    // A device kind takes precedence over a page; the two Make functions below fill in one of them
    // and leave the other empty.
    if (target->second.kind) {
        if (parts_.showPerformanceDeviceKind)
            parts_.showPerformanceDeviceKind(*target->second.kind);
    } else if (target->second.page && parts_.showPage) {
        parts_.showPage(*target->second.page);
    }
    return true;
}

bool SummaryCards::HandleSummaryCardClick(QWidget* watched, QEvent* event) {
    if (!watched || !event || event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QPointF at = mouse->position();
    // A press dragged off the card before its release opens nothing.
    const QPoint point(int(std::round(at.x())), int(std::round(at.y())));
    // The position is relative to the watched widget, as is its rect, so the two compare directly.
    if (!watched->rect().contains(point)) return false;
    return ActivateSummaryCard(watched);
}

// The checks run in order: the key and focus first, then an active inspection, then the card
// itself. An active inspection uses up the key, so the first Space or Return closes it and a
// second one is needed to act on the card.
bool SummaryCards::HandleSummaryCardKey(QWidget* watched, QKeyEvent* event) {
    if (!watched || !event || event->type() != QEvent::KeyPress) return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Enter on the numeric keypad arrives with the keypad modifier, so that one is let through;
    // Ctrl, Alt or Shift combinations are not card keys.
    if (modifiers != Qt::NoModifier && modifiers != Qt::KeypadModifier) return false;
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (!watched->hasFocus()) return false;
    if (parts_.inspector.Inspection().Active()) {
        parts_.inspector.EndSummaryHistoryInspection();
        return true;
    }
    if (!IsSummaryKeyboardTarget(watched)) return false;
    // Graph cards split the keys: Space opens the card's target, while Return and Enter start an
    // inspection instead.
    for (int series = 0; series < 2; ++series) {
        if (summaryGraphCards_[std::size_t(series)] != watched) continue;
        if (key == Qt::Key_Space)
            ActivateSummaryCard(watched);
        else
            parts_.inspector.InspectNewestSample(series);
        return true;
    }
    return ActivateSummaryCard(watched);
}

// An empty result means the inspection has no say in the event. That holds whenever no inspection
// is active or another page is showing.
std::optional<bool> SummaryHistoryInspector::FilterSummaryInspectionInput(QObject* watched,
                                                                          QEvent* event) {
    if (!summaryInspection_.Active() || !event || parts_.currentPage() != kSummaryPage)
        return std::nullopt;
    if (event->type() == QEvent::MouseButtonPress)
        return HandleSummaryInspectionClick(watched, static_cast<QMouseEvent*>(event));
    if (event->type() == QEvent::KeyPress)
        return HandleSummaryInspectionKey(static_cast<QKeyEvent*>(event));
    return std::nullopt;
}

std::optional<bool> SummaryHistoryInspector::HandleSummaryInspectionClick(QObject* watched,
                                                                          QMouseEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || event->button() != Qt::LeftButton) return std::nullopt;
    // The graphs handle their own presses: they move the inspected sample.
    for (const GraphWidget* graph : parts_.panels.Graphs()) {
        if (graph && widget == graph) return std::nullopt;
    }
    // Ended before the page test, so a press elsewhere in the window closes the inspection too but
    // returns false.
    EndSummaryHistoryInspection();
    const auto* area = qobject_cast<QScrollArea*>(parts_.content());
    const QWidget* content = area ? area->widget() : nullptr;
    // A press on the Summary page only dismisses the inspection.
    return content && (widget == content || content->isAncestorOf(widget));
}

// Escape ends an inspection whether or not it is pinned. The arrows step the cursor of a pinned
// one, Left by -1 and Right by 1, with Shift passed along; unpinned, they return false and move
// nothing.
std::optional<bool> SummaryHistoryInspector::HandleSummaryInspectionKey(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            EndSummaryHistoryInspection();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (!summaryInspection_.Pinned()) return false;
            return StepSummaryHistoryCursor(event->key() == Qt::Key_Left ? -1 : 1,
                                            event->modifiers().testFlag(Qt::ShiftModifier));
        default:
            return std::nullopt;
    }
}

bool SummaryCards::IsSummaryKeyboardTarget(QWidget* widget) const {
    return widget && summaryKeyboardTargets_.contains(widget);
}

// The history is ordered with its newest entry last. The inspection is begun before the sample is
// pinned, both with the same time stamp and series; an empty history starts nothing.
void SummaryHistoryInspector::InspectNewestSample(int series) {
    const auto& entries = parts_.history().Entries();
    if (entries.empty()) return;
    const auto newest = std::uint64_t(entries.back().sampled_at_ns);
    BeginSummaryHistoryInspection(newest, series);
    PinSummaryHistorySample(newest, series);
}

void SummaryCards::WatchInput(QWidget* widget) {
    if (parts_.inputFilter) widget->installEventFilter(parts_.inputFilter);
}

void SummaryCards::OfferPress(QWidget* card) {
    // A screen reader presses a card as Space does. The card opens after the press has been
    // answered: the System Pressure alert is modal and would hold the reader's call until it
    // closed. The card can outlive the page in teardown, and go before the queued call runs.
    SetAccessiblePress(card, QAccessible::Button, [this, card] {
        QMetaObject::invokeMethod(
            &parts_.lifetime,
            [this, card = QPointer<QWidget>(card)] {
                if (card) ActivateSummaryCard(card);
            },
            Qt::QueuedConnection);
    });
}

// Records the frame and offers the press, but sets no focus policy, cursor or event filter, unlike
// RegisterSummaryTarget.
void SummaryCards::AddDeviceCard(const core::DeviceKey& key, QWidget* frame) {
    summaryDeviceCards_[key] = frame;
    summaryKeyboardTargets_.insert(frame);
    OfferPress(frame);
}

// The maps hold plain pointers, so a frame has to be forgotten before it is destroyed, or a later
// lookup could meet a stale address. Here the pointer serves as a key and is not dereferenced.
void SummaryCards::ForgetDeviceCard(const core::DeviceKey& key, QWidget* frame) {
    summaryKeyboardTargets_.erase(frame);
    summaryDeviceCards_.erase(key);
}

void SummaryCards::RegisterSummaryTarget(QWidget* widget, const SummaryCardTarget& target,
                                         int ringStyle) {
    WatchInput(widget);
    widget->setCursor(Qt::PointingHandCursor);
    // The first target registered for a widget stays: a second call with another target does not
    // replace it.
    summaryCardTargets_.try_emplace(widget, target);
    summaryKeyboardTargets_.insert(widget);
    widget->setFocusPolicy(Qt::TabFocus);
    AttachKeyboardFocusRing(widget, ringStyle);
    OfferPress(widget);
}

void SummaryCards::MakeDeviceTileClickable(QWidget* widget, core::DeviceKind kind) {
    if (!widget) return;
    widget->setToolTip(
        QMainWindow::tr("Show %1 on the Performance page").arg(DeviceKindLabel(kind)));
    RegisterSummaryTarget(widget, SummaryCardTarget{kind, std::nullopt},
                          dynamic_cast<VfdMeterWidget*>(widget) ? 2 : 8);
}

void SummaryCards::MakeTileClickable(QWidget* widget, int page, const QString& tooltip) {
    if (!widget) return;
    SetPlainToolTip(widget, tooltip);
    RegisterSummaryTarget(widget, SummaryCardTarget{std::nullopt, page}, 8);
}

}  // namespace kavo::host::linux_client
