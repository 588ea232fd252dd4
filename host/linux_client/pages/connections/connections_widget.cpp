/*
 * Builds the socket page and connects it to a collector thread. The constructor creates the cards,
 * scope buttons, table and artwork and ties their signals to one shared state object. The timer, a
 * speed change, page activation and a manual refresh can each ask for a pass, starting the thread
 * first if there is none. Results and failures come back as queued calls on the widget, so labels
 * and rows change on the GUI thread. Hiding or pausing stops the timer and cancels requests but
 * keeps the thread; shutdown joins it, which must happen before the state is destroyed.
 */
#include "host/linux_client/pages/connections/connections_widget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/engine/update_speed.h"
#include "host/linux_client/format/value_texts.h"
#include "host/linux_client/pages/connections/connection_classification.h"
#include "host/linux_client/pages/connections/connections_artwork.h"
#include "host/linux_client/pages/connections/connections_table_model.h"
#include "host/linux_client/pages/connections/connections_widget_impl.h"
#include "host/linux_client/pages/stat_card.h"
#include "host/linux_client/pages/table_page.h"
#include "host/linux_client/widgets/design_geometry.h"
#include "host/linux_client/widgets/item_view_focus.h"
#include "host/linux_client/widgets/marginless_box.h"

namespace kavo::host::linux_client {
namespace {

// SetUpdateSpeed tests for this value before converting a speed, so it does not reach
// ConnectionsRefreshIntervalMs.
constexpr int kConnectionsPausedSpeed = 4;

struct ConnectionsScopeButton {
    int id;
    const char* text;
};

// The array length is tied to kConnectionScopeCount: an extra entry fails to compile, while a
// missing one would leave a trailing entry with null text. The order here is the order on screen.
constexpr std::array<ConnectionsScopeButton, kConnectionScopeCount> kConnectionsScopeButtons = {{
    {kScopeAll, QT_TRANSLATE_NOOP("ConnectionsWidget", "All")},
    {kScopeConnected, QT_TRANSLATE_NOOP("ConnectionsWidget", "Connected")},
    {kScopeListening, QT_TRANSLATE_NOOP("ConnectionsWidget", "Listening")},
    {kScopePublicListeners, QT_TRANSLATE_NOOP("ConnectionsWidget", "Public")},
    {kScopeUdp, QT_TRANSLATE_NOOP("ConnectionsWidget", "UDP")},
    {kScopeLocalIpc, QT_TRANSLATE_NOOP("ConnectionsWidget", "Local IPC")},
}};

// `value` is a pointer to member, so one loop in the constructor can store each card's label in
// its own Impl field. A null accessibleName or toolTip leaves that property unset.
struct ConnectionsSummaryCard {
    const char* title;
    QLabel* ConnectionsWidget::Impl::*value;
    int scope;  // -1: a plain panel
    const char* accessibleName;
    const char* toolTip;
};

// An entry's position is its grid column, so reordering entries moves the cards.
constexpr std::array<ConnectionsSummaryCard, 5> kConnectionsSummaryCards = {{
    {QT_TRANSLATE_NOOP("ConnectionsWidget", "Connections"),
     &ConnectionsWidget::Impl::connectionsValue, kScopeAll,
     QT_TRANSLATE_NOOP("ConnectionsWidget", "Show all connections"),
     QT_TRANSLATE_NOOP("ConnectionsWidget", "Show all connections")},
    {QT_TRANSLATE_NOOP("ConnectionsWidget", "Listening"), &ConnectionsWidget::Impl::listeningValue,
     kScopeListening, QT_TRANSLATE_NOOP("ConnectionsWidget", "Show listening ports"),
     QT_TRANSLATE_NOOP("ConnectionsWidget", "Show listening ports")},
    {QT_TRANSLATE_NOOP("ConnectionsWidget", "Public"), &ConnectionsWidget::Impl::publicValue,
     kScopePublicListeners, QT_TRANSLATE_NOOP("ConnectionsWidget", "Show public listeners"),
     QT_TRANSLATE_NOOP("ConnectionsWidget",
                       "Show ports listening on every interface or a public address")},
    {QT_TRANSLATE_NOOP("ConnectionsWidget", "Processes"), &ConnectionsWidget::Impl::processesValue,
     -1, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("ConnectionsWidget", "System traffic  ↓ / ↑"),
     &ConnectionsWidget::Impl::trafficValue, -1, nullptr, nullptr},
}};

// The refresh timer's interval for a speed other than paused.
int ConnectionsRefreshIntervalMs(int speed) {
    // The period is in nanoseconds and the timer wants milliseconds: 250,000,000 becomes 250.
    const std::int64_t period = core::UpdateSpeedInterval(
        static_cast<core::UpdateSpeed>(static_cast<std::uint32_t>(speed)));
    // Below two milliseconds the answer is 1, zero and negative periods included; an interval of 0
    // would make the timer fire on every turn of the event loop.
    if (period <= 1'999'999) return 1;
    // The bound is applied in 64 bits before the cast, so a huge period becomes the largest int
    // instead of wrapping.
    return static_cast<int>(
        std::min<std::int64_t>(period / 1'000'000, std::numeric_limits<int>::max()));
}

}  // namespace

// The sources are copied from the member `seams`, because givenSeams has been moved from by the
// time the body runs.
ConnectionsWidget::Impl::Impl(ConnectionsWidget* page, ConnectionsWidgetSeams givenSeams)
    : widget(page), seams(std::move(givenSeams)) {
    collector.sources = seams.sources;
}

std::int64_t ConnectionsWidget::Impl::NowMs() const {
    return seams.nowMs ? seams.nowMs() : QDateTime::currentMSecsSinceEpoch();
}

// The order matters in several places: labels must exist before text is set on them, the model
// before the header is configured, and every widget pointer in Impl before the closing refresh.
ConnectionsWidget::ConnectionsWidget(QWidget* parent, ConnectionsWidgetSeams seams)
    : QWidget(parent), impl_(std::make_unique<Impl>(this, std::move(seams))) {
    Impl& d = *impl_;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(18, 16, 18, 16);
    outer->setSpacing(12);

    d.content = new QWidget(this);
    auto* contentLayout = MarginlessBox<QVBoxLayout>(d.content, 12);

    auto* cards = new QGridLayout;
    cards->setSpacing(10);
    for (std::size_t column = 0; column < kConnectionsSummaryCards.size(); ++column) {
        const ConnectionsSummaryCard& row = kConnectionsSummaryCards[column];
        // Stays empty for a card with scope -1, which makes it a plain panel.
        std::function<void()> onClick;
        if (row.scope >= 0) onClick = [&d, scope = row.scope] { d.CardClicked(scope); };
        QWidget* card = MakeSummaryCard(ConnectionsText(row.title), &(d.*row.value), d.content,
                                        std::move(onClick));
        if (row.accessibleName) card->setAccessibleName(ConnectionsText(row.accessibleName));
        if (row.toolTip) card->setToolTip(ConnectionsText(row.toolTip));
        cards->addWidget(card, 0, static_cast<int>(column));
        cards->setColumnStretch(static_cast<int>(column), 1);
    }
    // Both rates read zero until a result brings traffic figures; the loop above has just filled
    // trafficValue.
    d.trafficValue->setText(FormatThroughput(0.0) + QStringLiteral("  /  ") +
                            FormatThroughput(0.0));
    contentLayout->addLayout(cards);

    auto* scopeRow = new QWidget(d.content);
    auto* scopeLayout = MarginlessBox<QHBoxLayout>(scopeRow, 0);
    d.scopeButtons = new QButtonGroup(scopeRow);
    d.scopeButtons->setExclusive(true);
    for (const ConnectionsScopeButton& row : kConnectionsScopeButtons) {
        auto* button = new QPushButton(ConnectionsText(row.text), scopeRow);
        button->setCheckable(true);
        button->setChecked(row.id == kScopeAll);
        // The button's group id is its scope value, so idClicked hands ScopeButtonClicked the
        // scope directly. That signal comes from user clicks, not from setChecked, so checking a
        // button in code does not call back.
        d.scopeButtons->addButton(button, row.id);
        scopeLayout->addWidget(button);
    }
    scopeLayout->addStretch(1);
    QObject::connect(d.scopeButtons, &QButtonGroup::idClicked, this,
                     [&d](int id) { d.ScopeButtonClicked(id); });
    contentLayout->addWidget(scopeRow);

    d.statusLabel =
        new QLabel(ConnectionsText(QT_TRANSLATE_NOOP(
                       "ConnectionsWidget", "Connections in this process's network namespace")),
                   d.content);
    d.statusLabel->setTextFormat(Qt::PlainText);
    d.statusLabel->setProperty("kavoMuted", true);
    d.statusLabel->setWordWrap(true);
    contentLayout->addWidget(d.statusLabel);

    auto* splitter = new QSplitter(Qt::Horizontal, d.content);
    d.table = new FocusEventsView<QTableView>(splitter);
    d.table->setAccessibleName(
        ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "Open network connections")));
    d.table->setAccessibleDescription(ConnectionsText(QT_TRANSLATE_NOOP(
        "ConnectionsWidget", "Sortable socket inventory; use the scope controls to filter rows")));
    // The table is the model's parent and deletes it. The model has to be set before the header
    // calls below, since a header without a model has no sections to size.
    d.model = new connections_detail::ConnectionsTableModel(d.table);
    d.table->setModel(d.model);
    ConfigureSortingTable(d.table);
    QHeaderView* header = d.table->horizontalHeader();
    header->setStretchLastSection(true);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(4, QHeaderView::Stretch);
    // Columns the user sizes start wide enough for their heading in every language.
    for (int column = 0; column < header->count(); ++column) {
        // Stretched and content-sized columns are left to the header. An interactive one only
        // grows here: size 100 with a hint of 130 becomes 130, while 150 stays.
        if (header->sectionResizeMode(column) == QHeaderView::Interactive)
            header->resizeSection(
                column, std::max(header->sectionSize(column), header->sectionSizeHint(column)));
    }
    KeepStretchedHeadingsWhole(header);
    // The model is still empty, so this just establishes the starting sort column and direction.
    d.table->sortByColumn(0, Qt::AscendingOrder);

    d.artwork = new ConnectionsArtwork(splitter);
    SetDesignGeometry(d.artwork, 0, 280);
    SetDesignGeometry(d.artwork, 1, 230);
    d.artwork->setAccessibleName(
        ConnectionsText(QT_TRANSLATE_NOOP("ConnectionsWidget", "Selected connection route")));
    splitter->addWidget(d.table);
    splitter->addWidget(d.artwork);
    // The factors divide later width changes between table and artwork; setSizes gives the
    // starting proportions.
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({760, 340});
    contentLayout->addWidget(splitter, 1);
    outer->addWidget(d.content, 1);

    // Connected after setModel, because setModel gives the view a new selection model and a
    // connection to an earlier one would hear nothing.
    QObject::connect(d.table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [&d] { d.UpdateSelectedConnection(); });
    d.table->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(d.table, &QWidget::customContextMenuRequested, this,
                     [&d](const QPoint& position) { d.ShowProcessMenu(position); });

    d.refreshTimer = new QTimer(this);
    d.refreshTimer->setSingleShot(false);
    // The interval used until SetUpdateSpeed supplies another. The timer is not started here; that
    // waits for the page to become active.
    d.refreshTimer->setInterval(2000);
    QObject::connect(d.refreshTimer, &QTimer::timeout, this, [&d] { d.TimerTick(); });

    d.refreshTimer->stop();
    d.CancelRequests();
    d.rows.clear();
    // The version moves together with `rows`, because a refresh whose inputs all match the last
    // ones is skipped.
    ++d.rowsVersion;
    d.RefreshVisibleRows();
}

// The worker holds a pointer to Impl as its result sink, so it is joined here, before impl_ is
// released. Calls still queued for the widget are dropped by Qt when the object goes.
ConnectionsWidget::~ConnectionsWidget() { Shutdown(); }

// On a hidden page a new speed is stored in the timer but starts nothing; SetPageActive later
// starts the timer with it. On the current page a pass is requested at once instead of after a
// full interval.
void ConnectionsWidget::SetUpdateSpeed(int speed) {
    Impl& d = *impl_;
    d.paused = speed == kConnectionsPausedSpeed;
    if (d.paused) {
        d.refreshTimer->stop();
        d.CancelRequests();
        return;
    }
    d.refreshTimer->setInterval(ConnectionsRefreshIntervalMs(speed));
    if (!d.pageActive) return;
    d.refreshTimer->start();
    if (d.EnsureCollector()) d.RequestPass();
}

void ConnectionsWidget::SetPageActive(bool active) {
    Impl& d = *impl_;
    d.pageActive = active;
    if (!active) {
        d.refreshTimer->stop();
        d.CancelRequests();
        return;
    }
    // Comes before the pause check, so a failure that arrived while hidden is shown on a paused
    // page too.
    if (d.failureUnseen) d.ShowWorkerFailure();
    if (d.paused) return;
    if (d.EnsureCollector()) d.RequestPass();
    // Runs even when the collector could not start; each tick then ends at EnsureCollector without
    // a request.
    d.refreshTimer->start();
}

void ConnectionsWidget::Refresh() {
    Impl& d = *impl_;
    // `paused` is deliberately not consulted: a manual refresh works while the timer is stopped.
    if (d.pageActive && d.EnsureCollector()) d.RequestPass();
}

void ConnectionsWidget::SetFilterText(const QString& text) {
    // Filters the rows already held and asks for no new pass; blank text trims to empty, which
    // admits every row.
    impl_->filterText = text.trimmed();
    impl_->RefreshVisibleRows();
}

void ConnectionsWidget::SetProcessMenuHandler(ConnectionProcessMenuHandler handler) {
    impl_->processMenuHandler = std::move(handler);
}

void ConnectionsWidget::Shutdown() {
    impl_->refreshTimer->stop();
    impl_->StopCollector();
}

// Stays true after the worker function has returned, until StopCollector joins the thread.
bool ConnectionsWidget::CollectorRunning() const { return impl_->collectorThread.joinable(); }

void ConnectionsWidget::Impl::RequestPass() { collector.RequestPass(); }

void ConnectionsWidget::Impl::CancelRequests() { collector.CancelRequests(); }

// Returns whether a request can be served. The failure flag is tested first, because a worker that
// failed may still have a joinable thread and would otherwise count as working.
bool ConnectionsWidget::Impl::EnsureCollector() {
    if (collector.collectorFailed.load()) return false;
    if (collectorThread.joinable()) return true;
    try {
        // Captures Impl by pointer, which holds only because the thread is joined before Impl is
        // destroyed.
        auto body = [this](std::stop_token stop) {
            if (seams.pass) {
                RunConnectionCollector(collector, std::move(stop), *this, seams.pass);
            } else {
                RunConnectionCollector(collector, std::move(stop), *this);
            }
        };
        collectorThread =
            seams.startThread ? seams.startThread(std::move(body)) : std::jthread(std::move(body));
        return true;
    } catch (...) {
        // Creating a thread can throw when resources run out. The flag makes later ticks give up
        // at once instead of trying again every interval.
        collector.collectorFailed.store(true);
        statusLabel->setText(ConnectionsText(QT_TRANSLATE_NOOP(
            "ConnectionsWidget", "Connection collection worker could not be started.")));
        return false;
    }
}

void ConnectionsWidget::Impl::TimerTick() {
    if (pageActive && !paused && EnsureCollector()) RequestPass();
}

void ConnectionsWidget::Impl::StopCollector() {
    // A thread that was not started or is already joined ends here, which makes repeated shutdown
    // harmless.
    if (!collectorThread.joinable()) return;
    // The stop is requested before the wake, so a worker woken by the notify already finds it set.
    collectorThread.request_stop();
    collector.collectorWake.notify_all();
    try {
        collectorThread.join();
    } catch (...) {
        // The thread is gone either way; nothing is left to wait for.
    }
}

void ConnectionsWidget::Impl::PostResult(std::uint64_t generation,
                                         std::shared_ptr<CollectionResult> result) {
    // Runs on the worker thread. Naming the widget as context makes Qt run the lambda in the
    // widget's thread, and the generation travels with the result so both are handed over
    // together.
    QMetaObject::invokeMethod(
        widget,
        [this, generation, result = std::move(result)]() mutable {
            ApplyCollectionResult(generation, std::move(result));
        },
        Qt::QueuedConnection);
}

void ConnectionsWidget::Impl::PostFailure() {
    QMetaObject::invokeMethod(
        widget,
        [this] {
            // pageActive is read inside the queued call, on the GUI thread, so it reflects the
            // page at delivery and needs no lock.
            if (pageActive) {
                ShowWorkerFailure();
            } else {
                failureUnseen = true;
            }
        },
        Qt::QueuedConnection);
}

void ConnectionsWidget::Impl::ShowWorkerFailure() {
    // Cleared first so that returning to the page later does not show the same notice again.
    failureUnseen = false;
    statusLabel->setText(ConnectionsText(QT_TRANSLATE_NOOP(
        "ConnectionsWidget", "Connection collection stopped after a resource error.")));
}

void ConnectionsWidget::Impl::ShowProcessMenu(const QPoint& position) {
    // The position is in viewport coordinates, as customContextMenuRequested delivers it for a
    // scroll area; both indexAt and the global mapping at the end rely on that.
    const QModelIndex index = table->indexAt(position);
    if (!processMenuHandler || !index.isValid()) return;
    // Selecting the row first makes the artwork follow the socket the menu is about.
    table->selectRow(index.row());
    std::optional<core::ProcessKey> process;
    const auto row = static_cast<std::size_t>(index.row());
    if (row < model->rows.size() && !model->rows[row].owners.empty()) {
        const SocketOwner& owner = model->rows[row].owners.front();
        // The pid must be positive and fit a signed 32-bit value, and the start time must be
        // known, since a pid alone could by now name another process. Otherwise the handler is
        // still called, with no process.
        if (owner.pid > 0 && owner.pid <= std::numeric_limits<std::int32_t>::max() &&
            owner.startTime != 0) {
            process = core::ProcessKey{static_cast<std::uint32_t>(owner.pid), owner.startTime, {}};
        }
    }
    processMenuHandler(table->viewport()->mapToGlobal(position), process);
}

}  // namespace kavo::host::linux_client
