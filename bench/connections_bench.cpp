// The Connections page's collector on this machine with 10,000 loopback TCP sockets of its own
// (5,000 connected pairs): a pass between owner walks per socket line, the descriptor walk per
// descriptor examined, and the collector thread's CPU share when the page asks once a second.
// Beside them what the kernel alone costs: the table files read with nothing parsed, a descriptor
// directory listed, one descriptor link read. Then the page's side on the GUI thread: applying a
// 20,000-row result that is unchanged, and one with 1 % of its rows changed, to a shown page.
// The sockets are held by a child that sleeps, as a server holds its clients' between requests:
// the owner walk is measured reading every descriptor, and remembering each process's sockets
// from the walk before, when only the processes that ran since are read again.
// The last line is the summary that tooling reads.
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "host/linux_client/pages/connections/connection_collector.h"
#include "host/linux_client/pages/connections/connections_table_model.h"
#include "host/linux_client/pages/connections/connections_widget.h"
#include "host/linux_client/pages/connections/connections_widget_impl.h"
#include "providers/network/socket_tables.h"

namespace {
std::atomic<long> allocationCount{0};
}  // namespace

// Every heap allocation of the program is counted, so the bench can tell what a quiet pass
// allocates. Qt's containers allocate with malloc, C++ code with operator new.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* pointer, std::size_t size);
extern "C" void* malloc(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* pointer, std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
void* operator new(std::size_t size) {
    if (void* pointer = std::malloc(size ? size : 1)) return pointer;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* pointer) noexcept { std::free(pointer); }
void operator delete[](void* pointer) noexcept { std::free(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { std::free(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { std::free(pointer); }

namespace {

using namespace kavo::host::linux_client;
using Clock = std::chrono::steady_clock;

constexpr int kPairs = 5000;
constexpr int kSteadyPasses = 20;
constexpr int kWalks = 5;
constexpr int kRefreshPasses = 10;

double CpuSeconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

double KernelSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_stime.tv_usec) / 1e6;
}

// The floor of a pass: the five table files read line by line, nothing parsed. Returns the
// number of lines.
std::size_t ReadTablesOnly(std::vector<char>& buffer) {
    std::size_t count = 0;
    for (const char* name : {"tcp", "tcp6", "udp", "udp6", "unix"}) {
        kavo::providers::ProcLineReader lines(std::filesystem::path("/proc/net") / name, buffer);
        std::string_view line;
        while (lines.Next(line)) ++count;
    }
    return count;
}

// The floors of a walk on the descriptor directory of the sockets' holder (`pid`, or this program
// when it is 0): the CPU per entry of listing it, and per call of reading one link.
struct WalkFloors {
    double listUsPerFd = 0;
    double readlinkUs = 0;
};

WalkFloors MeasureWalkFloors(int rounds, pid_t pid) {
    WalkFloors floors;
    const std::string path =
        pid > 0 ? "/proc/" + std::to_string(pid) + "/fd" : std::string("/proc/self/fd");
    const int directory = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return floors;
    std::vector<char> listing(32768);
    std::vector<std::string> names;
    std::size_t listed = 0;
    double cpu = ThreadCpuSeconds();
    for (int round = 0; round < rounds; ++round) {
        ::lseek(directory, 0, SEEK_SET);
        for (;;) {
            const ssize_t got = ::getdents64(directory, listing.data(), listing.size());
            if (got <= 0) break;
            for (ssize_t offset = 0; offset < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(listing.data() + offset);
                offset += entry->d_reclen;
                if (entry->d_name[0] == '.') continue;
                ++listed;
                if (round == 0) names.emplace_back(entry->d_name);
            }
        }
    }
    floors.listUsPerFd = listed > 0 ? (ThreadCpuSeconds() - cpu) * 1e6 / listed : 0;
    char target[128];
    std::size_t links = 0;
    cpu = ThreadCpuSeconds();
    for (int round = 0; round < rounds; ++round) {
        for (const std::string& name : names) {
            ::readlinkat(directory, name.c_str(), target, sizeof target);
            ++links;
        }
    }
    floors.readlinkUs = links > 0 ? (ThreadCpuSeconds() - cpu) * 1e6 / links : 0;
    ::close(directory);
    return floors;
}

// Room for every socket and the program's own descriptors; false when the limit stays too low.
bool RaiseDescriptorLimit(rlim_t wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
    if (limit.rlim_cur >= wanted) return true;
    if (limit.rlim_max < wanted) limit.rlim_max = wanted;  // succeeds only with the privilege
    limit.rlim_cur = wanted;
    if (::setrlimit(RLIMIT_NOFILE, &limit) == 0) return true;
    ::getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    return ::setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= wanted;
}

// Connected loopback pairs: each connect completes in the listener's backlog and is accepted
// at once.
std::vector<int> OpenLoopbackPairs(int pairs) {
    std::vector<int> sockets;
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 128) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("listener");
        return sockets;
    }
    sockets.push_back(listener);
    for (int i = 0; i < pairs; ++i) {
        const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (client < 0 ||
            ::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            std::perror("connect");
            if (client >= 0) ::close(client);
            break;
        }
        const int server = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (server < 0) {
            std::perror("accept");
            ::close(client);
            break;
        }
        sockets.push_back(client);
        sockets.push_back(server);
    }
    return sockets;
}

class DroppingSink : public ConnectionResultSink {
  public:
    void PostResult(std::uint64_t, std::shared_ptr<CollectionResult>) override {}
    void PostFailure() override { std::fprintf(stderr, "collector failed\n"); }
};

constexpr std::size_t kApplyRows = 20000;
constexpr int kApplyRounds = 40;

// A row as the collector would hand it on: a few hundred processes own the sockets.
SharedConnectionRow ApplyBenchRow(std::size_t i, int variant) {
    auto row = std::make_shared<ConnectionRow>();
    const std::int64_t pid = 1000 + static_cast<std::int64_t>(i % 400);
    const QString name = QStringLiteral("process-%1").arg(i % 400);
    row->owners = {{pid, name, static_cast<std::uint64_t>(pid) * 10}};
    row->pid = pid;
    row->ownerText = name;
    row->userText = QStringLiteral("1000");
    row->protocol = i % 3 == 0 ? QStringLiteral("UDP4") : QStringLiteral("TCP4");
    row->state = variant == 0 ? QStringLiteral("Established") : QStringLiteral("Close wait");
    row->localEndpoint = QStringLiteral("127.0.0.1:%1").arg(10000 + i % 50000);
    row->remoteEndpoint = QStringLiteral("127.0.0.1:%1").arg(20000 + i % 40000);
    row->exposureText = QStringLiteral("Loopback");
    row->exposure = ConnectionExposure::loopback;
    row->inode = 100000 + i;
    row->connected = variant == 0;
    row->datagram = i % 3 == 0;
    row->key = row->protocol + QLatin1Char(':') + row->localEndpoint + QLatin1Char(':') +
               row->remoteEndpoint + QLatin1Char(':') + QString::number(row->inode);
    return row;
}

struct ApplyFigures {
    double unchangedUsPerRow = 0;
    double changedUsPerRow = 0;
};

// The page shown offscreen and current, fed results by hand as the collector's queued calls
// would; the table keeps its default sort on the first column.
ApplyFigures MeasureApply() {
    ConnectionsWidget page;
    page.resize(1100, 700);
    page.show();
    ConnectionsWidget::Impl& d = page.State();
    d.pageActive = true;
    std::vector<SharedConnectionRow> rows;
    rows.reserve(kApplyRows);
    for (std::size_t i = 0; i < kApplyRows; ++i) rows.push_back(ApplyBenchRow(i, 0));
    const auto apply = [&d](const std::vector<SharedConnectionRow>& given) {
        auto result = std::make_shared<CollectionResult>();
        result->rows = given;
        result->statusText = QStringLiteral("bench");
        d.ApplyCollectionResult(d.collector.requestGeneration, std::move(result));
    };
    apply(rows);
    QApplication::processEvents();

    ApplyFigures figures;
    double cpu = ThreadCpuSeconds();
    for (int round = 0; round < kApplyRounds; ++round) apply(rows);
    figures.unchangedUsPerRow =
        (ThreadCpuSeconds() - cpu) * 1e6 / kApplyRounds / static_cast<double>(kApplyRows);

    // Each round changes a different 1 % of the sockets' states.
    const std::size_t changed = kApplyRows / 100;
    double spent = 0;
    for (int round = 0; round < kApplyRounds; ++round) {
        std::vector<SharedConnectionRow> next = rows;
        for (std::size_t k = 0; k < changed; ++k) {
            const std::size_t i = (k * 97 + static_cast<std::size_t>(round) * 13) % kApplyRows;
            next[i] = ApplyBenchRow(i, round % 2 == 0 ? 1 : 0);
        }
        cpu = ThreadCpuSeconds();
        apply(next);
        spent += ThreadCpuSeconds() - cpu;
        rows = std::move(next);
    }
    figures.changedUsPerRow = spent * 1e6 / kApplyRounds / static_cast<double>(kApplyRows);
    std::printf(
        "apply to the page: %zu rows, unchanged %.3f us per row, 1 %% changed %.3f us per "
        "row\n",
        d.model->rows.size(), figures.unchangedUsPerRow, figures.changedUsPerRow);
    page.Shutdown();
    return figures;
}

// Hands `sockets` to a child that only sleeps, and closes this process's copies; the child's
// pid, or -1 when there is none and the sockets stay here.
pid_t HoldInSleepingChild(const std::vector<int>& sockets) {
    const pid_t child = ::fork();
    if (child == 0) {
        for (;;) ::pause();
    }
    if (child > 0) {
        for (const int socket : sockets) ::close(socket);
    }
    return child;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!RaiseDescriptorLimit(2 * kPairs + 1024)) {
        std::fprintf(stderr, "warning: the descriptor limit could not be raised; fewer sockets\n");
    }
    const std::vector<int> sockets = OpenLoopbackPairs(kPairs);
    const std::size_t opened = sockets.empty() ? 0 : sockets.size() - 1;
    const pid_t holder = HoldInSleepingChild(sockets);

    // Steady passes: the owner cache is fresh, so a pass reads the tables and looks owners up.
    ConnectionCollectorState state;
    const Clock::time_point start = Clock::now();
    double cpu = ThreadCpuSeconds();
    std::shared_ptr<CollectionResult> result = RunCollectionPass(state, {}, start);
    std::printf("first pass (every row built, owners walked): %.0f us CPU\n",
                (ThreadCpuSeconds() - cpu) * 1e6);
    std::size_t lines = result ? result->rows.size() : 0;
    cpu = ThreadCpuSeconds();
    double kernel = KernelSeconds();
    for (int i = 0; i < kSteadyPasses; ++i) {
        result = RunCollectionPass(state, {}, start + std::chrono::seconds(1));
    }
    const double passUs = (ThreadCpuSeconds() - cpu) * 1e6 / kSteadyPasses;
    const double passKernelUs = (KernelSeconds() - kernel) * 1e6 / kSteadyPasses;
    lines = result ? result->rows.size() : lines;
    std::printf("steady pass: %zu rows, %.0f us CPU (%.0f us in the kernel), limit reached: %s\n",
                lines, passUs, passKernelUs, result && result->limitReached ? "yes" : "no");
    // What a quiet pass allocates while the previous result is still held, as the page does.
    const long allocationsBefore = allocationCount.load();
    const std::shared_ptr<CollectionResult> quiet =
        RunCollectionPass(state, {}, start + std::chrono::seconds(2));
    const long quietAllocations = allocationCount.load() - allocationsBefore;
    std::size_t sharedRows = 0;
    for (std::size_t i = 0; quiet && result && i < quiet->rows.size() && i < result->rows.size();
         ++i) {
        sharedRows += quiet->rows[i] == result->rows[i] ? 1 : 0;
    }
    std::printf("quiet pass: %ld allocations, %zu of %zu rows shared with the pass before\n",
                quietAllocations, sharedRows, quiet ? quiet->rows.size() : 0);
    std::vector<char> floorBuffer;
    std::size_t floorLines = 0;
    cpu = ThreadCpuSeconds();
    kernel = KernelSeconds();
    for (int i = 0; i < kSteadyPasses; ++i) floorLines = ReadTablesOnly(floorBuffer);
    const double floorUs = (ThreadCpuSeconds() - cpu) * 1e6 / kSteadyPasses;
    std::printf(
        "floor (the table files read, nothing parsed): %zu lines, %.0f us CPU (%.0f us in the "
        "kernel)\n",
        floorLines, floorUs, (KernelSeconds() - kernel) * 1e6 / kSteadyPasses);
    const WalkFloors walkFloors = MeasureWalkFloors(kWalks, holder);
    std::printf("walk floors: listing %.3f us per descriptor, readlinkat %.3f us per link\n",
                walkFloors.listUsPerFd, walkFloors.readlinkUs);

    // The descriptor walk over every process for the sockets of that pass.
    std::unordered_set<std::uint64_t> inodes;
    if (result) {
        for (const SharedConnectionRow& row : result->rows) {
            if (row->inode != 0) inodes.insert(row->inode);
        }
    }
    std::size_t examined = 0;
    cpu = ThreadCpuSeconds();
    kernel = KernelSeconds();
    for (int i = 0; i < kWalks; ++i) {
        WalkSocketDescriptors(inodes, "/proc", ConnectionLimits{}, {}, &examined);
    }
    const double walkUs = (ThreadCpuSeconds() - cpu) * 1e6 / kWalks;
    std::printf("owner walk: %zu descriptors, %.0f us CPU (%.0f us in the kernel)\n", examined,
                walkUs, (KernelSeconds() - kernel) * 1e6 / kWalks);
    DescriptorMemo memo;
    WalkSocketDescriptors(inodes, "/proc", ConnectionLimits{}, {}, nullptr, &memo);
    std::size_t reread = 0;
    cpu = ThreadCpuSeconds();
    kernel = KernelSeconds();
    for (int i = 0; i < kWalks; ++i) {
        WalkSocketDescriptors(inodes, "/proc", ConnectionLimits{}, {}, &reread, &memo);
    }
    const double rememberedUs = (ThreadCpuSeconds() - cpu) * 1e6 / kWalks;
    std::printf(
        "remembered owner walk: %zu of %zu descriptors read again, %.0f us CPU (%.0f us in the "
        "kernel)\n",
        reread, examined, rememberedUs, (KernelSeconds() - kernel) * 1e6 / kWalks);

    // The collector thread as the page drives it at the 1 s update speed: ten requests a second
    // apart cover one whole owner-walk interval.
    ConnectionCollectorState shared;
    DroppingSink sink;
    std::jthread collector(
        [&](std::stop_token stop) { RunConnectionCollector(shared, stop, sink); });
    clockid_t collectorClock{};
    ::pthread_getcpuclockid(collector.native_handle(), &collectorClock);
    const Clock::time_point refreshStart = Clock::now();
    double openingCpu = 0;
    for (int i = 0; i < kRefreshPasses; ++i) {
        shared.RequestPass();
        std::this_thread::sleep_until(refreshStart + std::chrono::seconds(i + 1));
        if (i == 0) openingCpu = CpuSeconds(collectorClock);
    }
    const double collectorCpu = CpuSeconds(collectorClock);
    const double wall = std::chrono::duration<double>(Clock::now() - refreshStart).count();
    collector.request_stop();
    shared.collectorWake.notify_all();
    collector.join();
    const double cpuPct = collectorCpu / wall * 100.0;
    // Past the page's opening pass, which builds every row and walks, each walk interval holds
    // one walk and ten passes.
    const double steadyPct = (passUs * 10 + walkUs) / 1e7 * 100.0;
    std::printf(
        "refresh at 1 s: %.3f s CPU over %.1f s, %.3f s of it in the opening pass; ten passes and "
        "a walk per 10 s: %.2f %%\n",
        collectorCpu, wall, openingCpu, steadyPct);

    if (holder > 0) {
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
    } else {
        for (const int socket : sockets) ::close(socket);
    }
    const ApplyFigures apply = MeasureApply();
    std::printf(
        "sockets=%zu pass_us_per_line=%.3f walk_us_per_fd=%.3f cpu_pct_at_1s=%.2f "
        "read_floor_us_per_line=%.3f list_floor_us_per_fd=%.3f readlink_floor_us=%.3f "
        "quiet_pass_allocations=%ld steady_cpu_pct_at_1s=%.2f apply_unchanged_us_per_row=%.3f "
        "apply_changed_us_per_row=%.3f walk_us=%.0f remembered_walk_us=%.0f "
        "remembered_fds_read=%zu\n",
        opened, lines > 0 ? passUs / static_cast<double>(lines) : 0.0,
        examined > 0 ? walkUs / static_cast<double>(examined) : 0.0, cpuPct,
        floorLines > 0 ? floorUs / static_cast<double>(floorLines) : 0.0, walkFloors.listUsPerFd,
        walkFloors.readlinkUs, quietAllocations, steadyPct, apply.unchangedUsPerRow,
        apply.changedUsPerRow, walkUs, rememberedUs, reread);
    return opened == 2 * kPairs ? EXIT_SUCCESS : EXIT_FAILURE;
}
