#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "host/linux_client/app/startup_options.h"

class QRadioButton;

namespace kavo::host::linux_client {

// "New Video Recording": picks the page a recording films. Pages the window does not have are
// offered greyed out and can never be chosen.
class RecordingOptionsDialog : public QDialog {
  public:
    RecordingOptionsDialog(QWidget* parent, int currentTarget,
                           const std::function<bool(RecordingTarget)>& isAvailable);
    ~RecordingOptionsDialog() override;

    // Runs the dialog modally; nothing when it was cancelled or closed.
    static std::optional<RecordingTarget> Choose(
        QWidget* parent, int currentTarget,
        const std::function<bool(RecordingTarget)>& isAvailable);

    std::optional<RecordingTarget> SelectedTarget() const;

    struct Choice {
        RecordingTarget target;
        QRadioButton* button;
    };
    const std::vector<Choice>& Choices() const { return choices; }

  private:
    std::vector<Choice> choices;
};

}  // namespace kavo::host::linux_client
