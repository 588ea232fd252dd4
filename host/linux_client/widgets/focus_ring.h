#pragma once

#include <QWidget>

namespace kavo::host::linux_client {

// A transparent overlay that draws a rounded highlight ring over its target while the target
// has focus, so keyboard users see where Tab went. Owned by the target; never takes clicks.
class KeyboardFocusRing : public QWidget {
  public:
    KeyboardFocusRing(QWidget* target, int radius);

    QWidget* Target() const { return target_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QWidget* target_;
    int radius_;
};

// Null for a null target.
KeyboardFocusRing* AttachKeyboardFocusRing(QWidget* target, int radius);

// Lets Tab reach a clickable widget and rings it while it has keyboard focus; null is ignored.
void EnableKeyboardFocusRing(QWidget* widget, int radius);

}  // namespace kavo::host::linux_client
