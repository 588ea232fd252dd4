#pragma once

#include <QWidget>
#include <cstdint>

namespace kavo::host::linux_client {

// A translucent layer over the page area that counts down the seconds before a recording
// begins. It follows the parent's size and lets clicks through to the page below.
class RecordingCountdownOverlay : public QWidget {
  public:
    explicit RecordingCountdownOverlay(QWidget* parent);
    ~RecordingCountdownOverlay() override;

    void SetSecondsRemaining(int seconds);
    int SecondsRemaining() const { return secondsRemaining; }
    // Where the box with the number and the caption is drawn.
    QRect BoxRect() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::int32_t secondsRemaining = 3;
};

}  // namespace kavo::host::linux_client
