// The eBPF counters on this machine's kernel: skipped, with the reason, where the kernel or the
// cgroup tree refuses.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "providers/network/cgroup_network_attribution.h"

namespace kavo::providers {
namespace {

// 1 << 20 is 1048576 bytes, or 1 MiB.
constexpr std::size_t kPayload = 1 << 20;

// The mount point of the first cgroup2 file system of /proc/self/mountinfo.
std::string UnifiedMount() {
    std::ifstream in("/proc/self/mountinfo");
    std::string line;
    while (std::getline(in, line)) {
        // A mountinfo line may carry a varying number of optional fields, and " - " marks their
        // end. The file system type is the first word after it.
        const std::size_t separator = line.find(" - ");
        if (separator == std::string::npos) continue;
        std::istringstream tail(line.substr(separator + 3));
        std::string type;
        tail >> type;
        if (type != "cgroup2") continue;
        std::istringstream head(line.substr(0, separator));
        std::string field;
        // The mount point is the fifth field, after the mount ID, parent ID, device and root. The
        // empty body is enough, as each pass overwrites `field`.
        for (int i = 0; i < 5 && head >> field; ++i) {
        }
        return field;
    }
    return {};
}

// Sends 1 MiB from one loopback socket to another, both in the calling process.
bool SendOverLoopback() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays 0, so the kernel picks a free one. getsockname then writes it back into
    // `address` for the connect below.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        return false;
    }
    // With the listener's backlog, connect completes before accept is called, so one thread can
    // play both ends.
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    if (client < 0 || ::connect(client, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        return false;
    }
    const int server = ::accept(listener, nullptr, nullptr);
    if (server < 0) return false;
    std::vector<char> buffer(kPayload, 'k');
    std::size_t sent = 0;
    std::size_t received = 0;
    // Both calls are non-blocking because the same thread sends and receives: a blocking send
    // would hang once the socket buffers were full. A call that would block returns -1 and the
    // loop tries again. Received bytes overwrite the send buffer, which does no harm since the
    // content is not compared.
    while (received < kPayload) {
        if (sent < kPayload) {
            const ssize_t n = ::send(client, buffer.data() + sent,
                                     std::min<std::size_t>(65536, kPayload - sent), MSG_DONTWAIT);
            if (n > 0) sent += static_cast<std::size_t>(n);
        }
        const ssize_t n = ::recv(server, buffer.data(), 65536, MSG_DONTWAIT);
        if (n > 0) received += static_cast<std::size_t>(n);
        // Zero means the peer closed early, so the rest of the payload can never arrive.
        if (n == 0) return false;
    }
    ::close(server);
    ::close(client);
    ::close(listener);
    return true;
}

SampledProcess InCgroup(const std::string& path) {
    SampledProcess sample;
    sample.process.key = core::ProcessKey{1, 1, {}};
    sample.process.linuxCgroup.status = core::ObservedValueStatus::valid;
    sample.process.linuxCgroup.value = path;
    return sample;
}

// Takes one sample to attach the counters, lets a child make its transfer inside the new cgroup,
// and takes a second sample whose rate must cover that traffic.
TEST(CgroupBpfOnLinux, CountsLoopbackTrafficOfANewCgroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a cgroup and load eBPF programs";
    const std::string mount = UnifiedMount();
    if (mount.empty()) GTEST_SKIP() << "no cgroup2 file system in /proc/self/mountinfo";
    const std::string name = "kavo-test-" + std::to_string(::getpid());
    const std::string folder = mount + "/" + name;
    if (::mkdir(folder.c_str(), 0755) != 0) {
        GTEST_SKIP() << "the cgroup tree at " << mount
                     << " is not writable: " << std::strerror(errno);
    }
    // Removes the cgroup on each way out, including skips and failed assertions. rmdir succeeds
    // only once no process is left inside. Being declared before the accounting, it runs after the
    // accounting has been destroyed.
    struct Cleanup {
        std::string folder;
        ~Cleanup() { ::rmdir(folder.c_str()); }
    } cleanup{folder};

    CgroupBpfNetworkAccounting accounting(mount);
    std::vector<SampledProcess> processes = {InCgroup("/" + name)};
    core::SampleRequest request;
    request.sequence = 1;
    request.cadence = 1'000'000'000;
    request.elapsed = 1'000'000'000;
    CgroupBpfCollectOutcome outcome = CollectCgroupBpfNetwork(accounting, processes, request, 1);
    // Two refusals are told apart: here the programs could not be loaded, and below they loaded
    // but could not be attached.
    if (accounting.state != CgroupBpfState::active) {
        GTEST_SKIP() << "the kernel refused the eBPF counters: " << accounting.detailText;
    }
    if (outcome.capability.status != core::CapabilityStatus::supported) {
        GTEST_SKIP() << "the kernel refused to attach the counters: " << outcome.capability.source;
    }

    // The pipe holds the child back until it has been moved. A socket belongs to the cgroup its
    // creator is in when it is made, so the sockets must not exist before the move.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        char go = 0;
        ::close(ready[1]);
        // If the parent goes away without writing, read returns 0 and the child exits with 1.
        // Closing its own write end first is what makes that end visible.
        const bool moved = ::read(ready[0], &go, 1) == 1 && go == 'y';
        ::_exit(moved && SendOverLoopback() ? 0 : 1);
    }
    ::close(ready[0]);
    {
        // Writing a process ID to cgroup.procs moves that process. The flush forces the write now,
        // so the stream's state tells whether the kernel accepted it.
        std::ofstream procs(folder + "/cgroup.procs");
        procs << child << std::flush;
        ::write(ready[1], procs ? "y" : "n", 1);
    }
    ::close(ready[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the loopback transfer failed";

    // The request still claims one second elapsed, so the rate equals the byte difference however
    // long the transfer took.
    request.sequence = 2;
    outcome = CollectCgroupBpfNetwork(accounting, processes, request, 2);
    const core::ObservedValue<double>& rate = processes[0].process.networkBytesPerSecond;
    ASSERT_TRUE(core::HasUsableFiniteValue(rate)) << static_cast<int>(rate.status);
    // The bound is 2 x 1048576 = 2097152. Packet headers may push the count above it, hence no
    // exact comparison.
    EXPECT_GE(*rate.value, 2.0 * kPayload) << "1 MiB sent and 1 MiB received in one second";

    // Steady state: one stat and one map lookup per sampled cgroup.
    const std::set<std::string> wanted = {"/" + name};
    constexpr int kRounds = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        SyncCgroupAttachments(accounting, wanted);
        CgroupErrnoMap failures;
        accounting.ReadCounters(failures);
    }
    // The mean is over rounds times cgroups, here 2000 x 1. It is reported and not asserted, since
    // it depends on the machine.
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        (kRounds * static_cast<double>(wanted.size()));
    RecordProperty("perCgroupSyncAndReadNs", std::to_string(static_cast<long>(ns)));
    std::cout << "per-cgroup synchronisation and counter read: " << static_cast<long>(ns)
              << " ns; counted " << static_cast<long>(*rate.value) << " bytes" << std::endl;
    accounting.Close();
}

}  // namespace
}  // namespace kavo::providers
