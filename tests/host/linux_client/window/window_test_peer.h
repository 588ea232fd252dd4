/*
 * Lets tests drive the window's refresh machinery from inside and watch what reaches a page. A
 * FeedPage stands in the page list and passes the snapshots it is given to a callback; the peer
 * swaps such pages in, sets private state directly and reads it back. Two sets of pointers have to
 * agree while doing so: the page list, which owns the page objects, and the typed links, which are
 * plain pointers to some of the same objects. Helpers for the Processes, Services and Settings
 * pages go through those pages' own test peers.
 */
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/linux_client/pages/flight_recorder/flight_recorder_page.h"
#include "host/linux_client/pages/startup/startup_page.h"
#include "host/linux_client/pages/system_info/system_info_page.h"
#include "host/linux_client/pages/users/users_page.h"
#include "host/linux_client/window/modes/window_modes.h"
#include "host/linux_client/window/task_manager_window.h"
#include "tests/host/linux_client/pages/processes/processes_page_test_peer.h"
#include "tests/host/linux_client/pages/services/services_page_test_peer.h"
#include "tests/host/linux_client/pages/settings/settings_page_test_peer.h"

namespace kavo::host::linux_client {

// A page that only hands every refresh to `feed`: what a test puts where a page is still to
// be built, or in place of a page whose refreshes it counts. It takes samples as the page it
// stands for: refreshed while current, following every live sample it is shown, recorded or
// automated for, or taking each new sample once; the last two note `step`.
class FeedPage final : public Page {
  public:
    // The choice decides three things together: the policy reported to the window, whether
    // TakeSample reacts, and whether RefreshShown uses the base class or the sample gate.
    enum class Takes { kWhenCurrent, kWhenFollowed, kEachSampleOnce };

    FeedPage(int index, const char* name, std::function<void(const core::SystemSnapshot&)> feed,
             Takes takes = Takes::kWhenCurrent, Refreshed step = Refreshed::CurrentPage)
        : index_(index), name_(name), feed_(std::move(feed)), takes_(takes), step_(step) {}
    int Index() const override { return index_; }
    const char* Name() const override { return name_; }
    // The widget has no parent, so the caller of Build has to take it over.
    QWidget* Build() override { return new QWidget; }
    // Feeds without a gate and without noting a step: calling it twice with one snapshot runs the
    // feed twice.
    void Refresh(const core::SystemSnapshot& displayed) override { feed_(displayed); }
    RefreshPolicy Policy() const override {
        return takes_ == Takes::kWhenCurrent    ? RefreshPolicy::kWhenShown
               : takes_ == Takes::kWhenFollowed ? RefreshPolicy::kWhileLive
                                                : RefreshPolicy::kOwnClock;
    }
    // A kWhenCurrent page does nothing here and gets its snapshots through Refresh. The step is
    // noted before the feed runs, so a callback that looks at the noted steps finds its own
    // already there.
    void TakeSample(const PageSample& pass) override {
        // A following page is fed the displayed snapshot, while the branch below feeds the newest
        // one, which need not be the same.
        if (takes_ == Takes::kWhenFollowed && pass.Follows(index_)) {
            pass.Note(step_);
            // The mode is tested before Admit, so the gate is consulted just for pages that take
            // each sample once.
            feed_(pass.displayed);
        } else if (takes_ == Takes::kEachSampleOnce && taken_.Admit(pass.newest.sampledAt)) {
            pass.Note(step_);
            feed_(pass.newest);
        }
    }
    // Uses the same gate as TakeSample, so a sample already fed there is not fed again when the
    // page is shown, and a sample taken here first is not repeated there.
    void RefreshShown(const PageSample& shown) override {
        if (takes_ != Takes::kEachSampleOnce) return Page::RefreshShown(shown);
        // Leaving before NoteShown means that a showing with nothing new is not reported as a
        // refresh.
        if (!taken_.Admit(shown.newest.sampledAt)) return;
        shown.NoteShown(name_);
        feed_(shown.newest);
    }

  private:
    int index_;
    // The pointer is kept, not a copy of the text, so the text must outlive the page; string
    // literals do.
    const char* name_;
    std::function<void(const core::SystemSnapshot&)> feed_;
    Takes takes_;
    Refreshed step_;
    // Remembers what this page has taken, for TakeSample and RefreshShown together. A replacement
    // page starts with a gate of its own.
    NewSampleGate taken_;
};

// Reaches the window's live-refresh state that only the pages set: the page feeds, the
// Processes page's model, the recording state and the Summary page's stack.
struct TaskManagerWindowTestPeer {
    // The window's own state that only tests read.
    static const StoredViewFlags& TextMapState(const TaskManagerWindow& window) {
        return window.textMapState_;
    }
    static bool HasSamplingEngine(const TaskManagerWindow& window) {
        return window.engine_ != nullptr;
    }
    // This is a reference to the window's own pointer, so it shows later changes too. Copy the
    // shared_ptr to hold on to one snapshot across a refresh.
    static const std::shared_ptr<const core::SystemSnapshot>& CurrentSnapshot(
        const TaskManagerWindow& window) {
        return window.currentSnapshot_;
    }
    static const std::shared_ptr<const core::SystemSnapshot>& DisplayedSnapshot(
        const TaskManagerWindow& window) {
        return window.displayedSnapshot_;
    }
    // Null after ReplacePage has swapped out the page this link pointed to.
    static SystemInfoPage* SystemInfo(const TaskManagerWindow& window) {
        return window.typedPages_.systemInfo;
    }
    static bool MayGrowToFitSummary(const TaskManagerWindow& window) {
        return window.mayGrowToFitSummary_;
    }
    static const std::optional<core::DeviceSnapshot>& CombinedNetworkSummary(
        const TaskManagerWindow& window) {
        return window.combinedNetworkSummary_;
    }
    // Borrowed: the window keeps ownership, and the result is null while it has no such object.
    static TrayGadgets* TrayGadgetsController(const TaskManagerWindow& window) {
        return window.trayGadgets_.get();
    }
    // The range is checked before the cast, so a page of -1 gives false instead of turning into a
    // huge index.
    static bool WasPageVisited(const TaskManagerWindow& window, int page) {
        return page >= 0 && page < kPageCount && window.visitedPages_[std::size_t(page)];
    }
    static PopoutHost* PopoutOwner(const TaskManagerWindow& window) { return window.popout_.get(); }
    static void SpyOnSteps(TaskManagerWindow& window, std::function<void(Refreshed)> spy) {
        window.refreshStepSpy_ = std::move(spy);
    }
    static void FeedFlightRecorder(TaskManagerWindow& window,
                                   std::function<void(const core::SystemSnapshot&)> feed) {
        ReplacePage(window, std::make_unique<linux_client::FeedPage>(
                                kFlightRecorderPage, "flightRecorder", std::move(feed),
                                FeedPage::Takes::kEachSampleOnce, Refreshed::FlightRecorder));
    }
    static FlightRecorderPage* FlightRecorder(TaskManagerWindow& window) {
        return window.typedPages_.flightRecorder;
    }
    // Sets the typed link and nothing else: the page list is untouched and the window does not own
    // `page`, so the caller keeps it alive for as long as the window may use it.
    static void SetFlightRecorder(TaskManagerWindow& window, FlightRecorderPage* page) {
        window.typedPages_.flightRecorder = page;
    }
    static void FeedPowerAndFreq(TaskManagerWindow& window,
                                 std::function<void(const core::SystemSnapshot&)> feed) {
        ReplacePage(window, std::make_unique<FeedPage>(kPowerPage, "powerAndFreq", std::move(feed),
                                                       FeedPage::Takes::kWhenFollowed,
                                                       Refreshed::PowerPage));
    }
    // Uses the default mode, so the feed runs from page refreshes and not from TakeSample.
    static void FeedInstalledApps(TaskManagerWindow& window,
                                  std::function<void(const core::SystemSnapshot&)> feed) {
        ReplacePage(window, std::make_unique<linux_client::FeedPage>(
                                kInstalledAppsPage, "installedApps", std::move(feed)));
    }
    static std::optional<bool> RemoteServerPaused(TaskManagerWindow& window) {
        return window.modes_->Remote().Paused();
    }
    // Takes the page object at `index` out of the page list, leaving a page there that takes no
    // sample; the window's own links to the page stay, so the caller keeps it alive (and drops it
    // before the window).
    static std::unique_ptr<Page> TakeOutOfPageList(TaskManagerWindow& window, int index) {
        for (std::unique_ptr<Page>& existing : window.pages_) {
            if (existing->Index() != index) continue;
            // The move leaves this slot null, so it is filled again before returning and code
            // walking the list finds a page in it. The name has to come from `taken`, as
            // `existing` no longer holds the page.
            std::unique_ptr<Page> taken = std::move(existing);
            existing = std::make_unique<FeedPage>(index, taken->Name(),
                                                  [](const core::SystemSnapshot&) {});
            return taken;
        }
        // No page has this index; the list is unchanged.
        return nullptr;
    }
    static std::uint64_t ScrollTarget(const TaskManagerWindow& window) {
        return window.timeline_.scrollTarget;
    }
    static std::uint64_t ScrollPosition(const TaskManagerWindow& window) {
        return window.timeline_.scrollPosition;
    }
    // Puts `page` in place of the page object at its index, as if that page had been built so.
    static void ReplacePage(TaskManagerWindow& window, std::unique_ptr<Page> page) {
        for (std::unique_ptr<Page>& existing : window.pages_) {
            if (existing->Index() != page->Index()) continue;
            // Typed links to the old page are cleared before the assignment below destroys it;
            // otherwise they would point to freed memory. A link that points to some other object,
            // such as one set by SetFlightRecorder, is left alone.
            if (existing.get() == window.typedPages_.processes)
                window.typedPages_.processes = nullptr;
            if (existing.get() == window.typedPages_.services)
                window.typedPages_.services = nullptr;
            if (existing.get() == window.typedPages_.users) window.typedPages_.users = nullptr;
            if (existing.get() == window.typedPages_.startup) window.typedPages_.startup = nullptr;
            if (existing.get() == window.typedPages_.systemInfo)
                window.typedPages_.systemInfo = nullptr;
            if (existing.get() == static_cast<Page*>(window.typedPages_.flightRecorder))
                window.typedPages_.flightRecorder = nullptr;
            // Destroys the old page and hands the new one to the window. Returning at once
            // matters, because `page` is null after the move and the loop condition reads its
            // index.
            existing = std::move(page);
            return;
        }
        // No page had this index, so the new one is added at the end instead of replacing
        // anything.
        window.pages_.push_back(std::move(page));
    }
    // Keeps the flag and the page in step: a page of 3 makes recording active on 3, and an empty
    // value turns it off and clears the page.
    static void SetRecordedPage(TaskManagerWindow& window, std::optional<int> page) {
        window.recording_.active = page.has_value();
        window.recording_.page = page;
    }
    // The result of Processes() is dereferenced, so the window must still have its Processes page;
    // the same holds for the two helpers below.
    static void SetProcessModel(TaskManagerWindow& window, ProcessTableModel* model) {
        ProcessesPageTestPeer::SetModel(*window.Processes(), model);
    }
    static void SetProcessViews(TaskManagerWindow& window, ProcessTreeView* view,
                                ProcessTableModel* model, ProcessFilterProxyModel* proxy) {
        ProcessesPageTestPeer::SetViews(*window.Processes(), view, model, proxy);
    }
    static QTimer* HighlightTimer(TaskManagerWindow& window) {
        return ProcessesPageTestPeer::HighlightTimer(*window.Processes());
    }
    static void SetSummaryStack(TaskManagerWindow& window, QStackedWidget* stack,
                                QWidget* content) {
        window.typedPages_.summary->summaryStack_ = stack;
        window.typedPages_.summary->summaryContent_ = content;
    }
    static void QueueServiceAction(TaskManagerWindow& window, const std::string& unit,
                                   std::int32_t action) {
        ServicesPageTestPeer::MarkPending(*window.Services(), unit, action);
    }
    // Runs the callback from a set of links made for this call, so the test exercises the window's
    // own wiring and not a copy of it.
    static void RevealFileForUser(TaskManagerWindow& window, const QString& path) {
        window.MakeWindowModeLinks().revealInFileManager(path);
    }
    static void RefreshAllPages(TaskManagerWindow& window, const core::SystemSnapshot& s) {
        window.RefreshAllPages(s);
    }
    static void ApplyVisualFrameRate(TaskManagerWindow& window) { window.ApplyVisualFrameRate(); }
    static void ApplyDisplaySaturation(TaskManagerWindow& window) {
        window.ApplyDisplaySaturation();
    }
    // Page switching and the Summary inputs.
    static void SpyOnPageRefreshes(TaskManagerWindow& window,
                                   std::function<void(const char*)> spy) {
        window.pageRefreshSpy_ = std::move(spy);
    }
    // Makes both pointers share one snapshot, as when the view shows the latest sample. The second
    // line copies from the window's field because `snapshot` is null once it has been moved.
    static void SetCurrentSnapshot(TaskManagerWindow& window,
                                   std::shared_ptr<const core::SystemSnapshot> snapshot) {
        window.currentSnapshot_ = std::move(snapshot);
        window.displayedSnapshot_ = window.currentSnapshot_;
    }
    static void SetSettingsDialog(TaskManagerWindow& window, QWidget* dialog) {
        SettingsPageTestPeer::SetDialog(*window.Settings(), dialog);
    }
    // Registers the card in three places: by series, as a keyboard target and with the target it
    // leads to. `series` is cast straight to an index, so it must be a valid one; a negative
    // number would become huge.
    static void AddSummaryGraphCard(TaskManagerWindow& window, int series, QWidget* card,
                                    TaskManagerWindow::SummaryCardTarget target) {
        window.typedPages_.summary->Cards().summaryGraphCards_[std::size_t(series)] = card;
        window.typedPages_.summary->Cards().summaryKeyboardTargets_.insert(card);
        window.typedPages_.summary->Cards().summaryCardTargets_[card] = target;
    }
    // For a card that belongs to no graph series: it gets the keyboard entry and the target, and
    // the series table stays as it is.
    static void AddSummaryCardTarget(TaskManagerWindow& window, QWidget* card,
                                     TaskManagerWindow::SummaryCardTarget target) {
        window.typedPages_.summary->Cards().summaryKeyboardTargets_.insert(card);
        window.typedPages_.summary->Cards().summaryCardTargets_[card] = target;
    }
    // The card is filed under its device key and as a keyboard target, without an entry in
    // summaryCardTargets_.
    static void AddSummaryDeviceCard(TaskManagerWindow& window, const core::DeviceKey& key,
                                     QWidget* card) {
        window.typedPages_.summary->Cards().summaryDeviceCards_[key] = card;
        window.typedPages_.summary->Cards().summaryKeyboardTargets_.insert(card);
    }
    // A process-history entry at `sampledAt`, the moment the newest-sample inspection pins.
    static void KeepSummarySample(TaskManagerWindow& window, std::uint64_t sampledAt) {
        core::SystemSnapshot snapshot;
        snapshot.sampledAt = std::int64_t(sampledAt);
        window.processHistory_.Record(snapshot, {}, false);
    }
    static bool SamplePinned(TaskManagerWindow& window) {
        return window.typedPages_.summary->Inspection().Pinned().has_value();
    }
    static void SetServiceRows(TaskManagerWindow& window, std::vector<core::ServiceSnapshot> rows) {
        ServicesPageTestPeer::SetRows(*window.Services(), std::move(rows));
    }
    static QTableWidget* ServicesTable(TaskManagerWindow& window) {
        return window.Services()->Table();
    }
};

}  // namespace kavo::host::linux_client
