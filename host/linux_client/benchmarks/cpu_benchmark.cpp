/*
 * Measures integer throughput with one kernel thread, then with one per reported hardware thread
 * up to a limit. Start launches a worker that runs both phases, samples a shared operation counter
 * and posts reports to the GUI thread, where ApplyReport updates the page and ends the run on the
 * final report. The worker uses the widget only as a post target, so page state is changed on the
 * GUI thread alone. Each run has its own number, which lets late reports of an earlier run be
 * recognised and dropped.
 */
#include "host/linux_client/benchmarks/cpu_benchmark.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <bit>
#include <chrono>
#include <exception>
#include <thread>
#include <vector>

#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/benchmarks/benchmark_history_table.h"

namespace kavo::host::linux_client {

namespace {

constexpr std::uint32_t kCpuIterationsPerBatch = 250'000;
// Credits each iteration of a batch with ten operations (250,000 × 10), so it has to change
// together with the iteration count or the rates shift.
constexpr std::uint64_t kCpuOperationsPerBatch = 2'500'000;
constexpr auto kCpuSamplePeriod = std::chrono::milliseconds(50);
// Keeps the divisor of the rate above zero when the millisecond clock still reads 0.
constexpr double kCpuLeastElapsed = 0.001;
constexpr unsigned kCpuMostThreads = 256;

}  // namespace

unsigned CpuKernelThreadCount(unsigned hardwareConcurrency) {
    // The standard library reports 0 when it cannot tell the number of hardware threads.
    if (hardwareConcurrency == 0) return 1;
    return std::min(hardwareConcurrency, kCpuMostThreads);
}

void RunCpuKernel(std::uint32_t index, std::stop_token own, const std::atomic<bool>& keepRunning,
                  std::stop_token worker, std::atomic<std::uint64_t>& counter,
                  std::atomic<std::uint64_t>& sink) {
    // Adding 1 keeps thread 0 from starting at zero, and the index gives each thread a different
    // start value.
    std::uint64_t a = (std::uint64_t{index} + 1) * 0xD1342543DE82EF95ULL;
    // The stops are checked once per batch, so a stop takes effect after the current batch at the
    // latest. Relaxed order is enough because the flag guards no other data.
    while (keepRunning.load(std::memory_order_relaxed) && !own.stop_requested() &&
           !worker.stop_requested()) {
        std::uint64_t b = a ^ 0xA0761D6478BD642FULL;
        for (std::uint32_t i = 0; i < kCpuIterationsPerBatch; ++i) {
            a += 0x9E3779B97F4A7C15ULL;
            a ^= a >> 29;
            a *= 0xBF58476D1CE4E5B9ULL;
            // Each iteration needs the a and b of the one before, so the work forms one dependent
            // chain.
            const std::uint64_t t = ((b << 7) + a) ^ b;
            b = std::rotl(t, 17) * 0x94D049BB133111EBULL;
        }
        a ^= b;
        sink.fetch_xor(a, std::memory_order_relaxed);
        // Added only after the whole batch, which keeps unfinished work out of the count and the
        // threads' contention on the counter low.
        counter.fetch_add(kCpuOperationsPerBatch, std::memory_order_relaxed);
    }
}

CpuBenchmarkWidget::CpuBenchmarkWidget(BenchmarkHistoryStore& store, QWidget* parent,
                                       BenchmarkParameters parameters)
    : ThreadedBenchmarkWidget(store, core::kBenchmarkCpu, QColor(13, 77, 26),
                              {tr("Single core"), tr("Mops/sec"), true, 900},
                              {tr("Multi core"), tr("Gop/sec"), false, 0.9}, 0.001, tr("Gop/sec"),
                              parameters, parent) {
    AddStandardControls();
}

// Stops the worker while the whole widget still exists; left to the base class's jthread member,
// the join would come after this class's part is gone.
CpuBenchmarkWidget::~CpuBenchmarkWidget() { StopBenchmarkWorker(worker_); }

void CpuBenchmarkWidget::Start() {
    StopBenchmarkWorker(worker_);
    // Reports of the previous run may still be queued when running_ turns true again; the new
    // number makes ApplyReport drop them.
    const std::uint64_t runNumber = ++runNumber_;
    ShowRunStarting();
    running_ = true;
    statusLabel_->setText(tr("Testing one CPU core…"));
    const double phaseSeconds = parameters_.cpuPhaseSeconds;
    try {
        worker_ = std::jthread([this, runNumber, phaseSeconds](std::stop_token stop) {
            Run(std::move(stop), runNumber, phaseSeconds);
        });
    } catch (const std::exception&) {
        Fail(tr("CPU test failed: worker could not be started"));
    }
}

void CpuBenchmarkWidget::Cancel() {
    if (StopRun()) ShowCancelled();
}

void CpuBenchmarkWidget::Run(std::stop_token stop, std::uint64_t runNumber, double phaseSeconds) {
    // Only the post target is taken from the widget; everything else is this thread's own.
    QObject* const target = this;
    auto post = [target, runNumber](double single, double all, double progress, bool final) {
        CpuBenchmarkReport report{target, runNumber, single, all, progress, final};
        PostBenchmarkReport(target, [report] {
            static_cast<CpuBenchmarkWidget*>(report.widget)->ApplyReport(report);
        });
    };
    try {
        double singleRate = 0;
        // Runs one phase and returns its rate in millions of operations per second. The offset is
        // where the phase starts on the progress scale: halfway through the second phase gives 0.5
        // + 0.5 × 0.5 = 0.75.
        auto phase = [&](unsigned threads, double offset) {
            std::atomic<std::uint64_t> counter{0};
            std::atomic<std::uint64_t> sink{0};
            std::atomic<bool> keepRunning{true};
            double rate = 0;
            {
                std::vector<std::jthread> kernels;
                // Kernels stop before the counters they hold go out of scope.
                struct StopKernels {
                    // Declared after the vector, so it is destroyed first and also joins the
                    // kernels already started if creating a later one throws. Clearing the shared
                    // flag before the loop lets all kernels wind down together instead of one
                    // after another.
                    std::atomic<bool>& keepRunning;
                    std::vector<std::jthread>& kernels;
                    ~StopKernels() {
                        keepRunning.store(false, std::memory_order_relaxed);
                        for (std::jthread& kernel : kernels) {
                            kernel.request_stop();
                            if (kernel.joinable()) kernel.join();
                        }
                    }
                } stopKernels{keepRunning, kernels};
                kernels.reserve(threads);
                for (std::uint32_t index = 0; index < threads; ++index)
                    kernels.emplace_back(
                        [index, &keepRunning, stop, &counter, &sink](std::stop_token own) {
                            RunCpuKernel(index, std::move(own), keepRunning, stop, counter, sink);
                        });
                QElapsedTimer clock;
                clock.start();
                while (!stop.stop_requested()) {
                    std::this_thread::sleep_for(kCpuSamplePeriod);
                    const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
                    // An average since the phase began, not over the last sample: 40 batches in
                    // 0.05 s are 100 million operations, or 2000 Mops/sec.
                    rate = static_cast<double>(counter.load()) /
                           std::max(seconds, kCpuLeastElapsed) / 1e6;
                    const double fraction = seconds / phaseSeconds < 1 ? seconds / phaseSeconds : 1;
                    if (offset == 0)
                        post(rate, 0, offset + 0.5 * fraction, false);
                    else
                        post(singleRate, rate, offset + 0.5 * fraction, false);
                    if (seconds >= phaseSeconds) break;
                }
            }
            return rate;
        };
        singleRate = phase(1, 0);
        // A stopped phase also returns a rate, but one from a shortened measurement, so it is
        // discarded here.
        if (stop.stop_requested()) return;
        const double allRate =
            phase(CpuKernelThreadCount(std::thread::hardware_concurrency()), 0.5);
        if (stop.stop_requested()) return;
        post(singleRate, allRate, 1.0, true);
    } catch (const std::exception&) {
        // Widgets may not be touched from this thread, so the failure is posted too. The run check
        // sits in the posted call because Fail makes none itself.
        PostBenchmarkReport(target, [target, runNumber] {
            auto* widget = static_cast<CpuBenchmarkWidget*>(target);
            if (widget->running_ && widget->runNumber_ == runNumber)
                widget->Fail(CpuBenchmarkWidget::tr("CPU test failed: worker resource error"));
        });
    }
}

void CpuBenchmarkWidget::ApplyReport(const CpuBenchmarkReport& report) {
    if (!running_ || report.runNumber != runNumber_) return;
    leftGauge_->SetReading(tr("Mops/sec"), true, report.singleCoreRate, 900);
    // The rate arrives in Mops/sec: 12,500 shows as 12.5 Gop/sec.
    rightGauge_->SetReading(tr("Gop/sec"), false, report.allCoreRate / 1000, 0.9);
    SetBenchmarkProgress(meter_, report.progress);
    // The last sample of a full first phase posts exactly 0.5, so the text changes to all cores at
    // that point.
    statusLabel_->setText(report.progress < 0.5 ? tr("Testing one CPU core…")
                                                : tr("Testing all CPU cores…"));
    if (!report.final) return;
    running_ = false;
    startButton_->setText(tr("Start"));
    statusLabel_->setText(tr("Test complete"));
    // Both rates are stored in Mops/sec; the constructor gives the history 0.001 and Gop/sec for
    // the right column.
    history_->RecordRun(report.singleCoreRate, report.allCoreRate);
    ReportOutcome(CompletedOutcome(report.singleCoreRate, report.allCoreRate));
}

// Unlike a cancel, this leaves the last gauge readings in place and keeps the message in the
// status line.
void CpuBenchmarkWidget::Fail(const QString& message) {
    running_ = false;
    startButton_->setText(tr("Start"));
    SetBenchmarkProgress(meter_, 0);
    statusLabel_->setText(message);
    ReportOutcome(FailedOutcome(message));
}

}  // namespace kavo::host::linux_client
