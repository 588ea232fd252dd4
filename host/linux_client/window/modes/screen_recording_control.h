#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>

#include "host/linux_client/app/startup_options.h"
#include "host/linux_client/recording/recording_countdown.h"
#include "host/linux_client/recording/recording_transport.h"
#include "host/linux_client/window/modes/window_mode_links.h"

class QHBoxLayout;
class QPainter;
class QWidget;

namespace kavo::host::linux_client {

class RecordedPaintWatch;
class RecordingTrayIndicator;
class ScreenRecordingSession;
class TerminationSignalRelay;

// The window's side of screen recording: when a recording may start, which page it films, where
// the file goes, what each frame shows, how the File menu and the status-bar transport follow
// the state, what the user is told at the end, the unattended --record run, and the cut at
// shutdown.
class ScreenRecordingControl {
  public:
    explicit ScreenRecordingControl(const WindowModeLinks& links);
    ~ScreenRecordingControl();
    ScreenRecordingControl(const ScreenRecordingControl&) = delete;
    ScreenRecordingControl& operator=(const ScreenRecordingControl&) = delete;

    void BuildTransport(QWidget* parent, QHBoxLayout* layout);
    void UpdateAction();
    void PresentOptions();
    void BeginCountdown(RecordingTarget target);
    bool Begin(RecordingTarget target);
    void Stop(bool showNotice);
    void StopForShutdown();
    void StartCommandLine();
    void PaintFrame(QPainter& painter, const QRect& frame, const QDateTime& now,
                    std::int64_t elapsedMs);

    bool IsActive() const { return session_ && !finishing_; }
    bool IsBusy() const { return session_ || countdownTimer_; }
    bool IsFinishing() const { return finishing_; }
    bool IsCountingDown() const { return countdownTimer_ != nullptr; }
    std::optional<RecordingTarget> Target() const { return target_; }
    QString OutputPath() const { return outputPath_; }
    RecordingTransportWidget* Transport() const { return transport_; }
    RecordingCountdownOverlay* Overlay() const { return overlay_; }
    RecordingTrayIndicator* TrayIndicator() const { return trayIndicator_.get(); }

  private:
    void Finished(bool saved, const QString& message, const QString& path, bool showNotice);
    void WatchForTheEnd();
    void ShowSavedNotice(const QString& path);
    void Warn(const QString& text);
    void Post(std::function<void()> step);
    QWidget* TargetPage(RecordingTarget target) const;
    bool FrameContentChanged();

    const WindowModeLinks& links_;
    QPointer<RecordingTransportWidget> transport_;
    std::unique_ptr<ScreenRecordingSession> session_;
    std::optional<RecordingTarget> target_;
    QPointer<RecordingCountdownOverlay> overlay_;
    QPointer<QTimer> countdownTimer_;
    std::unique_ptr<RecordingTrayIndicator> trayIndicator_;
    bool finishing_ = false;
    // A termination signal or the desktop session's end finishes the file before the program
    // goes; the first quits once the file is finished.
    std::unique_ptr<TerminationSignalRelay> signalRelay_;
    QMetaObject::Connection sessionEnd_;
    bool quitWhenFinished_ = false;
    QString outputPath_;
    // Each frame's page and status bar at their own size, kept for the next frame.
    QImage pageImage_;
    QImage barImage_;
    // Whether the filmed page painted since its last rendering: an unchanged page is drawn
    // from pageImage_, and a frame whose stamp has not changed either is not painted at all.
    std::unique_ptr<RecordedPaintWatch> paintWatch_;
    bool pageChanged_ = true;
    QString lastStamp_;
};

// Where the parts of a recording's frame go: the content area above the status strip, the page
// fitted in it, and the time stamp's pill at the lower right. The pill never covers the page:
// it sits in a band the fitted page leaves empty, or in a band of its own under the page.
struct RecordingFrameLayout {
    QRect content;
    QRect page;
    QRect stamp;
};
RecordingFrameLayout LayOutRecordingFrame(const QRect& frame, int stripHeight, QSize pageSize,
                                          QSize stampSize);

// The folder as the saved notice names it: "~" for the home folder's part of it.
QString RecordingFolderForNotice(const QString& folder, const QString& home);
// Where recordings go: the documents folder's "KAVO".
QString RecordingFolder();

}  // namespace kavo::host::linux_client
