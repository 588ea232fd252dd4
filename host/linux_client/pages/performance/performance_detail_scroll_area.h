#pragma once

#include <QScrollArea>

namespace kavo::host::linux_client {

// The scroll area of the Performance detail area: its content always spans the viewport width,
// never scrolls sideways, and is at least as tall as the viewport.
class PerformanceDetailScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FitDetailContent();
};

}  // namespace kavo::host::linux_client
