/*
 * Drives the live Summary page and compares what it does with what it should show. The keyboard
 * walk gathers the cards, reads the focus chain, lets the history check run while Summary is still
 * shown, and only then presses Space, which leaves the page; the page shown before comes back at
 * the end. The tile probes read the strip's own layout and labels: one recomputes the pressure
 * composite from the sample, the other writes long texts into the tiles, compares geometry and
 * puts the readings back. A false result means failure; the pressure probe gives no line on
 * stderr.
 */
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host/linux_client/pages/page_index.h"
#include "host/linux_client/pages/summary/summary_page.h"
#include "host/linux_client/pages/summary/summary_tiles.h"
#include "host/linux_client/processes/process_history.h"
#include "host/linux_client/widgets/elided_label.h"
#include "host/linux_client/widgets/vfd_meter.h"

// The self-test's walk over the Summary page: every card takes the keyboard, the focus chain
// runs from the window chrome through the cards, Space opens a card and Return toggles the
// history inspection; and its probes of the device tiles: the System Pressure tile leads the
// strip, and the tiles keep their widths under their widest readings.
namespace kavo::host::linux_client {
namespace {

// The focus chain is a ring, so the walk normally ends on meeting its first widget again. This cap
// ends it should the ring never lead back there.
constexpr std::size_t kSummarySelfTestChainLimit = 4096;

void SummarySelfTestReport(const char* line) { std::fputs(line, stderr); }

// Two rounds: a layout that settles may ask its parent's layout again.
void SummarySelfTestSettleLayouts() {
    // A null receiver delivers the waiting layout requests of every object, so geometry can be
    // read right after this call without a return to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// sendEvent runs the handlers before it returns and takes no ownership, so the event may live on
// the stack and callers can check its effect on the next line.
void SummarySelfTestSendKey(QWidget* target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// A card is known by two marks: it accepts Tab focus and owns a focus ring. Only direct children
// count, so a ring deeper down does not make its outer container a card.
bool SummarySelfTestIsCard(const QWidget* card) {
    if (!card || !(card->focusPolicy() & Qt::TabFocus)) return false;
    return card->findChild<QWidget*>(QStringLiteral("KeyboardFocusRing"),
                                     Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace

// Failures are collected rather than returned at once, so every check runs and the page shown at
// the start is restored on each path.
bool SummaryCards::SelfTestKeyboard(const SummaryFocusChrome& chrome) {
    const int page = parts_.currentPage();
    const SummaryPanels& panels = parts_.panels;
    parts_.showPage(kSummaryPage);
    bool passed = true;

    std::vector<const QWidget*> cards;
    for (const auto& [card, target] : summaryCardTargets_) cards.push_back(card);
    for (const auto& [key, tile] : parts_.tiles.SummaryTiles()) cards.push_back(tile.frame);
    // At least seven cards are required. The count also keeps all_of, which is true for an empty
    // list, from passing a page without cards.
    const bool cardsHold =
        cards.size() > 6 && std::all_of(cards.begin(), cards.end(), SummarySelfTestIsCard);

    std::vector<const QWidget*> chain;
    for (QWidget* widget = chrome.navigation;
         widget && chain.size() < kSummarySelfTestChainLimit;) {
        chain.push_back(widget);
        widget = widget->nextInFocusChain();
        if (widget == chrome.navigation) break;
    }
    // A widget outside the chain gets chain.size(), which is below no other position, so it fails
    // any comparison where it stands on the left. The last comparison uses this to require that
    // providerDot is present.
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
    // This must come before the Space press below: it expects Summary to be the current page, and
    // Space opens another one.
    if (!SelfTestSummaryHistoryKeys()) passed = false;

    if (QWidget* memory = panels.MemoryPanel()) {
        memory->window()->activateWindow();
        memory->setFocus(Qt::TabFocusReason);
        // Focus depends on the window becoming active, which the desktop may refuse. Without focus
        // the Space check is skipped and does not count as a failure.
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

// Checks the inspection twice, first through the inspector directly and then through Return on the
// CPU panel. Both need a history entry; with an empty history neither can fail.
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
    // Return toggles, so the pin from the first half must be gone: otherwise the first press would
    // end the inspection and the second would start one.
    parts_.inspector.EndSummaryHistoryInspection();

    QWidget* cpu = parts_.panels.CpuPanel();
    if (!cpu) return passed;
    cpu->window()->activateWindow();
    cpu->setFocus(Qt::TabFocusReason);
    if (!cpu->hasFocus() || !hadEntry) return passed;
    SummarySelfTestSendKey(cpu, Qt::Key_Return);
    // Taken between the two presses, since the second is expected to clear the state. The page is
    // checked as well because Return must not leave Summary.
    const bool entered = inspection.Active() && parts_.currentPage() == kSummaryPage;
    SummarySelfTestSendKey(cpu, Qt::Key_Return);
    if (!entered || inspection.Active()) {
        SummarySelfTestReport("Summary keyboard: no Return toggle\n");
        passed = false;
    }
    return passed;
}

bool SummaryTileStrip::SelfTestSystemPressure(const core::SystemSnapshot* current) const {
    if (!summaryTileRow_ || !summaryTileRowWidget_) return false;
    const SummaryTile* pressure = nullptr;
    for (const auto& [key, tile] : summary_tiles_) {
        if (key.kind == core::DeviceKind::other && key.id == kSystemPressureDeviceId)
            pressure = &tile;
        // Energy and thermals have no place in this strip, so a tile of either kind fails the
        // probe.
        if (key.kind == core::DeviceKind::energy || key.kind == core::DeviceKind::thermals)
            return false;
    }
    if (!pressure || !pressure->frame || !pressure->meter || !pressure->titleLabel ||
        !pressure->detailLabel)
        return false;
    const QLayoutItem* first = summaryTileRow_->count() > 0 ? summaryTileRow_->itemAt(0) : nullptr;
    if (pressure->frame->parentWidget() != summaryTileRowWidget_ || !first ||
        first->widget() != pressure->frame || !pressure->meter->ColorKeyed())
        return false;
    if (!current || !system_pressure_device_) return false;
    const SystemPressureSummary built = BuildSystemPressureSummary(*current);
    // The power scale matters for energy devices alone, so the 1.0 passed here has no effect on
    // the pressure tile.
    const TileReading reading = WholeMachineTileReading(*system_pressure_device_, 1.0);
    const bool overallUsable =
        built.overall.value.has_value() && core::CarriesValue(built.overall.status);
    // The fill must be there exactly when the composite has a value. A missing composite shown as
    // a zero fill would fail here.
    if (reading.fill.has_value() != overallUsable) return false;
    if (reading.fill &&
        std::abs(*reading.fill - std::clamp(*built.overall.value, 0.0, 100.0)) > 1e-9)
        return false;
    const QString name = pressure->titleLabel->FullText();
    const QString detail = pressure->detailLabel->FullText();
    return !name.isEmpty() && !name.contains(u'%') && !detail.startsWith(name);
}

bool SummaryTileStrip::SelfTestFooterTiles(const core::SystemSnapshot* current, int windowWidth) {
    if (!summaryTileRow_) return false;
    SummarySelfTestSettleLayouts();
    std::vector<const SummaryTile*> tiles;
    // Walking the layout gives the tiles in their shown order, whereas the map is ordered by key.
    // Later checks take the first entry as the first tile of the row.
    for (int i = 0; i < summaryTileRow_->count(); ++i) {
        QWidget* widget = summaryTileRow_->itemAt(i)->widget();
        if (!widget || !widget->isVisible()) continue;
        for (const auto& [key, tile] : summary_tiles_)
            if (tile.frame == widget && tile.valueLabel && tile.titleLabel) tiles.push_back(&tile);
    }
    if (tiles.empty()) return false;
    std::vector<QRect> noted;
    for (const SummaryTile* tile : tiles) noted.push_back(tile->frame->geometry());

    // Every tile gets these texts whatever its device, so a tile that sizes itself by its current
    // reading shows up as a changed rectangle.
    const QString value = QStringLiteral("R 1023.99 MB/sec \u00B7 W 1023.99 MB/sec");
    const QString reading = QStringLiteral("1023.99 MB/sec (stale) \u00B7 1023.99 MB/sec (stale)");
    for (const SummaryTile* tile : tiles) {
        if (tile->valueLabel->FullText() != value) tile->valueLabel->SetFullText(value);
        if (tile->detailLabel && tile->detailLabel->FullText() != reading)
            tile->detailLabel->SetFullText(reading);
    }
    SummarySelfTestSettleLayouts();

    bool passed = true;
    const int n = int(tiles.size());
    for (int i = 0; i < n; ++i) {
        const SummaryTile& tile = *tiles[std::size_t(i)];
        const QRect valueRect = tile.valueLabel->geometry();
        const QRect nameRect = tile.titleLabel->geometry();
        const QWidget* parent = tile.valueLabel->parentWidget();
        const int rowWidth = parent ? parent->width() : -1;
        // QRect::right() is the last pixel inside, so in a row 200 wide 199 still fits and 200
        // does not. A label without a parent fails too, reported with a row width of -1.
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
        // Position and size must be exactly as before. Widths may differ from the first tile by
        // one pixel, because a row seldom divides evenly: 1000 pixels over three tiles gives 333,
        // 333 and 334.
        if (now != before || std::abs(now.width() - noted.front().width()) > 1) {
            std::fprintf(stderr,
                         "Summary footer tile %d of %d in a %d-wide window: %d wide at x=%d, %d "
                         "wide at x=%d once its reading changed, beside a first tile %d wide\n",
                         i + 1, n, windowWidth, before.width(), before.x(), now.width(), now.x(),
                         noted.front().width());
            passed = false;
        }
    }
    // Replaces the test texts with the sample's readings. Without a sample they stay until the
    // next refresh.
    if (current) RefreshSummaryTiles(*current);
    SummarySelfTestSettleLayouts();
    SummarySelfTestSettleLayouts();
    return passed;
}

}  // namespace kavo::host::linux_client
