#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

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
    // Where the frame PaintFrame painted last may differ from the one it painted before.
    const QRegion& FrameDifference() const { return frameDifference_; }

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
    // Drops the watches and the kept images when a recording ends.
    void EndWatching();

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
    // Re-renders what changed since the last frame into the kept frame (page, status strip and
    // separator; the stamp is drawn over a copy of it).
    // Returns the part of the frame it changed.
    QRegion UpdateKeptFrame(const QRect& frame, QWidget* bar, QWidget* page, int strip,
                            const QRect& pageRect);
    // Brings the image `painter` paints on up to the kept frame: only what changed since that
    // image was last filled, or all of it for an image not seen before.
    void CopyKeptFrame(QPainter& painter, const QRect& frame, const QRegion& changed,
                       const QRect& stamp);

    // The page and status bar at their own size, and the frame drawn from them, kept for the
    // next frame: a frame re-renders only what the watches saw change.
    QImage pageImage_;
    QImage barImage_;
    QImage keptFrame_;
    // What the kept frame was laid out for; any difference draws it afresh.
    struct KeptLayout {
        QRect frame;
        QRect page;
        int strip = 0;
        QSize pageSize;
        QSize barSize;
        QRgb window = 0;
        QRgb mid = 0;
        bool operator==(const KeptLayout&) const = default;
    };
    std::optional<KeptLayout> keptLayout_;
    // Where the filmed page and the status bar painted since their last rendering. An unchanged
    // page is not rendered again, and a frame whose stamp has not changed either is not painted
    // at all; the status bar alone makes no new frame.
    std::unique_ptr<RecordedPaintWatch> paintWatch_;
    std::unique_ptr<RecordedPaintWatch> barWatch_;
    QRegion pageChanged_;
    // Part of pageChanged_ came from a take the window may not show yet.
    bool pageUnpainted_ = false;
    QString lastStamp_;
    // Each image the session paints into keeps what the last frame painted there left: the part
    // of the kept frame that changed since, and the stamp drawn over it. A frame copies only
    // those, not the whole kept frame.
    struct PooledImage {
        qint64 serial = 0;  // QImage::cacheKey's image part: never shared by two images
        QRegion stale;
        QRect stamp;
    };
    std::vector<PooledImage> pooledImages_;  // the most recently painted last
    // Where the last frame's stamp went, in whichever image it was painted.
    QRect lastStampRect_;
    // Where the last painted frame may differ from the one painted before it: the encoder
    // converts only that part of it.
    QRegion frameDifference_;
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
