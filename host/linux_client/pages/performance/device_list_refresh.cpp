/*
 * Keeps the Performance device list in step with Devices(): row i shows device i, and the other
 * methods convert between rows and device keys on that basis. A refresh changes the row count,
 * rewrites only texts that differ, and then selects the row of the device in the main graph, with
 * the list's signals blocked throughout. Row choices made outside a refresh do emit the list's
 * signals. Rows can lag behind Devices() between refreshes, so methods that take a row check it
 * against the current count first.
 */
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <cmath>

#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/widgets/design_metrics.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/history_graph.h"
#include "host/linux_client/widgets/metrics_panel.h"
#include "host/linux_client/widgets/vfd_meter.h"

// The rows of the Performance device list, the remembered selection and the user's order.
namespace kavo::host::linux_client {

namespace {

// Kinds outside these three get no context menu in ShowDeviceListContextMenu.
bool OffersCombinedChoice(core::DeviceKind kind) {
    return kind == core::DeviceKind::disk || kind == core::DeviceKind::network ||
           kind == core::DeviceKind::gpu;
}

// The row to select after a refresh: the remembered device by kind and id, else the first
// device of its kind, else the first row; -1 without devices.
int PerformanceRowToSelect(const std::vector<core::DeviceSnapshot>& devices,
                           const std::optional<core::DeviceKey>& remembered) {
    if (devices.empty()) return -1;
    if (!remembered) return 0;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].key.kind == remembered->kind && devices[i].key.id == remembered->id)
            return int(i);
    }
    // Reached when the exact device is gone, for example after two disks were merged into one row
    // under a new id; staying within the kind keeps the user on a similar device.
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].key.kind == remembered->kind) return int(i);
    }
    return 0;
}

}  // namespace

// Matches the number of rows to the devices first, so that list->item(i) exists for each index in
// the loop below, then fills in the texts and restores the selection.
void PerformancePage::RefreshDeviceRows() {
    if (!performance_device_list_) return;
    const std::vector<core::DeviceSnapshot>& devices = Devices();
    const double cpuScale = views_.cpuPercentScale();
    QListWidget* list = performance_device_list_;
    {
        // Without the blocker, adding, removing and reselecting rows would reach listeners of the
        // list as if the user had chosen another device. It ends with this scope, before
        // ShowEmptyDetail runs.
        const QSignalBlocker blocker(list);
        // The height follows the interface scale: at 1.25, 62 * 1.25 = 77.5 rounds to 78.
        // SizeDeviceRows uses the same formula and must stay equal to it.
        const QSize rowSize(285, int(std::lround(62 * CurrentDesignMetrics().uiScale)));
        while (std::size_t(list->count()) < devices.size()) {
            // Constructing the item with the list as parent appends it and gives the list
            // ownership, which is what makes count() grow and the loop end.
            auto* item = new QListWidgetItem(list);
            item->setSizeHint(rowSize);
        }
        // takeItem hands ownership back to the caller, so the removed row has to be deleted here.
        while (std::size_t(list->count()) > devices.size())
            delete list->takeItem(list->count() - 1);

        // The key of the graphed device is looked up, not the old row number, so the selection
        // follows a device that has moved to another row.
        const int selected = PerformanceRowToSelect(devices, main_graph_device_);
        for (std::size_t i = 0; i < devices.size(); ++i) {
            const core::DeviceSnapshot& device = devices[i];
            const QString title = QString::fromStdString(device.name);
            const QStringList lines = DescribeDevice(device, cpuScale);
            QListWidgetItem* item = list->item(int(i));
            // One sentence for screen readers, such as "Disk 0. 12%, Physical disk".
            const QString spoken =
                QMainWindow::tr("%1. %2").arg(title, lines.join(QStringLiteral(", ")));
            // Unchanged data is not written again, so a steady list repaints nothing.
            if (item->data(Qt::AccessibleTextRole).toString() != spoken)
                item->setData(Qt::AccessibleTextRole, spoken);
            if (item->data(Qt::UserRole + 10).toString() != title)
                item->setData(Qt::UserRole + 10, title);
            if (item->data(Qt::UserRole + 11).toStringList() != lines)
                item->setData(Qt::UserRole + 11, lines);
        }
        // Runs after the rows are filled; -1, the result for an empty device list, leaves no row
        // current.
        list->setCurrentRow(selected);
    }
    // The blocked signals cannot tell the detail area that the last device has gone, so it is
    // cleared explicitly.
    if (devices.empty()) ShowEmptyDetail();
}

// Puts the whole detail area into its no-device state. Each widget is tested on its own because
// any of them may not exist.
void PerformancePage::ShowEmptyDetail() {
    // Forgetting the key makes FeedMainGraph load the full kept history for the next device, even
    // if it is the same one coming back to the emptied graph.
    main_graph_device_.reset();
    if (performance_graph_) {
        performance_graph_->ClearHistory();
        if (performance_graph_stack_)
            performance_graph_stack_->setCurrentWidget(performance_graph_);
    }
    if (performance_title_label_) performance_title_label_->setText(QMainWindow::tr("Performance"));
    if (performance_subtitle_label_)
        performance_subtitle_label_->SetFullText(QMainWindow::tr("No Linux devices available"));
    if (performance_meter_) {
        // No value leaves the meter without a reading, which differs from a reading of 0; the dash
        // says so in text.
        performance_meter_->SetValue(std::nullopt);
        performance_meter_->SetValueText(QStringLiteral("\u2014"));
    }
    if (performance_graph_title_label_) performance_graph_title_label_->SetFullText(QString());
    graphs_.HideModeButtons();
    panels_.Clear();
    if (performance_metrics_panel_) performance_metrics_panel_->Clear();
}

void PerformancePage::RememberSelectedDevice(int row) {
    // An automation run never changes what the user will see selected next time.
    if (automation_ || row < 0 || std::size_t(row) >= Devices().size()) return;
    // The callback below borrows this key from Devices() by reference, so it has to run before
    // that list is replaced.
    const core::DeviceKey& key = Devices()[std::size_t(row)].key;
    // Choosing the device that is already saved causes no settings change.
    if (Settings().performanceSelectedDeviceKind == key.kind &&
        Settings().performanceSelectedDeviceId == key.id)
        return;
    context_.changeSettings([&key](core::SettingsRecord& settings) {
        settings.performanceSelectedDeviceKind = key.kind;
        settings.performanceSelectedDeviceId = key.id;
    });
}

// Finds the row for a key that may be older than the current list. An exact match wins; after
// that, only a switch between combined and separate devices is bridged.
std::optional<int> PerformancePage::RowForDevice(const core::DeviceKey& key) const {
    if (!performance_device_list_) return std::nullopt;
    const std::vector<core::DeviceSnapshot>& devices = Devices();
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].key == key) return int(i);
    }
    // The combined device was split up since it was chosen, or the reverse.
    const auto combined = [](const std::string& id) {
        return id.size() > 13 && id.starts_with("kavo.combined.");
    };
    // A combined key without an exact match means the devices are now listed separately, so the
    // first one of that kind stands for the group.
    if (combined(key.id)) {
        for (std::size_t i = 0; i < devices.size(); ++i) {
            if (devices[i].key.kind == key.kind) return int(i);
        }
        return std::nullopt;
    }
    // A single device that is gone may now be part of the combined row of its kind. Another single
    // device is not accepted in its place, so an unplugged disk gives nullopt and not a different
    // disk.
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].key.kind == key.kind && combined(devices[i].key.id)) return int(i);
    }
    return std::nullopt;
}

void PerformancePage::SelectRow(int row) {
    // The list may have shrunk since the row was chosen.
    if (performance_device_list_ && row < performance_device_list_->count())
        performance_device_list_->setCurrentRow(row);
}

// Selects the first device of the kind and leaves the selection alone when there is none, or when
// no sample has arrived yet. The index serves as the row because both lists share one order.
void PerformancePage::SelectDeviceKind(core::DeviceKind kind) {
    const std::vector<core::DeviceSnapshot>& devices = Devices();
    if (!context_.latestSample() || !performance_device_list_ || devices.empty()) return;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i].key.kind == kind) {
            performance_device_list_->setCurrentRow(int(i));
            return;
        }
    }
}

void PerformancePage::ShowDeviceListContextMenu(const QPoint& point) {
    if (!performance_device_list_) return;
    QListWidgetItem* item = performance_device_list_->itemAt(point);
    // A request away from any row, such as one from the keyboard, applies to the current row.
    if (!item) item = performance_device_list_->currentItem();
    if (!item) return;
    const int row = performance_device_list_->row(item);
    // The list can still hold rows for devices that have since gone, and such a row has no entry
    // to read.
    if (row < 0 || std::size_t(row) >= Devices().size()) return;
    performance_device_list_->setCurrentRow(row);
    // Copied, not referenced: menu.exec runs an event loop, and a refresh during it may replace
    // the devices.
    const core::DeviceKind kind = Devices()[std::size_t(row)].key.kind;
    if (!OffersCombinedChoice(kind)) return;

    const bool combined = views_.devicesCombined(kind);
    QMenu menu(context_.dialogParent);
    QAction* together = menu.addAction(QMainWindow::tr("Show Combined"));
    together->setCheckable(true);
    together->setChecked(combined);
    QAction* apart = menu.addAction(QMainWindow::tr("Show Separate"));
    apart->setCheckable(true);
    apart->setChecked(!combined);
    // Closing the menu without a choice returns null, which equals neither action, so nothing
    // changes.
    QAction* chosen = menu.exec(performance_device_list_->viewport()->mapToGlobal(point));
    if (chosen == together) views_.combineDevices(kind, true);
    if (chosen == apart) views_.combineDevices(kind, false);
}

// Applies a changed interface scale to existing rows; RefreshDeviceRows gives a size only to rows
// it creates.
void PerformancePage::SizeDeviceRows() {
    if (!performance_device_list_) return;
    const QSize size(285, int(std::lround(62 * CurrentDesignMetrics().uiScale)));
    for (int row = 0; row < performance_device_list_->count(); ++row)
        performance_device_list_->item(row)->setSizeHint(size);
}

// Forces a repaint when the look changes but the texts do not, since a refresh skips unchanged
// data. Item views draw on their viewport, so that is the widget to update.
void PerformancePage::RepaintDeviceRows() {
    if (performance_device_list_) performance_device_list_->viewport()->update();
}

}  // namespace kavo::host::linux_client
