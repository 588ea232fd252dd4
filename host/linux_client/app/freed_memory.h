#pragma once

#include <chrono>

class QObject;
class QTimer;

// The C library keeps memory freed inside its heaps for reuse and hands back only what lies at
// a heap's very end, so a burst of processes or a page's passing work would leave the window
// larger for the rest of its life. Handing the freed pages back now and then keeps its size
// that of what it holds.
namespace kavo::host::linux_client {

// Lets every thread allocate from the one main heap. By default each thread that allocates
// gets a heap of its own; the sampling thread's, where every snapshot is built and which the
// GUI thread frees into, then holds megabytes of free fragments no other thread can reuse.
// The threads allocate little and seldom at the same moment, so one heap costs no time worth
// measuring. Call before the first thread starts.
void KeepOneHeapForAllThreads();

// Hands every whole free page of every heap back to the system.
void ReturnFreedMemory();

// Does so once, `delay` after the last call for `owner`: a page switch frees the pictures of
// the page left, and a burst of switches hands them back together.
void ReturnFreedMemorySoon(QObject* owner,
                           std::chrono::milliseconds delay = std::chrono::seconds(1));

// Does so every `interval` until `parent` goes; the timer is the caller's to stop.
QTimer* KeepReturningFreedMemory(QObject* parent,
                                 std::chrono::milliseconds interval = std::chrono::minutes(1));

}  // namespace kavo::host::linux_client
