/*
 * Fills the Summary top-process table from a system snapshot. A refresh sizes the list to the rows
 * the table can hold, builds the rows under the current inspection, and then writes them cell by
 * cell into existing items, so unchanged cells are left alone. While history is inspected,
 * departing rows may be retained; otherwise exited processes may be appended. The row count stored
 * by each refresh is what a later refit compares against to decide whether listing again is
 * worthwhile.
 */
#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <array>

#include "host/linux_client/app/invoking_user.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_cpu_vfd_label.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/summary/summary_top_lists.h"
#include "host/linux_client/widgets/accessibility_factory.h"
#include "host/linux_client/widgets/display_color.h"
#include "host/linux_client/widgets/ranked_list_rows.h"
#include "host/linux_client/widgets/table_updates.h"

// The Summary top-process table: which rows it lists, and how each is written.
namespace kavo::host::linux_client {
namespace {

constexpr std::array kTopListFittedColumns{kTopListPidColumn, kTopListCpuColumn, kTopListGpuColumn,
                                           kTopListMemoryColumn};

// Gives one decimal, so 12.34 becomes "12.3%". A missing reading becomes a dash, which keeps it
// distinct from a measured "0.0%".
QString TopListPercentText(const std::optional<double>& percent) {
    return percent ? QString::number(*percent, 'f', 1) + QLatin1Char('%') : QStringLiteral("—");
}

// An invalid QVariant as `color` removes the item's own colour, so the view's default text colour
// applies again.
void TopListSetForeground(QTableWidgetItem* item, const QVariant& color) {
    if (item->data(Qt::ForegroundRole) != color) item->setData(Qt::ForegroundRole, color);
}

}  // namespace

std::int64_t SummaryTopListPanel::SummaryNowMs() const {
    const auto now = summaryClock_ ? summaryClock_() : std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

void SummaryTopListPanel::RefreshSummaryTopLists(const core::SystemSnapshot& displayed) {
    QTableWidget* table = summary_top_table_;
    if (!table) return;
    const SummaryHistoryInspection& inspection = parts_.inspector.Inspection();
    const bool inspecting = inspection.Inspecting();
    const bool range = inspection.IsRange();
    const int series = inspection.Series();
    const int count = TopListRowCapacity();
    // Remembered so that RefitSummaryTopLists can tell whether a height change altered the
    // capacity.
    topListRows_ = count;

    TopListQuery query;
    query.count = count;
    query.inspecting = inspecting;
    query.range = range;
    query.series = series;
    query.inspectedTime = inspection.InspectedTime();
    query.rangeEndTime = inspection.RangeEndTime();
    query.cpuScale = parts_.cpuScale();
    const TopListHiddenPredicate hidden = [this](const core::ProcessSnapshot& process) {
        return parts_.processHidden(process);
    };
    std::vector<ProcessAttributionRow> rows =
        BuildTopProcessRows(displayed, parts_.history(), query, hidden);
    if (inspecting) {
        departingTopRows_.Retain(rows, count, series, SummaryNowMs());
    } else {
        // The callback is optional, and calling an empty std::function would throw, so it is
        // tested before the call. The same `hidden` predicate goes to both builders, so it covers
        // running and exited processes alike.
        if (parts_.showExitedProcesses && parts_.showExitedProcesses() &&
            !displayed.recentlyExited.empty())
            AppendExitedRows(rows, displayed, count, hidden);
        // Rows retained during an inspection are dropped here, so they cannot reappear when a
        // later inspection starts.
        departingTopRows_.Clear();
    }

    const int n = int(rows.size());
    table->setRowCount(n);
    // Read after setRowCount, which deletes the items of removed rows, so this points to an item
    // that survived the resize, or is null if the first cell had none.
    const QTableWidgetItem* firstBefore = table->item(0, 0);
    if (summary_top_title_readout_) {
        const QString title = TopListTitle(range, inspecting, series, n);
        summary_top_title_readout_->SetReadoutProperty("vfdTitle", title);
        // The clickable panel is named by the title it shows.
        if (summary_top_processes_panel_ && summary_top_processes_panel_->accessibleName() != title)
            summary_top_processes_panel_->setAccessibleName(title);
    }
    for (int i = 0; i < n; ++i) FillTopProcessRow(i, rows[std::size_t(i)]);
    if (RankedListChangedHook && QAccessible::isActive()) RankedListChangedHook(table);
    if (firstBefore && n > 0) {
        // A false result sticks: kept, replaced, kept still ends as false until ForgetTopItemsKept
        // resets it.
        summaryTopItemsKept_ =
            summaryTopItemsKept_.value_or(true) && table->item(0, 0) == firstBefore;
    }
    // Widths depend on the texts just written, so this has to follow the fill loop. The name
    // column is left out of the fit.
    for (int column : kTopListFittedColumns) table->resizeColumnToContents(column);

    if (QTableWidgetItem* header = table->horizontalHeaderItem(kTopListGpuColumn)) {
        QString note;
        if (!IsRunningAsRoot() &&
            std::any_of(displayed.processes.begin(), displayed.processes.end(), UsesDrmFdinfoGpu)) {
            note = QMainWindow::tr(
                "GPU use is measured for your own processes only. Other users' and system "
                "processes show a dash.");
        }
        // The note stays empty when running as root or when no listed process matches, which
        // clears a tooltip set by an earlier refresh.
        if (header->toolTip() != note) header->setData(Qt::ToolTipRole, note);
    }
    UpdateRankGlow(rows, inspecting);
}

void SummaryTopListPanel::FillTopProcessRow(int row, const ProcessAttributionRow& data) {
    QTableWidget* table = summary_top_table_;
    // The order of these texts is the column order, so it must stay in step with the kTopList
    // column constants.
    const std::array<QString, 5> texts{
        QString::number(data.key.pid),
        QString::fromStdString(data.name),
        TopListPercentText(data.cpu),
        TopListPercentText(data.gpu),
        data.memory ? FormatByteSize(*data.memory) : QStringLiteral("—"),
    };
    std::array<QTableWidgetItem*, 5> items{};
    for (int column = 0; column < 5; ++column) {
        items[std::size_t(column)] = EnsureTableItem(table, row, column);
        SetItemTextIfChanged(items[std::size_t(column)], texts[std::size_t(column)]);
    }
    QTableWidgetItem* first = items[kTopListPidColumn];
    // The first cell carries the row's identity. The start identity goes with the pid because the
    // system can reuse a pid; pid 1234 with start identity 567 gives the row key "1234:567".
    SetItemDataIfChanged(first, Qt::UserRole, QVariant::fromValue(uint(data.key.pid)));
    SetItemDataIfChanged(first, Qt::UserRole + 1,
                         QVariant::fromValue(qulonglong(data.key.startIdentity)));
    SetItemDataIfChanged(first, kTopListDepartingRole, data.departing);
    SetItemDataIfChanged(first, RowKeyRole,
                         QStringLiteral("%1:%2").arg(data.key.pid).arg(data.key.startIdentity));

    if (data.departing) {
        const QPalette& palette = table->palette();
        const QColor text = palette.color(palette.currentColorGroup(), QPalette::Text);
        const QColor base = palette.color(palette.currentColorGroup(), QPalette::Base);
        // Moves each channel 45% of the way from text to base, with 0.5 added to round. Black text
        // on white gives 0 + 255 * 0.45 + 0.5 = 115.25, stored as 115.
        const auto mix = [](int t, int b) { return int(t + (b - t) * 0.45 + 0.5); };
        const QVariant muted = QColor(mix(text.red(), base.red()), mix(text.green(), base.green()),
                                      mix(text.blue(), base.blue()));
        for (QTableWidgetItem* item : items) TopListSetForeground(item, muted);
        // Departing rows use the muted colour in every column, so the CPU accent below is skipped.
        return;
    }
    const QPalette application = QApplication::palette();
    const bool light =
        application.color(application.currentColorGroup(), QPalette::Window).lightness() > 127;
    for (int column = 0; column < 5; ++column) {
        // Left invalid for all but the CPU column on a light palette. This also clears the muted
        // colour from an item that previously showed a departing row.
        QVariant color;
        if (light && column == kTopListCpuColumn) {
            const QColor cpu(0x0F, 0x2B, 0x80);
            const HighContrastPalette& contrast = CurrentHighContrastPalette();
            color = contrast.active ? MapToHighContrast(cpu, contrast) : cpu;
        }
        TopListSetForeground(items[std::size_t(column)], color);
    }
}

void SummaryTopListPanel::SetTitleBloom(double multiplier) {
    if (!summary_top_title_readout_) return;
    summary_top_title_readout_->SetReadoutProperty("vfdBloomMultiplier", multiplier);
}

void SummaryTopListPanel::RefitSummaryTopLists() {
    // Holding the shared pointer keeps the snapshot alive through the followTopLists call below.
    const std::shared_ptr<const core::SystemSnapshot> displayed = parts_.displayed();
    if (!summary_top_table_ || !displayed || parts_.currentPage() != kSummaryPage) return;
    if (TopListRowCapacity() == topListRows_) return;
    const bool live = parts_.refreshLive && parts_.refreshLive();
    // Goes through the page's rule instead of refreshing directly, so the page decides whether the
    // list follows. Without a refreshLive callback the sample counts as not live.
    parts_.followTopLists(*displayed, live, false, kSummaryPage);
}

}  // namespace kavo::host::linux_client
