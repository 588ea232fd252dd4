#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kavo::host::linux_client {

// What one measurement of a volume gives. Byte counts are never negative.
struct VolumeFigures {
    std::int64_t totalBytes = 0;
    std::int64_t freeBytes = 0;
    std::int64_t availableBytes = 0;  // to the calling user
    std::string name;                 // volume label, UTF-8, may be empty
    std::string rootPath;             // mount point of the volume holding the path, UTF-8
    std::string device;               // raw bytes, may be empty

    bool operator==(const VolumeFigures&) const = default;
};

enum class VolumeProbeStatus : std::int32_t {
    ready = 0,        // figures of the last finished measurement
    pending = 1,      // nothing finished yet, or the running measurement is hung
    unavailable = 2,  // the last finished measurement gave no figures
};

struct VolumeProbeResult {
    VolumeProbeStatus status = VolumeProbeStatus::pending;
    VolumeFigures figures;  // zero and empty unless ready

    bool operator==(const VolumeProbeResult&) const = default;
};

// Measures mounted volumes without ever blocking its caller longer than the caller's budget:
// each measurement runs on a detached thread of its own, so a dead network share or a stuck
// FUSE daemon costs one parked thread, never caller time. Results are kept per path (exactly
// as passed) and reused while fresh. Callers pass the paths they care about, usually mount
// points from ReadMountInfo, and pair the answers with their paths by position.
class VolumeProbe {
  public:
    using Clock = std::chrono::steady_clock;
    using ProbeFunction = std::function<std::optional<VolumeFigures>(const std::string&)>;
    // Runs `body` on a new detached thread; throws std::system_error when none can be made.
    using ThreadStarter = std::function<void(std::function<void()> body)>;

    struct Limits {
        std::size_t maxOutstanding = 64;               // probe threads in flight, all paths
        std::chrono::milliseconds refreshAfter{2000};  // a finished result is reused this long
        std::chrono::milliseconds stuckAfter{5000};    // in flight this long counts as hung
    };

    // What is known of one path; kept until pruned.
    struct Entry {
        bool inFlight = false;
        std::uint64_t startedSerial = 0;
        std::uint64_t completedSerial = 0;
        Clock::time_point startedAt{};
        bool completed = false;
        bool measured = false;
        VolumeFigures figures;
        Clock::time_point completedAt{};
    };

    // Shared by the probe and every probe thread, so that a thread finishing after the probe
    // is gone still finds its state.
    struct Shared {
        Shared(ProbeFunction probeFunction, Limits probeLimits, ThreadStarter threadStarter = {});

        const ProbeFunction probe;  // called on probe threads only
        const Limits limits;
        const ThreadStarter startThread;
        std::mutex mutex;                 // guards everything below
        std::condition_variable changed;  // notified whenever a measurement finishes
        std::map<std::string, Entry> entries;
        std::size_t outstanding = 0;  // equals the entries in flight
    };

    // The process-wide probe: QStorageInfo measurements, limits 64, 2 s and 5 s.
    static VolumeProbe& Instance();

    VolumeProbe(ProbeFunction probe, Limits limits);
    explicit VolumeProbe(std::shared_ptr<Shared> shared);

    // One answer per path, in order, after waiting at most `wait` for the measurements this
    // call started (none are started for results younger than refreshAfter). While a refresh
    // runs the previous result is reported, until the refresh finishes or counts as hung.
    // Calls come from one thread at a time.
    std::vector<VolumeProbeResult> ProbeAll(const std::vector<std::string>& paths,
                                            std::chrono::milliseconds wait);

    // Starts one detached measurement of `path`; false when maxOutstanding are in flight or
    // no thread could be made, and then the entry is as it was. Any other failure restores
    // the entry as well and propagates. The caller holds the mutex.
    static bool StartProbe(const std::shared_ptr<Shared>& shared, const std::string& path,
                           Clock::time_point startedAt);

  private:
    std::shared_ptr<Shared> shared_;
};

// The default measurement, through QStorageInfo; nothing when the path is not a valid, ready
// volume. May block for as long as the file system does.
std::optional<VolumeFigures> ProbeStorageInfo(const std::string& path);

}  // namespace kavo::host::linux_client
