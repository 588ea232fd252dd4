#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "core/benchmark/benchmark_history.h"

class QLabel;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace kavo::host::linux_client {

class AdaptiveGaugeWidget;
class BenchmarkHistoryStore;
class BenchmarkHistoryTableWidget;
class SurfaceRegistry;
class VfdMeterWidget;

// How a run ended: completed with two values, failed with a message, or cancelled (neither).
struct BenchmarkRunOutcome {
    bool completed = false;
    double left = 0;
    double right = 0;
    QString message;
    QString note;
};

BenchmarkRunOutcome CompletedOutcome(double left, double right, QString note = {});
BenchmarkRunOutcome FailedOutcome(QString message);

// Held by a worker only while it posts a report, and taken and released by the GUI-side handler
// before it looks at the page; one for the whole process.
std::mutex& BenchmarkPostMutex();

// The lengths and space rules of the benchmarks. The defaults are what the user gets;
// tests shorten them so a run lasts about a second and needs no free gigabytes.
struct BenchmarkParameters {
    double cpuPhaseSeconds = 5.0;
    double gpuPassSeconds = 5.0;
    double diskPassSeconds = 5.0;
    std::uint64_t diskKeptFree = 2ULL << 30;
    std::uint64_t diskLeastTestSize = 64ULL << 20;
    std::uint64_t diskLargestFile = 32ULL << 30;
    double internetPhaseSeconds = 10.0;
};

// The base of every page of the Benchmarks page that runs something.
class BenchmarkWidgetBase : public QWidget {
  public:
    using OutcomeHandler = std::function<void(const BenchmarkRunOutcome&)>;

    explicit BenchmarkWidgetBase(QWidget* parent = nullptr);
    ~BenchmarkWidgetBase() override;

    virtual void Start() = 0;
    virtual void Cancel() = 0;
    virtual bool IsRunning() const { return running_; }

    void SetOutcomeHandler(OutcomeHandler handler);

  protected:
    void ReportOutcome(const BenchmarkRunOutcome& outcome);

    bool running_ = false;

  private:
    OutcomeHandler outcomeHandler_;
};

AdaptiveGaugeWidget* MakeBenchmarkGauge(QWidget* page, const QString& title, const QColor& colour,
                                        const QString& unit, bool wholeNumbers, double baseScale);
VfdMeterWidget* MakeBenchmarkProgressMeter(QWidget* page);
// Clamps the fraction to 0..1 and shows it as a percentage; null meters are ignored.
void SetBenchmarkProgress(VfdMeterWidget* meter, double fraction);

// Requests the worker's stop and waits for it; a worker never started is left alone.
void StopBenchmarkWorker(std::jthread& worker);

// Posts `apply` to run on `page`'s thread. The GUI side takes and releases the post mutex first,
// so it never looks at the page while a worker is half-way through posting. Qt drops the call
// when the page is gone before it is delivered.
template <typename Apply>
void PostBenchmarkReport(QObject* page, Apply apply) {
    const std::lock_guard lock(BenchmarkPostMutex());
    QMetaObject::invokeMethod(
        page,
        [apply = std::move(apply)]() mutable {
            { const std::lock_guard gate(BenchmarkPostMutex()); }
            apply();
        },
        Qt::QueuedConnection);
}

// What a benchmark page shows: two gauges, the progress meter, the start button, the status
// line and the history of its category.
struct BenchmarkGaugeSpec {
    QString title;
    QString unit;
    bool wholeNumbers = true;
    double baseScale = 900;
};

class BenchmarkPageWidget : public BenchmarkWidgetBase {
    Q_DECLARE_TR_FUNCTIONS(QWidget)

  public:
    AdaptiveGaugeWidget* LeftGauge() const { return leftGauge_; }
    AdaptiveGaugeWidget* RightGauge() const { return rightGauge_; }
    VfdMeterWidget* ProgressMeter() const { return meter_; }
    QPushButton* StartButton() const { return startButton_; }
    QLabel* StatusLabel() const { return statusLabel_; }
    BenchmarkHistoryTableWidget* HistoryTable() const { return history_; }

    // The gauges and the meter take the window's frame rate and glow by type.
    void RegisterSurfaces(SurfaceRegistry& surfaces);

  protected:
    BenchmarkPageWidget(BenchmarkHistoryStore& store, core::BenchmarkCategory category,
                        const QColor& colour, const BenchmarkGaugeSpec& left,
                        const BenchmarkGaugeSpec& right, double historyRightScale,
                        const QString& historyRightUnit, BenchmarkParameters parameters,
                        QWidget* parent);

    // The start button's click: Cancel while running, Start otherwise.
    void ToggleRun();
    // Lays out the start button (alone and centred, or inside `actionRow` where the page puts
    // it there), the status line and the history under the gauges and the meter.
    void AddStandardControls(QLayout* actionRow = nullptr);
    // Empties both gauges and the progress meter.
    void ClearReadings();
    // A new run starts from empty readings, with the start button turned into Cancel.
    void ShowRunStarting();
    // Back to idle after a cancel: empty readings, Start, Ready, and a run reported as neither
    // completed nor failed.
    void ShowCancelled();

    const BenchmarkParameters parameters_;
    AdaptiveGaugeWidget* leftGauge_ = nullptr;
    AdaptiveGaugeWidget* rightGauge_ = nullptr;
    VfdMeterWidget* meter_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    BenchmarkHistoryTableWidget* history_ = nullptr;

  private:
    QVBoxLayout* layout_ = nullptr;
};

// A benchmark page whose measurement runs on a worker thread of its own.
class ThreadedBenchmarkWidget : public BenchmarkPageWidget {
  protected:
    using BenchmarkPageWidget::BenchmarkPageWidget;

    // Ends the run and waits for its worker; true when a run was going, for the caller to show
    // as cancelled.
    bool StopRun();

    std::jthread worker_;
};

}  // namespace kavo::host::linux_client
