#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/processes/process_history.h"
#include "host/linux_client/widgets/vfd_meter.h"
#include "host/linux_client/window/page_stack.h"

// The self-test's walk over the Summary page: every card takes the keyboard, the focus chain
// runs from the window chrome through the cards, Space opens a card and Return toggles the
// history inspection.
namespace kavo::host::linux_client {
namespace {

constexpr std::size_t kSummarySelfTestChainLimit = 4096;

void SummarySelfTestReport(const char* line) { std::fputs(line, stderr); }

void SummarySelfTestSendKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

bool SummarySelfTestIsCard(const QWidget* card) {
    if (!card || !(card->focusPolicy() & Qt::TabFocus)) return false;
    return card->findChild<QWidget*>(QStringLiteral("KeyboardFocusRing"),
                                     Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace

bool SummaryPage::SelfTestKeyboard(const SummaryFocusChrome& chrome) {
    const int page = CurrentPage();
    links_.showPage(kSummaryPage);
    bool passed = true;

    std::vector<const QWidget*> cards;
    for (const auto& [card, target] : summaryCardTargets_) cards.push_back(card);
    for (const auto& [key, tile] : summary_tiles_) cards.push_back(tile.frame);
    const bool cardsHold =
        cards.size() > 6 && std::all_of(cards.begin(), cards.end(), SummarySelfTestIsCard);

    std::vector<const QWidget*> chain;
    for (QWidget* widget = chrome.navigation;
         widget && chain.size() < kSummarySelfTestChainLimit;) {
        chain.push_back(widget);
        widget = widget->nextInFocusChain();
        if (widget == chrome.navigation) break;
    }
    const auto position = [&chain](const QWidget* widget) {
        return std::size_t(std::find(chain.begin(), chain.end(), widget) - chain.begin());
    };
    const bool orderHolds = position(chrome.colorsButton) < position(chrome.sidebarButton) &&
                            position(chrome.sidebarButton) < position(summary_cpu_meter_) &&
                            position(summary_cpu_meter_) < position(summary_cpu_panel_) &&
                            position(summary_cpu_panel_) < position(summary_top_processes_panel_) &&
                            position(summary_memory_panel_) < position(chrome.providerDot) &&
                            position(chrome.providerDot) < chain.size();
    if (!cardsHold || !orderHolds) {
        SummarySelfTestReport("Summary keyboard: cards or focus chain wrong\n");
        passed = false;
    }
    if (!SelfTestSummaryHistoryKeys()) passed = false;

    if (summary_memory_panel_) {
        summary_memory_panel_->window()->activateWindow();
        summary_memory_panel_->setFocus(Qt::TabFocusReason);
        if (summary_memory_panel_->hasFocus()) {
            SummarySelfTestSendKey(summary_memory_panel_, Qt::Key_Space);
            if (CurrentPage() != kPerformancePage) {
                SummarySelfTestReport("Summary keyboard: Space did not open\n");
                passed = false;
            }
        }
    }
    links_.showPage(page);
    return passed;
}

bool SummaryPage::SelfTestSummaryHistoryKeys() {
    bool passed = true;
    const auto& entries = History().Entries();
    const bool hadEntry = !entries.empty();
    const std::int64_t newest = hadEntry ? entries.back().sampled_at_ns : 0;
    InspectNewestSample(0);
    if (hadEntry &&
        !(summaryInspection_.Active() && summaryInspection_.Pinned() == std::uint64_t(newest))) {
        SummarySelfTestReport("Summary keyboard: no newest-sample pin\n");
        passed = false;
    }
    EndSummaryHistoryInspection();

    if (!summary_cpu_panel_) return passed;
    summary_cpu_panel_->window()->activateWindow();
    summary_cpu_panel_->setFocus(Qt::TabFocusReason);
    if (!summary_cpu_panel_->hasFocus() || !hadEntry) return passed;
    SummarySelfTestSendKey(summary_cpu_panel_, Qt::Key_Return);
    const bool entered = summaryInspection_.Active() && CurrentPage() == kSummaryPage;
    SummarySelfTestSendKey(summary_cpu_panel_, Qt::Key_Return);
    if (!entered || summaryInspection_.Active()) {
        SummarySelfTestReport("Summary keyboard: no Return toggle\n");
        passed = false;
    }
    return passed;
}

}  // namespace kavo::host::linux_client
