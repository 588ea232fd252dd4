#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalBlocker>

#include "host/linux_client/widgets/focus_ring.h"
#include "host/linux_client/window/task_manager_window.h"
#include "host/linux_client/window/window_utilities.h"

namespace kavo::host::linux_client {

void CopyTextToClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void EnableKeyboardFocusRing(QWidget* widget, int radius) {
    if (!widget) return;
    widget->setFocusPolicy(Qt::TabFocus);
    AttachKeyboardFocusRing(widget, radius);
}

void TaskManagerWindow::SelectPerformanceDevice(const core::DeviceKey& key) {
    if (!performance_device_list_) return;
    const auto select = [this](std::size_t row) {
        ShowPage(1);
        performance_device_list_->setCurrentRow(int(row));
    };
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        if (devices_[i].key == key) return select(i);
    }
    // The combined device was split up since it was chosen, or the reverse.
    const auto combined = [](const std::string& id) {
        return id.size() > 13 && id.starts_with("kavo.combined.");
    };
    if (combined(key.id)) {
        for (std::size_t i = 0; i < devices_.size(); ++i) {
            if (devices_[i].key.kind == key.kind) return select(i);
        }
        return;
    }
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        if (devices_[i].key.kind == key.kind && combined(devices_[i].key.id)) return select(i);
    }
}

void TaskManagerWindow::ShowPerformanceDeviceKind(core::DeviceKind kind) {
    for (const auto& device : devices_) {
        if (device.key.kind == kind) {
            // A copy: the selection may rebuild the device list.
            const core::DeviceKey key = device.key;
            SelectPerformanceDevice(key);
            return;
        }
    }
}

}  // namespace kavo::host::linux_client
