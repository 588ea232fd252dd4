#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/model/system_snapshot.h"
#include "host/linux_client/pages/summary/summary_rank_glow.h"
#include "host/linux_client/pages/summary/summary_top_lists.h"

class QFrame;
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QWidget;

namespace kavo::host::linux_client {

class RankGlowDelegate;
class SummaryCpuVfdLabel;
class SummaryPage;

// The Summary top-process panel: which rows its table lists and how each is written, the rank
// glow behind the rows with its fade clock, and how the table's columns fit its width.
class SummaryTopListPanel {
  public:
    explicit SummaryTopListPanel(SummaryPage& page) : page_(page) {}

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
    friend class SelfTestRun;
    friend struct SummaryPageTestPeer;
    friend struct SummaryWindowTestPeer;
    friend struct WindowTimelineTestPeer;

    std::int64_t SummaryNowMs() const;
    void FillTopProcessRow(int row, const ProcessAttributionRow& data);
    void UpdateRankGlow(const std::vector<ProcessAttributionRow>& rows, bool inspecting);

    SummaryPage& page_;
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
    // Whether the top table kept its first cell's item across refreshes; cleared by a self-test.
    std::optional<bool> summaryTopItemsKept_;
    // Every time of the top list and the glow; tests stand a fake steady clock in.
    std::function<std::chrono::steady_clock::time_point()> summaryClock_;
};

}  // namespace kavo::host::linux_client
