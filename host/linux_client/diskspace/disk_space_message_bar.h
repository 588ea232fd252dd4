#pragma once

#include <QFrame>
#include <QString>
#include <functional>

class QPushButton;
class QWidget;

namespace kavo::host::linux_client {

class ElidedLabel;

// The application font one point below the body size, kept so when the text size changes.
void ApplySmallBodyFont(QWidget* widget);

// A framed one-line bar for the Disk Space page's error messages, with one button. Showing
// and hiding it is the page's business.
class DiskSpaceMessageBar : public QFrame {
  public:
    DiskSpaceMessageBar(const QString& buttonText, std::function<void()> action, QWidget* parent);
    ~DiskSpaceMessageBar() override;

    void SetText(const QString& text);

    ElidedLabel* Label() const { return label_; }
    QPushButton* Button() const { return button_; }

  private:
    ElidedLabel* label_;
    QPushButton* button_;
};

}  // namespace kavo::host::linux_client
