/*
 * Holds what the benchmark pages share: building outcomes, making gauges and the progress meter,
 * laying out a page and stopping a worker thread. The page constructor creates the widgets but
 * places only the gauges and the meter, so a derived constructor has to call AddStandardControls
 * to place the rest. A click on the start button goes through ToggleRun to the derived page's
 * Start or Cancel, and the end of a run leaves through ReportOutcome to the handler, if one is
 * set.
 */
#include "host/linux_client/benchmarks/benchmark_widget_base.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/benchmarks/benchmark_history_table.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/vfd_meter.h"

namespace kavo::host::linux_client {

BenchmarkRunOutcome CompletedOutcome(double left, double right, QString note) {
    BenchmarkRunOutcome outcome;
    outcome.completed = true;
    outcome.left = left;
    outcome.right = right;
    outcome.note = std::move(note);
    return outcome;
}

// The message is what tells a failure from a cancel, as completed is false in both; an empty
// message would read as a cancelled run.
BenchmarkRunOutcome FailedOutcome(QString message) {
    BenchmarkRunOutcome outcome;
    outcome.message = std::move(message);
    return outcome;
}

std::mutex& BenchmarkPostMutex() {
    // A function-local static is built once, on first use, even when several threads arrive
    // together.
    static std::mutex mutex;
    return mutex;
}

BenchmarkWidgetBase::BenchmarkWidgetBase(QWidget* parent) : QWidget(parent) {}

BenchmarkWidgetBase::~BenchmarkWidgetBase() = default;

void BenchmarkWidgetBase::SetOutcomeHandler(OutcomeHandler handler) {
    outcomeHandler_ = std::move(handler);
}

void BenchmarkWidgetBase::ReportOutcome(const BenchmarkRunOutcome& outcome) {
    // A page with no handler set still runs; its outcome is just dropped.
    if (outcomeHandler_) outcomeHandler_(outcome);
}

AdaptiveGaugeWidget* MakeBenchmarkGauge(QWidget* page, const QString& title, const QColor& colour,
                                        const QString& unit, bool wholeNumbers, double baseScale) {
    auto* gauge = new AdaptiveGaugeWidget(title, page);
    gauge->SetColor(colour);
    gauge->SetReading(unit, wholeNumbers, 0, baseScale);
    return gauge;
}

VfdMeterWidget* MakeBenchmarkProgressMeter(QWidget* page) {
    // A horizontal meter has no title column, so there is none to hide.
    auto* meter = new VfdMeterWidget(Qt::Horizontal, page);
    SetDesignGeometry(meter, 5, 20);
    meter->setAccessibleName(QObject::tr("Benchmark progress"));
    meter->SetColor(QColor(51, 255, 140));
    return meter;
}

void SetBenchmarkProgress(VfdMeterWidget* meter, double fraction) {
    if (meter == nullptr) return;
    double percent = 100.0 * fraction;
    // Written as a negated comparison so that NaN, which fails every ordered comparison, ends up
    // at 0 along with negative fractions. A fraction of 0.374 gives 37.4 on the meter and "37
    // percent" in the description.
    if (!(fraction >= 0)) percent = 0;
    if (fraction > 1) percent = 100;
    meter->SetValue(percent);
    meter->setAccessibleDescription(
        QObject::tr("%1 percent").arg(static_cast<long long>(std::lround(percent))));
}

// Reads the old state before clearing it, so a second call returns false and a cancel is shown
// once. The worker is joined even when no run is going, because a finished thread stays joinable.
bool ThreadedBenchmarkWidget::StopRun() {
    const bool wasRunning = running_;
    running_ = false;
    StopBenchmarkWorker(worker_);
    return wasRunning;
}

void StopBenchmarkWorker(std::jthread& worker) {
    if (!worker.joinable()) return;
    // The stop request has to come before the join, or the caller would block for the rest of the
    // measurement. It still blocks until the worker next looks at its token.
    worker.request_stop();
    try {
        worker.join();
    } catch (const std::system_error&) {
        // A join that cannot happen leaves nothing to wait for.
    }
}

BenchmarkPageWidget::BenchmarkPageWidget(BenchmarkHistoryStore& store,
                                         core::BenchmarkCategory category, const QColor& colour,
                                         const BenchmarkGaugeSpec& left,
                                         const BenchmarkGaugeSpec& right, double historyRightScale,
                                         const QString& historyRightUnit,
                                         BenchmarkParameters parameters, QWidget* parent)
    : BenchmarkWidgetBase(parent), parameters_(parameters) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(24, 20, 24, 20);
    layout_->setSpacing(14);
    auto* gauges = new QHBoxLayout;
    gauges->setSpacing(18);
    leftGauge_ =
        MakeBenchmarkGauge(this, left.title, colour, left.unit, left.wholeNumbers, left.baseScale);
    rightGauge_ = MakeBenchmarkGauge(this, right.title, colour, right.unit, right.wholeNumbers,
                                     right.baseScale);
    gauges->addWidget(leftGauge_, 1);
    gauges->addWidget(rightGauge_, 1);
    // Stretch 8 against the history's 1 gives the gauges most of the spare height.
    layout_->addLayout(gauges, 8);
    meter_ = MakeBenchmarkProgressMeter(this);
    SetDesignGeometry(meter_, 2, 430);
    layout_->addWidget(meter_, 0, Qt::AlignHCenter);
    SetBenchmarkProgress(meter_, 0);

    // The button, status line and history get a parent here but no place in the layout until
    // AddStandardControls runs.
    startButton_ = new QPushButton(tr("Start"), this);
    startButton_->setObjectName(QStringLiteral("BenchmarkDefaultAction"));
    SetDesignGeometry(startButton_, 0, 110);
    connect(startButton_, &QPushButton::clicked, this, [this] { ToggleRun(); });
    statusLabel_ = new QLabel(tr("Ready"), this);
    statusLabel_->setTextFormat(Qt::PlainText);
    statusLabel_->setAlignment(Qt::AlignCenter);
    history_ = new BenchmarkHistoryTableWidget(&store, category, left.title, right.title, left.unit,
                                               historyRightScale, historyRightUnit, this);
}

void BenchmarkPageWidget::AddStandardControls(QLayout* actionRow) {
    // A page that passes its own row must have put startButton_ in it, as nothing here adds the
    // button in that case.
    if (actionRow != nullptr)
        layout_->addLayout(actionRow);
    else
        layout_->addWidget(startButton_, 0, Qt::AlignHCenter);
    layout_->addWidget(statusLabel_);
    layout_->addWidget(history_, 1);
}

void BenchmarkPageWidget::ClearReadings() {
    leftGauge_->Reset();
    rightGauge_->Reset();
    SetBenchmarkProgress(meter_, 0);
}

// Leaves running_ and the status line to the caller.
void BenchmarkPageWidget::ShowRunStarting() {
    ClearReadings();
    startButton_->setText(tr("Cancel"));
}

// Does not touch running_, so the caller clears it first, as StopRun does. The outcome goes out
// last, when the page already looks idle to the handler.
void BenchmarkPageWidget::ShowCancelled() {
    ClearReadings();
    startButton_->setText(tr("Start"));
    statusLabel_->setText(tr("Ready"));
    ReportOutcome(BenchmarkRunOutcome{});
}

void BenchmarkPageWidget::ToggleRun() {
    if (IsRunning())
        Cancel();
    else
        Start();
}

void BenchmarkPageWidget::RegisterSurfaces(SurfaceRegistry& surfaces) {
    leftGauge_->RegisterSurface(surfaces);
    rightGauge_->RegisterSurface(surfaces);
    surfaces.AddMeter(meter_);
}

}  // namespace kavo::host::linux_client
