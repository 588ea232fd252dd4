#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "host/linux_client/benchmarks/benchmark_widget_base.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace kavo::host::linux_client {

// Where the internet test sends its requests. Only the page's constructor argument replaces
// the built-in service; tests point it at a loopback server and trust its certificate through
// `makeClient`.
struct InternetBenchmarkService {
    QString base;    // scheme and host; "/__down?bytes=N" and "/__up" are appended
    QString origin;  // the "Origin" header; "Referer" is this and "/"
    // Makes one stream's HTTP client as a child of `parent`; empty gives a plain client.
    std::function<QNetworkAccessManager*(QObject* parent)> makeClient;
};

InternetBenchmarkService DefaultInternetBenchmarkService();

// The phase result from its rate samples: the 90th percentile by the nearest rank; none for
// no samples.
std::optional<double> InternetPhasePercentile(std::vector<double> samples);

// The size of a stream's next request after one finished `elapsed` seconds into a phase of
// `phaseSeconds` in which `phaseBytes` moved in all: about two seconds of the stream's share,
// never below 64,000 bytes nor above the phase's largest, and shrunk to fit 80 % of the time
// left near the end. None retires the stream (the phase's last quarter second).
std::optional<std::int64_t> NextInternetRequestBytes(bool upload, double elapsed,
                                                     double phaseSeconds, std::int64_t phaseBytes,
                                                     std::int64_t previousBytes);

// Download and upload throughput against an HTTPS speed-test service, over parallel streams
// driven from the GUI thread by the network replies; no worker thread.
class InternetBenchmarkWidget : public BenchmarkPageWidget {
    Q_DECLARE_TR_FUNCTIONS(QWidget)

  public:
    explicit InternetBenchmarkWidget(
        BenchmarkHistoryStore& store, QWidget* parent = nullptr,
        BenchmarkParameters parameters = {},
        InternetBenchmarkService service = DefaultInternetBenchmarkService());
    ~InternetBenchmarkWidget() override;

    void Start() override;
    void Cancel() override;

    int RepliesInFlight() const;
    bool HoldsPayload() const { return !payload_.isEmpty(); }
    bool InUploadPhase() const { return uploadPhase_; }

  private:
    struct TransferStream {
        QNetworkAccessManager* client = nullptr;
        QNetworkReply* reply = nullptr;
        std::int64_t lastReportedBytes = 0;
        std::int64_t requestBytes = 0;
    };
    struct ThroughputPoint {
        double seconds = 0;
        std::int64_t bytes = 0;
    };

    void BeginPhase(bool upload);
    void IssueRequest(int index);
    void OnTransferProgress(bool upload, int index, std::int64_t bytes);
    void OnRequestFinished(int index);
    void OnPhaseDeadline();
    void FinishPhase();
    void FailTest(const QString& message);
    // Disconnects, aborts and lets go of every reply in flight; `now` deletes them at once.
    void DropReplies(bool now);
    void ScheduleRelease();
    void ShowReadings();
    double& PhaseResult() { return uploadPhase_ ? uploadResult_ : downloadResult_; }

    InternetBenchmarkService service_;
    std::vector<TransferStream> streams_;
    QByteArray payload_;
    std::int64_t phaseBytes_ = 0;
    std::deque<ThroughputPoint> window_;
    std::vector<double> samples_;
    double lastSampleTime_ = -1e9;
    int activeStreams_ = 0;
    bool uploadPhase_ = false;
    QElapsedTimer phaseClock_;
    QTimer* phaseDeadline_ = nullptr;
    double downloadResult_ = 0;
    double uploadResult_ = 0;
};

}  // namespace kavo::host::linux_client
