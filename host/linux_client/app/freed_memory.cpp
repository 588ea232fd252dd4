#include "host/linux_client/app/freed_memory.h"

#include <malloc.h>

#include <QTimer>

namespace kavo::host::linux_client {

void KeepOneHeapForAllThreads() { mallopt(M_ARENA_MAX, 1); }

void ReturnFreedMemory() { malloc_trim(0); }

QTimer* KeepReturningFreedMemory(QObject* parent, std::chrono::milliseconds interval) {
    auto* timer = new QTimer(parent);
    timer->setTimerType(Qt::VeryCoarseTimer);
    timer->setInterval(interval);
    QObject::connect(timer, &QTimer::timeout, timer, &ReturnFreedMemory);
    timer->start();
    return timer;
}

}  // namespace kavo::host::linux_client
