#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/processes/process_history.h"
#include "host/linux_client/widgets/vfd_meter.h"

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

bool SummaryCards::SelfTestKeyboard(const SummaryFocusChrome& chrome) {
    const int page = parts_.currentPage();
    const SummaryPanels& panels = parts_.panels;
    parts_.showPage(kSummaryPage);
    bool passed = true;

    std::vector<const QWidget*> cards;
    for (const auto& [card, target] : summaryCardTargets_) cards.push_back(card);
    for (const auto& [key, tile] : parts_.tiles.SummaryTiles()) cards.push_back(tile.frame);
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
                            position(chrome.sidebarButton) < position(panels.CpuMeter()) &&
                            position(panels.CpuMeter()) < position(panels.CpuPanel()) &&
                            position(panels.CpuPanel()) < position(parts_.topLists.Panel()) &&
                            position(panels.MemoryPanel()) < position(chrome.providerDot) &&
                            position(chrome.providerDot) < chain.size();
    if (!cardsHold || !orderHolds) {
        SummarySelfTestReport("Summary keyboard: cards or focus chain wrong\n");
        passed = false;
    }
    if (!SelfTestSummaryHistoryKeys()) passed = false;

    if (QWidget* memory = panels.MemoryPanel()) {
        memory->window()->activateWindow();
        memory->setFocus(Qt::TabFocusReason);
        if (memory->hasFocus()) {
            SummarySelfTestSendKey(memory, Qt::Key_Space);
            if (parts_.currentPage() != kPerformancePage) {
                SummarySelfTestReport("Summary keyboard: Space did not open\n");
                passed = false;
            }
        }
    }
    parts_.showPage(page);
    return passed;
}

bool SummaryCards::SelfTestSummaryHistoryKeys() {
    bool passed = true;
    const SummaryHistoryInspection& inspection = parts_.inspector.Inspection();
    const auto& entries = parts_.history().Entries();
    const bool hadEntry = !entries.empty();
    const std::int64_t newest = hadEntry ? entries.back().sampled_at_ns : 0;
    parts_.inspector.InspectNewestSample(0);
    if (hadEntry && !(inspection.Active() && inspection.Pinned() == std::uint64_t(newest))) {
        SummarySelfTestReport("Summary keyboard: no newest-sample pin\n");
        passed = false;
    }
    parts_.inspector.EndSummaryHistoryInspection();

    QWidget* cpu = parts_.panels.CpuPanel();
    if (!cpu) return passed;
    cpu->window()->activateWindow();
    cpu->setFocus(Qt::TabFocusReason);
    if (!cpu->hasFocus() || !hadEntry) return passed;
    SummarySelfTestSendKey(cpu, Qt::Key_Return);
    const bool entered = inspection.Active() && parts_.currentPage() == kSummaryPage;
    SummarySelfTestSendKey(cpu, Qt::Key_Return);
    if (!entered || inspection.Active()) {
        SummarySelfTestReport("Summary keyboard: no Return toggle\n");
        passed = false;
    }
    return passed;
}

}  // namespace kavo::host::linux_client
