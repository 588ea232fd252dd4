/*
 * Lays out the page and runs the exchange with its collector thread. Activation, the refresh timer
 * and Refresh all lead to RequestCollection, which raises requestGeneration and wakes the
 * collector; a finished collection comes in through AdoptResult, which takes it only if its
 * generation is still current, and refills the table. The generation and the wanted flag are
 * shared between threads under collectorMutex, while rows and widgets are used without it and
 * belong to the GUI thread. Shutdown asks the collector to stop before joining it.
 */
#include "host/linux_client/pages/drivers/drivers_widget.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <iterator>
#include <utility>

#include "host/linux_client/pages/drivers/drivers_widget_impl.h"
#include "host/linux_client/pages/stat_card.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/wrapping_row.h"

// The Drivers page object: its layout, when it asks its collector for a collection, and how
// it takes a finished one in. The table fill is in drivers_table.cpp, the collector in
// module_collector.cpp, the details pane in module_details.cpp.
namespace kavo::host::linux_client {
namespace {

// Time between automatic collections while the page is active: 30 seconds.
constexpr int kDriversRefreshMs = 30000;

QLabel* DriversMutedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setProperty("kavoMuted", true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QWidget* BuildFilterBar(DriversWidget::Impl& impl, QWidget* parent) {
    auto* bar = new QWidget(parent);
    // The filter buttons touch; where a translation makes them wider than the page, they break
    // onto a second line rather than cut their texts.
    auto* layout = new WrappingRow(bar, 0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    impl.filterGroup = new QButtonGroup(bar);
    impl.filterGroup->setExclusive(true);
    // A label's position becomes its button id, so this order must follow the kModuleFilter values
    // that PassesModuleChoice tests.
    const char* const labels[] = {QT_TRANSLATE_NOOP("DriversWidget", "All"),
                                  QT_TRANSLATE_NOOP("DriversWidget", "Loaded"),
                                  QT_TRANSLATE_NOOP("DriversWidget", "Not loaded"),
                                  QT_TRANSLATE_NOOP("DriversWidget", "Built-in"),
                                  QT_TRANSLATE_NOOP("DriversWidget", "Out-of-tree")};
    for (int id = 0; id < int(std::size(labels)); ++id) {
        auto* button =
            new QPushButton(QCoreApplication::translate("DriversWidget", labels[id]), bar);
        button->setCheckable(true);
        button->setChecked(id == kModuleFilterAll);
        impl.filterGroup->addButton(button, id);
        layout->AddGroup({button});
    }
    impl.shownLabel = DriversMutedLabel(QString(), bar);
    impl.shownLabel->setContentsMargins(12, 0, 0, 0);
    layout->AddGroup({impl.shownLabel});
    layout->AddStretch();
    impl.updatedLabel = DriversMutedLabel(QString(), bar);
    layout->AddGroup({impl.updatedLabel});
    // `lifetime` is the connection's context: when it is destroyed the connection ends, so the
    // lambda can't run with a dangling `impl`.
    QObject::connect(impl.filterGroup, &QButtonGroup::idClicked, &impl.lifetime, [&impl](int id) {
        // An id outside the range from Loaded to Out-of-tree falls back to All.
        impl.filterChoice =
            id >= kModuleFilterLoaded && id <= kModuleFilterOutOfTree ? id : kModuleFilterAll;
        impl.PopulateTable();
    });
    return bar;
}

QTableWidget* BuildModuleTable(DriversWidget::Impl& impl, QWidget* parent) {
    QTableWidget* table =
        MakeSortingTable({QCoreApplication::translate("DriversWidget", "Module"),
                          QCoreApplication::translate("DriversWidget", "State"),
                          QCoreApplication::translate("DriversWidget", "Size"),
                          QCoreApplication::translate("DriversWidget", "Used by"),
                          QCoreApplication::translate("DriversWidget", "Version"),
                          QCoreApplication::translate("DriversWidget", "Source")},
                         QStringLiteral("DriversTable"),
                         QCoreApplication::translate("DriversWidget", "Kernel modules"), parent);
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < kModuleColumnCount; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    // Sets the starting order by module name. PopulateTable reads it back from the header on each
    // fill, so later clicks on a heading survive refills.
    table->sortByColumn(0, Qt::AscendingOrder);
    QObject::connect(table, &QTableWidget::itemSelectionChanged, &impl.lifetime,
                     [&impl] { impl.UpdateDetails(); });
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(table, &QWidget::customContextMenuRequested, &impl.lifetime,
                     [&impl](const QPoint& position) { impl.ShowContextMenu(position); });
    return table;
}

}  // namespace

DriversWidget::Impl::Impl(DriversWidget* page, DriversSeams givenSeams)
    : owner(page), seams(std::move(givenSeams)) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(12);

    auto* totals = new QGridLayout;
    totals->setSpacing(10);
    // MakeSummaryCard stores the value label it creates through the given pointer, which is how
    // PopulateTable later reaches the four totals.
    const std::pair<const char*, QLabel**> cards[] = {
        {QT_TRANSLATE_NOOP("DriversWidget", "Drivers"), &moduleCountLabel},
        {QT_TRANSLATE_NOOP("DriversWidget", "Loaded"), &loadedCountLabel},
        {QT_TRANSLATE_NOOP("DriversWidget", "Out-of-tree"), &outOfTreeCountLabel},
        {QT_TRANSLATE_NOOP("DriversWidget", "Kernel memory"), &kernelMemoryLabel},
    };
    for (int column = 0; column < int(std::size(cards)); ++column) {
        const auto& [caption, label] = cards[column];
        totals->addWidget(MakeSummaryCard(QCoreApplication::translate("DriversWidget", caption),
                                          label, owner, {}),
                          0, column);
        (*label)->setTextFormat(Qt::PlainText);
        totals->setColumnStretch(column, 1);
    }
    layout->addLayout(totals);

    layout->addWidget(BuildFilterBar(*this, owner));

    statusLabel = DriversMutedLabel(
        QCoreApplication::translate("DriversWidget", "Reading kernel modules\u2026"), owner);
    statusLabel->setWordWrap(true);
    layout->addWidget(statusLabel);

    auto* splitter = new QSplitter(Qt::Horizontal, owner);
    table = BuildModuleTable(*this, splitter);
    splitter->addWidget(table);
    splitter->addWidget(BuildDetailsPane(*this, splitter));
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter, 1);

    // The timer is only prepared here; SetPageActive starts it.
    refreshTimer = new QTimer(owner);
    refreshTimer->setInterval(kDriversRefreshMs);
    QObject::connect(refreshTimer, &QTimer::timeout, &lifetime, [this] { RequestCollection(); });
}

// Does nothing on an inactive page, after the worker has failed, or when no collector can be had.
// Raising the generation also makes a collection already under way stale: if number 4 is running
// and the user refreshes, number 5 becomes current and the result of 4 is dropped in AdoptResult.
void DriversWidget::Impl::RequestCollection() {
    if (!pageActive || workerFailed.load()) return;
    if (!EnsureCollector()) return;
    {
        std::lock_guard lock(collectorMutex);
        ++requestGeneration;
        collectionWanted = true;
    }
    // Notified after the lock is released, so the woken collector doesn't at once block on the
    // mutex.
    collectorWake.notify_one();
}

// No wake-up: a waiting collector keeps waiting, and a running collection's result is dropped
// on arrival because its generation is no longer current.
void DriversWidget::Impl::CancelRequests() {
    std::lock_guard lock(collectorMutex);
    ++requestGeneration;
    collectionWanted = false;
}

// Has to run on the GUI thread, because it sets labels and refills the table. The lock covers just
// the comparison of generations; `rows` is replaced after it is released.
void DriversWidget::Impl::AdoptResult(std::uint64_t generation,
                                      std::shared_ptr<CollectionResult> result) {
    {
        std::lock_guard lock(collectorMutex);
        if (generation != requestGeneration) return;
    }
    if (!pageActive || !result) return;
    rows = std::move(result->rows);
    statusLabel->setText(result->summary);
    // A failed reading still replaces the rows and the status text, but the "Updated" time stays
    // that of the last reading that succeeded.
    if (result->available) updatedAt = result->collectedAt;
    UpdateTimestamp();
    PopulateTable();
}

void DriversWidget::Impl::UpdateTimestamp() {
    updatedLabel->setText(updatedAt.isValid()
                              ? QCoreApplication::translate("DriversWidget", "Updated %1")
                                    .arg(QLocale().toString(updatedAt.time(), QLocale::ShortFormat))
                              : QString());
}

void DriversWidget::Impl::ReportCollectorFailure() {
    if (pageActive)
        statusLabel->setText(QCoreApplication::translate(
            "DriversWidget", "Module collection stopped after a resource error."));
}

// Asks without waiting, so the caller isn't held up by a running collection. The timer stops
// first, so that it makes no further requests, and the stop is requested before the wake-up so a
// waiting collector finds it when it wakes.
void DriversWidget::Impl::StopCollector() {
    refreshTimer->stop();
    if (!collector.joinable()) return;
    collector.request_stop();
    collectorWake.notify_all();
}

void DriversWidget::Impl::JoinCollector() {
    // True for a collector that was never started or has been joined already, which makes repeated
    // calls harmless.
    if (!collector.joinable()) return;
    try {
        collector.join();
    } catch (...) {
        // The thread is gone either way; nothing is left to wait for.
    }
}

DriversWidget::DriversWidget(QWidget* parent) : DriversWidget(DriversSeams{}, parent) {}

DriversWidget::DriversWidget(DriversSeams seams, QWidget* parent)
    : QWidget(parent), impl_(std::make_unique<Impl>(this, std::move(seams))) {}

// The collector is joined before any state it shares is destroyed.
DriversWidget::~DriversWidget() { Shutdown(); }

// pageActive has to be set first, since RequestCollection returns at once while it is false. An
// activated page collects immediately and then on each timer tick; a deactivated one also outdates
// the collection it may have running, so a late result can't alter it.
void DriversWidget::SetPageActive(bool active) {
    impl_->pageActive = active;
    if (active) {
        impl_->RequestCollection();
        impl_->refreshTimer->start();
    } else {
        impl_->refreshTimer->stop();
        impl_->CancelRequests();
    }
}

void DriversWidget::Refresh() { impl_->RequestCollection(); }

void DriversWidget::SetFilterText(const QString& text) {
    const QString trimmed = text.trimmed();
    // Compared after trimming, so typing a space after "usb" causes no refill. A real change
    // filters the rows already held and starts no collection.
    if (trimmed == impl_->filterText) return;
    impl_->filterText = trimmed;
    impl_->PopulateTable();
}

// The order matters: joining a collector that was not told to stop could block for good. Calling
// it again is harmless, as both steps skip a thread that is no longer joinable.
void DriversWidget::Shutdown() {
    StopCollector();
    JoinCollector();
}

void DriversWidget::StopCollector() { impl_->StopCollector(); }
void DriversWidget::JoinCollector() { impl_->JoinCollector(); }
// Stays true after a stop request until JoinCollector has joined the thread, even if its work has
// already ended.
bool DriversWidget::CollectorRunning() const { return impl_->collector.joinable(); }

}  // namespace kavo::host::linux_client
