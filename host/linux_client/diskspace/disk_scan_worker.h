#pragma once

#include <QObject>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

namespace kavo::host::linux_client::diskspace {

// Hands calls from a scan thread to the thread of one receiver (the Disk Space page). Shared by
// the receiver and every scan thread it started, so a thread that outlives the receiver still
// finds it and posts nothing.
class DiskScanPostBox {
  public:
    explicit DiskScanPostBox(QObject* receiver) : receiver_(receiver) {}

    // Any thread: queues `call` to run on the receiver's thread; dropped once the receiver is
    // gone. Qt drops a queued call still waiting when its receiver is destroyed.
    void Post(std::function<void()> call);
    // On the receiver's thread, before the receiver goes.
    void Close();

  private:
    std::mutex mutex_;
    QObject* receiver_;  // null once closed
};

// The page's scan thread. Stopping it never holds the GUI thread for long: a scan inside a
// system call that does not return (a network mount whose server went away) is let go after a
// short grace, and ends on its own whenever the call returns. The body must then touch only
// what it owns and the post box.
class DiskScanWorker {
  public:
    using Body = std::function<void(std::stop_token, DiskScanPostBox& post)>;

    explicit DiskScanWorker(QObject* receiver);
    // Lets a running thread go; nothing it posts afterwards reaches the receiver.
    ~DiskScanWorker();
    DiskScanWorker(const DiskScanWorker&) = delete;
    DiskScanWorker& operator=(const DiskScanWorker&) = delete;

    // Runs `body` on a new thread; a previous one must be stopped first. Throws
    // std::system_error when no thread can be made.
    void Start(Body body);
    // True from Start until Stop.
    bool joinable() const { return thread_.joinable(); }
    // Asks the thread to stop without waiting; Stop still joins or lets it go.
    void RequestStop() {
        if (thread_.joinable()) thread_.request_stop();
    }
    // Asks the thread to stop and waits at most `grace` for its body to return: true when it
    // did and the thread is joined (or none ran), false when it was let go.
    bool Stop(std::chrono::milliseconds grace);

  private:
    // Set by the thread when its body has returned.
    struct Ending {
        std::mutex mutex;
        std::condition_variable changed;
        bool ended = false;
    };

    std::shared_ptr<DiskScanPostBox> postBox_;
    std::shared_ptr<Ending> ending_;
    std::jthread thread_;
};

// How long a stop waits for the scan before letting it go.
inline constexpr std::chrono::milliseconds kDiskScanStopGrace{300};

}  // namespace kavo::host::linux_client::diskspace
