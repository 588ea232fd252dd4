#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/performance/device_order.h"
#include "host/linux_client/pages/performance/performance_page.h"
#include "host/linux_client/pages/processes/processes_page.h"
#include "host/linux_client/pages/settings/settings_page.h"
#include "host/linux_client/pages/summary/summary_device_tile.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/system_info/system_info_page.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/popout/popout_window.h"
#include "host/linux_client/processes/process_filter_proxy.h"
#include "host/linux_client/processes/process_table_model.h"
#include "host/linux_client/processes/process_tree_view.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/window/self_test/self_test_run.h"
#include "host/linux_client/window/task_manager_window.h"

// The probes the self-test drives through the Processes, Performance, Summary, status-bar and
// popout features; each puts back what it changed.
namespace kavo::host::linux_client {
namespace {

void SelfTestSettleLayouts() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The settings entry as it stood: present with its text, or absent.
std::optional<std::string> WindowProbeEntry(const core::SettingsRecord& settings, const char* key) {
    const auto found = settings.extraStrings.find(key);
    if (found == settings.extraStrings.end()) return std::nullopt;
    return found->second;
}

QModelIndex FindFirstLiveProcessRow(const ProcessFilterProxyModel& proxy,
                                    const ProcessTableModel& model, const QModelIndex& parent) {
    for (int row = 0; row < proxy.rowCount(parent); ++row) {
        const QModelIndex index = proxy.index(row, 0, parent);
        if (const auto key = proxy.ProcessKeyAt(index); key && !model.IsExitedProcess(*key))
            return index;
        const QModelIndex below = FindFirstLiveProcessRow(proxy, model, index);
        if (below.isValid()) return below;
    }
    return {};
}

bool IsPopoutEntry(const std::string& key) {
    return key == "popoutMode" || key == "popoutPosition" || key.starts_with("popoutSize.");
}

}  // namespace

std::map<std::string, std::string> PopoutEntries(const std::map<std::string, std::string>& map) {
    std::map<std::string, std::string> entries;
    for (const auto& [key, value] : map)
        if (IsPopoutEntry(key)) entries.emplace(key, value);
    return entries;
}

void RestorePopoutEntries(std::map<std::string, std::string>& map,
                          const std::map<std::string, std::string>& saved) {
    std::erase_if(map, [](const auto& entry) { return IsPopoutEntry(entry.first); });
    map.insert(saved.begin(), saved.end());
}

bool SelfTestRun::CheckProcessTablePopulated() {
    const ProcessTreeView* view =
        window_.typedPages_.processes ? window_.typedPages_.processes->View() : nullptr;
    return projectionRecorded_ && view && view->model() && view->model()->rowCount() > 0;
}

bool SelfTestRun::CheckProviderDiagnosticsLink() {
    QLabel* dot = window_.status_.providerDot;
    if (!dot || !window_.pageStack_) return false;
    emit dot->linkActivated(QStringLiteral("provider-diagnostics"));
    const SystemInfoPage* info = window_.typedPages_.systemInfo;
    return window_.pageStack_->currentIndex() == kSystemInfoPage && info &&
           info->pendingCategory_ == QStringLiteral("providers") &&
           dot->text().contains(QStringLiteral("provider-diagnostics"));
}

bool SelfTestRun::CheckSummaryFooterTiles() {
    SummaryPage* summary = window_.typedPages_.summary;
    if (!summary || !summary->Tiles().summaryTileRow_) return false;
    SelfTestSettleLayouts();
    std::vector<const SummaryTile*> tiles;
    QHBoxLayout* row = summary->Tiles().summaryTileRow_;
    for (int i = 0; i < row->count(); ++i) {
        QWidget* widget = row->itemAt(i)->widget();
        if (!widget || !widget->isVisible()) continue;
        for (const auto& [key, tile] : summary->Tiles().summary_tiles_)
            if (tile.frame == widget && tile.valueLabel && tile.titleLabel) tiles.push_back(&tile);
    }
    if (tiles.empty()) return false;
    std::vector<QRect> noted;
    for (const SummaryTile* tile : tiles) noted.push_back(tile->frame->geometry());

    const QString value = QStringLiteral("R 1023.99 MB/sec \u00B7 W 1023.99 MB/sec");
    const QString reading = QStringLiteral("1023.99 MB/sec (stale) \u00B7 1023.99 MB/sec (stale)");
    for (const SummaryTile* tile : tiles) {
        if (tile->valueLabel->FullText() != value) tile->valueLabel->SetFullText(value);
        if (tile->detailLabel && tile->detailLabel->FullText() != reading)
            tile->detailLabel->SetFullText(reading);
    }
    SelfTestSettleLayouts();

    bool passed = true;
    const int n = int(tiles.size());
    for (int i = 0; i < n; ++i) {
        const SummaryTile& tile = *tiles[std::size_t(i)];
        const QRect valueRect = tile.valueLabel->geometry();
        const QRect nameRect = tile.titleLabel->geometry();
        const QWidget* parent = tile.valueLabel->parentWidget();
        const int rowWidth = parent ? parent->width() : -1;
        if (!parent || valueRect.left() < 0 || valueRect.right() >= rowWidth ||
            valueRect.intersects(nameRect)) {
            std::fprintf(stderr,
                         "Summary footer tile heading: the reading at x=%d, %d wide, leaves its "
                         "%d-wide row or overlaps the name at x=%d, %d wide\n",
                         valueRect.x(), valueRect.width(), rowWidth, nameRect.x(),
                         nameRect.width());
            passed = false;
        }
        const QRect now = tile.frame->geometry();
        const QRect before = noted[std::size_t(i)];
        if (now != before || std::abs(now.width() - noted.front().width()) > 1) {
            std::fprintf(stderr,
                         "Summary footer tile %d of %d in a %d-wide window: %d wide at x=%d, %d "
                         "wide at x=%d once its reading changed, beside a first tile %d wide\n",
                         i + 1, n, window_.width(), before.width(), before.x(), now.width(),
                         now.x(), noted.front().width());
            passed = false;
        }
    }
    if (window_.currentSnapshot_ && window_.typedPages_.summary)
        window_.typedPages_.summary->RefreshSummaryTiles(*window_.currentSnapshot_);
    SelfTestSettleLayouts();
    SelfTestSettleLayouts();
    return passed;
}

bool SelfTestRun::CheckDraggedDeviceRow() {
    TaskManagerWindow& w = window_;
    w.ShowPage(kPerformancePage);
    PerformancePage* page = w.typedPages_.performance;
    QListWidget* list = page ? page->performance_device_list_ : nullptr;
    if (!w.currentSnapshot_ || !list || list->count() < 2 || list->currentRow() < 0 ||
        list->count() != int(w.devices_.size()))
        return false;

    const std::vector<std::string> storedOrder = w.liveSettings_.performanceDeviceOrder;
    const std::vector<std::string> ids = DeviceOrderKeys(w.devices_.data(), w.devices_.size());
    const int row = list->currentRow();
    const core::DeviceKey selected = w.devices_[std::size_t(row)].key;
    const int count = list->count();
    const int destination = row == count - 1 ? 0 : count;
    const std::vector<std::string> expected = MoveStringBlock(
        ids.data(), ids.size(), std::size_t(row), std::size_t(row), std::size_t(destination));
    if (expected == ids) return false;

    const bool accepted = list->model()->moveRows({}, row, 1, {}, destination);
    QCoreApplication::processEvents();
    const int newRow = destination == 0 ? 0 : count - 1;
    const std::vector<std::string> nowIds = DeviceOrderKeys(w.devices_.data(), w.devices_.size());
    bool passed = accepted && w.liveSettings_.performanceDeviceOrder == expected &&
                  nowIds == expected && list->count() == count && list->currentRow() == newRow &&
                  newRow < int(w.devices_.size()) &&
                  w.devices_[std::size_t(newRow)].key.kind == selected.kind &&
                  w.devices_[std::size_t(newRow)].key.id == selected.id;

    w.liveSettings_.performanceDeviceOrder = storedOrder;
    w.RequestSettingsSave();
    w.RebuildDeviceList(*w.currentSnapshot_);
    w.RefreshPerformanceDeviceList(w.currentSnapshot_->sampledAt, *w.currentSnapshot_);
    page->RefreshSelection();
    if (passed)
        passed = DeviceOrderKeys(w.devices_.data(), w.devices_.size()) == ids &&
                 list->currentRow() == row;
    return passed;
}

void SelfTestRun::CheckPopoutModes() {
    TaskManagerWindow& w = window_;
    const std::map<std::string, std::string> entries = PopoutEntries(w.liveSettings_.extraStrings);
    const PopoutMode mode = w.textMapState_.popoutMode;
    const auto stored = [&w] {
        return WindowProbeEntry(w.liveSettings_, "popoutMode").value_or(std::string());
    };

    w.SetPopoutMode(PopoutMode::Off);
    w.activateWindow();
    const bool wasActive = w.isActiveWindow();

    w.SetPopoutMode(PopoutMode::Floating);
    PopoutWindow* popout = w.Popout();
    const QComboBox* selector =
        w.typedPages_.settings ? w.typedPages_.settings->Popout().ModeSelector() : nullptr;
    bool placement = popout && popout->isVisible() && stored() == "normal" && selector &&
                     selector->currentIndex() == 2 &&
                     !(popout->windowFlags() & Qt::WindowStaysOnTopHint) &&
                     !(popout->windowFlags() & Qt::WindowStaysOnBottomHint) &&
                     (!wasActive || w.isActiveWindow());
    bool readout = false;
    if (placement) {
        const auto& snapshot = w.currentSnapshot_;
        readout = snapshot && (snapshot->processes.empty() || popout->VisibleProcessRowCount() > 0);
        w.SetPopoutMode(PopoutMode::Topmost);
        popout = w.Popout();
        placement =
            popout && popout->isVisible() && (popout->windowFlags() & Qt::WindowStaysOnTopHint);
        w.SetPopoutMode(PopoutMode::Desktop);
        popout = w.Popout();
        placement = placement && popout && popout->isVisible() &&
                    (popout->windowFlags() & Qt::WindowStaysOnBottomHint) &&
                    !(popout->windowFlags() & Qt::WindowStaysOnTopHint);
        QPushButton* close = popout ? popout->closeButton_ : nullptr;
        if (close) {
            close->click();
            QCoreApplication::processEvents();
        }
        popout = w.Popout();
        placement = placement && close && !(popout && popout->isVisible()) &&
                    w.textMapState_.popoutMode == PopoutMode::Off && stored() == "off";
    }

    w.textMapState_.popoutMode = mode;
    if (w.popout_) w.popout_->ApplyMode();
    QCoreApplication::processEvents();
    RestorePopoutEntries(w.liveSettings_.extraStrings, entries);
    w.RequestSettingsSave();
    w.SyncPopoutControls();
    popoutPlacement_ = placement;
    popoutReadout_ = readout;
}

bool SelfTestRun::CheckProcessTreeExpansion() {
    ProcessesPage* page = window_.typedPages_.processes;
    if (!page || !page->proxy_ || !page->view_) return false;
    ProcessFilterProxyModel& proxy = *page->proxy_;
    ProcessTreeView& view = *page->view_;
    QModelIndex group;
    for (int row = 0; row < proxy.rowCount() && !group.isValid(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        if (proxy.GroupIdAt(index) && proxy.rowCount(index) > 0) group = index;
    }
    if (!group.isValid()) return false;
    const std::uint32_t id = *proxy.GroupIdAt(group);
    view.expand(group);
    view.collapse(group);
    bool passed = page->collapsedRows_.groups.contains(id);
    page->ExpandInsertedRows(group, 0, proxy.rowCount(group) - 1);
    passed = passed && !view.isExpanded(group);
    page->ApplyTreeExpansion({});
    passed = passed && !view.isExpanded(group);
    view.expand(group);
    return passed && view.isExpanded(group) && !page->collapsedRows_.groups.contains(id);
}

bool SelfTestRun::CheckProcessTreeCommands() {
    ProcessesPage* page = window_.typedPages_.processes;
    if (!page || !page->proxy_ || !page->view_ || !page->model_) {
        expandCollapse_ = false;
        collapsedHeading_ = false;
        return false;
    }
    ProcessFilterProxyModel& proxy = *page->proxy_;
    QModelIndex chosen;
    for (int row = 0; row < proxy.rowCount() && !chosen.isValid(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        const auto key = proxy.ProcessKeyAt(index);
        if (key && !page->model_->IsExitedProcess(*key))
            chosen = index;
        else
            chosen = FindFirstLiveProcessRow(proxy, *page->model_, index);
    }
    if (chosen.isValid()) page->view_->setCurrentIndex(chosen);
    if (UsersPage* users = window_.typedPages_.users;
        users && users->Table() && users->Table()->rowCount() > 0)
        users->Table()->selectRow(0);

    page->SetAllRowsExpanded(false);
    bool all = !page->collapsedRows_.processes.empty() && !page->collapsedRows_.groups.empty();
    page->SetAllRowsExpanded(true);
    all = all && page->collapsedRows_.processes.empty() && page->collapsedRows_.groups.empty();
    expandCollapse_ = all;
    collapsedHeading_ = CheckProcessTreeExpansion();
    return expandCollapse_ && collapsedHeading_;
}

}  // namespace kavo::host::linux_client
