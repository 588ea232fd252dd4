// Publishing a 500-process snapshot through the remote viewer host on loopback: the content
// projection alone, the whole Publish with the server on and no viewer, and with four paired
// phones watching. Median thread CPU time per publication; the phones' reading and the event
// loop's socket writes are not timed.
#include <time.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/remote/performance_projection.h"
#include "core/remote/snapshot_server_content.h"
#include "host/linux_client/remote/linux_remote_server.h"
#include "host/linux_client/remote/linux_remote_text.h"
#include "tests/host/linux_client/remote/remote_phone_session.h"
#include "tests/support/scratch_dir.h"

namespace {

using namespace kavo::core;
using namespace kavo::host::linux_client;

constexpr int kRounds = 400;
constexpr int kProcesses = 500;
constexpr int kViewers = 4;

// Counts CPU time of the calling thread alone, so waiting and work done on other threads are left
// out. A span must start and end on the same thread for the difference to mean anything.
double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

ObservedValue<double> Valid(double x) { return MakeObservedDouble(ValueProvenance{}, x); }
ObservedValue<std::uint64_t> Count(std::uint64_t x) {
    ObservedValue<std::uint64_t> v;
    v.status = ObservedValueStatus::valid;
    v.value = x;
    return v;
}

// Everything but the generation, the sample time and the processes' CPU figures is the same for
// each call, so successive snapshots differ much as samples of a steady machine would.
std::shared_ptr<SystemSnapshot> BenchSnapshot(std::uint64_t generation) {
    auto s = std::make_shared<SystemSnapshot>();
    s->generation = generation;
    // The generation is widened before the multiplication, so the product is computed in 64 bits;
    // consecutive snapshots lie 1'000'000'000 apart.
    s->sampledAt = static_cast<std::int64_t>(generation) * 1'000'000'000;
    s->system.logicalProcessorCount = 16;
    s->system.cpuPercent = Valid(35);
    s->system.cpuKernelPercent = Valid(5);
    s->system.physicalMemoryTotalBytes = Count(32ull << 30);
    s->system.physicalMemoryInUseBytes = Count(12ull << 30);
    const DeviceKind kinds[] = {DeviceKind::cpu, DeviceKind::memory, DeviceKind::disk,
                                DeviceKind::network};
    for (int d = 0; d < 4; ++d) {
        DeviceSnapshot device;
        device.key.kind = kinds[d];
        device.key.id = "device" + std::to_string(d);
        device.name = "Device " + std::to_string(d);
        device.utilizationPercent = Valid(d * 3.5);
        s->devices.push_back(std::move(device));
    }
    for (int p = 0; p < kProcesses; ++p) {
        ProcessSnapshot process;
        process.key.pid = static_cast<std::uint32_t>(1000 + p * 7);
        process.name = "process-" + std::to_string(p);
        // Adding the generation shifts the CPU figures from one snapshot to the next, so no two
        // neighbours are alike: process 0 has 1 / 3 = 0.33 at generation 1 and 0.67 at generation
        // 2. The pattern repeats after 101 generations.
        process.cpuPercent = Valid((p * 37 + static_cast<int>(generation)) % 101 / 3.0);
        process.residentMemoryBytes = Count(1'000'000ull * (p + 1));
        process.threadCount = 4;
        s->processes.push_back(std::move(process));
    }
    return s;
}

remote::RemoteHostInfo Info() {
    remote::RemoteHostInfo info;
    info.hostName = "bench";
    info.operatingSystem = "Linux Version 6";
    info.appVersion = "1.1.1";
    info.sampleIntervalSeconds = 1;
    // The same pid as the first process in BenchSnapshot, so the host finds itself in the list.
    info.processId = 1000;
    return info;
}

// Takes a copy because nth_element reorders it. The input must not be empty, since element 0 would
// then be read. For an even count it returns the upper middle value: {4, 1, 3, 2} gives index 2,
// which is 3.
double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Snapshots are built ahead, so only the publication is timed.
std::vector<std::shared_ptr<SystemSnapshot>> Snapshots() {
    std::vector<std::shared_ptr<SystemSnapshot>> all;
    // Generations start at 1; main uses generation 0 just to obtain the device list.
    for (int round = 0; round < kRounds; ++round) all.push_back(BenchSnapshot(round + 1));
    return all;
}

// The baseline: the content is updated directly, with no server, socket or viewer involved. The
// text is declared before the projection and the content because both are given its address.
double ProjectionMs(const std::vector<DeviceSnapshot>& shown) {
    LinuxRemoteText text;
    remote::StandardPerformanceProjection projection(&text);
    remote::SnapshotServerContent content(&projection, &text);
    std::vector<double> millis;
    const std::vector<std::shared_ptr<SystemSnapshot>> snapshots = Snapshots();
    for (const auto& snapshot : snapshots) {
        const double start = ThreadCpuMs();
        // Info() is built inside the timed span here and in PublishMs alike, so its small cost
        // does not skew the comparison between the two.
        content.Update(snapshot, Info(), shown);
        millis.push_back(ThreadCpuMs() - start);
    }
    return Median(millis);
}

// Serves both measurements: with an empty `links` it gives the cost without viewers, and with the
// phones' links the cost of being watched. It must run on the thread that owns the server's event
// loop, because it drives that loop between publications.
double PublishMs(LinuxRemoteServer& server, const std::vector<DeviceSnapshot>& shown,
                 std::vector<std::unique_ptr<testing::PhoneLink>>& links) {
    std::vector<double> millis;
    // The snapshots stay referenced here, as the window keeps its current one, so freeing the
    // previous sample is not counted in either figure.
    const std::vector<std::shared_ptr<SystemSnapshot>> snapshots = Snapshots();
    for (const auto& snapshot : snapshots) {
        // A second reference, made before the clock starts. Moving it into Publish leaves the one
        // in `snapshots` intact.
        std::shared_ptr<const SystemSnapshot> published = snapshot;
        const double start = ThreadCpuMs();
        server.Publish(std::move(published), Info(), shown);
        millis.push_back(ThreadCpuMs() - start);
        // The phones read what arrived, so no viewer falls behind.
        QCoreApplication::processEvents();
        for (auto& link : links) {
            // Reading and then discarding also keeps the phones' own buffers from growing over 400
            // rounds.
            link->Read();
            link->DiscardBuffered();
        }
    }
    return Median(millis);
}

}  // namespace

// Measures in a fixed order: the projection, the server without viewers, then the same server with
// four phones. The environment is set before QApplication is created, because Qt picks its
// platform plugin at that point.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Declared before the server, whose files lie inside it, so it is destroyed after the server.
    kavo::test_support::ScratchDir dir;
    // No bus here: nothing is announced on the network while the bench pairs its phones.
    const std::string nowhere = "unix:path=" + (dir.path() / "no_bus").string();
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", nowhere.c_str(), 1);
    QApplication app(argc, argv);

    // The devices do not depend on the generation, so this one list matches the devices of all the
    // snapshots published later.
    const std::vector<DeviceSnapshot> shown = BenchSnapshot(0)->devices;
    const double projection = ProjectionMs(shown);

    const RemoteListenAddress where = testing::FreeLoopbackPorts();
    LinuxRemoteServer server(dir.path() / "remote", CurrentProcessStoreOwner(), where);
    server.Synchronize(true);
    // Stops here because a server that is not listening would make the "no viewer" figure describe
    // something else.
    if (!server.IsListening()) {
        std::fprintf(stderr, "the server does not listen\n");
        return 1;
    }
    std::vector<std::unique_ptr<testing::PhoneLink>> links;
    // Has to run before the phones connect, as it is the value subtracted from the watched figure
    // below.
    const double alone = PublishMs(server, shown, links);

    std::vector<std::unique_ptr<testing::OpenSslPhone>> phones;
    for (int v = 0; v < kViewers; ++v) {
        std::string id(32, '0');
        // Gives the four phones distinct ids of 32 characters, ending in '1' to '4'. The second
        // constructor argument differs too, from 0x41 to 0x44.
        id[31] = static_cast<char>('1' + v);
        phones.push_back(std::make_unique<testing::OpenSslPhone>(id, 0x41 + v));
        if (!testing::PairPhone(server, *phones.back(), where.mainPort)) {
            std::fprintf(stderr, "phone %d did not pair\n", v);
            return 1;
        }
        links.push_back(std::make_unique<testing::PhoneLink>(where.mainPort));
        // Anything but three returned items counts as a failed session and ends the bench, rather
        // than timing fewer viewers than reported.
        if (testing::OpenSession(*phones.back(), *links.back()).size() != 3) {
            std::fprintf(stderr, "phone %d did not connect\n", v);
            return 1;
        }
    }
    // Confirms that the server itself counts all four viewers, since the division by kViewers
    // below depends on it.
    if (server.Status().viewers.size() != kViewers) {
        std::fprintf(stderr, "%zu viewers instead of %d\n", server.Status().viewers.size(),
                     kViewers);
        return 1;
    }
    const double watched = PublishMs(server, shown, links);
    // Spreads the extra cost evenly: 0.50 ms watched against 0.30 ms alone gives 0.05 ms per
    // viewer. Noise can make it slightly negative when the two medians are close.
    const double perViewer = (watched - alone) / kViewers;
    std::printf("rounds %d, processes %d, viewers %d, 4 viewers %.4f ms\n", kRounds, kProcesses,
                kViewers, watched);
    std::printf("publish: projection %.4f ms, no viewer %.4f ms, per viewer %.4f ms\n", projection,
                alone, perViewer);
    // Called while the application object, the links and the scratch folder still exist; they are
    // destroyed when main returns.
    server.Shutdown();
    return 0;
}
