/*
 * Declares the page that runs three benchmark pages in turn, and the two painted widgets that show
 * its figures. The page derives from the same base as the pages it drives, so it too is started,
 * cancelled and watched through Start, Cancel and the outcome handler. A driven page hands over
 * its result as one outcome with a left and a right value, and three pages with two values each
 * match the six cells and the six stored results.
 */
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "host/linux_client/benchmarks/benchmark_widget_base.h"

class QLabel;
class QPushButton;
class QTimer;

namespace kavo::host::linux_client {

class VfdMeterWidget;

// One page of the run-all tour and the category row that shows it.
struct BenchmarkTourStop {
    BenchmarkWidgetBase* widget = nullptr;
    int row = 0;
};

// The big score number, in five dot-matrix cells.
class BenchmarkScoreReadout : public QWidget {
  public:
    explicit BenchmarkScoreReadout(QWidget* parent = nullptr);
    void SetScore(int score);
    int Score() const { return score_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int score_ = 0;
};

// One ratio against the reference machine; dimmed "0.0000" until it has a value.
class BenchmarkScoreCell : public QWidget {
  public:
    explicit BenchmarkScoreCell(QWidget* parent = nullptr);
    // The flag is separate from the value, so a measured ratio of 0 can be told from no
    // measurement.
    void SetValue(double value, bool hasValue);
    double Value() const { return value_; }
    bool HasValue() const { return hasValue_; }
    QString Text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    double value_ = 0;
    bool hasValue_ = false;
};

// The KAVO Score page: runs the CPU, GPU and disk benchmarks one after the other and shows the
// score and the six ratios of a completed tour.
class BenchmarkScoreWidget : public BenchmarkWidgetBase {
    // Puts tr() in the QWidget translation context. There is no Q_OBJECT here, so the class adds
    // no signals of its own, and outcomes travel through std::function callbacks.
    Q_DECLARE_TR_FUNCTIONS(QWidget)

  public:
    using RowSelector = std::function<void(int)>;

    BenchmarkScoreWidget(const std::array<BenchmarkTourStop, 3>& stops, int scoreRow,
                         RowSelector rowSelector, QWidget* parent = nullptr);
    ~BenchmarkScoreWidget() override;

    void Start() override;
    void Cancel() override;

    BenchmarkScoreReadout* Readout() const { return readout_; }
    const std::array<BenchmarkScoreCell*, 6>& Cells() const { return cells_; }
    VfdMeterWidget* ProgressMeter() const { return meter_; }
    QPushButton* RunAllButton() const { return runAllButton_; }
    QLabel* StatusLabel() const { return statusLabel_; }
    QLabel* NoteLabel() const { return noteLabel_; }
    QLabel* ExplanationLabel() const { return explanationLabel_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void RefreshScoreDisplay();
    void ShowCurrentTourStop();
    void SelectTourRow(int row);
    void StartCurrentTourStop();
    // An outcome does not say which page it came from, so the stop's index comes with it.
    void OnTourStopOutcome(std::size_t index, const BenchmarkRunOutcome& outcome);
    void FinishTour(const QString& text, bool complete, bool showScoreRow);

    std::array<BenchmarkTourStop, 3> stops_;
    // A QPointer turns null when its page is destroyed, which the raw pointers in stops_ cannot
    // do.
    std::array<QPointer<BenchmarkWidgetBase>, 3> guardedStops_;
    int scoreRow_;
    RowSelector rowSelector_;
    QTimer* stepTimer_ = nullptr;
    BenchmarkScoreReadout* readout_ = nullptr;
    std::array<BenchmarkScoreCell*, 6> cells_{};
    VfdMeterWidget* meter_ = nullptr;
    QPushButton* runAllButton_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QLabel* explanationLabel_ = nullptr;
    // Same length as cells_; the empty braces start the entries at 0.
    std::array<double, 6> results_{};
    QString gpuNote_;
    std::uint64_t stopIndex_ = 0;
    bool switching_ = false;
    bool complete_ = false;
};

}  // namespace kavo::host::linux_client
