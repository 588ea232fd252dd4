#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QString>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "host/linux_client/recording/webm_writer.h"

class QPainter;
class QTimer;

namespace kavo::host::linux_client {

// Frames of recording time at `framesPerSecond` (1 when 0 or less) after `elapsedMs`.
std::int64_t FrameIndexAt(std::int64_t elapsedMs, int framesPerSecond);

// The encoder threads of a recording: half the hardware threads, one at least and four at most,
// so the GUI and sampling threads keep the rest.
int RecordingEncoderThreads();

// One WebM recording of one page. The GUI thread paints a frame every 33 ms into a pool of
// four images; one encoder thread writes them. A frame whose page has not painted since the last
// one is not painted again: the encoder repeats the last picture at the new time. When the encoder
// falls behind, capture ticks are dropped rather than waited for, so the GUI thread never stalls on
// the encoder. A file that could not be finished is deleted; the outcome's message says why.
class ScreenRecordingSession : public QObject {
  public:
    struct Outcome {
        bool saved = false;
        QString message;
        std::int32_t framesWritten = 0;
        std::int32_t framesDropped = 0;
    };
    using Painter = std::function<void(QPainter&, const QRect& frameRect, const QDateTime& now,
                                       std::int64_t elapsedMs)>;

    ScreenRecordingSession(QString outputPath, Painter painter, QObject* parent = nullptr);
    ~ScreenRecordingSession() override;

    bool Start(QString& error);
    void Stop(std::function<void(Outcome)> handler);
    Outcome Abort();

    bool IsRecording() const { return recording; }
    std::int64_t FrameIndex() const { return frameIndex; }
    std::int32_t DroppedFrames() const { return droppedFrames; }
    // Milliseconds of recording time, as the frames are stamped.
    std::int64_t ElapsedMs() const;

    // Milliseconds since `Start`; the default reads a monotonic clock started by `Start`. Set
    // before `Start`, so tests can hold time still.
    void SetClock(std::function<std::int64_t()> elapsedMs) { clockOverride = std::move(elapsedMs); }

    // Asked before each frame after the first: false when nothing the painter draws has changed
    // since the last frame, which is then written again unpainted. Unset: every frame is painted.
    std::function<bool()> contentChanged;
    // Asked after each painted frame: where it may differ from the frame painted before it, so
    // the encoder converts only that part again. Unset: anywhere.
    std::function<QRegion()> paintedChange;
    std::function<void()> onEncoderFailure;
    std::function<void(std::int64_t)> onFrameCaptured;
    // Runs on the encoder thread before each frame is encoded, with the pixels handed to the
    // writer (null for a repeated picture); false counts the frame as refused. Tests hold it to
    // stand for a slow encoder or make it fail, and see which buffer reached the encoder.
    std::function<bool(const std::uint8_t* pixels)> beforeEncode;

    // How many times the encoder thread was woken from waiting for a frame. A frame costs at
    // most one wake, and none when the encoder is still busy with an earlier one.
    std::int64_t EncoderWakes() const { return encoderWakes.load(); }

  private:
    // More parts than this are taken as the one rectangle around them all.
    static constexpr std::size_t kMaxChangedParts = 16;
    struct CapturedFrame {
        QImage image;  // null: the previous frame again
        std::int64_t timestampMs = 0;
        // Where the image differs from the frame before it; every pixel when `whole`.
        bool whole = true;
        std::size_t changedCount = 0;
        std::array<FrameRect, kMaxChangedParts> changed{};
    };

    void CaptureFrame();
    // Removes the file made for a recording that is not kept.
    void RemoveMadeFile();
    // Keeps `region` in `frame` as the part the encoder must convert again.
    static void NoteChange(const QRegion& region, CapturedFrame& frame);
    // Appends a frame for the encoder, waking it only when it waits for one.
    void QueueFrame(CapturedFrame frame);
    void EncodeLoop(std::stop_token stop);
    Outcome FinishOutcome();
    void EndEncoder();

    QString outputPath;
    Painter painter;
    QTimer* captureTimer = nullptr;
    QElapsedTimer clock;
    std::function<std::int64_t()> clockOverride;
    std::int64_t frameIndex = 0;
    std::int64_t lastTimestampMs = -1;
    bool framePainted = false;   // a frame has been painted since Start
    bool changeUnshown = false;  // a change was reported for a frame that was then dropped
    std::int64_t nextCaptureMs = 0;
    std::int32_t droppedFrames = 0;
    bool recording = false;
    // The file was made for the writer, so removing it is this side's to ask.
    bool madeFile = false;
    bool stopping = false;
    std::mutex queueMutex;
    std::condition_variable_any frameReady;
    std::deque<CapturedFrame> queue;
    std::vector<QImage> freeImages;
    std::unique_ptr<WebmWriter> writer;
    std::jthread encoder;
    std::atomic<bool> encoderFailed{false};
    bool encoderWaiting = false;  // guarded by queueMutex
    std::atomic<std::int64_t> encoderWakes{0};
    bool failureReported = false;
    Outcome outcome;
};

}  // namespace kavo::host::linux_client
