#include "host/linux_client/page_kit/result_mailbox.h"

#include <QCoreApplication>
#include <QEvent>

namespace kavo::host::linux_client {
namespace {

// Registered before main runs, so Qt picks a free number once per program.
const QEvent::Type kResultsWaitingEventType = QEvent::Type(QEvent::registerEventType(-1));

}  // namespace

MailboxReceiver::MailboxReceiver(std::function<void()> onPosted) : onPosted_(std::move(onPosted)) {}

void MailboxReceiver::Post() {
    // A plain event made by Qt itself: nothing our code wrote travels with it.
    QCoreApplication::postEvent(this, new QEvent(kResultsWaitingEventType),
                                Qt::NormalEventPriority);
}

void MailboxReceiver::customEvent(QEvent* event) {
    if (event->type() == kResultsWaitingEventType) {
        if (onPosted_) onPosted_();
        return;
    }
    QObject::customEvent(event);
}

}  // namespace kavo::host::linux_client
