/*
 * Measures download and then upload throughput by keeping several HTTP requests going at once for
 * a fixed time. BeginPhase resets the phase's counters and starts one request per active stream;
 * progress signals feed OnTransferProgress, which sums bytes over the streams and derives rates;
 * OnRequestFinished sizes and issues the stream's next request. A phase ends at its deadline or
 * when its last stream has no time left for another request, and FinishPhase then starts the
 * upload phase or records the run. The handlers run on the widget's own thread, so the shared
 * counters need no lock; running_ is cleared first whenever a run ends.
 */
#include "host/linux_client/benchmarks/internet_benchmark.h"

#include <QIODevice>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "host/linux_client/about/version_identity.h"
#include "host/linux_client/benchmarks/adaptive_gauge.h"
#include "host/linux_client/benchmarks/benchmark_history_table.h"
#include "host/linux_client/network/redirect_limit.h"

namespace kavo::host::linux_client {

namespace {

constexpr int kDownloadStreams = 6;
constexpr int kUploadStreams = 4;
constexpr std::int64_t kFirstRequestBytes = 2'000'000;
constexpr double kLargestDownload = 250'000'000;
constexpr double kLargestUpload = 50'000'000;
// Equal to the largest upload request, so a request never asks for more bytes than the payload
// holds. Raise both together.
constexpr qsizetype kPayloadBytes = 50'000'000;
constexpr double kLeastRequest = 64'000;
// With less than this left in the phase, a stream issues no further request.
constexpr double kPhaseTailSeconds = 0.25;
// Only this part of the remaining time is planned for, leaving a margin for a request that runs
// slower than the average so far.
constexpr double kTimeBudgetFactor = 0.8;
constexpr double kTargetRequestSeconds = 2.0;
constexpr double kWindowSeconds = 2.5;
constexpr double kRateSpanSeconds = 1.25;
constexpr double kLeastRateSpan = 0.05;
constexpr double kEarliestRate = 0.08;
constexpr double kLeastRateInterval = 0.1;
// Samples are taken from a fifth of the phase on: 2 s of the usual 10.
constexpr double kSamplesStartFraction = 0.2;
// One megabit is 1,000,000 bits, or 125,000 bytes. Results are kept in bytes per second and
// divided by this for display and history.
constexpr double kBytesPerSecondPerMbps = 125'000;
constexpr int kPayloadReleaseMs = 250;
constexpr qint64 kReadBufferBytes = 256 * 1024;

// The first `length` bytes of the upload payload as a device for one request. It holds a
// reference of its own to the payload, so the bytes stay valid for as long as the network
// code reads them, even past the payload's release; the payload is never copied whole.
class PayloadView : public QIODevice {
  public:
    // The length is cut to the payload's size, so readData cannot run past the end of the bytes.
    PayloadView(QByteArray payload, qint64 length)
        : payload_(std::move(payload)), length_(std::min<qint64>(length, payload_.size())) {
        open(QIODevice::ReadOnly);
    }

    // Random access with a known size lets the upload be rewound if it has to be sent again.
    bool isSequential() const override { return false; }
    qint64 size() const override { return length_; }

  protected:
    // QIODevice keeps the position, so the view needs no offset of its own. Reading at the end
    // yields 0 bytes.
    qint64 readData(char* data, qint64 most) override {
        const qint64 count = std::min(most, length_ - pos());
        if (count <= 0) return 0;
        // constData does not detach, so the shared payload stays a single block however many
        // requests read it.
        std::memcpy(data, payload_.constData() + pos(), static_cast<std::size_t>(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    // Must stay declared before length_, whose initializer reads this member's size.
    QByteArray payload_;
    qint64 length_;
};

}  // namespace

InternetBenchmarkService DefaultInternetBenchmarkService() {
    return {QString::fromLatin1(kInternetSpeedTestBase), QString::fromLatin1(kProductWebSite), {}};
}

// Nearest-rank 90th percentile: the smallest sample that at least nine tenths of the samples do
// not exceed. With 10 samples k is 9, which picks index 8, the second highest; with 5 it is
// ceil(4.5) = 5, the highest. No samples give no value.
std::optional<double> InternetPhasePercentile(std::vector<double> samples) {
    if (samples.empty()) return std::nullopt;
    std::sort(samples.begin(), samples.end());
    const auto n = samples.size();
    const auto k = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(n)));
    return samples[std::min(n - 1, k == 0 ? 0 : k - 1)];
}

// Sizes a stream's next request from its equal share of the phase's average rate, aiming at 2 s of
// transfer or, near the end, at what the time budget allows. Example for a 10 s download:
// 120,000,000 bytes after 2 s are 10,000,000 per second per stream and the budget is 6.4 s, so
// 20,000,000 bytes are asked for. At the same rate after 9 s the budget is 0.8 s and the answer
// 8,000,000; after 9.8 s there is none.
std::optional<std::int64_t> NextInternetRequestBytes(bool upload, double elapsed,
                                                     double phaseSeconds, std::int64_t phaseBytes,
                                                     std::int64_t previousBytes) {
    double budget = 0;
    if (elapsed <= 0.001) {
        // Keeps the division below away from zero when a request finishes at the very start of the
        // phase.
        elapsed = 0.001;
        budget = (phaseSeconds - 0.001) * kTimeBudgetFactor;
    } else if (phaseSeconds - elapsed >= kPhaseTailSeconds) {
        budget = (phaseSeconds - elapsed) * kTimeBudgetFactor;
    } else {
        return std::nullopt;
    }
    double share = static_cast<double>(phaseBytes) / elapsed;
    share = upload ? share / kUploadStreams : share / kDownloadStreams;
    const double cap = upload ? kLargestUpload : kLargestDownload;
    const double a = std::trunc(kTargetRequestSeconds * share);
    const double b = std::trunc(budget * share);
    // With the first request at 2,000,000 bytes, four times the previous size stays above the
    // 64,000 floor, so later sizes lie between that floor and the cap.
    const double p = 4.0 * static_cast<double>(previousBytes);
    const double next = budget >= kTargetRequestSeconds
                            ? std::min(std::max(a, p), std::max(a, kLeastRequest))
                            : std::min(std::max(a, p), std::max(b, kLeastRequest));
    return static_cast<std::int64_t>(std::min(next, cap));
}

InternetBenchmarkWidget::InternetBenchmarkWidget(BenchmarkHistoryStore& store, QWidget* parent,
                                                 BenchmarkParameters parameters,
                                                 InternetBenchmarkService service)
    : BenchmarkPageWidget(store, core::kBenchmarkInternet, QColor(13, 97, 112),
                          {tr("Download"), tr("Mbps"), true, 900},
                          {tr("Upload"), tr("Mbps"), true, 900}, 1, QString(), parameters, parent),
      service_(std::move(service)) {
    AddStandardControls();
    // Separate clients keep the streams on separate connections.
    streams_.resize(kDownloadStreams);
    // Six clients serve both phases; the upload uses the first four. A missing factory, or one
    // that returns null, falls back to Qt's own manager.
    for (TransferStream& stream : streams_) {
        stream.client = service_.makeClient ? service_.makeClient(this) : nullptr;
        if (stream.client == nullptr) stream.client = new QNetworkAccessManager(this);
        stream.requestBytes = kFirstRequestBytes;
    }
    phaseDeadline_ = new QTimer(this);
    phaseDeadline_->setSingleShot(true);
    connect(phaseDeadline_, &QTimer::timeout, this, [this] { OnPhaseDeadline(); });
}

// The clients are children, destroyed only by the base class after streams_ is gone. Dropping the
// replies here ensures that no handler runs on a half-destroyed widget.
InternetBenchmarkWidget::~InternetBenchmarkWidget() {
    running_ = false;
    phaseDeadline_->stop();
    DropReplies(true);
}

int InternetBenchmarkWidget::RepliesInFlight() const {
    return static_cast<int>(std::count_if(streams_.begin(), streams_.end(),
                                          [](const TransferStream& s) { return s.reply; }));
}

void InternetBenchmarkWidget::Start() {
    downloadResult_ = 0;
    uploadResult_ = 0;
    ShowRunStarting();
    running_ = true;
    BeginPhase(false);
}

// Expects no reply in flight: the streams' entries are overwritten by IssueRequest.
void InternetBenchmarkWidget::BeginPhase(bool upload) {
    // The payload is made only when an upload begins, and kept if a previous run's has not been
    // released yet. Running out of memory fails the test before any upload state is set.
    if (upload && payload_.size() != kPayloadBytes) {
        try {
            payload_ = QByteArray(kPayloadBytes, '\0');
        } catch (const std::bad_alloc&) {
            payload_ = QByteArray();
            FailTest(tr("not enough memory for the upload payload"));
            return;
        }
    }
    uploadPhase_ = upload;
    phaseBytes_ = 0;
    window_.clear();
    // A starting point of zero bytes at zero seconds gives the first rate something to measure
    // from.
    window_.push_back({0.0, 0});
    samples_.clear();
    // Far enough in the past that the minimum interval cannot hold back the first sample.
    lastSampleTime_ = -1e9;
    phaseClock_.restart();
    // Counts the streams that may still issue requests; the phase ends early when it reaches zero.
    activeStreams_ = upload ? kUploadStreams : kDownloadStreams;
    phaseDeadline_->start(static_cast<int>(std::lround(parameters_.internetPhaseSeconds * 1000)));
    for (int index = 0; index < activeStreams_; ++index) {
        streams_[index].requestBytes = kFirstRequestBytes;
        IssueRequest(index);
    }
}

void InternetBenchmarkWidget::IssueRequest(int index) {
    if (!running_) return;
    TransferStream& stream = streams_[index];
    const bool upload = uploadPhase_;
    QNetworkRequest request;
    request.setRawHeader("User-Agent", "KAVO-Internet-Benchmark");
    request.setRawHeader("Origin", service_.origin.toUtf8());
    request.setRawHeader("Referer", (service_.origin + QLatin1Char('/')).toUtf8());
    request.setMaximumRedirectsAllowed(kMaxRedirectsPerRequest);
    QNetworkReply* reply = nullptr;
    if (upload) {
        request.setUrl(QUrl(service_.base + QStringLiteral("/__up")));
        request.setRawHeader("Content-Type", "application/octet-stream");
        // The view is created before the reply that will own it; making it the reply's child
        // afterwards ties its life, and its hold on the payload, to that request.
        auto* body = new PayloadView(payload_, stream.requestBytes);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        reply = stream.client->post(request, body);
        body->setParent(reply);
        statusLabel_->setText(tr("Testing upload speed…"));
    } else {
        request.setUrl(
            QUrl(service_.base + QStringLiteral("/__down?bytes=%1").arg(stream.requestBytes)));
        reply = stream.client->get(request);
        // The network thread holds back what the GUI thread has not yet taken, so a fast link
        // cannot flood the event loop and memory stays flat.
        reply->setReadBufferSize(kReadBufferBytes);
        statusLabel_->setText(tr("Testing download speed…"));
        // Received data is discarded as it arrives, so memory stays flat.
        connect(reply, &QIODevice::readyRead, this,
                [reply] { reply->skip(reply->bytesAvailable()); });
    }
    stream.reply = reply;
    // Progress signals count from the start of each request, so the base for differences starts
    // again too.
    stream.lastReportedBytes = 0;
    // The phase is captured by value, so a report from a download request cannot be counted as
    // upload.
    const auto progress = [this, upload, index](qint64 bytes, qint64) {
        OnTransferProgress(upload, index, bytes);
    };
    if (upload)
        connect(reply, &QNetworkReply::uploadProgress, this, progress);
    else
        connect(reply, &QNetworkReply::downloadProgress, this, progress);
    // Qt emits finished after errors as well, so failures also arrive through OnRequestFinished.
    connect(reply, &QNetworkReply::finished, this, [this, index] { OnRequestFinished(index); });
}

// Adds what one stream has moved since its last report to the phase total, then takes a rate over
// roughly the last 1.25 s of all streams together. Example: at 3.0 s the oldest point within the
// span is at 1.8 s with 20,000,000 bytes; a total of 50,000,000 gives 30,000,000 / 1.2 =
// 25,000,000 bytes per second, or 200 Mbps.
void InternetBenchmarkWidget::OnTransferProgress(bool upload, int index, std::int64_t bytes) {
    const double t = static_cast<double>(phaseClock_.elapsed()) / 1000.0;
    if (!running_ || upload != uploadPhase_) return;
    TransferStream& stream = streams_[index];
    // A count lower than the last one adds nothing, so the phase total never falls, but it does
    // become the new base.
    const std::int64_t delta = std::max<std::int64_t>(0, bytes - stream.lastReportedBytes);
    stream.lastReportedBytes = bytes;
    phaseBytes_ += delta;

    window_.push_back({t, phaseBytes_});
    while (window_.size() >= 2 && window_.front().seconds < t - kWindowSeconds) window_.pop_front();
    // Bytes are counted on every report; only the rate is limited, to one per 0.1 s and none in
    // the first 0.08 s.
    if (t < kEarliestRate || t - lastSampleTime_ < kLeastRateInterval) return;
    lastSampleTime_ = t;

    const double from = std::max(t - kRateSpanSeconds, 0.0);
    const auto reference =
        std::find_if(window_.begin(), window_.end(),
                     [from](const ThroughputPoint& p) { return p.seconds >= from; });
    if (reference == window_.end()) return;
    const double span = t - reference->seconds;
    // Too short a span, down to zero when the only point in range is the one just added, would
    // give a wild or undefined rate.
    if (span <= kLeastRateSpan) return;
    const double rate = static_cast<double>(phaseBytes_ - reference->bytes) / span;
    // Rates from the first fifth, while the connections are still speeding up, move the gauge but
    // stay out of the percentile.
    if (t >= kSamplesStartFraction * parameters_.internetPhaseSeconds) samples_.push_back(rate);
    PhaseResult() = rate;
    ShowReadings();

    const double x = t / parameters_.internetPhaseSeconds;
    // Each phase fills half of the meter: 4 s into a 10 s phase is 0.2 for download and 0.7 for
    // upload.
    const double progress = uploadPhase_ ? (x < 1 ? 0.5 + x * 0.5 : 1.0) : (x < 1 ? x * 0.5 : 0.5);
    SetBenchmarkProgress(meter_, progress);
}

void InternetBenchmarkWidget::ShowReadings() {
    leftGauge_->SetReading(tr("Mbps"), true, downloadResult_ / kBytesPerSecondPerMbps, 900);
    rightGauge_->SetReading(tr("Mbps"), true, uploadResult_ / kBytesPerSecondPerMbps, 900);
}

void InternetBenchmarkWidget::OnRequestFinished(int index) {
    TransferStream& stream = streams_[index];
    QNetworkReply* reply = stream.reply;
    // Cleared before anything else, so a failure below does not make DropReplies delete the very
    // reply whose signal is being handled. That reply goes through deleteLater instead.
    stream.reply = nullptr;
    if (reply == nullptr) return;
    if (!running_) {
        reply->deleteLater();
        return;
    }
    const QNetworkReply::NetworkError error = reply->error();
    const QString errorText = reply->errorString();
    reply->deleteLater();
    // One failed stream fails the whole test, as the others' total would no longer show the full
    // rate.
    if (error != QNetworkReply::NoError) {
        FailTest(errorText);
        return;
    }
    const std::optional<std::int64_t> next = NextInternetRequestBytes(
        uploadPhase_, static_cast<double>(phaseClock_.elapsed()) / 1000.0,
        parameters_.internetPhaseSeconds, phaseBytes_, stream.requestBytes);
    if (!next) {
        // The last stream to run out of time ends the phase without waiting for the deadline.
        if (--activeStreams_ <= 0) FinishPhase();
        return;
    }
    stream.requestBytes = *next;
    IssueRequest(index);
}

// Transfers still under way are aborted, but the bytes they have reported are already in the phase
// total.
void InternetBenchmarkWidget::OnPhaseDeadline() {
    if (!running_) return;
    DropReplies(false);
    activeStreams_ = 0;
    FinishPhase();
}

// Called with no reply left in flight, either because every stream has ended or because the
// deadline dropped them, so the upload phase can start directly from here.
void InternetBenchmarkWidget::FinishPhase() {
    phaseDeadline_->stop();
    // The percentile replaces the last live rate. A phase too short or too quiet to gather samples
    // keeps that live rate instead.
    if (const std::optional<double> result = InternetPhasePercentile(samples_)) {
        PhaseResult() = *result;
        ShowReadings();
    }
    const double result = PhaseResult();
    // The comparisons turn away zero, infinity and NaN, since NaN fails both of them.
    const bool usable =
        phaseBytes_ != 0 && result > 0 && result <= std::numeric_limits<double>::max();
    if (!uploadPhase_) {
        if (usable)
            BeginPhase(true);
        else
            FailTest(tr("The download test received no usable data."));
        return;
    }
    if (!usable) {
        FailTest(tr("The upload test sent no usable data."));
        return;
    }
    running_ = false;
    ScheduleRelease();
    SetBenchmarkProgress(meter_, 1.0);
    startButton_->setText(tr("Start"));
    statusLabel_->setText(tr("Test complete"));
    const double download = downloadResult_ / kBytesPerSecondPerMbps;
    const double upload = uploadResult_ / kBytesPerSecondPerMbps;
    history_->RecordRun(download, upload);
    ReportOutcome(CompletedOutcome(download, upload));
}

// Safe to call without a run: the cleanup finds nothing to drop, and the cancelled message is
// skipped.
void InternetBenchmarkWidget::Cancel() {
    const bool wasRunning = running_;
    running_ = false;
    phaseDeadline_->stop();
    DropReplies(false);
    ScheduleRelease();
    if (!wasRunning) return;
    ShowCancelled();
}

void InternetBenchmarkWidget::FailTest(const QString& message) {
    running_ = false;
    phaseDeadline_->stop();
    // The other streams' replies are deleted at once, not later: one that failed with this one
    // still has Qt's own second report of the failure queued, which its deletion discards.
    DropReplies(true);
    ScheduleRelease();
    startButton_->setText(tr("Start"));
    const QString text = tr("Internet test failed: %1").arg(message);
    statusLabel_->setText(text);
    ReportOutcome(FailedOutcome(text));
}

// Clears each stream and aborts its request. With now set the replies are gone on return, as a
// failure and the destructor need; otherwise the event loop deletes them later.
void InternetBenchmarkWidget::DropReplies(bool now) {
    for (TransferStream& stream : streams_) {
        QNetworkReply* reply = stream.reply;
        if (reply == nullptr) continue;
        // Cleared before the abort, so RepliesInFlight and the handlers no longer see this reply.
        stream.reply = nullptr;
        // Disconnected first, so the abort calls no handler. A reply that has already failed
        // (its finished signal still queued) is not aborted: Qt takes a second error on one
        // reply as an internal fault and warns on the console.
        reply->disconnect(this);
        if (reply->error() == QNetworkReply::NoError) reply->abort();
        if (now)
            delete reply;
        else
            reply->deleteLater();
    }
}

void InternetBenchmarkWidget::ScheduleRelease() {
    // The widget is the timer's context, so the call is dropped if the widget is destroyed first.
    QTimer::singleShot(kPayloadReleaseMs, this, [this] {
        // A test started in the meantime keeps the payload.
        if (!running_) payload_ = QByteArray();
    });
}

}  // namespace kavo::host::linux_client
