#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/model/system_snapshot.h"
#include "core/settings/settings_record.h"
#include "host/linux_client/pages/summary/summary_rank_glow.h"
#include "host/linux_client/pages/summary/summary_top_lists.h"

class QFrame;
class QObject;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QWidget;

namespace kavo::host::linux_client {

class ProcessHistory;
class RankGlowDelegate;
class SummaryCards;
class SummaryCpuVfdLabel;
class SummaryHistoryInspector;

// What the top-process panel reads: the cards and the inspection it follows, the page's
// lifetime and settings, and the page's links for the rows it lists and where they lead.
struct SummaryTopListParts {
    SummaryCards& cards;
    SummaryHistoryInspector& inspector;
    // Carries the panel's connections and the fade clock, so none outlives the page.
    QObject& lifetime;
    std::function<const core::SettingsRecord&()> settings;
    std::function<std::shared_ptr<const core::SystemSnapshot>()> displayed;
    std::function<const ProcessHistory&()> history;
    std::function<double()> cpuScale;
    std::function<bool(const core::ProcessSnapshot&)> processHidden;
    std::function<int()> currentPage;
    std::function<void(const core::ProcessKey&)> goToProcess;
    std::function<bool()> showExitedProcesses;
    std::function<bool()> windowPresent;
    std::function<int()> frameClockInterval;
    std::function<bool()> refreshLive;
    // The page's rule for when the top lists follow a sample.
    std::function<void(const core::SystemSnapshot& sample, bool live, bool automation,
                       int currentPage)>
        followTopLists;
};

// The Summary top-process panel: which rows its table lists and how each is written, the rank
// glow behind the rows with its fade clock, and how the table's columns fit its width.
class SummaryTopListPanel {
  public:
    explicit SummaryTopListPanel(SummaryTopListParts parts) : parts_(std::move(parts)) {}

    QWidget* BuildSummaryTopProcessesPanel();
    // Steady-clock times at which recently exited processes were first seen exited.
    void RecordExitTimes(const core::SystemSnapshot& snapshot);
    void RefreshSummaryTopLists(const core::SystemSnapshot& displayed);
    // Lists again when the table's height now holds another number of rows.
    void RefitSummaryTopLists();
    void SetTitleBloom(double multiplier);

    // Fitting the table to its panel.
    int TopListRowCapacity() const;
    int TopListContentWidth() const;
    int TopPanelMinimumWidth() const;
    void FitTopListColumns();
    QFrame* Panel() const { return summary_top_processes_panel_; }
    // Whether every refresh since ForgetTopItemsKept that found rows listed kept the table's
    // first cell's item, so the list updated its rows in place; no value until one did.
    std::optional<bool> TopItemsKept() const { return summaryTopItemsKept_; }
    void ForgetTopItemsKept() { summaryTopItemsKept_.reset(); }

    // The rank glow and its fade clock.
    QColor RankGlowColor(int row) const;
    QColor RankGlowColorForPid(std::uint32_t pid) const;
    // The glow of the row whose column-0 item is `item`, for the process `pid`, at `now`.
    QColor RankGlowColorOfItem(const QTableWidgetItem& item, std::uint32_t pid,
                               std::int64_t now) const;
    std::optional<double> RankGlowStrength(const core::ProcessKey& key) const;
    void AnimateRankGlow();
    QTimer* RankGlowClock() const { return rankGlowTimer_; }
    // A tick of the window's frame clock, which the fade steps on while the clock runs at
    // least as often as the fade's own clock would.
    void OnFrameClockTick();

  private:
    friend struct SummaryPageTestPeer;
    friend struct SummaryWindowTestPeer;
    friend struct WindowTimelineTestPeer;

    std::int64_t SummaryNowMs() const;
    void FillTopProcessRow(int row, const ProcessAttributionRow& data);
    void UpdateRankGlow(const std::vector<ProcessAttributionRow>& rows, bool inspecting);

    SummaryTopListParts parts_;
    QFrame* summary_top_processes_panel_ = nullptr;
    SummaryCpuVfdLabel* summary_top_title_readout_ = nullptr;
    QTableWidget* summary_top_table_ = nullptr;
    // The top table's row painter, told which bands each fade step repaints.
    RankGlowDelegate* summaryTopGlow_ = nullptr;
    // Steady-clock milliseconds at which each recently exited process was first seen exited.
    std::map<core::ProcessKey, std::int64_t, core::ProcessKeyLess> exited_at_times_;
    DepartingTopRows departingTopRows_;
    RankGlowTracker rankGlow_;
    QTimer* rankGlowTimer_ = nullptr;
    // Whether something still fades, and when the fade last stepped.
    bool rankGlowFading_ = false;
    std::int64_t rankGlowSteppedAt_ = 0;
    std::vector<std::pair<std::uint32_t, int>> rankGlowNextAlpha_;
    // The bands of the rows a fade step repaints, kept for their storage.
    std::vector<QRect> rankGlowBands_;
    QFont rankGlowFont_;
    std::optional<int> rankGlowFontHeight_;
    // The row capacity the last top-list refresh used.
    int topListRows_ = 0;
    // Whether the top table kept its first cell's item across refreshes.
    std::optional<bool> summaryTopItemsKept_;
    // Every time of the top list and the glow; tests stand a fake steady clock in.
    std::function<std::chrono::steady_clock::time_point()> summaryClock_;
};

}  // namespace kavo::host::linux_client
