#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

namespace kavo::host::linux_client::testing {

// Reads every message box that opens while it exists and closes it, as a user would; a box runs
// its own loop, so a timer is what reaches it.
class MessageBoxCatcher {
  public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget* parent = nullptr;
    };

    // `answer` may click one of the box's buttons; by default the box is simply closed.
    explicit MessageBoxCatcher(std::function<void(QMessageBox&)> answer = {})
        : answer_(std::move(answer)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible()) continue;
                seen_.push_back(
                    {box->windowTitle(), box->text(), box->icon(), box->parentWidget()});
                if (answer_)
                    answer_(*box);
                else
                    box->done(0);
            }
        });
        timer_.start();
    }

    const std::vector<Seen>& SeenBoxes() const { return seen_; }

  private:
    std::function<void(QMessageBox&)> answer_;
    QTimer timer_;
    std::vector<Seen> seen_;
};

}  // namespace kavo::host::linux_client::testing
