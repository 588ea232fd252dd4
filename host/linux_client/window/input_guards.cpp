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
