#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "host/linux_client/pages/connections/connection_row.h"
#include "host/linux_client/pages/connections/connection_tables.h"
#include "host/linux_client/pages/connections/socket_owners.h"

// The Connections page's collector thread: it sleeps until the page asks for a pass, reads the
// socket tables, attributes owners, sums the interface counters and hands one bounded result
// back. The page owns the thread and the state below; results reach it through a sink.
namespace kavo::host::linux_client {

// What one pass delivers. A row that is the same as in the previous result is the same shared
// row, so equal pointers mean equal rows.
struct CollectionResult {
    std::vector<SharedConnectionRow> rows;
    std::uint64_t receivedBytes = 0;
    std::uint64_t transmittedBytes = 0;
    bool interfaceCountersValid = false;
    QString statusText;
    bool limitReached = false;
};

// The last status line made and what it was made from; the same inputs give the same line.
struct KeptConnectionsStatus {
    std::size_t tablesOpened = 0;
    bool procfsReadable = false;
    bool limitReached = false;
    QString text;  // empty until the first pass
};

// The state the page and its collector thread share. `passRequested` and `requestGeneration`
// are guarded by `collectorMutex`; the owner cache, the scan time and the table reader belong to
// the collector thread alone.
struct ConnectionCollectorState {
    std::mutex collectorMutex;
    std::condition_variable_any collectorWake;
    bool passRequested = false;
    std::uint64_t requestGeneration = 0;
    std::atomic<bool> collectorFailed{false};
    SocketOwnerCache ownerCache;
    std::chrono::steady_clock::time_point nextOwnerScan{};
    ConnectionSources sources;
    ConnectionLimits limits;
    SocketTableReader tableReader;
    // The texts a pass writes into rows and its status line. The translator is installed once,
    // before any page is built, so they are translated at the first pass and kept: a warm pass
    // translates, and so allocates, none of them.
    std::optional<ConnectionTexts> texts;
    KeptConnectionsStatus status;

    // Asks for a pass; any number of requests before the collector takes the flag make one.
    void RequestPass();
    // Withdraws the pending request and makes every pass already under way stale.
    void CancelRequests();
    // False for a result whose pass began before the latest cancellation.
    bool IsCurrentGeneration(std::uint64_t generation);
};

// Where the collector thread hands its work to the page (queued calls on the GUI thread).
class ConnectionResultSink {
  public:
    virtual ~ConnectionResultSink() = default;
    virtual void PostResult(std::uint64_t generation, std::shared_ptr<CollectionResult> result) = 0;
    // The thread has ended after an exception; no further passes run.
    virtual void PostFailure() = 0;
};

// One pass at monotonic time `now`; empty when a stop was requested on the way.
std::shared_ptr<CollectionResult> RunCollectionPass(ConnectionCollectorState& state,
                                                    const std::stop_token& stop,
                                                    std::chrono::steady_clock::time_point now);

using CollectionPass = std::function<std::shared_ptr<CollectionResult>(
    ConnectionCollectorState& state, const std::stop_token& stop)>;

// The thread body: waits for requests and runs one pass per taken request until a stop is
// requested. An exception ends it with `collectorFailed` set and one failure notice posted.
void RunConnectionCollector(ConnectionCollectorState& state, std::stop_token stop,
                            ConnectionResultSink& sink);
// The same with another pass in place of RunCollectionPass.
void RunConnectionCollector(ConnectionCollectorState& state, std::stop_token stop,
                            ConnectionResultSink& sink, const CollectionPass& pass);

}  // namespace kavo::host::linux_client
