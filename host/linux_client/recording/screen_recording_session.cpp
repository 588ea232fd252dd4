#include "host/linux_client/recording/screen_recording_session.h"

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "host/linux_client/app/user_files.h"

namespace kavo::host::linux_client {
namespace {

constexpr int kSessionFrameWidth = 1280;
constexpr int kSessionFrameHeight = 720;
constexpr int kSessionFramesPerSecond = 30;
constexpr int kSessionBitrateKbps = 3000;
constexpr int kFramePoolSize = 4;
constexpr std::size_t kMaxQueuedFrames = 3;
constexpr int kCapturePeriodMs = 33;
constexpr std::int64_t kPaintBudgetMs = 22;
constexpr int kStopPollMs = 50;

}  // namespace

int RecordingEncoderThreads() {
    return std::clamp(int(std::thread::hardware_concurrency() / 2), 1, 4);
}

std::int64_t FrameIndexAt(std::int64_t elapsedMs, int framesPerSecond) {
    if (elapsedMs <= 0) return 0;
    const std::int64_t rate = framesPerSecond > 0 ? framesPerSecond : 1;
    return elapsedMs * rate / 1000;
}

ScreenRecordingSession::ScreenRecordingSession(QString outputPath, Painter painter, QObject* parent)
    : QObject(parent), outputPath(std::move(outputPath)), painter(std::move(painter)) {}

ScreenRecordingSession::~ScreenRecordingSession() {
    if (recording || encoder.joinable()) Abort();
}

std::int64_t ScreenRecordingSession::ElapsedMs() const {
    return clockOverride ? clockOverride() : clock.elapsed();
}

bool ScreenRecordingSession::Start(QString& error) {
    if (recording || stopping) {
        error = QObject::tr("A recording is already in progress.");
        return false;
    }
    const WebmWriterOptions options{kSessionFrameWidth, kSessionFrameHeight,
                                    kSessionFramesPerSecond, kSessionBitrateKbps,
                                    RecordingEncoderThreads()};
    // The file is made as the user's files of this run are made (in an elevated run by the
    // user-side helper, as the user, which hands its descriptor over): a link, a root-owned
    // folder or a folder the user may not write stops it there.
    const std::filesystem::path file = QFile::encodeName(outputPath).toStdString();
    madeFile = false;
    OpenedUserFile made = UserFilesInUse().OpenForWriting(file, 0666, kOpenExclusive);
    if (!made.outcome.ok) {
        error = QStringLiteral("could not create ") + outputPath;
        return false;
    }
    madeFile = true;
    const WebmWriterTarget target{-1, made.fd.get(), file.filename().string(), file.string()};
    std::string openError;
    writer = WebmWriter::OpenIn(target, options, openError);
    if (!writer) {
        error = QString::fromStdString(openError);
        RemoveMadeFile();
        return false;
    }
    for (int i = 0; i < kFramePoolSize; ++i) {
        QImage image(kSessionFrameWidth, kSessionFrameHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        freeImages.push_back(std::move(image));
    }
    encoder = std::jthread([this](std::stop_token stop) { EncodeLoop(std::move(stop)); });
    clock.start();
    recording = true;
    frameIndex = 0;
    droppedFrames = 0;
    framePainted = false;
    changeUnshown = false;
    captureTimer = new QTimer(this);
    captureTimer->setTimerType(Qt::PreciseTimer);
    captureTimer->setInterval(kCapturePeriodMs);
    connect(captureTimer, &QTimer::timeout, this, [this] { CaptureFrame(); });
    captureTimer->start();
    CaptureFrame();
    return true;
}

void ScreenRecordingSession::CaptureFrame() {
    if (!recording || !painter) return;
    if (encoderFailed.load()) {
        if (!failureReported) {
            failureReported = true;
            if (onEncoderFailure) onEncoderFailure();
        }
        return;
    }
    const std::int64_t e = ElapsedMs();
    if (e < nextCaptureMs) return;
    const std::int64_t index = FrameIndexAt(e, kSessionFramesPerSecond);
    // Painting is most of a frame's cost on this thread; an unchanged page costs none of it.
    // Asking consumes the page's change, so a change asked for by a frame that is then dropped
    // is kept for the next frame: otherwise the video would repeat the old picture.
    const bool repeat = framePainted && !changeUnshown && contentChanged && !contentChanged();
    QImage image;
    {
        std::lock_guard lock(queueMutex);
        if ((!repeat && freeImages.empty()) || queue.size() >= kMaxQueuedFrames) {
            ++droppedFrames;
            if (!repeat) changeUnshown = true;
            return;
        }
        if (!repeat) {
            image = std::move(freeImages.back());
            freeImages.pop_back();
        }
    }
    const std::int64_t timestamp = std::max(lastTimestampMs + 1, e);
    lastTimestampMs = timestamp;
    frameIndex = index;
    if (onFrameCaptured) onFrameCaptured(index);
    if (repeat) {
        nextCaptureMs = e;
        QueueFrame({QImage(), timestamp});
        return;
    }
    framePainted = true;
    changeUnshown = false;
    {
        QPainter frame(&image);
        painter(frame, QRect(0, 0, kSessionFrameWidth, kSessionFrameHeight),
                QDateTime::currentDateTime(), e);
    }
    // A slow paint postpones the next capture by what it overran, so painting never takes
    // the whole GUI thread.
    const std::int64_t e2 = ElapsedMs();
    nextCaptureMs = e2 + std::max<std::int64_t>(0, e2 - e - kPaintBudgetMs);
    CapturedFrame captured{std::move(image), timestamp};
    if (paintedChange) NoteChange(paintedChange(), captured);
    QueueFrame(std::move(captured));
}

void ScreenRecordingSession::NoteChange(const QRegion& region, CapturedFrame& frame) {
    const QRegion part = region & QRect(0, 0, kSessionFrameWidth, kSessionFrameHeight);
    frame.whole = false;
    frame.changedCount = 0;
    const auto put = [&frame](const QRect& r) {
        frame.changed[frame.changedCount++] = {r.x(), r.y(), r.width(), r.height()};
    };
    if (std::size_t(part.rectCount()) > kMaxChangedParts) {
        put(part.boundingRect());
        return;
    }
    for (const QRect& r : part) put(r);
}

void ScreenRecordingSession::QueueFrame(CapturedFrame frame) {
    bool waiting = false;
    {
        std::lock_guard lock(queueMutex);
        queue.push_back(std::move(frame));
        waiting = encoderWaiting;
    }
    // An encoder still busy with an earlier frame finds this one when it looks at the queue
    // again; waking it would only cost both threads a handshake.
    if (waiting) frameReady.notify_one();
}

void ScreenRecordingSession::EncodeLoop(std::stop_token stop) {
    for (;;) {
        CapturedFrame frame;
        {
            std::unique_lock lock(queueMutex);
            if (queue.empty() && !stop.stop_requested()) {
                encoderWaiting = true;
                frameReady.wait(lock, stop, [this] { return !queue.empty(); });
                encoderWaiting = false;
                if (!queue.empty()) encoderWakes.fetch_add(1);  // not the stop's wake
            }
            if (queue.empty()) break;
            frame = std::move(queue.front());
            queue.pop_front();
        }
        if (!encoderFailed.load() && writer && !writer->Failed()) {
            // The image painted on the GUI thread is read in place: its pixels go to the writer
            // as they are, and the image goes back to the pool after.
            const std::uint8_t* pixels = frame.image.isNull() ? nullptr : frame.image.constBits();
            const bool accepted =
                (!beforeEncode || beforeEncode(pixels)) &&
                (!pixels       ? writer->RepeatFrame(frame.timestampMs)
                 : frame.whole ? writer->AddFrame(pixels, std::int32_t(frame.image.bytesPerLine()),
                                                  frame.timestampMs)
                               : writer->AddChangedFrame(
                                     pixels, std::int32_t(frame.image.bytesPerLine()),
                                     frame.timestampMs, frame.changed.data(), frame.changedCount));
            if (!accepted) encoderFailed.store(true);
        }
        if (frame.image.isNull()) continue;
        std::lock_guard lock(queueMutex);
        freeImages.push_back(std::move(frame.image));
    }
    outcome = FinishOutcome();
}

ScreenRecordingSession::Outcome ScreenRecordingSession::FinishOutcome() {
    Outcome result;
    if (!writer) {
        result.message = QObject::tr("The recording was never started.");
        return result;
    }
    result.framesWritten = writer->FramesWritten();
    result.framesDropped = droppedFrames;
    result.saved = !writer->Failed() && writer->Finish();
    if (result.saved) return result;
    result.message = QString::fromStdString(writer->LastError());
    // A file cut off mid-write (a full disk, say) has no duration and only takes space.
    writer->Discard();
    RemoveMadeFile();
    return result;
}

void ScreenRecordingSession::RemoveMadeFile() {
    if (!std::exchange(madeFile, false)) return;
    UserFilesInUse().RemoveFile(QFile::encodeName(outputPath).toStdString());
}

void ScreenRecordingSession::EndEncoder() {
    if (!encoder.joinable()) return;
    encoder.request_stop();
    frameReady.notify_all();
    encoder.join();
}

void ScreenRecordingSession::Stop(std::function<void(Outcome)> handler) {
    if (!recording || stopping) return;
    recording = false;
    stopping = true;
    captureTimer->stop();
    auto* poll = new QTimer(this);
    poll->setInterval(kStopPollMs);
    connect(poll, &QTimer::timeout, this, [this, poll, handler = std::move(handler)] {
        {
            std::lock_guard lock(queueMutex);
            if (!queue.empty()) return;
        }
        // The queue is empty, so the join waits only for the frame in the encoder's hands and
        // the file's finalisation.
        EndEncoder();
        poll->stop();
        poll->deleteLater();
        writer.reset();
        // The handler may delete the session, and this lambda with it: call it from copies.
        const auto finished = handler;
        const Outcome result = outcome;
        if (finished) finished(result);
    });
    poll->start();
}

ScreenRecordingSession::Outcome ScreenRecordingSession::Abort() {
    recording = false;
    stopping = true;
    if (captureTimer) captureTimer->stop();
    EndEncoder();
    writer.reset();
    return outcome;
}

}  // namespace kavo::host::linux_client
