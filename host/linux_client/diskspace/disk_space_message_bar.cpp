/*
 * Lays out a framed bar in which the label takes the spare width and the button keeps its own, and
 * provides the small-font helper that the neighbouring widgets share.
 */
#include "host/linux_client/diskspace/disk_space_message_bar.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <utility>

#include "host/linux_client/widgets/design_scaling.h"
#include "host/linux_client/widgets/elided_label.h"

namespace kavo::host::linux_client {

void ApplySmallBodyFont(QWidget* widget) {
    // The size is stored as an offset from the body size, not as a fixed size, and is then applied
    // at once.
    widget->setProperty("kavoBodyRelativePoints", -1.0);
    ApplyDesignMetrics(widget);
}

DiskSpaceMessageBar::DiskSpaceMessageBar(const QString& buttonText, std::function<void()> action,
                                         QWidget* parent)
    : QFrame(parent) {
    // The style sheet selects by this name, which keeps its border off child widgets that are
    // frames too.
    setObjectName(QStringLiteral("DiskSpaceMessageBar"));
    setStyleSheet(
        QStringLiteral("QFrame#DiskSpaceMessageBar { background: palette(base); border: 1px solid "
                       "palette(mid); border-radius: 6px; }"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(10);

    label_ = new ElidedLabel(this, QPalette::WindowText);
    ApplySmallBodyFont(label_);
    layout->addWidget(label_, 1);

    button_ = new QPushButton(buttonText, this);
    layout->addWidget(button_, 0);
    QObject::connect(button_, &QPushButton::clicked, button_, [action = std::move(action)]() {
        // The copy keeps the function alive if the action destroys the button and this lambda with
        // it. An empty action does nothing.
        const std::function<void()> run = action;
        if (run) run();
    });
}

DiskSpaceMessageBar::~DiskSpaceMessageBar() = default;

void DiskSpaceMessageBar::SetText(const QString& text) { label_->SetFullText(text); }

}  // namespace kavo::host::linux_client
