#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/model/device_snapshot.h"
#include "core/model/system_snapshot.h"
#include "host/linux_client/page_kit/sample_histories.h"
#include "host/linux_client/pages/device_views.h"
#include "host/linux_client/pages/page.h"
#include "host/linux_client/pages/summary/summary_cards.h"
#include "host/linux_client/pages/summary/summary_history_review.h"
#include "host/linux_client/pages/summary/summary_panels.h"
#include "host/linux_client/pages/summary/summary_tile_strip.h"
#include "host/linux_client/pages/summary/summary_top_list_panel.h"

class QMessageBox;
class QStackedWidget;

namespace kavo::host::linux_client {

class ProcessHistory;
class VfdMeterWidget;

// What the Summary page reaches of the window beyond a page's context: the process history
// behind the top lists and the history inspection, where its cards lead, and the window's
// geometry it may grow.
struct SummaryPageLinks {
    std::function<const ProcessHistory&()> processHistory;
    // Whether the user keeps a process out of lists and reports.
    std::function<bool(const core::ProcessSnapshot&)> processHidden;
    std::function<bool()> showExitedProcesses;
    // The merged network interfaces while they are listed apart, else nothing.
    std::function<const std::optional<core::DeviceSnapshot>&()> combinedNetwork;
    std::function<int()> currentPage;
    std::function<void(int page)> showPage;
    std::function<void(const core::DeviceKey&)> selectPerformanceDevice;
    std::function<void(core::DeviceKind)> showPerformanceDeviceKind;
    std::function<bool()> windowPresent;
    // The interval of the window's frame clock while it runs, else 0.
    std::function<int()> frameClockInterval;
    // Whether the window refreshes live (on screen, recorded or under automation).
    std::function<bool()> refreshLive;
    // Grows the window to give the page `needed` pixels of height, once.
    std::function<void(int needed)> growWindow;
    // Shows the System Pressure explanation; null runs the dialog.
    std::function<void(QMessageBox&)> showPressureExplanation;
};

// The Summary page: four meters, the CPU and memory panels with their history graphs, the top
// processes, and a row of device tiles; a waiting view until the first sample. The histories and
// the device list behind it belong to the window; the page reads them through its device views.
// The page holds the frame, the context and the views; its parts live in the objects it owns:
// the panels and meters, the top list, the tile strip (which also fits the page), the history
// inspection and the cards.
class SummaryPage final : public Page {
  public:
    SummaryPage(PageContext context, DeviceViews views, SummaryPageLinks links);

    int Index() const override;
    const char* Name() const override { return "summary"; }
    QWidget* Build() override;
    // Everything afresh from `displayed`: panels, meters, tiles and top lists.
    void Refresh(const core::SystemSnapshot& displayed) override;
    // A new text size re-measures the tiles' texts and fits the strip again.
    void ApplyAppearance() override;
    void RegisterSurfaces(SurfaceRegistry& surfaces) override;

    // The page's part of the per-sample pass and of page switches (summary_sample_pass.cpp).
    RefreshPolicy Policy() const override { return RefreshPolicy::kWhileLive; }
    void TakeSample(const PageSample& pass) override;
    void TakeSkippedSample(const core::SystemSnapshot& skipped) override;
    void RefreshShown(const PageSample& shown) override;
    void Switching(int from, int to) override;
    void RefreshProcessLists(const PageSample& shown) override;

    SummaryPanels& Panels() { return panels_; }
    SummaryTopListPanel& TopLists() { return topLists_; }
    SummaryTileStrip& Tiles() { return tiles_; }
    SummaryHistoryInspector& Inspector() { return inspector_; }
    SummaryCards& Cards() { return cards_; }

    // The per-sample steps, in the order TakeSample runs them; the sample clock, panels and
    // meters are the panels' own.
    void RecordExitTimes(const core::SystemSnapshot& snapshot);
    void RefreshSummaryTiles(const core::SystemSnapshot& snapshot);
    void FitWindowToSummary();
    void RelayoutSummary();
    // The top lists stand for the Processes page while Summary is current, and follow every
    // sample under automation; they refresh from `sample` when `live` and one of those holds.
    void FollowTopLists(const core::SystemSnapshot& sample, bool live, bool automation,
                        int currentPage);
    bool EndSummaryHistoryInspection();
    void ShowSummaryHistorySample(std::optional<std::uint64_t> sequence, int series);
    // True while the waiting view stands in for the content.
    bool Waiting() const;
    // True once the content stands in place of the waiting view.
    bool ContentShown() const;
    void ShowContent();
    // The scrolling content, null before the page is built.
    const QWidget* Content() const { return summaryContent_; }

    // What the window's appliers, frame clock and live self-test reach.
    const SummaryHistoryInspection& Inspection() const { return inspector_.Inspection(); }
    void ApplyColorKeyedGraphs(bool keyed);
    void SetReadoutBloom(double multiplier);
    // A tick of the window's frame clock, which the rank glow's fade steps on.
    void OnFrameClockTick();
    void AnimateRankGlow();
    VfdMeterWidget* CpuMeter() const { return panels_.CpuMeter(); }

  private:
    friend struct SettingsPageTestPeer;
    friend struct SummaryPageTestPeer;
    friend struct SummaryWindowTestPeer;
    friend struct TaskManagerWindowTestPeer;
    friend struct WindowTimelineTestPeer;

    double CpuScale() const { return views_.cpuPercentScale ? views_.cpuPercentScale() : 1.0; }
    std::shared_ptr<const core::SystemSnapshot> Displayed() const {
        return context_.displayedSample ? context_.displayedSample() : nullptr;
    }
    const ProcessHistory& History() const { return links_.processHistory(); }
    int CurrentPage() const;
    bool ProcessHidden(const core::ProcessSnapshot& process) const;

    PageContext context_;
    DeviceViews views_;
    SummaryPageLinks links_;
    // Carries the page's connections and clocks, so none outlives it.
    QObject lifetime_;

    QStackedWidget* summaryStack_ = nullptr;
    QWidget* summaryContent_ = nullptr;
    QWidget* summaryTopRow_ = nullptr;

    SummaryPanels panels_{SummaryPanelsParts{
        cards_,
        inspector_,
        lifetime_,
        context_.dialogParent,
        context_.execMenu,
        context_.settings,
        [this] { return Displayed(); },
        views_.devices,
        views_.histories,
        [this] { return CpuScale(); },
    }};
    SummaryTopListPanel topLists_{SummaryTopListParts{
        cards_,
        inspector_,
        lifetime_,
        context_.settings,
        [this] { return Displayed(); },
        [this]() -> const ProcessHistory& { return History(); },
        [this] { return CpuScale(); },
        [this](const core::ProcessSnapshot& process) { return ProcessHidden(process); },
        [this] { return CurrentPage(); },
        context_.menuLinks.goToProcess,
        links_.showExitedProcesses,
        links_.windowPresent,
        links_.frameClockInterval,
        links_.refreshLive,
        [this](const core::SystemSnapshot& sample, bool live, bool automation, int current) {
            FollowTopLists(sample, live, automation, current);
        },
    }};
    SummaryTileStrip tiles_{SummaryTileStripParts{
        panels_,
        topLists_,
        cards_,
        context_.dialogParent,
        context_.settings,
        [this] { return Displayed(); },
        views_.devices,
        views_.histories,
        [this] { return CpuScale(); },
        [this](const core::ProcessSnapshot& process) { return ProcessHidden(process); },
        links_.combinedNetwork,
        [this] { return summaryContent_; },
        [this] { return summaryTopRow_; },
        links_.growWindow,
        links_.showPressureExplanation,
    }};
    SummaryHistoryInspector inspector_{SummaryInspectorParts{
        panels_,
        topLists_,
        [this] { return Displayed(); },
        [this]() -> const ProcessHistory& { return History(); },
        [this] { return CurrentPage(); },
        [this] { return summaryContent_; },
    }};
    SummaryCards cards_{SummaryCardsParts{
        panels_,
        topLists_,
        tiles_,
        inspector_,
        lifetime_,
        context_.dialogParent,
        [this]() -> const ProcessHistory& { return History(); },
        [this] { return CurrentPage(); },
        links_.showPage,
        links_.selectPerformanceDevice,
        links_.showPerformanceDeviceKind,
    }};
};

}  // namespace kavo::host::linux_client
