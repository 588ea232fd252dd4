#include "host/linux_client/diskspace/disk_scan_worker.h"

#include <QMetaObject>
#include <utility>

namespace kavo::host::linux_client::diskspace {

void DiskScanPostBox::Post(std::function<void()> call) {
    // Posting under the lock: Close cannot complete, and the receiver die, in between.
    const std::lock_guard lock(mutex_);
    if (receiver_ != nullptr)
        QMetaObject::invokeMethod(receiver_, std::move(call), Qt::QueuedConnection);
}

void DiskScanPostBox::Close() {
    const std::lock_guard lock(mutex_);
    receiver_ = nullptr;
}

DiskScanWorker::DiskScanWorker(QObject* receiver)
    : postBox_(std::make_shared<DiskScanPostBox>(receiver)) {}

DiskScanWorker::~DiskScanWorker() {
    postBox_->Close();
    Stop(std::chrono::milliseconds(0));
}

void DiskScanWorker::Start(Body body) {
    auto ending = std::make_shared<Ending>();
    // The thread owns copies of everything it touches, so letting it go leaves nothing of the
    // receiver's under it.
    thread_ = std::jthread(
        [body = std::move(body), postBox = postBox_, ending](std::stop_token stopToken) {
            try {
                body(std::move(stopToken), *postBox);
            } catch (...) {
                // The body reports its own failures; one while reporting has nowhere to go.
            }
            {
                const std::lock_guard lock(ending->mutex);
                ending->ended = true;
            }
            ending->changed.notify_all();
        });
    ending_ = std::move(ending);
}

bool DiskScanWorker::Stop(std::chrono::milliseconds grace) {
    if (!thread_.joinable()) return true;
    thread_.request_stop();
    bool ended = false;
    {
        std::unique_lock lock(ending_->mutex);
        ended = ending_->changed.wait_for(lock, grace, [this] { return ending_->ended; });
    }
    try {
        if (ended)
            thread_.join();
        else
            thread_.detach();
    } catch (...) {
    }
    ending_.reset();
    return ended;
}

}  // namespace kavo::host::linux_client::diskspace
