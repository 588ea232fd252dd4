#pragma once

#include <QCoreApplication>
#include <atomic>
#include <cstdint>
#include <stop_token>

#include "host/linux_client/benchmarks/benchmark_widget_base.h"

namespace kavo::host::linux_client {

// One posted sample of the CPU run; rates in millions of operations per second.
struct CpuBenchmarkReport {
    QObject* widget = nullptr;
    std::uint64_t runNumber = 0;
    double singleCoreRate = 0;
    double allCoreRate = 0;
    double progress = 0;
    bool final = false;
};

// The all-core phase's thread count for what the system reports: 1 for an unknown count,
// at most 256.
unsigned CpuKernelThreadCount(unsigned hardwareConcurrency);

// One kernel thread: batches of integer mixing until any of the three stops, adding each
// batch's operations to `counter`. `sink` keeps the work from being optimised away.
void RunCpuKernel(std::uint32_t index, std::stop_token own, const std::atomic<bool>& keepRunning,
                  std::stop_token worker, std::atomic<std::uint64_t>& counter,
                  std::atomic<std::uint64_t>& sink);

// Integer throughput on one core, then on every core.
class CpuBenchmarkWidget : public ThreadedBenchmarkWidget {
    Q_DECLARE_TR_FUNCTIONS(QWidget)

  public:
    explicit CpuBenchmarkWidget(BenchmarkHistoryStore& store, QWidget* parent = nullptr,
                                BenchmarkParameters parameters = {});
    ~CpuBenchmarkWidget() override;

    void Start() override;
    void Cancel() override;

    void ApplyReport(const CpuBenchmarkReport& report);
    void Fail(const QString& message);

  private:
    void Run(std::stop_token stop, std::uint64_t runNumber, double phaseSeconds);

    std::uint64_t runNumber_ = 0;
};

}  // namespace kavo::host::linux_client
