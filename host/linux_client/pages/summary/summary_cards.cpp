#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <cmath>

#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/processes/process_history.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/window/page_stack.h"

// Where the Summary cards lead when clicked or keyed, and the keys and clicks of the history
// inspection, as the window's event filter hands them to the page.
namespace kavo::host::linux_client {

bool SummaryPage::ActivateSummaryCard(QWidget* card) {
    if (!card) return false;
    for (const auto& [key, widget] : summaryDeviceCards_) {
        if (widget != card) continue;
        if (key.id == kSystemPressureDeviceId)
            ExplainSystemPressure();
        else if (links_.selectPerformanceDevice)
            links_.selectPerformanceDevice(key);
        return true;
    }
    const auto target = summaryCardTargets_.find(card);
    if (target == summaryCardTargets_.end()) return false;
    if (target->second.kind) {
        if (links_.showPerformanceDeviceKind)
            links_.showPerformanceDeviceKind(*target->second.kind);
    } else if (target->second.page && links_.showPage) {
        links_.showPage(*target->second.page);
    }
    return true;
}

bool SummaryPage::HandleSummaryCardClick(QWidget* watched, QEvent* event) {
    if (!watched || !event || event->type() != QEvent::MouseButtonRelease) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QPointF at = mouse->position();
    // A press dragged off the card before its release opens nothing.
    const QPoint point(int(std::round(at.x())), int(std::round(at.y())));
    if (!watched->rect().contains(point)) return false;
    return ActivateSummaryCard(watched);
}

bool SummaryPage::HandleSummaryCardKey(QWidget* watched, QKeyEvent* event) {
    if (!watched || !event || event->type() != QEvent::KeyPress) return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers != Qt::NoModifier && modifiers != Qt::KeypadModifier) return false;
    const int key = event->key();
    if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (!watched->hasFocus()) return false;
    if (summaryInspection_.Active()) {
        EndSummaryHistoryInspection();
        return true;
    }
    if (!IsSummaryKeyboardTarget(watched)) return false;
    for (int series = 0; series < 2; ++series) {
        if (summaryGraphCards_[std::size_t(series)] != watched) continue;
        if (key == Qt::Key_Space)
            ActivateSummaryCard(watched);
        else
            InspectNewestSample(series);
        return true;
    }
    return ActivateSummaryCard(watched);
}

std::optional<bool> SummaryPage::FilterSummaryInspectionInput(QObject* watched, QEvent* event) {
    if (!summaryInspection_.Active() || !event || CurrentPage() != kSummaryPage)
        return std::nullopt;
    if (event->type() == QEvent::MouseButtonPress)
        return HandleSummaryInspectionClick(watched, static_cast<QMouseEvent*>(event));
    if (event->type() == QEvent::KeyPress)
        return HandleSummaryInspectionKey(static_cast<QKeyEvent*>(event));
    return std::nullopt;
}

std::optional<bool> SummaryPage::HandleSummaryInspectionClick(QObject* watched,
                                                              QMouseEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || event->button() != Qt::LeftButton) return std::nullopt;
    // The graphs handle their own presses: they move the inspected sample.
    if ((summary_cpu_graph_ && widget == summary_cpu_graph_) ||
        (summary_memory_graph_ && widget == summary_memory_graph_))
        return std::nullopt;
    EndSummaryHistoryInspection();
    const auto* area = qobject_cast<QScrollArea*>(summaryContent_);
    const QWidget* content = area ? area->widget() : nullptr;
    // A press on the Summary page only dismisses the inspection.
    return content && (widget == content || content->isAncestorOf(widget));
}

std::optional<bool> SummaryPage::HandleSummaryInspectionKey(QKeyEvent* event) {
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

bool SummaryPage::IsSummaryKeyboardTarget(QWidget* widget) const {
    return widget && summaryKeyboardTargets_.contains(widget);
}

void SummaryPage::InspectNewestSample(int series) {
    const auto& entries = History().Entries();
    if (entries.empty()) return;
    const auto newest = std::uint64_t(entries.back().sampled_at_ns);
    BeginSummaryHistoryInspection(newest, series);
    PinSummaryHistorySample(newest, series);
}

}  // namespace kavo::host::linux_client
