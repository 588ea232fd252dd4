/*
 * Support for the connections widget tests: loops that run Qt's events for a while, builders that
 * turn a short description into rows and results, and HeldPass, which stands in for the real
 * collection. HeldPass runs on the collector's thread while the test steers it from its own, so
 * its state is kept under one mutex and changes are announced through a condition variable. A test
 * waits for a pass to start with WaitStarted and for its result to arrive by spinning the event
 * loop.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/linux_client/pages/connections/connection_collector.h"
#include "host/linux_client/pages/connections/connection_row.h"
#include "host/linux_client/pages/connections/connections_widget.h"
#include "host/linux_client/pages/connections/connections_widget_impl.h"

namespace kavo::host::linux_client::connections_testing {

using namespace std::chrono_literals;

// Runs the event loop until `done` holds or the time is up; queued results arrive this way.
inline bool SpinUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the clock, so one that already holds returns true without
    // running any events, even with a timeout of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents returns as soon as nothing is pending, so without the pause this loop
        // would keep a core busy while the worker needs it.
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

inline void SpinFor(std::chrono::milliseconds span) {
    // The condition never holds, so the full span passes; the false returned at its end is
    // expected.
    SpinUntil([] { return false; }, span);
}

// Tests fill this by position, as in {"listener", "sshd", {}, true}, so a field inserted in the
// middle would silently change what they mean.
struct RowSpec {
    const char* key;
    const char* owner = "";
    std::vector<SocketOwner> owners = {};
    bool listening = false;
    bool connected = false;
    bool datagram = false;
    bool localIpc = false;
    ConnectionExposure exposure = ConnectionExposure::loopback;
    const char* protocol = "TCP4";
};

inline ConnectionRow MakeRow(const RowSpec& spec) {
    ConnectionRow row;
    row.key = QString::fromUtf8(spec.key);
    row.ownerText = QString::fromUtf8(spec.owner);
    row.owners = spec.owners;
    // The first owner stands for the row, and -1 marks a row without owners.
    row.pid = row.owners.empty() ? -1 : row.owners.front().pid;
    row.protocol = QString::fromUtf8(spec.protocol);
    row.state = spec.listening ? QStringLiteral("Listening") : QStringLiteral("Established");
    row.localEndpoint = QStringLiteral("local-") + row.key;
    row.remoteEndpoint = QStringLiteral("remote-") + row.key;
    row.userText = QStringLiteral("1000");
    // Lies between 0 and 99999 and depends on the key alone. Two keys may share a value, so tests
    // should tell rows apart by key.
    row.inode = static_cast<std::uint64_t>(qHash(row.key) % 100000);
    row.listening = spec.listening;
    row.connected = spec.connected;
    row.datagram = spec.datagram;
    row.localIpc = spec.localIpc;
    row.exposure = spec.exposure;
    return row;
}

inline std::vector<SharedConnectionRow> Share(std::initializer_list<RowSpec> specs) {
    std::vector<SharedConnectionRow> rows;
    for (const RowSpec& spec : specs)
        rows.push_back(std::make_shared<ConnectionRow>(MakeRow(spec)));
    return rows;
}

inline std::shared_ptr<CollectionResult> Result(std::vector<SharedConnectionRow> rows,
                                                QString status = QStringLiteral("collected")) {
    auto result = std::make_shared<CollectionResult>();
    result->rows = std::move(rows);
    result->statusText = std::move(status);
    return result;
}

// A pass the test holds until it lets it go; each pass returns the rows it is given.
class HeldPass {
  public:
    std::shared_ptr<CollectionResult> Run() {
        std::unique_lock lock(mutex_);
        // Counted and announced before the wait, so WaitStarted also sees a pass that is still
        // being held.
        ++started_;
        changed_.notify_all();
        // Releases are counted, not just signalled: with hold on, two calls of Release made in
        // advance let the next two passes through and the third waits. Waiting gives up the mutex,
        // so the test can still change the rows, and the result carries those set last.
        changed_.wait(lock, [&] { return !hold_ || released_ > 0; });
        if (hold_) --released_;
        // Passes count from 1, so the initial 0 never throws. The exception comes after the wait,
        // as a failure at the end of a pass.
        if (throwOn_ == started_) throw std::runtime_error("resource error");
        return Result(rows_, QStringLiteral("pass %1").arg(started_));
    }
    CollectionPass AsPass() {
        // Captures this object, which must outlive the collector. The stop token is ignored, so a
        // stop request does not wake a held pass; call Hold(false) or Release before joining.
        return [this](ConnectionCollectorState&, const std::stop_token&) { return Run(); };
    }
    void Hold(bool hold) {
        const std::lock_guard lock(mutex_);
        hold_ = hold;
        changed_.notify_all();
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        ++released_;
        changed_.notify_all();
    }
    void ThrowOn(int pass) {
        const std::lock_guard lock(mutex_);
        throwOn_ = pass;
    }
    void SetRows(std::vector<SharedConnectionRow> rows) {
        const std::lock_guard lock(mutex_);
        rows_ = std::move(rows);
    }
    int Started() {
        const std::lock_guard lock(mutex_);
        return started_;
    }
    // Blocks without running the event loop, so results queued for the test's thread are not
    // delivered meanwhile. Returns false after 10 seconds.
    bool WaitStarted(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [&] { return started_ >= count; });
    }
    // Lets every held pass go, so a page can shut down.
    ~HeldPass() { Hold(false); }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<SharedConnectionRow> rows_;
    int started_ = 0;
    int released_ = 0;
    int throwOn_ = 0;
    bool hold_ = false;
};

}  // namespace kavo::host::linux_client::connections_testing
