#include "host/linux_client/recording/screen_recording_session.h"

#include <gtest/gtest.h>
#include <time.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <condition_variable>
#include <mutex>
#include <random>
#include <set>
#include <utility>

#include "host/linux_client/recording/recording_names.h"
#include "tests/host/linux_client/recording/file_size_limit.h"
#include "tests/host/linux_client/recording/webm_readback.h"
#include "tests/support/sanitizer_slowdown.h"

namespace kavo::host::linux_client {
namespace {

using Outcome = ScreenRecordingSession::Outcome;

// Waits for conditions are bounded only so a broken build ends; a slow one still passes.
constexpr int kWaitMs = 10000 * test_support::kSanitizerSlowdown;

// CPU time this thread has used: what a turn of the GUI thread costs, whatever else runs.
std::int64_t ThreadCpuMicroseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
}

void FillFrame(QPainter& painter, const QRect& frame, const QDateTime&, std::int64_t) {
    painter.fillRect(frame, QColor(20, 40, 60));
}

// Holds the encoder thread at its next frame until opened; opens itself when destroyed, so a
// failing test never leaves the session's join waiting.
class EncoderGate {
  public:
    ~EncoderGate() { Open(); }
    std::function<bool(const std::uint8_t*)> Hook() {
        return [this](const std::uint8_t*) {
            std::unique_lock lock(mutex_);
            ++entered_;
            opened_.wait(lock, [this] { return open_; });
            return true;
        };
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    int Entered() {
        std::lock_guard lock(mutex_);
        return entered_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    int entered_ = 0;
};

// Runs the stop and waits for its handler on this (the GUI) thread.
std::optional<Outcome> StopAndWait(ScreenRecordingSession& session, int timeoutMs = kWaitMs) {
    std::optional<Outcome> outcome;
    session.Stop([&outcome](Outcome result) { outcome = result; });
    QTest::qWaitFor([&] { return outcome.has_value(); }, timeoutMs);
    return outcome;
}

class ScreenRecordingSessionTest : public ::testing::Test {
  protected:
    QString PathOf(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir_;
};

TEST(FrameIndexAt, CountsWholeFramesOfElapsedTime) {
    struct Case {
        std::int64_t ms;
        int fps;
        std::int64_t index;
    };
    const Case cases[] = {{0, 30, 0},     {-5, 30, 0},   {33, 30, 0},  {34, 30, 1},
                          {1000, 30, 30}, {999, 30, 29}, {1000, 0, 1}, {2500, -3, 2}};
    for (const Case& c : cases) EXPECT_EQ(FrameIndexAt(c.ms, c.fps), c.index) << c.ms;
}

TEST_F(ScreenRecordingSessionTest, FirstFrameIsTakenInStartAndStampsRiseStrictly) {
    // The clock stands still, so every capture falls in the same millisecond as the first.
    for (std::int64_t frozenAt : {0, 7}) {
        const QString path = PathOf(frozenAt == 0 ? "frozen0.webm" : "frozen7.webm");
        ScreenRecordingSession session(path, FillFrame);
        session.SetClock([frozenAt] { return frozenAt; });
        std::vector<std::int64_t> indices;
        session.onFrameCaptured = [&](std::int64_t index) { indices.push_back(index); };
        QString error;
        ASSERT_TRUE(session.Start(error)) << error.toStdString();
        ASSERT_EQ(indices, std::vector<std::int64_t>{0});
        EXPECT_TRUE(session.IsRecording());
        QTest::qWaitFor([&] { return indices.size() >= 3; }, kWaitMs);
        const auto outcome = StopAndWait(session);
        ASSERT_TRUE(outcome);
        EXPECT_TRUE(outcome->saved) << outcome->message.toStdString();
        EXPECT_EQ(outcome->framesWritten, int(indices.size()));

        const auto demuxed = testing::DemuxWebm(path.toStdString());
        ASSERT_TRUE(demuxed);
        ASSERT_EQ(demuxed->ptsMs.size(), indices.size());
        for (std::size_t i = 0; i < indices.size(); ++i) {
            EXPECT_EQ(indices[i], 0);
            EXPECT_EQ(demuxed->ptsMs[i], frozenAt + std::int64_t(i));
        }
    }
}

// Each frame reaches the writer in the very image it was painted into, and the encoder thread is
// woken at most once per frame however the two threads interleave.
TEST_F(ScreenRecordingSessionTest, FramesReachTheEncoderUncopiedAndWakeItAtMostOncePerFrame) {
    std::mutex mutex;
    std::vector<const std::uint8_t*> painted, encoded;
    ScreenRecordingSession session(
        PathOf("handoff.webm"),
        [&](QPainter& painter, const QRect& frame, const QDateTime&, std::int64_t elapsedMs) {
            painter.fillRect(frame, QColor(int(elapsedMs % 256), 40, 60));
            auto* image = static_cast<const QImage*>(painter.device());
            std::lock_guard lock(mutex);
            painted.push_back(image->constBits());
        });
    session.beforeEncode = [&](const std::uint8_t* pixels) {
        std::lock_guard lock(mutex);
        encoded.push_back(pixels);
        return true;
    };
    QString error;
    ASSERT_TRUE(session.Start(error)) << error.toStdString();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            std::lock_guard lock(mutex);
            return encoded.size() >= 12;
        },
        kWaitMs));
    const auto outcome = StopAndWait(session);
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->saved) << outcome->message.toStdString();
    std::lock_guard lock(mutex);
    EXPECT_EQ(encoded, painted);
    EXPECT_LE(std::set<const std::uint8_t*>(painted.begin(), painted.end()).size(), 4u);
    EXPECT_LE(session.EncoderWakes(), std::int64_t(encoded.size()));
}

TEST_F(ScreenRecordingSessionTest, AnUnchangedPageIsNotPaintedAgainYetEveryTickIsAFrame) {
    const QString path = PathOf("unchanged.webm");
    QColor pageColor(20, 40, 60);
    bool changed = false;
    int paints = 0;
    ScreenRecordingSession session(
        path, [&](QPainter& painter, const QRect& frame, const QDateTime&, std::int64_t) {
            ++paints;
            painter.fillRect(frame, pageColor);
        });
    // The clock stands still, so every tick is captured whatever the machine's load.
    session.SetClock([] { return std::int64_t(0); });
    int asked = 0;
    session.contentChanged = [&] {
        ++asked;
        return std::exchange(changed, false);
    };
    int captured = 0;
    session.onFrameCaptured = [&](std::int64_t) { ++captured; };
    QString error;
    ASSERT_TRUE(session.Start(error)) << error.toStdString();
    EXPECT_EQ(asked, 0) << "the first frame is always painted";
    ASSERT_TRUE(QTest::qWaitFor([&] { return captured >= 5; }, kWaitMs));
    EXPECT_EQ(paints, 1);

    pageColor = QColor(230, 230, 230);
    changed = true;
    const int before = captured;
    ASSERT_TRUE(QTest::qWaitFor([&] { return captured >= before + 5; }, kWaitMs));
    EXPECT_EQ(paints, 2);

    const auto outcome = StopAndWait(session);
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->saved) << outcome->message.toStdString();
    EXPECT_EQ(outcome->framesWritten, captured);
    const auto demuxed = testing::DemuxWebm(path.toStdString());
    ASSERT_TRUE(demuxed);
    ASSERT_EQ(int(demuxed->ptsMs.size()), captured);
    for (std::size_t i = 1; i < demuxed->ptsMs.size(); ++i)
        EXPECT_GT(demuxed->ptsMs[i], demuxed->ptsMs[i - 1]);
    // The frames after the change repeat the new picture, not the first one.
    const auto first = testing::DecodeFrame(path.toStdString(), 1);
    const auto last = testing::DecodeFrame(path.toStdString(), captured - 1);
    ASSERT_TRUE(first && last);
    EXPECT_LT(first->At(0, 640, 360), 60);
    EXPECT_GT(last->At(0, 640, 360), 180);
}

// A busy encoder drops ticks; a page change asked for by a dropped tick must still reach the
// video, or it would repeat the old picture until the page changed again.
TEST_F(ScreenRecordingSessionTest, AChangeMetByADroppedTickIsPaintedByTheNextFrame) {
    int paints = 0;
    ScreenRecordingSession session(
        PathOf("dropped-change.webm"),
        [&](QPainter& painter, const QRect& frame, const QDateTime&, std::int64_t) {
            ++paints;
            painter.fillRect(frame, Qt::black);
        });
    bool changed = false;
    session.contentChanged = [&] { return std::exchange(changed, false); };
    EncoderGate gate;
    session.beforeEncode = gate.Hook();
    QString error;
    ASSERT_TRUE(session.Start(error)) << error.toStdString();
    // The held encoder fills the queue, so every tick from here on is dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.DroppedFrames() >= 2; }, kWaitMs));
    const int droppedBefore = session.DroppedFrames();
    changed = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !changed && session.DroppedFrames() > droppedBefore; },
                                kWaitMs));
    EXPECT_EQ(paints, 1);

    gate.Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints >= 2; }, kWaitMs))
        << "the change was lost with the dropped tick";
    session.Abort();
}

TEST_F(ScreenRecordingSessionTest, APaintOverItsBudgetPostponesTheNextCaptureByTheExcess) {
    std::int64_t now = 0;
    ScreenRecordingSession session(
        PathOf("slow.webm"),
        [&now](QPainter& painter, const QRect& frame, const QDateTime&, std::int64_t) {
            painter.fillRect(frame, Qt::gray);
            now += 30;  // 8 ms over the 22 ms budget
        });
    session.SetClock([&now] { return now; });
    int captured = 0;
    session.onFrameCaptured = [&](std::int64_t) { ++captured; };
    QString error;
    ASSERT_TRUE(session.Start(error)) << error.toStdString();
    ASSERT_EQ(captured, 1);
    // The clock reads 30 and the next capture is due at 38: ticks pass without a frame or a drop.
    QTest::qWait(150);
    EXPECT_EQ(captured, 1);
    EXPECT_EQ(session.DroppedFrames(), 0);
    now = 38;
    QTest::qWaitFor([&] { return captured == 2; }, kWaitMs);
    EXPECT_EQ(captured, 2);
    EXPECT_EQ(session.FrameIndex(), FrameIndexAt(38, 30));
    session.Abort();
}

TEST_F(ScreenRecordingSessionTest, ABlockedEncoderCostsDroppedTicksNotAStalledGuiAndStopDrains) {
    const QString path = PathOf("blocked.webm");
    ScreenRecordingSession session(path, FillFrame);
    int captured = 0;
    session.onFrameCaptured = [&](std::int64_t) { ++captured; };
    EncoderGate gate;
    session.beforeEncode = gate.Hook();
    QString error;
    ASSERT_TRUE(session.Start(error)) << error.toStdString();

    QElapsedTimer waited;
    waited.start();
    // Measured in the GUI thread's CPU time, so a busy machine's preemption is not counted; a
    // wait on the held encoder would never return at all.
    std::int64_t longestTurnUs = 0;
    while (session.DroppedFrames() < 5 && waited.elapsed() < kWaitMs) {
        const std::int64_t before = ThreadCpuMicroseconds();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longestTurnUs = std::max(longestTurnUs, ThreadCpuMicroseconds() - before);
        QThread::msleep(1);
    }
    // One frame in the encoder's hands, three queued; every later tick is dropped unpainted.
    EXPECT_EQ(captured, 4);
    EXPECT_GE(session.DroppedFrames(), 5);
    EXPECT_EQ(gate.Entered(), 1);
    EXPECT_LT(longestTurnUs, 22'000 * test_support::kSanitizerSlowdown);

    std::optional<Outcome> outcome;
    session.Stop([&outcome](Outcome result) { outcome = result; });
    EXPECT_FALSE(session.IsRecording());
    QTest::qWait(120);
    EXPECT_FALSE(outcome) << "the stop finished while frames were still queued";
    gate.Open();
    QTest::qWaitFor([&] { return outcome.has_value(); }, kWaitMs);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->saved) << outcome->message.toStdString();
    EXPECT_TRUE(outcome->message.isEmpty());
    EXPECT_EQ(outcome->framesWritten, 4);
    EXPECT_EQ(outcome->framesDropped, session.DroppedFrames());
    EXPECT_EQ(gate.Entered(), 4);
    EXPECT_EQ(testing::DemuxWebm(path.toStdString())->ptsMs.size(), 4u);
}

TEST_F(ScreenRecordingSessionTest, AnEncoderFailureIsReportedOnceAndEndsPainting) {
    ScreenRecordingSession session(PathOf("failing.webm"), FillFrame);
    int failures = 0;
    int captured = 0;
    session.onEncoderFailure = [&] { ++failures; };
    session.onFrameCaptured = [&](std::int64_t) { ++captured; };
    session.beforeEncode = [](const std::uint8_t*) { return false; };
    QString error;
    ASSERT_TRUE(session.Start(error)) << error.toStdString();
    QTest::qWaitFor([&] { return failures > 0; }, kWaitMs);
    const int capturedAtFailure = captured;
    QTest::qWait(250);  // several more ticks
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(captured, capturedAtFailure);
    const auto outcome = StopAndWait(session);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->saved);
    EXPECT_FALSE(outcome->message.isEmpty());
}

TEST_F(ScreenRecordingSessionTest, StartStopAndAbortOutsideARecording) {
    // Never started: the abort gives the empty outcome, and nothing can start afterwards.
    {
        ScreenRecordingSession session(PathOf("never.webm"), FillFrame);
        const Outcome aborted = session.Abort();
        EXPECT_FALSE(aborted.saved);
        EXPECT_TRUE(aborted.message.isEmpty());
        EXPECT_EQ(aborted.framesWritten, 0);
        EXPECT_EQ(aborted.framesDropped, 0);
        QString error;
        EXPECT_FALSE(session.Start(error));
        EXPECT_EQ(error, "A recording is already in progress.");
        EXPECT_FALSE(QFileInfo::exists(PathOf("never.webm")));
    }
    // A failed start changes nothing: no handler for a stop, and a later start may succeed.
    {
        const QString path = dir_.filePath("later/clip.webm");
        ScreenRecordingSession session(path, FillFrame);
        QString error;
        EXPECT_FALSE(session.Start(error));
        EXPECT_EQ(error, "could not create " + path);
        int handlerCalls = 0;
        session.Stop([&](Outcome) { ++handlerCalls; });
        QTest::qWait(120);
        EXPECT_EQ(handlerCalls, 0);

        ASSERT_TRUE(QDir(dir_.path()).mkdir("later"));
        ASSERT_TRUE(session.Start(error)) << error.toStdString();
        EXPECT_FALSE(session.Start(error));
        EXPECT_EQ(error, "A recording is already in progress.");
        const Outcome aborted = session.Abort();
        EXPECT_TRUE(aborted.saved) << aborted.message.toStdString();
        EXPECT_GE(aborted.framesWritten, 1);
        session.Stop([&](Outcome) { ++handlerCalls; });
        QTest::qWait(120);
        EXPECT_EQ(handlerCalls, 0);
        EXPECT_FALSE(session.Start(error));
    }
    // A second stop is ignored: one handler call.
    {
        ScreenRecordingSession session(PathOf("twice.webm"), FillFrame);
        QString error;
        ASSERT_TRUE(session.Start(error)) << error.toStdString();
        int handlerCalls = 0;
        session.Stop([&](Outcome) { ++handlerCalls; });
        session.Stop([&](Outcome) { ++handlerCalls; });
        QTest::qWaitFor([&] { return handlerCalls > 0; }, kWaitMs);
        QTest::qWait(120);
        EXPECT_EQ(handlerCalls, 1);
    }
}

// A small page as the window would film it: fitted into the frame, with the time stamp.
class FilmedPage : public QWidget {
  public:
    FilmedPage() {
        auto* layout = new QVBoxLayout(this);
        label = new QLabel(QStringLiteral("CPU"), this);
        bar = new QProgressBar(this);
        layout->addWidget(label);
        layout->addWidget(bar);
        resize(800, 600);
    }
    QLabel* label;
    QProgressBar* bar;
};

TEST_F(ScreenRecordingSessionTest, FilmingAPageForThreeSecondsGivesAFileFfprobeReads) {
    FilmedPage page;
    const QString path = PathOf("page.webm");
    // Recording time is what the painting takes, 20 ms a frame (within the paint budget), so
    // the film's three seconds do not depend on how busy the machine is.
    std::int64_t recordingMs = 0;
    ScreenRecordingSession session(
        path, [&page, &recordingMs](QPainter& painter, const QRect& frame, const QDateTime& now,
                                    std::int64_t elapsedMs) {
            recordingMs += 20;
            painter.fillRect(frame, Qt::black);
            page.bar->setValue(int(elapsedMs / 30 % 100));
            const QRect fitted = AspectFitRect(page.size(), frame);
            painter.save();
            painter.translate(fitted.topLeft());
            painter.scale(double(fitted.width()) / page.width(),
                          double(fitted.height()) / page.height());
            page.render(&painter);
            painter.restore();
            painter.setPen(Qt::white);
            painter.drawText(frame.adjusted(8, 8, -8, -8), Qt::AlignBottom | Qt::AlignRight,
                             RecordingStampText(now, elapsedMs / 1000));
        });
    session.SetClock([&recordingMs] { return recordingMs; });
    int captured = 0;
    session.onFrameCaptured = [&](std::int64_t) { ++captured; };
    QString error;
    ASSERT_TRUE(session.Start(error)) << error.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return session.FrameIndex() >= 89; }, 2 * kWaitMs));
    const auto outcome = StopAndWait(session);
    ASSERT_TRUE(outcome);
    ASSERT_TRUE(outcome->saved) << outcome->message.toStdString();
    EXPECT_EQ(outcome->framesWritten, captured);
    EXPECT_GE(captured, 60) << "most ticks should be captured even on a busy machine";

    const auto probed = testing::FfprobeWebm(path);
    ASSERT_TRUE(probed);
    EXPECT_EQ(probed->streams, 1);
    EXPECT_EQ(probed->codec, "vp9");
    EXPECT_EQ(probed->width, 1280);
    EXPECT_EQ(probed->height, 720);
    EXPECT_EQ(probed->frames, captured);
    EXPECT_NEAR(probed->durationSeconds, 3.0, 0.15);
}

// A frame of noise, which no encoder can make small.
QImage NoiseImage() {
    QImage image(1280, 720, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) row[x] = QRgb(random()) | 0xff000000u;
    }
    return image;
}

TEST_F(ScreenRecordingSessionTest, AFileTheDiskCannotHoldIsReportedWithItsReasonAndDeleted) {
    const QImage noise = NoiseImage();
    const QString path = PathOf("full.webm");
    ScreenRecordingSession session(
        path, [&noise](QPainter& painter, const QRect& frame, const QDateTime&, std::int64_t ms) {
            painter.drawImage(QPoint(int(ms % 64), 0), noise);
        });
    int failures = 0;
    session.onEncoderFailure = [&] { ++failures; };
    std::optional<Outcome> outcome;
    {
        testing::ScopedFileSizeLimit full(8 * 1024);
        QString error;
        ASSERT_TRUE(session.Start(error)) << error.toStdString();
        // The muxer writes in 64 KiB blocks: the first refused write comes within a few frames,
        // or at the latest when the stop finishes the file.
        QTest::qWaitFor([&] { return failures > 0; }, 2000);
        outcome = StopAndWait(session);
    }
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->saved);
    EXPECT_TRUE(outcome->message.contains(path + QStringLiteral(": File too large")))
        << outcome->message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

}  // namespace
}  // namespace kavo::host::linux_client
