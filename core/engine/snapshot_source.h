#pragma once

#include <cstdint>
#include <memory>
#include <stop_token>

namespace kavo::core {

struct SystemSnapshot;

// What the sampling engine asks of the snapshot source for one collection attempt.
struct SampleRequest {
    std::uint64_t sequence = 0;       // attempt number since the engine was made, from 1
    std::int64_t cadence = 0;         // ns, never 0
    std::int64_t elapsed = 0;         // ns since the previous attempt started
    bool resetBaselines = false;      // forget rate counters before collecting
    std::stop_token stopToken;        // polled between collection stages
};

class ISnapshotSource {
public:
    virtual ~ISnapshotSource() = default;
    // A complete new snapshot that nobody else references, or null; may throw.
    virtual std::shared_ptr<SystemSnapshot> Collect(const SampleRequest& request) = 0;
    // Forgets the previous-sample counters so that no rate spans a gap.
    virtual void ResetBaselines() = 0;
};

}  // namespace kavo::core
