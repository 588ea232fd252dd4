/*
 * Runs a page that charts live system samples, records them to a trace file and plays a saved
 * trace back. Each new snapshot enters through AddLiveSample, which appends it to a bounded live
 * buffer and, during a recording, hands it to the recorder too. The transport row and the chart
 * panels are both derived from the shared state in Impl, so a method changes that state first and
 * then calls RefreshTransport and RefreshPanels. A loaded replay takes over the display while the
 * live buffer goes on filling behind it. Playback follows a clock rather than counting timer
 * ticks, and ArmReplayTimer has to run after a change to what it depends on: playing, frame rate,
 * presence or filming.
 */
#include "host/linux_client/pages/flight_recorder/flight_recorder_widget.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>

#include "core/flight/flight_trace_files.h"
#include "core/flight/flight_trace_recorder.h"
#include "core/flight/flight_trace_sampling.h"
#include "host/linux_client/pages/flight_recorder/flight_panel.h"
#include "host/linux_client/pages/flight_recorder/flight_recordings.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/plain_text.h"

namespace kavo::host::linux_client {
namespace {

// Upper bound of the live buffer; AddLiveSample drops the oldest samples beyond it.
constexpr std::size_t kFlightLiveSamples = 600;
// The most samples a panel is filled from, live or in replay. It is smaller than the live buffer,
// so the live view shows just the newest part of it.
constexpr std::size_t kFlightPanelSamples = 180;
constexpr char kFlightLinuxPlatform[] = "linux";
constexpr char kFlightSeparator[] = "  \u2022  ";

struct FlightPanelSpec {
    const char* title;
    QColor accent;
    FlightPanelKind kind;
};

// Samples are built against a header, so the live buffer can only be continued while these lists
// stay equal. The comparison covers order as well as content: the same sensors in another order
// count as a different set.
bool FlightSameNameLists(const core::FlightTraceHeader& a, const core::FlightTraceHeader& b) {
    return a.gpuEngineNames == b.gpuEngineNames &&
           a.performanceCoreLabels == b.performanceCoreLabels &&
           a.efficiencyCoreLabels == b.efficiencyCoreLabels &&
           a.npuEngineNames == b.npuEngineNames && a.mediaEngineNames == b.mediaEngineNames &&
           a.thermalSensorNames == b.thermalSensorNames &&
           a.thermalSensorKeys == b.thermalSensorKeys;
}

QString FlightFileNameOf(const std::filesystem::path& path) {
    return QString::fromLocal8Bit(path.filename().string().c_str());
}

// The states overlap in the data, for example a replay can be open while live samples arrive.
// RefreshTransport settles which one is shown, testing replay first, then recording, then unsaved,
// with live as what remains.
enum class FlightState { replay, recording, unsaved, live };

// The live case leaves the switch and shares the final return, so there is a text for every path.
// FlightStateLabel measures these same strings, so a new state also has to be added to its list.
QString FlightStateText(FlightState state) {
    switch (state) {
        case FlightState::replay:
            return QObject::tr("REPLAY");
        case FlightState::recording:
            return QObject::tr("RECORDING");
        case FlightState::unsaved:
            return QObject::tr("UNSAVED");
        case FlightState::live:
            break;
    }
    return QObject::tr("LIVE");
}

// The state word, as wide as the widest of the four in the language and font in use, so the
// buttons after it stay where they are when the state changes: a second click where Record was
// reaches Stop.
class FlightStateLabel final : public QLabel {
  public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return Widest(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return Widest(QLabel::minimumSizeHint()); }

  private:
    // The hint from QLabel includes the current text plus margins. Taking out the current text's
    // width and adding the widest one keeps those margins: a hint of 50 with a text 30 wide and a
    // widest text of 70 gives 50 - 30 + 70 = 90.
    QSize Widest(QSize hint) const {
        const QFontMetrics metrics = fontMetrics();
        const auto width = [&](const QString& text) {
            return metrics.boundingRect(QRect(0, 0, 2000, 2000), int(alignment()), text).width();
        };
        int widest = 0;
        for (const FlightState state :
             {FlightState::replay, FlightState::recording, FlightState::unsaved, FlightState::live})
            widest = std::max(widest, width(FlightStateText(state)));
        hint.setWidth(hint.width() - width(text()) + widest);
        return hint;
    }
};

}  // namespace

// All state of the page. At most one of the replay, the running recording and the unsaved trace is
// meant to be worked with at a time, and the button handlers check for the others before they
// start one.
struct FlightRecorderWidget::Impl {
    FlightRecorderWidget* page = nullptr;
    FlightRecorderSeams seams;
    QScrollArea* scrollArea = nullptr;
    QWidget* content = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* subtitleLabel = nullptr;
    QLabel* stateLabel = nullptr;
    QPushButton* recordButton = nullptr;
    QPushButton* replayButton = nullptr;
    QPushButton* restartButton = nullptr;
    QPushButton* closeReplayButton = nullptr;
    QPushButton* discardButton = nullptr;
    QSlider* replaySlider = nullptr;
    QLabel* statusLabel = nullptr;
    QGridLayout* panelGrid = nullptr;
    std::vector<FlightPanel*> panels;
    int columns = 0;
    // Which panels were laid out last, by index into panels. RelayoutPanels compares against it to
    // skip needless rebuilds.
    std::vector<bool> panelShown;
    QTimer* replayTimer = nullptr;
    std::int64_t replayClockStartMs = 0;
    // The newest snapshot, kept even when nothing is recording, because starting a recording
    // builds its header and first sample from it.
    std::shared_ptr<const core::SystemSnapshot> latestSnapshot;
    core::FlightTraceRecorder recorder;
    // Holds a trace whose save failed. While it is set, no new recording starts from the button
    // and the record button retries the save instead.
    std::optional<core::FlightTrace> unsavedTrace;
    std::optional<core::FlightTrace> replayTrace;
    std::filesystem::path replayPath;
    // Empty from the start of a recording until a save succeeds. RefreshTransport shows it as the
    // status whenever it is set and neither a replay nor a recording is active.
    std::filesystem::path lastSavedPath;
    // The header that every entry of liveSamples was built against; the two are replaced and
    // cleared together.
    std::optional<core::FlightTraceHeader> liveHeader;
    std::deque<core::FlightTraceSample> liveSamples;
    // Index of the replay sample on display. It is used to index the trace without a check, so it
    // must be reset whenever another trace is put in place.
    std::size_t replayIndex = 0;
    bool playing = false;
    // Trace time in seconds at the moment the replay clock was last restarted.
    double replayBase = 0;
    // Ticks per second of the replay timer; 0 makes the timer sleep from one sample to the next
    // instead.
    int frameRate = 60;
    std::int64_t lastSampledAt = 0;
    // Set when a refresh was skipped because the page was not on view. showEvent and SetFilmed
    // make up for it.
    bool panelsDirty = false;
    bool filmed = false;
    // Reused for every refresh: the window of samples the panels are filled from.
    std::vector<core::FlightTraceSample> window;

    std::int64_t NowMs() const { return seams.steadyMs(); }
    void RestartReplayClock() { replayClockStartMs = NowMs(); }
    // Trace time in seconds, from the clock and not from the number of ticks, so late ticks cause
    // no drift. With a base of 12.5 and 2000 ms gone since the restart, the result is 14.5.
    double ReplayNow() const { return replayBase + double(NowMs() - replayClockStartMs) / 1000.0; }

    void SetStatus(const QString& text) {
        statusLabel->setText(text);
        // File names and loader messages are outside text, in the tip as on the label.
        SetPlainToolTip(statusLabel, text);
    }

    void RefreshTransport();
    void RefreshPanels();
    void RelayoutPanels(int width);
    void ToggleRecording();
    void SaveTrace(core::FlightTrace trace);
    void ArmReplayTimer();
};

// Derives texts, button visibility and status from the current state alone, so it can be called
// after any change, in any number. When no branch sets a status, the text already there stays,
// which is how an error message survives the refresh that follows it.
void FlightRecorderWidget::Impl::RefreshTransport() {
    const bool replay = replayTrace.has_value();
    const bool recording = recorder.recording();
    const bool unsaved = unsavedTrace.has_value();
    if (replay) {
        stateLabel->setText(FlightStateText(FlightState::replay));
        recordButton->setText(playing ? QObject::tr("Pause") : QObject::tr("Play"));
    } else if (recording) {
        stateLabel->setText(FlightStateText(FlightState::recording));
        recordButton->setText(QObject::tr("Stop"));
    } else if (unsaved) {
        stateLabel->setText(FlightStateText(FlightState::unsaved));
        recordButton->setText(QObject::tr("Retry Save"));
    } else {
        stateLabel->setText(FlightStateText(FlightState::live));
        recordButton->setText(QObject::tr("Record"));
    }
    replayButton->setVisible(!replay);
    // Mirrors the check at the top of OpenReplay: a replay must not be opened over a recording or
    // a trace still waiting to be saved.
    replayButton->setEnabled(!recording && !unsaved);
    restartButton->setVisible(replay);
    closeReplayButton->setVisible(replay);
    discardButton->setVisible(!replay && !recording && unsaved);
    replaySlider->setVisible(replay);

    if (replay) {
        const std::vector<core::FlightTraceSample>& samples = replayTrace->samples;
        {
            // Without the blocker, a shorter range would clamp the slider and emit valueChanged.
            // With the slider left at 500 and a new trace of 100 samples, SeekReplay would get 99
            // and the replay would open at its end instead of its start.
            const QSignalBlocker blocker(replaySlider);
            replaySlider->setRange(0, int(samples.size()) - 1);
            replaySlider->setValue(int(replayIndex));
        }
        // Reads the sample at replayIndex directly, so a replay trace must have at least one
        // sample and the index must lie within it.
        SetStatus(FormatFlightDuration(samples[replayIndex].t) + QStringLiteral(" / ") +
                  FormatFlightDuration(core::LastSampleTime(samples)) +
                  QString::fromUtf8(kFlightSeparator) + FlightFileNameOf(replayPath));
    } else if (recording) {
        // The duration is the time of the last sample taken, so it moves on with each sample and
        // not with a running clock. The count is capped because the plural form of tr takes an
        // int.
        QString text = FormatFlightDuration(core::LastSampleTime(recorder.samples())) +
                       QString::fromUtf8(kFlightSeparator) +
                       QObject::tr("%n samples", nullptr,
                                   int(std::min<std::size_t>(recorder.samples().size(), INT_MAX)));
        if (recorder.limitReached()) {
            text += QString::fromUtf8(kFlightSeparator) +
                    QObject::tr("Safe capture limit reached; stop to save the samples collected.");
        }
        SetStatus(text);
    } else if (!lastSavedPath.empty()) {
        SetStatus(QObject::tr("Saved %1").arg(FlightFileNameOf(lastSavedPath)));
    }
}

// Fills the panels from one window of samples, taken from the replay if there is one and from the
// live buffer otherwise. While the page is neither visible nor filmed, it only notes that the
// panels are out of date, which spares the work on each sample.
void FlightRecorderWidget::Impl::RefreshPanels() {
    if (!page->isVisible() && !filmed) {
        panelsDirty = true;
        return;
    }
    panelsDirty = false;
    const core::FlightTraceHeader* header = nullptr;
    window.clear();
    if (replayTrace) {
        header = &replayTrace->header;
        // The window ends at the sample on display and reaches back up to 180 samples. At index
        // 200 it starts at 200 - 179 = 21 and holds samples 21 to 200; at index 50 it starts at 0
        // and holds 51. The comparison comes first because the unsigned subtraction would wrap
        // below 179.
        const std::size_t first =
            replayIndex >= kFlightPanelSamples - 1 ? replayIndex - (kFlightPanelSamples - 1) : 0;
        window.assign(replayTrace->samples.begin() + std::ptrdiff_t(first),
                      replayTrace->samples.begin() + std::ptrdiff_t(replayIndex) + 1);
    } else if (liveHeader && !liveSamples.empty()) {
        header = &*liveHeader;
        // The newest samples, or all of them while the buffer is still shorter than the window.
        const std::size_t count = std::min(liveSamples.size(), kFlightPanelSamples);
        window.assign(liveSamples.end() - std::ptrdiff_t(count), liveSamples.end());
    } else {
        titleLabel->setText(QObject::tr("Waiting for telemetry"));
        subtitleLabel->clear();
        return;
    }
    titleLabel->setText(header->machine.empty() ? QObject::tr("This machine")
                                                : QString::fromStdString(header->machine));
    // With no efficiency cores the split would say nothing, so the performance core count is shown
    // as the plain CPU core count.
    QString subtitle =
        header->efficiencyCoreCount != 0
            ? QObject::tr("%1 performance cores \u2022 %2 efficiency cores \u2022 %3 GPU engines")
                  .arg(qulonglong(header->performanceCoreCount))
                  .arg(qulonglong(header->efficiencyCoreCount))
                  .arg(qulonglong(header->gpuEngineNames.size()))
            : QObject::tr("%1 CPU cores \u2022 %2 GPU engines")
                  .arg(qulonglong(header->performanceCoreCount))
                  .arg(qulonglong(header->gpuEngineNames.size()));
    if (replayTrace) {
        // The recording time is added only if it can be parsed and formatted; otherwise the
        // subtitle simply goes without it.
        if (const std::optional<std::int64_t> instant = ParseRecordedAt(replayTrace->recordedAt)) {
            const QString when = QLocale::system().toString(
                QDateTime::fromSecsSinceEpoch(*instant).toLocalTime(), QLocale::ShortFormat);
            if (!when.isEmpty())
                subtitle += QStringLiteral(" \u2022 ") + QObject::tr("Recorded %1").arg(when);
        }
    }
    subtitleLabel->setText(subtitle);
    // The layout comes after the updates because it reads each panel's hidden flag, which an
    // update may have changed.
    for (FlightPanel* panel : panels) UpdatePanel(*panel, *header, window);
    RelayoutPanels(scrollArea->viewport()->width());
}

// Picks one or two columns and places the panels that are not hidden. It runs on each refresh and
// resize, so it returns early when neither the column count nor the set of shown panels has
// changed.
void FlightRecorderWidget::Impl::RelayoutPanels(int width) {
    const core::FlightTraceHeader* header = replayTrace  ? &replayTrace->header
                                            : liveHeader ? &*liveHeader
                                                         : nullptr;
    // The threshold grows with the interface scale: at a scale of 1.5 two columns need a width of
    // 1290.
    const bool wide = width >= int(std::lround(860 * CurrentDesignMetrics().uiScale));
    // Two columns are also ruled out by more than 12 cores in total. Before any header is known,
    // the width alone decides.
    const bool fewCores =
        !header || header->performanceCoreCount + header->efficiencyCoreCount <= 12;
    const int wanted = wide && fewCores ? 2 : 1;
    std::vector<bool> shown;
    shown.reserve(panels.size());
    // isHidden reads the panel's own flag. isVisible would also be false whenever the page itself
    // is off view, and every panel would then drop out of the grid.
    for (FlightPanel* panel : panels) shown.push_back(!panel->isHidden());
    // columns starts at 0 and wanted is 1 or 2, so the first call always goes on to set the
    // layout.
    if (wanted == columns && shown == panelShown) return;
    columns = wanted;
    // Emptying the grid below deletes the layout items only. The panels stay alive as children of
    // the grid widget and are added again.
    panelShown = std::move(shown);
    while (panelGrid->count() > 0) delete panelGrid->takeAt(0);
    // Counts shown panels only, so a hidden one leaves no gap: with two columns and panels 0, 2
    // and 3 shown, they land in row 0 column 0, row 0 column 1 and row 1 column 0.
    int n = 0;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (!panelShown[i]) continue;
        panelGrid->addWidget(panels[i], n / columns, n % columns, Qt::AlignTop);
        ++n;
    }
}

// One press means retry, stop or start, tested in that order after the replay check. The unsaved
// trace comes before a start so that a new recording cannot replace it.
void FlightRecorderWidget::Impl::ToggleRecording() {
    if (replayTrace) {
        SetStatus(QObject::tr("Close the replay before starting a recording."));
        return;
    }
    if (unsavedTrace) {
        // The trace is moved out and the member cleared before saving, as SaveTrace fills the
        // member again if the save fails. SaveTrace also refreshes the transport, so this branch
        // need not.
        core::FlightTrace trace = std::move(*unsavedTrace);
        unsavedTrace.reset();
        SaveTrace(std::move(trace));
        return;
    }
    if (recorder.recording()) {
        std::string message;
        // Stop may yield no trace; then there is nothing to save and its message goes to the
        // status instead.
        if (std::optional<core::FlightTrace> trace = recorder.Stop(&message)) {
            SaveTrace(std::move(*trace));
        } else {
            SetStatus(QString::fromStdString(message));
        }
        RefreshTransport();
        return;
    }
    // The header of a trace is built from a snapshot, so a recording cannot start before one has
    // arrived.
    if (!latestSnapshot) {
        SetStatus(QObject::tr("Waiting for the first telemetry sample."));
        return;
    }
    std::string error;
    const std::string recordedAt =
        QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toUtf8().toStdString();
    if (recorder.Start(core::BuildFlightTraceHeader(*latestSnapshot, kFlightLinuxPlatform),
                       recordedAt, &error)) {
        // The recording's first sample is the one already on screen.
        recorder.AddSample(*latestSnapshot);
        // A path left from an earlier recording would make RefreshTransport show that file as
        // saved, over the error if this recording's save fails.
        lastSavedPath.clear();
        SetStatus(QString());
    } else {
        SetStatus(QString::fromStdString(error));
    }
    RefreshTransport();
}

// Takes the trace by value so that it can be kept on failure. Afterwards unsavedTrace is set
// exactly when the save failed, which FinishBeforeClose relies on.
void FlightRecorderWidget::Impl::SaveTrace(core::FlightTrace trace) {
    const std::filesystem::path folder = PathFromQString(FlightRecordingsFolder());
    // The stem goes down to the minute only, so two saves may ask for the same one. The name shown
    // is therefore taken from outcome.path and not from the stem.
    const std::string stem =
        seams.localNow().toString(QStringLiteral("yyyyMMdd_HHmm")).toStdString();
    const FlightSaveOutcome outcome = SaveTraceInFolder(trace, folder, stem);
    if (outcome.error) {
        // Kept in memory so the user can try again or discard it.
        unsavedTrace = std::move(trace);
        SetStatus(QString::fromStdString(*outcome.error));
    } else {
        unsavedTrace.reset();
        lastSavedPath = outcome.path;
        SetStatus(QObject::tr("Saved %1").arg(FlightFileNameOf(outcome.path)));
    }
    RefreshTransport();
}

// Brings the timer in line with the current state: stopped, ticking at the frame rate, or sleeping
// until the next sample.
void FlightRecorderWidget::Impl::ArmReplayTimer() {
    // Going off view stops the timer but leaves playing set and the clock running. When the page
    // is back, the next tick moves straight to the sample that is due by then, as if playback had
    // gone on.
    if (!playing || !replayTrace || !(filmed || IsSurfacePresent(page))) {
        replayTimer->stop();
        return;
    }
    if (frameRate > 0) {
        // Milliseconds per frame, rounded up: 60 gives 1059 / 60 = 17. Rates above 1000 still give
        // 1, so the interval does not reach 0.
        const int interval = (frameRate + 999) / frameRate;
        replayTimer->setSingleShot(false);
        // Setting the interval of a running QTimer restarts it, and this code runs on each tick,
        // so an unchanged interval is left alone.
        if (replayTimer->interval() != interval) replayTimer->setInterval(interval);
        if (!replayTimer->isActive()) replayTimer->start();
        return;
    }
    // With animations off the timer sleeps until the next sample is due, an hour at most.
    const std::vector<core::FlightTraceSample>& samples = replayTrace->samples;
    double delay = 0;
    // With the next sample at 8.0 and the replay clock at 6.75, the timer sleeps 1250 ms. If there
    // is no next sample the delay stays 0, and the immediate tick lets AdvanceReplay end the
    // playback.
    if (replayIndex + 1 < samples.size()) delay = samples[replayIndex + 1].t - ReplayNow();
    // A sample already overdue gives a negative delay, which becomes 0. The upper limit keeps the
    // milliseconds well within an int; a longer gap just wakes the timer early, and AdvanceReplay
    // arms it again.
    delay = std::clamp(delay, 0.0, 3600.0);
    replayTimer->setSingleShot(true);
    // Rounded up, since waking a fraction early would find the sample not yet due and need another
    // round.
    replayTimer->start(int(std::ceil(delay * 1000.0)));
}

// Fills in each seam the caller left empty, builds the widgets, then connects the signals and sets
// the first transport state. The final refresh touches most of the widgets, so it has to come
// after all of them exist.
FlightRecorderWidget::FlightRecorderWidget(QWidget* parent, FlightRecorderSeams seams)
    : QWidget(parent), impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.page = this;
    d.seams = std::move(seams);
    if (!d.seams.steadyMs) {
        // The closure shares ownership of the timer, so the clock lives as long as the function
        // that reads it. Only differences between readings are used, so its starting point does
        // not matter.
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        d.seams.steadyMs = [clock] { return std::int64_t(clock->elapsed()); };
    }
    if (!d.seams.localNow) d.seams.localNow = [] { return QDateTime::currentDateTime(); };
    if (!d.seams.chooseTraceFile) {
        d.seams.chooseTraceFile = [this](const QString& caption, const QString& folder,
                                         const QString& filter) {
            return QFileDialog::getOpenFileName(this, caption, folder, filter);
        };
    }
    if (!d.seams.confirmDiscard) {
        d.seams.confirmDiscard = [this](const QString& title, const QString& text) {
            // Cancel is the default button, so Enter or closing the box keeps the trace; only an
            // explicit Discard returns true.
            return QMessageBox::warning(this, title, text,
                                        QMessageBox::Discard | QMessageBox::Cancel,
                                        QMessageBox::Cancel) == QMessageBox::Discard;
        };
    }

    const double scale = CurrentDesignMetrics().uiScale;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    d.scrollArea = new QScrollArea(this);
    d.scrollArea->setWidgetResizable(true);
    d.scrollArea->setFrameShape(QFrame::NoFrame);
    // The first control takes the focus, not the area around it.
    d.scrollArea->setFocusPolicy(Qt::NoFocus);
    d.scrollArea->setProperty("kavoSurface", QStringLiteral("panel"));
    outer->addWidget(d.scrollArea);
    // Created without a parent; the scroll area takes ownership in setWidget below.
    d.content = new QWidget;
    d.content->setProperty("kavoSurface", QStringLiteral("panel"));
    auto* column = new QVBoxLayout(d.content);
    column->setContentsMargins(16, 14, 16, 16);
    column->setSpacing(10);

    d.titleLabel = new QLabel(tr("Waiting for telemetry"), d.content);
    d.titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont = d.titleLabel->font();
    titleFont.setWeight(QFont::DemiBold);
    titleFont.setPointSizeF(18 * scale);
    d.titleLabel->setFont(titleFont);
    d.titleLabel->setProperty("kavoDesignPointSize", 18.0);
    column->addWidget(d.titleLabel);
    d.subtitleLabel = new QLabel(d.content);
    d.subtitleLabel->setTextFormat(Qt::PlainText);
    d.subtitleLabel->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(d.subtitleLabel);

    auto* transport = new QFrame(d.content);
    transport->setObjectName(QStringLiteral("FlightRecorderTransport"));
    transport->setFrameShape(QFrame::StyledPanel);
    auto* bar = new QHBoxLayout(transport);
    bar->setContentsMargins(10, 7, 10, 7);
    bar->setSpacing(8);
    d.stateLabel = new FlightStateLabel(tr("LIVE"), transport);
    QFont stateFont = d.stateLabel->font();
    stateFont.setWeight(QFont::Bold);
    stateFont.setPointSizeF(9 * scale);
    d.stateLabel->setFont(stateFont);
    d.stateLabel->setProperty("kavoDesignPointSize", 9.0);
    d.recordButton = new QPushButton(tr("Record"), transport);
    d.replayButton = new QPushButton(tr("Replay…"), transport);
    d.restartButton = new QPushButton(tr("Restart"), transport);
    d.closeReplayButton = new QPushButton(tr("Close Replay"), transport);
    d.discardButton = new QPushButton(tr("Discard"), transport);
    d.replaySlider = new QSlider(Qt::Horizontal, transport);
    SetDesignGeometry(d.replaySlider, 0, 120);
    d.replaySlider->setAccessibleName(tr("Replay position"));
    d.replaySlider->setToolTip(tr("Drag to move through the recording"));
    // File names and loader messages are outside text.
    d.statusLabel = new QLabel(transport);
    d.statusLabel->setTextFormat(Qt::PlainText);
    d.statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    d.statusLabel->setForegroundRole(QPalette::PlaceholderText);
    bar->addWidget(d.stateLabel);
    bar->addWidget(d.recordButton);
    bar->addWidget(d.replayButton);
    bar->addWidget(d.restartButton);
    bar->addWidget(d.closeReplayButton);
    bar->addWidget(d.discardButton);
    // Slider and status have equal stretch. Outside a replay the slider is hidden, and the status
    // gets the whole of the remaining width.
    bar->addWidget(d.replaySlider, 1);
    bar->addWidget(d.statusLabel, 1);
    column->addWidget(transport);

    auto* grid = new QWidget(d.content);
    d.panelGrid = new QGridLayout(grid);
    d.panelGrid->setContentsMargins(0, 0, 0, 0);
    d.panelGrid->setHorizontalSpacing(12);
    d.panelGrid->setVerticalSpacing(12);
    column->addWidget(grid);
    column->addStretch(1);
    d.scrollArea->setWidget(d.content);

    // The order here is the order of the panels in the grid. QT_TRANSLATE_NOOP only marks the
    // titles for the translation tools; the lookup happens in the tr call in the loop.
    const FlightPanelSpec specs[] = {
        {QT_TRANSLATE_NOOP("QWidget", "Performance cores"), QColor(39, 222, 92),
         FlightPanelKind::PerformanceCores},
        {QT_TRANSLATE_NOOP("QWidget", "Efficiency cores"), QColor(44, 210, 225),
         FlightPanelKind::EfficiencyCores},
        {QT_TRANSLATE_NOOP("QWidget", "GPU cores"), QColor(35, 154, 255), FlightPanelKind::Gpu},
        {QT_TRANSLATE_NOOP("QWidget", "Neural Engine"), QColor(255, 157, 26), FlightPanelKind::Npu},
        {QT_TRANSLATE_NOOP("QWidget", "Media Engine"), QColor(255, 157, 26),
         FlightPanelKind::MediaEngines},
        {QT_TRANSLATE_NOOP("QWidget", "Thermals"), QColor(255, 78, 78), FlightPanelKind::Thermals},
        {QT_TRANSLATE_NOOP("QWidget", "Memory"), QColor(201, 62, 255), FlightPanelKind::Memory},
    };
    for (const FlightPanelSpec& spec : specs) {
        auto* panel = new FlightPanel(tr(spec.title), spec.accent, spec.kind, grid);
        // A panel shows once a refresh with data decides it should.
        panel->hide();
        d.panels.push_back(panel);
    }
    d.RelayoutPanels(width());

    d.replayTimer = new QTimer(this);
    // Qt's default coarse timer may be off by about five percent of the interval, which would show
    // in playback.
    d.replayTimer->setTimerType(Qt::PreciseTimer);
    connect(d.replayTimer, &QTimer::timeout, this, [this] { AdvanceReplay(); });
    connect(d.recordButton, &QPushButton::clicked, this, [this] { OnRecordButton(); });
    connect(d.replayButton, &QPushButton::clicked, this, [this] { OpenReplay(); });
    connect(d.restartButton, &QPushButton::clicked, this, [this] { RestartReplay(); });
    connect(d.closeReplayButton, &QPushButton::clicked, this, [this] { CloseReplay(); });
    connect(d.discardButton, &QPushButton::clicked, this, [this] { DiscardUnsaved(); });
    // User moves of the slider arrive here. Moves made by RefreshTransport do not, as it blocks
    // the signal.
    connect(d.replaySlider, &QSlider::valueChanged, this, [this](int value) { SeekReplay(value); });
    d.RefreshTransport();
}

// Defined here because unique_ptr needs the complete Impl type to destroy it.
FlightRecorderWidget::~FlightRecorderWidget() = default;

void FlightRecorderWidget::AddLiveSample(const core::SystemSnapshot& snapshot) {
    // Kept for a recording that may start later; a sample the window does not share is copied
    // only as far as a trace reads it, as this runs on every sample on whatever page is shown.
    AddLiveSample(std::make_shared<const core::SystemSnapshot>(core::FlightTraceInput(snapshot)));
}

// Null before the first sample. The pointer is not owning and may no longer be valid after the
// next AddLiveSample, which replaces the snapshot.
const core::SystemSnapshot* FlightRecorderWidget::LatestSnapshot() const {
    return impl_->latestSnapshot.get();
}

void FlightRecorderWidget::AddLiveSample(std::shared_ptr<const core::SystemSnapshot> shared) {
    if (!shared) return;
    Impl& d = *impl_;
    // Replaced even when the sample time is a repeat, so a later recording starts from the newest
    // object handed in.
    d.latestSnapshot = std::move(shared);
    const core::SystemSnapshot& snapshot = *d.latestSnapshot;
    // The same snapshot comes again on page activation and after window state changes.
    if (snapshot.sampledAt == d.lastSampledAt) return;
    d.lastSampledAt = snapshot.sampledAt;
    core::FlightTraceHeader header = core::BuildFlightTraceHeader(snapshot, kFlightLinuxPlatform);
    if (!d.liveHeader || !FlightSameNameLists(*d.liveHeader, header)) {
        // Another set of cores, engines or sensors restarts the live view.
        d.liveHeader = std::move(header);
        d.liveSamples.clear();
    }
    // Times are built up from the cadence, not taken from sampledAt. Two steps at a cadence of
    // 1,000,000,000 ns give 0, 1, 2; a change to 500,000,000 ns then gives 2.5. Once old samples
    // have been dropped, the first one left no longer has time 0.
    const double t = d.liveSamples.empty()
                         ? 0.0
                         : d.liveSamples.back().t + double(std::uint64_t(snapshot.cadenceNs)) / 1e9;
    d.liveSamples.push_back(core::BuildFlightTraceSample(snapshot, *d.liveHeader, t));
    while (d.liveSamples.size() > kFlightLiveSamples) d.liveSamples.pop_front();
    // The recorder was started with a header of its own, so it gets the snapshot rather than the
    // sample built against liveHeader. A restart of the live view thus does not clear the
    // recording.
    if (d.recorder.recording()) d.recorder.AddSample(snapshot);
    // A replay keeps the display; the live buffer fills on behind it.
    if (!d.replayTrace) {
        d.RefreshPanels();
        d.RefreshTransport();
    }
}

// Stops and saves a running recording, or tries once more to save a trace left over. The user is
// asked only if that save fails.
bool FlightRecorderWidget::FinishBeforeClose() {
    Impl& d = *impl_;
    if (d.recorder.recording()) {
        std::string message;
        if (std::optional<core::FlightTrace> trace = d.recorder.Stop(&message)) {
            d.SaveTrace(std::move(*trace));
        } else if (!message.empty()) {
            d.SetStatus(QString::fromStdString(message));
        }
    } else if (d.unsavedTrace) {
        core::FlightTrace trace = std::move(*d.unsavedTrace);
        d.unsavedTrace.reset();
        d.SaveTrace(std::move(trace));
    } else {
        return true;
    }
    // SaveTrace leaves the trace here only on failure, so an empty member means there is nothing
    // left to lose. A recording that stopped without a trace also ends here.
    if (!d.unsavedTrace) return true;
    if (!d.seams.confirmDiscard(
            tr("Unsaved Flight Recorder trace"),
            tr("The Flight Recorder trace could not be saved. Close and discard the captured "
               "trace?")))
        return false;
    // Reached only after the user agreed to discard. When they refuse, the trace stays in memory
    // and can still be retried from the record button.
    d.unsavedTrace.reset();
    return true;
}

void FlightRecorderWidget::SetSmoothCurves(bool smooth) {
    for (FlightPanel* panel : impl_->panels) panel->SetSmoothCurves(smooth);
}

void FlightRecorderWidget::SetSaturation(double saturation) {
    for (FlightPanel* panel : impl_->panels) panel->SetSaturation(saturation);
}

// Negative rates count as 0. Arming the timer right away lets a running replay change its pace
// without a pause.
void FlightRecorderWidget::SetFrameRate(int framesPerSecond) {
    impl_->frameRate = std::max(0, framesPerSecond);
    impl_->ArmReplayTimer();
}

// The argument is not needed, as ArmReplayTimer asks for the presence itself.
void FlightRecorderWidget::SurfacePresenceChanged(bool /*present*/) { impl_->ArmReplayTimer(); }

// Filming counts as being on view: panels are refreshed and the replay timer runs even if the page
// is not visible. A refresh skipped earlier is made up for at once.
void FlightRecorderWidget::SetFilmed(bool filmed) {
    Impl& d = *impl_;
    if (d.filmed == filmed) return;
    d.filmed = filmed;
    if (filmed && d.panelsDirty) d.RefreshPanels();
    d.ArmReplayTimer();
}

// With a replay open, the record button is Play and Pause; otherwise it passes the press on to
// ToggleRecording.
void FlightRecorderWidget::OnRecordButton() {
    Impl& d = *impl_;
    if (!d.replayTrace) {
        d.ToggleRecording();
        return;
    }
    if (d.playing) {
        d.playing = false;
        d.replayTimer->stop();
    } else {
        const std::vector<core::FlightTraceSample>& samples = d.replayTrace->samples;
        // Play at the last sample starts over.
        if (d.replayIndex + 1 >= samples.size()) d.replayIndex = 0;
        // Playback resumes from the time of the sample on display, not from the exact moment of
        // the pause. Base and clock must be set together, since ReplayNow adds one to the time
        // gone since the other.
        d.replayBase = samples[d.replayIndex].t;
        d.RestartReplayClock();
        // Set before arming, because ArmReplayTimer stops the timer while playing is false.
        d.playing = true;
        d.ArmReplayTimer();
    }
    d.RefreshTransport();
}

void FlightRecorderWidget::OpenReplay() {
    Impl& d = *impl_;
    // Repeats the condition that disables the button, so a direct call is held to the same rule.
    if (d.recorder.recording() || d.unsavedTrace) return;
    const QString file = d.seams.chooseTraceFile(
        QObject::tr("Choose a Flight Recorder trace to replay"), FlightRecordingsFolder(),
        QObject::tr("KAVO Flight Recorder (*.kavotrace)"));
    // An empty name means the user cancelled the dialog.
    if (file.isEmpty()) return;
    OpenReplayFile(file);
}

// Loads the file before touching any state, so a failed load changes nothing but the status text.
// A new replay opens paused at its first sample.
void FlightRecorderWidget::OpenReplayFile(const QString& file) {
    Impl& d = *impl_;
    const std::filesystem::path path = PathFromQString(file);
    core::FlightTraceLoadResult result = core::LoadFlightTraceFile(path);
    if (result.status != core::FlightTraceLoadStatus::ok || !result.trace) {
        d.SetStatus(QString::fromStdString(result.message));
        return;
    }
    d.replayTrace = std::move(result.trace);
    d.replayPath = path;
    d.playing = false;
    // Must be reset before the refreshes below: an index from a longer trace could lie beyond the
    // end of this one.
    d.replayIndex = 0;
    d.replayTimer->stop();
    d.RefreshTransport();
    d.RefreshPanels();
}

void FlightRecorderWidget::CloseReplay() {
    Impl& d = *impl_;
    d.replayTimer->stop();
    d.playing = false;
    d.replayIndex = 0;
    d.replayTrace.reset();
    d.replayPath.clear();
    // Removes the replay position from the status. The refresh that follows puts back the name of
    // the last saved file, if there is one.
    d.SetStatus(QString());
    d.RefreshTransport();
    // With the trace gone, this fills the panels from the live buffer, which kept growing during
    // the replay.
    d.RefreshPanels();
}

void FlightRecorderWidget::RestartReplay() {
    Impl& d = *impl_;
    if (!d.replayTrace) return;
    d.replayIndex = 0;
    d.replayBase = 0;
    d.RestartReplayClock();
    d.playing = true;
    d.ArmReplayTimer();
    d.RefreshTransport();
    d.RefreshPanels();
}

// Values outside the trace are clamped to its first or last sample. The clock is left alone, as
// the next press of Play sets it from the new position.
void FlightRecorderWidget::SeekReplay(int value) {
    Impl& d = *impl_;
    if (!d.replayTrace) return;
    const std::size_t last = d.replayTrace->samples.size() - 1;
    const std::size_t position = value < 0 ? 0 : std::min(std::size_t(value), last);
    // No move, so playback is not paused either.
    if (position == d.replayIndex) return;
    // Moving the slider always pauses.
    d.playing = false;
    d.replayTimer->stop();
    d.replayIndex = position;
    d.RefreshTransport();
    d.RefreshPanels();
}

// Moves on to the last sample whose time has come. From index 4, with samples 5, 6 and 7 at 5.0,
// 6.0 and 7.0 s and the clock at 6.4, replayIndex becomes 6 and i stops at 7.
void FlightRecorderWidget::AdvanceReplay() {
    Impl& d = *impl_;
    if (!d.playing || !d.replayTrace) {
        d.replayTimer->stop();
        return;
    }
    const std::vector<core::FlightTraceSample>& samples = d.replayTrace->samples;
    const double now = d.ReplayNow();
    const std::size_t before = d.replayIndex;
    std::size_t i = d.replayIndex + 1;
    // Late ticks pass several samples at once; only the last one due is shown.
    for (; i < samples.size() && samples[i].t <= now; ++i) d.replayIndex = i;
    // The last sample has been reached. Both refreshes run even if the index did not move on this
    // tick, as the button must change from Pause to Play.
    if (i >= samples.size()) {
        d.playing = false;
        d.ArmReplayTimer();
        d.RefreshTransport();
        d.RefreshPanels();
        return;
    }
    // Needed even when no sample was due: with a frame rate of 0 the timer fires once, and
    // playback would stall without a new start. It comes after the index has moved, since the
    // delay is measured to the sample after it.
    d.ArmReplayTimer();
    // Most ticks can fall between two samples, so the panels are filled again only when the index
    // has changed.
    if (d.replayIndex != before) {
        d.RefreshTransport();
        d.RefreshPanels();
    }
}

// Drops the trace without asking. The button is shown only while an unsaved trace waits, and the
// transport then falls back to live.
void FlightRecorderWidget::DiscardUnsaved() {
    Impl& d = *impl_;
    d.unsavedTrace.reset();
    d.SetStatus(QString());
    d.RefreshTransport();
}

void FlightRecorderWidget::SaveTrace(core::FlightTrace trace) {
    impl_->SaveTrace(std::move(trace));
}

void FlightRecorderWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    impl_->RelayoutPanels(width());
}

void FlightRecorderWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // isVisible is already true when Qt delivers the show event, so this call fills the panels and
    // does not mark them out of date again.
    if (impl_->panelsDirty) impl_->RefreshPanels();
}

QString FlightRecorderWidget::StateText() const { return impl_->stateLabel->text(); }
QString FlightRecorderWidget::StatusText() const { return impl_->statusLabel->text(); }
QLabel* FlightRecorderWidget::TitleLabel() const { return impl_->titleLabel; }
QPushButton* FlightRecorderWidget::RecordButton() const { return impl_->recordButton; }
QPushButton* FlightRecorderWidget::ReplayButton() const { return impl_->replayButton; }
QPushButton* FlightRecorderWidget::RestartButton() const { return impl_->restartButton; }
QPushButton* FlightRecorderWidget::CloseReplayButton() const { return impl_->closeReplayButton; }
QPushButton* FlightRecorderWidget::DiscardButton() const { return impl_->discardButton; }
QSlider* FlightRecorderWidget::ReplaySlider() const { return impl_->replaySlider; }
QTimer* FlightRecorderWidget::ReplayTimer() const { return impl_->replayTimer; }
std::vector<FlightPanel*> FlightRecorderWidget::Panels() const { return impl_->panels; }
int FlightRecorderWidget::PanelColumns() const { return impl_->columns; }
std::size_t FlightRecorderWidget::LiveSampleCount() const { return impl_->liveSamples.size(); }
std::size_t FlightRecorderWidget::ReplayIndex() const { return impl_->replayIndex; }
bool FlightRecorderWidget::Playing() const { return impl_->playing; }
bool FlightRecorderWidget::HasUnsavedTrace() const { return impl_->unsavedTrace.has_value(); }
int FlightRecorderWidget::FrameRate() const { return impl_->frameRate; }
// Refers to the member itself, so its value changes with later saves and is emptied when a new
// recording starts.
const std::filesystem::path& FlightRecorderWidget::LastSavedPath() const {
    return impl_->lastSavedPath;
}

}  // namespace kavo::host::linux_client
