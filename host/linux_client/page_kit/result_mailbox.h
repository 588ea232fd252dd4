#pragma once

#include <QObject>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

class QEvent;

namespace kavo::host::linux_client {

// The receiving end of a ResultMailbox: an object of the thread that made it, told by an
// event that carries no data that results wait.
class MailboxReceiver final : public QObject {
  public:
    explicit MailboxReceiver(std::function<void()> onPosted);

    // Any thread.
    void Post();

  protected:
    void customEvent(QEvent* event) override;

  private:
    std::function<void()> onPosted_;
};

// Hands results from worker threads to the thread that made the mailbox (the GUI thread).
// Results pass through this mutex and never through the queued call: Qt's event queue is not
// instrumented, so ThreadSanitizer sees only a hand-over made here. Any number of posts share
// one waiting call; `deliver` takes the results one by one, oldest first, in a later turn of
// the event loop, never inside Post. Whoever posts must be stopped before the mailbox goes:
// results still waiting then are dropped with it.
template <typename Result>
class ResultMailbox {
  public:
    explicit ResultMailbox(std::function<void(Result)> deliver)
        : deliver_(std::move(deliver)), receiver_([this] { Deliver(); }) {}
    ResultMailbox(const ResultMailbox&) = delete;
    ResultMailbox& operator=(const ResultMailbox&) = delete;

    // Any thread; throws only when memory runs out.
    void Post(Result result) {
        {
            std::lock_guard lock(mutex_);
            pending_.push_back(std::move(result));
            if (callPosted_) return;
            callPosted_ = true;
        }
        receiver_.Post();
    }

    // On the receiving thread: delivers every waiting result now. A result posted while one is
    // delivered waits behind the ones before it, even when the delivery runs a nested loop.
    void Deliver() {
        for (;;) {
            std::optional<Result> next;
            {
                std::lock_guard lock(mutex_);
                if (pending_.empty()) {
                    callPosted_ = false;
                    return;
                }
                next.emplace(std::move(pending_.front()));
                pending_.pop_front();
            }
            if (deliver_) deliver_(std::move(*next));
        }
    }

    std::size_t Waiting() {
        std::lock_guard lock(mutex_);
        return pending_.size();
    }

  private:
    std::function<void(Result)> deliver_;
    std::mutex mutex_;
    std::deque<Result> pending_;
    bool callPosted_ = false;
    MailboxReceiver receiver_;
};

}  // namespace kavo::host::linux_client
