#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "core/flight/flight_trace.h"
#include "core/model/system_snapshot.h"
#include "host/linux_client/page_kit/surface_registry.h"
#include "host/linux_client/widgets/surface_presence.h"

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace kavo::host::linux_client {

class FlightPanel;

// What the page asks of the user and of the system; an empty member uses the real one.
struct FlightRecorderSeams {
    // The trace to replay: caption, starting folder and filter; empty when cancelled.
    std::function<QString(const QString& caption, const QString& folder, const QString& filter)>
        chooseTraceFile;
    // Whether to discard a trace that could not be saved, asked before the window closes.
    std::function<bool(const QString& title, const QString& text)> confirmDiscard;
    // A steady clock in milliseconds: the replay's real-time base.
    std::function<std::int64_t()> steadyMs;
    // The local time that names a saved trace.
    std::function<QDateTime()> localNow;
};

// The Flight Recorder page: the last minutes of load as seven chart panels, recording them into
// a trace saved in the documents folder, a trace kept when it could not be saved, and the
// replay of a saved trace. GUI thread only.
class FlightRecorderWidget final : public QWidget,
                                   public SurfacePresenceListener,
                                   public AnimatedSurface {
    Q_DECLARE_TR_FUNCTIONS(QWidget)

  public:
    explicit FlightRecorderWidget(QWidget* parent = nullptr, FlightRecorderSeams seams = {});
    ~FlightRecorderWidget() override;

    // Takes a snapshot into the live view and into a running recording. The shared form keeps
    // the window's own snapshot for a recording's start instead of a copy of it.
    void AddLiveSample(const core::SystemSnapshot& snapshot);
    void AddLiveSample(std::shared_ptr<const core::SystemSnapshot> snapshot);
    // The snapshot a recording started now would begin with; null before the first.
    const core::SystemSnapshot* LatestSnapshot() const;
    // True when the window may close now; false keeps it open with the unsaved trace.
    bool FinishBeforeClose();
    void SetSmoothCurves(bool smooth);
    // The colour strength of the curve glow, 0..2.
    void SetSaturation(double saturation);
    void SetFrameRate(int framesPerSecond) override;
    void SetGlowStrength(double strength) override { SetSaturation(strength); }
    void SurfacePresenceChanged(bool present) override;
    // While a screen recording films the page, its panels and replay follow as if it were
    // shown, although another page is current or the window is hidden.
    void SetFilmed(bool filmed);

    // The transport's slots.
    void OnRecordButton();
    void OpenReplay();
    void CloseReplay();
    void RestartReplay();
    void SeekReplay(int value);
    void AdvanceReplay();
    void DiscardUnsaved();

    // What the page shows and holds, for the window's tests and the benchmarks.
    QString StateText() const;
    QString StatusText() const;
    QLabel* TitleLabel() const;
    QPushButton* RecordButton() const;
    QPushButton* ReplayButton() const;
    QPushButton* RestartButton() const;
    QPushButton* CloseReplayButton() const;
    QPushButton* DiscardButton() const;
    QSlider* ReplaySlider() const;
    QTimer* ReplayTimer() const;
    std::vector<FlightPanel*> Panels() const;
    int PanelColumns() const;
    std::size_t LiveSampleCount() const;
    std::size_t ReplayIndex() const;
    bool Playing() const;
    bool HasUnsavedTrace() const;
    int FrameRate() const;
    const std::filesystem::path& LastSavedPath() const;
    // Saves a trace as "Stop" does.
    void SaveTrace(core::FlightTrace trace);
    // Opens a trace file for replay as "Replay…" does after its dialog.
    void OpenReplayFile(const QString& file);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kavo::host::linux_client
