#pragma once

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/model/device_snapshot.h"

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace kavo::host::linux_client {

class ProcessHistory;
class SummaryHistoryInspector;
class SummaryPanels;
class SummaryTileStrip;
class SummaryTopListPanel;

// Where a Summary card leads: a device kind on the Performance page, or a page.
struct SummaryCardTarget {
    std::optional<core::DeviceKind> kind;
    std::optional<int> page;
};

// The window chrome the Summary keyboard self-test walks the focus chain across.
struct SummaryFocusChrome {
    QWidget* navigation = nullptr;
    QWidget* colorsButton = nullptr;
    QWidget* sidebarButton = nullptr;
    QWidget* providerDot = nullptr;
};

// What the cards lead to and read: the parts whose widgets are cards, the page's lifetime, the
// window's input filter, and the page's links to where a card leads.
struct SummaryCardsParts {
    SummaryPanels& panels;
    SummaryTopListPanel& topLists;
    SummaryTileStrip& tiles;
    SummaryHistoryInspector& inspector;
    // Carries the cards' press handlers, so none outlives the page.
    QObject& lifetime;
    // Sees every card's clicks and keys; null leaves the cards unwatched.
    QWidget* inputFilter = nullptr;
    std::function<const ProcessHistory&()> history;
    std::function<int()> currentPage;
    std::function<void(int page)> showPage;
    std::function<void(const core::DeviceKey&)> selectPerformanceDevice;
    std::function<void(core::DeviceKind)> showPerformanceDeviceKind;
};

// The Summary cards: the panels, meters and tiles that take the keyboard and lead somewhere when
// clicked or keyed, and the self-test's walk over them.
class SummaryCards {
  public:
    explicit SummaryCards(SummaryCardsParts parts) : parts_(std::move(parts)) {}

    // The cards' clicks and keys, from the window's event filter.
    bool HandleSummaryCardClick(QWidget* watched, QEvent* event);
    bool HandleSummaryCardKey(QWidget* watched, QKeyEvent* event);
    bool ActivateSummaryCard(QWidget* card);
    bool IsSummaryKeyboardTarget(QWidget* widget) const;
    // Clicks and Space on the widget open the first Performance device of `kind`.
    void MakeDeviceTileClickable(QWidget* widget, core::DeviceKind kind);
    void MakeTileClickable(QWidget* widget, int page, const QString& tooltip);
    // The graph card of `series` (0 CPU, 1 memory): Return inspects its newest sample.
    void SetGraphCard(int series, QWidget* card) { summaryGraphCards_[std::size_t(series)] = card; }
    // A device tile's frame, which leads to its device or explains System Pressure.
    void AddDeviceCard(const core::DeviceKey& key, QWidget* frame);
    void ForgetDeviceCard(const core::DeviceKey& key, QWidget* frame);
    // The window watches every card as well as the whole application: clicks and keys reach
    // the cards through its filter.
    void WatchInput(QWidget* widget);

    // The self-test's walk over the cards and keys; reports what fails on stderr.
    bool SelfTestKeyboard(const SummaryFocusChrome& chrome);

  private:
    friend struct SummaryPageTestPeer;
    friend struct SummaryWindowTestPeer;
    friend struct TaskManagerWindowTestPeer;

    void RegisterSummaryTarget(QWidget* widget, const SummaryCardTarget& target, int ringStyle);
    // Lets assistive technology press the card.
    void OfferPress(QWidget* card);
    bool SelfTestSummaryHistoryKeys();

    SummaryCardsParts parts_;
    // The first and second graph cards.
    std::array<QWidget*, 2> summaryGraphCards_{};
    std::set<QWidget*> summaryKeyboardTargets_;
    std::map<core::DeviceKey, QWidget*, core::DeviceKeyLess> summaryDeviceCards_;
    std::map<QWidget*, SummaryCardTarget> summaryCardTargets_;
};

}  // namespace kavo::host::linux_client
