/*
 * Runs three benchmarks in turn and combines their six results into one score, shown with six
 * values relative to a reference machine. Start clears the old results; then each stop has its row
 * selected, is started after a short delay and reports back through its outcome handler, which
 * stores two results and moves on. FinishTour is the common end of a completed, failed or
 * cancelled tour. running_ and stopIndex_ decide which outcomes count, and the score stays at zero
 * until complete_ is set.
 */
#include "host/linux_client/benchmarks/benchmark_score_widget.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/benchmark/benchmark_score.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/led_readout.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "kavo/build_identity.h"

namespace kavo::host::linux_client {

namespace {

constexpr double kScoreReadoutPixels = 120.49261714285714;
// The time between selecting a stop's row and starting its benchmark.
constexpr int kTourStepDelayMs = 700;
constexpr char kReferenceMachine[] =
    "an Intel Core i7-9750H with a GeForce RTX 2070 Max-Q and a Samsung 860 EVO SATA SSD";

double UiScale() { return CurrentDesignMetrics().uiScale; }

// The height of wrapped text depends on its width, so it is measured at the 420 units
// MakeProseLabel also uses, which is 630 pixels at a scale of 1.5. The two numbers must stay the
// same. An empty label gets 0 and claims no height.
void FitProseHeight(QLabel* label) {
    label->setMinimumHeight(
        label->text().isEmpty() ? 0 : label->heightForWidth(int(std::lround(420 * UiScale()))));
}

// Explanatory text that keeps its height fitted to its text when the font changes.
class ProseLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    // Covers font changes only. Code that sets a new text has to call FitProseHeight itself, as
    // RefreshScoreDisplay does.
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) FitProseHeight(this);
    }
};

ProseLabel* MakeProseLabel(QWidget* parent) {
    auto* label = new ProseLabel(parent);
    // Notes and names are shown as they are, even if they contain characters that look like
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    SetDesignGeometry(label, 4, 420);
    return label;
}

// Makes the text 15 percent smaller than the body text. With a base of 10 points the offset is
// -1.5, which leaves 8.5, or 17 points at a scale of 2. The property holds the offset before
// scaling.
void ApplyFinePrintFont(QWidget* widget) {
    const DesignMetrics& metrics = CurrentDesignMetrics();
    const double relative = -0.15 * metrics.basePointSize;
    widget->setProperty("kavoBodyRelativePoints", relative);
    QFont font = widget->font();
    font.setPointSizeF((metrics.basePointSize + relative) * metrics.uiScale);
    widget->setFont(font);
}

QFont ScoreCellFont() {
    QFont font(QStringLiteral("LED Dot-Matrix"));
    // Qt does not accept a pixel size of zero or less, so the result is kept at 1 or more. At a
    // scale of 1.25, 19 becomes 23.75 and rounds to 24.
    font.setPixelSize(std::max(1, int(std::lround(19 * UiScale()))));
    return font;
}

// The backing is black unless a high contrast palette is active, which then supplies its own
// background.
QColor ScoreBacking() {
    const HighContrastPalette& palette = CurrentHighContrastPalette();
    return palette.active ? palette.background : QColor(Qt::black);
}

}  // namespace

BenchmarkScoreReadout::BenchmarkScoreReadout(QWidget* parent) : QWidget(parent) {
    // With a fixed policy the layout gives the widget exactly its size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// A repaint is enough, as the size does not depend on the score.
void BenchmarkScoreReadout::SetScore(int score) {
    score_ = score;
    update();
}

QSize BenchmarkScoreReadout::sizeHint() const {
    const double scale = UiScale();
    // The 5 and the pixel height must match those in paintEvent, or the readout would not fit the
    // room reserved for it.
    const QSizeF size = LedReadoutSize(5, kScoreReadoutPixels * scale);
    // This is the total for both sides: at a scale of 1 it leaves about 12 pixels on each side of
    // the centred readout.
    const auto pad = int(std::lround(24 * scale));
    return {int(std::lround(size.width())) + pad, int(std::lround(size.height())) + pad};
}

QSize BenchmarkScoreReadout::minimumSizeHint() const { return sizeHint(); }

void BenchmarkScoreReadout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawLedReadout(&painter, QString::number(score_), 5, kScoreReadoutPixels * UiScale(),
                   width() / 2.0, height() / 2.0);
}

BenchmarkScoreCell::BenchmarkScoreCell(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Without a value the number passed in is ignored: Text formats 0 and paintEvent dims it.
void BenchmarkScoreCell::SetValue(double value, bool hasValue) {
    value_ = value;
    hasValue_ = hasValue;
    update();
}

QString BenchmarkScoreCell::Text() const {
    return QString::fromStdString(core::FormatBenchmarkValue(hasValue_ ? value_ : 0));
}

QSize BenchmarkScoreCell::sizeHint() const {
    const QFontMetricsF metrics(ScoreCellFont());
    const double scale = UiScale();
    // The width comes from a fixed sample and not from the current value, so the columns do not
    // shift when results come in.
    return {int(std::lround(metrics.horizontalAdvance(QStringLiteral("000.000")) + 16 * scale)),
            int(std::lround(metrics.height() + 10 * scale))};
}

QSize BenchmarkScoreCell::minimumSizeHint() const { return sizeHint(); }

void BenchmarkScoreCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ScoreBacking());
    painter.drawRoundedRect(QRectF(rect()), 3, 3);
    QColor text = DisplayTextColor();
    // A cell that is still waiting for a result is drawn at 35 percent opacity, which sets it
    // apart from a measured zero.
    if (!hasValue_) text.setAlphaF(0.35f);
    painter.setPen(text);
    painter.setFont(ScoreCellFont());
    painter.drawText(rect(), Qt::AlignCenter, Text());
}

// The stops must come in the order CPU, GPU, disk, because a stop's position decides which cells
// and captions its results belong to. The stop widgets are not owned here.
BenchmarkScoreWidget::BenchmarkScoreWidget(const std::array<BenchmarkTourStop, 3>& stops,
                                           int scoreRow, RowSelector rowSelector, QWidget* parent)
    : BenchmarkWidgetBase(parent),
      stops_(stops),
      scoreRow_(scoreRow),
      rowSelector_(std::move(rowSelector)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);
    auto* content = new QWidget(scroll);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(18);

    readout_ = new BenchmarkScoreReadout(content);
    readout_->setAccessibleName(tr("KAVO score %1").arg(0));
    layout->addWidget(readout_, 0, Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(22);
    grid->setVerticalSpacing(12);
    const DesignMetrics& metrics = CurrentDesignMetrics();
    const QString titles[3] = {tr("CPU:"), tr("GPU:"), tr("Disk:")};
    const QString captions[6] = {tr("Single"),   tr("Multi"), tr("Compute"),
                                 tr("Graphics"), tr("Read"),  tr("Write")};
    for (int category = 0; category < 3; ++category) {
        // Each category takes two grid rows, values above captions. The GPU is category 1, so its
        // values are in row 2, its captions in row 3, and its cells are 2 and 3.
        const int row = 2 * category;
        auto* title = new QLabel(titles[category], content);
        QFont bold = title->font();
        bold.setWeight(QFont::Bold);
        bold.setPointSizeF(metrics.basePointSize * metrics.uiScale);
        title->setFont(bold);
        title->setProperty("kavoBodyRelativePoints", 0.0);
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(title, row, 0);
        for (int side = 0; side < 2; ++side) {
            const int index = 2 * category + side;
            cells_[index] = new BenchmarkScoreCell(content);
            grid->addWidget(cells_[index], row, 1 + side, Qt::AlignHCenter);
            auto* caption = new QLabel(captions[index], content);
            ApplyFinePrintFont(caption);
            caption->setForegroundRole(QPalette::PlaceholderText);
            grid->addWidget(caption, row + 1, 1 + side, Qt::AlignHCenter);
        }
    }
    auto* centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addLayout(grid);
    centred->addStretch(1);
    layout->addLayout(centred);

    meter_ = MakeBenchmarkProgressMeter(content);
    SetDesignGeometry(meter_, 2, 430);
    SetBenchmarkProgress(meter_, 0);
    layout->addWidget(meter_, 0, Qt::AlignHCenter);

    runAllButton_ = new QPushButton(tr("Run All Benchmarks"), content);
    runAllButton_->setObjectName(QStringLiteral("BenchmarkDefaultAction"));
    SetDesignGeometry(runAllButton_, 0, 110);
    layout->addWidget(runAllButton_, 0, Qt::AlignHCenter);

    statusLabel_ = new QLabel(tr("Ready"), content);
    statusLabel_->setTextFormat(Qt::PlainText);
    statusLabel_->setAlignment(Qt::AlignCenter);
    layout->addWidget(statusLabel_);

    noteLabel_ = MakeProseLabel(content);
    noteLabel_->hide();
    layout->addWidget(noteLabel_, 0, Qt::AlignHCenter);

    explanationLabel_ = MakeProseLabel(content);
    explanationLabel_->setForegroundRole(QPalette::PlaceholderText);
    ApplyFinePrintFont(explanationLabel_);
    layout->addWidget(explanationLabel_, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    scroll->setWidget(content);

    stepTimer_ = new QTimer(this);
    // ShowCurrentTourStop arms the timer again for each stop.
    stepTimer_->setSingleShot(true);
    connect(stepTimer_, &QTimer::timeout, this, [this] { StartCurrentTourStop(); });
    // One button does both jobs, and its text changes with running_ in Start and FinishTour.
    connect(runAllButton_, &QPushButton::clicked, this, [this] {
        if (running_)
            Cancel();
        else
            Start();
    });
    for (std::size_t i = 0; i < stops_.size(); ++i) {
        if (stops_[i].widget == nullptr) continue;
        // A guarded pointer becomes null when its widget is destroyed, so the destructor can tell
        // which stops are still there.
        guardedStops_[i] = stops_[i].widget;
        // The handler carries the stop's position, so that OnTourStopOutcome can compare it with
        // the stop whose turn it is.
        stops_[i].widget->SetOutcomeHandler(
            [this, i](const BenchmarkRunOutcome& outcome) { OnTourStopOutcome(i, outcome); });
    }
    RefreshScoreDisplay();
}

BenchmarkScoreWidget::~BenchmarkScoreWidget() {
    // A stop that outlives the panel must not call into it.
    for (const QPointer<BenchmarkWidgetBase>& stop : guardedStops_)
        if (stop) stop->SetOutcomeHandler({});
}

// Refreshing on each show measures the text heights again at the UI scale in force by then.
void BenchmarkScoreWidget::showEvent(QShowEvent* event) {
    BenchmarkWidgetBase::showEvent(event);
    RefreshScoreDisplay();
}

void BenchmarkScoreWidget::RefreshScoreDisplay() {
    const QString explanation =
        tr("KAVO Score is baselined to 100 for %1; CPU, GPU and disk are all relative to that "
           "machine.")
            .arg(QString::fromLatin1(kReferenceMachine)) +
        QLatin1Char('\n') + tr("Score comparisons are valid only per version, per platform.") +
        QLatin1Char('\n') +
        tr("This is %1 %2")
            .arg(QStringLiteral("KAVO"), QString::fromUtf8(kavo::build::kReleaseVersion));
    explanationLabel_->setText(explanation);
    // Setting a text is not a font change, so the label does not fit its own height here.
    FitProseHeight(explanationLabel_);

    // The ratios are worked out even from partial results, but they are shown only when complete_
    // is set.
    const core::BenchmarkScoreMeasures ratios =
        core::BenchmarkScoreRatios(results_, core::BenchmarkScoreBaseline);
    const int score = complete_ ? static_cast<int>(core::BenchmarkScoreFromRatios(ratios)) : 0;
    readout_->SetScore(score);
    readout_->setAccessibleName(tr("KAVO score %1").arg(score));
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->SetValue(complete_ ? ratios[i] : 0, complete_);
        // The cells are painted, so the value is also given as text for assistive technology.
        cells_[i]->setAccessibleDescription(
            QString::fromStdString(core::FormatBenchmarkValue(complete_ ? ratios[i] : 0)));
    }
    noteLabel_->setText(complete_ ? gpuNote_ : QString());
    FitProseHeight(noteLabel_);
    // A hidden label takes no room in the layout, so there is no gap when the GPU stop left no
    // note.
    noteLabel_->setVisible(complete_ && !gpuNote_.isEmpty());
}

void BenchmarkScoreWidget::Start() {
    // A second call during a tour must not clear the results gathered so far.
    if (running_) return;
    results_.fill(0);
    gpuNote_.clear();
    complete_ = false;
    // Must be set before ShowCurrentTourStop, which does nothing when no tour is running.
    running_ = true;
    stopIndex_ = 0;
    runAllButton_->setText(tr("Cancel"));
    statusLabel_->setText(tr("Running all benchmarks…"));
    SetBenchmarkProgress(meter_, 0);
    // Takes the previous score off the display, as complete_ is now false.
    RefreshScoreDisplay();
    ShowCurrentTourStop();
}

void BenchmarkScoreWidget::ShowCurrentTourStop() {
    if (!running_ || stopIndex_ >= stops_.size()) return;
    // The row is selected first, so the benchmark's page has the delay to appear before the work
    // begins.
    SelectTourRow(stops_[stopIndex_].row);
    stepTimer_->start(kTourStepDelayMs);
}

void BenchmarkScoreWidget::SelectTourRow(int row) {
    if (!rowSelector_) return;
    // Changing the row can lead to a call to Cancel on this panel. The flag makes Cancel ignore
    // it, so the tour does not end itself by moving to another page.
    switching_ = true;
    rowSelector_(row);
    switching_ = false;
}

void BenchmarkScoreWidget::StartCurrentTourStop() {
    if (!running_ || stopIndex_ >= stops_.size()) return;
    BenchmarkWidgetBase* widget = stops_[stopIndex_].widget;
    // The outcome handler may run inside this call, so running_ has to be read again afterwards. A
    // stop that is not running and has reported nothing ends the tour as cancelled, since no later
    // outcome would move it on.
    widget->Start();
    // A stop that failed at once has already ended the tour through its outcome.
    if (running_ && !widget->IsRunning()) FinishTour(tr("Cancelled"), false, true);
}

void BenchmarkScoreWidget::OnTourStopOutcome(std::size_t index,
                                             const BenchmarkRunOutcome& outcome) {
    // The handlers stay attached between tours. An outcome from a benchmark the user started
    // alone, or from a stop whose turn it is not, is dropped here.
    if (!running_ || index != stopIndex_) return;
    if (outcome.completed) {
        // Stop 0 fills slots 0 and 1, stop 1 fills 2 and 3, and stop 2 fills 4 and 5, in the order
        // of the captions.
        results_[2 * index] = outcome.left;
        results_[2 * index + 1] = outcome.right;
        if (index == 1) gpuNote_ = outcome.note;
        // Counted up before the progress is set, so the meter shows one third after the first
        // stop. After the last stop the index is 3, which tells FinishTour that there is no
        // benchmark left to cancel.
        ++stopIndex_;
        SetBenchmarkProgress(meter_, static_cast<double>(stopIndex_) / 3.0);
        if (stopIndex_ < stops_.size())
            ShowCurrentTourStop();
        else
            FinishTour(tr("Complete"), true, true);
        return;
    }
    // An empty message means the run was cancelled. A failure shows its message and returns to the
    // score row, while a cancel leaves the user on the current page.
    const bool failed = !outcome.message.isEmpty();
    FinishTour(failed ? outcome.message : tr("Cancelled"), false, failed);
}

void BenchmarkScoreWidget::Cancel() {
    if (running_ && !switching_) FinishTour(tr("Cancelled"), false, false);
}

// Ends the tour. Results of a tour that did not complete stay in results_ but are not shown, and
// the next Start clears them.
void BenchmarkScoreWidget::FinishTour(const QString& text, bool complete, bool showScoreRow) {
    stepTimer_->stop();
    // Cleared before the stop is cancelled, because that may report an outcome. OnTourStopOutcome
    // then ignores it instead of finishing the tour a second time.
    running_ = false;
    // Also reached during the delay, when the current stop has been selected but not yet started.
    if (stopIndex_ < stops_.size()) stops_[stopIndex_].widget->Cancel();
    // Must be set before RefreshScoreDisplay, which uses it to choose between the score and zeros.
    complete_ = complete;
    runAllButton_->setText(tr("Run All Benchmarks"));
    statusLabel_->setText(text);
    SetBenchmarkProgress(meter_, complete ? 1.0 : 0.0);
    RefreshScoreDisplay();
    // Comes last, so the score row is selected with its display already up to date.
    if (showScoreRow) SelectTourRow(scoreRow_);
}

}  // namespace kavo::host::linux_client
