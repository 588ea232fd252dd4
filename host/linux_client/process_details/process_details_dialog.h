#pragma once

#include <QDialog>
#include <functional>

namespace kavo::host::linux_client {

// The inspector's window; tells its owner about resizes (to save the size later) and closes.
class ProcessInspectorDialog : public QDialog {
  public:
    using QDialog::QDialog;
    ~ProcessInspectorDialog() override;

    std::function<void()> onResized;
    std::function<void()> onClosed;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace kavo::host::linux_client
