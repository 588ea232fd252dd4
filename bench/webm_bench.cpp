// Screen recording at the session's settings: 300 frames of an offscreen page at 1280 × 720
// through the writer with the session's encoder threads (frames per second of conversion,
// encoding and muxing, and the conversion's median CPU time per frame), then a real 10 s
// session filming the same page (ticks dropped because the encoder fell behind). A recording
// keeps up when it encodes faster than 30 frames per second with room to spare. Last, two 10 s
// sessions of a page that changes once a second, as at the 1 s refresh: one painting every
// frame, one told when the page changed, which repeats the last picture otherwise; each gives
// the whole process's CPU in % of one core.
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "host/linux_client/recording/recording_names.h"
#include "host/linux_client/recording/screen_recording_session.h"
#include "host/linux_client/recording/webm_writer.h"

namespace {

using kavo::host::linux_client::AspectFitRect;
using kavo::host::linux_client::ConvertBgraToI420;
using kavo::host::linux_client::RecordingEncoderThreads;
using kavo::host::linux_client::RecordingStampText;
using kavo::host::linux_client::ScreenRecordingSession;
using kavo::host::linux_client::WebmWriter;
using kavo::host::linux_client::WebmWriterOptions;

// At 30 frames per second this is 10 s of film, the same length as the sessions.
constexpr int kFrames = 300;
constexpr int kSessionSeconds = 10;

// Adds up all threads, the encoder's included, so a share computed from it can exceed 100 % of one
// core.
double ProcessCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Used for the conversion, which is called directly on this thread; other threads' work doesn't
// disturb the figure.
double ThreadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// A table page as the window shows it: a heading over rows of changing figures.
class BenchPage : public QWidget {
  public:
    // Widgets created with `this` as parent are deleted with the page. Advance comes last because
    // it fills the table made above.
    BenchPage() {
        auto* layout = new QVBoxLayout(this);
        heading = new QLabel(QStringLiteral("Processes"), this);
        table = new QTableWidget(40, 6, this);
        table->horizontalHeader()->setStretchLastSection(true);
        layout->addWidget(heading);
        layout->addWidget(table);
        resize(1280, 720);
        Advance(0);
    }
    // Raises each cell by one per step, wrapping at 997, so the whole table differs from the step
    // before: row 2, column 3, step 5 shows 14 + 39 + 5 = 58. The table owns its items and deletes
    // the one being replaced.
    void Advance(int step) {
        for (int row = 0; row < table->rowCount(); ++row)
            for (int col = 0; col < table->columnCount(); ++col)
                table->setItem(
                    row, col,
                    new QTableWidgetItem(QString::number((row * 7 + col * 13 + step) % 997)));
    }
    void Paint(QPainter& painter, const QRect& frame, const QDateTime& now, qint64 elapsedMs) {
        // Covers the whole frame first, so nothing of the previous picture remains in margins the
        // fitted page leaves free.
        painter.fillRect(frame, Qt::black);
        const QRect fitted = AspectFitRect(size(), frame);
        painter.save();
        // Translation goes before scaling, so the offset is counted in frame pixels and is not
        // scaled itself.
        painter.translate(fitted.topLeft());
        painter.scale(double(fitted.width()) / width(), double(fitted.height()) / height());
        render(&painter);
        // Drops the page's offset and scale, so the stamp below is placed in frame coordinates and
        // keeps its size.
        painter.restore();
        painter.setPen(Qt::white);
        painter.drawText(frame.adjusted(8, 8, -8, -8), Qt::AlignBottom | Qt::AlignRight,
                         RecordingStampText(now, elapsedMs / 1000));
    }
    QLabel* heading;
    QTableWidget* table;
};

// A cpuPercent of -1 means there is no valid figure: the session didn't start or its recording
// wasn't saved.
struct SessionCost {
    double cpuPercent = -1;
    int painted = 0;
    int frames = 0;
};

// A session of `page` changing once a second; with `toldOfChanges`, the session knows when it
// changed.
SessionCost MeasureSecondlySession(QApplication& application, BenchPage& page, const QString& path,
                                   bool toldOfChanges) {
    // The callbacks below capture these locals by reference. They are declared before the session,
    // so they outlive it.
    SessionCost cost;
    int step = 0;
    bool changed = false;
    QTimer refresh;
    refresh.setInterval(1000);
    // Changes the page and raises the flag together. It fires only while the event loop below is
    // running.
    QObject::connect(&refresh, &QTimer::timeout, [&] {
        page.Advance(++step);
        changed = true;
    });
    ScreenRecordingSession session(
        path, [&](QPainter& painter, const QRect& rect, const QDateTime& now, std::int64_t ms) {
            // Counts the pictures really drawn; compared with the frames written, it shows how
            // many were repeats.
            ++cost.painted;
            page.Paint(painter, rect, now, ms);
        });
    // Reading the flag also clears it, so each change is reported once. After a tick the first
    // question gets true and the following ones false until the next tick.
    if (toldOfChanges) session.contentChanged = [&] { return std::exchange(changed, false); };
    QString error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return cost;
    }
    refresh.start();
    // Read after Start has succeeded, so the cost of setting up the session is left out.
    const double cpu = ProcessCpuMs();
    QElapsedTimer wall;
    wall.start();
    ScreenRecordingSession::Outcome outcome;
    QTimer::singleShot(kSessionSeconds * 1000, [&] {
        // Taken before Stop, so finishing the file isn't counted. Dividing by the measured time
        // rather than the nominal 10 s allows for a late timer: 2,500 ms of CPU over 10,000 ms
        // gives 25 %.
        cost.cpuPercent = (ProcessCpuMs() - cpu) * 100.0 / double(wall.elapsed());
        // The result arrives through a callback, and only there is the loop told to quit, so exec
        // returns with the outcome already filled in.
        session.Stop([&](ScreenRecordingSession::Outcome result) {
            outcome = result;
            application.quit();
        });
    });
    application.exec();
    cost.frames = outcome.framesWritten;
    if (!outcome.saved) cost.cpuPercent = -1;
    return cost;
}

}  // namespace

int main(int argc, char** argv) {
    // Must be set before the application object exists, because Qt picks its platform plugin while
    // constructing it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    BenchPage page;
    const int threads = RecordingEncoderThreads();

    std::string error;
    WebmWriterOptions options;
    options.threads = threads;
    auto writer = WebmWriter::Open(dir.filePath("bench.webm").toStdString(), options, error);
    if (!writer) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // On a little-endian machine RGB32 lies in memory as blue, green, red and a filler byte, the
    // order the converter reads.
    QImage frame(1280, 720, QImage::Format_RGB32);
    // I420 keeps brightness at full size and each colour plane at half the width and height:
    // 921,600 bytes, then 230,400 twice.
    std::vector<std::uint8_t> y(1280 * 720), u(640 * 360), v(640 * 360);
    std::vector<double> convertMs;
    double encodeMs = 0;
    for (int i = 0; i < kFrames; ++i) {
        page.Advance(i);
        QPainter painter(&frame);
        // Integer division gives the times 0, 33, 66, 100 ms, which keep rising and don't drift
        // from 30 frames per second. AddFrame below gets the same time.
        page.Paint(painter, frame.rect(), QDateTime::currentDateTime(), i * 1000 / 30);
        // The painter must let go of the image before its pixels are read.
        painter.end();
        const double cpu = ThreadCpuMs();
        // A separate conversion made only to time it. The planes go no further: the writer gets
        // the original pixels, and the encoding figure doesn't contain this call.
        ConvertBgraToI420(frame.constBits(), int(frame.bytesPerLine()), 1280, 720, y.data(), 1280,
                          u.data(), 640, v.data(), 640);
        convertMs.push_back(ThreadCpuMs() - cpu);
        QElapsedTimer wall;
        // Wall time, because the question is whether frames are finished fast enough, however many
        // threads share the work. Drawing the page is left out.
        wall.start();
        if (!writer->AddFrame(frame.constBits(), int(frame.bytesPerLine()), i * 1000 / 30)) {
            std::fprintf(stderr, "%s\n", writer->LastError().c_str());
            return 1;
        }
        encodeMs += wall.nsecsElapsed() / 1e6;
    }
    // Finishing the file is part of making the recording, so its time joins the same total before
    // the rate is computed.
    QElapsedTimer wall;
    wall.start();
    if (!writer->Finish()) {
        std::fprintf(stderr, "%s\n", writer->LastError().c_str());
        return 1;
    }
    encodeMs += wall.nsecsElapsed() / 1e6;
    // Puts the element that belongs at index 150 in its place without sorting the rest. Of 300
    // values that is the upper of the two middle ones.
    std::nth_element(convertMs.begin(), convertMs.begin() + kFrames / 2, convertMs.end());
    const double medianConvertMs = convertMs[kFrames / 2];
    // 300 frames in 5,000 ms give 60 frames per second, a realtime ratio of 2.00 in the last line.
    const double fps = kFrames * 1000.0 / encodeMs;

    int step = 0;
    ScreenRecordingSession session(
        dir.filePath("session.webm"),
        [&](QPainter& painter, const QRect& rect, const QDateTime& now, std::int64_t elapsedMs) {
            // Advancing on each paint makes every picture new, so this session never gets an
            // unchanged page.
            page.Advance(++step);
            page.Paint(painter, rect, now, elapsedMs);
        });
    QString sessionError;
    if (!session.Start(sessionError)) {
        std::fprintf(stderr, "%s\n", qPrintable(sessionError));
        return 1;
    }
    ScreenRecordingSession::Outcome outcome;
    // The timer is set before exec but can fire only inside it, so the ten seconds pass while the
    // loop is serving the session.
    QTimer::singleShot(kSessionSeconds * 1000, [&] {
        session.Stop([&](ScreenRecordingSession::Outcome result) {
            outcome = result;
            application.quit();
        });
    });
    application.exec();
    if (!outcome.saved) {
        std::fprintf(stderr, "%s\n", qPrintable(outcome.message));
        return 1;
    }
    std::printf("threads=%d frames_10s=%d\n", threads, outcome.framesWritten);
    // Both comparison sessions reuse the page and application, one after the other, so they differ
    // only in whether the session is told of changes.
    const SessionCost everyFrame =
        MeasureSecondlySession(application, page, dir.filePath("every.webm"), false);
    std::printf(
        "page changing once a second, every frame painted: %.1f %% CPU, %d of %d frames "
        "painted\n",
        everyFrame.cpuPercent, everyFrame.painted, everyFrame.frames);
    const SessionCost onChange =
        MeasureSecondlySession(application, page, dir.filePath("changes.webm"), true);
    std::printf(
        "page changing once a second, painted when it changed: %.1f %% CPU, %d of %d "
        "frames painted\n",
        onChange.cpuPercent, onChange.painted, onChange.frames);
    // The drop count belongs to the first session, whose page changed with each paint; the two CPU
    // figures come from the once-a-second sessions.
    std::printf(
        "fps=%.1f realtime_ratio=%.2f convert_ms=%.2f drops_10s=%d every_frame_cpu_pct=%.1f "
        "on_change_cpu_pct=%.1f\n",
        fps, fps / 30, medianConvertMs, outcome.framesDropped, everyFrame.cpuPercent,
        onChange.cpuPercent);
    return 0;
}
