/*
 * Measures volumes on detached threads and gives the caller whatever is known when its waiting
 * time is up. ProbeAll starts measurements through StartProbe, waits on the condition variable and
 * reads its answers from the entry map, which RunMeasurement fills from the probe threads. The two
 * sides meet only in Shared, which each thread keeps alive through its own shared_ptr, and its
 * mutex guards the map and the count. Serial numbers tie a waiting call to the measurements it
 * started.
 */
#include "host/linux_client/volumes/volume_probe.h"

#include <QByteArray>
#include <QStorageInfo>
#include <QString>
#include <algorithm>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>

namespace kavo::host::linux_client {

namespace {

// The map is pruned only once it holds more paths than callers plausibly ask about.
constexpr std::size_t kPruneAbove = 256;

// Nobody joins the thread, so `body` must own all it uses.
void StartDetachedThread(std::function<void()> body) { std::thread(std::move(body)).detach(); }

// The body of one probe thread. The measurement runs without the lock; only its bookkeeping
// takes it.
void RunMeasurement(const std::shared_ptr<VolumeProbe::Shared>& shared, const std::string& path) {
    std::optional<VolumeFigures> figures;
    try {
        figures = shared->probe(path);
    } catch (...) {
        // An exception leaving a thread's body would end the program through std::terminate, so a
        // throwing probe counts as one without figures.
        figures.reset();
    }
    const std::lock_guard lock(shared->mutex);
    // Entries in flight are never pruned, so the path is still there.
    const auto found = shared->entries.find(path);
    if (found != shared->entries.end()) {
        VolumeProbe::Entry& entry = found->second;
        entry.inFlight = false;
        entry.completed = true;
        // ProbeAll starts no second measurement of a path in flight, so this is still the serial
        // this thread was started under.
        entry.completedSerial = entry.startedSerial;
        entry.measured = figures.has_value();
        // Replaced as a whole, so a failed measurement leaves no older figures behind.
        entry.figures = figures ? std::move(*figures) : VolumeFigures{};
        entry.completedAt = VolumeProbe::Clock::now();
    }
    // Frees the slot taken in StartProbe, whether the probe succeeded or not.
    --shared->outstanding;
    shared->changed.notify_all();
}

// Qt reports an unknown size as -1, which becomes 0 here.
std::int64_t NonNegative(qint64 bytes) { return std::max<qint64>(bytes, 0); }

}  // namespace

VolumeProbe::Shared::Shared(ProbeFunction probeFunction, Limits probeLimits,
                            ThreadStarter threadStarter)
    : probe(std::move(probeFunction)),
      limits(probeLimits),
      startThread(threadStarter ? std::move(threadStarter) : ThreadStarter(StartDetachedThread)) {}

VolumeProbe& VolumeProbe::Instance() {
    static VolumeProbe instance(ProbeStorageInfo, Limits{});
    return instance;
}

VolumeProbe::VolumeProbe(ProbeFunction probe, Limits limits)
    : VolumeProbe(std::make_shared<Shared>(std::move(probe), limits)) {}

VolumeProbe::VolumeProbe(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

bool VolumeProbe::StartProbe(const std::shared_ptr<Shared>& shared, const std::string& path,
                             Clock::time_point startedAt) {
    if (shared->outstanding >= shared->limits.maxOutstanding) return false;
    Entry& entry = shared->entries[path];
    const Clock::time_point previousStart = entry.startedAt;
    ++entry.startedSerial;
    entry.inFlight = true;
    entry.startedAt = startedAt;
    // All bookkeeping is done before the thread exists. The caller's lock keeps a fast thread from
    // recording its result too early.
    ++shared->outstanding;
    const auto undo = [&] {
        --entry.startedSerial;
        entry.inFlight = false;
        entry.startedAt = previousStart;
        --shared->outstanding;
    };
    // Whatever fails here (no thread, or no memory for the copies the thread owns), the
    // entry must not stay in flight without a thread: it would be pending for ever and hold
    // one of the slots.
    try {
        // The thread gets its own copies of the pointer and the path, because it may outlive both
        // the call and the probe.
        shared->startThread([shared, path] { RunMeasurement(shared, path); });
    } catch (const std::system_error&) {
        undo();
        return false;
    } catch (...) {
        undo();
        throw;
    }
    return true;
}

std::vector<VolumeProbeResult> VolumeProbe::ProbeAll(const std::vector<std::string>& paths,
                                                     std::chrono::milliseconds wait) {
    Shared& shared = *shared_;
    // Serves the freshness test and the deadline alike, so time spent starting threads counts
    // against the caller's budget.
    const Clock::time_point t0 = Clock::now();
    std::unique_lock lock(shared.mutex);

    std::vector<std::pair<const std::string*, std::uint64_t>> started;
    for (const std::string& path : paths) {
        // A std::map reference survives later insertions, and StartProbe changes this same entry,
        // so the serial read after it is the new one.
        const Entry& entry = shared.entries[path];
        const bool fresh = entry.completed && t0 - entry.completedAt < shared.limits.refreshAfter;
        // A path already in flight is not waited for, so a hung volume does not use up the budget
        // of every call. A path listed twice is also started only once.
        if (fresh || entry.inFlight) continue;
        if (StartProbe(shared_, path, t0)) started.emplace_back(&path, entry.startedSerial);
    }

    if (!started.empty()) {
        // Waiting releases the mutex so that probe threads can store results. If serial 4 was
        // started while 3 is the last completed, the wait lasts until 4 or the deadline; a timeout
        // simply goes on to read what is there.
        shared.changed.wait_until(lock, t0 + wait, [&] {
            return std::all_of(started.begin(), started.end(), [&](const auto& pair) {
                const auto found = shared.entries.find(*pair.first);
                return found == shared.entries.end() ||
                       found->second.completedSerial >= pair.second;
            });
        });
    }

    const Clock::time_point t1 = Clock::now();
    std::vector<VolumeProbeResult> results;
    results.reserve(paths.size());
    for (const std::string& path : paths) {
        // Added before anything can skip the path, so answers keep the positions of `paths`.
        VolumeProbeResult& result = results.emplace_back();
        // An entry can vanish only if an overlapping call pruned it while this one waited.
        const auto found = shared.entries.find(path);
        if (found == shared.entries.end()) continue;
        const Entry& entry = found->second;
        // With a limit of 5 s, a refresh running for 3 s still reports the previous figures, while
        // one running for 5 s reports pending.
        const bool hung = entry.inFlight && t1 - entry.startedAt >= shared.limits.stuckAfter;
        if (!entry.completed || hung) continue;
        result.status = entry.measured ? VolumeProbeStatus::ready : VolumeProbeStatus::unavailable;
        result.figures = entry.figures;
    }

    if (shared.entries.size() > kPruneAbove) {
        // The views point into the caller's strings, which outlive this set.
        const std::unordered_set<std::string_view> asked(paths.begin(), paths.end());
        std::erase_if(shared.entries, [&](const auto& item) {
            return !item.second.inFlight && !asked.contains(item.first);
        });
    }
    return results;
}

std::optional<VolumeFigures> ProbeStorageInfo(const std::string& path) {
    const QStorageInfo info(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())));
    if (!info.isValid() || !info.isReady()) return std::nullopt;
    const QByteArray name = info.name().toUtf8();
    const QByteArray rootPath = info.rootPath().toUtf8();
    // Kept as the bytes Qt gives, with no conversion through QString.
    const QByteArray device = info.device();
    return VolumeFigures{NonNegative(info.bytesTotal()),
                         NonNegative(info.bytesFree()),
                         NonNegative(info.bytesAvailable()),
                         name.toStdString(),
                         rootPath.toStdString(),
                         device.toStdString()};
}

}  // namespace kavo::host::linux_client
