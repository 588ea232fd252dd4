#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QWheelEvent>
#include <QWidget>

#include "host/linux_client/window/page_stack.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/window/task_manager_window.h"

// Input rules that keep stray input harmless: the keys and clicks of the Summary history
// inspection, and the guard that stops a wheel from changing a control the user did not focus.
namespace kavo::host::linux_client {

std::optional<bool> TaskManagerWindow::FilterSummaryInspectionInput(QObject* watched,
                                                                    QEvent* event) {
    if (!summaryInspection_.Active() || !event || !pageStack_ ||
        pageStack_->currentIndex() != kSummaryPage)
        return std::nullopt;
    if (event->type() == QEvent::MouseButtonPress)
        return HandleSummaryInspectionClick(watched, static_cast<QMouseEvent*>(event));
    if (event->type() == QEvent::KeyPress)
        return HandleSummaryInspectionKey(static_cast<QKeyEvent*>(event));
    return std::nullopt;
}

std::optional<bool> TaskManagerWindow::HandleSummaryInspectionClick(QObject* watched,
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

std::optional<bool> TaskManagerWindow::HandleSummaryInspectionKey(QKeyEvent* event) {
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

bool TaskManagerWindow::IsSummaryKeyboardTarget(QWidget* widget) const {
    if (!widget) return false;
    if (summaryKeyboardTargets_.contains(widget)) return true;
    for (const auto& [id, tile] : summaryFooterTiles_) {
        if (tile == widget) return true;
    }
    return false;
}

void TaskManagerWindow::InspectNewestSample(int series) {
    const auto& entries = processHistory_.Entries();
    if (entries.empty()) return;
    const auto newest = std::uint64_t(entries.back().sampled_at_ns);
    BeginSummaryHistoryInspection(newest, series);
    PinSummaryHistorySample(newest, series);
}

void TaskManagerWindow::GuardAgainstStrayWheel(QWidget* widget) {
    if (!widget) return;
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setProperty("kavoGuardsStrayWheel", true);
    widget->installEventFilter(this);
}

bool TaskManagerWindow::FilterStrayWheel(QWidget* widget, QEvent* event) {
    if (!widget || !event || event->type() != QEvent::Wheel) return false;
    if (!widget->property("kavoGuardsStrayWheel").toBool() || widget->hasFocus()) return false;
    // The page around the control scrolls instead: the event goes up the parents, as Qt would
    // pass on a wheel the control ignored (Qt passes on only spontaneous ones itself).
    const auto* wheel = static_cast<QWheelEvent*>(event);
    QPointF position = widget->mapToParent(wheel->position());
    for (QWidget* target = widget->parentWidget(); target; target = target->parentWidget()) {
        QWheelEvent passed(position, wheel->globalPosition(), wheel->pixelDelta(),
                           wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                           wheel->phase(), wheel->inverted(), wheel->source(),
                           wheel->pointingDevice());
        passed.ignore();
        QCoreApplication::sendEvent(target, &passed);
        if (passed.isAccepted() || target->isWindow() ||
            target->testAttribute(Qt::WA_NoMousePropagation))
            break;
        position = target->mapToParent(position);
    }
    event->accept();
    return true;
}

}  // namespace kavo::host::linux_client
