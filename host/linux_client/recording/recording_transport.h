#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

namespace kavo::host::linux_client {

enum class TransportHit : std::int32_t { None = 0, StopKey = 1, RecordKey = 2, TimeDisplay = 3 };

// "HH:MM:SS.FF" of a frame count, FF being frames within the second; held at 99:59:59.
QString FormatRecordingTime(std::int64_t frames, int framesPerSecond);

// The status bar's tape-recorder strip: stop key, record key and an elapsed-time readout in the
// dot-matrix font. It keeps no recording logic: it shows what the window tells it and asks the
// window to start or stop.
class RecordingTransportWidget : public QWidget {
  public:
    explicit RecordingTransportWidget(QWidget* parent = nullptr);
    ~RecordingTransportWidget() override;

    QSize sizeHint() const override;
    void SetRecording(bool on);
    void SetElapsedFrames(std::int64_t frames);
    TransportHit HitTest(QPoint point) const;
    void Activate(TransportHit hit);

    bool IsRecording() const { return recording; }
    std::int64_t ElapsedFrames() const { return elapsedFrames; }
    QRect StopKeyRect() const;
    QRect RecordKeyRect() const;
    QRect TimeDisplayRect() const;

    std::function<void()> onStartRequested;
    std::function<void()> onStopRequested;

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString ToolTipFor(TransportHit hit) const;

    bool recording = false;
    std::int64_t elapsedFrames = 0;
};

}  // namespace kavo::host::linux_client
