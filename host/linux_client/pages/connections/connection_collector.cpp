/*
 * Runs the collector thread's loop and the work of one pass. Requests arrive as a flag set under
 * the mutex; the loop takes the flag, notes the current generation, runs the pass unlocked and
 * posts the result with that generation, so the receiver can drop it after a cancellation. A pass
 * reads and merges the socket tables, attributes owners, adds interface totals and picks the
 * status line, in that order, because the status depends on what the earlier steps found.
 */
#include "host/linux_client/pages/connections/connection_collector.h"

#include <array>
#include <utility>

#include "host/linux_client/pages/connections/connection_classification.h"
#include "host/linux_client/pages/connections/connection_tables.h"
#include "providers/network/socket_tables.h"

namespace kavo::host::linux_client {

void ConnectionCollectorState::RequestPass() {
    {
        // The flag changes under the mutex the waiter holds while testing it, so a request cannot
        // slip in between that test and the sleep and be lost.
        const std::lock_guard lock(collectorMutex);
        passRequested = true;
    }
    collectorWake.notify_one();
}

void ConnectionCollectorState::CancelRequests() {
    const std::lock_guard lock(collectorMutex);
    // The new number makes a running pass stale without interrupting it: a pass taken at
    // generation 4 still posts 4, which no longer matches 5.
    ++requestGeneration;
    passRequested = false;
}

bool ConnectionCollectorState::IsCurrentGeneration(std::uint64_t generation) {
    const std::lock_guard lock(collectorMutex);
    return generation == requestGeneration;
}

std::shared_ptr<CollectionResult> RunCollectionPass(ConnectionCollectorState& state,
                                                    const std::stop_token& stop,
                                                    std::chrono::steady_clock::time_point now) {
    // Decided once from the caller's `now`, so the same answer governs both the owner scan and the
    // later update of its due time.
    const bool scanDue = now >= state.nextOwnerScan;
    const std::filesystem::path& procRoot = state.sources.procRoot;
    const std::size_t mostRows = state.limits.mostRows;
    if (!state.texts) state.texts = ConnectionTexts::Translated();
    const ConnectionTexts& texts = *state.texts;
    std::array<SocketTable, kSocketTableCount>& tables =
        state.tableReader.Read(procRoot, stop, texts, mostRows);
    if (stop.stop_requested()) return nullptr;

    std::size_t opened = 0;
    for (const SocketTable& table : tables) opened += table.opened ? 1 : 0;
    MergedRows merged = MergeSocketTables(tables, mostRows);
    AttributeSocketOwners(merged.rows, stop, state.ownerCache, scanDue, procRoot, state.limits);
    if (stop.stop_requested()) return nullptr;

    auto result = std::make_shared<CollectionResult>();
    result->limitReached = merged.limitReached || state.ownerCache.limitReached;
    const std::optional<providers::MachineInterfaceTotals> totals =
        providers::ReadInterfaceTotals(procRoot, state.sources.sysRoot, stop);
    // Missing totals end the pass without a result, whereas totals marked not valid still travel
    // on with their flag.
    if (!totals || stop.stop_requested()) return nullptr;
    result->receivedBytes = totals->receivedBytes;
    result->transmittedBytes = totals->transmittedBytes;
    result->interfaceCountersValid = totals->valid;
    KeptConnectionsStatus& status = state.status;
    // Composed again only when an input differs; otherwise the result takes the kept text.
    if (status.text.isEmpty() || status.tablesOpened != opened ||
        status.procfsReadable != state.ownerCache.procfsReadable ||
        status.limitReached != result->limitReached) {
        status = {opened, state.ownerCache.procfsReadable, result->limitReached,
                  ComposeConnectionsStatus(opened, state.ownerCache.procfsReadable,
                                           result->limitReached)};
    }
    result->statusText = status.text;
    // An empty pass leaves the time alone, so the next pass with sockets walks at once.
    if (scanDue && !merged.rows.empty()) {
        state.nextOwnerScan = now + state.limits.ownerScanInterval;
    }
    result->rows = std::move(merged.rows);
    return result;
}

void RunConnectionCollector(ConnectionCollectorState& state, std::stop_token stop,
                            ConnectionResultSink& sink) {
    RunConnectionCollector(state, std::move(stop), sink,
                           [](ConnectionCollectorState& shared, const std::stop_token& token) {
                               return RunCollectionPass(shared, token,
                                                        std::chrono::steady_clock::now());
                           });
}

void RunConnectionCollector(ConnectionCollectorState& state, std::stop_token stop,
                            ConnectionResultSink& sink, const CollectionPass& pass) {
    try {
        std::unique_lock lock(state.collectorMutex);
        for (;;) {
            if (stop.stop_requested()) return;
            if (!state.collectorWake.wait(lock, stop, [&] { return state.passRequested; })) {
                return;
            }
            // Read in the same locked section that clears the flag. A request made during the pass
            // sets the flag again and leads to another pass.
            const std::uint64_t generation = state.requestGeneration;
            state.passRequested = false;
            lock.unlock();
            std::shared_ptr<CollectionResult> result = pass(state, stop);
            lock.lock();
            // A pass that saw a stop request is discarded; the page is going away.
            if (result && !stop.stop_requested()) {
                // Posting happens unlocked, so a sink that calls IsCurrentGeneration or
                // RequestPass directly does not deadlock on this non-recursive mutex.
                lock.unlock();
                sink.PostResult(generation, std::move(result));
                lock.lock();
            }
            result.reset();
        }
    } catch (...) {
        // Unwinding has already released the lock here, and the flag is set before the notice goes
        // out.
        state.collectorFailed.store(true);
        try {
            sink.PostFailure();
        } catch (...) {
            // Nothing is left to report through.
        }
    }
}

}  // namespace kavo::host::linux_client
