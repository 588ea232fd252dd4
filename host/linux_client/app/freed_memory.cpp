/*
 * Limits glibc's malloc to one arena and trims its free pages on request or from Qt timers, which
 * belong to the caller's object and end with it.
 */
#include "host/linux_client/app/freed_memory.h"

#include <malloc.h>

#include <QTimer>

namespace kavo::host::linux_client {

void KeepOneHeapForAllThreads() { mallopt(M_ARENA_MAX, 1); }

void ReturnFreedMemory() { malloc_trim(0); }

void ReturnFreedMemorySoon(QObject* owner, std::chrono::milliseconds delay) {
    static const QString kName = QStringLiteral("kavoFreedMemorySoon");
    // The name finds the timer of an earlier call again, so each owner has one timer and start()
    // begins its delay anew.
    auto* timer = owner->findChild<QTimer*>(kName, Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(owner);
        timer->setObjectName(kName);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, &ReturnFreedMemory);
    }
    timer->start(delay);
}

QTimer* KeepReturningFreedMemory(QObject* parent, std::chrono::milliseconds interval) {
    auto* timer = new QTimer(parent);
    timer->setTimerType(Qt::VeryCoarseTimer);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, timer, &ReturnFreedMemory);
    timer->start();
    return timer;
}

}  // namespace kavo::host::linux_client
