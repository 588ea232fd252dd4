// The internet benchmark against the tests' loopback speed-test server, with short phases:
// what the page measured beside what the server counted, and how long the GUI thread's event
// loop went without turning while the transfers ran (a 5 ms timer's gaps, 99th percentile).
// KAVO_BENCH_INTERNET_SECONDS sets the phase length (default 3); KAVO_BENCH_INTERNET_TRACE
// prints every gap over 20 ms with its time.
// Last line: internet: measured <a> Mbps, server counted <b> Mbps, loop gap p99 <g> ms
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host/linux_client/benchmarks/benchmark_history_store.h"
#include "host/linux_client/benchmarks/internet_benchmark.h"
#include "tests/host/linux_client/network/https_test_server.h"

namespace {

using kavo::host::linux_client::BenchmarkHistoryStore;
using kavo::host::linux_client::BenchmarkParameters;
using kavo::host::linux_client::DefaultInternetBenchmarkService;
using kavo::host::linux_client::InternetBenchmarkService;
using kavo::host::linux_client::InternetBenchmarkWidget;

// Nearest-rank percentile: the rank is the fraction times the count, rounded up and counted from
// 1. For 150 values at 0.99, 148.5 becomes rank 149, index 148. Rank 0 is caught before the
// subtraction, which would wrap around. The vector is taken by value, so sorting leaves the
// caller's order alone.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * values.size()));
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

// Bytes per second of one direction as the server counted them, first start to last end.
double ServerRate(const std::vector<kavo::test_support::HttpsTestServer::Transfer>& transfers,
                  const char* method) {
    // The extreme start values let the first matching transfer set both ends. With no match, last
    // stays below first and the result is 0.
    double bytes = 0, first = 1e300, last = -1e300;
    for (const auto& transfer : transfers) {
        if (transfer.method != QLatin1String(method)) continue;
        bytes += static_cast<double>(transfer.bytes);
        first = std::min(first, transfer.start);
        last = std::max(last, transfer.end);
    }
    // Parallel transfers share one time span instead of having their rates added. Two transfers of
    // 30 MB, at 0 to 2 s and 1 to 3 s, give 60 MB over 3 s, or 20 MB/s.
    return last > first ? bytes / (last - first) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    double seconds = 3.0;
    // An unset or empty variable keeps the default. Text that is not a number reads as 0 and is
    // raised to the minimum of 1 second.
    if (const char* given = std::getenv("KAVO_BENCH_INTERNET_SECONDS"); given && *given)
        seconds = std::max(1.0, std::atof(given));

    kavo::test_support::HttpsTestServer server;
    if (!server.Running()) {
        std::fputs("internet: the loopback server did not start\n", stderr);
        return 1;
    }
    kavo::test_support::ScratchDir scratch;
    // The history lives in the scratch directory, so the run read back below does not come from
    // the user's own history.
    BenchmarkHistoryStore store(scratch.path() / "history.json");
    BenchmarkParameters parameters;
    parameters.internetPhaseSeconds = seconds;
    InternetBenchmarkService service = DefaultInternetBenchmarkService();
    service.base = server.Base();
    service.makeClient = [](QObject* parent) {
        auto* client = new kavo::test_support::TestCaNetworkManager;
        // The parent given by the caller takes ownership under Qt's rules, so nothing here deletes
        // the client.
        client->setParent(parent);
        return client;
    };
    InternetBenchmarkWidget page(store, nullptr, parameters, std::move(service));
    page.resize(900, 700);
    page.show();

    std::vector<double> gaps;
    QElapsedTimer deadline;
    QElapsedTimer sinceTick;
    QTimer ticker;
    // Qt's default coarse timer may shift its ticks; a precise one keeps that slack out of the
    // gaps.
    ticker.setTimerType(Qt::PreciseTimer);
    // A gap includes this interval, so even an idle loop shows about 5 ms, not 0.
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (page.IsRunning()) {
            gaps.push_back(static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
            if (std::getenv("KAVO_BENCH_INTERNET_TRACE") && gaps.back() > 20)
                std::fprintf(stderr, "gap %.1f ms at %.2f s upload=%d\n", gaps.back(),
                             static_cast<double>(deadline.elapsed()) / 1000.0,
                             int(page.InUploadPhase()));
        }
        // Restarting on every tick, running or not, keeps idle time before the run from piling up
        // into one large gap.
        sinceTick.restart();
    });
    // Started before page.Start(), so time that call spends blocking the thread counts towards the
    // first recorded gap.
    sinceTick.start();
    ticker.start();
    page.Start();
    deadline.start();
    // The limit grows with the phase length and ends a stuck run: at the default 3 seconds it is
    // 32,000 ms.
    while (page.IsRunning() && deadline.elapsed() < static_cast<qint64>(seconds * 4000 + 20000))
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ticker.stop();

    const auto& runs = store.History().Runs(kavo::core::kBenchmarkInternet);
    if (runs.empty()) {
        std::fputs("internet: the run did not complete\n", stderr);
        return 1;
    }
    const auto transfers = server.Transfers();
    // Converts bytes per second to megabits per second, as 1,000,000 bits are 125,000 bytes:
    // 12,500,000 bytes per second print as 100 Mbps.
    const double serverDown = ServerRate(transfers, "GET") / 125000;
    const double serverUp = ServerRate(transfers, "POST") / 125000;
    const double gapP99 = Percentile(gaps, 0.99);
    std::printf("download: measured %.1f Mbps, server counted %.1f Mbps\n", runs.back().left,
                serverDown);
    std::printf("upload: measured %.1f Mbps, server counted %.1f Mbps\n", runs.back().right,
                serverUp);
    std::printf("loop gaps: %zu ticks, p50 %.2f ms, max %.2f ms (bar p99 <= 20 ms)\n", gaps.size(),
                Percentile(gaps, 0.5),
                gaps.empty() ? 0.0 : *std::max_element(gaps.begin(), gaps.end()));
    // This summary compares the download direction only; the upload figures appear just in their
    // own line above.
    std::printf("internet: measured %.1f Mbps, server counted %.1f Mbps, loop gap p99 %.2f ms\n",
                runs.back().left, serverDown, gapP99);
    return 0;
}
