#pragma once

#include <QLabel>
#include <QString>

namespace kavo::host::linux_client {

// The status bar's provider-health dot: a label holding one link. Tab and Shift+Tab both move
// past it (a rich-text label whose links take the keyboard keeps the focus on Shift+Tab, cycling
// back to its one link), Return, Enter and Space follow the link, and assistive technology sees
// a link it can press.
class ProviderHealthDot : public QLabel {
  public:
    ProviderHealthDot(const QString& link, QWidget* parent);

    // Emits linkActivated with the dot's link, as a click on it does.
    void Follow();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    QString link_;
};

}  // namespace kavo::host::linux_client
